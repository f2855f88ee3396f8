#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "damaged_examples.h"
#include "diagram/user_edits.h"
#include "diagram_mouse.h"
#include "document_faults.h"
#include "document_home.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

using studio_test::DamagedExample;

constexpr int16_t kLeftButton = 1;
constexpr int16_t kDeleteKey = 46;

// Every net, entity and link of a document, named by its net.
std::set<std::string> GraphItems(const xml::Document& pDocument) {
  std::set<std::string> items;
  for (const xml::Node& net : pDocument.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net")) {
    const std::string where = "net " + net.selectSingleNode("NetId").text();
    items.insert(where);
    for (const xml::Node& entity : net.selectNodes("Entities/Entity")) {
      items.insert(where + " entity " + entity.selectSingleNode("EntityId").text());
      for (const xml::Node& link : entity.selectNodes("OutLinks/Link"))
        items.insert(where + " link " + link.selectSingleNode("LinkId").text());
    }
  }
  return items;
}

// Where two texts part, with a little of each around it; "" when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  const auto parted = std::ranges::mismatch(a, b);
  const size_t at = size_t(parted.in1 - a.begin());
  const size_t from = at > 120 ? at - 120 : 0;
  return "at " + std::to_string(at) + ":\n  " + a.substr(from, 240) + "\n  " + b.substr(from, 240);
}

std::set<std::string> Minus(const std::set<std::string>& pFrom, const std::set<std::string>& pTaken) {
  std::set<std::string> left;
  std::ranges::set_difference(pFrom, pTaken, std::inserter(left, left.end()));
  return left;
}

// The shipped example damaged as a file of another program may be, edited as a user edits it:
// a shape and a refined activity drawn with the palette, a link drawn with the mouse, one item
// deleted with the Delete key, then saved and opened again.
class EditedExample : public studio_test::DocumentHome {
 protected:
  diagram::FlowDiagram& Flow() const { return window->diagram; }
  xml::Document Dom() const { return document->Nets().ownerDocument(); }

  // Nothing was reported to the user as an error, and no box was shown but the notices a
  // deletion of a refined activity gives.
  void ExpectNoError(const char* step) {
    EXPECT_TRUE(logger.calls.empty()) << step << ": " << logger.calls.front().description;
    for (const ui::Message& message : ui.messages)
      EXPECT_NE(message.icon, ui::Icon::Critical) << step << ": " << message.text;
  }

  std::unique_ptr<cDocument> document;
};

class DamagedExampleEdits : public EditedExample, public testing::WithParamInterface<DamagedExample> {};

}  // namespace

namespace studio_test {
void PrintTo(const DamagedExample& damaged, std::ostream* os) { *os << damaged.name; }
}  // namespace studio_test

namespace {

TEST_P(DamagedExampleEdits, DrawDeleteSaveAndReopenKeepEveryIdApartAndOnlyTheDeletedGoes) {
  const DamagedExample& damaged = GetParam();
  const std::string path =
      Example(std::string(damaged.name) + ".wfz", [&](xml::Document& d) { damaged.damage(d); });
  document = Open(path);
  ASSERT_NE(window, nullptr);
  ExpectNoError("open");
  const std::set<std::string> cameWith = studio_test::DocumentFaults(Dom());
  const std::set<std::string> before = GraphItems(Dom());

  const std::string activity = DrawWith(*document, "ID_Activity", {1500, 900});
  DrawWith(*document, "ID_RefinedActivity", {1500, 1200});
  studio_test::LinkByMouse(Flow(), "K|1", activity);
  ExpectNoError("draw");
  EXPECT_TRUE(studio_test::DiagramFaults(document->CurrentNet(), Flow()).empty());
  const std::set<std::string> drawn = GraphItems(Dom());

  Flow().deselectAll();
  const std::string target = "K|" + std::to_string(damaged.id);
  if (damaged.deletesLink) {
    ASSERT_NE(Flow().findLink(target), nullptr);
    Flow().setSelectedLink(Flow().findLink(target));
  } else {
    ASSERT_NE(Flow().nodes().find(target), nullptr);
    Flow().setSelectedNode(Flow().nodes().find(target));
  }
  Flow().KeyDownEvent.Raise(kDeleteKey, 0);
  ExpectNoError("delete");
  EXPECT_EQ(damaged.deletesLink ? static_cast<void*>(Flow().findLink(target))
                                : static_cast<void*>(Flow().nodes().find(target)),
            nullptr);
  const std::set<std::string> deleted = Minus(drawn, GraphItems(Dom()));
  const std::string root = "net " + std::to_string(document->RootNetId());
  EXPECT_TRUE(
      deleted.contains(root + (damaged.deletesLink ? " link " : " entity ") + std::to_string(damaged.id)));
  for (const std::string& item : deleted) EXPECT_EQ(item.rfind(root + " ", 0), 0u) << item << " went too";

  ASSERT_TRUE(document->DocSave());
  const std::string saved = document->GetDocumentAsXML();
  document.reset();
  window = nullptr;
  document = Open(path);
  ASSERT_NE(window, nullptr);
  ExpectNoError("reopen");
  // The file as any reader gets it back: XML reading gives line breaks as line feeds alone.
  xml::Document read;
  ASSERT_TRUE(read.loadXML(saved));
  EXPECT_EQ(FirstDifference(document->GetDocumentAsXML(), read.xml()), "");
  EXPECT_EQ(GraphItems(Dom()), Minus(drawn, deleted));

  // What was drawn is there with ids of its own, and nothing of the file was lost.
  std::set<std::string> added = Minus(drawn, before);
  EXPECT_TRUE(Minus(before, GraphItems(Dom())) == deleted) << "only the deleted items may be gone";
  EXPECT_GE(added.size(), 4u);  // the two shapes, the link and the refined activity's new net
  std::set<std::string> newFaults = Minus(studio_test::DocumentFaults(Dom()), cameWith);
  EXPECT_TRUE(newFaults.empty()) << *newFaults.begin();
}

// Counters that lag are raised as the document opens; that is a repair, no change of the user's:
// closing asks nothing, and the next save writes the raised counters.
TEST_F(EditedExample, CountersRaisedOnOpeningAreNoChangeAndASaveWritesThem) {
  const std::string path = Example("lagging.wfz", [](xml::Document& d) {
    for (const DamagedExample& damaged : studio_test::DamagedExamples())
      if (std::string(damaged.name).find("CounterLags") != std::string::npos) damaged.damage(d);
  });
  document = Open(path);
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_FALSE(document->CanUndo());
  const xml::Document dom = Dom();
  EXPECT_EQ(dom.selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId").text(), "6");
  EXPECT_EQ(document->CurrentNet().selectSingleNode("LastEntityId").text(), "27");
  EXPECT_EQ(dom.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/LastEntityId").text(), "11");
  EXPECT_TRUE(document->DocClose(false));
  EXPECT_TRUE(ui.messages.empty()) << "closing asked " << ui.messages.front().text;

  document = Open(path);
  ASSERT_TRUE(document->DocSave());
  const std::string saved = testkit::ReadAll(path);
  EXPECT_NE(saved.find("<LastNetId>6</LastNetId>"), std::string::npos);
  EXPECT_NE(saved.find("<LastEntityId>27</LastEntityId>"), std::string::npos);
}

// A drawing that fails part-way, after its shape, its model objects or its sub-net were added,
// takes all of it back: the document is as it was, nothing is left on the diagram, and there is
// no undo step.
TEST_F(EditedExample, ADrawingThatFailsPartWayLeavesNothingBehind) {
  struct Case {
    const char* tool;
    std::function<void()> breakIt;
  };
  const std::vector<Case> cases = {
      // The nets tree cannot take the refined activity's new sub-net.
      {"ID_RefinedActivity",
       [this] {
         window->onCall = [this](const std::string& call) {
           if (call.rfind("RefreshNets", 0) != 0) return;
           window->onCall = {};
           throw com::ComError(com::kObjectNotSet, "the tree is gone");
         };
       }},
      // The process counter is full: the activity cannot have its model object.
      {"ID_Activity",
       [this] {
         Dom()
             .selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/LastEntityId")
             .setText("2147483647");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    document = Open(Example());
    c.breakIt();
    const std::string before = document->GetDocumentAsXML();
    const int32_t shapes = Flow().nodes().Count();
    logger.calls.clear();
    document->DiagramToolClick(c.tool, true);
    studio_test::Press(Flow(), kLeftButton, {1500, 900});
    EXPECT_FALSE(logger.calls.empty()) << "the failure is reported";
    EXPECT_EQ(document->GetDocumentAsXML(), before);
    EXPECT_EQ(Flow().nodes().Count(), shapes);
    EXPECT_FALSE(document->CanUndo());
    EXPECT_TRUE(studio_test::DiagramFaults(document->CurrentNet(), Flow()).empty());
  }
}

// A refined activity that names as its sub-net the sub-net of the refined activity beside it
// goes without the question, with the notice, and the net stays the other one's.
TEST_F(EditedExample, ASubNetThatIsNotTheActivitysOwnStaysWithANotice) {
  for (const DamagedExample& damaged : studio_test::DamagedExamples()) {
    if (std::string(damaged.name).rfind("SubNetOf", 0) != 0) continue;
    SCOPED_TRACE(damaged.name);
    document =
        Open(Example(std::string(damaged.name) + ".wfz", [&](xml::Document& d) { damaged.damage(d); }));
    ui.messages.clear();
    ui.answers = {ui::Answer::Yes};
    const size_t nets = Dom().selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net").size();
    Flow().deselectAll();
    Flow().setSelectedNode(Flow().nodes().find("K|7"));
    Flow().KeyDownEvent.Raise(kDeleteKey, 0);
    EXPECT_EQ(Flow().nodes().find("K|7"), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(ui.messages[0].text, document->MsgRemoveSubNetForeign);
    EXPECT_EQ(Dom().selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net").size(), nets);
    EXPECT_EQ(xml::FindKeyed(document->CurrentNet().selectSingleNode("Entities"), "Entity", "EntityId", "5")
                  .selectSingleNode("SubNetId")
                  .text(),
              "4");
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, DamagedExampleEdits, testing::ValuesIn(studio_test::DamagedExamples()),
                         [](const testing::TestParamInfo<DamagedExample>& info) { return info.param.name; });

}  // namespace
