/*
 * Drives the program's start, its toolbar commands and its close on a fake shell. What happened is
 * read back from the shell's journal, which keeps window events in order, from the messages the
 * box service took and from the logger's calls. Failures are planted in the shell, its window or
 * the stored settings before the step that should meet them. The tests reach the tools and the
 * application after Start, because both accessors go through objects a running program holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "fake_shell.h"
#include "studio_home.h"
#include "testkit.h"
#include "tool_states.h"
#include "xml/xml.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::FakeShell;
using studio_test::JournalUi;
using studio_test::StudioHome;
using VireoStudio::ToolModel;

class Application : public StudioHome {
 protected:
  // The base set-up runs first. The boxes and the logger are handed over before any start, so a
  // start that fails can already report into them.
  void SetUp() override {
    StudioHome::SetUp();
    General::SetServices({nullptr, &boxes, &logger});
  }

  // Runs the start; true when the program runs.
  bool Start() { return General::Main(shell); }
  // Dereferences the window without a check, so call it after a start that succeeded. The same
  // holds for app(), since a failed start leaves oApplication null.
  ToolModel& tools() { return shell.window->tools; }
  cApplication& app() { return *General::oApplication; }

  FakeShell shell;
  // Members are built in the order they are declared, and this one takes the shell's journal, so
  // it must stay below the shell. Sharing the journal puts message boxes and window events in one
  // sequence.
  JournalUi boxes{shell.journal};
};

TEST_F(Application, StartShowsTheMainWindowBeforeTheSplashGoes) {
  UseLanguage("Testing");
  ASSERT_TRUE(Start());
  const studio_test::Journal& journal = shell.journal;
  // A missing entry has the index -1, which would pass as the smaller side of a comparison, so the
  // splash must be found first. After that the chain covers the main window: if it were missing,
  // -1 would not be greater than the splash's index and the next line would fail.
  ASSERT_GE(journal.indexOf("splash shown"), 0);
  EXPECT_LT(journal.indexOf("splash shown"), journal.indexOf("main window shown"));
  EXPECT_LT(journal.indexOf("main window shown"), journal.indexOf("splash unloaded"));
  EXPECT_EQ(General::ofrmSplash, nullptr);
  EXPECT_EQ(General::ApplicationTitle, "Flowquill");
  EXPECT_TRUE(boxes.messages.empty());
  // The skin reaches the window before the texts do.
  EXPECT_LT(journal.indexOf("window skin"), journal.indexOf("window language"));
}

TEST_F(Application, TextsComeFromTheLanguageFile) {
  // The language is chosen before the start because the start loads the texts. A program already
  // running takes a new language through the notifier.
  UseLanguage("Testing");
  ASSERT_TRUE(Start());
  EXPECT_EQ(shell.window->caption, "Caption from file");
  EXPECT_EQ(shell.applicationTitle, "Test title");
  EXPECT_EQ(shell.interfaceLanguage, "Testing");
  EXPECT_EQ(tools().Get("ID_New").caption, "Test new");
  EXPECT_EQ(tools().Get("ID_File").caption, "Test file");
  // A tool the file has no text for keeps its built-in caption.
  EXPECT_EQ(tools().Get("ID_Open").caption, "Open");
  // The connect tool shows the connect text; the recent-file tools keep their own captions.
  EXPECT_EQ(tools().Get("ID_ConnectDisconnect").caption, "Test connect");
  EXPECT_EQ(tools().Get("ID_MRU1").caption, "MRU1");
  EXPECT_EQ(app().mToolTextDisconnect, "Test disconnect");
  EXPECT_EQ(app().VarAppTitle, "Test title");
  EXPECT_EQ(app().VarMsgFileNotExist, "does not exist (test).");
  EXPECT_EQ(app().MsgImportVrtOk, "Imported (test)");
  EXPECT_EQ(General::DayNames.at(1), "Day one");
}

TEST_F(Application, StartWithoutALanguageFileKeepsTheBuiltInTexts) {
  UseLanguage("Klingon");
  ASSERT_TRUE(Start());
  // The caption is an optional, so this tells a caption that was not set from one set to an empty
  // text.
  EXPECT_FALSE(shell.window->caption.has_value());
  EXPECT_EQ(shell.applicationTitle, "");
  EXPECT_EQ(tools().Get("ID_New").caption, "New");
  EXPECT_EQ(tools().Get("ID_ConnectDisconnect").caption, "ConnectDisconnect");
  EXPECT_EQ(General::DayNames.at(1), "");
  EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(Application, WithoutADocumentEveryDocumentToolIsDisabled) {
  ASSERT_TRUE(Start());
  // The names come from the program's own list, so a tool added to that list is checked here
  // without a change to the test.
  for (const std::string& id : VireoStudio::DocumentTools()) EXPECT_FALSE(tools().Get(id).enabled) << id;
  for (const char* id :
       {"ID_File", "ID_New", "ID_Open", "ID_Exit", "ID_Language", "ID_Templates", "ID_Help", "ID_Window",
        "ID_Tools", "ID_MSWord", "ID_About", "ID_Resources", "ID_Options", "ID_ReportStyles",
        "ID_ConnectDisconnect"})
    EXPECT_TRUE(tools().Get(id).enabled) << id;
  // Commands the program does not have yet are disabled even without a document.
  EXPECT_FALSE(tools().Get("ID_ArisImports").enabled);
  // The repository client is not connected; undo and redo wait for a document.
  for (const char* id : {"ID_ManageProcesses", "ID_Synchronize", "ID_ImportVerticals", "ID_Undo", "ID_Redo"})
    EXPECT_FALSE(tools().Get(id).enabled) << id;
  // Redrawing must be on again once the start has set the states of the tools.
  EXPECT_TRUE(tools().Redraw());
}

TEST_F(Application, StartGivesTheToolsTheirFirstValues) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(tools().Get("ID_Font").items, (std::vector<std::string>{"DejaVu Sans", "Liberation Serif"}));
  // This font is not among the two listed above: the field's text is set independently of its
  // list.
  EXPECT_EQ(tools().Get("ID_Font").text, "Times New Roman");
  EXPECT_EQ(tools().Get("ID_FontSize").text, "10");
  EXPECT_EQ(tools().Get("ID_Shape").tag, "1");
  EXPECT_EQ(tools().Get("ID_DrawWidth").tag, "1");
  EXPECT_EQ(tools().Get("ID_ShapeAligment").tag, "0");
  EXPECT_EQ(tools().Get("ID_LineStyle").tag, "1");
  EXPECT_EQ(tools().Get("ID_Grid").state, 1);
  EXPECT_EQ(shell.window->winTemplatesVisible, true);
}

TEST_F(Application, AFailedStartIsReportedAfterTheSplashHasGone) {
  shell.createFailure = com::ComError(429, "The main window cannot be created", "frmMain.Load");
  EXPECT_FALSE(Start());
  const studio_test::Journal& journal = shell.journal;
  // The box must be found before its place is compared, so that a start that reports nothing fails
  // here.
  ASSERT_GE(journal.indexOf("box "), 0);
  EXPECT_LT(journal.indexOf("splash unloaded"), journal.indexOf("box "));
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].caption, "Flowquill - [429]");
  // The source is a chain: it begins where the error arose, and each level it passes through
  // appends its own name, so the outermost, General.Main, stands last.
  EXPECT_EQ(boxes.messages[0].text,
            "Error: 429\rDescription: The main window cannot be created\r"
            "Source: frmMain.Load cApplication.AppInit()  General.Main(70) ");
  EXPECT_EQ(General::oApplication, nullptr);
  // A failed start answers with false; the shell is not asked to end the process.
  EXPECT_EQ(journal.indexOf("process ended"), -1);
}

// A settings file the XML layer refuses is an unusable one like any malformed file: the start
// reports the missing setting and ends, and the log keeps why the file was refused.
TEST_F(Application, AStartWithARefusedSettingsFileReportsAndEnds) {
  // Each content is paired with a part of the reason the log must hold. The nested one has 100000
  // levels, far enough to exceed the XML layer's limit, and its expected text is built from that
  // limit so that the two cannot drift apart.
  const std::pair<std::string, std::string> files[] = {
      {testkit::NestedDocument("Settings", 100000),
       "nested deeper than " + std::to_string(xml::kMaxNestingDepth) + " levels"},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE Settings [<!ENTITY a \"aaaa\">]>\n<Settings>&a;</Settings>\n",
       "document type declaration"},
  };
  for (const auto& [content, reason] : files) {
    testkit::WriteAll(home.file("BPSettings.xml"), content);
    // The log and the messages of the round before are cleared, or an old reason could satisfy the
    // search below. Removing a file that does not exist is no error, so the first round passes
    // too.
    std::filesystem::remove(home.file("VireoPrefs.Log"));
    boxes.messages.clear();
    EXPECT_FALSE(Start());
    ASSERT_EQ(boxes.messages.size(), 1u);
    // The part before the dash is empty here, whereas a start that fails later, at the main
    // window, already shows "Flowquill".
    EXPECT_EQ(boxes.messages[0].caption, " - [91]");
    EXPECT_TRUE(testkit::EndsWith(boxes.messages[0].text, " General.Main(40) ")) << boxes.messages[0].text;
    EXPECT_EQ(General::oApplication, nullptr);
    EXPECT_NE(testkit::ReadAll(home.file("VireoPrefs.Log")).find(reason), std::string::npos) << reason;
  }
}

TEST_F(Application, AToolMissingFromTheToolbarFailsTheStartWithItsChain) {
  // The hook changes the window before the start sets the tool states, so the status pass meets a
  // toolbar without this tool.
  shell.prepareWindow = [](studio_test::FakeMainWindow& window) { window.tools.Remove("ID_Find"); };
  EXPECT_FALSE(Start());
  // Error 9 has a text of its own in the box; the log keeps the whole chain.
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, "El elemento solicitado no existe.");
  // The box shows 60009 where the log keeps the plain 9. An error without a text of its own, such
  // as 429, shows its number unchanged.
  EXPECT_EQ(boxes.messages[0].caption, "Flowquill - [60009]");
  // One reported error makes two log calls; the first carries the number and the chain.
  ASSERT_EQ(logger.calls.size(), 2u);
  EXPECT_EQ(logger.calls[0].number, 9);
  EXPECT_TRUE(
      testkit::EndsWith(logger.calls[0].source,
                        " cApplication.ToolbarChangeStatus()  cApplication.AppInit()  General.Main(70) "))
      << logger.calls[0].source;
}

TEST_F(Application, ACommandLineWithoutAnExistingFileOpensNothing) {
  for (const std::string& line :
       {std::string("   "), home.file("missing.wfz"), " " + home.file("BPSettings.xml")}) {
    // The line is set before the start, which is when it is read. Blank text, a path without a
    // file and a path behind a leading space must all let the program run without a message.
    shell.commandLine = line;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(boxes.messages.empty()) << "[" << line << "]";
    // Drops this round's application, so the next line meets a fresh start.
    General::oApplication.reset();
  }
}

TEST_F(Application, TheCloseBoxSavesTheLayoutUnloadsAndEnds) {
  ASSERT_TRUE(Start());
  tools().SetVisible("ID_Find", false);
  // Raising the window's destroy event stands for the user's click on the close box and runs the
  // whole close.
  shell.window->DestroyEvent.Raise();
  const studio_test::Journal& journal = shell.journal;
  // The layout has to be stored while the window and its tools still exist.
  EXPECT_LT(journal.indexOf("layout saved"), journal.indexOf("main window unloaded"));
  EXPECT_LT(journal.indexOf("main window unloaded"), journal.indexOf("process ended"));
  EXPECT_TRUE(boxes.messages.empty());

  // The next start restores the stored layout.
  General::oApplication.reset();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(tools().Get("ID_Find").visible);
  // The counterpart to the hidden tool: a layout that hid everything would fail here.
  EXPECT_TRUE(tools().Get("ID_Copy").visible);
}

TEST_F(Application, AnErrorWhileClosingIsReportedAndTheProgramStillEnds) {
  ASSERT_TRUE(Start());
  shell.window->toolbar.saveFailure = com::ComError(70, "Permission denied", "");
  shell.window->DestroyEvent.Raise();
  ASSERT_EQ(boxes.messages.size(), 1u);
  // The planted error has an empty source, so the chain consists of the two methods it passed
  // through on its way out.
  EXPECT_EQ(boxes.messages[0].text,
            "Error: 70\rDescription: Permission denied\rSource:  cCustomize.ToolBarSaveSettings()  "
            "cApplication.AppClose() ");
  EXPECT_GE(shell.journal.indexOf("process ended"), 0);
  // Saving the layout fails before the unload is reached, so that step is skipped, yet the process
  // still ends.
  EXPECT_EQ(shell.journal.indexOf("main window unloaded"), -1);
}

TEST_F(Application, LanguageAndSkinChangeThroughTheNotifier) {
  UseLanguage("Testing");
  ASSERT_TRUE(Start());
  // This changes the stored choice and the folder; the tools keep their texts until the notifier
  // is raised on the next line.
  UseLanguage("English", testkit::DataPath("languages"));
  app().oNotifier().ChangeLanguageNow();
  EXPECT_EQ(tools().Get("ID_New").caption, "&New...");
  EXPECT_EQ(tools().Get("ID_ConnectDisconnect").caption, "&Connect...");
  EXPECT_EQ(shell.window->caption, "Flowquill");
  EXPECT_EQ(shell.applicationTitle, "Flowquill");
  UseLanguage("Spanish", testkit::DataPath("languages"));
  app().oNotifier().ChangeLanguageNow();
  EXPECT_EQ(tools().Get("ID_New").caption, "&Nuevo...");

  // A skin of other colours reaches the toolbar and the window.
  testkit::WriteAll(
      home.file("Night.sk"),
      "<Skin><ToolbarBackColor>203040</ToolbarBackColor><ToolbarForeColor>FFFFFF</ToolbarForeColor>"
      "<ApplicationBackColor>101010</ApplicationBackColor><SplitterBackColor/></Skin>");
  // The setters work on a constant object, and on temporaries elsewhere in these tests, because
  // they write to the stored settings rather than to the object. The application picks the skin up
  // from there.
  const cCustomize settings;
  settings.SetSkinsPath(home.path());
  settings.SetCurrentSkin("Night");
  // The start has already journaled a "window skin", so finding that name later proves nothing
  // new. The length taken here and the last entry show that the notifier added one.
  const size_t skinsBefore = shell.journal.entries.size();
  app().oNotifier().ChangeSkinNow();
  // The six digits are read as one hexadecimal number in the order written: 203040 gives 0x203040,
  // with no bytes swapped.
  EXPECT_EQ(shell.window->toolbar.backColor, 0x203040);
  EXPECT_EQ(shell.window->toolbar.foreColor, 0xFFFFFF);
  EXPECT_GT(shell.journal.indexOf("window skin"), -1);
  EXPECT_EQ(shell.journal.entries.back(), "window skin");
  EXPECT_GT(shell.journal.entries.size(), skinsBefore);
}

TEST_F(Application, NotifierHandlersPassTheirErrorsToTheRaiser) {
  ASSERT_TRUE(Start());
  // Emptying the settings after the start makes the language change fail with error 91. It must
  // come out of the notifier call itself, unlike an error in a tool click, which ends in a message
  // box.
  testkit::WriteAll(home.file("BPSettings.xml"), "<Settings/>");
  EXPECT_COM_ERROR(app().oNotifier().ChangeLanguageNow(), 91,
                   " cApplication.ChangeLanguageApplication()  cApplication.ChangeLanguage() "
                   " cApplication.oNotifier_ChangeLanguageNow() ");
}

TEST_F(Application, ToolClicksRunTheWindowCommands) {
  ASSERT_TRUE(Start());
  // The command acts on the state the tool holds at the click: with 0 the templates pane is
  // hidden, with 1 it is shown.
  tools().SetState("ID_Templates", 0);
  tools().Click("ID_Templates");
  tools().SetState("ID_Templates", 1);
  tools().Click("ID_Templates");
  tools().SetState("ID_Templates", 2);
  tools().Click("ID_Templates");
  tools().Click("ID_TileVertically");
  tools().Click("ID_BusinessProcess");
  // The lower-case name must still reach the exit command, so tool names are matched without
  // regard to case.
  tools().Click("id_exit");
  // Takes the last three entries. The start alone journals at least that many, so the iterator
  // stays inside the list.
  std::vector<std::string> tail(shell.journal.entries.end() - 3, shell.journal.entries.end());
  EXPECT_GE(shell.journal.indexOf("pane hidden"), 0);
  EXPECT_LT(shell.journal.indexOf("pane hidden"), shell.journal.indexOf("pane shown"));
  EXPECT_GE(shell.journal.indexOf("arrange 2"), 0);
  EXPECT_EQ(tail, (std::vector<std::string>{"layout saved", "main window unloaded", "process ended"}));
}

TEST_F(Application, AFailingCommandIsReportedWithTheDispatcherLocation) {
  ASSERT_TRUE(Start());
  shell.window->arrangeFailure = com::ComError(91, "Object variable not set", " frmMain.Arrange() ");
  // The dispatcher is the outermost level for a click: it reports the error in a box and lets
  // nothing escape to the toolbar.
  EXPECT_NO_THROW(tools().Click("ID_Cascade"));
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_TRUE(
      testkit::EndsWith(boxes.messages[0].text, " frmMain.Arrange()  cApplication.oToolMain_ToolClick() "));
  EXPECT_EQ(logger.calls.size(), 2u);
}

TEST_F(Application, EnablingTheMainWindow) {
  ASSERT_TRUE(Start());
  // Disabling comes first, since a window nobody touched could pass the check for enabled.
  app().AppEnabled(false);
  EXPECT_FALSE(shell.window->enabled);
  app().AppEnabled(true);
  EXPECT_TRUE(shell.window->enabled);
}

TEST_F(Application, OptionsAreFollowedBySkinAndRecentFiles) {
  ASSERT_TRUE(Start());
  for (bool skinChanged : {true, false}) {
    // Plays the user in the options dialog: it edits the recent files and tells the notifier what
    // changed. Emptying the list first keeps it at one file in the second round as well.
    shell.window->options = [skinChanged](VireoStudio::VireoHerald& notifier) {
      cCustomize().DeleteAllRecentUsed();
      cCustomize().AddRecentUsedFile("/work/Order.wfz");
      notifier.ChangeSkin(skinChanged);
      notifier.ChangeLanguage(false);
    };
    // Entries from here on belong to this click, so the skin the start applied is not counted.
    const size_t before = shell.journal.entries.size();
    tools().Click("ID_Options");
    const std::vector<std::string> after(shell.journal.entries.begin() + long(before),
                                         shell.journal.entries.end());
    // front() on an empty vector is undefined, hence the stop here.
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "options shown");
    EXPECT_EQ(std::count(after.begin(), after.end(), "window skin"), skinChanged ? 1 : 0) << skinChanged;
    // The recent-file tools are refreshed in both rounds, whether or not the skin changed.
    EXPECT_TRUE(tools().Get("ID_MRU1").visible);
    EXPECT_EQ(tools().Get("ID_MRU1").tag, "/work/Order.wfz");
    EXPECT_FALSE(tools().Get("ID_MRU2").visible);
  }
}

}  // namespace
