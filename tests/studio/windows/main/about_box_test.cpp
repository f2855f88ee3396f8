/*
 * Checks the about box against recorded installation values, against none at all, and as opened
 * from the running program's help command. The first two tests build the box directly after
 * setting the language and the values, since its texts are settled on construction. The last one
 * starts the program and works the modal box from a timer, with the desktop's link handling
 * redirected to a catcher.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Registry.h"
#include "desktop_catcher.h"
#include "frame_dialog.h"
#include "frmAbout.h"
#include "program_window.h"
#include "testkit.h"

namespace {

using studio_test::DesktopCatcher;

// The installation values the about box reads; a value left out is not written at all.
void Install(std::optional<std::string> pVersion, std::optional<std::string> pServicePack) {
  const Registry registry;
  const auto put = [&](const char* name, const std::optional<std::string>& value) {
    // An empty string is still written, so "" and nullopt are different cases: a service pack
    // recorded as empty and one not recorded. Both are expected to leave the version line without
    // its service pack part.
    if (value) registry.SetStringKey(HKEY_LOCAL_MACHINE, frmAbout::InstallationKey(), name, *value);
  };
  put("Company", "Acme Works");
  put("User", "Ana Ruiz");
  put("Version", pVersion);
  put("ServicePack", pServicePack);
}

class AboutBox : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
  }
  void TearDown() override {
    // The speed is a static setting that outlives the fixture, so it is put back for the tests
    // that follow.
    dialogs::FrameDialog::SetCloseSpeed(250);
    ProgramWindow::TearDown();
  }
  static void Shipped(const char* language) { UseLanguage(language, testkit::DataPath("languages")); }
};

TEST_F(AboutBox, ShowsTheInstallationValuesUnderTheTextsOfTheLanguage) {
  struct Case {
    const char* language;
    std::optional<std::string> version, servicePack;
    const char *versionLine, *userLine, *close;
  };
  const Case cases[] = {
      {"English", "3.1", "2", "Version: 3.1 - Service Pack 2", "User: Ana Ruiz", "&Close"},
      {"English", "3.1", "", "Version: 3.1", "User: Ana Ruiz", "&Close"},
      {"Spanish", "3.1", std::nullopt, "Versión: 3.1", "Usuario: Ana Ruiz", "&Cerrar"},
      // No language file: the design texts.
      {"Klingon", "3.1", "2", "Version: 3.1 - Service Pack 2", "User Ana Ruiz", "&Close"},
      // No version recorded: the build's.
      {"English", std::nullopt, std::nullopt, "Version: " FLOWQUILL_VERSION, "User: Ana Ruiz", "&Close"},
      {"Spanish", std::nullopt, "2", "Versión: " FLOWQUILL_VERSION " - Service Pack 2", "Usuario: Ana Ruiz",
       "&Cerrar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.versionLine);
    // Starts each case without the values of the one before. Otherwise the fifth case, which
    // records no version, would still find the "3.1" written by the fourth. Removing a file that
    // is not there is no error.
    std::filesystem::remove(home.path() + "/registry-machine.ini");
    Shipped(c.language);
    Install(c.version, c.servicePack);
    // Built after the language and the values are in place, and never shown: the labels already
    // hold their texts.
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), " About...");
    EXPECT_EQ(about.lblVersion->text().toStdString(), c.versionLine);
    EXPECT_EQ(about.lblUser->text().toStdString(), c.userLine);
    EXPECT_EQ(about.cmdClose->text().toStdString(), c.close);
  }
}

// Without an installation the box shows what the build gives: the program's name, its version
// and its copyright, in either language; the user and company nobody recorded leave no empty
// line.
TEST_F(AboutBox, WithoutAnInstallationKeyTheBuildNamesTheProgram) {
  for (const auto& [language, versionLine] : {std::pair{"English", "Version: " FLOWQUILL_VERSION},
                                               std::pair{"Spanish", "Versión: " FLOWQUILL_VERSION}}) {
    SCOPED_TRACE(language);
    Shipped(language);
    frmAbout about;
    // isVisible() is true only for a child of a shown window, so without this the checks for
    // visible labels would fail and those for hidden ones would prove nothing.
    about.show();
    EXPECT_EQ(about.lblProduct->text(), FLOWQUILL_PROGRAM_NAME);
    EXPECT_EQ(about.lblVersion->text().toStdString(), versionLine);
    EXPECT_EQ(about.lblCopyright->text(), FLOWQUILL_COPYRIGHT);
    for (QLabel* shown : {about.lblProduct, about.lblVersion, about.lblCopyright}) {
      EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
      // The text's width in pixels must fit the label, or the end of it would be cut off.
      EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
    }
    EXPECT_FALSE(about.lblUser->isVisible());
    EXPECT_FALSE(about.lblCompany->isVisible());
    about.close();
  }
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(AboutBox, TheHelpCommandOpensItAndItsLinksOpenOnTheDesktop) {
  Shipped("English");
  Install("3.1", "2");
  ASSERT_TRUE(Start());
  ASSERT_TRUE(action("ID_About")->isEnabled());
  DesktopCatcher desktop;
  // Links of both schemes go to the catcher, which records them, so no browser or mail program
  // starts.
  QDesktopServices::setUrlHandler("mailto", &desktop, "open");
  QDesktopServices::setUrlHandler("https", &desktop, "open");
  std::string versionLine;
  bool shown = false, underlined = false, plainAgain = false;
  // Queued before the command is triggered, because trigger() does not return until the modal box
  // ends. The box's own event loop runs this lambda, which leaves its findings in locals for the
  // checks afterwards.
  QTimer::singleShot(0, [&] {
    auto* about = dynamic_cast<frmAbout*>(QApplication::activeModalWidget());
    if (!about) return;
    shown = true;
    versionLine = about->findChild<QLabel*>("lblVersion")->text().toStdString();
    auto* url = about->findChild<QLabel*>("lblUrl");
    // The events are sent directly, without moving the pointer. sendEvent() delivers at once, so
    // the font can be read on the next line.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(url, &enter);
    underlined = url->font().underline();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(url, &leave);
    plainAgain = !url->font().underline();
    QTest::mouseClick(url, Qt::LeftButton);
    QTest::mouseClick(about->findChild<QLabel*>("lblMail"), Qt::LeftButton);
    // The right button opens nothing.
    QTest::mouseClick(about->findChild<QLabel*>("lblMail"), Qt::RightButton);
    // Ends the modal loop and lets trigger() return.
    QTest::mouseClick(about->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  });
  action("ID_About")->trigger();
  // The handlers are registered for the whole process, so they are removed before the next
  // assertion can end the test early.
  QDesktopServices::unsetUrlHandler("mailto");
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_TRUE(shown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(versionLine, "Version: 3.1 - Service Pack 2");
  EXPECT_TRUE(underlined);
  EXPECT_TRUE(plainAgain);
  // Three clicks on links but two openings: the right click added nothing. The order below is that
  // of the left clicks.
  ASSERT_EQ(desktop.opened.size(), 2);
  EXPECT_EQ(desktop.opened[0], QUrl("https://www.flowquill.org"));
  EXPECT_EQ(desktop.opened[1], QUrl("mailto:support@flowquill.org"));
}

}  // namespace
