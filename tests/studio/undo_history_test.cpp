#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "studio_home.h"
#include "undo_fixture.h"

namespace {

using studio_test::UndoTestHost;
using studio_test::UndoTools;
using VireoStudio::UndoHistory;

using Keeping = UndoHistory::Keeping;

// A document with its undo history, and the steps the tests take on it.
struct UndoDocument {
  explicit UndoDocument(Keeping keeping, std::unique_ptr<VireoSnapshot> engine = nullptr)
      : history(host, std::move(engine), keeping) {}

  // The document as it is loaded: an empty history, then its present state as the first one.
  void Load() {
    history.InicializarVectorSinAgregar();
    history.EliminarArchivosTemporales();
    history.AddFileToDiskUndoRedo();
  }
  // One change of the document, followed by its snapshot.
  void Change(const std::string& author) {
    host.SetAuthor(author);
    history.AddFileToDiskUndoRedo();
  }
  // Runs the steps of `script` ("+X" a change to X, "u" Undo, "r" Redo) and returns the author
  // the document holds after each Undo and Redo, separated by blanks.
  std::string Play(const std::string& script) {
    std::istringstream steps(script);
    std::string step;
    std::string authors;
    while (steps >> step) {
      if (step[0] == '+') {
        Change(step.substr(1));
        continue;
      }
      step == "u" ? history.Undo() : history.Redo();
      authors += (authors.empty() ? "" : " ") + host.Author();
    }
    return authors;
  }

  UndoTestHost host;
  UndoHistory history;
  UndoTools tools{history};
};

// Every behaviour holds whether a step keeps what changed or a whole snapshot; what only the
// snapshots show is checked where the history keeps them.
class UndoHistoryTest : public studio_test::StudioHome, public testing::WithParamInterface<Keeping> {
 protected:
  bool Whole() const { return GetParam() == Keeping::WholeStates; }
  UndoDocument document{GetParam()};
  UndoTestHost& host = document.host;
  UndoHistory& history = document.history;
  UndoTools& tools = document.tools;
};

TEST_P(UndoHistoryTest, ANewDocumentHasUndoAndRedoDisabledUntilItsFirstChange) {
  document.Load();
  EXPECT_EQ(tools.undo, false);
  EXPECT_EQ(tools.redo, false);
  EXPECT_FALSE(history.CanUndo());
  document.Change("B");
  EXPECT_EQ(tools.undo, true);
  EXPECT_EQ(tools.redo, false);
  EXPECT_EQ(history.Snapshots().Count(), Whole() ? 2u : 0u);
}

TEST_P(UndoHistoryTest, UndoAndRedoWalkTheStatesWithinTheDepth) {
  struct Case {
    const char* name;
    int32_t depth;
    const char* script;
    const char* authors;
  };
  for (const Case& c : {
           Case{"back to the first state and forward to the last", 10, "+B +C u u u r r r",
                "B Ana Ana B C C"},
           Case{"depth 3 loses the first state, Undo stops after two steps", 3, "+B +C +D u u u", "C B B"},
           // Below a full list a change fills the next position; once the list is full again,
           // the next change drops the oldest and keeps every later state in order.
           Case{"only a full list drops its oldest state", 3, "+B +C +D u u +E +F +G u u u r r",
                "C B F E E F G"},
           Case{"a change after two undos discards the redo states", 10, "+B +C +D u u +E r u u r r",
                "C B E B Ana B E"},
       }) {
    SCOPED_TRACE(c.name);
    UndoDocument walked(GetParam());
    walked.host.depth = c.depth;
    walked.Load();
    EXPECT_EQ(walked.Play(c.script), c.authors);
    EXPECT_EQ(walked.host.WrapperAuthor(), walked.host.Author()) << "the process wrapper follows the state";
    EXPECT_EQ(walked.tools.undo, walked.history.CanUndo());
    EXPECT_EQ(walked.tools.redo, walked.history.CanRedo());
  }
  EXPECT_TRUE(logger.calls.empty());
}

TEST_P(UndoHistoryTest, TheToolsFollowThePosition) {
  document.Load();
  document.Change("B");
  const xml::Document edited = host.document;
  history.Undo();
  // A snapshot comes back as a document of its own; changes are taken back in the document.
  EXPECT_EQ(host.document.sameAs(edited), !Whole());
  EXPECT_EQ(tools.undo, false);
  EXPECT_EQ(tools.redo, true);
  history.Redo();
  EXPECT_EQ(tools.undo, true);
  EXPECT_EQ(tools.redo, false);
  document.Change("C");
  document.Play("u u");
  document.Change("D");
  EXPECT_EQ(tools.undo, true);
  EXPECT_EQ(tools.redo, false);
}

TEST_P(UndoHistoryTest, UndoAtTheFirstStateAndRedoAtTheLastOnlyReportTheDiagramAgain) {
  document.Load();
  const xml::Document loaded = host.document;
  host.journal.clear();
  history.Undo();
  EXPECT_TRUE(host.document.sameAs(loaded));
  EXPECT_EQ(host.journal, std::vector<std::string>{"notify"});
  history.Redo();
  EXPECT_TRUE(host.document.sameAs(loaded));
  EXPECT_EQ(host.journal, (std::vector<std::string>{"notify", "notify"}));
}

TEST_P(UndoHistoryTest, ARestoreRedrawsTheCurrentNetInsideALockedWindow) {
  document.Load();
  host.flow.setShowGrid(false);
  document.Change("B");
  host.flow.selectAll();
  host.journal.clear();
  history.Undo();
  EXPECT_EQ(host.journal, (std::vector<std::string>{"wait", "lock", "redraw", "unlock", "normal", "notify"}));
  EXPECT_EQ(host.current, studio_test::NetById(host.document, 1));
  EXPECT_EQ(host.nets, host.document.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"));
  EXPECT_EQ(host.flow.nodes().Count(), 2);
  EXPECT_TRUE(host.flow.ShowGrid()) << "the grid as the net says";
  EXPECT_TRUE(host.flow.SelNodes().empty());
  host.journal.clear();
  history.Redo();
  EXPECT_EQ(host.journal, (std::vector<std::string>{"wait", "lock", "redraw", "unlock", "normal", "notify"}));
}

TEST_P(UndoHistoryTest, UndoAndRedoShowTheViewOfTheChange) {
  document.Load();
  host.flow.setXScroll(30.4);
  host.flow.setYScroll(40.6);
  document.Change("B");
  host.flow.setXScroll(70);
  host.flow.setYScroll(80);
  document.Change("C");
  host.flow.setXScroll(5);
  host.flow.setYScroll(5);
  struct Step {
    bool undo;
    double x, y;
  };
  for (const Step& step :
       {Step{true, 70, 80}, Step{true, 30, 41}, Step{false, 30, 41}, Step{false, 70, 80}}) {
    step.undo ? history.Undo() : history.Redo();
    EXPECT_EQ(host.flow.xScroll(), step.x);
    EXPECT_EQ(host.flow.yScroll(), step.y);
  }
}

// A snapshot after a net switch puts a copy handed back for the current net in the place of the
// document's net of that id; the nets keep their order, in the document and in what Undo brings
// back.
TEST_P(UndoHistoryTest, AfterANetSwitchTheNextSnapshotKeepsTheOrderOfTheNets) {
  struct Case {
    const char* name;
    int32_t netId;
    bool detachedCopy;
  };
  for (const Case& c : {Case{"the net in the document", 1, false}, Case{"a copy handed back for it", 1, true},
                        Case{"a net that is not the one on display", 2, false}}) {
    SCOPED_TRACE(c.name);
    UndoDocument switched(GetParam());
    UndoTestHost& other = switched.host;
    switched.Load();
    other.netId = c.netId;
    if (c.detachedCopy) {
      other.current = other.current.cloneNode(true);
      other.current.selectSingleNode("Description").setText("copy");
    }
    other.lChangeNet = true;
    switched.history.AddFileToDiskUndoRedo();
    EXPECT_FALSE(other.lChangeNet);
    EXPECT_EQ(other.NetOrder(), "12");
    EXPECT_EQ(studio_test::NetById(other.document, 1).selectSingleNode("Description").text(),
              c.detachedCopy ? "copy" : "Claims");
    switched.Change("Bea");
    switched.history.Undo();
    EXPECT_EQ(other.NetOrder(), "12") << "a restored state keeps the order too";
  }
}

TEST_P(UndoHistoryTest, SaveNetWritesTheDiagramIntoTheNetBeforeTheSnapshot) {
  document.Load();
  host.flow.nodes().find("K|2")->setLeft(320);
  history.SaveNet();
  EXPECT_EQ(tools.undo, true);
  const auto coordX = [&] {
    return studio_test::NetById(host.document, 1)
        .selectSingleNode("Entities/Entity[EntityId=2]/Properties/CoordX")
        .text();
  };
  EXPECT_EQ(coordX(), "320");
  history.Undo();
  EXPECT_EQ(coordX(), "200");
  EXPECT_EQ(host.flow.nodes().find("K|2")->Left(), 200);
  history.Redo();
  EXPECT_EQ(coordX(), "320");
  EXPECT_TRUE(logger.calls.empty());
}

TEST_P(UndoHistoryTest, AfterASaveTheSavedStateIsTheOnlyOne) {
  document.Load();
  document.Change("B");
  document.Change("C");
  history.Undo();
  // The restart a save makes, and the same in one call.
  for (bool oneCall : {false, true}) {
    if (oneCall)
      history.InicializarVector();
    else
      document.Load();
    EXPECT_EQ(tools.undo, false);
    EXPECT_EQ(tools.redo, false);
    EXPECT_EQ(history.Snapshots().Count(), Whole() ? 1u : 0u);
    EXPECT_EQ(document.Play("u r"), "B B");
  }
}

// A change made outside the steps (as a side panel makes one) is told until the next step; the
// changes of a command that takes them back on failure are its own while it runs, and those made
// to a copy in no tree (as an editor keeps one) are none.
TEST_P(UndoHistoryTest, AChangeOutsideTheStepsIsToldUntilTheNextStep) {
  document.Load();
  EXPECT_FALSE(history.ChangedSinceStep());
  const xml::Node copy = host.XmlDocument().selectSingleNode("//BusinessProcess/Properties").cloneNode(true);
  xml::WriteValue(copy.selectSingleNode("Author"), "Editor");
  copy.appendChild(host.XmlDocument().createElement("Draft"));
  EXPECT_FALSE(history.ChangedSinceStep());
  host.SetAuthor("Panel");
  EXPECT_EQ(history.ChangedSinceStep(), !Whole()) << "a history of whole states cannot tell";
  history.AddFileToDiskUndoRedo();
  EXPECT_FALSE(history.ChangedSinceStep());

  bool toldInside = true;
  EXPECT_THROW(history.TakingBackOnFailure([&] {
    host.SetAuthor("Half done");
    toldInside = history.ChangedSinceStep();
    throw std::runtime_error("the command fails");
  }),
               std::runtime_error);
  EXPECT_FALSE(toldInside);
  EXPECT_EQ(host.Author(), "Panel");
  EXPECT_FALSE(history.ChangedSinceStep());
}

// What only the snapshots of a history that keeps whole states show.
class SnapshotHistoryTest : public studio_test::StudioHome {
 protected:
  UndoDocument document{Keeping::WholeStates};
  UndoTestHost& host = document.host;
  UndoHistory& history = document.history;
};

TEST_F(SnapshotHistoryTest, UndoCleansUpTheSnapshotsTheHistoryNoLongerLists) {
  host.depth = 30;
  document.Load();
  for (const char* author : {"B", "C", "D", "E", "F"}) document.Change(author);
  EXPECT_EQ(document.Play("u u u"), "E D C");
  document.Change("X");  // D, E and F can no longer be redone
  for (int i = 0; i < 10; ++i) document.Change("Y" + std::to_string(i));
  EXPECT_EQ(history.Snapshots().Count(), 17u);
  EXPECT_EQ(document.Play("u"), "Y8");
  EXPECT_EQ(history.Snapshots().Count(), 14u);
  for (int i = 0; i < 12; ++i) history.Undo();
  EXPECT_EQ(host.Author(), "Ana");
  for (int i = 0; i < 13; ++i) history.Redo();
  EXPECT_EQ(host.Author(), "Y9");
}

TEST_P(UndoHistoryTest, TwoDocumentsKeepTheirOwnHistories) {
  UndoDocument second(GetParam());
  document.Load();
  second.Load();
  document.Change("B");
  // Both number their snapshots from 1; each restores its own.
  EXPECT_EQ(second.Play("+secondB +secondC u"), "secondB");
  EXPECT_EQ(document.Play("u"), "Ana");
  // Closing or saving one document leaves the other's history as it was.
  history.EliminarArchivosTemporales();
  EXPECT_EQ(second.Play("u r r"), "Ana secondB secondC");
  EXPECT_EQ(host.Author(), "Ana");
  EXPECT_TRUE(logger.calls.empty());
}

// An engine whose member of the given name fails.
class FailingEngine : public VireoSnapshot {
 public:
  explicit FailingEngine(std::string member) : member_(std::move(member)) {}
  void AddFileToDiskUndoRedo(const xml::Document& d, int32_t n) override {
    Check("AddFileToDiskUndoRedo");
    VireoSnapshot::AddFileToDiskUndoRedo(d, n);
  }
  void AddFileToDiskUndoRedo(const xml::Document& d, int32_t n, bool drop, int32_t oldest) override {
    Check("AddFileToDiskUndoRedo");
    VireoSnapshot::AddFileToDiskUndoRedo(d, n, drop, oldest);
  }
  void Undo(xml::Document& d, int32_t n) const override {
    Check("Undo");
    VireoSnapshot::Undo(d, n);
  }
  void Redo(xml::Document& d, int32_t n) const override {
    Check("Redo");
    VireoSnapshot::Redo(d, n);
  }
  void SaveNet(xml::Node& net, const cNet& object, const diagram::FlowDiagram& flow,
               const std::string& path) override {
    Check("SaveNet");
    VireoSnapshot::SaveNet(net, object, flow, path);
  }
  bool armed = false;

 private:
  void Check(const std::string& member) const {
    if (armed && member == member_)
      throw com::ComError(70, "Permission denied", " VireoSnapshot." + member + "() ");
  }
  std::string member_;
};

TEST_F(SnapshotHistoryTest, AFailingEngineIsLoggedAndRestartsTheHistoryEmpty) {
  struct Case {
    const char* member;
    void (UndoHistory::*call)();
    const char* location;
  };
  for (const Case& c :
       {Case{"AddFileToDiskUndoRedo", &UndoHistory::AddFileToDiskUndoRedo,
             " VireoSnapshot.AddFileToDiskUndoRedo()  cDocument.AddFileToDiskUndoRedo() "},
        Case{"SaveNet", &UndoHistory::SaveNet, " VireoSnapshot.SaveNet()  cDocument.SaveNet() "},
        Case{"Undo", &UndoHistory::Undo, " VireoSnapshot.Undo()  cDocument.Undo() "},
        Case{"Redo", &UndoHistory::Redo, " VireoSnapshot.Redo()  cDocument.Redo() "}}) {
    SCOPED_TRACE(c.member);
    logger.calls.clear();
    auto engine = std::make_unique<FailingEngine>(c.member);
    FailingEngine& control = *engine;
    UndoDocument failing(Keeping::WholeStates, std::move(engine));
    failing.Load();
    failing.Play("+B +C u");
    const xml::Document before = failing.host.document;
    failing.host.journal.clear();
    control.armed = true;
    (failing.history.*c.call)();
    ASSERT_EQ(logger.calls.size(), 2u);
    EXPECT_EQ(logger.calls[0].mode, 0);
    EXPECT_EQ(logger.calls[1].mode, 1);
    EXPECT_EQ(logger.calls[0].number, 70);
    EXPECT_EQ(logger.calls[0].source, c.location);
    EXPECT_TRUE(ui.messages.empty()) << "logged, not shown";
    EXPECT_TRUE(failing.host.document.sameAs(before)) << "the document keeps its content";
    EXPECT_EQ(failing.host.Author(), "B");
    EXPECT_FALSE(failing.history.CanUndo());
    EXPECT_FALSE(failing.history.CanRedo());
    EXPECT_EQ(failing.tools.undo, false);
    EXPECT_EQ(failing.tools.redo, false);
    EXPECT_EQ(failing.history.Snapshots().Count(), 0u);
    EXPECT_TRUE(studio_test::WindowRestored(failing.host.journal));
    // The history starts again from the next snapshot.
    control.armed = false;
    failing.history.AddFileToDiskUndoRedo();
    EXPECT_EQ(failing.Play("+D u"), "B");
  }
}

// A restored state that lacks the net on display is refused before it replaces anything; one
// whose net cannot be drawn stays in place, bound to the process wrapper. Either way the failure
// is logged and the history restarts.
TEST_P(UndoHistoryTest, ARestoreThatCannotShowTheCurrentNetIsLoggedAndRestartsTheHistory) {
  struct Case {
    const char* name;
    int32_t netId;
    bool failRedraw;
    const char* author;
  };
  for (const Case& c : {Case{"the state has no net of the id on display", 9, false, "B"},
                        Case{"the net cannot be drawn", 1, true, "Ana"}}) {
    SCOPED_TRACE(c.name);
    logger.calls.clear();
    UndoDocument other(GetParam());
    other.Load();
    other.Change("B");
    other.host.netId = c.netId;
    other.host.failRedraw = c.failRedraw;
    other.host.journal.clear();
    other.history.Undo();
    ASSERT_EQ(logger.calls.size(), 2u);
    EXPECT_TRUE(testkit::EndsWith(logger.calls[0].source, " cDocument.Undo() ")) << logger.calls[0].source;
    EXPECT_EQ(other.host.Author(), c.author);
    EXPECT_EQ(other.host.WrapperAuthor(), c.author);
    EXPECT_FALSE(other.history.CanUndo());
    EXPECT_EQ(other.host.journal.back(), "notify");
    EXPECT_TRUE(studio_test::WindowRestored(other.host.journal));
  }
}

TEST_P(UndoHistoryTest, SnapshotNumbersGoOnBeyondSixteenBits) {
  host.depth = 3;
  document.Load();
  constexpr int kSnapshots = 32770;
  for (int i = 0; i < kSnapshots; ++i) history.AddFileToDiskUndoRedo();
  document.Change("last");
  EXPECT_TRUE(logger.calls.empty());
  EXPECT_EQ(history.Snapshots().Holds(kSnapshots + 2), Whole());
  EXPECT_EQ(document.Play("u r"), "Ana last");
}

TEST_P(UndoHistoryTest, ADepthBelowOneKeepsTheCurrentState) {
  host.depth = 0;
  document.Load();
  document.Change("B");
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Snapshots().Count(), Whole() ? 1u : 0u);
  EXPECT_TRUE(logger.calls.empty());
}

// The log's debug lines, as "source: text".
class DebugLines : public studio_test::RecordingLogger {
 public:
  void LogDebug(const std::string& pSource, const std::string& pText) override {
    lines.push_back(pSource + ": " + pText);
  }
  std::vector<std::string> lines;
};

// After each snapshot the log's debug level hears what the history holds: the levels it lists
// (never more than its depth) and the bytes it keeps.
TEST_P(UndoHistoryTest, EachSnapshotReportsTheLevelsAndTheBytesKept) {
  DebugLines debug;
  const VireoStudio::General::Services services = VireoStudio::General::CurrentServices();
  VireoStudio::General::SetServices({services.shell, services.ui, &debug});
  host.depth = 2;
  document.Load();
  ASSERT_FALSE(debug.lines.empty());
  EXPECT_EQ(debug.lines.back(), "UndoHistory: levels 1, bytes stored " + std::to_string(history.KeptBytes()));
  for (const char* author : {"B", "C", "D"}) {
    document.Change(author);
    EXPECT_EQ(debug.lines.back(),
              "UndoHistory: levels 2, bytes stored " + std::to_string(history.KeptBytes()));
  }
  EXPECT_GT(history.KeptBytes(), 0u);
  if (Whole()) {
    EXPECT_EQ(history.KeptBytes(), history.Snapshots().StoredBytes());
  }
  VireoStudio::General::SetServices(services);
  EXPECT_TRUE(debug.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Keeping, UndoHistoryTest, testing::Values(Keeping::Changes, Keeping::WholeStates),
                         [](const testing::TestParamInfo<Keeping>& info) {
                           return info.param == Keeping::Changes ? "Changes" : "WholeStates";
                         });

}  // namespace
