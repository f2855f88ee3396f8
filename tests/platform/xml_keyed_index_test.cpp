// Keyed selection over containers large enough to keep an index: after every kind of change the
// layer allows, each answer is the one a walk over the public node members gives.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "keyed_index_exercise.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

using keyed_exercise::Walked;
using xml::Document;
using xml::Node;

constexpr int kItems = 60;  // far more than a query walks before its container keeps an index

// Items keyed k0..k19, each key held by three items in turn; the tag tells one item from another.
std::string Items(int count) {
  std::string items;
  // Item i has key i % 20 and tag i: with 60 items k3 is held by t3, t23 and t43, with 20 by t3
  // alone.
  for (int i = 0; i < count; ++i)
    items += "<Item><Key>k" + std::to_string(i % 20) + "</Key><Tag>t" + std::to_string(i) + "</Tag></Item>";
  return items;
}

// A container that already keeps its indexes when a test starts to change it, and an empty one
// beside it to move items into.
struct Fixture {
  Document doc;
  // A member, so that it outlasts the change that moves the container into it and is still there
  // for the queries afterwards.
  Document elsewhere;  // a second document, which keeps no index of its own
  Node items;
  Node other;

  Fixture() {
    EXPECT_TRUE(doc.loadXML("<Root><Items>" + Items(kItems) + "</Items><Other/></Root>"));
    items = doc.selectSingleNode("/Root/Items");
    other = doc.selectSingleNode("/Root/Other");
    // Queries that walk every item: the container keeps indexes by both keys from now on.
    EXPECT_FALSE(xml::FindKeyed(items, "Item", "Key", "none"));
    EXPECT_FALSE(xml::FindKeyed(items, "Item", "Tag", "none"));
  }
  // Itself a keyed query by Tag, and only over items. An item that has left the container is no
  // longer found here, so a change that goes on using it must hold its node.
  Node item(int tag) const { return xml::FindKeyed(items, "Item", "Tag", "t" + std::to_string(tag)); }
  Node key(int tag) const { return item(tag).selectSingleNode("Key"); }
  // The item is returned outside the tree; the caller places it.
  Node fresh(const std::string& key, const std::string& tag) {
    Node n = doc.createElement("Item");
    n.appendChild(doc.createElement("Key")).setText(key);
    n.appendChild(doc.createElement("Tag")).setText(tag);
    return n;
  }
};

// The tags of the items a query found, in order.
std::string Tags(const std::vector<Node>& found) {
  // Joined by spaces, as in "t3 t23 t43", so one comparison checks which items were found and in
  // what order; nothing found gives an empty text.
  std::string tags;
  for (const Node& n : found) tags += (tags.empty() ? "" : " ") + n.selectSingleNode("Tag").text();
  return tags;
}

// Every key the fixture may hold, found in `container` as a walk finds it.
void ExpectAnswersOfAWalk(const Node& container) {
  // k0 to k19 come from the items, k21 and k22 are written by the tests, and the rest are held by
  // none, so misses are compared too.
  for (int k = 0; k < 25; ++k) {
    const std::string key = "k" + std::to_string(k);
    const std::vector<Node> walked = Walked(container, "Item", {{"Key", key}});
    EXPECT_EQ(Tags(xml::SelectKeyed(container, "Item", {{"Key", key}})), Tags(walked)) << key;
    // Compared as a node and not by its tag, so a copy with the same tag does not pass for the
    // item.
    const Node first = xml::FindKeyed(container, "Item", "Key", key);
    EXPECT_EQ(first, walked.empty() ? Node() : walked.front()) << key;
  }
}

struct ChangeCase {
  const char* name;
  std::function<void(Fixture&)> change;
  const char* key;       // looked up afterwards in the container
  const char* expected;  // the tags found for it, in order
};

void PrintTo(const ChangeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class KeyedIndexChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(KeyedIndexChanges, AnswerAsAWalkDoes) {
  // The indexes exist before the change is made, so the change has to keep them right and not just
  // precede their building.
  Fixture f;
  GetParam().change(f);
  // The expected tags are written out, so this check does not depend on the walk; the ones after
  // it then compare every key with the walk in both containers.
  EXPECT_EQ(Tags(xml::SelectKeyed(f.items, "Item", {{"Key", GetParam().key}})), GetParam().expected);
  ExpectAnswersOfAWalk(f.items);
  ExpectAnswersOfAWalk(f.other);
}

// k3 starts out with t3, t23 and t43. The value of a Key is its whole text, so adding x makes it
// k3x and t3 is no longer found by k3. An item with two Keys is found by either: t3 by k21 once a
// second is added, and t4 by k3 once it has been given the Key of t3.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedIndexChanges,
    ::testing::Values(
        ChangeCase{"ItemAppended", [](Fixture& f) { f.items.appendChild(f.fresh("k21", "new")); }, "k21",
                   "new"},
        ChangeCase{"ItemInsertedFirst",
                   [](Fixture& f) { f.items.insertBefore(f.fresh("k3", "new"), f.items.firstChild()); }, "k3",
                   "new t3 t23 t43"},
        ChangeCase{"ItemRemoved", [](Fixture& f) { f.items.removeChild(f.item(23)); }, "k3", "t3 t43"},
        ChangeCase{"KeyRewritten", [](Fixture& f) { f.key(23).setText("k21"); }, "k21", "t23"},
        ChangeCase{"KeyTextNodeRewritten", [](Fixture& f) { f.key(23).firstChild().setText("k21"); }, "k3",
                   "t3 t43"},
        ChangeCase{"KeyWrittenAsCdata", [](Fixture& f) { xml::WriteValue(f.key(3), "k21"); }, "k21", "t3"},
        ChangeCase{"KeyGivenASecondText", [](Fixture& f) { f.key(3).appendChild(f.doc.createTextNode("x")); },
                   "k3", "t23 t43"},
        ChangeCase{"KeyGivenANestedElement",
                   [](Fixture& f) {
                     // The Key loses its own text and gets k21 from an element inside it, which
                     // must count as the value of the Key.
                     f.key(3).setText("");
                     f.key(3).appendChild(f.doc.createElement("Part")).setText("k21");
                   },
                   "k21", "t3"},
        ChangeCase{"KeyRemoved", [](Fixture& f) { f.item(3).removeChild(f.key(3)); }, "k3", "t23 t43"},
        ChangeCase{"SecondKeyAdded",
                   [](Fixture& f) { f.item(3).appendChild(f.doc.createElement("Key")).setText("k21"); },
                   "k21", "t3"},
        ChangeCase{"KeyMovedToAnotherItem", [](Fixture& f) { f.item(4).appendChild(f.key(3)); }, "k3",
                   "t4 t23 t43"},
        ChangeCase{"ItemMovedLast", [](Fixture& f) { f.items.appendChild(f.item(3)); }, "k3", "t23 t43 t3"},
        ChangeCase{"ItemMovedToAnotherParent", [](Fixture& f) { f.other.appendChild(f.item(3)); }, "k3",
                   "t23 t43"},
        ChangeCase{"ItemMovedIntoAnotherDocument",
                   [](Fixture& f) {
                     // This document ends with the change, so an index that still listed the item
                     // would hold on to something whose document is gone.
                     Document elsewhere;
                     elsewhere.loadXML("<Elsewhere/>");
                     elsewhere.documentElement().appendChild(f.item(3));
                   },
                   "k3", "t23 t43"},
        ChangeCase{"ContainerMovedIntoAnotherDocument",
                   [](Fixture& f) {
                     // The key is rewritten after the move, so the container has to answer rightly
                     // for changes made under its new document.
                     f.elsewhere.loadXML("<Elsewhere/>");
                     f.elsewhere.documentElement().appendChild(f.items);
                     f.key(3).setText("k21");
                   },
                   "k21", "t3"},
        ChangeCase{"ItemComesBackFromAnotherParent",
                   [](Fixture& f) {
                     // The node is held, as a query over items would not find it now. Its key
                     // changes while it is away, and on its return it must be found by k21 and not
                     // by the key it left with.
                     Node moved = f.other.appendChild(f.item(3));
                     moved.selectSingleNode("Key").setText("k21");
                     f.items.insertBefore(moved, f.item(0));
                   },
                   "k21", "t3"},
        ChangeCase{"CopyOfAnItemAdded",
                   [](Fixture& f) {
                     // The copy is told apart by its new tag but keeps k3, and being appended it
                     // comes last in the answer.
                     Node copy = f.item(3).cloneNode(true);
                     copy.selectSingleNode("Tag").setText("copy");
                     f.items.appendChild(copy);
                   },
                   "k3", "t3 t23 t43 copy"},
        ChangeCase{"ItemReplaced", [](Fixture& f) { f.items.replaceChild(f.fresh("k21", "new"), f.item(3)); },
                   "k3", "t23 t43"},
        ChangeCase{"ItemEmptied", [](Fixture& f) { f.item(3).setText("k3"); }, "k3", "t23 t43"},
        ChangeCase{"ContainerTakenOutAndBack",
                   [](Fixture& f) {
                     // Fetched before the removal, after which the container has no parent to ask
                     // for. The key changes while the container stands outside the tree.
                     Node root = f.items.parentNode();
                     root.removeChild(f.items);
                     f.key(3).setText("k21");
                     root.appendChild(f.items);
                   },
                   "k21", "t3"},
        ChangeCase{"DocumentElementReplaced",
                   [](Fixture& f) {
                     // The container moves to the new root before that becomes the document
                     // element. Other stays behind under the old root, where the checks afterwards
                     // still query it through its handle.
                     Node root = f.doc.createElement("Root");
                     root.appendChild(f.items);
                     f.doc.setDocumentElement(root);
                     f.key(23).setText("k21");
                   },
                   "k3", "t3 t43"}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// An index built before any query (a net indexed as it is drawn) follows the changes after it
// as one a query built does; asking for it again keeps the one there is.
TEST(KeyedIndex, AContainerIndexedUpFrontAnswersAsAWalkAfterChanges) {
  Document doc;
  ASSERT_TRUE(doc.loadXML("<Root><Items>" + Items(kItems) + "</Items></Root>"));
  const Node items = doc.selectSingleNode("/Root/Items");
  xml::IndexKeyed(items, "Item", "Key");
  // The second call meets an index that exists already and must not list the items twice.
  xml::IndexKeyed(items, "Item", "Key");
  ExpectAnswersOfAWalk(items);
  items.removeChild(xml::FindKeyed(items, "Item", "Tag", "t23"));
  xml::FindKeyed(items, "Item", "Tag", "t3").selectSingleNode("Key").setText("k21");
  // The item enters the container empty and gets its Key and Tag there, so the index must take up
  // an item whose key arrives later.
  Node fresh = items.appendChild(doc.createElement("Item"));
  fresh.appendChild(doc.createElement("Key")).setText("k22");
  fresh.appendChild(doc.createElement("Tag")).setText("new");
  // t23 was removed and t3 now has k21, which leaves one of the three items.
  EXPECT_EQ(Tags(xml::SelectKeyed(items, "Item", {{"Key", "k3"}})), "t43");
  ExpectAnswersOfAWalk(items);
}

TEST(KeyedIndex, ACopiedContainerAnswersForItsOwnItems) {
  Fixture f;
  Node copy = f.items.cloneNode(true);
  EXPECT_TRUE(xml::FindKeyed(copy, "Item", "Key", "k3"));  // indexes the copy
  f.key(3).setText("k21");
  // The copy's first k3 is still t3, as the change above was made in the original alone.
  xml::FindKeyed(copy, "Item", "Key", "k3").selectSingleNode("Key").setText("k22");
  EXPECT_EQ(Tags(xml::SelectKeyed(f.items, "Item", {{"Key", "k21"}})), "t3");
  EXPECT_EQ(Tags(xml::SelectKeyed(copy, "Item", {{"Key", "k22"}})), "t3");
  EXPECT_EQ(Tags(xml::SelectKeyed(copy, "Item", {{"Key", "k21"}})), "");
  ExpectAnswersOfAWalk(f.items);
  ExpectAnswersOfAWalk(copy);
}

TEST(KeyedIndex, AReloadedDocumentAnswersForItsNewTreeAndOldHandlesForTheOld) {
  Fixture f;
  const Node old = f.items;
  // With 57 items k3 is still held by t3, t23 and t43, so the old and the new tree differ only by
  // the changes made below.
  ASSERT_TRUE(f.doc.loadXML("<Root><Items>" + Items(kItems - 3) + "</Items></Root>"));
  // The fixture's handle still points at the old container, so this change must not show in the
  // new one.
  f.key(3).setText("k21");  // in the old tree, which the handle still reaches
  const Node items = f.doc.selectSingleNode("/Root/Items");
  EXPECT_EQ(Tags(xml::SelectKeyed(items, "Item", {{"Key", "k3"}})), "t3 t23 t43");
  EXPECT_EQ(Tags(xml::SelectKeyed(old, "Item", {{"Key", "k3"}})), "t23 t43");
  xml::FindKeyed(items, "Item", "Key", "k4").selectSingleNode("Key").setText("k22");
  EXPECT_EQ(Tags(xml::SelectKeyed(items, "Item", {{"Key", "k22"}})), "t4");
  ExpectAnswersOfAWalk(items);
  ExpectAnswersOfAWalk(old);
}

TEST(KeyedIndex, ContainersFreedAndMadeAgainAreIndexedAfresh) {
  // Indexed containers are freed with their tree (no handle keeps them) and new ones take their
  // memory; under the address sanitizer a stale index would read freed memory.
  Document doc;
  doc.loadXML("<Root/>");
  for (int round = 0; round < 20; ++round) {
    // The key differs from round to round and the container shrinks from 60 items to 41, so an
    // answer left over from an earlier round would not fit.
    const std::string key = "k" + std::to_string(round % 20);
    {
      // This document ends before the queries, so the container moved out of it has to live on in
      // the other one.
      Document part;
      part.loadXML("<Items>" + Items(kItems - round) + "</Items>");
      doc.documentElement().appendChild(part.documentElement());
    }
    EXPECT_FALSE(xml::SelectKeyedAtPath(doc.documentElement(), "Items/Item", {{"Key", key}}).empty());
    ExpectAnswersOfAWalk(doc.documentElement().firstChild());
    doc.documentElement().setText("");  // frees the container and its index
  }
}

TEST(KeyedIndex, ElementsInANamespaceAreNeverItems) {
  Fixture f;
  // Has the right local name and a plain Key, and stands first; the namespace of the item alone
  // must keep it out.
  Node foreign = f.doc.createNode(xml::NodeType::Element, "Item", "urn:other");
  foreign.appendChild(f.doc.createElement("Key")).setText("k21");
  f.items.insertBefore(foreign, f.items.firstChild());
  // Here the item is plain and the added Key is not: t3 must not be found by k22, but still by its
  // own k3.
  f.item(3).appendChild(f.doc.createNode(xml::NodeType::Element, "Key", "urn:other")).setText("k22");
  EXPECT_FALSE(xml::FindKeyed(f.items, "Item", "Key", "k21"));
  EXPECT_FALSE(xml::FindKeyed(f.items, "Item", "Key", "k22"));
  EXPECT_EQ(Tags(xml::SelectKeyed(f.items, "Item", {{"Key", "k3"}})), "t3 t23 t43");
}

TEST(KeyedIndex, AValueManyItemsShareIsFoundInDocumentOrder) {
  Document doc;
  std::string items;
  for (int i = 0; i < 50; ++i) items += "<Item><Key>same</Key><Tag>t" + std::to_string(i) + "</Tag></Item>";
  ASSERT_TRUE(doc.loadXML("<Items>" + items + "</Items>"));
  const Node container = doc.documentElement();
  EXPECT_EQ(xml::SelectKeyed(container, "Item", {{"Key", "same"}}).size(), 50u);
  // Moves t0 behind t49, so the first match must now be t1 though t0 was indexed first.
  container.appendChild(container.firstChild());
  EXPECT_EQ(xml::FindKeyed(container, "Item", "Key", "same").selectSingleNode("Tag").text(), "t1");
  // An item must meet both conditions; t0 is found among fifty with the same Key, at its new
  // place.
  EXPECT_EQ(Tags(xml::SelectKeyed(container, "Item", {{"Key", "same"}, {"Tag", "t0"}})), "t0");
}

TEST(KeyedIndex, PathsAcrossNestedContainersFollowEveryLevel) {
  Document doc;
  std::string nets;
  for (int n = 0; n < 3; ++n)
    nets += "<Net><Entities><Entity><Links>" + Items(20) + "</Links></Entity></Entities></Net>";
  ASSERT_TRUE(doc.loadXML("<Nets>" + nets + "</Nets>"));
  const Node root = doc.documentElement();
  const char* path = "Net/Entities/Entity/Links/Item";
  EXPECT_EQ(Tags(xml::SelectKeyedAtPath(root, path, {{"Key", "k3"}})), "t3 t3 t3");
  // A whole net leaves, an entity moves to another net, a copy of that net comes first.
  root.removeChild(root.firstChild());
  // The entity of what is now the first net; moving it leaves that net with an empty Entities.
  Node entity = root.selectSingleNode("Net/Entities/Entity");
  root.lastChild().selectSingleNode("Entities").appendChild(entity);
  // The path reaches the first item of the moved entity, t0, so that entity now has two items with
  // k3.
  entity.selectSingleNode("Links/Item/Key").setText("k3");
  root.insertBefore(root.lastChild().cloneNode(true), root.firstChild());
  // The last net gives t3 from its own entity, then t0 and t3 from the one moved in. Its copy at
  // the front gives the same three, and the emptied net between them gives none.
  EXPECT_EQ(Tags(xml::SelectKeyedAtPath(root, path, {{"Key", "k3"}})), "t3 t0 t3 t3 t0 t3");
  EXPECT_EQ(xml::SelectKeyedAtPath(root, path, {{"Key", "k3"}}), Walked(root, path, {{"Key", "k3"}}));
}

// Indexes by several keys built up front in one walk answer as a walk, before and after changes.
TEST(KeyedIndex, PathsIndexedUpFrontBySeveralKeysAnswerAsAWalkAfterChanges) {
  Document doc;
  std::string nets;
  for (int n = 0; n < 3; ++n) nets += "<Net><Entities>" + Items(kItems) + "</Entities></Net>";
  ASSERT_TRUE(doc.loadXML("<Nets>" + nets + "</Nets>"));
  const Node root = doc.documentElement();
  const char* path = "Net/Entities/Item";
  // Asks for each value under both keys, so a k3 looked up as a Tag must find nothing. k21 and t61
  // are absent at first and come in with the change below.
  const auto expectWalk = [&] {
    for (const char* key : {"Key", "Tag"})
      for (const std::string value : {"k3", "k21", "t3", "t7", "t61"}) {
        EXPECT_EQ(xml::SelectKeyedAtPath(root, path, {{key, value}}), Walked(root, path, {{key, value}}))
            << key << " " << value;
      }
  };
  xml::IndexKeyedAtPath(root, path, {"Key", "Tag"});
  // The same keys in another order, over containers that have both indexes by now.
  xml::IndexKeyedAtPath(root, path, {"Tag", "Key"});
  expectWalk();
  root.removeChild(root.firstChild());
  // Item t0 of the second net. It is rewritten to k21 and t61 where it stands and then moved to
  // the last net, so two containers have to follow.
  Node item = root.selectSingleNode("Net/Entities/Item");
  item.selectSingleNode("Key").setText("k21");
  item.selectSingleNode("Tag").setText("t61");
  root.lastChild().selectSingleNode("Entities").appendChild(item);
  expectWalk();
}

class KeyedIndexRuns : public ::testing::TestWithParam<uint32_t> {};

TEST_P(KeyedIndexRuns, EveryAnswerEqualsAWalkAfterEveryChange) {
  std::mt19937 random(GetParam());
  // The run draws its choices as single bytes from the seeded generator, so a seed repeats it. A
  // mismatch is reported as a failure that does not end the run.
  keyed_exercise::Exercise exercise([&] { return uint8_t(random()); },
                                    [](const std::string& what) { ADD_FAILURE() << what; });
  exercise.run(1500);
}

// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, KeyedIndexRuns, ::testing::Range(1u, 9u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace

TEST(ChildTexts, EveryChildOfANameAskedInDocumentOrderWithItsWholeText) {
  Document doc;
  ASSERT_TRUE(
      doc.loadXML("<E><B>1</B><!--c--><A><![CDATA[x]]></A><C>other</C><B>2</B><A>p<i>q</i></A>"
                  "<x:A xmlns:x='urn:other'>in a namespace</x:A>loose text<A/><D><A>nested</A></D></E>"));
  std::vector<std::string> seen;
  // The number passed is the place of the name in the list asked for, 0 for A and 1 for B, while
  // the calls come in document order.
  xml::ForEachChildText(doc.documentElement(), {"A", "B"}, [&](size_t name, std::string_view text) {
    seen.push_back(std::to_string(name) + "=" + std::string(text));
  });
  // CDATA counts as text, the text of an inner element is joined in to give pq, and an empty A is
  // reported with an empty text. Left out are C, the A in a namespace, the loose text and the A
  // inside D, which is not a child of the element asked.
  EXPECT_EQ(seen, (std::vector<std::string>{"1=1", "0=x", "1=2", "0=pq", "0="}));
}
