#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cCustomize.h"
#include "diagram/user_edits.h"
#include "document_home.h"
#include "net/net_lookup.h"

namespace {

using studio_test::DocumentHome;

// Restores a path's mode when the test ends.
class ModeChange {
 public:
  ModeChange(std::string path, mode_t mode) : path_(std::move(path)) { ::chmod(path_.c_str(), mode); }
  ~ModeChange() { ::chmod(path_.c_str(), 0755); }

 private:
  std::string path_;
};

class DocumentSave : public DocumentHome {
 protected:
  // Shows every net of the document shown in `window` in turn, so that each one's diagram is
  // written back into it, and ends on the root net.
  void VisitEveryNet() {
    for (int32_t id : {2, 3, 4, 5, 6, 1}) window->ChangeNetEvent.Raise(id);
  }
};

TEST_F(DocumentSave, SavedAndReopenedTheDocumentSavesByteForByteTheSame) {
  const std::string path = Example();
  std::unique_ptr<cDocument> first = Open(path);
  VisitEveryNet();
  ASSERT_TRUE(first->DocSave());
  EXPECT_FALSE(first->DocumentChanged());
  EXPECT_TRUE(ui.saveChoices.empty());
  EXPECT_TRUE(logged("DocChangeCaption " + path + " > " + path));
  const std::string saved = testkit::ReadAll(path);
  EXPECT_EQ(saved, first->GetDocumentAsXML());

  std::unique_ptr<cDocument> second = Open(path);
  VisitEveryNet();
  ASSERT_TRUE(second->DocSave());
  EXPECT_EQ(testkit::ReadAll(path), saved);
}

// The example is what the program itself writes: its first save changes nothing of its process
// model, the documentation and the sub-process lists included.
TEST_F(DocumentSave, TheExampleKeepsItsProcessModelWhenSaved) {
  const std::string path = Example();
  xml::Document shipped;
  ASSERT_TRUE(shipped.load(path));
  std::unique_ptr<cDocument> document = Open(path);
  ASSERT_TRUE(document->DocSave());
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  const auto text = [](const xml::Document& d, const std::string& path) {
    const xml::Node node = d.selectSingleNode(path);
    return node ? node.text() : std::string("<missing>");
  };
  EXPECT_EQ(text(saved, "//BusinessProcess/Documentation/Languages/Language/Description"),
            "How orders travel");
  for (const char* list : {"Activities", "States"}) {
    const std::string at = std::string("//BusinessProcess/SubProcesses/SubProcess[SubProId=5]/") + list;
    EXPECT_EQ(saved.selectSingleNode(at).xml(), shipped.selectSingleNode(at).xml()) << list;
  }
  constexpr const char* kProcess = "/BPDefinition/KorvanBPEngine/BusinessProcess";
  EXPECT_EQ(saved.selectSingleNode(kProcess).xml(), shipped.selectSingleNode(kProcess).xml());
}

// A shape of the shown net dragged with the mouse.
void Drag(diagram::FlowDiagram& flow, const std::string& key) {
  const diagram::Point at = studio_test::InsideOf(flow, flow.nodes().Item(key));
  flow.beginAction();
  diagram::ClickSelect(flow, at, false);
  diagram::MoveSelection(flow, 30, 20);
  studio_test::Release(flow, 1, {at.X + 30, at.Y + 20});
}

// A shape of the shown net dragged and another one deleted, as the user does with the mouse and
// the Delete key.
void DragAndDelete(diagram::FlowDiagram& flow) {
  Drag(flow, "K|2");
  flow.deselectAll();
  flow.nodes().Item("K|8").setSelected(true);
  flow.KeyDownEvent.Raise(46, 0);
}

// The save writes into the net only what changed on the diagram since it was last written; the
// file is the one that writing the whole diagram into the net before the save gives. A deletion
// leaves the Index of the shapes drawn after the deleted one as it was, and a gesture on one of
// them then writes that shape alone, between the others; the save numbers every shape by its
// place.
TEST_F(DocumentSave, TheFileIsTheOneAWholeWritingOfTheDiagramGives) {
  const std::string path = Example();
  const std::string shipped = testkit::ReadAll(path);
  std::vector<std::string> saved;
  for (bool whole : {false, true}) {
    testkit::WriteAll(path, shipped);
    std::unique_ptr<cDocument> document = Open(path);
    diagram::FlowDiagram& flow = window->diagram;
    const std::string last = flow.nodes().Item(flow.nodes().Count()).Key();
    const auto index = [&](const std::string& key) {
      return VireoCanvas::EntityOfKey(document->CurrentNet(), key).selectSingleNode("Properties/Index").text();
    };
    const std::string lastIndex = index(last);
    ASSERT_LT(flow.nodes().Item("K|8").Index(), flow.nodes().Count());
    DragAndDelete(flow);
    ASSERT_FALSE(flow.nodes().find("K|8"));
    EXPECT_EQ(index(last), lastIndex);
    Drag(flow, last);
    flow.deselectAll();
    EXPECT_EQ(index(last), lastIndex);
    // The net shown again writes the whole diagram into it first.
    if (whole) window->ChangeNetEvent.Raise(1);
    ASSERT_TRUE(document->DocSave());
    EXPECT_EQ(index(last), std::to_string(flow.nodes().Count()));
    saved.push_back(testkit::ReadAll(path));
  }
  EXPECT_EQ(saved[0], saved[1]);
  EXPECT_NE(saved[0], shipped);
}

// A net written by another program, its shapes without their place in the drawing order, takes
// what a whole writing of the diagram gives as it is drawn: the open state holds it, no undo step
// does, and the document counts as unchanged.
TEST_F(DocumentSave, ANetWrittenElsewhereTakesTheWholeWritingAsItIsDrawn) {
  const std::string path = Example("Claims.wfz", [](xml::Document& d) {
    for (const xml::Node& index : d.selectNodes("//Net[NetId=1]/Entities/Entity/Properties/Index"))
      index.parentNode().removeChild(index);
  });
  std::unique_ptr<cDocument> document = Open(path);
  const auto indexes = [&] { return document->CurrentNet().selectNodes("Entities/Entity/Properties/Index").size(); };
  const size_t shapes = document->CurrentNet().selectNodes("Entities/Entity").size();
  EXPECT_EQ(indexes(), shapes);
  EXPECT_FALSE(document->CanUndo());
  EXPECT_FALSE(document->DocumentChanged());
  DragAndDelete(window->diagram);
  while (document->CanUndo()) document->Undo();
  EXPECT_EQ(indexes(), shapes);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentSave, SaveAsAsksForTheFileAndRenamesTheDocumentOnlyOnceItIsWritten) {
  const std::string path = Example();
  std::unique_ptr<cDocument> document = Open(path);
  const std::string original = testkit::ReadAll(path);
  ui.files = {std::nullopt};
  EXPECT_FALSE(document->DocSaveAs());
  EXPECT_EQ(document->Caption(), path);

  ui.files = {folder.file("Copy")};
  ASSERT_TRUE(document->DocSaveAs());
  const std::string copy = folder.file("Copy.wfz");
  ASSERT_EQ(ui.saveChoices.size(), 2u);
  EXPECT_EQ(ui.saveChoices.back().fileName, "Claims.wfz");
  ASSERT_EQ(ui.saveChoices.back().filters.size(), 1u);
  EXPECT_EQ(ui.saveChoices.back().filters.front().patterns, std::vector<std::string>{"*.wfz"});
  EXPECT_EQ(document->Caption(), copy);
  EXPECT_EQ(window->caption, copy);
  EXPECT_TRUE(logged("DocChangeCaption " + path + " > " + copy));
  EXPECT_EQ(cCustomize().GetPathLastSaved(), folder.path());
  xml::Document written;
  ASSERT_TRUE(written.load(copy));
  EXPECT_EQ(written.selectSingleNode("/BPDefinition/Properties/FileName").text(), copy);
  EXPECT_EQ(testkit::ReadAll(path), original);
}

// A document with a file proposes that file in its folder, whatever folder was saved in last
// and whatever the process is called; a new document keeps proposing the process's name in the
// folder saved in last.
TEST_F(DocumentSave, SaveAsOfADocumentWithAFileProposesThatFile) {
  const std::string folderOfFile = folder.file("kept/here");
  std::filesystem::create_directories(folderOfFile);
  const std::string path = folderOfFile + "/Old name.wfz";
  std::filesystem::copy_file(Example(), path);
  std::unique_ptr<cDocument> document = Open(path);
  const std::string elsewhere = folder.file("elsewhere");
  cCustomize().SetLastSaved(elsewhere);
  ui.files = {std::nullopt};
  EXPECT_FALSE(document->DocSaveAs());
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_EQ(ui.saveChoices[0].folder, folderOfFile);
  EXPECT_EQ(ui.saveChoices[0].fileName, "Old name.wfz");

  std::filesystem::create_directories(elsewhere);
  ui.files = {elsewhere + "/New name.wfz"};
  ASSERT_TRUE(document->DocSaveAs());
  ui.files = {std::nullopt};
  EXPECT_FALSE(document->DocSaveAs());
  EXPECT_EQ(ui.saveChoices.back().folder, elsewhere);
  EXPECT_EQ(ui.saveChoices.back().fileName, "New name.wfz");

  std::unique_ptr<cDocument> fresh = NewDocument();
  ASSERT_TRUE(fresh->DocCreate(1, "Order handling", ""));
  fresh->DocShow();
  ui.files = {std::nullopt};
  EXPECT_FALSE(fresh->DocSaveAs());
  EXPECT_EQ(ui.saveChoices.back().folder, elsewhere);
  EXPECT_EQ(ui.saveChoices.back().fileName, "Order handling.wfz");
}

TEST_F(DocumentSave, ANewDocumentIsOfferedItsProcessNameOnOneLine) {
  std::unique_ptr<cDocument> document = NewDocument();
  ASSERT_TRUE(document->DocLoad(1, "", testkit::ReadAll(Example())));
  document->DocShow();
  ui.files = {folder.file("New.txt")};
  ASSERT_TRUE(document->DocSave());
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_EQ(ui.saveChoices.front().fileName, "Claims.wfz");
  EXPECT_TRUE(document->HasFile());
  EXPECT_TRUE(testkit::ReadAll(folder.file("New.txt.wfz")).find("<BPDefinition>") != std::string::npos);
}

// Where Save As starts and what it proposes, for a new process on a fresh config folder under a
// home of the test's own: the name typed for the process, the folder a first save went to
// ("" none), and the folder the dialog opens in ("~" the home, "@" the folder of the first
// save) with the name it proposes. The home holds a Documents folder unless the case says not.
// Once saved, the document proposes its own file.
struct SaveStartCase {
  const char* name;
  std::string processName;
  std::string earlierSave;
  std::string expectedFolder;
  std::string expectedName;
  bool documentsFolder = true;
};
void PrintTo(const SaveStartCase& c, std::ostream* out) { *out << c.name; }

class SaveAsStart : public DocumentHome, public testing::WithParamInterface<SaveStartCase> {
 protected:
  testkit::UserHome user;
};

TEST_P(SaveAsStart, OpensInTheDocumentsOrTheLastSavedFolderProposingTheProcessName) {
  const SaveStartCase& c = GetParam();
  if (c.documentsFolder) std::filesystem::create_directories(user.file("Documents"));
  ASSERT_TRUE(cCustomize().GetPathLastSaved().empty());
  std::unique_ptr<cDocument> document = NewDocument();
  ASSERT_TRUE(document->DocCreate(1, c.processName, ""));
  document->DocShow();
  const std::string earlier = folder.file(c.earlierSave);
  if (!c.earlierSave.empty()) {
    std::filesystem::create_directories(earlier);
    ui.files = {earlier + "/first"};
    ASSERT_TRUE(document->DocSave());
  }
  // Both the first save of a new document and every Save As ask the same way.
  ui.files = {std::nullopt, std::nullopt};
  EXPECT_FALSE(document->DocSaveAs());
  if (c.earlierSave.empty()) {
    EXPECT_FALSE(document->DocSave());
  }
  const std::string expected = c.expectedFolder == "@"   ? earlier
                               : c.expectedFolder == "~" ? user.path()
                                                         : user.file(c.expectedFolder.substr(2));
  for (const ui::FileChoice& choice :
       std::vector(ui.saveChoices.end() - (c.earlierSave.empty() ? 2 : 1), ui.saveChoices.end())) {
    EXPECT_EQ(choice.folder, expected);
    EXPECT_EQ(choice.fileName, c.expectedName);
  }
}

const SaveStartCase kSaveStartCases[] = {
    {"FirstSaveInTheDocumentsFolder", "Order handling", "", "~/Documents", "Order handling.wfz"},
    {"FirstSaveInTheHomeWithoutADocumentsFolder", "Order handling", "", "~", "Order handling.wfz", false},
    {"OnceSavedItsOwnFileInItsFolder", "Order handling", "projects/2024", "@", "first.wfz"},
    {"LineBreaksTabsAndRunsOfBlanksBecomeOneBlank", "  Claims\r\nand \t  refunds\t", "", "~/Documents",
     "Claims and refunds.wfz"},
    {"SlashesBecomeBlanks", "Buy/sell / trade", "", "~/Documents", "Buy sell trade.wfz"},
    {"FullStopsStay", "Release 1.2", "", "~/Documents", "Release 1.2.wfz"},
    {"DeleteAndOtherControlsGo",
     "Pay\x7f"
     "ments\xc2\x85"
     "due",
     "", "~/Documents", "Pay ments due.wfz"},
    {"LettersOutsideAsciiStay", "Tr\xc3\xa1mite de p\xc3\xb3liza", "", "~/Documents",
     "Tr\xc3\xa1mite de p\xc3\xb3liza.wfz"},
    {"ANameOfBlanksOnlyKeepsTheDocumentsFileName", "  \t ", "", "~/Documents", "Process1.wfz"},
    {"ALongNameIsCutToWhatAFileNameHolds", std::string(300, 'x'), "", "~/Documents",
     std::string(251, 'x') + ".wfz"},
    {"TheCutNeverSplitsALetter",
     [] {
       std::string name;
       for (int i = 0; i < 200; ++i) name += "\xc3\xa9";
       return name;
     }(),
     "", "~/Documents",
     [] {
       std::string name;
       for (int i = 0; i < 125; ++i) name += "\xc3\xa9";
       return name + ".wfz";
     }()},
};

INSTANTIATE_TEST_SUITE_P(Cases, SaveAsStart, testing::ValuesIn(kSaveStartCases),
                         [](const testing::TestParamInfo<SaveStartCase>& info) {
                           return std::string(info.param.name);
                         });

// The rights of the first profile, as "NetId/EntityId" in document order.
std::vector<std::string> Rights(const xml::Document& pDocument) {
  std::vector<std::string> rights;
  for (const xml::Node& right :
       pDocument.selectNodes("//BusinessProcess/Profiles/Profile[1]/Entities/Entity"))
    rights.push_back(right.selectSingleNode("NetId").text() + "/" +
                     right.selectSingleNode("EntityId").text());
  return rights;
}

void AddRight(xml::Document& pDocument, const std::string& pNetId, const std::string& pEntityId) {
  xml::Document right;
  ASSERT_TRUE(right.loadXML("<Entity><Type>Activity</Type><NetId>" + pNetId +
                            "</NetId><SubNetId>0</SubNetId>" + "<EntityId>" + pEntityId +
                            "</EntityId><Rights/></Entity>"));
  pDocument.selectSingleNode("//BusinessProcess/Profiles/Profile[1]/Entities")
      .appendChild(right.documentElement().cloneNode(true));
}

TEST_F(DocumentSave, TheSaveRunsTheRightsAndTheConsistencyPassesFirst) {
  const std::string path = Example("Claims.wfz", [](xml::Document& d) {
    AddRight(d, "1", "77");  // a shape the root net does not hold
    AddRight(d, "99", "1");  // a net that does not exist
    xml::WriteValue(d.selectSingleNode("//BusinessProcess/Activities/Activity[ActId=2]/SubProId"), "5");
  });
  std::unique_ptr<cDocument> document = Open(path);
  ASSERT_TRUE(document->DocSave());
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  EXPECT_EQ(Rights(saved), (std::vector<std::string>{"1/2", "1/5", "99/1"}));
  // the walk gave the activity back the sub-process its shape lies in
  EXPECT_EQ(saved.selectSingleNode("//BusinessProcess/Activities/Activity[ActId=2]/SubProId").text(), "0");
}

// A pass that fails stops the save before anything is asked or written, with the save's place.
TEST_F(DocumentSave, AFailingPassStopsTheSaveWithItsPlace) {
  const std::string path = Example("Claims.wfz", [](xml::Document& d) { AddRight(d, "1", "two"); });
  std::unique_ptr<cDocument> document = Open(path);
  const std::string original = testkit::ReadAll(path);
  EXPECT_COM_ERROR(document->DocSave(), com::kTypeMismatch,
                   " cDocument.ActualizarEntidades()  cDocument.DocSave() ");
  EXPECT_COM_ERROR(document->DocSaveAs(), com::kTypeMismatch,
                   " cDocument.ActualizarEntidades()  cDocument.DocSaveAs() ");
  EXPECT_TRUE(ui.saveChoices.empty());
  EXPECT_EQ(testkit::ReadAll(path), original);
}

// A target that cannot be written: the save fails with the read-only notice, the old file and
// the document's name stay.
struct Blocked {
  const char* name;
  bool folder;  // the folder rather than the file is read-only
};
void PrintTo(const Blocked& c, std::ostream* out) { *out << c.name; }

class DocumentSaveBlocked : public DocumentHome, public testing::WithParamInterface<Blocked> {};

TEST_P(DocumentSaveBlocked, FailsReportsAndLeavesTheOldFile) {
  const std::string path = Example();
  std::unique_ptr<cDocument> document = Open(path);
  document->SetDocumentChanged(true);
  const std::string original = testkit::ReadAll(path);
  ModeChange readOnly(GetParam().folder ? folder.path() : path, GetParam().folder ? 0555 : 0444);
  EXPECT_FALSE(document->DocSave());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.front().text, "The file or its folder is read-only. The document was not saved.");
  EXPECT_EQ(testkit::ReadAll(path), original);
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_EQ(document->Caption(), path);
  EXPECT_FALSE(logged("DocChangeCaption " + path + " > " + path));
}

INSTANTIATE_TEST_SUITE_P(Targets, DocumentSaveBlocked,
                         testing::Values(Blocked{"ReadOnlyFile", false}, Blocked{"ReadOnlyFolder", true}),
                         [](const testing::TestParamInfo<Blocked>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DocumentSave, AFailedSaveAsKeepsTheNameAndTheFile) {
  const std::string path = Example();
  std::unique_ptr<cDocument> document = Open(path);
  ui.files = {folder.file("missing/Copy.wfz")};
  EXPECT_COM_ERROR(document->DocSaveAs(), com::kPathNotFound, " cDocument.DocSaveAs() ");
  EXPECT_EQ(document->Caption(), path);
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML(document->GetDocumentAsXML()));
  EXPECT_EQ(dom.selectSingleNode("/BPDefinition/Properties/FileName").text(), path);
}

// Closing: the question, and what each answer does.
struct CloseCase {
  const char* name;
  bool changed;
  bool closingEverything;
  std::vector<ui::Answer> answers;
  bool readOnly;  // the save that Yes starts cannot write
  bool closes;
  bool saved;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

const CloseCase kCloseCases[] = {
    {"Unchanged", false, false, {}, false, true, false},
    {"ChangedNo", true, false, {ui::Answer::No}, false, true, false},
    {"ChangedYes", true, false, {ui::Answer::Yes}, false, true, true},
    {"ChangedCancel", true, false, {ui::Answer::Cancel}, false, false, false},
    {"ChangedYesSaveFails", true, false, {ui::Answer::Yes}, true, false, false},
    {"QuitChangedNo", true, true, {ui::Answer::No}, false, true, false},
    {"QuitChangedCancel", true, true, {ui::Answer::Cancel}, false, false, false},
    {"QuitChangedYesSaveFails", true, true, {ui::Answer::Yes}, true, false, false},
};

class DocumentClose : public DocumentHome, public testing::WithParamInterface<CloseCase> {};

TEST_P(DocumentClose, AsksOnlyForChangesAndClosesByTheAnswer) {
  const CloseCase& c = GetParam();
  const std::string path = Example();
  std::unique_ptr<cDocument> document = Open(path);
  document->SetDocumentChanged(c.changed);
  const std::string original = testkit::ReadAll(path);
  ui.answers.assign(c.answers.begin(), c.answers.end());
  std::optional<ModeChange> readOnly;
  if (c.readOnly) readOnly.emplace(path, 0444);
  events.clear();

  EXPECT_EQ(document->DocClose(c.closingEverything), c.closes);
  EXPECT_TRUE(ui.answers.empty());
  if (c.changed) {
    ASSERT_FALSE(ui.messages.empty());
    const ui::Message& question = ui.messages.front();
    EXPECT_EQ(question.text, "Do you want to save the changes to '" + path + "' ?");
    // Closing everything asks the same question: Cancel (and so Escape) keeps the document.
    EXPECT_EQ(question.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(question.icon, ui::Icon::Question);
    EXPECT_EQ(question.caption, "Flowquill");
  } else {
    EXPECT_TRUE(ui.messages.empty());
  }
  EXPECT_EQ(document->Unloading, c.closes);
  EXPECT_EQ(window->CancelUnload, c.closes ? 0 : 1);
  EXPECT_EQ(window->WasAsked("Unload"), c.closes);
  EXPECT_EQ(logged("DocDestroy K|1"), c.closes);
  if (c.closes) {
    EXPECT_EQ(events.back(), "DocDestroy K|1");
  }
  // a document that stays open keeps its undo history
  EXPECT_EQ(logged("Undo off"), c.closes);
  EXPECT_EQ(logged("DocChangeCaption " + path + " > " + path), c.saved);
  if (!c.saved) {
    EXPECT_EQ(testkit::ReadAll(path), original);
  }
  EXPECT_EQ(document->DocumentChanged(), c.changed && !c.saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, DocumentClose, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DocumentSave, TheUserClosingTheWindowClosesTheDocument) {
  std::unique_ptr<cDocument> document = Open(Example());
  document->SetDocumentChanged(true);
  ui.answers = {ui::Answer::Cancel};
  EXPECT_FALSE(window->UserCloses());
  EXPECT_FALSE(logged("DocDestroy K|1"));
  ui.answers = {ui::Answer::No};
  EXPECT_TRUE(window->UserCloses());
  EXPECT_TRUE(logged("DocDestroy K|1"));
  // the window closes itself; it is not unloaded a second time
  EXPECT_FALSE(window->WasAsked("Unload"));
}

TEST_F(DocumentSave, TheApplicationMayDropTheDocumentWhenToldItIsGone) {
  std::unique_ptr<cDocument> document = Open(Example());
  notifier.DocDestroyEvent.Subscribe([&](const std::string&) { document.reset(); });
  notifier.DocDestroyEvent.Subscribe([this](const std::string& key) { log("after " + key); });
  EXPECT_TRUE(document->DocClose(false));
  EXPECT_EQ(document, nullptr);
  EXPECT_TRUE(logged("after K|1"));
}

// What a save writes, byte for byte, for a document saved as it was opened and for one with a
// shape dragged and a shape in the middle of the drawing order deleted; the file names itself,
// which the kept files hold as @FILE@.
struct SavedBytes {
  const char* name;
  const char* source;  // a fixture, or empty for the example
  bool changed;
};
void PrintTo(const SavedBytes& c, std::ostream* out) { *out << c.name; }

class DocumentSavedBytes : public DocumentHome, public testing::WithParamInterface<SavedBytes> {
 protected:
  // The first shape dragged and the middle one deleted, with the mouse and the Delete key.
  void Change() {
    diagram::FlowDiagram& flow = window->diagram;
    const diagram::Point at = studio_test::InsideOf(flow, flow.nodes().Item(1));
    flow.beginAction();
    diagram::ClickSelect(flow, at, false);
    diagram::MoveSelection(flow, 30, 20);
    studio_test::Release(flow, 1, {at.X + 30, at.Y + 20});
    flow.deselectAll();
    const int32_t shapes = flow.nodes().Count();
    flow.nodes().Item(shapes / 2 + 1).setSelected(true);
    flow.KeyDownEvent.Raise(46, 0);
    ASSERT_EQ(flow.nodes().Count(), shapes - 1);
  }
};

TEST_P(DocumentSavedBytes, AreTheOnesKept) {
  const SavedBytes& c = GetParam();
  std::string path = folder.file("Saved.wfz");
  if (*c.source)
    testkit::CopyTree(testkit::Fixture(c.source), path);
  else
    path = Example("Saved.wfz");
  std::unique_ptr<cDocument> document = Open(path);
  if (c.changed) {
    ASSERT_NO_FATAL_FAILURE(Change());
  }
  ASSERT_TRUE(document->DocSave());
  std::string saved = testkit::ReadAll(path);
  const size_t name = saved.find(path);
  ASSERT_NE(name, std::string::npos);
  saved.replace(name, path.size(), "@FILE@");
  const std::string kept = testkit::ReadAll(testkit::Fixture(std::string("studio/saved_bytes/") + c.name + ".wfz"));
  size_t at = 0;
  while (at < saved.size() && at < kept.size() && saved[at] == kept[at]) ++at;
  EXPECT_EQ(saved.size(), kept.size());
  EXPECT_EQ(at, kept.size()) << "written: ..." << saved.substr(at > 100 ? at - 100 : 0, 300) << "\n   kept: ..."
                             << kept.substr(at > 100 ? at - 100 : 0, 300);
}

const SavedBytes kSavedBytes[] = {
    {"example", "", false},
    {"example_changed", "", true},
    {"four_nets", "studio/four_nets.wfz", false},
    {"four_nets_changed", "studio/four_nets.wfz", true},
};
INSTANTIATE_TEST_SUITE_P(Documents, DocumentSavedBytes, testing::ValuesIn(kSavedBytes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
