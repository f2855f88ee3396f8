#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qt/dialogs/frame_dialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class cAttributes;

namespace VireoStudio {

class ConditionGrid;

// The condition wizard: the user builds a condition row by row in a grid, each row comparing one
// attribute of the business process with a value, the rows joined by AND or OR, and OK writes
// the `EvalCondition` function of those rows. The grid starts empty whatever script the opener
// holds; OK on an empty grid hands that script back unchanged. The opener reads pubScript when
// the dialog was not cancelled.
class frmWizardCondition : public dialogs::FrameDialog {
 public:
  // `pAttributes`, the attributes of the business process (none for none), fill the attribute
  // column; `pScript` is the opener's script.
  frmWizardCondition(std::shared_ptr<cAttributes> pAttributes, std::string pScript,
                     QWidget* pParent = nullptr);
  ~frmWizardCondition() override;

  // In: the opener's script. Out, after an OK: the generated script, or the script unchanged
  // when the grid had no rows.
  std::string pubScript;

  // Appends a row; every row after the first starts with "AND".
  void NewCondition();
  // Deletes the first selected row, if any; the one row left loses its logic operator.
  void DeleteCondition();
  // True when the rows may become a script; otherwise shows the reason and puts the focus on
  // the offending cell, its row selected.
  bool Validate();

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void BuildControls();
  void Connect();
  void FillAttributes();
  // The tick cells take the skin's tab colour.
  void ColourTicks();
  const std::string& Message(const std::string& pKey) const;

  std::shared_ptr<cAttributes> pubAttributes_;
  std::string msgConditionIncomplete_;
  std::string msgConditionIsNumeric_;

  QFrame* panelButtons_ = nullptr;
  QToolButton* cmdNew_ = nullptr;
  QToolButton* cmdDelete_ = nullptr;
  QFrame* panelConditions_ = nullptr;
  QLabel* lblConditions_ = nullptr;
  ConditionGrid* dtConditions_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
