/*
 * Moves a schedule between a cSchedule and the dialog's controls by way of a ScheduleForm, a plain
 * value holding the entries of all frequency types. ScheduleRules does the reading, checking and
 * saving; the code here only shows a form, reads one back and tells the user why a save was
 * refused. FillControls must run before the dialog is used, either called by the owner or at the
 * first showing, and oSchedule must be set by then. Until it finishes, firstActivation_ keeps the
 * frequency list from turning pages and the grids from deleting rows or opening cells.
 */
#include "frmSchedule.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTime>
#include <QTimeEdit>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "com/location.h"
#include "definitions/General.h"
#include "definitions/cSchedule.h"
#include "dialog_settings.h"
#include "dialog_ui.h"
#include "schedule_table.h"
#include "widget_colours.h"

namespace VireoWidgets {

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The position of a key is also the position of its text in messages_: TextItems pairs them by
// index and TellFailure looks them up the same way. "MsgTo", for example, belongs to messages_[3].
// Keep the order and the length in step with messages_.
constexpr const char* kMessageKeys[] = {"MsgToFrom", "MsgOneDay",   "MsgFrom",         "MsgTo",
                                        "MsgDay",    "MsgDayEmpty", "MsgDayDuplicated"};

constexpr const char* kLabels[] = {"lblSchedule",    "lblEveryDaily", "lblFromDaily",    "lblToDaily",
                                   "lblEveryWeekly", "lblOnWeekly",   "lblEveryMonthly", "lblOnMonthly",
                                   "lblFromMonthly", "lblToMonthly",  "lblEveryYearly",  "lblOnYearly"};

// These buttons take their caption as a tooltip, while the options and labels take it as text.
constexpr const char* kPictureButtons[] = {"cmdNewDayYearly", "cmdDeleteDayYearly", "cmdNewDayDates",
                                           "cmdDeleteDayDates"};

constexpr const char* kOptions[] = {"optMonthly0", "optMonthly1"};

std::string TimeOf(const QTimeEdit& pField) { return pField.time().toString("HH:mm:ss").toStdString(); }

// A text that does not fit the pattern, such as an empty one, gives an invalid QTime, which
// setTime ignores; the field then keeps the time it had.
void SetTime(QTimeEdit& pField, const std::string& pShown) {
  pField.setTime(QTime::fromString(QString::fromStdString(pShown), "HH:mm:ss"));
}

}  // namespace

// Connect uses the controls that BuildControls creates, so the order matters. The grids are
// coloured in a separate step because ColourItems does not list them.
frmSchedule::frmSchedule(QWidget* pParent)
    : FrameDialog("frmSchedule", "Schedule", QSize(431, 281), pParent) {
  BuildControls();
  Connect();
  Form_Load();
  ChangeGridColours();
}

frmSchedule::~frmSchedule() = default;

void frmSchedule::Connect() {
  connect(cmbFrequencyType_, &QComboBox::currentIndexChanged, this, &frmSchedule::FrequencyChanged);
  // Switching from one option to the other emits toggled twice, once with false and once with
  // true; OptionClicked receives the index and the new state each time.
  for (int i = 0; i < 2; ++i)
    connect(optMonthly_[i], &QRadioButton::toggled, this,
            [this, i](bool checked) { OptionClicked(i, checked); });
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
  // Pairs each button with its grid and with whether it adds (true) or deletes (false) a row.
  const std::pair<QToolButton*, std::pair<ScheduleTable*, bool>> buttons[] = {
      {cmdNewDayYearly_, {dtYearly_, true}},
      {cmdDeleteDayYearly_, {dtYearly_, false}},
      {cmdNewDayDates_, {dtDates_, true}},
      {cmdDeleteDayDates_, {dtDates_, false}}};
  for (const auto& [button, action] : buttons) {
    const auto [grid, adds] = action;
    // Captures by value, because the table of buttons is local and gone by the time of a click.
    // The name passed on is, for example, "cmdNewDayYearly_Click".
    connect(button, &QToolButton::clicked, this, [this, button, grid, adds] {
      Reporting((button->objectName().toStdString() + "_Click").c_str(), true,
                [&] { adds ? AddRow(*grid) : DeleteRow(*grid); });
    });
  }
  ConnectGrid(*dtWeekDays_, "dtWeekDays");
  ConnectGrid(*dtDaysMonthly_, "dtDaysMonthly");
  ConnectGrid(*dtYearly_, "dtYearly");
  ConnectGrid(*dtDates_, "dtDates");
  // In these two grids the keys do the same as the buttons; the week-day and monthly grids get no
  // handlers for adding or deleting rows.
  for (ScheduleTable* grid : {dtYearly_, dtDates_}) {
    grid->insertPressed = [this, grid] {
      Reporting((grid->objectName().toStdString() + "_KeyDown").c_str(), true, [&] { AddRow(*grid); });
    };
    grid->deletePressed = [this, grid] {
      Reporting((grid->objectName().toStdString() + "_KeyDown").c_str(), true, [&] { DeleteRow(*grid); });
    };
  }
}

// The routine name is copied into the callback since it is local; the grid can be held by
// reference because the callback is stored in that same grid.
void frmSchedule::ConnectGrid(ScheduleTable& pGrid, const char* pName) {
  const std::string routine = std::string(pName) + "_BeforeBeginEdit";
  pGrid.openEditor = [this, &pGrid, routine] { Reporting(routine.c_str(), true, [&] { EditCell(pGrid); }); };
}

// FillFrequencies and ShowForm take the names of the types and week days from General, so its
// texts are brought up to date first.
void frmSchedule::LoadData() { General::ChangeLanguageUnitsAndDescriptions(); }

std::vector<TextItem> frmSchedule::TextItems() {
  std::vector<TextItem> items = {{TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}};
  for (const char* label : kLabels) items.push_back({TextKind::Text, label});
  for (const char* button : kPictureButtons) items.push_back({TextKind::ToolTip, button});
  for (const char* option : kOptions) items.push_back({TextKind::Text, option});
  items.push_back({TextKind::Headings, "dtWeekDays", nullptr, 1});
  for (const char* grid : {"dtDaysMonthly", "dtYearly", "dtDates"})
    items.push_back({TextKind::Headings, grid});
  // Relies on kMessageKeys having a key for each element of messages_.
  for (size_t i = 0; i < messages_.size(); ++i)
    items.push_back({TextKind::Message, kMessageKeys[i], &messages_[i]});
  return items;
}

// Leaves out the four grids, which ChangeGridColours handles. The entries come to 30: 2 for the
// panel and tabs, 4 for the options, 8 for the picture buttons, 12 for the labels and 4 for OK and
// Cancel.
std::vector<ColourItem> frmSchedule::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"panelFrequency", "ssTabFrequency"}) items.push_back({SkinColour::Tab, name});
  for (const char* name : kOptions) {
    items.push_back({SkinColour::Tab, name});
    items.push_back({SkinColour::Font, name});
  }
  for (const char* name : kPictureButtons) {
    items.push_back({SkinColour::Tab, name});
    items.push_back({SkinColour::Font, name});
  }
  for (const char* name : kLabels) items.push_back({SkinColour::Font, name});
  for (const char* name : {"cmdOk", "cmdCancel"}) {
    items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Button, name});
  }
  return items;
}

void frmSchedule::ChangeGridColours() {
  dialogs::Skipping([&] {
    const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
    if (!colours) return;
    for (ScheduleTable* grid : {dtWeekDays_, dtDaysMonthly_, dtYearly_, dtDates_}) {
      // A negative number means that no colour is given, and the grid then keeps its own. Base is
      // the background of the cells, Text their writing.
      if (colours->tab >= 0) VireoStudio::SetWidgetColour(*grid, {QPalette::Base}, colours->tab);
      if (colours->font >= 0) VireoStudio::SetWidgetColour(*grid, {QPalette::Text}, colours->font);
    }
  });
}

void frmSchedule::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (firstActivation_) Reporting("Form_Activate", true, [&] { FillControls(); });
}

// The order matters: the list needs its entries before a type can be chosen, and the cleared form
// gives each control a defined state before the schedule is read. The flag drops last, so if a
// step raises, the next showing fills the dialog again.
void frmSchedule::FillControls() {
  FillFrequencies();
  ClearControls();
  LoadSchedule();
  firstActivation_ = false;
}

void frmSchedule::FillFrequencies() {
  Raising("FillFrequencies", [&] {
    cmbFrequencyType_->clear();
    for (int k = 0; k < 5; ++k)
      cmbFrequencyType_->addItem(QString::fromStdString(General::ScheduleTexts[k]), k);
    // The list would choose its first entry; the schedule's type chooses.
    cmbFrequencyType_->setCurrentIndex(-1);
  });
}

void frmSchedule::ClearControls() {
  Raising("ClearControls", [&] { ShowForm(ScheduleRules::Cleared()); });
}

// The whole schedule is read into the form before any control changes, so an error in reading
// leaves the cleared controls in place.
void frmSchedule::LoadSchedule() {
  if (!oSchedule) com::Raise(com::kObjectNotSet);
  const ScheduleForm form = ScheduleRules(*oSchedule).Load();
  ShowForm(form);
  // A negative type means that none is set; the list then stays without a selection.
  if (form.type < 0) return;
  cmbFrequencyType_->setCurrentIndex(form.type);
  // Set explicitly because FrequencyChanged does not turn the page while firstActivation_ is set.
  // The types and the tabs share one numbering.
  ssTabFrequency_->setCurrentIndex(form.type);
}

// FillControls runs this twice, first with the cleared form and then with the loaded one, so each
// step must replace what is there and not add to it.
void frmSchedule::ShowForm(const ScheduleForm& pForm) {
  pvEveryDaily_->setValue(static_cast<int>(pForm.everyDaily));
  SetTime(*pvFromDaily_, pForm.fromDaily);
  SetTime(*pvToDaily_, pForm.toDaily);
  pvEveryWeekly_->setValue(static_cast<int>(pForm.everyWeekly));
  dtWeekDays_->SetRows(pForm.weekDays);
  pvEveryMonthly_->setValue(static_cast<int>(pForm.everyMonthly));
  pvDayMonthly_->setValue(static_cast<int>(pForm.dayOrder));
  // Without this the second run would list the week days twice.
  cmbDaysMonthly_->clear();
  // Positions count from 1 while WeekDayTexts counts from 0. The position is stored as the entry's
  // data, because the entry's place in the list follows kWeekOrder and can differ from it.
  for (int position : kWeekOrder)
    cmbDaysMonthly_->addItem(QString::fromStdString(General::WeekDayTexts[position - 1]), position);
  // A day that is absent from the form, or not found in the list, leaves the box without a
  // selection.
  cmbDaysMonthly_->setCurrentIndex(pForm.dayWeek ? cmbDaysMonthly_->findData(*pForm.dayWeek) : -1);
  SetTime(*pvFromMonthly_, pForm.fromMonthly);
  SetTime(*pvToMonthly_, pForm.toMonthly);
  optMonthly_[pForm.monthlyFixed ? 0 : 1]->setChecked(true);
  // Called directly because setChecked emits nothing when the option is already checked, as can
  // happen on the second run.
  OptionClicked(pForm.monthlyFixed ? 0 : 1, true);
  dtDaysMonthly_->SetRows(pForm.daysMonthly);
  pvEveryYearly_->setValue(static_cast<int>(pForm.everyYearly));
  dtYearly_->SetRows(pForm.yearly);
  dtDates_->SetRows(pForm.dates);
}

// The reverse of ShowForm: it reads the controls of all the pages, whichever type is chosen. The
// type comes from the list, not from the page in view, and is -1 when none is chosen.
ScheduleForm frmSchedule::ReadForm() const {
  ScheduleForm form;
  form.type = cmbFrequencyType_->currentIndex();
  form.everyDaily = pvEveryDaily_->value();
  form.fromDaily = TimeOf(*pvFromDaily_);
  form.toDaily = TimeOf(*pvToDaily_);
  form.everyWeekly = pvEveryWeekly_->value();
  form.weekDays = dtWeekDays_->Rows();
  form.everyMonthly = pvEveryMonthly_->value();
  form.monthlyFixed = optMonthly_[0]->isChecked();
  form.dayOrder = pvDayMonthly_->value();
  // With no selection the data would convert to 0 and look like a day, so dayWeek is left empty
  // instead.
  if (cmbDaysMonthly_->currentIndex() >= 0) form.dayWeek = cmbDaysMonthly_->currentData().toInt();
  form.fromMonthly = TimeOf(*pvFromMonthly_);
  form.toMonthly = TimeOf(*pvToMonthly_);
  form.daysMonthly = dtDaysMonthly_->Rows();
  form.everyYearly = pvEveryYearly_->value();
  form.yearly = dtYearly_->Rows();
  form.dates = dtDates_->Rows();
  return form;
}

// SaveSchedule both checks and saves; a returned failure is told to the user and answered with
// false.
bool frmSchedule::CheckAndWrite() {
  if (!oSchedule) com::Raise(com::kObjectNotSet);
  const std::optional<ScheduleFailure> failure = ScheduleRules(*oSchedule).SaveSchedule(ReadForm());
  if (!failure) return true;
  TellFailure(*failure);
  return false;
}

void frmSchedule::TellFailure(const ScheduleFailure& pFailure) {
  const auto key = std::find(std::begin(kMessageKeys), std::end(kMessageKeys), pFailure.key);
  // A key that is not in kMessageKeys is shown as it stands. "MsgFrom", found at position 2, gives
  // messages_[2].
  const std::string text =
      key == std::end(kMessageKeys) ? pFailure.key : messages_[key - std::begin(kMessageKeys)];
  QWidget& control = ControlOf(pFailure.control);
  auto* grid = dynamic_cast<ScheduleTable*>(&control);
  // A row can be selected only when the control is a grid and the failure names a row; a negative
  // row means that it names none.
  const bool selects = grid && pFailure.row >= 0;
  // The week-day grid takes the focus before its row is selected, the other grids after.
  if (selects && grid != dtWeekDays_) grid->selectRow(pFailure.row);
  dialogs::InformRefusal(*this, text + pFailure.suffix, control);
  if (selects && grid == dtWeekDays_) grid->selectRow(pFailure.row);
}

QWidget& frmSchedule::ControlOf(ScheduleControl pControl) const {
  switch (pControl) {
    case ScheduleControl::FromDaily:
      return *pvFromDaily_;
    case ScheduleControl::WeekDays:
      return *dtWeekDays_;
    case ScheduleControl::DaysMonthly:
      return *dtDaysMonthly_;
    case ScheduleControl::DaysMonthlyList:
      return *cmbDaysMonthly_;
    case ScheduleControl::FromMonthly:
      return *pvFromMonthly_;
    case ScheduleControl::Yearly:
      return *dtYearly_;
    case ScheduleControl::Dates:
      // Dates leaves the switch for the final return, which also gives every path a result. As
      // there is no default, a compiler can warn about a new enumerator that has no case.
      break;
  }
  return *dtDates_;
}

// An index of -1 comes from clearing the list or its selection, and has no page.
void frmSchedule::FrequencyChanged(int pIndex) {
  Reporting("cmbFrequencyType_Change", true, [&] {
    if (pIndex >= 0 && !firstActivation_) ssTabFrequency_->setCurrentIndex(pIndex);
  });
}

// An empty answer from DaysMonthlyEnabled means that this signal changes nothing. Otherwise the
// grid of days and the four controls for a week day and its times are enabled in opposition, so
// one group is usable at a time.
void frmSchedule::OptionClicked(int pIndex, bool pValue) {
  const std::optional<bool> daysEnabled = DaysMonthlyEnabled(pIndex, pValue);
  if (!daysEnabled) return;
  dtDaysMonthly_->setEnabled(*daysEnabled);
  for (QWidget* control :
       std::initializer_list<QWidget*>{pvDayMonthly_, cmbDaysMonthly_, pvFromMonthly_, pvToMonthly_})
    control->setEnabled(!*daysEnabled);
}

// The new row is selected and the grid gets the focus, so the user can go on from there by
// keyboard.
void frmSchedule::AddRow(ScheduleTable& pGrid) {
  const int row = pGrid.AddRow(NewDayListRow());
  pGrid.selectRow(row);
  pGrid.setFocus();
}

void frmSchedule::DeleteRow(ScheduleTable& pGrid) {
  if (firstActivation_) return;
  // Removes one row per call, the first selected; a negative number means that none is selected.
  const int row = pGrid.FirstSelectedRow();
  if (row >= 0) pGrid.removeRow(row);
}

void frmSchedule::EditCell(ScheduleTable& pGrid) {
  // A grid without a current cell reports -1 for its row or column, and there is then nothing to
  // edit.
  if (!firstActivation_ && pGrid.currentRow() >= 0 && pGrid.currentColumn() >= 0) {
    pGrid.EditCurrentCell();
    pGrid.setFocus();
  }
  // Repaints the cells whether or not an editor was opened.
  pGrid.viewport()->update();
}

}  // namespace VireoWidgets
