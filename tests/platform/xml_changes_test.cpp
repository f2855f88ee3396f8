// The change notes of a document: every kind of change the layer makes is taken back to the
// very text the document had, and done again to the very text it left, also in long random runs
// of changes over a document of nets, with keyed queries answering as a walk does afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "keyed_index_exercise.h"
#include "xml/changes.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

using xml::ChangeRecorder;
using xml::ChangeSet;
using xml::Document;
using xml::Node;

// The edits lean on what stands here: a CDATA value in the first Item, a text, a comment and a
// text in the second, two attributes on the root, and an element without children. A path such as
// /Doc/Item means the first of the two Items.
constexpr const char* kStart =
    "<Doc a=\"1\" b=\"2\"><Item k=\"x\"><Key>k1</Key><Value><![CDATA[one]]></Value></Item>"
    "<Item><Key>k2</Key><Value>two<!--c-->more</Value></Item><Empty/></Doc>";

// The recorder follows the first document passed to apply; the second is there for edits that move
// or copy nodes between two documents.
struct Edit {
  const char* name;
  std::function<void(Document&, Document&)> apply;
};

// The first node on the path. Callers use the result unchecked, so a path must exist at the moment
// it is asked for, after the steps before it.
Node At(const Document& d, const char* path) { return d.selectSingleNode(path); }

// An edit has to change the text of the first document, as the test stops when before and after
// are equal. Its name becomes part of a test name, so it must be unique and made of letters,
// digits or underscores.
const Edit kEdits[] = {
    {"AppendChild", [](Document& d, Document&) { At(d, "/Doc").appendChild(d.createElement("New")); }},
    {"InsertBefore",
     [](Document& d, Document&) { At(d, "/Doc").insertBefore(d.createTextNode("t"), At(d, "/Doc/Item")); }},
    {"RemoveChild", [](Document& d, Document&) { At(d, "/Doc").removeChild(At(d, "/Doc/Item")); }},
    {"ReplaceChild",
     [](Document& d, Document&) { At(d, "/Doc").replaceChild(d.createElement("R"), At(d, "/Doc/Empty")); }},
    {"MoveWithin", [](Document& d, Document&) { At(d, "/Doc/Empty").appendChild(At(d, "/Doc/Item")); }},
    {"ElementText", [](Document& d, Document&) { At(d, "/Doc/Item[2]/Value").setText("all new"); }},
    {"TextNode", [](Document& d, Document&) { At(d, "/Doc/Item/Value").firstChild().setText("uno"); }},
    {"WriteValue", [](Document& d, Document&) { xml::WriteValue(At(d, "/Doc/Item[2]/Value"), "x]]>y"); }},
    {"NewAttribute", [](Document& d, Document&) { At(d, "/Doc/Item").setAttribute("z", "&amp;"); }},
    {"AttributeValue", [](Document& d, Document&) { At(d, "/Doc").setAttribute("a", "one"); }},
    {"AttributeText", [](Document& d, Document&) { At(d, "/Doc").selectSingleNode("@b").setText("<b>"); }},
    {"RemoveFirstAttribute", [](Document& d, Document&) { At(d, "/Doc").removeAttribute("a"); }},
    {"RemoveAttributeHeld",
     [](Document& d, Document&) {
       // The handle is taken before the removal, and must still read the old value once the
       // element no longer has the attribute.
       Node held = At(d, "/Doc").selectSingleNode("@a");
       At(d, "/Doc").removeAttribute("a");
       EXPECT_EQ(held.text(), "1");
     }},
    {"TypedValue",
     [](Document& d, Document&) {
       // The value is given as bytes and not as text; in base64 these four are AQID+g==, a full
       // group of three and a padded one.
       Node graphic = At(d, "/Doc/Empty");
       graphic.setDataType("bin.base64");
       graphic.setNodeTypedValue({1, 2, 3, 250});
     }},
    {"DocumentElement",
     [](Document& d, Document&) {
       // The Item leaves the old root before the new root takes that root's place, so undoing has
       // to bring back the old root and the Item inside it.
       Node root = d.createElement("Top");
       root.appendChild(At(d, "/Doc/Item"));
       d.setDocumentElement(root);
     }},
    {"FromOtherDocument",
     [](Document& d, Document& other) { At(d, "/Doc").appendChild(At(other, "/Other/Gift")); }},
    {"ToOtherDocument",
     [](Document& d, Document& other) { At(other, "/Other").appendChild(At(d, "/Doc/Item")); }},
    {"ImportedCopy",
     [](Document& d, Document& other) {
       // With true the copy takes the Gift below along, and the source stays where it is in the
       // other document.
       At(d, "/Doc").appendChild(d.importNode(At(other, "/Other"), true));
     }},
    {"BuiltDetachedThenPlaced",
     [](Document& d, Document&) {
       // The element is filled while it stands outside the tree and changed once more after it is
       // placed. Redo must end with n as 2 and the CDATA section in it, undo with no Built at all.
       Node built = d.createElement("Built");
       built.setAttribute("n", "1");
       built.appendChild(d.createCDATASection("c"));
       At(d, "/Doc").appendChild(built);
       built.setAttribute("n", "2");
     }},
    {"RemovedChangedPlacedAgain",
     [](Document& d, Document&) {
       // Key and k are changed while the Item is out of the tree. Undo must therefore restore k1
       // and x as well as the Item's place, and redo must put it under Empty with the new values.
       Node item = At(d, "/Doc").removeChild(At(d, "/Doc/Item"));
       item.selectSingleNode("Key").setText("moved");
       item.setAttribute("k", "y");
       At(d, "/Doc/Empty").appendChild(item);
     }},
};

class EachEdit : public testing::TestWithParam<Edit> {};

// One edit, then undo and redo twice over: the text before, the text after, each time exact.
TEST_P(EachEdit, IsTakenBackAndDoneAgainExactly) {
  Document doc, other;
  ASSERT_TRUE(doc.loadXML(kStart));
  ASSERT_TRUE(other.loadXML("<Other><Gift g=\"1\">present</Gift></Other>"));
  // Read from the document and not taken from kStart, so that both sides of each comparison come
  // from the same writer.
  const std::string before = doc.xml();
  // Made after the load, because a load replaces the tree and leaves a recorder that follows it no
  // longer intact.
  ChangeRecorder recorder(doc);
  GetParam().apply(doc, other);
  const std::string after = doc.xml();
  // Without this an edit that did nothing would pass all the comparisons below.
  ASSERT_NE(after, before);
  // Taking hands the notes over and leaves the recorder without them, still following the document
  // while the set is undone and redone.
  ChangeSet changes = recorder.take();
  EXPECT_FALSE(changes.empty());
  EXPECT_TRUE(recorder.intact());
  // The second round uses a set that has been through undo and redo already, so using a set must
  // not wear it out.
  for (int round = 0; round < 2; ++round) {
    changes.undo();
    EXPECT_EQ(doc.xml(), before);
    changes.redo();
    EXPECT_EQ(doc.xml(), after);
  }
  // Taking the changes back notes nothing of its own.
  EXPECT_EQ(recorder.mark(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Edits, EachEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<Edit>& info) {
                           return std::string(info.param.name);
                         });

TEST(ChangeRecorder, RollsBackWhatCameAfterAMark) {
  Document doc;
  ASSERT_TRUE(doc.loadXML(kStart));
  ChangeRecorder recorder(doc);
  At(doc, "/Doc").setAttribute("a", "kept");
  const std::string kept = doc.xml();
  // One change lies before the mark, so rolling back to it must keep that change and its note.
  const size_t mark = recorder.mark();
  At(doc, "/Doc").removeChild(At(doc, "/Doc/Item"));
  // With the first Item gone this path reaches the former second one, whose value holds a comment
  // between two texts.
  xml::WriteValue(At(doc, "/Doc/Item/Value"), "gone");
  recorder.rollBack(mark);
  EXPECT_EQ(doc.xml(), kept);
  EXPECT_EQ(recorder.mark(), mark);
  // Only the change before the mark is left in the set, so undoing it leads to the text as loaded.
  ChangeSet changes = recorder.take();
  changes.undo();
  Document fresh;
  ASSERT_TRUE(fresh.loadXML(kStart));
  EXPECT_EQ(doc.xml(), fresh.xml());
}

TEST(ChangeRecorder, SaysSoWhenALoadReplacedTheTree) {
  Document doc;
  ASSERT_TRUE(doc.loadXML(kStart));
  ChangeRecorder recorder(doc);
  At(doc, "/Doc").setAttribute("a", "x");
  // The load drops the tree in which the change above was noted, so that note has nothing left to
  // apply to.
  ASSERT_TRUE(doc.loadXML("<Other/>"));
  EXPECT_FALSE(recorder.intact());
  // The set comes back empty and not with the lost change, and taking it also makes the recorder
  // intact again for what follows.
  EXPECT_TRUE(recorder.take().empty());
  EXPECT_TRUE(recorder.intact());
}

TEST(ChangeRecorder, NotesOnlyItsOwnDocument) {
  Document doc, other;
  ASSERT_TRUE(doc.loadXML(kStart));
  ASSERT_TRUE(other.loadXML("<Other/>"));
  ChangeRecorder recorder(doc);
  At(other, "/Other").setAttribute("x", "1");
  EXPECT_EQ(recorder.mark(), 0u);
  EXPECT_TRUE(recorder.follows(doc));
  EXPECT_FALSE(recorder.follows(other));
}

TEST(ChangeSet, NamesTheNodesItChanged) {
  Document doc;
  ASSERT_TRUE(doc.loadXML(kStart));
  ChangeRecorder recorder(doc);
  At(doc, "/Doc/Item/Key").setText("new");
  At(doc, "/Doc/Item[2]").setAttribute("q", "1");
  ChangeSet changes = recorder.take();
  std::vector<std::string> names;
  // Names are gathered without regard to order or count; the checks ask only that Key and Item are
  // among them.
  changes.forEachNode([&](const Node& n) { names.push_back(n.nodeName()); });
  EXPECT_NE(std::find(names.begin(), names.end(), "Key"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Item"), names.end());
  EXPECT_GT(changes.bytes(), 0u);
}

// ---- Long random runs ------------------------------------------------------------------------

std::string Entity(int id) {
  // Ids tell entities apart while codes and links are shared: id 12 gives e12, c5 and s2.
  return "<Entity><Id>e" + std::to_string(id) + "</Id><Props><Code>c" + std::to_string(id % 7) +
         "</Code></Props><OutLinks><Link><Stt>s" + std::to_string(id % 5) +
         "</Stt></Link></OutLinks></Entity>";
}

std::string Nets() {
  std::string text = "<Doc><Nets>";
  for (int net = 0; net < 3; ++net) {
    text += "<Net><Entities>";
    // The nets hold ids 0 to 79, 100 to 179 and 200 to 279, so no id stands in two nets at the
    // start.
    for (int i = 0; i < 80; ++i) text += Entity(net * 100 + i);
    text += "</Entities></Net>";
  }
  return text + "</Nets></Doc>";
}

// Holds the document under test, a second one to trade entities with, and the generator that makes
// a run repeatable from its seed.
class RandomRun {
 public:
  explicit RandomRun(unsigned pStart) : random_(pStart) {
    EXPECT_TRUE(doc_.loadXML(Nets()));
    EXPECT_TRUE(other_.loadXML("<Other>" + Entity(900) + Entity(901) + "</Other>"));
  }

  Document& doc() { return doc_; }

  // One change of a kind drawn at random.
  void change() {
    // Selected anew for each change, since the one before may have removed, moved or replaced any
    // entity.
    const std::vector<Node> entities = doc_.selectNodes("//Entity");
    const std::vector<Node> containers = doc_.selectNodes("//Entities");
    if (entities.empty() || containers.empty()) return;
    const Node entity = pick(entities);
    const Node container = pick(containers);
    // Just fifty values, so entities come to share Ids and codes, which a keyed query must tell
    // apart by document order.
    const std::string value = "v" + std::to_string(random_() % 50);
    switch (random_() % 12) {
      case 0:
        // The import copies and leaves the gift in the other document. Once that has no entity
        // left, pick gives a null node and nothing changes.
        if (const Node gift = pick(other_.selectNodes("/Other/Entity")))
          container.appendChild(doc_.importNode(gift, true));
        break;
      case 1:
        entity.parentNode().removeChild(entity);
        break;
      case 2:
        // Moves the entity within its net or from another. The node it goes before may be the
        // entity itself, or null when the container is empty.
        container.insertBefore(entity, pick(container.childNodes()));
        break;
      case 3:
        if (Node id = entity.selectSingleNode("Id")) id.setText(value);
        break;
      case 4:
        if (Node code = entity.selectSingleNode("Props/Code")) xml::WriteValue(code, value);
        break;
      case 5:
        entity.setAttribute("a" + std::to_string(random_() % 3), value);
        break;
      case 6:
        entity.removeAttribute("a" + std::to_string(random_() % 3));
        break;
      case 7:
        if (Node link = entity.selectSingleNode("OutLinks/Link")) link.parentNode().removeChild(link);
        break;
      case 8:
        // The text stays the same but the nodes are new, so an index must let go of the old entity
        // and take up its copy.
        entity.parentNode().replaceChild(entity.cloneNode(true), entity);
        break;
      case 9:
        // Moves the entity itself, unlike the import above; the next case sends entities the other
        // way and so refills the other document.
        if (Node gift = other_.selectSingleNode("/Other/Entity")) container.appendChild(gift);
        break;
      case 10:
        other_.documentElement().appendChild(entity);
        break;
      case 11:
        if (Node props = entity.selectSingleNode("Props")) {
          props.setDataType("bin.base64");
          props.setNodeTypedValue({uint8_t(random_()), 7});
        }
        break;
    }
  }

  // Every keyed query over the entities answers as a walk does.
  void checkQueries() {
    // The ids asked are 0, 37, 74 and so on to 296. At the start the first net holds three of
    // them, the others two each, and 185 and 296 are nowhere, so both hits and misses are checked.
    for (const Node& container : doc_.selectNodes("//Entities"))
      for (int id = 0; id < 300; id += 37) {
        const std::string value = "e" + std::to_string(id);
        const Node found = xml::FindKeyed(container, "Entity", "Id", value);
        const std::vector<Node> walked = keyed_exercise::Walked(container, "Entity", {{"Id", value}});
        EXPECT_EQ(found, walked.empty() ? Node() : walked.front()) << value;
      }
  }

 private:
  template <class T>
  T pick(const std::vector<T>& from) {
    // An empty list gives a default value, for nodes a null one, and keeps the remainder from
    // dividing by zero.
    return from.empty() ? T() : from[random_() % from.size()];
  }

  std::mt19937 random_;
  Document doc_;
  Document other_;
};

class RandomRuns : public testing::TestWithParam<unsigned> {};

// Hundreds of changes taken as sets of a few each; every set taken back in turn brings back the
// text the document had before it, every set done again the text after it.
TEST_P(RandomRuns, UndoAndRedoRetraceEveryState) {
  RandomRun run(GetParam());
  // A query on each container keeps an index, which the changes and their undoing must keep exact.
  run.checkQueries();
  ChangeRecorder recorder(run.doc());
  // states[i] is the text before set i and states[i + 1] the text after it, so there is one text
  // more than there are sets.
  std::vector<std::string> states{run.doc().xml()};
  std::vector<ChangeSet> sets;
  // A generator of its own, so that drawing the sizes takes nothing from the sequence the changes
  // are drawn from.
  std::mt19937 sizes(GetParam());
  for (int set = 0; set < 60; ++set) {
    const int changes = 1 + int(sizes() % 6);
    for (int i = 0; i < changes; ++i) run.change();
    sets.push_back(recorder.take());
    states.push_back(run.doc().xml());
  }
  // Last set first: each set can be undone only on the tree it left behind.
  for (size_t i = sets.size(); i-- > 0;) {
    sets[i].undo();
    ASSERT_EQ(run.doc().xml(), states[i]) << "after undoing set " << i;
  }
  run.checkQueries();
  for (size_t i = 0; i < sets.size(); ++i) {
    sets[i].redo();
    ASSERT_EQ(run.doc().xml(), states[i + 1]) << "after redoing set " << i;
  }
  run.checkQueries();
  // Half way back, then new changes rolled back to where they started.
  for (size_t i = sets.size(); i-- > sets.size() / 2;) sets[i].undo();
  // Undoing notes nothing and the last set was taken, so the mark stands where the new changes
  // begin.
  const size_t mark = recorder.mark();
  for (int i = 0; i < 20; ++i) run.change();
  recorder.rollBack(mark);
  // Of 60 sets those from 59 down to 30 are undone, which leaves the text before set 30.
  EXPECT_EQ(run.doc().xml(), states[sets.size() / 2]);
  run.checkQueries();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRuns, testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

}  // namespace
