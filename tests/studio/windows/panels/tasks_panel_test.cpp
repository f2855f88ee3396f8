/*
 * Exercises the task grid at two levels. The first fixture fills a frmTasks of its own from XML in
 * memory, sends keys to its grid and compares the cells with the cTasks list behind them; the
 * second uses the panel inside the running program and follows edits through saving and reopening.
 * Both go through EditCell, which answers a pop-up from a timer because the key press that opens
 * it does not return until it closes. Cells are addressed by row but tasks by id, so row 2 of the
 * sample list is task 5.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cTasks.h"
#include "frmDocument.h"
#include "frmTasks.h"
#include "open_document.h"
#include "qt_app.h"
#include "task_list_editing.h"
#include "xml/xml.h"

namespace {

using namespace VireoStudio;

// Three tasks: an open one due on 2024-01-01, one with a priority code the panel does not know,
// and one stored as completed without a completion date.
constexpr const char* kThreeTasks =
    "<BusinessProcess><Tasks>"
    "<Task><TaskId>1</TaskId><Subject>Review</Subject><User>ana</User><Priority>2</Priority>"
    "<Completed>0</Completed><DueDate>45292</DueDate><CompletedDate/><Comments/></Task>"
    "<Task><TaskId>2</TaskId><Subject>Odd</Subject><User/><Priority>7</Priority>"
    "<Completed>0</Completed><DueDate/><CompletedDate>45300</CompletedDate><Comments/></Task>"
    "<Task><TaskId>5</TaskId><Subject>Done</Subject><User/><Priority>0</Priority>"
    "<Completed>1</Completed><DueDate/><CompletedDate/><Comments/></Task>"
    "</Tasks></BusinessProcess>";

QString Cell(QTableWidget& grid, int row, int column) {
  // A cell without an item reads as empty text, so a comparison with "" cannot tell it from a
  // blank one.
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text() : QString();
}

// Formats today's day number with the same function the panel's module offers, so the expected
// text follows its date format.
QString Today() { return QString::fromStdString(DateTextOf(std::to_string(TodaySerial()))); }

// Presses Enter on a cell of the grid; the pop-up that opens is handed to `answer`, and one that
// `answer` leaves open is cancelled. True when a pop-up opened.
bool EditCell(QTableWidget& grid, int row, int column, const std::function<void(QDialog&)>& answer) {
  bool opened = false;
  // The timer goes on firing inside the pop-up's own event loop, which is where the answer has to
  // be given while keyClick below is still waiting.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* popup = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      // Stopped before the answer runs, since an answer that handles events could otherwise be
      // called a second time for the same pop-up.
      poll.stop();
      opened = true;
      answer(*popup);
      if (popup->isVisible()) popup->reject();
    }
  });
  // Started before the key is sent; afterwards would be too late for a pop-up that blocks.
  poll.start(5);
  grid.setCurrentCell(row, column);
  QTest::keyClick(&grid, Qt::Key_Return);
  // Leaves the timer time to fire once more for a pop-up that opens without blocking. When none
  // appears, the function returns false after this wait.
  QTest::qWait(10);
  return opened;
}

class TasksPanel : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    // Qt needs its application object before any widget is created, so this precedes the panel.
    studio_test::App();
    ASSERT_TRUE(document.loadXML(kThreeTasks));
    tasks->SetTasksXML(document.documentElement().selectSingleNode("Tasks"));
    panel = std::make_unique<frmTasks>();
    // Subscribed before any test fills the panel, so announcements made during filling are
    // recorded too. What is kept is the size of the announced list, not the list.
    panel->ActualizarTareasEvent.Subscribe([this](const std::shared_ptr<cTasks>& pTasks) {
      announced.push_back(pTasks->GetTasksAsCollection().size());
    });
    grid = panel->findChild<QTableWidget*>("dtTasks");
    ASSERT_NE(grid, nullptr);
  }

  // Null for an id that is not in the list, which the deletion test relies on.
  std::shared_ptr<cTask> task(int32_t id) { return tasks->GetTask(id); }

  xml::Document document;
  std::shared_ptr<cTasks> tasks = std::make_shared<cTasks>();
  std::unique_ptr<frmTasks> panel;
  // Owned by the panel and valid only as long as it lives.
  QTableWidget* grid = nullptr;
  std::vector<size_t> announced;
};

TEST_F(TasksPanel, ThreeTasksGiveThreeRowsAndThreeAnnouncements) {
  panel->FillTasks(tasks);
  // One announcement for each row, and each carries the complete list: the sizes are 3, 3, 3 and
  // not 1, 2, 3.
  EXPECT_EQ(announced, (std::vector<size_t>{3, 3, 3}));
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(Cell(*grid, 0, kTaskSubject), "Review");
  // The priorities in the interface's language, the shipped Spanish.
  EXPECT_EQ(Cell(*grid, 0, kTaskPriority), "Alta");
  // Day number 45292 is shown as 2024-01-01.
  EXPECT_EQ(Cell(*grid, 0, kTaskDueDate), "2024-01-01");
  EXPECT_EQ(Cell(*grid, 1, kTaskPriority), "Normal");
  // The unknown code is displayed as Normal, but its own column keeps the 7, so editing another
  // cell of the row can write it back unchanged.
  EXPECT_EQ(Cell(*grid, 1, kTaskPriorityValue), "7");
  EXPECT_EQ(Cell(*grid, 2, kTaskId), "5");
  // The completed task without a date shows today, and keeps its stored blank until saved.
  EXPECT_EQ(Cell(*grid, 2, kTaskCompletedDate), Today());
  // Struck-out text marks a completed task; the open one in row 0 is the counterexample.
  EXPECT_TRUE(grid->item(2, kTaskSubject)->font().strikeOut());
  EXPECT_FALSE(grid->item(0, kTaskSubject)->font().strikeOut());
  EXPECT_EQ(task(5)->GetCompletedDate(), "");
  EXPECT_EQ(grid->currentRow(), 0);

  announced.clear();
  xml::Document empty;
  ASSERT_TRUE(empty.loadXML("<Tasks/>"));
  auto none = std::make_shared<cTasks>();
  none->SetTasksXML(empty.documentElement());
  // Filling again replaces the rows. With no tasks there is no current row and, as announcements
  // go by row, none is made.
  panel->FillTasks(none);
  EXPECT_EQ(grid->rowCount(), 0);
  EXPECT_EQ(grid->currentRow(), -1);
  EXPECT_TRUE(announced.empty());
}

TEST_F(TasksPanel, EachPopUpWritesItsCellIntoTheTaskOrChangesNothingOnEscape) {
  auto typeText = [](const QString& text) {
    // The text is captured by value, because the returned function runs long after typeText has
    // ended.
    return [text](QDialog& popup) {
      popup.findChild<QPlainTextEdit*>("rtfText")->setPlainText(text);
      popup.findChild<QPushButton*>("cmdClose")->click();
    };
  };
  auto pickDate = [](QDate date) {
    return [date](QDialog& popup) {
      auto* calendar = popup.findChild<QCalendarWidget*>("MonthView");
      calendar->setSelectedDate(date);
      QTest::keyClick(calendar, Qt::Key_Return);
    };
  };
  auto escape = [](const char* control) {
    // The key is sent to the named control inside the pop-up, the place where a user's focus would
    // be, so the control must let Escape through to its effect.
    return [control](QDialog& popup) { QTest::keyClick(popup.findChild<QWidget*>(control), Qt::Key_Escape); };
  };
  struct Case {
    const char* name;
    int row;
    int column;
    std::function<void(QDialog&)> answer;
    // Reads the value from the task itself, so a case cannot pass on a change that reached just
    // the grid.
    std::function<std::string(cTask&)> field;
    std::string stored;
  };
  const auto subject = [](cTask& t) { return t.GetSubject(); };
  const auto user = [](cTask& t) { return t.GetUser(); };
  const auto priority = [](cTask& t) { return std::to_string(t.GetPriority()); };
  const auto due = [](cTask& t) { return t.GetDueDate(); };
  // Joins flag and date, so one comparison covers both: "0/45300" is an open task with a stored
  // date, "1/45292" a completed one.
  const auto completion = [](cTask& t) {
    return std::to_string(t.GetCompletedValue()) + "/" + t.GetCompletedDate();
  };
  // The order matters, as the cases share one list. The Escape case expects the 250 letters left
  // by the first, the unknown priority must be tested before a known one replaces it, and the
  // completion date comes last because it completes the task in row 1.
  const Case cases[] = {
      {"subject stops at 250", 0, kTaskSubject, typeText(QString(300, 'a')), subject, std::string(250, 'a')},
      {"user stops at 30", 0, kTaskUser, typeText(QString(40, 'u')), user, std::string(30, 'u')},
      {"comments keep lines", 0, kTaskComments, typeText("one\ntwo"),
       [](cTask& t) { return t.GetComments(); }, "one\ntwo"},
      {"escape keeps the subject", 0, kTaskSubject, escape("rtfText"), subject, std::string(250, 'a')},
      {"an unknown priority is written back", 1, kTaskSubject, typeText("Odd one"), priority, "7"},
      {"priority chosen", 1, kTaskPriority,
       [](QDialog& popup) {
         auto* list = popup.findChild<QListWidget*>("lstvPriority");
         QTest::keyClick(list, Qt::Key_Return);  // nothing selected: stays open
         EXPECT_TRUE(popup.isVisible());
         // The position in the list is not the stored code: position 2, the third entry, is stored
         // as priority 0 and shown as Baja.
         list->setCurrentRow(2);
         QTest::keyClick(list, Qt::Key_Return);
       },
       priority, "0"},
      {"due date chosen", 0, kTaskDueDate, pickDate(QDate(2024, 3, 1)), due, "45352"},
      {"escape on a completion date", 1, kTaskCompletedDate, escape("MonthView"), completion, "0/45300"},
      {"completion date chosen", 1, kTaskCompletedDate, pickDate(QDate(2024, 1, 1)), completion, "1/45292"},
  };
  panel->FillTasks(tasks);
  for (const Case& c : cases) {
    // The id is taken from the row being edited, so the field is checked on the task that the row
    // stands for.
    const int32_t id = Cell(*grid, c.row, kTaskId).toInt();
    EXPECT_TRUE(EditCell(*grid, c.row, c.column, c.answer)) << c.name;
    EXPECT_EQ(c.field(*task(id)), c.stored) << c.name;
  }
  // The grid follows the stored value: 45292 plus 31 days of January and 29 of February 2024 is
  // 45352, the first of March.
  EXPECT_EQ(Cell(*grid, 0, kTaskDueDate), "2024-03-01");
  EXPECT_EQ(Cell(*grid, 1, kTaskPriority), "Baja");
  // A completed task opens no editor, yet its row is saved.
  EXPECT_FALSE(EditCell(*grid, 1, kTaskSubject, [](QDialog&) {}));
}

// A stored day number past what a date can show appears as the number; its calendar opens on
// today and offers no day outside 0001-01-01 to 9999-12-31, so none can be chosen there.
TEST_F(TasksPanel, ADayNumberNoDateCanShowAppearsAsTheNumberAndCannotBeChosen) {
  // Set before filling, as the grid takes its text from the tasks then. The number still fits a
  // signed 32-bit integer, whose limit is 2147483647, but as days it spans more than five million
  // years.
  task(1)->SetDueDate("2147483000");
  panel->FillTasks(tasks);
  EXPECT_EQ(Cell(*grid, 0, kTaskDueDate), "2147483000");
  ASSERT_TRUE(EditCell(*grid, 0, kTaskDueDate, [](QDialog& popup) {
    auto* calendar = popup.findChild<QCalendarWidget*>("MonthView");
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    EXPECT_EQ(calendar->minimumDate(), QDate(1, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(9999, 12, 31));
    // A date before the minimum is requested directly, past what the calendar lets a user click.
    // The check asks that the year is not taken and leaves open which date stays selected.
    calendar->setSelectedDate(QDate(-40, 6, 1));
    EXPECT_NE(calendar->selectedDate().year(), -40);
    QTest::keyClick(calendar, Qt::Key_Escape);
  }));
  EXPECT_EQ(task(1)->GetDueDate(), "2147483000") << "Escape keeps it";
}

// The calendar takes the skin's font colour for its text and the form colour for its ground; the
// text pop-up's button the font and button colours; the window the form colour. A colour the
// skin leaves empty changes nothing.
TEST_F(TasksPanel, ThePopUpsTakeTheSkinsCalendarAndButtonColours) {
  const std::string skins = home.file("skins");
  // The directory has to exist before the two skin files are written into it.
  std::filesystem::create_directories(skins);
  testkit::WriteAll(skins + "/Loud.sk",
                    "<Skin><ButtonBackColor>00FF00</ButtonBackColor><FormForeColor>FF0000</FormForeColor>"
                    "<TitleNetForeColor/><SplitterBackColor/><FormBackColor>0000FF</FormBackColor>"
                    "<ApplicationBackColor/><TabBackColor/><ToolbarBackColor/><ToolbarForeColor/></Skin>");
  testkit::WriteAll(skins + "/Quiet.sk",
                    "<Skin><ButtonBackColor/><FormForeColor/><TitleNetForeColor/><SplitterBackColor/>"
                    "<FormBackColor>00FFFF</FormBackColor><ApplicationBackColor/><TabBackColor/>"
                    "<ToolbarBackColor/><ToolbarForeColor/></Skin>");
  cCustomize().SetSkinsPath(skins);
  panel->FillTasks(tasks);
  // The skins write colours with blue first and red last: FF0000 is expected as blue, 0000FF as
  // red and 00FFFF as yellow. Green, 00FF00, reads the same in either order, so it alone would not
  // reveal a swap.
  const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0);

  // The skin is chosen after the panel was filled, and the pop-ups must show it all the same,
  // without filling again.
  cCustomize().SetCurrentSkin("Loud");
  ASSERT_TRUE(EditCell(*grid, 0, kTaskDueDate, [&](QDialog& popup) {
    const QPalette& calendar = popup.findChild<QCalendarWidget*>("MonthView")->palette();
    EXPECT_EQ(calendar.color(QPalette::Text), blue);
    EXPECT_EQ(calendar.color(QPalette::Base), red);
    EXPECT_EQ(popup.palette().color(QPalette::Window), red);
  }));
  ASSERT_TRUE(EditCell(*grid, 0, kTaskSubject, [&](QDialog& popup) {
    const QPalette& button = popup.findChild<QPushButton*>("cmdClose")->palette();
    EXPECT_EQ(button.color(QPalette::ButtonText), blue);
    EXPECT_EQ(button.color(QPalette::Button), green);
    EXPECT_EQ(popup.palette().color(QPalette::Window), red);
  }));

  // This skin sets the form colour alone. The calendar's ground must turn yellow while its text,
  // and both colours of the button, stay as the application's palette has them.
  cCustomize().SetCurrentSkin("Quiet");
  const QPalette plain = QApplication::palette();
  ASSERT_TRUE(EditCell(*grid, 0, kTaskDueDate, [&](QDialog& popup) {
    const QPalette& calendar = popup.findChild<QCalendarWidget*>("MonthView")->palette();
    EXPECT_EQ(calendar.color(QPalette::Text), plain.color(QPalette::Text));
    EXPECT_EQ(calendar.color(QPalette::Base), yellow);
  }));
  ASSERT_TRUE(EditCell(*grid, 0, kTaskSubject, [&](QDialog& popup) {
    const QPalette& button = popup.findChild<QPushButton*>("cmdClose")->palette();
    EXPECT_EQ(button.color(QPalette::ButtonText), plain.color(QPalette::ButtonText));
    EXPECT_EQ(button.color(QPalette::Button), plain.color(QPalette::Button));
  }));
}

TEST_F(TasksPanel, TheStatusColumnTogglesCompletionAndTheKeysAddAndDelete) {
  panel->FillTasks(tasks);
  // Drops the three announcements made by filling, so the final check sees just those of the keys.
  announced.clear();
  grid->setCurrentCell(0, kTaskStatus);
  // Return on this column toggles the status in place and opens no pop-up, so the key is sent
  // without EditCell.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(task(1)->GetCompletedValue(), 1);
  EXPECT_EQ(task(1)->GetCompletedDate(), std::to_string(TodaySerial()));
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(task(1)->GetCompletedValue(), 0);
  // Reopening the task clears the flag but keeps the date it was given.
  EXPECT_EQ(task(1)->GetCompletedDate(), std::to_string(TodaySerial()));

  QTest::keyClick(grid, Qt::Key_Insert);
  ASSERT_EQ(grid->rowCount(), 4);
  // The new id is one above the highest, 5 + 1 = 6; the unused ids 3 and 4 are not filled in.
  EXPECT_EQ(Cell(*grid, 3, kTaskId), "6");
  EXPECT_EQ(Cell(*grid, 3, kTaskPriority), "Normal");
  ASSERT_NE(task(6), nullptr);
  // The row is chosen explicitly, so the deletion does not depend on where adding a task left the
  // current cell.
  grid->setCurrentCell(1, kTaskSubject);
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(task(2), nullptr);
  // The rows below move up: task 5 was in row 2 and is now in row 1.
  EXPECT_EQ(Cell(*grid, 1, kTaskId), "5");
  // Adding announces four tasks and deleting three. The two status changes before them announce
  // nothing.
  EXPECT_EQ(announced, (std::vector<size_t>{4, 3}));
}

// The example opened in the program: tasks added and edited in its panel are in the file after
// saving and opening it again.
class TasksInTheProgram : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  // Looked up through `document` on each call, so it gives the new window's panel once the test
  // has reopened the file.
  frmTasks& Panel() {
    auto* window = dynamic_cast<frmDocument*>(document->ofrmDocument());
    EXPECT_NE(window, nullptr);
    return *window->tasks();
  }
  // The names of the business process's elements, in the order the document holds them.
  std::vector<std::string> ProcessParts() {
    std::vector<std::string> names;
    // The path "*" selects direct child elements, so nested ones do not appear in the list.
    for (const xml::Node& part : document->GetBusinessProcess()->GetBPXml().selectNodes("*"))
      names.push_back(part.nodeName());
    return names;
  }
};

TEST_F(TasksInTheProgram, EditsThroughThePopUpsAreInTheFileAfterReopening) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  QTableWidget& grid = *Panel().findChild<QTableWidget*>("dtTasks");
  ASSERT_EQ(grid.rowCount(), 2);
  const std::vector<std::string> order = ProcessParts();
  // If Tasks were the last element, a list wrongly put back at the end would go unnoticed by the
  // order checks below.
  ASSERT_NE(order.back(), "Tasks");
  Panel().findChild<QAction*>("ID_NewTask")->trigger();
  ASSERT_EQ(grid.rowCount(), 3);
  // The panel's list stands where the file had the tasks.
  EXPECT_EQ(ProcessParts(), order);
  // Row 2 is the task just added; the two from the file are in rows 0 and 1.
  EXPECT_TRUE(EditCell(grid, 2, kTaskSubject, [](QDialog& popup) {
    popup.findChild<QPlainTextEdit*>("rtfText")->setPlainText("Check the forms");
    popup.findChild<QPushButton*>("cmdClose")->click();
  }));
  EXPECT_TRUE(EditCell(grid, 0, kTaskPriority, [](QDialog& popup) {
    popup.findChild<QListWidget*>("lstvPriority")->setCurrentRow(2);
    QTest::keyClick(popup.findChild<QListWidget*>("lstvPriority"), Qt::Key_Return);
  }));
  ASSERT_TRUE(document->DocSave());

  // The old application goes before the new shell is made, so the values checked below are read
  // from the file.
  VireoStudio::General::oApplication.reset();
  // Passes the program's name and the file's path as a command line would, and Main opens the file
  // from there.
  shell = std::make_unique<VireoStudio::QtProgramShell>(
      QStringList{"VireoStudio", QString::fromStdString(example)});
  ASSERT_TRUE(VireoStudio::General::Main(*shell));
  // Must be taken again, since the earlier pointer refers to the document of the application that
  // was dropped.
  document = VireoStudio::General::oApplication->ActiveDocument();
  ASSERT_NE(document, nullptr);
  const std::shared_ptr<cTasks> reopened = document->GetBusinessProcess()->GetTasks();
  ASSERT_EQ(reopened->GetTasksAsCollection().size(), 3u);
  EXPECT_EQ(reopened->GetTask(3)->GetSubject(), "Check the forms");
  EXPECT_EQ(reopened->GetTask(1)->GetPriority(), 0);
  // Editing the priority of this row must leave its due date as it was in the file.
  EXPECT_EQ(reopened->GetTask(1)->GetDueDate(), "45292");
  EXPECT_EQ(Cell(*Panel().findChild<QTableWidget*>("dtTasks"), 2, kTaskSubject), "Check the forms");
  EXPECT_EQ(ProcessParts(), order);
}

}  // namespace
