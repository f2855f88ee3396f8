/*
 * Exercises copying and pasting of diagram items, both through a clipboard object and straight
 * from one diagram into another. The clipboard way leaves the source as it was and makes new
 * items; pasteFrom() moves the very same node objects and bypasses the clipboard. Either way the
 * items arrive without keys, which the caller gives afterwards, and replace the selection.
 */
#include <gtest/gtest.h>

#include "diagram/flow_diagram.h"
#include "diagram_support.h"
#include "testkit.h"

using namespace diagram_support;
using Keys = std::vector<std::string>;

namespace {

// Three nodes a, b, c with links a>b, b>c and c>a; a and b are copied.
struct Copied {
  // Must stay ahead of the three references, whose initialisers add nodes to it in the order of
  // declaration.
  FlowDiagram d;
  FlowNode& a = AddNode(d, "K|1", 300, 200);
  FlowNode& b = AddNode(d, "K|2", 500, 260);
  FlowNode& c = AddNode(d, "K|3", 700, 300);
  Copied() {
    a.setTag("Activity");
    a.setText("first");
    a.setPicture(PictureOf({1, 2, 3}));
    b.setTag("State");
    AddLink(a, b, "K|4").ExtraPoints().Add(400, 400);
    AddLink(b, c, "K|5");
    AddLink(c, a, "K|6");
    b.setMarked(true);
    // b is selected before a, against their order in the diagram, so that the paste shows which of
    // the two orders it keeps.
    b.setSelected(true);
    a.setSelected(true);
    // Selected although c is not: a link with one end outside the copied nodes must stay behind.
    d.findLink("K|5")->setSelected(true);
  }
};

TEST(DiagramClipboard, PastedItemsBecomeTheWholeSelection) {
  Copied s;
  ASSERT_TRUE(s.d.copy());
  ASSERT_TRUE(s.d.canPaste());
  ASSERT_TRUE(s.d.paste());

  EXPECT_EQ(s.d.nodes().Count(), 5);
  std::vector<FlowNode*> pasted = s.d.SelNodes();
  ASSERT_EQ(pasted.size(), 2u);
  // In the order they were selected when copied, after everything that was there.
  EXPECT_EQ(pasted[0]->Tag(), "State");
  EXPECT_EQ(pasted[1]->Tag(), "Activity");
  EXPECT_EQ(pasted[0]->Index(), 4);
  EXPECT_EQ(pasted[1]->Index(), 5);
  EXPECT_EQ(pasted[1]->Text(), "first");
  EXPECT_EQ(pasted[1]->Picture().bytes(), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(pasted[1]->bounds(), s.a.bounds());
  for (FlowNode* n : pasted) {
    EXPECT_EQ(n->Key(), "");
    EXPECT_FALSE(n->Marked());
  }
  EXPECT_FALSE(s.a.Selected());
  EXPECT_FALSE(s.b.Selected());

  // Only the link between the copied nodes came along, selected, without its key.
  std::vector<FlowLink*> links = s.d.SelLinks();
  // K|4 was never selected itself; it comes along because both its ends were copied. The diagram
  // then holds 3 + 1 = 4 links.
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(&links[0]->Org(), pasted[1]);
  EXPECT_EQ(&links[0]->Dst(), pasted[0]);
  EXPECT_EQ(links[0]->Key(), "");
  // The two ends and the bend point at (400, 400).
  EXPECT_EQ(links[0]->ExtraPoints().Count(), 3);
  EXPECT_EQ(s.d.linkCount(), 4);
  EXPECT_EQ(s.d.findLink("K|5")->Selected(), false);
}

TEST(DiagramClipboard, PastingTwiceLeavesKeysToBeGivenOneByOne) {
  Copied s;
  s.d.copy();
  s.d.paste();
  s.d.paste();
  EXPECT_EQ(s.d.nodes().Count(), 7);
  EXPECT_EQ(&s.d.nodes().Item("K|2"), &s.b);
  int32_t next = 10;
  // Only the second paste is selected now, so its nodes, sixth and seventh in the diagram, get
  // K|10 and K|11, while those of the first paste keep their empty keys.
  for (FlowNode* n : s.d.SelNodes()) n->setKey("K|" + std::to_string(next++));
  EXPECT_EQ(s.d.nodes().Item("K|11").Index(), 7);
  EXPECT_EQ(NodeKeys(s.d), (Keys{"K|1", "K|2", "K|3", "", "", "K|10", "K|11"}));
}

TEST(DiagramClipboard, ItemsOfAnotherControlArePastedWithoutTheClipboard) {
  auto clipboard = std::make_shared<diagram::MemoryClipboard>();
  clipboard->setContent("kept");
  FlowDiagram from, to(clipboard);
  FlowNode& there = AddNode(to, "K|1");
  there.setSelected(true);
  FlowNode& a = AddNode(from, "K|1", 10, 20);
  FlowNode& b = AddNode(from, "K|2", 30, 40);
  AddLink(a, b, "K|3");
  std::vector<std::string> added;
  // The listener records each key at the moment of the event: it is already empty then, so the
  // incoming K|1 never meets the K|1 that is there.
  to.NodeAddedEvent.Subscribe([&](FlowNode& node) { added.push_back(node.Key()); });
  to.pasteFrom(from);
  EXPECT_EQ(from.nodes().Count(), 0);
  EXPECT_EQ(NodeKeys(to), (Keys{"K|1", "", ""}));
  EXPECT_EQ(added, (Keys{"", ""}));
  EXPECT_FALSE(there.Selected());
  // Compares addresses: a and b themselves now belong to the other diagram.
  EXPECT_EQ(to.SelNodes(), (std::vector<FlowNode*>{&a, &b}));
  ASSERT_EQ(to.SelLinks().size(), 1u);
  EXPECT_EQ(to.SelLinks()[0]->Key(), "");
  EXPECT_EQ(&a.diagram(), &to);
  EXPECT_EQ(clipboard->content(), "kept");
}

TEST(DiagramClipboard, NothingToPasteChangesNothing) {
  auto clipboard = std::make_shared<diagram::MemoryClipboard>();
  FlowDiagram d(clipboard);
  AddNode(d, "a").setSelected(true);
  const std::string before = Describe(d);
  EXPECT_FALSE(d.canPaste());
  EXPECT_FALSE(d.paste());

  // Text that is no XML, a diagram without items and a foreign root element are each refused.
  for (const char* content : {"junk", "<FlowDiagram Version=\"1\"/>", "<Other/>"}) {
    SCOPED_TRACE(content);
    clipboard->setContent(content);
    EXPECT_FALSE(d.canPaste());
    EXPECT_FALSE(d.paste());
    EXPECT_EQ(Describe(d), before);
  }

  // Copying with no node selected leaves the clipboard as it was.
  clipboard->setContent("kept");
  d.deselectAll();
  EXPECT_FALSE(d.copy());
  EXPECT_EQ(clipboard->content(), "kept");
}

TEST(DiagramClipboard, ControlsSharingAClipboardPasteBetweenThem) {
  auto clipboard = std::make_shared<diagram::MemoryClipboard>();
  FlowDiagram from(clipboard), to(clipboard);
  FlowNode& n = AddNode(from, "K|1", 5, 6, 7, 8);
  n.setTag("Note");
  n.setSelected(true);
  from.copy();
  std::vector<std::string> added;
  // The tag is already set when the event comes, so a listener can tell what kind of item arrived.
  to.NodeAddedEvent.Subscribe([&](FlowNode& node) { added.push_back(node.Tag()); });
  ASSERT_TRUE(to.paste());
  EXPECT_EQ(added, (Keys{"Note"}));
  EXPECT_EQ(to.nodes().Item(1).bounds(), n.bounds());
  EXPECT_EQ(&to.nodes().Item(1).diagram(), &to);
  // Unlike pasteFrom(), a copy leaves the node with its first owner.
  EXPECT_EQ(from.nodes().Count(), 1);
  clipboard->clear();
  EXPECT_FALSE(to.canPaste());
}

}  // namespace
