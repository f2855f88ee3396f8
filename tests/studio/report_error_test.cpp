#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "General.h"
#include "log/ErrorLog.h"
#include "log/ErrorLogger.h"
#include "studio_home.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::StudioHome;

class ReportErrorTest : public StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    General::ApplicationTitle = "Flowquill";
  }
};

com::ComError Worded(com::ComError pError) {
  pError.setWorded();
  return pError;
}

// The box of each error: its number, description and source, or the sentence alone of an error
// told in words; the log keeps all of them either way.
TEST_F(ReportErrorTest, BoxTextAndCaption) {
  struct Case {
    const char* name;
    com::ComError error;
    const char* language;
    std::string text;
    std::string caption;
  };
  const std::string cr = "\r";
  const Case cases[] = {
      {"platform error", com::ComError::Platform(13, " cX.Y() "), "Testing",
       "Error: 13" + cr + "Description: Type mismatch" + cr + "Source:  cX.Y()  frmZ.Click() ",
       "Flowquill - [13]"},
      {"negative number", com::ComError(-2147221493, "Window refused", "SetTopPosition"), "Testing",
       "Error: -2147221493" + cr + "Description: Window refused" + cr +
           "Source: SetTopPosition frmZ.Click() ",
       "Flowquill - [-2147221493]"},
      {"number 9 with its text", com::ComError::Platform(9), "Testing",
       "The item asked for does not exist (test).", "Flowquill - [60009]"},
      {"number 9 without its text", com::ComError::Platform(9), "Spanish", "No Definido",
       "Flowquill - [60009]"},
      {"number 9 without any language", com::ComError::Platform(9), "Klingon", "No Tag Define",
       "Flowquill - [60009]"},
      {"told in words", Worded(com::ComError(13, "La respuesta no se puede leer.", " cX.Y() ")), "Testing",
       "La respuesta no se puede leer.", "Flowquill"},
      {"number 9 told in words", Worded(com::ComError(9, "No hay tal elemento.")), "Testing",
       "No hay tal elemento.", "Flowquill"},
  };
  for (const Case& c : cases) {
    UseLanguage(c.language);
    ui.messages.clear();
    const std::string source = c.error.source() + " frmZ.Click() ";
    General::ReportError(c.error.description(), source, c.error, true);
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, c.text) << c.name;
    EXPECT_EQ(ui.messages[0].caption, c.caption) << c.name;
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical) << c.name;
    EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::Ok) << c.name;
  }
}

TEST_F(ReportErrorTest, LogsTwiceModeZeroThenOne) {
  const com::ComError error(91, "Object variable not set", " cA.B() ");
  General::ReportError("the description", " cA.B()  frmC.D() ", error, false);
  ASSERT_EQ(logger.calls.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(logger.calls[i].mode, int32_t(i));
    EXPECT_EQ(logger.calls[i].number, 91);
    EXPECT_EQ(logger.calls[i].description, "the description");
    EXPECT_EQ(logger.calls[i].source, " cA.B()  frmC.D() ");
    EXPECT_EQ(logger.calls[i].appTitle, "Flowquill");
    EXPECT_EQ(logger.calls[i].logBasePath, home.file("VireoStudio"));
    EXPECT_EQ(logger.calls[i].maxSize, 1000000.0);
  }
  // Without show nothing is shown.
  EXPECT_TRUE(ui.messages.empty());
}

// The two handlers of a procedure's errors: the error stops there, its source gains the
// location, and only the reporting one shows a box. Errors that are not ours count as 5.
TEST_F(ReportErrorTest, HandlersStopTheErrorAndAppendTheirLocation) {
  struct Case {
    const char* name;
    bool show;
    bool foreign;
  };
  for (const Case& c :
       {Case{"reported", true, false}, Case{"logged", false, false}, Case{"logged, not ours", false, true}}) {
    logger.calls.clear();
    ui.messages.clear();
    const auto fail = [&] {
      if (c.foreign) throw std::runtime_error("broken");
      throw com::ComError(91, "Object variable not set", " cA.B() ");
    };
    if (c.show)
      General::ReportingErrors(" frmC.D() ", fail);
    else
      General::LoggingErrors(" frmC.D() ", fail);
    ASSERT_EQ(logger.calls.size(), 2u) << c.name;
    EXPECT_EQ(logger.calls[0].number, c.foreign ? 5 : 91) << c.name;
    EXPECT_TRUE(testkit::EndsWith(logger.calls[0].source, " frmC.D() ")) << c.name;
    EXPECT_EQ(ui.messages.size(), c.show ? 1u : 0u) << c.name;
  }
}

TEST_F(ReportErrorTest, TitleArgumentGetsTheProgramTitleOnlyWhenShown) {
  const com::ComError error = com::ComError::Platform(5);
  std::string extra = "extra";
  std::string title;
  General::ReportError("d", "s", error, extra, title, false);
  EXPECT_EQ(title, "");
  General::ReportError("d", "s", error, extra, title, true);
  EXPECT_EQ(title, "Flowquill");
  std::string own = "frmOwn";
  General::ReportError("d", "s", error, extra, own, true);
  EXPECT_EQ(own, "frmOwn");
  EXPECT_EQ(extra, "extra");
  // The box is captioned with the program's title, not with the caller's.
  EXPECT_EQ(ui.messages.back().caption, "Flowquill - [5]");
}

TEST_F(ReportErrorTest, BeforeTheTitleIsSetTheCaptionStartsWithTheBracket) {
  General::ApplicationTitle.clear();
  General::ReportError("d", "s", com::ComError::Platform(13), true);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, " - [13]");
}

TEST_F(ReportErrorTest, AFailingLoggerStillShowsTheBox) {
  logger.fail = true;
  EXPECT_NO_THROW(General::ReportError("d", "s", com::ComError::Platform(6), true));
  EXPECT_EQ(logger.calls.size(), 2u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Flowquill - [6]");
}

TEST_F(ReportErrorTest, UnreadableSettingsStillShowTheBox) {
  // Error 9 cannot read its text without settings: the error's own lines are shown instead.
  testkit::WriteAll(home.file("BPSettings.xml"), "<Settings/>");
  EXPECT_NO_THROW(
      General::ReportError("Subscript out of range", " cA.B() ", com::ComError::Platform(9), true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: 9\rDescription: Subscript out of range\rSource:  cA.B() ");
}

TEST_F(ReportErrorTest, TheLogComponentWritesTheFileAndTheConsole) {
  std::ostringstream console;
  ErrorLogger component(console);
  General::SetServices({nullptr, &ui, &component});
  General::ReportError("Type mismatch", " cA.B() ", com::ComError::Platform(13), false);

  const std::regex dated("\tDATE   : [0-9: -]+\r\n");
  const std::string block = ErrorLog::Block("D", 13, " cA.B() ", "Type mismatch");
  EXPECT_EQ(std::regex_replace(testkit::ReadAll(home.file("VireoStudio.Log")), dated, "\tDATE   : D\r\n"),
            block);
  EXPECT_EQ(std::regex_replace(console.str(), dated, "\tDATE   : D\r\n"), block);
}

}  // namespace
