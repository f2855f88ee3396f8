#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activity_editor_rules.h"
#include "activity_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class QToolButton;

namespace model {
class DescriptionEditor;
}

namespace VireoStudio {

class ComboDescriptionControls;

// The "General" page of the activity editor: the activity's id, the shape's description in every
// document language, the execution type with its picture and the priority. The description is
// edited on a copy of the shape's block that OK hands back to the opener.
class ActivityGeneralPage : public ActivityPage {
 public:
  explicit ActivityGeneralPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
  ~ActivityGeneralPage() override;

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void KeepLoaded() override;
  void Store() override;

  // Appends the five priority entries (data 1 to 5) and selects "Media".
  void FillPriorityList(const std::vector<std::string>& pTexts);
  // Selects the working activity's priority; an unusable one leaves the selection as it is.
  void FillPriority();
  // Shows the execution options and the priority as the kind of activity allows.
  void ApplyLayout(const ActivityKindLayout& pLayout);

 private:
  void BuildDescription();
  void BuildExecution();
  void Connect();
  // The description's editor; 91 when the load could not make it.
  model::DescriptionEditor& Description();
  // Shows the picture of the execution type the options now choose.
  void ShowExecution();
  // The priority the list shows (its entry's data), 0 for none.
  int ShownPriority() const;

  QLineEdit* txtId_ = nullptr;
  QComboBox* cmbDescriptionLanguages_ = nullptr;
  QToolButton* cmdSetAsDefault_ = nullptr;
  QTextEdit* rtfDescription_ = nullptr;
  QRadioButton* optExecution_[2] = {nullptr, nullptr};
  QLabel* imgExecution_ = nullptr;
  QLabel* lblPrioridad_ = nullptr;
  QComboBox* cmbPrioridad_ = nullptr;
  std::unique_ptr<ComboDescriptionControls> descriptionControls_;
  std::unique_ptr<model::DescriptionEditor> description_;
  // The priority and the execution option shown once the editor had loaded.
  int loadedPriority_ = 0;
  bool loadedManual_ = false;
};

}  // namespace VireoStudio
