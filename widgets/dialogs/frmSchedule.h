#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame_dialog.h"
#include "rules/schedule_rules.h"

class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class cSchedule;

namespace VireoWidgets {

class ScheduleTable;

// The dialog that edits one schedule definition: the frequency list chooses one of five pages
// (daily, weekly, monthly, yearly, fixed dates), each with its "every" field, its times of the
// day and its grid of days. It works on `oSchedule`, which the caller binds to a copy of its
// element; OK checks the page of the chosen frequency and writes it and the type into that
// copy, or tells the first failed check through the dialogs' UI services and keeps the dialog
// open with the focus on the offending control. The controls are filled when the dialog is first
// shown, unless FillControls filled them before.
class frmSchedule : public dialogs::FrameDialog {
 public:
  explicit frmSchedule(QWidget* pParent = nullptr);
  ~frmSchedule() override;

  // The schedule being edited; set before the dialog is shown.
  std::shared_ptr<cSchedule> oSchedule;

  // Resets every control to an empty schedule (the frequency list and the page shown stay).
  void ClearControls();
  // Fills the frequency list, clears the controls and loads `oSchedule` into them, which ends the
  // first activation. The first showing does it unless it was done before; a caller that wants
  // the errors of a schedule that cannot be read before any window is shown calls it first.
  void FillControls();

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildDaily(QWidget& pPage);
  void BuildWeekly(QWidget& pPage);
  void BuildMonthly(QWidget& pPage);
  void BuildYearly(QWidget& pPage);
  void BuildFixedDates(QWidget& pPage);
  void Connect();
  void ConnectGrid(ScheduleTable& pGrid, const char* pName);
  // The grids take the skin's tab colour as their cells' background and its font colour as
  // their text.
  void ChangeGridColours();

  void FillFrequencies();
  void LoadSchedule();
  ScheduleForm ReadForm() const;
  void ShowForm(const ScheduleForm& pForm);
  void TellFailure(const ScheduleFailure& pFailure);
  QWidget& ControlOf(ScheduleControl pControl) const;

  void FrequencyChanged(int pIndex);
  void OptionClicked(int pIndex, bool pValue);
  void AddRow(ScheduleTable& pGrid);
  void DeleteRow(ScheduleTable& pGrid);
  void EditCell(ScheduleTable& pGrid);

  bool firstActivation_ = true;

  // The texts of "MsgToFrom", "MsgOneDay", "MsgFrom", "MsgTo", "MsgDay", "MsgDayEmpty" and
  // "MsgDayDuplicated", in this order.
  std::array<std::string, 7> messages_;

  QFrame* panelFrequency_ = nullptr;
  QComboBox* cmbFrequencyType_ = nullptr;
  QTabWidget* ssTabFrequency_ = nullptr;
  QSpinBox* pvEveryDaily_ = nullptr;
  QTimeEdit* pvFromDaily_ = nullptr;
  QTimeEdit* pvToDaily_ = nullptr;
  QSpinBox* pvEveryWeekly_ = nullptr;
  ScheduleTable* dtWeekDays_ = nullptr;
  QSpinBox* pvEveryMonthly_ = nullptr;
  std::array<QRadioButton*, 2> optMonthly_ = {};
  QSpinBox* pvDayMonthly_ = nullptr;
  QComboBox* cmbDaysMonthly_ = nullptr;
  QTimeEdit* pvFromMonthly_ = nullptr;
  QTimeEdit* pvToMonthly_ = nullptr;
  ScheduleTable* dtDaysMonthly_ = nullptr;
  QSpinBox* pvEveryYearly_ = nullptr;
  QToolButton* cmdNewDayYearly_ = nullptr;
  QToolButton* cmdDeleteDayYearly_ = nullptr;
  ScheduleTable* dtYearly_ = nullptr;
  QToolButton* cmdNewDayDates_ = nullptr;
  QToolButton* cmdDeleteDayDates_ = nullptr;
  ScheduleTable* dtDates_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoWidgets
