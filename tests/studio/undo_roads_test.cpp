// One run of gestures on two copies of a document of a few hundred shapes: one copy keeps a whole
// snapshot at every undo step and writes the whole diagram into its net at every gesture, as the
// program did before; the other keeps what each step changed and writes what each gesture
// changed. After every step both hold the same document, show the same diagram, offer the same
// undo and redo and give the same changed mark; saved at the end, both files are the same.
//
// The documents are compared as a file of them reads back. A snapshot brought back by an undo is
// itself read back from text, which gives line feeds alone for the line breaks of a text and
// drops texts of blanks alone; changes taken back leave the document's texts as they were. The
// picture store of a net (its Graphic) is compared through the diagram it restores: a gesture
// writes the store only when pictures change, and the saved files hold it written whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cDocument.h"
#include "diagram/diagram_file.h"
#include "diagram/user_edits.h"
#include "diagram_mouse.h"
#include "document_home.h"
#include "fake_document_window.h"
#include "net/cNet.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

constexpr int16_t kLeftButton = 1;
constexpr int16_t kDeleteKey = 46;
constexpr int16_t kZoomInKey = 107;
constexpr int kPerRow = 20;

// The document's text read back, every picture store's text left out.
std::string ReadBack(const std::string& text, bool withStores) {
  xml::Document read;
  EXPECT_TRUE(read.loadXML(text)) << read.parseError().reason;
  std::string out = read.xml();
  for (size_t at = 0; !withStores && (at = out.find("<Graphic", at)) != std::string::npos;) {
    const size_t open = out.find('>', at);
    if (out[open - 1] == '/') {
      at = open;
      continue;
    }
    const size_t close = out.find("</Graphic>", open);
    out.erase(open + 1, close - open - 1);
    at = open;
  }
  return out;
}

// One document and the gestures a user makes on it.
class Road {
 public:
  explicit Road(std::unique_ptr<cDocument> document)
      : document_(std::move(document)),
        window_(static_cast<studio_test::FakeDocumentWindow*>(document_->ofrmDocument())) {}

  cDocument& document() { return *document_; }
  diagram::FlowDiagram& flow() { return window_->diagram; }

  void shape(const char* tool, diagram::Point at) {
    document_->DiagramToolClick(tool, true);
    studio_test::Press(flow(), kLeftButton, at);
  }
  void link(const std::string& from, const std::string& to) {
    diagram::FlowNode& org = flow().nodes().Item(from);
    diagram::FlowNode& dst = flow().nodes().Item(to);
    flow().beginAction();
    diagram::DrawLink(flow(), org, dst);
    studio_test::Release(flow(), kLeftButton, dst.bounds().center());
  }
  // Pressed inside the shape, dragged and released.
  void move(const std::string& key, double dx, double dy) {
    const diagram::Point at = studio_test::InsideOf(flow(), flow().nodes().Item(key));
    flow().beginAction();
    diagram::ClickSelect(flow(), at, false);
    diagram::MoveSelection(flow(), dx, dy);
    studio_test::Release(flow(), kLeftButton, {at.X + dx, at.Y + dy});
  }
  void resize(const std::string& key) {
    diagram::FlowNode& node = flow().nodes().Item(key);
    flow().beginAction();
    flow().deselectAll();
    node.setSelected(true);
    const diagram::Point to{node.Left() + node.Width() + 30, node.Top() + node.Height() + 20};
    diagram::DragSizingSpot(flow(), node, 4, to);
    studio_test::Release(flow(), kLeftButton, to);
  }
  void bend(const std::string& link) {
    diagram::FlowLink& drawn = *flow().findLink(link);
    const diagram::Point start = drawn.ExtraPoints().Item(0);
    flow().beginAction();
    diagram::MoveLinkPoint(flow(), drawn, 0, {start.X + 15, start.Y + 25});
    studio_test::Release(flow(), kLeftButton, {start.X + 15, start.Y + 25});
  }
  void select(const std::vector<std::string>& keys) {
    flow().deselectAll();
    for (const std::string& key : keys) flow().nodes().Item(key).setSelected(true);
  }
  void key(int16_t code) { flow().KeyDownEvent.Raise(code, 0); }
  // The net opened from the nets tree.
  void openNet(int32_t netId) { window_->ChangeNetEvent.Raise(netId); }

 private:
  std::unique_ptr<cDocument> document_;
  studio_test::FakeDocumentWindow* window_;
};

class UndoRoads : public studio_test::DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    start_ = LargeExample();
    // Every change-wise save is compared with a whole save, every net drawn again where it
    // changed with a whole drawing.
    VireoCanvas::SetChangeWiseChecks(true);
    for (bool whole : {true, false}) {
      std::unique_ptr<cDocument> document = NewDocument(whole ? "K|1" : "K|2");
      document->KeepWholeUndoStates(whole);
      ASSERT_TRUE(document->DocLoad(1, start_));
      document->DocShow();
      roads_.emplace_back(std::move(document));
    }
  }
  void TearDown() override {
    roads_.clear();
    VireoCanvas::SetChangeWiseChecks(ChecksAsBuilt());
    DocumentHome::TearDown();
  }

  static bool ChecksAsBuilt() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
  }

  // The shipped example with a few hundred shapes more, linked in rows, saved.
  std::string LargeExample() {
    const std::string path = Example("Large claims.wfz");
    std::unique_ptr<cDocument> document = Open(path);
    Road drawing(std::move(document));
    std::string last;
    for (int i = 0; i < 240; ++i) {
      drawing.shape(i % 3 ? "ID_Activity" : "ID_State",
                    {100.0 + 150 * (i % kPerRow), 900.0 + 110 * (i / kPerRow)});
      const std::string key = drawing.flow().SelectedNode()->Key();
      if (!last.empty() && i % kPerRow) drawing.link(last, key);
      last = key;
      rows_.push_back(key);
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    EXPECT_TRUE(drawing.document().DocSave());
    return path;
  }

  // Runs one step on both documents, then compares them.
  void Step(const std::string& name, const std::function<void(Road&)>& step) {
    SCOPED_TRACE(name);
    for (Road& road : roads_) step(road);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    Road &whole = roads_[0], &changes = roads_[1];
    EXPECT_EQ(whole.document().CanUndo(), changes.document().CanUndo());
    EXPECT_EQ(whole.document().CanRedo(), changes.document().CanRedo());
    EXPECT_EQ(whole.document().DocumentChanged(), changes.document().DocumentChanged());
    EXPECT_EQ(ReadBack(changes.document().GetDocumentAsXML(), false),
              ReadBack(whole.document().GetDocumentAsXML(), false));
    EXPECT_EQ(Content(changes.flow()), Content(whole.flow()));
    ++steps_;
  }

  // What the diagram shows: every node and link in drawing order with its look, points and
  // picture, and which are selected.
  static std::string Content(const diagram::FlowDiagram& flow) {
    std::vector<diagram::FlowNode*> nodes;
    for (diagram::FlowNode& node : flow.nodes()) nodes.push_back(&node);
    std::string selected;
    for (const diagram::FlowNode* node : flow.SelNodes()) selected += " " + node->Key();
    for (const diagram::FlowLink* link : flow.SelLinks()) selected += " " + link->Key();
    return diagram::WriteDiagramPart(flow, nodes) + "\nselected:" + selected;
  }

  std::string Selected(int road = 0) { return roads_[size_t(road)].flow().SelectedNode()->Key(); }

  std::string start_;
  // The keys of the shapes drawn in rows, in order.
  std::vector<std::string> rows_;
  std::vector<Road> roads_;
  int steps_ = 0;
};

TEST_F(UndoRoads, EveryStepLeavesBothDocumentsAlike) {
  const std::string first = "K|1", second = "K|2";
  std::vector<std::string> drawn;
  Step("a state drawn", [](Road& r) { r.shape("ID_State", {3200, 300}); });
  drawn.push_back(Selected());
  Step("an activity drawn", [](Road& r) { r.shape("ID_Activity", {3400, 300}); });
  drawn.push_back(Selected());
  Step("a link drawn", [&](Road& r) { r.link(drawn[0], drawn[1]); });
  const std::string newLink = roads_[0].flow().SelectedLink()->Key();
  Step("an old shape moved", [&](Road& r) { r.move(first, 40, 25); });
  Step("a new shape moved", [&](Road& r) { r.move(drawn[1], -30, 60); });
  Step("a shape resized", [&](Road& r) { r.resize(second); });
  Step("a link's start moved", [&](Road& r) { r.bend(newLink); });
  Step("three shapes filled", [&](Road& r) {
    r.select({first, second, drawn[0]});
    r.document().ChangeEntityFillColor(0x3366CC);
    r.document().SaveNet();
  });
  Step("their shape changed", [&](Road& r) { r.document().ChangeEntityShape(diagram::kShapeHexagon); });
  Step("a picture given", [&](Road& r) {
    r.select({drawn[1]});
    r.document().ChangeEntityPicture(diagram::Picture::FromBytes({'P', 'N', 'G', 7, 8, 9}));
    r.document().SaveNet();
  });
  Step("undo twice", [](Road& r) {
    r.document().Undo();
    r.document().Undo();
  });
  Step("redo once", [](Road& r) { r.document().Redo(); });
  Step("a shape sent to the back, then moved", [&](Road& r) {
    r.select({drawn[0]});
    r.document().ChangeEntityLinkZorder(diagram::kZOrderBack);
    r.move(drawn[0], 20, 20);
  });
  Step("a shape with its links deleted", [&](Road& r) {
    r.select({drawn[1]});
    r.key(kDeleteKey);
  });
  Step("two shapes copied and pasted", [&](Road& r) {
    r.select({first, second});
    r.document().Copy();
    if (r.document().Paste()) r.document().SaveNet();
  });
  Step("zoomed in", [](Road& r) { r.key(kZoomInKey); });
  Step("undo six times", [](Road& r) {
    for (int i = 0; i < 6; ++i) r.document().Undo();
  });
  Step("redo three times", [](Road& r) {
    for (int i = 0; i < 3; ++i) r.document().Redo();
  });
  Step("a shape drawn over the redo states", [](Road& r) { r.shape("ID_Activity", {3600, 500}); });
  Step("a link drawn to it", [&](Road& r) { r.link(drawn[0], r.flow().SelectedNode()->Key()); });
  Step("undo to the first state", [](Road& r) {
    while (r.document().CanUndo()) r.document().Undo();
  });
  Step("redo to the last state", [](Road& r) {
    while (r.document().CanRedo()) r.document().Redo();
  });
  Step("a shape in the middle of the net deleted", [&](Road& r) {
    r.select({rows_[110]});
    r.key(kDeleteKey);
  });
  Step("undo once", [](Road& r) { r.document().Undo(); });
  // Deletions after one that left the model in step with the nets, each an undo step of its own.
  Step("two shapes deleted one after the other", [&](Road& r) {
    for (const int row : {40, 41}) {
      r.select({rows_[size_t(row)]});
      r.key(kDeleteKey);
    }
  });
  Step("a link deleted", [&](Road& r) {
    r.flow().deselectAll();
    for (diagram::FlowLink& link : r.flow().links())
      if (link.Org().Key() == rows_[61] || link.Dst().Key() == rows_[61]) {
        link.setSelected(true);
        break;
      }
    ASSERT_EQ(r.flow().SelLinks().size(), 1u);
    r.key(kDeleteKey);
  });
  Step("undo twice, redo once", [](Road& r) {
    r.document().Undo();
    r.document().Undo();
    r.document().Redo();
  });
  Step("a state deleted with its links", [&](Road& r) {
    r.select({rows_[63]});
    r.key(kDeleteKey);
  });
  // Shapes moved to the front and the back while the net holds the gaps of the deletions: only
  // they take new numbers, and the order holds through the undos.
  Step("a shape brought to the front and one sent to the back, each its own step", [&](Road& r) {
    for (const auto& [row, order] :
         {std::pair{120, diagram::kZOrderFront}, std::pair{130, diagram::kZOrderBack}}) {
      r.select({rows_[size_t(row)]});
      r.document().ChangeEntityLinkZorder(order);
      r.document().SaveNet();
    }
  });
  Step("another shape moved, then that and the send to the back undone", [&](Road& r) {
    r.move(rows_[121], 15, 10);
    r.document().Undo();
    r.document().Undo();
  });
  // Gestures after a deletion in one step, before anything numbers the shapes by place again.
  Step("a shape deleted, a later one moved and a shape drawn", [&](Road& r) {
    r.select({rows_[80]});
    r.key(kDeleteKey);
    r.move(rows_[200], 15, 10);
    r.shape("ID_State", {3800, 500});
  });
  Step("undo twice, redo once after them", [](Road& r) {
    r.document().Undo();
    r.document().Undo();
    r.document().Redo();
  });
  // Opening another net starts the history afresh; a deletion after it still cleans up the model
  // as a whole cascade does.
  Step("a sub-net opened from the tree, then the root net again", [](Road& r) {
    r.openNet(2);
    r.openNet(1);
  });
  Step("an activity deleted after the switch", [&](Road& r) {
    r.select({rows_[171]});
    r.key(kDeleteKey);
  });
  Step("undo once after the switch", [](Road& r) { r.document().Undo(); });
  // Saving as another file keeps the history, here the one state the switch left. Both documents
  // take the same name, so the first one's file is moved away before the second is saved.
  const std::string savedAs = folder.file("Saved as.wfz");
  Step("saved as another file, then an activity deleted", [&](Road& r) {
    ui.files = {savedAs};
    ASSERT_TRUE(r.document().DocSaveAs());
    std::filesystem::rename(savedAs, savedAs + ".first");
    r.select({rows_[172]});
    r.key(kDeleteKey);
  });
  Step("undo once after the save", [](Road& r) { r.document().Undo(); });
  ASSERT_EQ(steps_, 37);

  // Saved over the same file one after the other, both write the same bytes.
  std::vector<std::string> saved;
  for (Road& road : roads_) {
    ASSERT_TRUE(road.document().DocSave());
    saved.push_back(ReadBack(testkit::ReadAll(savedAs), true));
  }
  EXPECT_EQ(saved[1], saved[0]);
}

}  // namespace
