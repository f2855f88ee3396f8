/*
 * Lets the user edit an activity's due time, its unit and its weekly work days. Fill reads the
 * activity into the controls, Shown selects the unit, KeepLoaded takes a snapshot of what is
 * shown, and Store passes the current values with that snapshot to StoreDue. Fill has to run
 * before Shown, which needs both the filled unit list and loadedDueTime_. Edits in the grid stay
 * in the grid until Store runs.
 */
#include "activity_due_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "General.h"
#include "cActivity.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "frmEntryTime.h"
#include "work_days_grid.h"

namespace VireoStudio {

namespace {

using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextKind;

constexpr int kLastDueUnit = 3;

// A caption panel: a raised strip holding a heading.
QLabel* MakePanel(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* panel = MakeControl<QLabel>(pName, pParent, pGeometry);
  panel->setText(pCaption);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

}  // namespace

ActivityDuePage::ActivityDuePage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageDue", pParent) {
  lblTime_ = MakePanel("lblTime", *this, QRect(8, 8, 130, 20), "Time");
  txtTime_ = MakeControl<QLineEdit>("txtTime", *this, QRect(8, 30, 130, 22));
  txtTime_->setAlignment(Qt::AlignRight);
  // A due time is a count of units: no sign is typed. A negative one a document holds is shown as
  // stored and, like 0, stands for none.
  txtTime_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), txtTime_));
  lblUnitDueTime_ = MakePanel("lblUnitDueTime", *this, QRect(146, 8, 170, 20), "Unit Time");
  cmbUnitTime_ = MakeControl<QComboBox>("cmbUnitTime", *this, QRect(146, 30, 170, 22));
  lblWorkDays_ = MakePanel("lblWorkDays", *this, QRect(8, 62, kWidth - 16, 20), "Work Days");
  dtWorkDays_ = new WorkDaysGrid("dtWorkDays", *this, QRect(8, 84, kWidth - 16, kHeight - 92));
  // DueTimeChanged lifts this once the time is above 0. Fill also triggers it, because textChanged
  // fires for setText as well as for typing.
  dtWorkDays_->setEnabled(false);
  dtWorkDays_->editCell = [this] { Handle("EditWorkDay", [this] { EditWorkDay(); }); };
  connect(txtTime_, &QLineEdit::textChanged, this, &ActivityDuePage::DueTimeChanged);
  // An emptied due time reads 0 once the field is left.
  connect(txtTime_, &QLineEdit::editingFinished, this, [this] {
    // The validator's pattern accepts an empty text, so editingFinished is still emitted for it. A
    // pattern that demanded a digit would hold the signal back and the field would stay empty.
    if (txtTime_->text().trimmed().isEmpty()) txtTime_->setText("0");
  });
}

// The message items carry addresses in the shared editor state, the same texts ValidateData hands
// to CheckDue.
std::vector<dialogs::TextItem> ActivityDuePage::TextItems() {
  ActivityMessages& messages = state_.messages;
  return {{TextKind::Text, "lblTime"},
          {TextKind::Text, "lblUnitDueTime"},
          {TextKind::Text, "lblWorkDays"},
          {TextKind::Headings, "dtWorkDays"},
          {TextKind::Message, "MsgMustHaveOneWorkDay", &messages.MsgMustHaveOneWorkDay},
          {TextKind::Message, "MsgStartWorkTime", &messages.MsgStartWorkTime},
          {TextKind::Message, "MsgEndWorkTime", &messages.MsgEndWorkTime},
          {TextKind::Message, "MsgStartLowerEndWorkTime", &messages.MsgStartLowerEndWorkTime}};
}

std::vector<dialogs::ColourItem> ActivityDuePage::ColourItems() {
  std::vector<dialogs::ColourItem> items;
  for (const char* name : {"lblTime", "lblUnitDueTime", "lblWorkDays", "dtWorkDays"}) {
    items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Tab, name});
  }
  return items;
}

// The time is set after the work days, so the grid is enabled only when its rows are in place.
void ActivityDuePage::Fill() {
  LoadStep([this] { FillUnitTimes(); });
  LoadStep([this] { FillWorkDays(); });
  LoadStep([this] {
    loadedDueTime_ = model::Need(state_.oActivity).GetDueTime();
    txtTime_->setText(QString::number(loadedDueTime_));
  });
}

void ActivityDuePage::Shown() {
  // A stored unit of no entry selects none, and OK then keeps the stored unit.
  LoadStep([this] {
    // The unit doubles as the list index. With four entries, unit 2 selects index 2 and unit 7
    // selects nothing. A due time of 0 ignores the stored unit and selects the first entry.
    const int32_t unit = loadedDueTime_ != 0 ? model::Need(state_.oActivity).GetUnitDueTime() : 0;
    cmbUnitTime_->setCurrentIndex(unit >= 0 && unit < cmbUnitTime_->count() ? unit : -1);
  });
}

bool ActivityDuePage::ValidateData() {
  const std::optional<DueRefusal> refusal =
      CheckDue(state_.activityType, DueTime(), dtWorkDays_->Rows(), state_.messages);
  if (!refusal) return true;
  // A negative row means the refusal concerns no single day, so the selection is left alone.
  if (refusal->row >= 0) dtWorkDays_->selectRow(refusal->row);
  dialogs::InformRefusal(*window(), refusal->text, *dtWorkDays_);
  return false;
}

// An empty selection becomes nullopt, which keeps "no unit chosen" apart from a unit whose value
// is 0.
DueShown ActivityDuePage::ShownDue() const {
  const std::optional<int32_t> unit = cmbUnitTime_->currentIndex() >= 0
                                          ? std::optional<int32_t>(cmbUnitTime_->currentData().toInt())
                                          : std::nullopt;
  return {DueTime(), unit, dtWorkDays_->Rows()};
}

// Taken before Shown, the snapshot would lack the unit that Shown selects.
void ActivityDuePage::KeepLoaded() { loaded_ = ShownDue(); }

void ActivityDuePage::Store() {
  const DueShown shown = ShownDue();
  StoreDue(model::Need(state_.oActivity), shown.dueTime, shown.unit, DueWorkDays{shown.rows, kept_},
           &loaded_);
}

int ActivityDuePage::GetRowByDay(int32_t pDay) const {
  // The qualification is needed because the member of the same name hides the free function.
  return VireoStudio::GetRowByDay(dtWorkDays_->Rows(), pDay);
}

int ActivityDuePage::GetNextRowChecked(int pRow) const {
  return VireoStudio::GetNextRowChecked(dtWorkDays_->Rows(), pRow);
}

void ActivityDuePage::FillUnitTimes() { FillUnitList(*cmbUnitTime_, General::TimeUnitNames, kLastDueUnit); }

void ActivityDuePage::FillWorkDays() {
  const DueWorkDays days = LoadWorkDays(model::Need(state_.oActivity));
  kept_ = days.kept;
  for (size_t row = 0; row < days.rows.size(); ++row)
    dtWorkDays_->SetRow(static_cast<int>(row), days.rows[row],
                        QString::fromStdString(General::GetDayDescription(days.rows[row].day)));
}

// Parsed again on each call, so the callers see the text as it stands. Typing is limited to nine
// digits, and 999999999 still fits int32_t.
int32_t ActivityDuePage::DueTime() const { return DueTimeValue(txtTime_->text().toStdString()); }

bool ActivityDuePage::WorkThisDay() const {
  const int row = dtWorkDays_->currentRow();
  return row >= 0 && dtWorkDays_->Row(row).worked;
}

void ActivityDuePage::EditWorkDay() {
  const int row = dtWorkDays_->currentRow();
  const int column = dtWorkDays_->currentColumn();
  if (DueTime() > 0 && row >= 0 && column >= 0) {
    // The column was read once above, so marking a day does not go on to open the time pop-up.
    if (column == WorkDaysGrid::kWorkColumn) EditWork();
    if ((column == WorkDaysGrid::kStartColumn || column == WorkDaysGrid::kEndColumn) && WorkThisDay())
      EditTime();
    dtWorkDays_->setFocus();
  }
  dtWorkDays_->viewport()->update();
}

// Both times are dropped on each toggle. Unmarking a day and marking it again therefore gives the
// default times from cCustomize, not the ones entered before.
void ActivityDuePage::EditWork() {
  const int row = dtWorkDays_->currentRow();
  WorkDayRow values = dtWorkDays_->Row(row);
  values.worked = !values.worked;
  values.start.clear();
  values.end.clear();
  if (values.worked) {
    const cCustomize settings;
    values.start = settings.GetDefaultStartWorkTime();
    values.end = settings.GetDefaultEndWorkTime();
  }
  dtWorkDays_->SetRow(row, values, dtWorkDays_->item(row, WorkDaysGrid::kNameColumn)->text());
}

void ActivityDuePage::EditTime() {
  const int row = dtWorkDays_->currentRow();
  const int column = dtWorkDays_->currentColumn();
  frmEntryTime popup(window());
  // An empty value makes the pop-up start on the current time.
  popup.SetValue(com::Trim(dtWorkDays_->item(row, column)->text().toStdString()));
  // The cell's rectangle is in viewport coordinates and the pop-up is placed on the screen, hence
  // the mapping. The pop-up takes the cell's width but keeps its own height.
  const QRect cell = dtWorkDays_->visualRect(dtWorkDays_->model()->index(row, column));
  popup.move(dtWorkDays_->viewport()->mapToGlobal(cell.topLeft()));
  popup.resize(cell.width(), popup.height());
  popup.exec();
  if (popup.Cancelado()) return;
  // A value that gives no time of day leaves the cell as it was.
  if (const std::optional<com::TimeOfDay> time = com::ToTimeOfDay(popup.Value()))
    dtWorkDays_->SetTime(row, column, com::HourMinuteText(*time));
}

void ActivityDuePage::DueTimeChanged() { dtWorkDays_->setEnabled(DueTime() > 0); }

}  // namespace VireoStudio
