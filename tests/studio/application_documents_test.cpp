/*
 * Drives the application through its tools, dialogs and window events and checks how it manages
 * open documents: the window list, recent files, saving, closing and quitting, and which commands
 * reach the active document. The fixture starts the program on a fake shell, where prepared
 * answers and file names stand in for the user and a journal records what the program asked for.
 * Opening a document gives it a key, which also names its entry in the window list. Tests then
 * compare the open documents, the tools and the recorded calls, and these must agree after each
 * step.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "document_home.h"
#include "fake_shell.h"
#include "later_commands.h"
#include "program_home.h"
#include "testkit.h"
#include "tool_layout.h"
#include "tool_states.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::FakeDocumentWindow;
using studio_test::FakeShell;
using studio_test::JournalUi;
using VireoStudio::Tool;
using VireoStudio::ToolModel;

// Makes a file read-only while it lives, so that saving into it fails.
class ReadOnly {
 public:
  explicit ReadOnly(std::string path) : path_(std::move(path)) { ::chmod(path_.c_str(), 0444); }
  // Gives back write permission whenever the scope is left, also through a failed ASSERT, so that
  // a later save or cleanup is not blocked. The mode is set to 0644, whatever it was before.
  ~ReadOnly() { ::chmod(path_.c_str(), 0644); }
  // A copy would make the file writable again as soon as it was destroyed, while the original
  // still lived.
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  std::string path_;
};

class AppDocuments : public studio_test::ProgramHome {
 protected:
  // The keys come in the order of the application's document list, so comparisons check the order
  // as well as the content.
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (cDocument* document : app().Documents()) keys.push_back(document->DocKey);
    return keys;
  }
  // Hidden slots are skipped, so the result holds as many entries as there are recent files on
  // show, from none to four.
  std::vector<std::string> RecentTags() {
    std::vector<std::string> tags;
    for (int i = 1; i <= 4; ++i)
      if (const Tool& tool = tools().Get("ID_MRU" + std::to_string(i)); tool.visible)
        tags.push_back(tool.tag);
    return tags;
  }
  // The questions asked, without the notices.
  std::vector<ui::Message> Questions() const {
    // A message that offers only Ok counts as a notice. Leaving those out keeps the counts of save
    // questions independent of error messages shown between them.
    std::vector<ui::Message> questions;
    for (const ui::Message& message : boxes.messages)
      if (message.buttons != ui::Buttons::Ok) questions.push_back(message);
    return questions;
  }
};

TEST_F(AppDocuments, RecentFilesHoldTheFourNewestAndSurviveARestart) {
  std::vector<std::string> paths;
  // One file more than the four slots hold, so the first one opened has to drop out of the list.
  for (int i = 1; i <= 5; ++i) paths.push_back(Example("Claims" + std::to_string(i) + ".wfz"));
  for (const std::string& path : paths) OpenByDialog(path);
  ASSERT_EQ(app().Documents().size(), 5u);
  // The captions checked below are in their shortened form, so the folder's path has to be a long
  // one for this test.
  ASSERT_GT(folder.path().size(), 25u);

  const std::vector<std::string> newest = {paths[4], paths[3], paths[2], paths[1]};
  // A new cCustomize reads the stored list, so this checks what was saved, and the next line what
  // the tools show.
  EXPECT_EQ(cCustomize().GetRecentUsed(), newest);
  EXPECT_EQ(RecentTags(), newest);
  // The caption is the slot number as the menu's access key, the first three characters of the
  // path, ".../" and the file name. A folder that begins with "/tmp" gives "&1
  // /tm.../Claims5.wfz".
  EXPECT_EQ(tools().Get("ID_MRU1").caption, "&1 " + folder.path().substr(0, 3) + ".../Claims5.wfz");
  EXPECT_EQ(tools().Get("ID_MRU4").caption, "&4 " + folder.path().substr(0, 3) + ".../Claims2.wfz");

  // Reopening a listed file moves it to the top without opening it twice.
  tools().Click("ID_MRU3");
  EXPECT_EQ(app().Documents().size(), 5u);
  // Slot 3 held the third file. It moves to the front, and the two that stood before it each shift
  // down by one.
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));

  // A new program over the same config folder shows the same list.
  General::oApplication.reset();
  // The old application was released first, so the list can only come from what was stored. The
  // documents themselves are not opened again.
  ASSERT_TRUE(General::Main(shell));
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));
  EXPECT_FALSE(tools().Get("ID_MRU1").caption.empty());

  // A listed file that has gone is reported, and nothing opens.
  std::remove(paths[4].c_str());
  // After the reordering, slot 2 holds the fifth file, the one just removed.
  tools().Click("ID_MRU2");
  ASSERT_FALSE(boxes.messages.empty());
  EXPECT_EQ(boxes.messages.back().text, "'" + paths[4] + "' does not exist.");
  EXPECT_TRUE(app().Documents().empty());
}

TEST_F(AppDocuments, TheWindowListFollowsOpensAndClosesAndKeysAreNeverReused) {
  const std::string first = Example("First.wfz");
  const std::string second = Example("Second.wfz");
  const std::string third = Example("Third.wfz");
  OpenByDialog(first);
  // These ids are in lower case, so a tool's id is lowered before it is looked up. The navigation
  // set below is spelled in lower case for the same reason.
  const std::set<std::string> later = VireoStudio::LaterCommands();
  // The net shown is the root: there is no net above it to go to.
  const std::set<std::string> navigation = {"id_rootnet", "id_parentnet"};
  for (const std::string& id : VireoStudio::DocumentTools()) {
    if (!later.contains(com::LCase(id))) {
      EXPECT_EQ(tools().Get(id).enabled, !navigation.contains(com::LCase(id))) << id;
    }
  }
  OpenByDialog(second);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1", "K|2"}));
  EXPECT_EQ(WindowList(),
            (std::vector<std::string>{General::ShortenPath(first), General::ShortenPath(second)}));
  // The separator comes before the first entry; the last one opened is ticked.
  const std::vector<std::string>& menu = tools().Get("ID_Window").entries;
  // Four fixed entries, the separator at index 4, then the two windows.
  ASSERT_EQ(menu.size(), 7u);
  EXPECT_EQ(menu[4], VireoStudio::kSeparatorTool);
  EXPECT_EQ(tools().Get("K|2").state, 1);
  EXPECT_EQ(tools().Get("K|1").state, 0);
  EXPECT_EQ(app().ActiveDocument(), app().Document("K|2"));

  // The first window becomes the active one, and closes.
  windowOf(*app().Document("K|1")).ActivateFormEvent.Raise();
  // The event comes from the window, as when the user clicks on it, and the application has to
  // follow with its active document and the tick in the list.
  EXPECT_EQ(app().ActiveDocument(), app().Document("K|1"));
  EXPECT_EQ(tools().Get("K|1").state, 1);
  tools().Click("ID_Close");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|2"}));
  EXPECT_EQ(WindowList(), (std::vector<std::string>{General::ShortenPath(second)}));
  // The remaining document becomes active without an activation event from its window.
  EXPECT_EQ(app().ActiveDocument(), app().Document("K|2"));
  EXPECT_TRUE(app().ExistFileInApp(second));
  EXPECT_FALSE(app().ExistFileInApp(first));

  OpenByDialog(third);
  // K|1 is free again by now, yet the third document gets a new number. An old key can thus never
  // lead to a different document.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|2", "K|3"}));
  EXPECT_TRUE(app().AppDocCloseAll());
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(WindowList().empty());
  EXPECT_EQ(app().ActiveDocument(), nullptr);
  // With no document open every document tool is off, so the commands that come later need no
  // exception here.
  for (const std::string& id : VireoStudio::DocumentTools()) EXPECT_FALSE(tools().Get(id).enabled) << id;
  // Closing with no document open does nothing.
  EXPECT_NO_THROW(tools().Click("ID_Close"));
  OpenByDialog(first);
  // Closing all documents does not restart the numbering either.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|4"}));
}

TEST_F(AppDocuments, OpeningAnOpenPathActivatesItsWindow) {
  const std::string claims = Example("Claims.wfz");
  const std::string other = Example("Other.wfz");
  OpenByDialog(claims);
  OpenByDialog(other);
  FakeDocumentWindow& window = windowOf(*app().Document("K|1"));
  // Opening may already have shown the window, so only the increase by one is checked further
  // down.
  const auto shown = std::ranges::count(window.calls, "ShowWindow");
  OpenByDialog(claims);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1", "K|2"}));
  EXPECT_EQ(std::ranges::count(window.calls, "ShowWindow"), shown + 1);
  EXPECT_EQ(RecentTags().front(), claims);

  // A name that differs in letter case is another file.
  const std::string lower = Example("claims.wfz");
  // The two names differ only in case, so this step needs a file system that keeps them as
  // separate files.
  OpenByDialog(lower);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1", "K|2", "K|3"}));
  EXPECT_EQ(app().Document("K|3")->Caption(), lower);
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{lower, claims, other}));

  // From the command line an open file is answered with a message.
  boxes.messages.clear();
  app().AppDocOpenByShell(other);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, "'" + other + "' is already open.");
  EXPECT_EQ(Keys().size(), 3u);
}

// Links and other spellings of an open file's path lead to its window, never to a second
// document that would overwrite the first one's edits.
TEST_F(AppDocuments, AFileIsOneDocumentWhicheverPathLeadsToIt) {
  const std::string claims = Example("Claims.wfz");
  const std::string other = Example("Other.wfz");
  std::filesystem::create_symlink(claims, folder.file("link.wfz"));
  // A hard link has a path of its own that resolves to nothing else. Comparing resolved paths
  // would miss it, so the files themselves have to be compared.
  std::filesystem::create_hard_link(claims, folder.file("hard.wfz"));
  std::filesystem::create_directory_symlink(folder.path(), folder.file("again"));
  OpenByDialog(claims);
  OpenByDialog(other);
  FakeDocumentWindow& window = windowOf(*app().Document("K|1"));
  for (const std::string& path :
       {folder.file("link.wfz"), folder.file("hard.wfz"), folder.file("again/Claims.wfz")}) {
    SCOPED_TRACE(path);
    const auto shown = std::ranges::count(window.calls, "ShowWindow");
    OpenByDialog(path);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1", "K|2"}));
    EXPECT_EQ(std::ranges::count(window.calls, "ShowWindow"), shown + 1);
    // The recent files keep the path under which the document was first opened, not the link that
    // led to it this time.
    EXPECT_EQ(RecentTags(), (std::vector<std::string>{claims, other}));
    EXPECT_TRUE(app().ExistFileInApp(path));
  }
  boxes.messages.clear();
  app().AppDocOpenByShell(folder.file("hard.wfz"));
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, "'" + folder.file("hard.wfz") + "' is already open.");
  EXPECT_EQ(Keys().size(), 2u);

  // A copy is not saved onto the file another window has open: the user is told and asked
  // for another name (here cancelled).
  const std::string original = testkit::ReadAll(claims);
  // Makes the second document active, since Save As works on the active one.
  tools().Click("K|2");
  boxes.messages.clear();
  boxes.files = {folder.file("link.wfz")};
  tools().Click("ID_SaveAs");
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, "A document with this name is open. Choose another name for the copy.");
  // The first dialog returns the link and is refused. The second finds no file prepared, which
  // counts as cancelled and ends the command.
  EXPECT_EQ(boxes.saveChoices.size(), 2u);
  EXPECT_EQ(app().Document("K|2")->Caption(), other);
  EXPECT_EQ(testkit::ReadAll(claims), original);
  // The refused save must not have replaced the link by a regular file either.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.wfz")));
}

TEST_F(AppDocuments, TheCommandLineOpensItsDocumentAndABrokenOneIsReported) {
  // The fixture has already started a program. It is released before the command line is set, and
  // Main then starts a new one that reads it.
  General::oApplication.reset();
  shell.commandLine = Example("Claims.wfz");
  ASSERT_TRUE(General::Main(shell));
  ASSERT_EQ(Keys(), (std::vector<std::string>{"K|1"}));
  EXPECT_TRUE(windowOf(*app().ActiveDocument()).WasAsked("ShowWindow"));
  EXPECT_EQ(RecentTags().front(), shell.commandLine);
  EXPECT_TRUE(tools().Get("ID_Save").enabled);
  General::oApplication.reset();

  // A relative name is the same file as its full path.
  const std::string full = shell.commandLine;
  // Relative to the current directory of the test. The caption checked below is the full path, so
  // the name is completed before it is stored.
  shell.commandLine = std::filesystem::relative(full).string();
  ASSERT_TRUE(General::Main(shell));
  EXPECT_EQ(app().ActiveDocument()->Caption(), full);
  OpenByDialog(folder.path() + "/./Claims.wfz");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1"}));

  General::oApplication.reset();
  shell.commandLine = folder.file("Broken.wfz");
  // Both elements are left open, so the file exists but cannot be parsed as XML.
  testkit::WriteAll(shell.commandLine, "<BPDefinition><Nets>");
  boxes.messages.clear();
  // The program starts all the same, with no document open and one message that names the file.
  ASSERT_TRUE(General::Main(shell));
  EXPECT_TRUE(Keys().empty());
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_NE(boxes.messages[0].text.find("Broken.wfz"), std::string::npos) << boxes.messages[0].text;
  EXPECT_TRUE(WindowList().empty());

  // Chosen in the open dialog it is reported the same way: a sentence, not an error report
  // with its source.
  OpenByDialog(shell.commandLine);
  ASSERT_EQ(boxes.messages.size(), 2u);
  EXPECT_EQ(boxes.messages[1].text, boxes.messages[0].text);
  EXPECT_EQ(boxes.messages[1].text.find("Source"), std::string::npos) << boxes.messages[1].text;
  EXPECT_TRUE(Keys().empty());
  // The file that failed to open does not enter the recent files. The one entry comes from the
  // earlier starts in this test.
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{folder.file("Claims.wfz")}));
}

TEST_F(AppDocuments, AWindowTheUserClosesLeavesTheListsAndHandsOnTheActiveDocument) {
  OpenByDialog(Example("First.wfz"));
  OpenByDialog(Example("Second.wfz"));
  cDocument* first = app().Document("K|1");
  // The close begins at the window here, not at a tool, so the application learns of it from the
  // window and has to bring its lists up to date.
  EXPECT_TRUE(windowOf(*app().Document("K|2")).UserCloses());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1"}));
  EXPECT_EQ(app().ActiveDocument(), first);
  EXPECT_EQ(WindowList().size(), 1u);
  EXPECT_EQ(tools().Get("K|1").state, 1);
  // The next command finds everything in order.
  tools().Click("ID_CloseAll");
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(app().ActiveDocument(), nullptr);
}

TEST_F(AppDocuments, SavingUnderAnotherNameRenamesItsEntryAndHeadsTheRecentFiles) {
  const std::string claims = Example("Claims.wfz");
  OpenByDialog(claims);
  const std::string copy = folder.file("Copy of claims.wfz");
  boxes.files.push_back(copy);
  tools().Click("ID_SaveAs");
  EXPECT_EQ(WindowList(), (std::vector<std::string>{General::ShortenPath(copy)}));
  // The entry keeps its key, and only its caption and tag change to the new path.
  EXPECT_EQ(tools().Get("K|1").tag, copy);
  // The old path stays in the recent files below the new one, although the application no longer
  // counts that file as open.
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{copy, claims}));
  EXPECT_TRUE(app().ExistFileInApp(copy));
  EXPECT_FALSE(app().ExistFileInApp(claims));
  // Saving under the same name changes neither list.
  app().ActiveDocument()->SetDocumentChanged(true);
  tools().Click("ID_Save");
  EXPECT_FALSE(app().ActiveDocument()->DocumentChanged());
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{copy, claims}));
}

TEST_F(AppDocuments, SaveAllSavesEveryDocument) {
  OpenByDialog(Example("First.wfz"));
  OpenByDialog(Example("Second.wfz"));
  // Marks the documents by hand, as nothing was edited. Without it the check after the save would
  // pass even if nothing had been saved.
  for (cDocument* document : app().Documents()) document->SetDocumentChanged(true);
  tools().Click("ID_SaveAll");
  for (cDocument* document : app().Documents()) EXPECT_FALSE(document->DocumentChanged()) << document->DocKey;
}

TEST_F(AppDocuments, CloseAllAndQuitStopAtADocumentWhoseSaveFails) {
  const std::string first = Example("First.wfz");
  OpenByDialog(first);
  OpenByDialog(Example("Second.wfz"));
  OpenByDialog(Example("Third.wfz"));
  app().Document("K|1")->SetDocumentChanged(true);
  app().Document("K|2")->SetDocumentChanged(true);
  {
    // Only the first document's file is blocked, and only within this block, so that the same
    // document can be saved afterwards.
    ReadOnly blocked(first);
    FakeDocumentWindow& window = windowOf(*app().Document("K|1"));
    // Drops the calls made while opening, so that the ShowWindow found below stems from the failed
    // close.
    window.calls.clear();
    tools().Click("ID_CloseAll");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1", "K|2", "K|3"}));
    // One question only: closing stops at the first document, before the second, which is changed
    // too, is asked about.
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].buttons, ui::Buttons::YesNoCancel);
    // The document that stayed open is the one in front, ticked in the window list.
    EXPECT_EQ(app().ActiveDocument(), app().Document("K|1"));
    EXPECT_TRUE(window.WasAsked("ShowWindow"));
    EXPECT_EQ(tools().Get("K|1").state, 1);
    EXPECT_EQ(tools().Get("K|3").state, 0);

    // Raising this event is how these tests quit. The first document is asked about again and
    // fails again, which brings the count to two.
    shell.window->DestroyEvent.Raise();
    EXPECT_EQ(Keys().size(), 3u);
    EXPECT_EQ(Questions().size(), 2u);
    // An index of -1 means that the journal has no such entry, so the program is still running.
    EXPECT_EQ(shell.journal.indexOf("process ended"), -1);
    EXPECT_EQ(shell.journal.indexOf("main window unloaded"), -1);
    EXPECT_TRUE(tools().Get("ID_Save").enabled);
  }
  // Saved now, and the second document's changes are let go.
  boxes.answers = {ui::Answer::Yes, ui::Answer::No};
  shell.window->DestroyEvent.Raise();
  EXPECT_TRUE(Keys().empty());
  // The two earlier questions and one each for the first and second documents. The third is
  // unchanged and closes without one.
  EXPECT_EQ(Questions().size(), 4u);
  EXPECT_GE(shell.journal.indexOf("process ended"), 0);
}

// Cancel is what Escape and closing the question give: only Yes and No let a document go.
TEST_F(AppDocuments, CancellingTheSaveQuestionStopsTheQuitWithTheDocumentsOpen) {
  OpenByDialog(Example("First.wfz"));
  OpenByDialog(Example("Second.wfz"));
  OpenByDialog(Example("Third.wfz"));
  app().Document("K|1")->SetDocumentChanged(true);
  app().Document("K|2")->SetDocumentChanged(true);

  // One answer is enough, since cancelling at the first document ends the quit before the second
  // is asked about.
  boxes.answers = {ui::Answer::Cancel};
  shell.window->DestroyEvent.Raise();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|1", "K|2", "K|3"}));
  EXPECT_TRUE(app().Document("K|1")->DocumentChanged());
  EXPECT_EQ(shell.journal.indexOf("process ended"), -1);
  EXPECT_EQ(shell.journal.indexOf("main window unloaded"), -1);

  // The first one's changes are let go; the second's question is cancelled.
  boxes.answers = {ui::Answer::No, ui::Answer::Cancel};
  tools().Click("ID_CloseAll");
  // What was closed before the cancel stays closed: the first document is gone, the second stopped
  // the command, and the third was not reached.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"K|2", "K|3"}));
  // The third was opened last and was active until now. The document that stopped the command
  // takes its place.
  EXPECT_EQ(app().ActiveDocument(), app().Document("K|2"));
  EXPECT_TRUE(app().Document("K|2")->DocumentChanged());
  // One question from the cancelled quit and two from this command.
  EXPECT_EQ(Questions().size(), 3u);
  EXPECT_EQ(shell.journal.indexOf("process ended"), -1);
}

TEST_F(AppDocuments, QuittingSavesTheRecentFilesWithTheirToolsHiddenInTheLayout) {
  const std::string claims = Example("Claims.wfz");
  OpenByDialog(claims);
  shell.window->DestroyEvent.Raise();
  EXPECT_GE(shell.journal.indexOf("process ended"), 0);
  EXPECT_EQ(cCustomize().GetRecentUsed(), (std::vector<std::string>{claims}));
  // The recent-file tools are hidden by the time the program ends, while the list itself is stored
  // separately, as the line above shows.
  EXPECT_FALSE(tools().Get("ID_MRU1").visible);
}

// ---- Command dispatch

TEST_F(AppDocuments, EveryToolIsRoutedOrWaitsDisabledForItsCommand) {
  OpenByDialog(Example("Claims.wfz"));
  const std::set<std::string> later = VireoStudio::LaterCommands();
  // Keys that select nothing to do.
  const std::set<std::string> none = {"ID_Group", "ID_UnGroup", VireoStudio::kSeparatorTool};
  // Goes through the whole layout, so a tool added there has to get an entry in the command table
  // or among the later commands, but not in both.
  for (const Tool* tool : tools().All()) {
    const std::string& id = tool->id;
    if (tool->type == VireoStudio::ToolType::Menu || tool->group == VireoStudio::kWindowListGroup ||
        id.rfind("ID_MRU", 0) == 0 || none.contains(id))
      continue;
    // The command table is asked with the id as it is spelled in the layout, the later commands
    // with the id in lower case.
    const bool routed = cApplication::CommandTable().contains(id);
    const bool waits = later.contains(com::LCase(id));
    // The lists and the zoom box act through their own events, never through a click.
    if (tool->type == VireoStudio::ToolType::ComboBox || tool->type == VireoStudio::ToolType::TextBox)
      EXPECT_FALSE(routed) << id;
    else
      EXPECT_NE(routed, waits) << id;
    if (waits) {
      EXPECT_FALSE(tool->enabled) << id;
    }
  }
  // A click on a disabled tool changes nothing.
  tools().Click("ID_ArisImports");
  tools().Click("ID_Synchronize");
  // Had either click been carried out, it could have opened or closed a document.
  EXPECT_EQ(Keys().size(), 1u);
}

TEST_F(AppDocuments, FileCommandsReachTheirHandlers) {
  // No file is prepared, so the dialog counts as cancelled. It is still recorded, which lets its
  // caption and filters be checked.
  tools().Click("ID_Open");
  ASSERT_EQ(boxes.openChoices.size(), 1u);
  EXPECT_EQ(boxes.openChoices[0].caption, "Flowquill");
  ASSERT_EQ(boxes.openChoices[0].filters.size(), 2u);
  EXPECT_EQ(boxes.openChoices[0].filters[0].patterns, (std::vector<std::string>{"*.wfz"}));
  EXPECT_TRUE(Keys().empty());
  // Without a document the document commands do nothing.
  for (const char* id : {"ID_Save", "ID_SaveAs", "ID_SaveAll", "ID_Close", "ID_CloseAll", "ID_Undo",
                         "ID_Redo", "ID_ProjectWindow", "ID_RootNet", "ID_ParentNet"})
    EXPECT_NO_THROW(tools().Click(id)) << id;
  EXPECT_TRUE(boxes.messages.empty());

  const std::string claims = Example("Claims.wfz");
  OpenByDialog(claims);
  // The folder of an opened file is remembered, and it is read here from the stored settings.
  EXPECT_EQ(cCustomize().GetPathLastOpened(), folder.path());
  // An empty entry cancels the save dialog, so the document keeps its name and the close that
  // follows asks nothing.
  boxes.files.push_back(std::nullopt);
  tools().Click("ID_SaveAs");
  EXPECT_EQ(boxes.saveChoices.size(), 1u);
  tools().Click("ID_Close");
  EXPECT_TRUE(Keys().empty());
  tools().Click("ID_Exit");
  EXPECT_GE(shell.journal.indexOf("process ended"), 0);
}

TEST_F(AppDocuments, PanelCommandsFollowTheToolState) {
  OpenByDialog(Example("Claims.wfz"));
  FakeDocumentWindow& window = windowOf(*app().ActiveDocument());
  struct Case {
    const char* tool;
    int32_t state;
    std::string call;
  };
  // State 1 shows the panel and state 0 hides it. Any other state, here 2, must make no call at
  // all.
  for (const Case& c :
       {Case{"ID_ProjectWindow", 1, "FormShow frmTrees"}, Case{"ID_ProjectWindow", 0, "FormHide frmTrees"},
        Case{"ID_DocumentationWindow", 1, "FormShow frmDocumentation"},
        Case{"ID_TasksWindow", 0, "FormHide frmTasks"}, Case{"ID_TasksWindow", 2, ""}}) {
    window.calls.clear();
    // The state is set before the click because the command acts on the state it finds: with 1 it
    // shows the panel.
    tools().SetState(c.tool, c.state);
    tools().Click(c.tool);
    EXPECT_EQ(window.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
        << c.tool << " " << c.state;
  }
}

TEST_F(AppDocuments, NetCommandsGoToTheParentAndTheRootNet) {
  OpenByDialog(Example("Claims.wfz"));
  cDocument& document = *app().ActiveDocument();
  const int32_t root = document.RootNetId();
  // Down two levels: a net whose parent is not the root net.
  const xml::Node deep =
      document.Nets().selectSingleNode("Net[NetParentId!=0 and NetParentId!=" + std::to_string(root) + "]");
  // Fatal, because the ids are read from this node next. A parent other than 0 and the root makes
  // the two commands end on different nets, so neither can pass in place of the other.
  ASSERT_TRUE(deep);
  const int32_t deepId = std::stoi(deep.selectSingleNode("NetId").text());
  const int32_t parentId = std::stoi(deep.selectSingleNode("NetParentId").text());
  document.LoadNet(deepId);
  document.DrawNet();
  tools().Click("ID_ParentNet");
  EXPECT_EQ(document.CurrentNetId(), parentId);
  // The first command has moved up a level, so the deep net is loaded again to give the second one
  // the same start.
  document.LoadNet(deepId);
  document.DrawNet();
  tools().Click("ID_RootNet");
  EXPECT_EQ(document.CurrentNetId(), root);
  // Moving between nets is not an edit and leaves nothing to undo.
  EXPECT_FALSE(tools().Get("ID_Undo").enabled);
  EXPECT_FALSE(tools().Get("ID_Redo").enabled);
  EXPECT_TRUE(tools().Redraw());
}

TEST_F(AppDocuments, TheDocumentLanguagesCommandEditsTheActiveDocumentsLanguages) {
  OpenByDialog(Example("Claims.wfz"));
  cDocument& document = *app().ActiveDocument();
  // Counts anew at each call, so it sees a language list that was replaced as well as one that was
  // changed in place.
  const auto languages = [&] {
    return document.GetLanguagesAvailablesforDoc().selectNodes("Language").size();
  };
  const size_t before = languages();
  // Puts a step into the history, so that the checks can tell whether the command keeps or clears
  // it.
  document.AddFileToDiskUndoRedo();
  tools().Click("ID_LanguageDoc");
  EXPECT_EQ(languages(), before);
  EXPECT_FALSE(document.DocumentChanged());
  EXPECT_TRUE(document.CanUndo());  // a cancelled dialog keeps the history

  // From here on the dialog is confirmed. The edit works on a copy of the languages, which the
  // document takes over only then.
  shell.window->languagesDialog.confirm = true;
  shell.window->languagesDialog.edit = [](const xml::Node& copy) {
    copy.appendChild(General::GetNewLanguage("Klingon", false));
  };
  tools().Click("ID_LanguageDoc");
  EXPECT_EQ(languages(), before + 1);
  EXPECT_TRUE(document.DocumentChanged());
  // A confirmed change clears the undo history, unlike the cancelled dialog above.
  EXPECT_FALSE(document.CanUndo());
  EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(AppDocuments, SaveAsPatternSavesTheActiveDocumentsSelection) {
  OpenByDialog(Example("Claims.wfz"));
  cDocument& document = *app().ActiveDocument();
  document.AddFileToDiskUndoRedo();
  // This "K|2" is the key of a shape in the diagram, not that of a document.
  windowOf(document).diagram.nodes().Item("K|2").setSelected(true);
  boxes.texts.push_back("Review");
  // The name is given without an extension, and the file is expected with ".wft" added.
  boxes.files.push_back(folder.file("Review"));
  tools().Click("ID_SaveAsPattern");
  EXPECT_TRUE(std::filesystem::exists(folder.file("Review.wft")));
  // Saving a pattern only reads the document, so the undo step added above is still there.
  EXPECT_TRUE(document.CanUndo());
}

TEST_F(AppDocuments, AWindowListEntryBringsItsWindowForward) {
  OpenByDialog(Example("First.wfz"));
  OpenByDialog(Example("Second.wfz"));
  FakeDocumentWindow& window = windowOf(*app().Document("K|1"));
  // After this only the calls caused by the click are left, and the list can be compared whole.
  window.calls.clear();
  tools().Click("K|1");
  EXPECT_EQ(window.calls, (std::vector<std::string>{"ShowWindow"}));
}

TEST_F(AppDocuments, ClicksWhileADocumentIsMirroredIntoTheToolsAreIgnored) {
  OpenByDialog(Example("First.wfz"));
  OpenByDialog(Example("Second.wfz"));
  FakeDocumentWindow& first = windowOf(*app().Document("K|1"));
  first.calls.clear();
  // Makes the handler click once only. Without it, later changes of the Undo tool, including those
  // a click causes, would click again.
  bool clicked = false;
  tools().ToolChangedEvent.Subscribe([&](const Tool& tool) {
    if (clicked || !VireoStudio::SameToolId(tool.id, "ID_Undo")) return;
    clicked = true;
    tools().Click("K|1");
  });
  // The activation updates the tools, the change of ID_Undo calls the handler, and the handler
  // clicks K|1 while the update is still under way.
  windowOf(*app().Document("K|2")).ActivateFormEvent.Raise();
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(first.calls.empty());
  // The same click works once the update is over, so the ignored one was held back by the update
  // and not by the entry.
  tools().Click("K|1");
  EXPECT_EQ(first.calls, (std::vector<std::string>{"ShowWindow"}));
}

TEST_F(AppDocuments, ActivatingADocumentOfNoKeyIsAFailureOfTheHandler) {
  // Both handlers report an unknown key with number 9 and add their own name as the source.
  EXPECT_COM_ERROR(app().oNotifier().DocActivate("K|9"), 9, " cApplication.oNotifier_DocActivate() ");
  EXPECT_COM_ERROR(app().oNotifier().DocDestroy("K|9"), 9, " cApplication.oNotifier_DocDestroy() ");
  // The failed handler leaves the tools answering clicks.
  OpenByDialog(Example("Claims.wfz"));
  // If the failed handlers had left the tools ignoring clicks, no document would open here.
  EXPECT_EQ(Keys().size(), 1u);
}

}  // namespace

namespace {

// Switching between documents keeps what each one can undo and shows it on the tools.
TEST_F(AppDocuments, ActivatingADocumentKeepsItsUndoHistory) {
  OpenByDialog(Example("First.wfz"));
  OpenByDialog(Example("Second.wfz"));
  cDocument& first = *app().Document("K|1");
  // Only the first document gets an undo step, so the state of the tools tells which document they
  // reflect.
  first.AddFileToDiskUndoRedo();
  ASSERT_TRUE(first.CanUndo());
  windowOf(*app().Document("K|2")).ActivateFormEvent.Raise();
  EXPECT_FALSE(tools().Get("Id_Undo").enabled);
  windowOf(first).ActivateFormEvent.Raise();
  EXPECT_TRUE(first.CanUndo());
  EXPECT_TRUE(tools().Get("Id_Undo").enabled);
  EXPECT_FALSE(tools().Get("Id_Redo").enabled);
}

// A closing active document hands its place on with the tools showing the new one's history,
// whether it has more to undo than the closed one or less.
TEST_F(AppDocuments, ClosingTheActiveDocumentShowsWhatTheNextOneCanUndo) {
  OpenByDialog(Example("First.wfz"));
  OpenByDialog(Example("Second.wfz"));
  OpenByDialog(Example("Third.wfz"));
  // The second and third documents get one step each and the first none, so the next closes lead
  // from less history to more, and then from more to less.
  app().Document("K|2")->AddFileToDiskUndoRedo();
  app().Document("K|3")->AddFileToDiskUndoRedo();
  ASSERT_TRUE(app().Document("K|2")->CanUndo());
  windowOf(*app().Document("K|1")).ActivateFormEvent.Raise();
  EXPECT_FALSE(tools().Get("Id_Undo").enabled);

  tools().Click("ID_Close");
  // The place goes to the last document in the list, not to the neighbour of the one that closed.
  ASSERT_EQ(app().ActiveDocument(), app().Document("K|3"));
  EXPECT_TRUE(tools().Get("Id_Undo").enabled);
  EXPECT_EQ(tools().Get("K|3").state, 1);
  // Undoing its only step leaves the third document with something to redo and nothing to undo,
  // the opposite of the second one, which follows it.
  app().Document("K|3")->Undo();
  ASSERT_FALSE(app().Document("K|3")->CanUndo());
  ASSERT_TRUE(app().Document("K|3")->CanRedo());
  EXPECT_TRUE(tools().Get("Id_Redo").enabled);

  tools().Click("ID_Close");
  ASSERT_EQ(app().ActiveDocument(), app().Document("K|2"));
  EXPECT_TRUE(tools().Get("Id_Undo").enabled);
  // The step the closed document could redo must not stay on show for this one.
  EXPECT_FALSE(tools().Get("Id_Redo").enabled);
}

}  // namespace

namespace {

// The zoom steps from the level in the zoom field, kept between 10 and 999; the field follows
// the document's zoom.
TEST_F(AppDocuments, ZoomStepsStayBetweenTenAndNineHundredNinetyNine) {
  OpenByDialog(Example("First.wfz"));
  cDocument& document = *app().ActiveDocument();
  struct Case {
    const char* tool;
    const char* level;
    int32_t expected;
  };
  // A step is 10 and its result is cut to the range: 995 would give 1005 and becomes 999, 15 would
  // give 5 and becomes 10.
  for (const Case& c :
       {Case{"ID_ZoomIn", "100", 110}, Case{"ID_ZoomIn", "995", 999}, Case{"ID_ZoomIn", "999", 999},
        Case{"ID_ZoomOut", "25", 15}, Case{"ID_ZoomOut", "15", 10}, Case{"ID_ZoomOut", "10", 10}}) {
    // The step starts from this text and not from the diagram's zoom: after the first case the
    // diagram stands at 110, yet "995" leads to 999.
    tools().SetText("ID_ZoomLevel", c.level);
    tools().Click(c.tool);
    EXPECT_EQ(windowOf(document).Diagram().xZoom(), c.expected) << c.tool << " at " << c.level;
    EXPECT_EQ(tools().Get("ID_ZoomLevel").text, std::to_string(c.expected)) << c.tool << " at " << c.level;
  }
  // A zoom step counts as a change to the document and can be undone, unlike a selection.
  EXPECT_TRUE(document.DocumentChanged());
  EXPECT_TRUE(document.CanUndo());
}

}  // namespace

namespace {

TEST_F(AppDocuments, SelectAllSelectsEveryShapeAndLinkOfTheNetShown) {
  OpenByDialog(Example("First.wfz"));
  cDocument& document = *app().ActiveDocument();
  diagram::FlowDiagram& diagram = windowOf(document).Diagram();
  // Without links the comparison of link counts below would hold for 0 and 0 and prove nothing.
  ASSERT_GT(diagram.linkCount(), 0);
  tools().Click("ID_SelectAll");
  EXPECT_EQ(int32_t(diagram.SelNodes().size()), diagram.nodes().Count());
  EXPECT_EQ(int32_t(diagram.SelLinks().size()), diagram.linkCount());
  EXPECT_FALSE(document.CanUndo());
  EXPECT_FALSE(document.DocumentChanged());
}

// The edit tools act on the active document, from one document into another through the
// clipboard they share; every one that changes the document is one undo step.
TEST_F(AppDocuments, EditToolsChangeTheActiveDocumentOneUndoStepEach) {
  OpenByDialog(Example("First.wfz"));
  diagram::FlowDiagram& from = windowOf(*app().ActiveDocument()).Diagram();
  // Starts from an empty selection, because the loop uses "nothing selected yet" to stop after the
  // first activity.
  from.deselectAll();
  for (diagram::FlowNode& node : from.nodes())
    if (node.Tag() == "Activity" && from.SelNodes().empty()) node.setSelected(true);
  ASSERT_EQ(from.SelNodes().size(), 1u);
  tools().Click("ID_Copy");

  OpenByDialog(Example("Second.wfz"));
  cDocument& document = *app().ActiveDocument();
  diagram::FlowDiagram& to = windowOf(document).Diagram();
  // The count as opened, on which all later counts are based.
  const int32_t shapes = to.nodes().Count();
  ASSERT_FALSE(document.CanUndo());
  // Paste, duplicate the pasted activity, and paste again, which finds the clipboard empty.
  tools().Click("ID_Paste");
  EXPECT_EQ(to.nodes().Count(), shapes + 1);
  tools().Click("ID_Duplicate");
  EXPECT_EQ(to.nodes().Count(), shapes + 2);
  // This paste adds no shape and no undo step: the first one emptied the clipboard, and Duplicate
  // did not fill it again.
  tools().Click("ID_Paste");
  EXPECT_EQ(to.nodes().Count(), shapes + 2);
  document.Undo();
  // One undo takes back the duplicate, and the first paste is still there to be undone.
  EXPECT_EQ(to.nodes().Count(), shapes + 1);
  EXPECT_TRUE(document.CanUndo());

  // Delete the pasted activity; cut one of the example's shapes and paste it back, a move that
  // gives it its key again.
  to.deselectAll();
  // Indexes start at 0, so Count() - 1 is the last shape.
  to.nodes().Item(to.nodes().Count() - 1).setSelected(true);
  tools().Click("ID_Delete");
  EXPECT_EQ(to.nodes().Count(), shapes);
  document.Undo();
  EXPECT_EQ(to.nodes().Count(), shapes + 1);
  to.deselectAll();
  to.nodes().Item(to.nodes().Count() - 1).setSelected(true);
  // Kept before the cut, as the shape is then gone from the diagram and can be asked for only by
  // its key.
  const std::string cut = to.SelectedNode()->Key();
  tools().Click("ID_Cut");
  EXPECT_FALSE(to.nodes().find(cut));
  tools().Click("ID_Paste");
  // The cut took one shape away and the paste brought it back, so the count is the same as before
  // both.
  EXPECT_EQ(to.nodes().Count(), shapes + 1);
  EXPECT_EQ(to.SelectedNode()->Key(), cut);
  document.Undo();
  document.Undo();
  // The two undos took back the paste and then the cut, which puts the shape back under its key.
  EXPECT_TRUE(to.nodes().find(cut));
  // Below the cut lies the first paste, and below it the document as it was opened.
  document.Undo();
  EXPECT_EQ(to.nodes().Count(), shapes);
  EXPECT_FALSE(document.CanUndo());
}

}  // namespace
