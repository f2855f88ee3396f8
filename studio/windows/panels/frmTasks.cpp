/*
 * Shows a task list as a grid and turns clicks, keys and toolbar actions into changes of that
 * list. rows_ holds the data and the grid mirrors it index by index; ShowRow redraws a grid row
 * from rows_. Adding and deleting change oTasks at once, while a cell edit goes through EditData,
 * which changes rows_ by a toggle or a pop-up and then has SaveTasks write the row to its task.
 * Each of these ends by reporting the edit to the document. FillTasks must hand over a list before
 * tasks can be added or deleted.
 */
#include "frmTasks.h"

#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <optional>

#include "General.h"
#include "cCustomize.h"
#include "cTasks.h"
#include "com/convert.h"
#include "com/location.h"
#include "dialog_look.h"
#include "frmTaskEntryDate.h"
#include "frmTaskEntryPriority.h"
#include "frmTaskEntryText.h"
#include "lang/LanguageCatalog.h"
#include "single_toolbar_control.h"
#include "task_images.h"
#include "trees_toolbar.h"
#include "widget_colours.h"

using namespace VireoStudio;

namespace {

constexpr const char* kNewTask = "ID_NewTask";
constexpr const char* kDeleteTask = "ID_DeleteTask";

// A null picture means no fixed icon; ShowRow chooses the icons of the status and priority columns
// from the row itself.
struct ColumnLook {
  const char* heading;
  int width;
  const char* picture;
};
// The entries stand in the same column order as CellTexts, so a column moved in one must move in
// the other and in the column constants. The headings are defaults that ChangeLanguage replaces
// where the catalog has a text.
constexpr ColumnLook kColumns[kTaskColumnCount] = {{"", 16, nullptr},
                                                   {"Task", 50, nullptr},
                                                   {"Subject", 238, "Subject"},
                                                   {"Priority", 88, nullptr},
                                                   {"User", 100, "User"},
                                                   {"Due", 132, "Date"},
                                                   {"Date Completed", 132, "Date"},
                                                   {"Comments", 310, "Comments"},
                                                   {"TaskId", 16, nullptr},
                                                   {"PriorityValue", 16, nullptr}};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The texts the grid shows of a row, column by column.
std::vector<std::string> CellTexts(const TaskRow& pRow) {
  // The blank second text belongs to a column that shows an icon alone. The priority is given here
  // as the word that serves as icon key; ShowRow swaps it for the label to display.
  return {std::to_string(pRow.completed),
          "",
          pRow.subject,
          PriorityText(pRow.priority),
          pRow.user,
          DateTextOf(pRow.dueDate),
          DateTextOf(pRow.completedDate),
          pRow.comments,
          std::to_string(pRow.taskId),
          std::to_string(pRow.priority)};
}

}  // namespace

frmTasks::frmTasks(QWidget* parent) : QWidget(parent) {
  setObjectName("frmTasks");
  setWindowTitle("Task");
  // Comes first because the toolbar icons below and ShowRow take their pictures from it.
  imgIconos_ = std::make_unique<TaskImages>(*style());
  Build();
  Connect();
  General::ReportingErrors(" frmTasks.Form_Load() ", [&] {
    RedrawOff quiet([this](bool on) { toolbarControl_->SetRedraw(on); });
    for (QAction* tool : oToolBarTasks_->actions())
      tool->setIcon(imgIconos_->Icon(tool->objectName().toStdString()));
  });
  // The document window gives the panel the skin when it shows it.
  ChangeLanguage();
}

frmTasks::~frmTasks() = default;

void frmTasks::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  oToolBarTasks_ = new QToolBar(this);
  oToolBarTasks_->setObjectName("oToolBarTasks");
  // The object name is more than a label: Connect tells the tools apart by it, and it is the key
  // for both the icon and the language text.
  for (const auto& [id, name] : {std::pair{kNewTask, "New Task"}, std::pair{kDeleteTask, "Delete Task"}})
    oToolBarTasks_->addAction(name)->setObjectName(id);
  toolbarControl_ = std::make_unique<SingleToolbarControl>(*oToolBarTasks_);
  layout->addWidget(oToolBarTasks_);

  dtTasks_ = new QTableWidget(0, kTaskColumnCount, this);
  dtTasks_->setObjectName("dtTasks");
  // Typing into a cell would change the grid without changing rows_, so in-place editing is off
  // and edits go through EditData.
  dtTasks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Cells are selected singly, not as whole rows, because the current column decides what EditData
  // does.
  dtTasks_->setSelectionBehavior(QAbstractItemView::SelectItems);
  dtTasks_->setSelectionMode(QAbstractItemView::SingleSelection);
  dtTasks_->verticalHeader()->hide();
  for (int column = 0; column < kTaskColumnCount; ++column) {
    dtTasks_->setHorizontalHeaderItem(column, new QTableWidgetItem(kColumns[column].heading));
    dtTasks_->setColumnWidth(column, kColumns[column].width);
  }
  // The completion flag and the two codes are the row's data, not something to look at.
  for (int column : {kTaskCompleted, kTaskId, kTaskPriorityValue}) dtTasks_->setColumnHidden(column, true);
  // The filter sees Insert, Delete and Enter before the table can use them itself.
  dtTasks_->installEventFilter(this);
  layout->addWidget(dtTasks_, 1);
}

void frmTasks::Connect() {
  connect(oToolBarTasks_, &QToolBar::actionTriggered, this, [this](QAction* tool) {
    General::ReportingErrors(" frmTasks.oToolBarTasks_ToolClick() ", [&] {
      if (tool->objectName() == kNewTask) AppendTask();
      if (tool->objectName() == kDeleteTask) DeleteTask();
    });
  });
  // A click on the status column toggles completion; a double click on any other cell opens
  // its editor, in place of an edit typed into the cell.
  connect(dtTasks_, &QTableWidget::cellClicked, this, [this](int, int column) {
    // The row and column need not be passed on: the mouse press has already made the clicked cell
    // current, and EditData works on the current cell.
    if (column == kTaskStatus) General::ReportingErrors(" frmTasks.dtTasks_Click() ", [&] { EditData(); });
  });
  connect(dtTasks_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    if (column != kTaskStatus)
      General::ReportingErrors(" frmTasks.dtTasks_BeforeEdit() ", [&] { EditData(); });
  });
}

// Texts the language file lacks keep what is shown.
void frmTasks::ChangeLanguage() {
  General::ReportingErrors(" frmTasks.ChangeLanguage() ", [&] {
    LanguageCatalog catalog;
    if (!General::LoadCurrentLanguage(catalog)) return;
    const std::string section = objectName().toStdString();
    ApplyText(catalog, section, "Caption", [&](const std::string& text) { setWindowTitle(Q(text)); });
    for (int column = 0; column < kTaskColumnCount; ++column)
      ApplyText(catalog, section, "dtTasksHeading" + std::to_string(column),
                [&](const std::string& text) { dtTasks_->horizontalHeaderItem(column)->setText(Q(text)); });
    dialogs::WidenToHeadings(*dtTasks_->horizontalHeader());
    RedrawOff quiet([this](bool on) { toolbarControl_->SetRedraw(on); });
    for (QAction* tool : oToolBarTasks_->actions())
      ApplyText(catalog, section, tool->objectName().toStdString(),
                [&](const std::string& text) { tool->setText(Q(text)); });
    // The priorities shown follow the language.
    for (int row = 0; row < int(rows_.size()) && row < dtTasks_->rowCount(); ++row) ShowRow(row);
  });
}

void frmTasks::ChangeSettings() {
  General::ReportingErrors(" frmTasks.ChangeSettings() ", [&] {
    const cCustomize settings;
    if (const std::optional<cSkin> skin = settings.GetSkin()) {
      // A colour of -1 or less leaves the widget's present colour alone, here and for the
      // background.
      if (const int32_t font = skin->GetColorFont(); font > -1)
        SetWidgetColour(*dtTasks_, {QPalette::Text}, font);
      if (const int32_t back = skin->GetFormBackColor(); back > -1) {
        SetWidgetColour(*this, {QPalette::Window}, back);
        SetWidgetColour(*dtTasks_, {QPalette::Base}, back);
      }
    }
    settings.ToolbarChangeSettings(*toolbarControl_);
  });
}

void frmTasks::FillTasks(const std::shared_ptr<cTasks>& pTasks) {
  com::WithLocation(" frmTasks.FillTasks() ", [&] {
    oTasks = pTasks;
    // While this is set, AppendTask adds a blank grid row without creating a task or reporting an
    // edit, and EditData returns early.
    loading_ = true;
    FillRows();
    // Rows that arrive complete go through CompleteTask by explicit index, as the current cell is
    // not set until the end. The outcome stays in rows_ and the grid; nothing is written to the
    // tasks here.
    for (size_t row = 0; row < rows_.size(); ++row)
      if (rows_[row].completed != 0) CompleteTask(static_cast<int>(row));
    loading_ = false;
    if (!rows_.empty()) dtTasks_->setCurrentCell(0, kTaskSubject);
  });
}

// Every row is read before the first is announced: the document may bind the list to a new
// element on each announcement, and the rows must come from the list as it was handed over.
void frmTasks::FillRows() {
  // Must run with loading_ set. Otherwise AppendTask below would create a new task in the list for
  // each row read from it.
  rows_.clear();
  dtTasks_->setRowCount(0);
  std::vector<TaskRow> read;
  for (const std::shared_ptr<cTask>& task : oTasks->GetTasksAsCollection())
    read.push_back(ReadTaskRow(*task));
  for (const TaskRow& row : read) {
    AppendTask();
    // Replaces the blank row that AppendTask has just pushed, and ShowRow then redraws the grid
    // row that was drawn blank.
    rows_.back() = row;
    ShowRow(static_cast<int>(rows_.size()) - 1);
  }
}

// Adds one row at the end of both rows_ and the grid. With three rows present, the new one gets
// index 3 in each, and ShowRow(3) draws it.
void frmTasks::AppendTask() {
  com::WithLocation(" frmTasks.AppendTask() ", [&] {
    changed_ = true;
    TaskRow row;
    if (!loading_) {
      auto task = std::make_shared<cTask>();
      task->Create();
      row.taskId = oTasks->GetNewTaskId();
      task->SetTaskId(row.taskId);
      oTasks->AddTask(task);
      // The row is read back from the task, so the grid starts with the values Create gave it
      // instead of blanks.
      row = ReadTaskRow(*task);
    }
    rows_.push_back(row);
    dtTasks_->insertRow(dtTasks_->rowCount());
    ShowRow(dtTasks_->rowCount() - 1);
    // Announced only once rows_ and the grid both hold the row, so a handler finds the panel
    // consistent.
    RaiseActualizarTareas();
    if (!loading_) ReportEdit();
  });
}

void frmTasks::DeleteTask() {
  com::WithLocation(" frmTasks.DeleteTask() ", [&] {
    changed_ = true;
    const int row = dtTasks_->currentRow();
    // currentRow is -1 when no cell is current; then nothing is removed, though both events still
    // go out.
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
      // The id must be read before the erase, which moves the next row into this index. Deleting
      // row 1 of three leaves the former row 2 at index 1 in both rows_ and the grid.
      oTasks->DeleteTask(rows_[row].taskId);
      rows_.erase(rows_.begin() + row);
      dtTasks_->removeRow(row);
    }
    RaiseActualizarTareas();
    ReportEdit();
  });
}

// A negative pRow stands for the current row. This changes rows_ and the grid; writing the task is
// left to the caller, as EditData does through SaveTasks.
void frmTasks::CompleteTask(int pRow) {
  const int row = pRow < 0 ? dtTasks_->currentRow() : pRow;
  if (row < 0) return;
  CompleteTaskRow(rows_[row], TodaySerial());
  ShowRow(row);
}

void frmTasks::DeCompleteTask() {
  const int row = dtTasks_->currentRow();
  if (row < 0) return;
  // Clearing the flag is all that happens to the data; the completion date stays in the row.
  rows_[row].completed = 0;
  ShowRow(row);
}

bool frmTasks::TaskIsComplete() const {
  const int row = dtTasks_->currentRow();
  // With no current row the answer is false, and rows_ is not indexed.
  return row >= 0 && rows_[row].completed != 0;
}

void frmTasks::EditData() {
  com::WithLocation(" frmTasks.EditData() ", [&] {
    changed_ = true;
    if (loading_ || dtTasks_->currentRow() < 0 || dtTasks_->currentColumn() < 0) return;
    // A complete task is locked: its status can be toggled back, but the text, priority and date
    // cells open no editor until then.
    const bool complete = TaskIsComplete();
    switch (dtTasks_->currentColumn()) {
      case kTaskStatus:
        complete ? DeCompleteTask() : CompleteTask(-1);
        break;
      case kTaskSubject:
      case kTaskUser:
      case kTaskComments:
        if (!complete) EditText();
        break;
      case kTaskPriority:
        if (!complete) EditPriority();
        break;
      case kTaskDueDate:
      case kTaskCompletedDate:
        if (!complete) EditDate();
        break;
      default:
        break;
    }
    // Runs after each case, a cancelled pop-up or a locked cell included; the row then goes back
    // with its values unchanged.
    SaveTasks();
    // Returns the keyboard to the grid after a pop-up, so that the next key reaches eventFilter.
    dtTasks_->setFocus();
  });
}

void frmTasks::SaveTasks() {
  com::WithLocation(" frmTasks.SaveTasks() ", [&] {
    const int row = dtTasks_->currentRow();
    if (row < 0) return;
    // The task is found by its id, not by the row's position in the list.
    WriteTaskRow(rows_[row], model::Need(oTasks->GetTask(rows_[row].taskId)));
    ReportEdit();
  });
}

// Docked, the panel is never deactivated: each task added, deleted or written is reported at
// once, so that no later step of the document's history takes it back with its own change.
void frmTasks::ReportEdit() { InformarCambioEvent.Raise(true); }

void frmTasks::PlaceUnderCell(QWidget& popup, bool takeWidth) const {
  const QRect cell =
      dtTasks_->visualRect(dtTasks_->model()->index(dtTasks_->currentRow(), dtTasks_->currentColumn()));
  // visualRect is relative to the viewport, so mapping from the table itself would be off by the
  // header's height. QRect's bottom is the last row inside the cell, hence the extra pixel: a cell
  // at 30, 20 high, has bottom 49 and the pop-up starts at 50.
  const QPoint corner = dtTasks_->viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1));
  // The pop-up's own minimum still holds: a cell 310 wide gives a text box of 310, one 100 wide
  // gives 259.
  if (takeWidth) popup.resize(cell.width(), popup.height());
  popup.move(corner);
}

// Escape leaves the cell and the task as they were; choosing a completion date completes an
// open task.
void frmTasks::EditDate() {
  com::WithLocation(" frmTasks.EditDate() ", [&] {
    // row and stored refer into rows_ while the pop-up runs its own event loop, so nothing may add
    // or remove rows until it closes.
    TaskRow& row = rows_[dtTasks_->currentRow()];
    const bool completion = dtTasks_->currentColumn() == kTaskCompletedDate;
    std::string& stored = completion ? row.completedDate : row.dueDate;
    frmTaskEntryDate popup(this);
    // A stored day no date can show opens the calendar on today, as a blank one does.
    const std::optional<int32_t> serial = DaySerialOfText(stored);
    const std::chrono::year_month_day day =
        DayOfSerial(serial && com::IsDateSerial(*serial) ? *serial : TodaySerial());
    popup.MonthView().setSelectedDate(QDate(static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                                            static_cast<unsigned>(day.day())));
    PlaceUnderCell(popup, false);
    popup.exec();
    if (popup.Cancelado()) return;
    const QDate chosen = popup.MonthView().selectedDate();
    // The date is kept as a day serial in decimal text, the form that DaySerialOfText reads above
    // when the calendar is next opened.
    stored = std::to_string(DaySerialOf(std::chrono::year{chosen.year()} /
                                        std::chrono::month(static_cast<unsigned>(chosen.month())) /
                                        std::chrono::day(static_cast<unsigned>(chosen.day()))));
    // Comes after the assignment, so CompleteTaskRow receives the row with the chosen date already
    // in it.
    if (completion) CompleteTaskRow(row, TodaySerial());
    ShowRow(dtTasks_->currentRow());
  });
}

void frmTasks::EditPriority() {
  com::WithLocation(" frmTasks.EditPriority() ", [&] {
    frmTaskEntryPriority popup(this);
    PlaceUnderCell(popup, false);
    popup.exec();
    if (popup.Cancelado()) return;
    // A word without a code leaves the priority as it was.
    if (const std::optional<int32_t> code = PriorityCode(popup.SelectedPicture()))
      rows_[dtTasks_->currentRow()].priority = *code;
    ShowRow(dtTasks_->currentRow());
  });
}

void frmTasks::EditText() {
  com::WithLocation(" frmTasks.EditText() ", [&] {
    const int column = dtTasks_->currentColumn();
    TaskRow& row = rows_[dtTasks_->currentRow()];
    // EditData calls this for three columns, so whatever is neither subject nor user is the
    // comments column.
    std::string& text = column == kTaskSubject ? row.subject : column == kTaskUser ? row.user : row.comments;
    frmTaskEntryText popup(this);
    popup.TaskText = text;
    // Both fields must be set before exec, because the pop-up clips and shows the text as it
    // activates.
    popup.TaskTextMaxLength = TaskTextMaxLength(column);
    PlaceUnderCell(popup, true);
    popup.exec();
    if (popup.Cancelado()) return;
    text = popup.TaskText;
    ShowRow(dtTasks_->currentRow());
  });
}

// Builds new items for the whole row from rows_, so any change to a row needs this call to become
// visible. pRow must exist in both rows_ and the grid.
void frmTasks::ShowRow(int pRow) {
  const TaskRow& row = rows_[pRow];
  const std::vector<std::string> texts = CellTexts(row);
  const bool complete = row.completed != 0;
  for (int column = 0; column < kTaskColumnCount; ++column) {
    auto* cell = new QTableWidgetItem(Q(texts[column]));
    const char* picture = column == kTaskStatus     ? (complete ? "Task" : "TaskNotComplete")
                          : column == kTaskPriority ? nullptr
                                                    : kColumns[column].picture;
    if (column == kTaskPriority) {
      // The icon is looked up by the priority word before the cell's text becomes the label from
      // ShownPriority.
      cell->setIcon(imgIconos_->Icon(texts[column]));
      cell->setText(Q(ShownPriority(texts[column])));
    }
    if (picture) cell->setIcon(imgIconos_->Icon(picture));
    QFont font = cell->font();
    font.setItalic(complete);
    font.setStrikeOut(complete);
    cell->setFont(font);
    cell->setForeground(complete ? Qt::red : Qt::black);
    // The table takes ownership of the item and deletes the one it replaces.
    dtTasks_->setItem(pRow, column, cell);
  }
}

void frmTasks::RaiseActualizarTareas() { ActualizarTareasEvent.Raise(oTasks); }

bool frmTasks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dtTasks_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const char* location = " frmTasks.dtTasks_KeyDown() ";
    // Returning true stops the key here; otherwise the table would handle it as well.
    if (key == Qt::Key_Insert) return General::ReportingErrors(location, [&] { AppendTask(); }), true;
    if (key == Qt::Key_Delete) return General::ReportingErrors(location, [&] { DeleteTask(); }), true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      return General::ReportingErrors(" frmTasks.dtTasks_KeyPress() ", [&] { EditData(); }), true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmTasks::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      // Each activation starts afresh, so the value raised on deactivation tells whether an add, a
      // delete or EditData has run since.
      changed_ = false;
      General::ReportingErrors(" frmTasks.Form_Activate() ", [&] { ActivateEvent.Raise(); });
    } else {
      General::ReportingErrors(" frmTasks.Form_Deactivate() ", [&] { InformarCambioEvent.Raise(changed_); });
    }
  }
  QWidget::changeEvent(event);
}
