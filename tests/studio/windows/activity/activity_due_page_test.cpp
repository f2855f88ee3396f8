/*
 * Drives the due-time page of the activity editor on its own, without the editor window around it.
 * The fixture loads the example document, and open() builds a process and an editor state from it
 * and puts a fresh page over a working copy. The cases then act on the page's widgets, found by
 * object name. What the grid shows is read with week() and what the working activity holds with
 * stored(); a change in the grid reaches the activity through Store(). Times are entered in a
 * modal pop-up, which withPopup() answers from a timer while the call that opened it is still
 * running.
 */
#include "activity_due_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "activity_page_loading.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "dialog_look.h"
#include "dialog_settings.h"
#include "find_control.h"
#include "frame_home.h"
#include "frmEntryTime.h"

namespace {

namespace General = VireoStudio::General;
using VireoStudio::ActivityDuePage;

// Columns of dtWorkDays. Column 0 is hidden and holds the week-day number, column 2 the day's
// name.
constexpr int kWork = 1;
constexpr int kStart = 3;
constexpr int kEnd = 4;

// The page over a working copy of an activity of the example document, filled and shown as the
// editor fills it, with the shipped English texts applied.
class DuePage : public studio_test::FrameHome {
 protected:
  // The unit and day names have to be loaded before a page is built, as the cases compare its
  // texts with them. A fatal failure here keeps the case body from running, so no case works on an
  // empty document.
  void SetUp() override {
    FrameHome::SetUp();
    General::ChangeLanguageMainUnitTimes(General::DayNames, General::TimeUnitNames);
    ASSERT_TRUE(dom.load(testkit::DataPath("examples/Claims.wfz"))) << dom.parseError().reason;
  }

  // May be called again within a case: the document stays, while the process, the working copy and
  // the page are made anew, so unsaved edits are gone. Changes to the stored activity have to be
  // made before the call. The reference returned is good until the next open().
  ActivityDuePage& open(int32_t id) {
    process = std::make_shared<cBusinessProcess>();
    process->SetBPXml(dom.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"));
    state.oBusinessProcess = process;
    state.oActivities = process->GetActivities();
    state.oDocLanguages = dom.selectSingleNode("/BPDefinition/Languages");
    // TakeActivity() has no argument and finds its activity through the state, so the id is set
    // first.
    state.ActivityId = id;
    state.TakeActivity();
    state.TakeCopies();
    page = std::make_unique<ActivityDuePage>(state);
    // The page's messages take their caption from this title; the OK case checks for it, leading
    // space included.
    page->setWindowTitle(" Activity Properties");
    studio_test::LoadAsTheEditor(*page, state);
    return *page;
  }
  // The activity's node in the document, before anything is opened.
  xml::Node storedActivity(const char* id) {
    return dom.selectSingleNode(
        std::string("/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity[ActId='") + id + "']");
  }

 public:  // the cases' actions use these
  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*page, name);
  }
  QTableWidget& grid() const { return find<QTableWidget>("dtWorkDays"); }
  QLineEdit& txtTime() const { return find<QLineEdit>("txtTime"); }
  void current(int row, int column) const { grid().setCurrentCell(row, column); }
  // Acts on the current cell, as enter() does, so current() has to come before it.
  void cellButton() const { find<QToolButton>("dtWorkDaysCellButton").click(); }
  void enter() const { QTest::keyClick(&grid(), Qt::Key_Return); }
  void click(int row, int column) const {
    // Eight pixels in from the cell's corner, to land on the tick box. The rectangle is in
    // viewport coordinates, which is why the event goes to the viewport and not to the grid.
    const QPoint at = grid().visualItemRect(grid().item(row, column)).topLeft() + QPoint(8, 8);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
  }
  void doubleClick(int row, int column) const {
    // Aims at the middle of the cell, away from the tick box, so that a toggle comes from the
    // double click and not from a tick.
    const QPoint at = grid().visualItemRect(grid().item(row, column)).center();
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
  }
  // Types `text` over the field's text; an empty one empties the field.
  void setDueTime(const char* text) const {
    // Keys are sent instead of calling setText(), so the field can refuse characters as it does
    // for a user: "-1" ends up as "1".
    txtTime().selectAll();
    // Sending no keys would leave the selected text standing, so an empty text needs Backspace.
    if (!*text) QTest::keyClick(&txtTime(), Qt::Key_Backspace);
    QTest::keyClicks(&txtTime(), text);
  }

  // Runs `act`; a time pop-up it opens is handed to `answer`. True when one opened.
  static bool withPopup(const std::function<void()>& act, const std::function<void(frmEntryTime&)>& answer) {
    // The pop-up may hold act() until it closes, so it has to be found and answered from a timer
    // that fires inside its event loop. For the same reason `answer` must close the pop-up.
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* popup = dynamic_cast<frmEntryTime*>(QApplication::activeModalWidget())) {
        // Stopped before the answer, since the keys it sends can run events and the same pop-up
        // would be handed over again.
        poll.stop();
        opened = true;
        answer(*popup);
      }
    });
    poll.start(5);
    act();
    // Gives the timer a few more turns, so that a pop-up that did not hold act() is still noticed.
    QTest::qWait(20);
    poll.stop();
    // A modal window left open would block the input of the steps that follow.
    if (QWidget* left = QApplication::activeModalWidget()) left->close();
    return opened;
  }
  // Types `digits` into the pop-up that Enter opens on the cell and accepts them.
  void enterTime(int row, int column, const char* digits) {
    // A failed ASSERT leaves this helper only; the case that called it goes on.
    current(row, column);
    ASSERT_TRUE(withPopup([this] { enter(); },
                          [digits](frmEntryTime& popup) {
                            auto& field = testkit::FindControl<QLineEdit>(popup, "pvTime");
                            // The field opens with the cell's time in it, which the digits have to
                            // replace. They are typed without the colon: "1930" gives 19:30.
                            field.selectAll();
                            QTest::keyClicks(&field, digits);
                            QTest::keyClick(&field, Qt::Key_Return);
                          }));
  }

 protected:
  // The cell must hold an item, as item() gives null for one that was never filled.
  std::string cell(int row, int column) const { return grid().item(row, column)->text().toStdString(); }
  bool worked(int row) const { return grid().item(row, kWork)->checkState() == Qt::Checked; }
  // Each worked row as "start-end", "-" for one that is not worked.
  std::vector<std::string> week() const {
    std::vector<std::string> out;
    for (int row = 0; row < grid().rowCount(); ++row)
      out.push_back(worked(row) ? cell(row, kStart) + "-" + cell(row, kEnd) : "-");
    return out;
  }
  // Each stored work day of the working activity as "position:start-end".
  std::vector<std::string> stored() const {
    std::vector<std::string> out;
    // The times are given as stored, not as shown. They are fractions of a day: 0.375 is 9 hours
    // of 24, shown as 09:00, and 0.75 is 18:00.
    for (const auto& day : state.oActivity->GetWorkDaysAsCollection())
      out.push_back(std::to_string(day->GetWeekPosition()) + ":" + day->GetStartWorkTime() + "-" +
                    day->GetEndWorkTime());
    return out;
  }

  xml::Document dom;
  std::shared_ptr<cBusinessProcess> process;
  VireoStudio::ActivityEditorState state;
  // Declared last and so destroyed first, before the state it was built over.
  std::unique_ptr<ActivityDuePage> page;
};

TEST_F(DuePage, ShowsTheDueTimeItsUnitAndTheWeekMondayFirst) {
  open(2);
  EXPECT_EQ(page->objectName(), "pageDue");
  EXPECT_EQ(find<QLabel>("lblTime").text(), "Time");
  EXPECT_EQ(find<QLabel>("lblUnitDueTime").text(), "Unit Time");
  EXPECT_EQ(find<QLabel>("lblWorkDays").text(), "Work Days");
  EXPECT_EQ(txtTime().text(), "48");
  auto& units = find<QComboBox>("cmbUnitTime");
  ASSERT_EQ(units.count(), 4);
  for (int i = 0; i < 4; ++i) {
    // Position and data are the same number, so the cases can use setCurrentIndex(2) to mean the
    // stored unit 2.
    EXPECT_EQ(units.itemData(i).toInt(), i);
    EXPECT_EQ(units.itemText(i).toStdString(), General::GetUnitTimeDescription(i));
  }
  EXPECT_EQ(units.currentIndex(), 1);

  ASSERT_EQ(grid().rowCount(), 7);
  ASSERT_EQ(grid().columnCount(), 5);
  EXPECT_TRUE(grid().isColumnHidden(0));
  std::vector<std::string> headings, days, names;
  for (int column = 0; column < 5; ++column)
    headings.push_back(grid().horizontalHeaderItem(column)->text().toStdString());
  for (int row = 0; row < 7; ++row) {
    days.push_back(cell(row, 0));
    names.push_back(cell(row, 2));
  }
  EXPECT_EQ(headings,
            (std::vector<std::string>{"WorkDayValue", "Work", "Day", "Start Work Time", "End Work Time"}));
  // Sunday is day 1 and Monday day 2, so a week from Monday runs 2 to 7 and then 1. Day 6, Friday,
  // is therefore row 4, and Sunday is row 6.
  EXPECT_EQ(days, (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "1"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                             "Saturday", "Sunday"}));
  EXPECT_EQ(week(), (std::vector<std::string>{"09:00-18:00", "09:00-18:00", "-", "-", "-", "-", "-"}));
  EXPECT_TRUE(grid().isEnabled());
  EXPECT_EQ(state.messages.MsgMustHaveOneWorkDay,
            "An activity with a due time must have at least one work day.");
}

TEST_F(DuePage, AnActivityWithoutDueTimeOpensOnTheFirstUnitWithTheGridOff) {
  // With a unit other than 0 stored, index 0 below shows that the unit is passed over when there
  // is no due time.
  storedActivity("4").selectSingleNode("Due/UnitDueTime").setText("2");
  open(4);
  EXPECT_EQ(txtTime().text(), "0");
  EXPECT_EQ(find<QComboBox>("cmbUnitTime").currentIndex(), 0);
  EXPECT_EQ(week(), std::vector<std::string>(7, "-"));
  EXPECT_FALSE(grid().isEnabled());
  struct Typed {
    const char* text;
    const char* shown;
    bool gridOn;
  };
  // A sign typed is refused, as a letter is.
  for (const Typed& due : {Typed{"3", "3", true}, Typed{"-1", "1", true}, Typed{"", "", false},
                           Typed{"12", "12", true}, Typed{"0", "0", false}}) {
    // Each text replaces the one before, so the grid is seen to change both ways: on at 3, off
    // when emptied, on again at 12, off at 0.
    setDueTime(due.text);
    EXPECT_EQ(txtTime().text().toStdString(), due.shown) << due.text;
    EXPECT_EQ(grid().isEnabled(), due.gridOn) << due.text;
  }
  // An empty field is allowed while typing; Enter turns it into 0.
  txtTime().clear();
  QTest::keyClick(&txtTime(), Qt::Key_Return);
  EXPECT_EQ(txtTime().text(), "0");
}

TEST_F(DuePage, EveryGridActionOnTheMarkTogglesTheDayWithTheDefaultHours) {
  const cCustomize settings;
  // Taken from the settings rather than written out, so the case holds whatever default hours are
  // set.
  const std::string hours = settings.GetDefaultStartWorkTime() + "-" + settings.GetDefaultEndWorkTime();
  struct Case {
    const char* name;
    std::function<void(DuePage&)> act;
  };
  const std::vector<Case> cases = {
      {"cell button", [](DuePage& t) { t.cellButton(); }},
      {"Enter", [](DuePage& t) { t.enter(); }},
      {"attempt to edit", [](DuePage& t) { t.doubleClick(4, kWork); }},
      // A click on the tick box itself, as on any tick box.
      {"click", [](DuePage& t) { t.click(4, kWork); }},
  };
  for (const Case& c : cases) {
    open(2);
    // Row 4 is Friday, which activity 2 does not work, so the first action ticks the day and the
    // second unticks it.
    current(4, kWork);
    c.act(*this);
    EXPECT_EQ(week()[4], hours) << c.name;
    // A line edit inside the grid would mean that the action had opened an in-place editor.
    EXPECT_EQ(grid().findChild<QLineEdit*>(), nullptr) << c.name;
    c.act(*this);
    EXPECT_EQ(week()[4], "-") << c.name;
    // Unticking empties both times as well. week() shows "-" for an unworked row whatever its
    // times are, so they are read directly.
    EXPECT_EQ(cell(4, kStart) + cell(4, kEnd), "") << c.name;
  }
}

TEST_F(DuePage, TheTimePopupOpensOverTheCellAndOnlyItsEnterChangesTheTime) {
  open(2);
  current(1, kEnd);
  const QRect rect = grid().visualItemRect(grid().item(1, kEnd));
  const QPoint corner = grid().viewport()->mapToGlobal(rect.topLeft());
  bool placed = false;
  ASSERT_TRUE(withPopup([this] { cellButton(); },
                        [&](frmEntryTime& popup) {
                          // The position is compared while the pop-up is open and kept in a flag,
                          // to be checked after it has gone.
                          placed = popup.geometry().topLeft() == corner && popup.width() == rect.width();
                          auto& field = testkit::FindControl<QLineEdit>(popup, "pvTime");
                          EXPECT_EQ(field.text(), "18:00");
                          QTest::keyClicks(&field, "1930");
                          QTest::keyClick(&field, Qt::Key_Escape);
                        }));
  EXPECT_TRUE(placed);
  EXPECT_EQ(cell(1, kEnd), "18:00");

  enterTime(1, kEnd, "1930");
  EXPECT_EQ(cell(1, kEnd), "19:30");
  current(0, kStart);
  ASSERT_TRUE(withPopup([this] { doubleClick(0, kStart); },
                        [](frmEntryTime& popup) {
                          QTest::keyClick(&testkit::FindControl<QLineEdit>(popup, "pvTime"), Qt::Key_Escape);
                        }));
  EXPECT_EQ(cell(0, kStart), "09:00");

  // A time of a day that is not worked opens nothing.
  current(3, kStart);
  // No pop-up is expected, but one that did open is rejected, so that the case fails and does not
  // hang.
  EXPECT_FALSE(withPopup([this] { enter(); }, [](frmEntryTime& popup) { popup.reject(); }));
  EXPECT_EQ(cell(3, kStart), "");
}

TEST_F(DuePage, OkRefusesTheFirstFaultySelectingItsRow) {
  struct Case {
    const char* name;
    std::function<void(DuePage&)> act;
    std::string message;  // "" when OK may go on
    int selected;         // the selected row afterwards, -1 for none
  };
  const VireoStudio::ActivityMessages builtIn;
  const std::vector<Case> cases = {
      {"no worked day",
       [](DuePage& t) {
         // Rows 0 and 1 are the worked days of activity 2. With both unticked and a due time of 5
         // left, the check for a work day applies.
         for (int row : {0, 1}) {
           t.current(row, kWork);
           t.cellButton();
         }
         // Unticking left a row selected; clearing it lets -1 show that the check itself selects
         // none.
         t.grid().clearSelection();
         t.setDueTime("5");
       },
       "An activity with a due time must have at least one work day.", -1},
      {"ends before it starts",
       [](DuePage& t) {
         // Row 1 becomes 18:00-08:00 while row 0 keeps its valid hours, so the row selected has to
         // be the faulty one and not simply the first.
         t.enterTime(1, kStart, "1800");
         t.enterTime(1, kEnd, "0800");
       },
       "The end work time of a day cannot be earlier than its start work time.", 1},
      {"ends as it starts",
       [](DuePage& t) {
         // Equal times pass, 09:00-09:00 here; an end is refused when it is earlier than the
         // start.
         t.enterTime(0, kStart, "0900");
         t.enterTime(0, kEnd, "0900");
       },
       "", 0},
  };
  for (const Case& c : cases) {
    open(2);
    // Validation may look but not write: the working copy must read the same afterwards, whether
    // OK is refused or not.
    const std::string before = state.oActivity->GetXMLNode().xml();
    ui.messages.clear();
    c.act(*this);
    EXPECT_EQ(page->ValidateData(), c.message.empty()) << c.name;
    EXPECT_EQ(state.oActivity->GetXMLNode().xml(), before) << c.name;
    if (c.message.empty()) {
      EXPECT_TRUE(ui.messages.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.name;
    EXPECT_EQ(ui.messages[0].caption, " Activity Properties") << c.name;
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information) << c.name;
    const QModelIndexList rows = grid().selectionModel()->selectedRows();
    EXPECT_EQ(rows.empty() ? -1 : rows[0].row(), c.selected) << c.name;
  }
}

TEST_F(DuePage, StoreWritesTheDueTimeTheUnitAndTheWorkedRowsAsDayFractions) {
  open(2);
  find<QComboBox>("cmbUnitTime").setCurrentIndex(2);
  current(4, kWork);
  cellButton();
  // 08:00 is 8/24 = 0.333333333333333 of a day and 17:30 is 17.5/24 = 0.729166666666667; the
  // expected text for day 6 holds the digits after the point.
  enterTime(4, kStart, "0800");
  enterTime(4, kEnd, "1730");
  page->Store();
  EXPECT_EQ(state.oActivity->GetDueTime(), 48);
  EXPECT_EQ(state.oActivity->GetUnitDueTime(), 2);
  // The days left as they were keep their stored form.
  EXPECT_EQ(stored(),
            (std::vector<std::string>{"2:0.375-0.75", "3:0.375-0.75", "6:333333333333333-729166666666667"}));

  // Three days are still stored at this point. Storing a due time of 0 removes them all and leaves
  // an empty WorkDays element.
  setDueTime("0");
  page->Store();
  EXPECT_EQ(state.oActivity->GetDueTime(), 0);
  EXPECT_TRUE(stored().empty());
  EXPECT_EQ(state.oActivity->GetWorkDaysAsXML().xml(), "<WorkDays/>");
}

// Typed over the due time of an activity with work days, a minus sign never reaches the document
// and the work days stay.
TEST_F(DuePage, ANegativeDueTimeCannotBeTypedAndTheWorkDaysStay) {
  open(2);
  const std::vector<std::string> days = stored();
  ASSERT_EQ(days.size(), 2u);
  // The sign comes first, last and alone. Alone it is refused outright and the 5 typed before
  // stays in the field, which is why the grid remains on.
  for (const char* typed : {"-5", "5-", "-"}) {
    setDueTime(typed);
    EXPECT_EQ(txtTime().text().toStdString().find('-'), std::string::npos) << typed;
    EXPECT_TRUE(grid().isEnabled()) << typed;
  }
  setDueTime("-5");
  ASSERT_TRUE(page->ValidateData());
  page->Store();
  EXPECT_EQ(state.oActivity->GetDueTime(), 5);
  EXPECT_EQ(stored(), days);
}

// A negative due time a document already holds stands for none, as 0 does: the activity opens
// with the grid off, OK passes whether it has work days or not and writes nothing of the tab back.
TEST_F(DuePage, AStoredNegativeDueTimeOpensAndPassesOkUnchanged) {
  // Activity 2 has work days and activity 4 has none, so both halves of the rule are covered.
  for (const char* id : {"2", "4"}) {
    storedActivity(id).selectSingleNode("Due/DueTime").setText("-5");
    open(std::stoi(id));
    const std::string before = state.oActivity->GetXMLNode().xml();
    // The field shows the stored value as it is, although the same text could not be typed into
    // it.
    EXPECT_EQ(txtTime().text(), "-5") << id;
    EXPECT_FALSE(grid().isEnabled()) << id;
    ui.messages.clear();
    EXPECT_TRUE(page->ValidateData()) << id;
    EXPECT_TRUE(ui.messages.empty()) << id;
    page->Store();
    EXPECT_EQ(state.oActivity->GetXMLNode().xml(), before) << id;
  }
}

TEST_F(DuePage, AStoredDayOfNoWeekDayIsShownNowhereAndKept) {
  xml::Node days = storedActivity("2").selectSingleNode("Due/WorkDays");
  xml::Node odd = days.firstChild().cloneNode(true);
  // Week days run from 1 to 7, so 9 matches no row. The end time, 0.75, comes from the cloned
  // Monday.
  odd.selectSingleNode("WeekPosition").setText("9");
  odd.selectSingleNode("StartWorkTime").setText("5");
  days.appendChild(odd);
  open(2);
  EXPECT_EQ(week(), (std::vector<std::string>{"09:00-18:00", "09:00-18:00", "-", "-", "-", "-", "-"}));
  // A day without a row gives 0, the same answer as for Monday, so the result alone does not tell
  // that a day is unknown.
  EXPECT_EQ(page->GetRowByDay(9), 0);
  EXPECT_EQ(page->GetRowByDay(1), 6);
  // The search starts after the row given: from row 0 it finds row 1, and from row 1 it finds
  // nothing and gives -1.
  EXPECT_EQ(page->GetNextRowChecked(0), 1);
  EXPECT_EQ(page->GetNextRowChecked(1), -1);
  page->Store();
  EXPECT_EQ(stored(), (std::vector<std::string>{"2:0.375-0.75", "3:0.375-0.75", "9:5-0.75"}));
}

TEST_F(DuePage, AWorkTimeThatCannotBeReadIsReportedAndLoadingGoesOn) {
  // The path matches several work days and the first is taken, so Monday's start becomes text that
  // is not a number.
  storedActivity("2").selectSingleNode("Due/WorkDays/WorkDay/StartWorkTime").setText("9h");
  open(2);
  // One error, logged (the reporter logs each error in both its modes) and not shown.
  ASSERT_FALSE(logger.calls.empty());
  for (const studio_test::LogCall& call : logger.calls) {
    EXPECT_EQ(call.number, com::kTypeMismatch);
    // The source lists the methods the error passed through, innermost first.
    EXPECT_NE(call.source.find(" frmEditActivity.FillWorkDays()  frmEditActivity.Form_Load() "),
              std::string::npos)
        << call.source;
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(txtTime().text(), "48");
  EXPECT_EQ(find<QComboBox>("cmbUnitTime").currentIndex(), 1);
}

}  // namespace
