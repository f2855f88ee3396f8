#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <clocale>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "definitions/Engine.h"
#include "definitions/cSchedule.h"
#include "dialog_home.h"
#include "dialog_settings.h"
#include "find_control.h"
#include "frmSchedule.h"
#include "lang/LanguageCatalog.h"
#include "popups/frmEntryDate.h"
#include "popups/frmEntryDayMonth.h"
#include "popups/frmEntryTime.h"
#include "qt/diagram/colour_map.h"
#include "schedule_table.h"
#include "testkit.h"

namespace {

using VireoWidgets::frmSchedule;
using VireoWidgets::ScheduleTable;

// The control of the window by its name.
template <class Control>
Control& Find(QWidget& window, const char* name) {
  return testkit::FindControl<Control>(window, name);
}

ScheduleTable& Grid(QWidget& window, const char* name) { return Find<ScheduleTable>(window, name); }

std::string Cell(ScheduleTable& grid, int row, int column) { return grid.Rows()[row][column]; }

void Press(QWidget& window, const char* name) {
  QTest::mouseClick(&Find<QAbstractButton>(window, name), Qt::LeftButton);
}

// The English text of a key of the dialog's section.
std::string Text(const char* key) {
  LanguageCatalog catalog;
  EXPECT_TRUE(catalog.LoadLanguage("English", testkit::DataPath("languages")));
  return catalog.GetText("frmSchedule", key);
}

// Runs `act` on the next modal window of kind `Modal` as soon as it is up.
template <class Modal>
void OnModal(std::function<void(Modal&)> act) {
  QTimer::singleShot(0, [act] {
    auto* modal = dynamic_cast<Modal*>(QApplication::activeModalWidget());
    if (!modal) {
      ADD_FAILURE() << "the expected window is not the active modal one";
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    act(*modal);
  });
}

// A schedule under test in the dialogs' home.
class ScheduleHome : public widgets_test::DialogHome {
 protected:
  // Shows `dialog` on the schedule `text` (the template's when empty).
  void Open(frmSchedule& dialog, const std::string& text = {}) {
    if (text.empty()) {
      schedule->SetScheduleXML(VireoWidgets::Engine().GetNewScheduleDefinition());
    } else {
      ASSERT_TRUE(doc.loadXML(text)) << doc.parseError().reason;
      schedule->SetScheduleXML(doc.documentElement());
    }
    dialog.oSchedule = schedule;
    dialog.show();
  }
  std::string Stored(const char* path) { return schedule->GetScheduleXML().selectSingleNode(path).text(); }

  // The box the dialog showed last.
  void ExpectBox(frmSchedule& dialog, const std::string& text, QWidget& focus) {
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, text);
    EXPECT_EQ(ui.messages.back().caption, " Schedule");
    EXPECT_EQ(ui.messages.back().icon, ui::Icon::Information);
    EXPECT_EQ(ui.messages.back().buttons, ui::Buttons::Ok);
    EXPECT_EQ(dialog.focusWidget(), &focus);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Cancelado());
  }

  xml::Document doc;
  std::shared_ptr<cSchedule> schedule = std::make_shared<cSchedule>();
};

class ScheduleDialog : public ScheduleHome {};

TEST_F(ScheduleDialog, ADefaultScheduleOpensOnDailyWithTheFixedGridsUntickedAndTheListsEmpty) {
  frmSchedule dialog;
  Open(dialog);
  EXPECT_EQ(dialog.windowTitle(), " Schedule");
  auto& frequency = Find<QComboBox>(dialog, "cmbFrequencyType");
  ASSERT_EQ(frequency.count(), 5);
  EXPECT_EQ(frequency.itemText(4), "Fixed dates");
  EXPECT_EQ(frequency.itemData(3).toInt(), 3);
  EXPECT_EQ(frequency.currentIndex(), 0);
  EXPECT_EQ(Find<QTabWidget>(dialog, "ssTabFrequency").currentWidget()->objectName(), "SSActiveTabPanel12");
  EXPECT_EQ(Find<QTimeEdit>(dialog, "pvFromDaily").text(), "09:00:00");
  EXPECT_EQ(Find<QTimeEdit>(dialog, "pvToDaily").text(), "18:00:00");

  ScheduleTable& week = Grid(dialog, "dtWeekDays");
  ASSERT_EQ(week.rowCount(), 7);
  const char* positions[] = {"2", "3", "4", "5", "6", "7", "1"};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(Cell(week, r, 0), positions[r]);
    EXPECT_EQ(Cell(week, r, 1), "0");
    EXPECT_EQ(Cell(week, r, 3), "");
    EXPECT_EQ(Cell(week, r, 4), "");
  }
  EXPECT_EQ(Cell(week, 0, 2), "Monday");
  EXPECT_EQ(Cell(week, 6, 2), "Sunday");
  EXPECT_TRUE(week.isColumnHidden(0));
  EXPECT_EQ(week.horizontalHeaderItem(3)->text(), "From");

  ScheduleTable& month = Grid(dialog, "dtDaysMonthly");
  ASSERT_EQ(month.rowCount(), 31);
  EXPECT_EQ(Cell(month, 30, 1), "31");
  EXPECT_EQ(Cell(month, 30, 0), "0");
  EXPECT_FALSE(month.isEnabled());
  EXPECT_TRUE(Find<QRadioButton>(dialog, "optMonthly0").isChecked());
  auto& weekDay = Find<QComboBox>(dialog, "cmbDaysMonthly");
  ASSERT_EQ(weekDay.count(), 7);
  EXPECT_EQ(weekDay.itemText(0), "Monday");
  EXPECT_EQ(weekDay.itemData(6).toInt(), 1);
  EXPECT_EQ(weekDay.currentIndex(), -1);
  EXPECT_EQ(Grid(dialog, "dtYearly").rowCount(), 0);
  EXPECT_EQ(Grid(dialog, "dtDates").rowCount(), 0);

  // The list brings its page to the front once the dialog is up.
  frequency.setCurrentIndex(3);
  EXPECT_EQ(Find<QTabWidget>(dialog, "ssTabFrequency").currentIndex(), 3);
}

struct RefusalCase {
  int frequency;
  std::function<void(frmSchedule&)> change;
  const char* key;
  const char* focus;
};

TEST_F(ScheduleDialog, TheGridsTakeTheSkinsTabAndFontColours) {
  const std::optional<prefs::SkinColours> skin = prefs::ReadSkinColours();
  ASSERT_TRUE(skin);
  ASSERT_GE(skin->tab, 0);
  ASSERT_GE(skin->font, 0);
  frmSchedule dialog;
  for (const char* name : {"dtWeekDays", "dtDaysMonthly", "dtYearly", "dtDates"}) {
    const QPalette& palette = Grid(dialog, name).palette();
    EXPECT_EQ(palette.color(QPalette::Base), diagram_view::ToQColor(skin->tab, palette)) << name;
    EXPECT_EQ(palette.color(QPalette::Text), diagram_view::ToQColor(skin->font, palette)) << name;
  }
}

TEST_F(ScheduleDialog, FailedChecksAreToldWithTheCaptionAndFocusTheOffendingControl) {
  const RefusalCase cases[] = {
      {0, [](frmSchedule& d) { Find<QTimeEdit>(d, "pvToDaily").setTime(QTime(9, 0)); }, "MsgToFrom",
       "pvFromDaily"},
      {1, [](frmSchedule&) {}, "MsgOneDay", "dtWeekDays"},
      {2, [](frmSchedule&) {}, "MsgDay", "cmbDaysMonthly"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.key);
    frmSchedule dialog;
    Open(dialog);
    const std::string opened = schedule->GetScheduleXML().xml();
    Find<QComboBox>(dialog, "cmbFrequencyType").setCurrentIndex(c.frequency);
    c.change(dialog);
    Press(dialog, "cmdOk");
    ExpectBox(dialog, Text(c.key), Find<QWidget>(dialog, c.focus));
    EXPECT_EQ(schedule->GetScheduleXML().xml(), opened);
  }
}

TEST_F(ScheduleDialog, TwoYearlyRowsOfOneDayNameTheDayAndSelectTheUpperRow) {
  frmSchedule dialog;
  Open(dialog);
  Find<QComboBox>(dialog, "cmbFrequencyType").setCurrentIndex(3);
  ScheduleTable& yearly = Grid(dialog, "dtYearly");
  Press(dialog, "cmdNewDayYearly");
  Press(dialog, "cmdNewDayYearly");
  EXPECT_EQ(yearly.FirstSelectedRow(), 1);
  for (int r = 0; r < 2; ++r) yearly.item(r, 0)->setText("05/03");
  Press(dialog, "cmdOk");
  ExpectBox(dialog, Text("MsgDayDuplicated") + "05/03", yearly);
  EXPECT_EQ(yearly.FirstSelectedRow(), 0);
  // The upper row goes; the other passes.
  Press(dialog, "cmdDeleteDayYearly");
  Press(dialog, "cmdOk");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Cancelado());
  EXPECT_EQ(Stored("Type"), "3");
  EXPECT_EQ(Stored("Yearly/Days/Day/DayNumber"), "5");
  EXPECT_EQ(Stored("Yearly/Days/Day/MonthNumber"), "3");
}

TEST_F(ScheduleDialog, TickingADayGivesItTheWholeDayAndUntickingEmptiesIt) {
  frmSchedule dialog;
  Open(dialog);
  Find<QRadioButton>(dialog, "optMonthly1").click();
  for (const auto& [name, tick, from] : {std::tuple{"dtWeekDays", 1, 3}, std::tuple{"dtDaysMonthly", 0, 2}}) {
    SCOPED_TRACE(name);
    ScheduleTable& grid = Grid(dialog, name);
    grid.setCurrentCell(2, tick);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(Cell(grid, 2, tick), "1");
    EXPECT_EQ(Cell(grid, 2, from), "00:00:00");
    EXPECT_EQ(Cell(grid, 2, from + 1), "23:59:59");
    grid.item(2, tick)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Cell(grid, 2, from), "");
    EXPECT_EQ(Cell(grid, 2, from + 1), "");
  }
}

TEST_F(ScheduleDialog, TheDaysOptionEnablesTheDayGridAndDisablesTheWeekDay) {
  frmSchedule dialog;
  Open(dialog);
  Find<QRadioButton>(dialog, "optMonthly1").click();
  EXPECT_TRUE(Grid(dialog, "dtDaysMonthly").isEnabled());
  for (const char* name : {"pvDayMonthly", "cmbDaysMonthly", "pvFromMonthly", "pvToMonthly"})
    EXPECT_FALSE(Find<QWidget>(dialog, name).isEnabled()) << name;
  EXPECT_TRUE(Find<QWidget>(dialog, "pvEveryMonthly").isEnabled());
  Find<QRadioButton>(dialog, "optMonthly0").click();
  EXPECT_FALSE(Grid(dialog, "dtDaysMonthly").isEnabled());
  EXPECT_TRUE(Find<QWidget>(dialog, "cmbDaysMonthly").isEnabled());
}

TEST_F(ScheduleDialog, CellEditorsOpenUnderTheCellAndWriteWhatWasEntered) {
  frmSchedule dialog;
  Open(dialog);
  Find<QComboBox>(dialog, "cmbFrequencyType").setCurrentIndex(3);
  ScheduleTable& yearly = Grid(dialog, "dtYearly");
  Press(dialog, "cmdNewDayYearly");
  EXPECT_EQ(yearly.Rows()[0], (VireoWidgets::ScheduleRow{"", "00:00:00", "23:59:59"}));

  // Enter on the From cell: the time pop-up, owned by the dialog, at the cell's bottom-left.
  yearly.setCurrentCell(0, 1);
  const QRect cell = yearly.visualRect(yearly.model()->index(0, 1));
  const QPoint under = yearly.viewport()->mapToGlobal(QPoint(cell.left(), cell.bottom() + 1));
  OnModal<VireoWidgets::frmEntryTime>([&](VireoWidgets::frmEntryTime& popup) {
    EXPECT_EQ(popup.pos(), under);
    EXPECT_EQ(popup.parentWidget(), &dialog);
    auto& field = Find<QLineEdit>(popup, "pvTime");
    EXPECT_EQ(field.text(), "00:00:00");
    field.setText("07:30:15");
    QTest::keyClick(&field, Qt::Key_Return);
  });
  QTest::keyClick(&yearly, Qt::Key_Return);
  EXPECT_EQ(Cell(yearly, 0, 1), "07:30:15");

  // A double-click starts no edit in place; the day pop-up gets the empty day and Escape keeps it.
  yearly.setCurrentCell(0, 0);
  OnModal<VireoWidgets::frmEntryDayMonth>([](VireoWidgets::frmEntryDayMonth& popup) {
    EXPECT_EQ(popup.EntryValue(), "");
    QTest::keyClick(&Find<QSpinBox>(popup, "pvDay"), Qt::Key_Escape);
  });
  const QPoint day = yearly.visualRect(yearly.model()->index(0, 0)).center();
  QTest::mouseClick(yearly.viewport(), Qt::LeftButton, {}, day);
  QTest::mouseDClick(yearly.viewport(), Qt::LeftButton, {}, day);
  EXPECT_EQ(yearly.findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(Cell(yearly, 0, 0), "");
  OnModal<VireoWidgets::frmEntryDayMonth>([](VireoWidgets::frmEntryDayMonth& popup) {
    QTest::keyClick(&Find<QSpinBox>(popup, "pvDay"), Qt::Key_Return);
  });
  QTest::keyClick(&yearly, Qt::Key_F2);
  EXPECT_EQ(Cell(yearly, 0, 0), "01/01");

  // The date pop-up starts on today for an empty cell and writes the date day first.
  Find<QComboBox>(dialog, "cmbFrequencyType").setCurrentIndex(4);
  ScheduleTable& dates = Grid(dialog, "dtDates");
  QTest::keyClick(&dates, Qt::Key_Insert);
  dates.setCurrentCell(0, 0);
  OnModal<VireoWidgets::frmEntryDate>([](VireoWidgets::frmEntryDate& popup) {
    EXPECT_EQ(popup.MonthView().selectedDate(), QDate::currentDate());
    popup.MonthView().setSelectedDate(QDate(2023, 3, 15));
    QTest::keyClick(&popup.MonthView(), Qt::Key_Return);
  });
  QTest::keyClick(&dates, Qt::Key_Return);
  EXPECT_EQ(Cell(dates, 0, 0), "15/03/2023");
  OnModal<VireoWidgets::frmEntryDate>([](VireoWidgets::frmEntryDate& popup) {
    EXPECT_EQ(popup.MonthView().selectedDate(), QDate(2023, 3, 15));
    QTest::keyClick(&popup.MonthView(), Qt::Key_Escape);
  });
  QTest::keyClick(&dates, Qt::Key_Return);
  dates.selectRow(0);
  QTest::keyClick(&dates, Qt::Key_Delete);
  EXPECT_EQ(dates.rowCount(), 0);
}

TEST_F(ScheduleDialog, EnterOnAWeekDayOpensTheTimeEditorOnlyWhenTheDayIsTicked) {
  frmSchedule dialog;
  Open(dialog);
  ScheduleTable& week = Grid(dialog, "dtWeekDays");
  bool opened = false;
  auto watch = [&] {
    QTimer::singleShot(0, [&] {
      if (auto* popup = dynamic_cast<VireoWidgets::frmEntryTime*>(QApplication::activeModalWidget())) {
        opened = true;
        popup->close();
      }
    });
  };
  week.setCurrentCell(1, 3);
  watch();
  QTest::keyClick(&week, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  // The edit start on a time column opens it whether or not the day is ticked.
  watch();
  QTest::keyClick(&week, Qt::Key_F2);
  EXPECT_TRUE(opened);
  week.item(1, 1)->setCheckState(Qt::Checked);
  opened = false;
  watch();
  QTest::keyClick(&week, Qt::Key_Return);
  EXPECT_TRUE(opened);
  EXPECT_EQ(Cell(week, 1, 3), "00:00:00");
}

// ---- Engine::EditSchedule

class EditSchedule : public ScheduleHome {
 protected:
  // The caller's document holding one schedule; answers that schedule.
  xml::Node Caller(const std::string& schedule) {
    EXPECT_TRUE(doc.loadXML("<Activity>" + schedule + "</Activity>")) << doc.parseError().reason;
    return doc.documentElement().selectSingleNode("Schedule");
  }
  std::string Whole() { return doc.documentElement().xml(); }
};

const char* const kWeekly =
    "<Schedule><Type>1</Type><Daily><Every>1</Every><From>375</From><To>75</To></Daily>"
    "<Weekly><Every>2</Every><Days><Day><WeekPosition>4</WeekPosition><From>333333333333333</From><To>5</"
    "To></Day>"
    "</Days></Weekly><Monthly><Type>0</Type><Every>1</Every><Fixed><DayOrder>1</DayOrder><DayWeek>2</DayWeek>"
    "<From>375</From><To>75</To></Fixed><Variable><Days/></Variable></Monthly><Yearly><Every>1</Every><Days/>"
    "</Yearly><FixedDates><FixedDate><Day>45000</Day><From>375</From><To>75</To></FixedDate></FixedDates></"
    "Schedule>";

TEST_F(ScheduleDialog, OkSavesTheFrequencyOfTheListWhateverPageIsInFront) {
  std::string weekly = kWeekly;
  {
    frmSchedule dialog;
    Open(dialog, weekly);
    Find<QComboBox>(dialog, "cmbFrequencyType").setCurrentIndex(0);
    Find<QTabWidget>(dialog, "ssTabFrequency").setCurrentIndex(1);
    Press(dialog, "cmdOk");
    EXPECT_FALSE(dialog.Cancelado());
    EXPECT_EQ(Stored("Type"), "0");
  }
  // A type no list entry has: nothing chosen, and OK accepts without writing.
  weekly.replace(weekly.find("<Type>1"), 7, "<Type>7");
  frmSchedule dialog;
  Open(dialog, weekly);
  EXPECT_EQ(Find<QComboBox>(dialog, "cmbFrequencyType").currentIndex(), -1);
  EXPECT_EQ(Cell(Grid(dialog, "dtWeekDays"), 2, 1), "0");
  const std::string opened = schedule->GetScheduleXML().xml();
  Press(dialog, "cmdOk");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Cancelado());
  EXPECT_EQ(schedule->GetScheduleXML().xml(), opened);
}

TEST_F(EditSchedule, CancelLeavesTheCallerAndOkHandsBackTheEditedCopy) {
  const xml::Node original = Caller(kWeekly);
  const std::string before = Whole();
  xml::Node data = original;

  // A failed monthly OK, then Cancel.
  OnModal<frmSchedule>([](frmSchedule& d) {
    Find<QSpinBox>(d, "pvEveryMonthly").setValue(6);
    Find<QComboBox>(d, "cmbFrequencyType").setCurrentIndex(2);
    Press(d, "cmdOk");
    EXPECT_TRUE(d.isVisible());
    Press(d, "cmdCancel");
  });
  EXPECT_FALSE(VireoWidgets::Engine().EditSchedule(data));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(data == original);
  EXPECT_EQ(Whole(), before);

  // Escape cancels too.
  OnModal<frmSchedule>([](frmSchedule& d) { QTest::keyClick(&d, Qt::Key_Escape); });
  EXPECT_FALSE(VireoWidgets::Engine().EditSchedule(data));
  EXPECT_TRUE(data == original);

  // The weekly schedule switched to daily: Type 0 and the daily values, the week days kept.
  OnModal<frmSchedule>([](frmSchedule& d) {
    EXPECT_EQ(Cell(Grid(d, "dtWeekDays"), 2, 3), "08:00:00");
    Find<QComboBox>(d, "cmbFrequencyType").setCurrentIndex(0);
    Find<QTimeEdit>(d, "pvFromDaily").setTime(QTime(8, 0));
    Find<QSpinBox>(d, "pvEveryDaily").setValue(3);
    Press(d, "cmdOk");
  });
  EXPECT_TRUE(VireoWidgets::Engine().EditSchedule(data));
  EXPECT_FALSE(data == original);
  EXPECT_TRUE(data.parentNode().isNull());
  EXPECT_EQ(data.selectSingleNode("Type").text(), "0");
  EXPECT_EQ(data.selectSingleNode("Daily/Every").text(), "3");
  EXPECT_EQ(data.selectSingleNode("Daily/From").text(), "333333333333333");
  EXPECT_EQ(data.selectSingleNode("Weekly").xml(), original.selectSingleNode("Weekly").xml());
  EXPECT_EQ(Whole(), before);

  // Accepted unchanged: an equal, new element; a third of a day is stored back the same.
  xml::Node again = original;
  OnModal<frmSchedule>([](frmSchedule& d) { Press(d, "cmdOk"); });
  EXPECT_TRUE(VireoWidgets::Engine().EditSchedule(again));
  EXPECT_FALSE(again == original);
  EXPECT_EQ(again.xml(), original.xml());
}

class UnderLocale : public EditSchedule, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    EditSchedule::SetUp();
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
    QLocale::setDefault(QLocale(QString(GetParam()).section('.', 0, 0)));
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved_.c_str());
    EditSchedule::TearDown();
  }

 private:
  std::string saved_;
};

TEST_P(UnderLocale, FixedDatesShowDayFirstAndStoreTheSameDayNumber) {
  std::string schedule = kWeekly;
  schedule.replace(schedule.find("<Type>1"), 7, "<Type>4");
  xml::Node data = Caller(schedule);
  OnModal<frmSchedule>([](frmSchedule& d) {
    ScheduleTable& dates = Grid(d, "dtDates");
    EXPECT_EQ(dates.Rows()[0], (VireoWidgets::ScheduleRow{"15/03/2023", "09:00:00", "18:00:00"}));
    // Through the date pop-up the cell keeps its day.
    dates.setCurrentCell(0, 0);
    OnModal<VireoWidgets::frmEntryDate>([](VireoWidgets::frmEntryDate& popup) {
      EXPECT_EQ(popup.MonthView().selectedDate(), QDate(2023, 3, 15));
      QTest::keyClick(&popup.MonthView(), Qt::Key_Return);
    });
    QTest::keyClick(&dates, Qt::Key_Return);
    EXPECT_EQ(Cell(dates, 0, 0), "15/03/2023");
    Press(d, "cmdOk");
  });
  EXPECT_TRUE(VireoWidgets::Engine().EditSchedule(data));
  EXPECT_EQ(data.selectSingleNode("FixedDates/FixedDate/Day").text(), "45000");
}

// A time stored as the digits of its day fraction, or with its decimal point or comma as
// documents written elsewhere hold it, shows as the time it stands for under either locale, and
// OK stores it in the digits' form, which reads back as the same time.
TEST_P(UnderLocale, StoredTimesShowAsTheTimeTheyStandFor) {
  for (const char* from : {"375", "0.375", "0,375"}) {
    SCOPED_TRACE(from);
    std::string schedule = kWeekly;
    schedule.replace(schedule.find("<Type>1"), 7, "<Type>0");
    schedule.replace(schedule.find("<From>375"), 9, std::string("<From>") + from);
    schedule.replace(schedule.find("<To>75"), 6, "<To>0.75");
    xml::Node data = Caller(schedule);
    OnModal<frmSchedule>([](frmSchedule& d) {
      EXPECT_EQ(Find<QTimeEdit>(d, "pvFromDaily").time(), QTime(9, 0));
      EXPECT_EQ(Find<QTimeEdit>(d, "pvToDaily").time(), QTime(18, 0));
      Press(d, "cmdOk");
    });
    EXPECT_TRUE(VireoWidgets::Engine().EditSchedule(data));
    EXPECT_EQ(data.selectSingleNode("Daily/From").text(), "375");
    EXPECT_EQ(data.selectSingleNode("Daily/To").text(), "75");
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, testing::Values("es_ES.UTF-8", "en_US.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

TEST_F(EditSchedule, AScheduleWithoutItsMonthlyBlockFailsBeforeAnyWindow) {
  xml::Node data = Caller(
      "<Schedule><Type>0</Type><Daily><Every>1</Every><From>0</From><To>5</To></Daily>"
      "<Weekly><Every>1</Every><Days/></Weekly><Yearly><Every>1</Every><Days/></Yearly><FixedDates/></"
      "Schedule>");
  const std::string before = Whole();
  bool shown = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = true;
      modal->close();
    }
  });
  const com::ComError e = testkit::Catch([&] { VireoWidgets::Engine().EditSchedule(data); });
  QApplication::processEvents();
  EXPECT_FALSE(shown);
  EXPECT_EQ(e.number(), com::kObjectNotSet);
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cSchedule.SetScheduleXML()  Engine.EditSchedule() "))
      << e.source();
  EXPECT_EQ(Whole(), before);
}

}  // namespace
