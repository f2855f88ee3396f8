/*
 * Drives the pop-ups for a time, a day with month, and a date through simulated keys and mouse
 * clicks. A test sets a starting value, shows the pop-up, types or clicks, and then reads
 * Cancelado() and the value handed back. Each showing starts as cancelled and only an accepting
 * action, Enter or a double-click on a date, clears that. Since a cancelled pop-up still holds a
 * value, a caller has to look at Cancelado() first.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "case_name.h"
#include "find_control.h"
#include "popups/frmEntryDate.h"
#include "popups/frmEntryDayMonth.h"
#include "popups/frmEntryTime.h"

namespace {

using VireoWidgets::frmEntryDate;
using VireoWidgets::frmEntryDayMonth;
using VireoWidgets::frmEntryTime;

// The control of the pop-up by its name.
template <class Control>
Control& Find(QWidget& popup, const char* name) {
  return testkit::FindControl<Control>(popup, name);
}

// Replaces what a numeric field shows by `text`, as typed.
void Retype(QSpinBox& field, const char* text) {
  // Without the selection the typed digits would be inserted into the number already shown.
  field.selectAll();
  QTest::keyClicks(&field, text);
}

// A lone number stands for both parts, so "7" opens as 7 and 7, and an empty text opens as 1 and
// 1. A day too long for its month is cut back: "31/04" opens on 30. The text handed back has two
// digits for each part.
struct DayMonthCase {
  const char* start;
  int day;
  int month;
  const char* entered;
};

// GoogleTest finds this function by its name and parameter type and uses it to print the case in
// failure messages.
void PrintTo(const DayMonthCase& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.start << "\""; }

class DayMonthOpening : public testing::TestWithParam<DayMonthCase> {};

TEST_P(DayMonthOpening, ShowsTheStartingDayAndMonthAndEnterHandsThemBack) {
  frmEntryDayMonth popup;
  popup.SetEntryValue(GetParam().start);
  EXPECT_TRUE(popup.Cancelado());
  popup.show();
  auto& day = Find<QSpinBox>(popup, "pvDay");
  EXPECT_EQ(day.value(), GetParam().day);
  EXPECT_EQ(Find<QSpinBox>(popup, "pvMonth").value(), GetParam().month);
  QTest::keyClick(&day, Qt::Key_Return);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(popup.Cancelado());
  EXPECT_EQ(popup.EntryValue(), GetParam().entered);
}

INSTANTIATE_TEST_SUITE_P(Values, DayMonthOpening,
                         testing::Values(DayMonthCase{"15/03", 15, 3, "15/03"},
                                         DayMonthCase{"7", 7, 7, "07/07"}, DayMonthCase{"", 1, 1, "01/01"},
                                         DayMonthCase{"5/3", 5, 3, "05/03"},
                                         DayMonthCase{"31/04", 30, 4, "30/04"}),
                         [](const auto& info) { return testkit::TextName(info.param.start); });

TEST(DayMonthPopup, TheMonthLimitsTheDayAndAShorterMonthPullsTheDayBack) {
  frmEntryDayMonth popup;
  popup.SetEntryValue("31/01");
  popup.show();
  EXPECT_EQ(Find<QLabel>(popup, "lblSeparator").text(), "/");
  EXPECT_EQ(Find<QLabel>(popup, "lblFormat").text(), "(dd/mm)");
  auto& day = Find<QSpinBox>(popup, "pvDay");
  auto& month = Find<QSpinBox>(popup, "pvMonth");
  // No year is known here, so February allows 29 days. Month 1 comes last on purpose: it raises
  // the limit to 31 again, which the typing of day 31 below needs.
  for (auto [typed, longest] : {std::pair{"2", 29}, std::pair{"4", 30}, std::pair{"1", 31}}) {
    Retype(month, typed);
    EXPECT_EQ(day.maximum(), longest) << "month " << typed;
  }
  Retype(day, "31");
  // April's limit of 30 is below the 31 just typed, so the day has to move to 30.
  Retype(month, "4");
  EXPECT_EQ(day.value(), 30);
  QTest::keyClick(&month, Qt::Key_Enter);
  EXPECT_EQ(popup.EntryValue(), "30/04");
}

TEST(DayMonthPopup, EscapeCancelsAndALaterShowingKeepsTheFields) {
  frmEntryDayMonth popup;
  popup.SetEntryValue("15/03");
  popup.show();
  auto& day = Find<QSpinBox>(popup, "pvDay");
  Retype(day, "20");
  QTest::keyClick(&Find<QSpinBox>(popup, "pvMonth"), Qt::Key_Escape);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_TRUE(popup.Cancelado());
  // After Escape the value is the starting text, not the 20 typed into the field.
  EXPECT_EQ(popup.EntryValue(), "15/03");

  // The second starting value doesn't reach the day field, which keeps the 20 typed before. The
  // reference to the field is used across both showings, so the pop-up must keep the same control.
  popup.SetEntryValue("01/01");
  popup.show();
  EXPECT_EQ(day.value(), 20);
  EXPECT_TRUE(popup.Cancelado()) << "each showing starts cancelled";
  // Closing without any key counts as a cancellation too.
  popup.close();
  EXPECT_TRUE(popup.Cancelado());
}

TEST(TimePopup, OpensEmptyOnTheCurrentTimeAndEnterReturnsIt) {
  frmEntryTime popup;
  EXPECT_EQ(popup.size(), QSize(109, 27));
  popup.show();
  const QTime shown = QTime::fromString(Find<QLineEdit>(popup, "pvTime").text(), "HH:mm:ss");
  ASSERT_TRUE(shown.isValid());
  // Up to two seconds are allowed for the clock to move on between the showing and this
  // comparison.
  EXPECT_LE(std::abs(shown.secsTo(QTime::currentTime())), 2);
  QTest::keyClick(&Find<QLineEdit>(popup, "pvTime"), Qt::Key_Return);
  EXPECT_FALSE(popup.Cancelado());
  EXPECT_EQ(popup.EntryValue(), shown.toString("HH:mm:ss").toStdString());
}

TEST(TimePopup, FollowsTheFieldIgnoresEnterWhenBlankAndEscapeCancels) {
  frmEntryTime popup;
  popup.SetEntryValue("8:30");
  popup.show();
  auto& field = Find<QLineEdit>(popup, "pvTime");
  EXPECT_EQ(field.text(), "08:30:00");
  EXPECT_EQ(field.geometry(), QRect(3, 3, 103, 21));
  // The digits overwrite the shown time and skip the colons; the seconds stay 00. The entry value
  // follows at once, before Enter, unlike that of the day and month pop-up after Escape.
  QTest::keyClicks(&field, "1745");
  EXPECT_EQ(popup.EntryValue(), "17:45:00");

  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Delete);
  EXPECT_EQ(popup.EntryValue(), "");
  // A blank field has no time to accept, so Enter leaves the pop-up open.
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_TRUE(popup.isVisible());
  QTest::keyClicks(&field, "091500");
  QTest::keyClick(&field, Qt::Key_Escape);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_TRUE(popup.Cancelado());
  EXPECT_EQ(popup.EntryValue(), "09:15:00") << "holds what was shown; the caller ignores it";
}

TEST(TimePopup, TheModalShowingEndsOnEnter) {
  frmEntryTime popup;
  popup.SetEntryValue("23:59:59");
  // exec() blocks until the pop-up closes, so the key press has to be queued beforehand; the zero
  // timer fires once the event loop runs.
  QTimer::singleShot(0, &popup, [&] { QTest::keyClick(&Find<QLineEdit>(popup, "pvTime"), Qt::Key_Enter); });
  popup.exec();
  EXPECT_FALSE(popup.Cancelado());
  EXPECT_EQ(popup.EntryValue(), "23:59:59");
}

TEST(Popups, EachIsFramedByARaisedInnerEdgeAroundItsField) {
  frmEntryTime time;
  frmEntryDayMonth dayMonth;
  frmEntryDate date;
  for (QWidget* popup : std::initializer_list<QWidget*>{&time, &dayMonth, &date}) {
    // Two clearly different edge colours are set before the drawing so that single pixels show
    // which edge was painted: light at the left, dark at the right and bottom.
    QPalette colours = popup->palette();
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Dark, QColor(80, 80, 80));
    popup->setPalette(colours);
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    popup->show();
    const QImage picture = popup->grab().toImage();
    // Pixels count from 0, so the last column of the 109 wide time pop-up is 108.
    const int right = popup->width() - 1;
    const int bottom = popup->height() - 1;
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white)) << popup->objectName().toStdString();
    EXPECT_EQ(picture.pixelColor(0, bottom / 2), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(right, bottom / 2), QColor(80, 80, 80));
    EXPECT_EQ(picture.pixelColor(right / 2, bottom), QColor(80, 80, 80));
  }
  EXPECT_EQ(dayMonth.size(), QSize(146, 26));
  EXPECT_EQ(date.size(), QSize(199, 159));
  // The calendar leaves a margin of 3 on each side: 3 + 193 + 3 = 199 and 3 + 153 + 3 = 159.
  EXPECT_EQ(date.MonthView().geometry(), QRect(3, 3, 193, 153));
}

// The calendar's cell showing `day`, of which a month view has only one from 13 to 22.
QRect CellOfDay(QTableView& days, int day) {
  for (int row = 0; row < days.model()->rowCount(); ++row)
    for (int column = 0; column < days.model()->columnCount(); ++column) {
      const QModelIndex cell = days.model()->index(row, column);
      // The rectangle is in viewport coordinates, which is why the clicks below are sent to the
      // viewport and not to the table.
      if (cell.data().toString() == QString::number(day)) return days.visualRect(cell);
    }
  throw std::runtime_error("no cell of the day");
}

TEST(DatePopup, ADoubleClickedDateIsHandedBack) {
  frmEntryDate popup;
  // Opens on the month of the day to be clicked, but on another day, so the change of date can be
  // seen.
  popup.MonthView().setSelectedDate(QDate(2024, 3, 10));
  popup.show();
  auto& days = *popup.MonthView().findChild<QTableView*>();
  // A double-click as the user gives it: a click, then the second press.
  const QPoint cell = CellOfDay(days, 15).center();
  QTest::mouseClick(days.viewport(), Qt::LeftButton, {}, cell);
  EXPECT_TRUE(popup.isVisible()) << "a single click only changes the date";
  QTest::mouseDClick(days.viewport(), Qt::LeftButton, {}, cell);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(popup.Cancelado());
  EXPECT_EQ(popup.MonthView().selectedDate(), QDate(2024, 3, 15));
}

TEST(DatePopup, EnterAcceptsTheDateShownAndEscapeCancels) {
  for (auto [key, cancelled] : {std::pair{Qt::Key_Return, false}, std::pair{Qt::Key_Escape, true}}) {
    frmEntryDate popup;
    popup.MonthView().setSelectedDate(QDate(2024, 2, 29));
    popup.show();
    // Keys typed by a user reach the focus proxy when the calendar has one, so the simulated key
    // goes there as well.
    QWidget* focus = popup.MonthView().focusProxy();
    QTest::keyClick(focus ? focus : &popup.MonthView(), key);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.Cancelado(), cancelled);
    // The date is the same after Enter and after Escape, so only Cancelado() tells the two apart.
    EXPECT_EQ(popup.MonthView().selectedDate(), QDate(2024, 2, 29));
  }
}

}  // namespace
