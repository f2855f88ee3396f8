// The kit's digits-only text box: typed and pasted characters that are no digits are dropped,
// the digits of a pasted text kept, and switching it off takes any text again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include "kit/NumericOnly.h"
#include "qt_app.h"

namespace {

// Types `text` into `box` key by key, as the keyboard would.
void Type(QLineEdit& box, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&box, &press);
  }
}

TEST(NumericOnly, TypedAndPastedNonDigitsAreDropped) {
  studio_test::App();
  QLineEdit box;
  kit::General::SetNumericOnly(box);
  Type(box, "1a2-3 ");
  EXPECT_EQ(box.text(), "123");
  box.setCursorPosition(1);
  QApplication::clipboard()->setText("x45y");
  box.paste();
  EXPECT_EQ(box.text(), "14523");
  EXPECT_EQ(box.cursorPosition(), 3) << "the caret stands after the pasted digits";
  QApplication::clipboard()->setText("abc");
  box.paste();
  EXPECT_EQ(box.text(), "14523");
  kit::General::SetNumericOnly(box, true);
  kit::General::SetNumericOnly(box, false);
  Type(box, "z");
  EXPECT_EQ(box.text(), "145z23");
}

}  // namespace
