/*
 * Drives the real input dialog with synthetic keys and clicks, then checks its widgets and what it
 * reports through Texto() and Cancelado(). The first tests open the box without blocking, through
 * the fixture, and inspect it while it is still on screen. The last two go through the layers
 * above it: General::InputDialog against scripted answers, and QtUiServices, which shows the box
 * itself and returns its text or nothing. Those calls wait for an answer, so the answer has to be
 * arranged before the call is made.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../../studio_home.h"
#include "frmInputDialog.h"
#include "qt_app.h"
#include "qt_ui_services.h"

namespace {

namespace General = VireoStudio::General;

// The input box over the shipped settings, in the shipped English texts.
class InputDialog : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    // Widgets cannot be built without a QApplication, so it is obtained here, before a test opens
    // a box.
    studio_test::App();
    UseLanguage("English", testkit::DataPath("languages"));
  }

  // Replaces the box of an earlier call, which is destroyed, so references taken from Field() or
  // Ok() before a second Open must not be used after it. The box is filled before it is shown, and
  // show() returns at once, which leaves the test free to work it.
  frmInputDialog& Open(const std::string& texto, const std::string& allowed = "") {
    box = std::make_unique<frmInputDialog>();
    box->SetTexto(texto);
    box->SetTitle("Profiles");
    box->SetPrompt("Name of the new profile:");
    box->SetAllowedChars(allowed);
    box->show();
    return *box;
  }
  // Needs an open box and a child of exactly this object name, since the result is dereferenced
  // unchecked.
  QLineEdit& Field() const { return *box->findChild<QLineEdit*>("txtTexto"); }
  QPushButton& Ok() const { return *box->findChild<QPushButton*>("cmdOk"); }

  std::unique_ptr<frmInputDialog> box;
};

TEST_F(InputDialog, OkIsPossibleOnlyForATextThatIsNotBlank) {
  Open("");
  EXPECT_FALSE(Ok().isEnabled());
  QTest::keyClicks(&Field(), "   ");
  EXPECT_FALSE(Ok().isEnabled());
  EXPECT_FALSE(Ok().isDefault());
  // With nothing but blanks in the field, OK is neither enabled nor the default, so Return has no
  // button to press and the box stays.
  QTest::keyClick(&Field(), Qt::Key_Return);
  EXPECT_TRUE(box->isVisible());
  QTest::keyClicks(&Field(), "a");
  EXPECT_TRUE(Ok().isEnabled());
  EXPECT_TRUE(Ok().isDefault());
  QTest::keyClick(&Field(), Qt::Key_Return);
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(box->Cancelado());
  // The text comes back exactly as it stands in the field.
  EXPECT_EQ(box->Texto(), "   a");
}

TEST_F(InputDialog, ShowsTitlePromptAndTextAndSelectsTheText) {
  Open(" Sales ");
  EXPECT_EQ(box->windowTitle(), " Profiles");
  EXPECT_EQ(box->findChild<QLabel*>("panelLabel")->text(), "Name of the new profile:");
  EXPECT_EQ(Field().text(), " Sales ");
  // The whole text is selected on opening, so the first key typed replaces it. Later tests count
  // on this when they type over "Sales" or "Old".
  EXPECT_EQ(Field().selectedText(), " Sales ");
  EXPECT_EQ(box->focusWidget(), &Field());
  EXPECT_TRUE(Ok().isEnabled());
  EXPECT_EQ(box->size(), QSize(403, 133));
  // The field leaves 4 pixels on each side and below: 4 + 395 + 4 = 403 and 110 + 19 + 4 = 133,
  // the size of the box.
  EXPECT_EQ(Field().geometry(), QRect(4, 110, 395, 19));
  EXPECT_EQ(Ok().text(), "&Ok");
  EXPECT_EQ(box->findChild<QPushButton*>("cmdCancel")->text(), "&Cancel");
  for (const char* name : {"picCaption", "FormEx"})
    EXPECT_NE(box->findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(InputDialog, OnlyTheAllowedCharactersReachTheField) {
  const std::string lettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  Open("", lettersAndDigits);
  QTest::keyClicks(&Field(), "Sales 2 ");
  EXPECT_EQ(Field().text(), "Sales2");
  // The blank in "North East" is outside the set and the paste is refused as a whole. Filtering it
  // letter by letter would have given "Sales2NorthEast".
  QApplication::clipboard()->setText("North East");
  Field().paste();
  EXPECT_EQ(Field().text(), "Sales2");
  EXPECT_EQ(box->Texto(), "Sales2");

  // Without a set every character is taken.
  Open("");
  QTest::keyClicks(&Field(), "a b-c");
  EXPECT_EQ(Field().text(), "a b-c");
}

TEST_F(InputDialog, EscapeDoesNothingAndEveryOtherWayOutButOkCancels) {
  Open("Sales");
  QTest::keyClick(&Field(), Qt::Key_Escape);
  QTest::keyClick(box.get(), Qt::Key_Escape);
  EXPECT_TRUE(box->isVisible());
  // The box counts as cancelled while it is still open, so a caller sees a confirmation only after
  // OK.
  EXPECT_TRUE(box->Cancelado());
  // Both actions look up the box when they run, not when they are built, so they act on the one
  // the loop has just opened.
  const std::function<void()> leaves[] = {[this] { box->findChild<QPushButton*>("cmdCancel")->click(); },
                                          [this] { box->close(); }};
  for (const auto& leave : leaves) {
    Open("Sales");
    leave();
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->Cancelado());
  }
}

// The routine asks the user-interface services, so a scripted caller answers it like any other
// box; a blank title becomes the program's.
TEST_F(InputDialog, TheRoutineAsksTheServicesAndHandsBackTheTextOnlyWhenConfirmed) {
  std::string value = "Sales";
  std::string title;
  // Answers are taken in order: the first stands for a cancelled box, the second for a confirmed
  // text.
  ui.texts = {std::nullopt, std::string(" Claims ")};
  // A cancelled call leaves the value alone but still replaces the blank title, which is passed by
  // reference.
  EXPECT_FALSE(General::InputDialog("Name:", value, title, "abc"));
  EXPECT_EQ(value, "Sales");
  EXPECT_EQ(title, "Flowquill");
  ASSERT_EQ(ui.textInputs.size(), 1u);
  EXPECT_EQ(ui.textInputs[0].caption, "Flowquill");
  EXPECT_EQ(ui.textInputs[0].prompt, "Name:");
  EXPECT_EQ(ui.textInputs[0].value, "Sales");
  EXPECT_EQ(ui.textInputs[0].allowedChars, "abc");

  title = "Profiles";
  EXPECT_TRUE(General::InputDialog("Name:", value, title, ""));
  EXPECT_EQ(value, " Claims ");
  EXPECT_EQ(title, "Profiles");
  EXPECT_EQ(ui.textInputs.at(1).caption, "Profiles");
}

// The program's services answer a text input with its own box.
TEST_F(InputDialog, TheProgramsServicesShowTheBox) {
  VireoStudio::QtUiServices services;
  studio_test::AnswerNext<frmInputDialog>([](frmInputDialog& shown) {
    QTest::keyClicks(shown.findChild<QLineEdit*>("txtTexto"), "Claims");
    shown.findChild<QPushButton*>("cmdCancel")->click();
  });
  // "Claims" had been typed before Cancel was pressed, so typed text is dropped, not returned.
  EXPECT_EQ(services.InputText({"Profiles", "Name:", "Sales", ""}), std::nullopt);

  std::string shownTitle;
  studio_test::AnswerNext<frmInputDialog>([&](frmInputDialog& shown) {
    shownTitle = shown.windowTitle().toStdString();
    QTest::keyClicks(shown.findChild<QLineEdit*>("txtTexto"), " Claims ");
    shown.findChild<QPushButton*>("cmdOk")->click();
  });
  EXPECT_EQ(services.InputText({"Profiles", "Name:", "", ""}), std::optional<std::string>(" Claims "));
  EXPECT_EQ(shownTitle, " Profiles");
}

}  // namespace
