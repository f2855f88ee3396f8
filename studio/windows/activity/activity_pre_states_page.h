#pragma once

#include <vector>

#include "activity_page.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace VireoStudio {

// The "PreStates" page of the activity editor: the states the activity is reached from, each
// with the condition of the state that leads to it and that condition's description in the
// language `cmbConditionLanguages` shows. A double-click on a row shows the condition's script,
// read-only. The page only reads: nothing of it is written back.
class ActivityPreStatesPage : public ActivityPage {
 public:
  explicit ActivityPreStatesPage(ActivityEditorState& pState, QWidget* pParent = nullptr);

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void Shown() override;

  // Rewrites every row's condition description in the language the language list shows.
  void ChangeConditionsDescriptionLanguage();
  // Shows the script of the condition of row `pRow` in the script window, read-only; nothing
  // for a row below 0, an empty script when the activity no longer has that pre-state.
  void ShowCodeCondition(int pRow);

 private:
  void FillPreStates();
  int CellNumber(int pRow, int pColumn) const;

  QLabel* lblPreStates_ = nullptr;
  QLabel* lblLanguagePreStates_ = nullptr;
  QTableWidget* dtPreStates_ = nullptr;
  QComboBox* cmbConditionLanguages_ = nullptr;
};

}  // namespace VireoStudio
