/*
 * Opens the real message box for different button sets, default buttons and icons, and checks what
 * is visible, where it stands, what has the focus and which code is answered. The fixture's Open()
 * builds and shows a fresh box without blocking. Shown() and Focus() then turn its state into
 * names that compare easily with the tables in the tests. The box holds the buttons of all its
 * sets at once and hides those not asked for, so visibility matters throughout. Language, skin and
 * settings are changed before Open(), because the box reads them while it loads.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cCustomize.h"
#include "frmMsgBox.h"
#include "qt/diagram/colour_map.h"
#include "qt_app.h"

namespace {

using Names = std::vector<std::string>;

// The message box over the shipped settings, in the shipped English texts.
class MsgBox : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    studio_test::App();
    UseLanguage("English", testkit::DataPath("languages"));
  }

  // The default button is a position counted from 1: in set 6, 1 is Yes and 2 is No. Every value
  // is set before show(), and the box of an earlier call is destroyed.
  frmMsgBox& Open(int32_t buttons, int32_t defaultButton, int32_t icon = 0) {
    box = std::make_unique<frmMsgBox>();
    box->SetMessage("Save the changes?");
    box->SetTitle("Flowquill");
    box->SetButtons(buttons);
    box->SetDefaultButton(defaultButton);
    box->SetIcon(icon);
    box->show();
    return *box;
  }
  QPushButton& Button(const char* name) const { return *box->findChild<QPushButton*>(name); }
  // The buttons shown, from left to right, each with its left edge: "cmdOk1@173".
  Names Shown() const {
    // The search also returns the hidden buttons of the other sets, so they are filtered out. The
    // rest are sorted by left edge, because the search does not order them by position.
    std::vector<QPushButton*> shown;
    for (QPushButton* button : box->findChildren<QPushButton*>())
      if (button->isVisible()) shown.push_back(button);
    std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    Names names;
    for (QPushButton* button : shown)
      names.push_back(button->objectName().toStdString() + "@" + std::to_string(button->x()));
    return names;
  }
  // Asks the box for its own focus widget, which works even when the window is not the active one.
  // A hidden or missing focus widget gives an empty name.
  std::string Focus() const {
    QWidget* focus = box->focusWidget();
    return focus && focus->isVisible() ? focus->objectName().toStdString() : "";
  }

  std::unique_ptr<frmMsgBox> box;
};

TEST_F(MsgBox, EachSetShowsItsButtonsAndFocusesTheDefaultOne) {
  struct Case {
    int32_t buttons;
    int32_t defaultButton;
    Names shown;
    std::string focus;  // "*": no focus is given
  };
  // Sets 7 and -1 are unknown and fall back to the single OK. The buttons are centred in the 437
  // pixels of the box: 173 + 91 + 173 for one, and 127 to the left of the first and to the right
  // of the second for a pair, since 219 + 91 = 310.
  const Case cases[] = {
      {0, 1, {"cmdOk1@173"}, "*"},
      {0, 2, {"cmdOk1@173"}, "*"},
      {2, 1, {"cmdOk2@127", "cmdCancel2@219"}, "cmdOk2"},
      {2, 2, {"cmdOk2@127", "cmdCancel2@219"}, "cmdCancel2"},
      {5, 1, {"cmdYes2@127", "cmdNo2@219"}, "cmdYes2"},
      {5, 2, {"cmdYes2@127", "cmdNo2@219"}, "cmdNo2"},
      {6, 2, {"cmdYes@80", "cmdNo@172", "cmdCancel1@265"}, "cmdNo"},
      {7, 2, {"cmdOk1@173"}, "*"},
      {-1, 1, {"cmdOk1@173"}, "*"},
  };
  for (const Case& c : cases) {
    Open(c.buttons, c.defaultButton);
    EXPECT_EQ(Shown(), c.shown) << c.buttons << "," << c.defaultButton;
    if (c.focus != "*") {
      EXPECT_EQ(Focus(), c.focus) << c.buttons << "," << c.defaultButton;
    }
    // Hidden buttons are checked as well, so the sets share one size and one row.
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
      EXPECT_EQ(button->size(), QSize(91, 25));
      EXPECT_EQ(button->y(), 137);
    }
  }
  // No value names the third button of the set.
  for (int32_t defaultButton : {0, 3}) {
    Open(6, defaultButton);
    EXPECT_NE(Focus(), "cmdCancel1") << defaultButton;
  }
}

TEST_F(MsgBox, TheButtonPressedIsAnsweredAndHidesTheBox) {
  struct Case {
    int32_t buttons;
    const char* press;
    int32_t code;
  };
  // The code belongs to the kind of button, not to the set or the position: both OK buttons answer
  // 0, and Cancel answers 1 whether it stands second or third.
  const Case cases[] = {{0, "cmdOk1", 0}, {2, "cmdOk2", 0}, {2, "cmdCancel2", 1}, {5, "cmdYes2", 3},
                        {5, "cmdNo2", 4}, {6, "cmdYes", 3}, {6, "cmdNo", 4},      {6, "cmdCancel1", 1}};
  for (const Case& c : cases) {
    Open(c.buttons, 1);
    // An untouched box already answers 0, the same as OK, so for the OK rows it is the hiding
    // below that shows the click took effect.
    EXPECT_EQ(box->ButtonPress(), 0);
    Button(c.press).click();
    EXPECT_EQ(box->ButtonPress(), c.code) << c.press;
    EXPECT_FALSE(box->isVisible()) << c.press;
  }
}

TEST_F(MsgBox, ShowsTheTitleAfterABlankTheMessageAndTheIconAsked) {
  // Numbers outside 0 to 2 show no picture at all.
  const std::vector<std::pair<int32_t, std::string>> icons = {
      {0, "imgInformation"}, {1, "imgQuestion"}, {2, "imgCritical"}, {3, ""}, {-1, ""}};
  for (const auto& [icon, name] : icons) {
    Open(0, 1, icon);
    // Names are appended, so two pictures visible at once would give a joined name and fail the
    // comparison.
    std::string shown;
    for (const char* image : {"imgInformation", "imgQuestion", "imgCritical"}) {
      auto* picture = box->findChild<QLabel*>(image);
      if (!picture->isVisible()) continue;
      shown += image;
      EXPECT_EQ(picture->geometry(), QRect(11, 60, 32, 32));
    }
    EXPECT_EQ(shown, name) << icon;
  }
  EXPECT_EQ(box->windowTitle(), " Flowquill");
  EXPECT_EQ(box->findChild<QLabel*>("panelMsg")->text(), "Save the changes?");
  EXPECT_EQ(box->size(), QSize(437, 167));
  EXPECT_TRUE(box->windowFlags().testFlag(Qt::FramelessWindowHint));
  for (const char* name : {"picCaption", "FormEx"})
    EXPECT_NE(box->findChild<QWidget*>(name), nullptr) << name;
}

// Escape and the window's close press Cancel, or OK in the OK set; a Yes and No box stays.
TEST_F(MsgBox, EscapeAndCloseAnswerCancelWhereThereIsOne) {
  struct Case {
    int32_t buttons;
    bool closes;
    int32_t code;
  };
  // The codes for Escape and close do not follow the default button: set 6 opens on Yes and still
  // answers 1. In set 5 the box stays open and the 0 is merely its initial value.
  const Case cases[] = {{0, true, 0}, {2, true, 1}, {5, false, 0}, {6, true, 1}};
  for (const bool escape : {true, false})
    for (const Case& c : cases) {
      Open(c.buttons, 1);
      if (escape)
        QTest::keyClick(box.get(), Qt::Key_Escape);
      else
        box->close();
      EXPECT_EQ(box->isVisible(), !c.closes) << c.buttons << (escape ? " Escape" : " close");
      EXPECT_EQ(box->ButtonPress(), c.code) << c.buttons << (escape ? " Escape" : " close");
    }
}

// Switching away and back does not move the focus back to the default button.
TEST_F(MsgBox, ReactivatingKeepsTheFocusWhereTheUserPutIt) {
  Open(6, 2);
  // The default is No here, so moving to Yes makes the difference visible: if showing the box set
  // the default again, the focus would be back on "cmdNo".
  Button("cmdYes").setFocus();
  box->hide();
  box->show();
  EXPECT_EQ(Focus(), "cmdYes");
}

TEST_F(MsgBox, TakesTheLanguagesTextsAndTheSkinsColours) {
  UseLanguage("Spanish", testkit::DataPath("languages"));
  Open(6, 1);
  EXPECT_EQ(Button("cmdYes").text(), "&Sí");
  EXPECT_EQ(Button("cmdCancel1").text(), "&Cancelar");
  // This button is hidden in set 6, yet it is translated too: texts are set for all sets, not just
  // the one shown.
  EXPECT_EQ(Button("cmdOk2").text(), "&Aceptar");
  // The skin is copied, because the cCustomize object is a temporary that is gone at the end of
  // this statement.
  const cSkin skin = *cCustomize().GetSkin();
  const QPalette& colours = Button("cmdNo").palette();
  EXPECT_EQ(colours.color(QPalette::Button), diagram_view::ToQColor(skin.GetButtonBackColor(), colours));
  EXPECT_EQ(box->palette().color(QPalette::Window),
            diagram_view::ToQColor(skin.GetFormBackColor(), box->palette()));

  // Without the language's file the built-in captions stay.
  UseLanguage("Klingon", testkit::DataPath("languages"));
  Open(6, 1);
  EXPECT_EQ(Button("cmdYes").text(), "&Yes");
  EXPECT_EQ(Button("cmdNo2").text(), "&No");
}

// The box shows every message of the program, error reports included: settings that cannot be
// read are logged and the box still shows, in its built-in captions.
TEST_F(MsgBox, SettingsThatCannotBeReadStillShowTheBox) {
  // The file is removed after the fixture has set everything up and before Open(), so the failure
  // happens while the box loads.
  std::filesystem::remove(home.file("BPSettings.xml"));
  Open(2, 2);
  EXPECT_EQ(Shown(), (Names{"cmdOk2@127", "cmdCancel2@219"}));
  EXPECT_EQ(Button("cmdOk2").text(), "&Ok");
  // All log entries are searched, as the failure may be neither the first nor the last one logged.
  bool logged = false;
  for (const studio_test::LogCall& call : logger.calls)
    logged = logged ||
             call.source.find(" frmMsgBox.ChangeLanguage()  frmMsgBox.Form_Load() ") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
