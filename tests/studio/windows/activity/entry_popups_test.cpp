/*
 * Drives two small entry windows, one for a time and one for a number, with simulated key presses.
 * After the keys, the tests compare whether the window is still visible, what Cancelado reports
 * and what Value returns, since closing, cancelling and holding a value are separate outcomes. The
 * last test writes a skin file and builds both windows under it to compare their background.
 */
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QTime>
#include <stdexcept>
#include <string>

#include "../../studio_home.h"
#include "find_control.h"
#include "frmEntryNum.h"
#include "frmEntryTime.h"
#include "qt_app.h"

namespace {

using studio_test::App;

class EntryPopups : public studio_test::StudioHome {
 protected:
  // The control of the pop-up by its name.
  template <class Control>
  static Control& Find(QWidget& popup, const char* name) {
    return testkit::FindControl<Control>(popup, name);
  }
  // Makes a skin with the given form back colour element the current one.
  void UseSkin(const std::string& formBackColor) {
    // The settings object ends with this method, yet the choice outlives it, so a pop-up must be
    // constructed after this call to show the skin.
    const cCustomize settings;
    settings.SetSkinsPath(home.path());
    testkit::WriteAll(home.file("Plain.sk"),
                      "<Skin>" + formBackColor + "<ToolbarBackColor>102030</ToolbarBackColor></Skin>");
    settings.SetCurrentSkin("Plain");
  }
  QApplication& app = App();
};

TEST_F(EntryPopups, TheTimeOpensEmptyOnTheCurrentHourAndMinuteAndEnterReturnsIt) {
  frmEntryTime popup;
  popup.show();
  auto& field = Find<QLineEdit>(popup, "pvTime");
  const QTime shown = QTime::fromString(field.text(), "HH:mm");
  ASSERT_TRUE(shown.isValid()) << field.text().toStdString();
  // The field drops the seconds: opened at 10:15:59 it shows 10:15, and a clock read one second
  // later is already 60 seconds ahead.
  EXPECT_LE(std::abs(shown.secsTo(QTime::currentTime())), 61);
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(popup.Cancelado());
  EXPECT_EQ(popup.Value(), field.text().toStdString());
}

TEST_F(EntryPopups, TheTimeFollowsTheFieldIgnoresEnterWhenBlankAndEscapeCancels) {
  frmEntryTime popup;
  popup.SetValue("8:05");
  popup.show();
  auto& field = Find<QLineEdit>(popup, "pvTime");
  EXPECT_EQ(field.text(), "08:05");
  // Four digits without a colon replace the selected 08:05, and Value follows before Enter is
  // pressed.
  QTest::keyClicks(&field, "1730");
  EXPECT_EQ(popup.Value(), "17:30");

  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Delete);
  QTest::keyClick(&field, Qt::Key_Return);
  // Enter on a blank field neither closes the window nor counts as accepting, so Cancelado is
  // still true.
  EXPECT_TRUE(popup.isVisible());
  EXPECT_TRUE(popup.Cancelado());
  QTest::keyClicks(&field, "2359");
  QTest::keyClick(&field, Qt::Key_Escape);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_TRUE(popup.Cancelado());
  // Escape keeps the typed time in Value, so a caller has to ask Cancelado before using it.
  EXPECT_EQ(popup.Value(), "23:59");
}

TEST_F(EntryPopups, TheNumberTypedIsTheValueOnEnter) {
  frmEntryNum popup;
  popup.SetMinimum(0);
  popup.SetMaximum(100);
  popup.SetValue(3);
  popup.show();
  auto& field = Find<QDoubleSpinBox>(popup, "pvNum");
  EXPECT_EQ(field.geometry(), QRect(3, 3, 103, 21));
  EXPECT_EQ(field.value(), 3);
  EXPECT_EQ(field.maximum(), 100);
  field.selectAll();
  QTest::keyClicks(&field, "12.5");
  EXPECT_EQ(popup.Value(), 12.5);
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(popup.Cancelado());
  EXPECT_EQ(popup.Value(), 12.5);
}

TEST_F(EntryPopups, TheNumberClosesOnEnterWhateverTheFieldHoldsAndEscapeCancels) {
  for (auto [key, cancelled] : {std::pair{Qt::Key_Enter, false}, std::pair{Qt::Key_Escape, true}}) {
    frmEntryNum popup;
    popup.SetValue(-7.25);
    popup.show();
    auto& field = Find<QDoubleSpinBox>(popup, "pvNum");
    field.selectAll();
    // An emptied field holds no number, so the earlier -7.25 survives both keys; only Cancelado
    // tells them apart.
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClick(&field, key);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.Cancelado(), cancelled);
    EXPECT_EQ(popup.Value(), -7.25);
  }
}

TEST_F(EntryPopups, OnlyTheSkinsFormBackColourApplies) {
  const QColor design = QApplication::palette().color(QPalette::Window);
  UseSkin("<FormBackColor/>");
  EXPECT_EQ(frmEntryTime().palette().color(QPalette::Window), design);
  EXPECT_EQ(frmEntryNum().palette().color(QPalette::Window), design);
  UseSkin("<FormBackColor>203040</FormBackColor>");
  // The skin's hex digits run blue, green, red: 203040 gives red 0x40, green 0x30 and blue 0x20.
  EXPECT_EQ(frmEntryTime().palette().color(QPalette::Window), QColor(0x40, 0x30, 0x20));
  EXPECT_EQ(frmEntryNum().palette().color(QPalette::Window), QColor(0x40, 0x30, 0x20));
  EXPECT_TRUE(logger.calls.empty());
}

}  // namespace
