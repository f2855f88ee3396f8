#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activity_instance_rules.h"
#include "activity_page.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace model {
class DescriptionEditor;
}

namespace VireoStudio {

class ComboDescriptionControls;
class ScriptBox;

// The "Instance" page of the activity editor: what the run-time in-box shows of the activity's
// instances. Five ticks choose the in-box's own columns; the show selector switches between the
// instance description (a text in every document language, into which references to process
// attributes are inserted from the attribute list) and the picker of the attributes the in-box
// shows as columns. The texts stay in the editor's copy of the instance description and the
// picker in its lists until Store writes them into the working activity.
class ActivityInstancePage : public ActivityPage {
 public:
  explicit ActivityInstancePage(ActivityEditorState& pState, QWidget* pParent = nullptr);
  ~ActivityInstancePage() override;

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void Shown() override;
  void KeepLoaded() override;
  void Store() override;

 private:
  void BuildPrincipal();
  void BuildColumns();
  void BuildDescription();
  void Connect();
  void ConnectColumns();

  void FillInstanceDescription();
  void FillInBox();
  void FillFlags();
  // The picker's frame (1) or the description's (any other entry).
  void ShowInBox(int pEntry);
  // Moves the current row, or every row, of `pSource` to the end of `pTarget`, described afresh
  // in the language of the picker.
  void MoveRow(QTableWidget& pSource, QTableWidget& pTarget);
  void MoveAll(QTableWidget& pSource, QTableWidget& pTarget);
  void ChangeDescriptionAttributesLanguage();
  void ChangeInstanceLanguage();
  // The editor of the instance description; 91 before the page was filled.
  model::DescriptionEditor& InstanceDescription() const;
  // The codes of the picker's language list, as listed.
  std::vector<std::string> InBoxLanguages() const;
  // The five ticks as they stand.
  InBoxFlags ShownFlags() const;

  std::unique_ptr<ComboDescriptionControls> instanceControls_;
  std::unique_ptr<model::DescriptionEditor> instanceDescription_;
  // The instances' texts as the page loaded them.
  std::string loadedInstanceDescription_;
  // The in-box's columns, their languages and the ticks once the editor had loaded.
  std::vector<std::string> loadedColumns_;
  std::vector<std::string> loadedLanguages_;
  InBoxFlags loadedFlags_;

  QFrame* fraPrincipal_ = nullptr;
  QCheckBox* chkInicio_ = nullptr;
  QCheckBox* chkVencimiento_ = nullptr;
  QCheckBox* chkNrodeInstancia_ = nullptr;
  QCheckBox* chkMonoInstancia_ = nullptr;
  QCheckBox* chkOrigen_ = nullptr;
  QLabel* lblMostrar_ = nullptr;
  QLabel* lblMostrarOpciones_ = nullptr;
  QComboBox* cmbMostrar_ = nullptr;

  QGroupBox* fraColumnas_ = nullptr;
  QTableWidget* dtAttributesDescription_ = nullptr;
  QTableWidget* dtAttributesSelectedDescription_ = nullptr;
  QPushButton* cmdAddDescription_ = nullptr;
  QPushButton* cmdAddAllDescription_ = nullptr;
  QPushButton* cmdRemoveDescription_ = nullptr;
  QPushButton* cmdRemoveAllDescription_ = nullptr;
  QLabel* lblAttibutesDescription_ = nullptr;
  QLabel* lblAttributesSelectedDescription_ = nullptr;
  QLabel* lblLanguagesDescription_ = nullptr;
  QComboBox* cmbAttributesLanguagesDescription_ = nullptr;

  QGroupBox* fraDescripcion_ = nullptr;
  QTableWidget* dtAttributesInstances_ = nullptr;
  QPushButton* cmdAddMacroAttribute_ = nullptr;
  ScriptBox* rtfDescriptionInstances_ = nullptr;
  QComboBox* cmbInstanceLanguages_ = nullptr;
  QToolButton* cmdSetAsDefaultInstances_ = nullptr;
  QLabel* lblInstanceDescription_ = nullptr;
  QLabel* lblInstanceAttributes_ = nullptr;
  QLabel* lblLanguageInstances_ = nullptr;
};

}  // namespace VireoStudio
