#pragma once

#include <QIcon>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "description_editor.h"
#include "profile_rights_editing.h"
#include "property_editors.h"
#include "qt/dialogs/frame_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace VireoStudio {

class ComboDescriptionControls;

// The editor of a shape that carries profile rights instead of business data: its description
// in every document language on the tab "General", and on the tab "Rights" the profiles of the
// process beside the catalogue of rights, ticked where the selected profile holds the right on
// the shape. Leaving a profile keeps its ticks in the editor's copy of the profiles; OK hands
// every profile written to the opener's profiles, telling the opener after each one. Cancel,
// Escape and the close box leave the opener's profiles and description as they were.
class RightsEditorForm : public dialogs::FrameDialog {
 public:
  ~RightsEditorForm() override;

  // The request as the opener reads it back after the editor closed.
  ProfilesEditing Answers() const;

 protected:
  // `pName` is the editor's name and the section of its texts, `pCaption` its design caption,
  // `pEntityType` the `Type` of a record it makes for the shape.
  RightsEditorForm(const char* pName, const char* pCaption, const char* pEntityType,
                   const ProfilesEditing& pRequest, QWidget* pParent);

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void BuildGeneral(QWidget& pPage);
  void BuildRights(QWidget& pPage);
  void Connect();
  // The editor's own load, under the busy flag: an error ends it and the flag stays raised.
  void Load();
  // The texts of the current language; with a language file the caption gets a blank in front.
  void ChangeLanguage();
  void FillProfiles();
  // Shows the rights of the profile in row `pRow` of the profiles grid (-1 for none).
  void FillRights(int pRow);
  void ProfileChanged(int pRow, int pPreviousRow);
  std::vector<bool> Granted() const;
  // Runs a handler of the profiles grid or the description text unless the editor is busy; its
  // error is reported with the handler's location.
  template <class Body>
  void Handle(const char* pRoutine, Body&& body) {
    if (bLoading_) return;
    Reporting(pRoutine, true, std::forward<Body>(body));
  }

  ProfilesEditing request_;
  ProfileRightsEditing rights_;
  std::unique_ptr<ComboDescriptionControls> descriptionControls_;
  std::unique_ptr<model::DescriptionEditor> description_;
  bool bLoading_ = false;
  std::string msgRights_ = "Rights";
  QIcon flag_;

  QTabWidget* ssTabProperties_ = nullptr;
  QComboBox* cmbDescriptionLanguages_ = nullptr;
  QToolButton* cmdSetAsDefault_ = nullptr;
  QTextEdit* rtfDescription_ = nullptr;
  QLabel* lblRights_ = nullptr;
  QTableWidget* dtProfiles_ = nullptr;
  QTableWidget* dtRights_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
