#pragma once

#include <string>
#include <vector>

#include "activity_editor_state.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_extended_property_chooser.h"

class QTabWidget;

namespace VireoStudio {

class ActivityGeneralPage;
class ActivityPage;
class ExtendedPropertiesTab;

// The property editor of an activity, an initial or final activity or an external process. It
// is made over the opener's request, loads the activity into working copies and shows the tabs
// the activity's kind allows; OK has every shown page check its values, then every page write
// into the working copies, and only then hands the working activity to the process in one step.
// Cancel, Escape and the close box drop the working copies.
class frmEditActivity : public dialogs::FrameDialog {
 public:
  explicit frmEditActivity(const ActivityEditing& pRequest, QWidget* pParent = nullptr);
  ~frmEditActivity() override;

  // The request as the opener reads it back after the editor closed.
  ActivityEditing Answers() const;

  // Applies the texts of the current language; `pType` is the activity's type letter, which
  // chooses the caption. Without a language file only the priority list and the messages change,
  // to their built-in texts.
  void ChangeLanguage(const std::string& pType);

  void reject() override;

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void FitTabs();
  // The editor's own load: the activity's type must be known before the texts are applied.
  void Form_Load();
  void BuildTabs();
  void AddTab(QWidget& pPage, const char* pKey, const char* pCaption);
  void BindExtendedProperties();
  void ApplyLayout();
  // A step of the load: its error is reported and loading goes on.
  template <class Body>
  void LoadStep(Body&& body) {
    Reporting("Form_Load", false, std::forward<Body>(body));
  }
  // Every page's writes in the order the activity's values depend on, then the hand-over.
  void Write();

  ActivityEditorState state_;
  QtExtendedPropertyChooser chooser_;
  QTabWidget* ssTabProperties_ = nullptr;
  ActivityGeneralPage* general_ = nullptr;
  // The pages in tab order; the extended properties follow them on the last tab.
  std::vector<ActivityPage*> pages_;
  ExtendedPropertiesTab* extendedProperties_ = nullptr;
};

}  // namespace VireoStudio
