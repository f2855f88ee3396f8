/*
 * Checks how a diagram keeps its selection and how deleting selected or marked items takes their
 * links along. Nodes and links each have a list of their own in the order of selecting, and the
 * last entry of a list is its current item. The tests change these lists through the items and
 * through the diagram, then compare keys to see which items are left and in what order. Deletion
 * must update the collections, the links at the surviving nodes and the selection together.
 */
#include <gtest/gtest.h>

#include "diagram/flow_diagram.h"
#include "diagram_support.h"
#include "testkit.h"

using namespace diagram_support;
using Keys = std::vector<std::string>;

namespace {

// Nodes a, b, c, d and links a>b, b>c, c>a, d>d.
struct Net {
  // Declared before the references, which are initialised from it. The node with key d is called
  // dd because d is the diagram.
  FlowDiagram d;
  FlowNode& a = AddNode(d, "a");
  FlowNode& b = AddNode(d, "b");
  FlowNode& c = AddNode(d, "c");
  FlowNode& dd = AddNode(d, "d");
  FlowLink& ab = AddLink(a, b, "a>b");
  FlowLink& bc = AddLink(b, c, "b>c");
  FlowLink& ca = AddLink(c, a, "c>a");
  FlowLink& loop = AddLink(dd, dd, "d>d");

  Keys links() const {
    Keys keys;
    for (const FlowLink& l : d.links()) keys.push_back(l.Key());
    return keys;
  }
};

TEST(DiagramSelection, KeepsTheOrderOfSelectingAndTheLastIsCurrent) {
  Net n;
  EXPECT_EQ(n.d.SelectedNode(), nullptr);
  n.c.setSelected(true);
  n.a.setSelected(true);
  n.b.setSelected(true);
  EXPECT_EQ(KeysOf(n.d.SelNodes()), (Keys{"c", "a", "b"}));
  EXPECT_EQ(n.d.SelectedNode(), &n.b);
  n.c.setSelected(true);  // already selected: stays where it is
  EXPECT_EQ(KeysOf(n.d.SelNodes()), (Keys{"c", "a", "b"}));
  n.b.setSelected(false);
  EXPECT_EQ(n.d.SelectedNode(), &n.a);
  // Deselecting gives up the place in the list, so selecting c again puts it behind a and makes it
  // current.
  n.c.setSelected(false);
  n.c.setSelected(true);
  EXPECT_EQ(KeysOf(n.d.SelNodes()), (Keys{"a", "c"}));
  EXPECT_TRUE(n.c.Selected());
  EXPECT_FALSE(n.b.Selected());

  n.bc.setSelected(true);
  n.ab.setSelected(true);
  EXPECT_EQ(KeysOf(n.d.SelLinks()), (Keys{"b>c", "a>b"}));
  EXPECT_EQ(n.d.SelectedLink(), &n.ab);
  EXPECT_EQ(KeysOf(n.d.SelNodes()), (Keys{"a", "c"}));  // kinds are apart
}

// From the second round on, the odd nodes are still selected and keep their places, while the even
// ones are appended and taken out again. What remains is 1, 3 and so on up to 199, and node 199 is
// current.
TEST(DiagramSelection, ManySelectAndDeselectRoundsKeepTheOrder) {
  FlowDiagram d;
  std::vector<FlowNode*> nodes;
  for (int i = 0; i < 200; ++i) nodes.push_back(&AddNode(d, std::to_string(i)));
  for (int round = 0; round < 5; ++round) {
    for (FlowNode* n : nodes) n->setSelected(true);
    for (size_t i = 0; i < nodes.size(); i += 2) nodes[i]->setSelected(false);
  }
  std::vector<FlowNode*> odd;
  for (size_t i = 1; i < nodes.size(); i += 2) odd.push_back(nodes[i]);
  EXPECT_EQ(d.SelNodes(), odd);
  EXPECT_EQ(d.SelectedNode(), nodes.back());
}

TEST(DiagramSelection, SettingTheCurrentItemSelectsItAloneAmongItsKind) {
  Net n;
  n.a.setSelected(true);
  n.b.setSelected(true);
  n.ab.setSelected(true);
  // Replaces a and b by c but leaves the selected link alone; null further down clears the nodes
  // in the same way, without touching links.
  n.d.setSelectedNode(&n.c);
  EXPECT_EQ(KeysOf(n.d.SelNodes()), (Keys{"c"}));
  EXPECT_EQ(KeysOf(n.d.SelLinks()), (Keys{"a>b"}));
  n.d.setSelectedLink(&n.loop);
  EXPECT_EQ(KeysOf(n.d.SelLinks()), (Keys{"d>d"}));
  n.d.setSelectedNode(nullptr);
  EXPECT_TRUE(n.d.SelNodes().empty());
  EXPECT_EQ(n.d.SelectedLink(), &n.loop);

  FlowDiagram other;
  FlowNode& stranger = AddNode(other, "x");
  // A node of another diagram is refused, and the failed call must not mark it as selected either.
  EXPECT_COM_ERROR(n.d.setSelectedNode(&stranger), com::kInvalidProcedureCall, "");
  EXPECT_FALSE(stranger.Selected());
}

TEST(DiagramSelection, SelectAllTakesNodesInIndexOrderThenLinks) {
  Net n;
  n.c.setSelected(true);
  n.d.selectAll();
  // c was selected before and keeps the first place; the others follow in index order.
  EXPECT_EQ(KeysOf(n.d.SelNodes()), (Keys{"c", "a", "b", "d"}));
  EXPECT_EQ(KeysOf(n.d.SelLinks()), (Keys{"a>b", "b>c", "c>a", "d>d"}));
  n.d.deselectAll();
  EXPECT_TRUE(n.d.SelNodes().empty());
  EXPECT_EQ(n.d.SelectedLink(), nullptr);
}

TEST(DiagramSelection, DeletingTheSelectionTakesTheLinksOfItsNodes) {
  Net n;
  n.b.setSelected(true);
  n.loop.setSelected(true);
  n.a.setSelected(true);
  // Deleting a and b takes a>b, b>c and c>a with them, and d>d goes because it is selected itself.
  // Node c loses both its links and moves from place 3 to 1.
  n.d.deleteSelection();
  EXPECT_EQ(NodeKeys(n.d), (Keys{"c", "d"}));
  EXPECT_EQ(n.links(), Keys{});
  EXPECT_EQ(n.c.Index(), 1);
  EXPECT_EQ(n.c.InLinks().Count(), 0);
  EXPECT_EQ(n.c.OutLinks().Count(), 0);
  EXPECT_EQ(n.dd.OutLinks().Count(), 0);
  EXPECT_TRUE(n.d.SelNodes().empty());
  EXPECT_TRUE(n.d.SelLinks().empty());
  EXPECT_EQ(n.d.findLink("a>b"), nullptr);
  EXPECT_EQ(n.d.nodes().find("a"), nullptr);
}

// Holds the keys to mark and the keys that must remain, in stacking order.
struct MarkCase {
  const char* name;
  Keys markedNodes;
  Keys markedLinks;
  Keys nodesLeft;
  Keys linksLeft;
};

// A link can qualify twice, by its own mark and through a marked node, or through both of its ends
// as d>d does. It must still be removed only once.
TEST(DiagramSelection, DeleteMarkedTakesMarkedNodesWithTheirLinks) {
  const MarkCase cases[] = {
      {"nothing marked", {}, {}, {"a", "b", "c", "d"}, {"a>b", "b>c", "c>a", "d>d"}},
      {"a node takes its out and in links", {"b"}, {}, {"a", "c", "d"}, {"c>a", "d>d"}},
      {"a link alone", {}, {"c>a"}, {"a", "b", "c", "d"}, {"a>b", "b>c", "d>d"}},
      {"a link of a marked node goes once", {"a"}, {"a>b"}, {"b", "c", "d"}, {"b>c", "d>d"}},
      {"a link to itself", {"d"}, {}, {"a", "b", "c"}, {"a>b", "b>c", "c>a"}},
      {"everything", {"a", "b", "c", "d"}, {"d>d"}, {}, {}},
  };
  for (const MarkCase& mc : cases) {
    SCOPED_TRACE(mc.name);
    Net n;
    // Selecting a and c makes the rows that delete them also check that deleted nodes leave the
    // selection.
    n.a.setSelected(true);
    n.c.setSelected(true);
    for (const auto& key : mc.markedNodes) n.d.nodes().Item(key).setMarked(true);
    // The key must name an existing link, as findLink gives null for an unknown one.
    for (const auto& key : mc.markedLinks) n.d.findLink(key)->setMarked(true);
    n.d.DeleteMarked();
    EXPECT_EQ(NodeKeys(n.d), mc.nodesLeft);
    EXPECT_EQ(n.links(), mc.linksLeft);
    // Each link has exactly one origin, so the outgoing links of the remaining nodes must add up
    // to the diagram's link count. A link left behind at a node, or lost from one, would upset the
    // sum.
    int32_t links = 0;
    for (const FlowNode& node : n.d.nodes()) {
      links += node.OutLinks().Count();
      for (const FlowLink& l : node.InLinks()) EXPECT_EQ(&l.Dst(), &node);
    }
    EXPECT_EQ(links, n.d.linkCount());
    for (FlowNode* s : n.d.SelNodes()) EXPECT_FALSE(s->Marked());
  }
}

// The current node is simply the last in the list, so once b is gone a becomes current without
// being selected anew.
TEST(DiagramSelection, RemovingTheCurrentNodeFallsBackToTheOneBefore) {
  Net n;
  n.a.setSelected(true);
  n.b.setSelected(true);
  n.b.setMarked(true);
  n.d.DeleteMarked();
  EXPECT_EQ(n.d.SelectedNode(), &n.a);
  EXPECT_EQ(KeysOf(n.d.SelNodes()), (Keys{"a"}));
}

}  // namespace
