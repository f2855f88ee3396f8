// The net's lookups by id, on nets large enough that the XML layer keeps an index for them: after
// every kind of change the net object makes, after changes made to the XML behind its back and
// after the net element is replaced, each lookup finds what a plain walk over the net finds.
#include "net/net_lookup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "xml/xml.h"

namespace {

constexpr int kShapes = 60;  // far more than a lookup walks before the net keeps an index

// The first child of `parent` named `name` whose `key` child holds exactly `value`, found by a
// walk over the public node members.
xml::Node Walked(const xml::Node& parent, const std::string& name, const std::string& key,
                 const std::string& value) {
  // Texts are compared as stored, spaces included, and the first match in document order wins; the
  // lookups under test are held to both.
  for (const xml::Node& item : parent.childNodes()) {
    if (item.nodeType() != xml::NodeType::Element || item.nodeName() != name) continue;
    for (const xml::Node& field : item.childNodes())
      if (field.nodeType() == xml::NodeType::Element && field.nodeName() == key && field.text() == value)
        return item;
  }
  // A null node stands for not found and compares equal to a null answer of the lookup, so absent
  // ids are checked in the same way.
  return xml::Node();
}

class NetLookup : public testing::Test {
 public:
  NetLookup() {
    doc.loadXML("<Nets/>");
    nets = doc.documentElement();
    for (int32_t id : {1, 2}) nets.appendChild(net.Create(canvas_test::NetPatternPath(), id));
    current = VireoCanvas::NetById(nets, 1);
    for (int i = 0; i < kShapes; ++i)
      net.AddEntity(current, 80.0f + 160 * (i % 10), 60.0f + 120 * (i / 10), flow, "Activity", path(),
                    canvas_test::DocLanguages());
    // Entities and links take ids from one counter: the shapes have 1 to 60, and link i gets 60 +
    // i. The remainder closes the ring, so shape 60 links to shape 1 and each shape has one link
    // in and one out.
    for (int i = 1; i <= kShapes; ++i) link(i, i % kShapes + 1);
  }

  std::string path() const { return canvas_test::EntitiesPatternPath(); }
  static std::string Key(int id) { return "K|" + std::to_string(id); }
  void link(int from, int to) { net.AddLink(current, Key(from), Key(to), flow, path()); }
  void select(std::initializer_list<int> ids) {
    flow.deselectAll();
    for (int id : ids) flow.nodes().Item(Key(id)).setSelected(true);
  }

  // Every id up to past the counter, in both nets, and both nets by their ids.
  void expectLookupsOfAWalk(const std::string& after) {
    // Ids 0 and 3 belong to no net as built, so misses are compared as well as hits.
    for (int32_t netId = 0; netId <= 3; ++netId)
      EXPECT_EQ(VireoCanvas::NetById(nets, netId), Walked(nets, "Net", "NetId", std::to_string(netId)))
          << after << ": net " << netId;
    for (const xml::Node& each : nets.childNodes()) {
      const xml::Node entities = each.selectSingleNode("Entities");
      const int32_t last = net.GetLastEntityId(each) + 2;
      for (int32_t id = 0; id <= last; ++id)
        EXPECT_EQ(VireoCanvas::EntityById(each, id),
                  Walked(entities, "Entity", "EntityId", std::to_string(id)))
            << after << ": net " << net.GetId(each) << ", entity " << id;
    }
  }

  canvas_test::CanvasHome home;
  cNet net;
  diagram::FlowDiagram flow;
  xml::Document doc;
  xml::Node nets;
  xml::Node current;
};

// One kind of change to the nets. The name serves as failure text and, stripped, as the test's
// name. The function works on the running fixture and has to leave nets and current on live
// elements, because the lookups and the shape added afterwards use them.
struct Change {
  const char* name;
  std::function<void(NetLookup&)> make;
  friend void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }
};

class NetLookupChanges : public NetLookup, public testing::WithParamInterface<Change> {};

TEST_P(NetLookupChanges, FindWhatAWalkFinds) {
  // This round makes the net answer lookups before the change, so an index it keeps already exists
  // and would show stale answers afterwards. Without it the change could be met by an index built
  // from scratch.
  expectLookupsOfAWalk("the net as built");
  GetParam().make(*this);
  expectLookupsOfAWalk(GetParam().name);
  // Lookups made again after a second round of additions, on what the change left.
  net.AddEntity(current, 40, 40, flow, "State", path(), canvas_test::DocLanguages());
  expectLookupsOfAWalk(std::string(GetParam().name) + ", then one more shape");
}

xml::Node Entity(NetLookup& t, int id) { return VireoCanvas::EntityById(t.current, id); }

INSTANTIATE_TEST_SUITE_P(
    Nets, NetLookupChanges,
    testing::Values(Change{"shapes and links added",
                           [](NetLookup& t) {
                             for (int i = 0; i < 5; ++i)
                               t.net.AddEntity(t.current, 10, 10, t.flow, "Activity", t.path(),
                                               canvas_test::DocLanguages());
                             // Shapes and links already use ids 1 to 120, so the five new shapes
                             // are 121 to 125; one link leaves the first and the other enters the
                             // last.
                             t.link(kShapes * 2 + 1, 3);
                             t.link(4, kShapes * 2 + 5);
                           }},
                    Change{"shapes deleted with their links",
                           [](NetLookup& t) {
                             // The ring makes these take links along: shape 3 alone is the end of
                             // link 62 and the start of link 63.
                             t.select({3, 17, 40});
                             t.net.RemoveEntities(t.current, t.nets, t.flow);
                           }},
                    Change{"a link deleted",
                           [](NetLookup& t) {
                             t.flow.deselectAll();
                             // Id 67 is the link from shape 7 to shape 8.
                             t.flow.findLink(NetLookup::Key(kShapes + 7))->setSelected(true);
                             t.net.RemoveLink(t.nets, t.current, t.flow);
                           }},
                    Change{"shapes pasted",
                           [](NetLookup& t) {
                             t.flow.deselectAll();
                             // These nodes are on the control alone, without a key or an entity;
                             // the paste call adds what is selected to the net, with the tag
                             // naming the kind.
                             diagram::FlowNode& a = t.flow.nodes().Add(0, 0, 80, 40);
                             diagram::FlowNode& b = t.flow.nodes().Add(200, 0, 80, 40);
                             for (diagram::FlowNode* node : {&a, &b}) {
                               node->setTag("Activity");
                               node->setSelected(true);
                             }
                             a.OutLinks().Add(b).setSelected(true);
                             t.net.AddEntitiesLinksByPaste(t.current, t.path(), t.flow,
                                                           canvas_test::DocLanguages());
                           }},
                    Change{"shapes added to the other net's XML",
                           [](NetLookup& t) {
                             // Net 2 grows while current is net 1, so lookups in a net other than
                             // the one being edited have to follow too.
                             const xml::Node other = VireoCanvas::NetById(t.nets, 2);
                             for (int i = 0; i < kShapes; ++i)
                               t.net.AddEntityToSubnet(other, 10, 10, "InputEntity", t.path(),
                                                       canvas_test::DocLanguages(), false, i + 1);
                           }},
                    Change{"ids rewritten in the XML",
                           [](NetLookup& t) {
                             Entity(t, 5).selectSingleNode("EntityId").setText("9999");
                             // Entity 6 stands before the old 7, so it becomes the answer for 7,
                             // while 6 finds nothing.
                             Entity(t, 6).selectSingleNode("EntityId").setText("7");  // now two of id 7
                             // The leading space makes the text differ from 8, so no entity
                             // answers to that id.
                             Entity(t, 8).selectSingleNode("EntityId").setText(" 8");
                             // Two nets now carry id 1; the first stays the answer, and id 2 finds
                             // none.
                             VireoCanvas::NetById(t.nets, 2).selectSingleNode("NetId").setText("1");
                           }},
                    Change{"an entity moved to the end and a copy put first",
                           [](NetLookup& t) {
                             const xml::Node entities = t.current.selectSingleNode("Entities");
                             // The copy is made while the original is still in place. appendChild
                             // then moves the original to the end, so two entities share id 30 and
                             // the lookup must switch to the copy at the front.
                             const xml::Node copy = Entity(t, 30).cloneNode(true);
                             entities.appendChild(Entity(t, 30));
                             entities.insertBefore(copy, entities.firstChild());
                           }},
                    Change{
                        "the net element replaced",
                        [](NetLookup& t) {
                          const xml::Node fresh = t.current.cloneNode(true);
                          // Entity 12 goes missing from the new element alone, so an answer still
                          // taken from the old one would show.
                          fresh.selectSingleNode("Entities").removeChild(VireoCanvas::EntityById(fresh, 12));
                          t.nets.replaceChild(fresh, t.current);
                          t.current = fresh;
                        }},
                    Change{"the whole document read again",
                           [](NetLookup& t) {
                             const std::string text = t.doc.xml();
                             t.doc.loadXML(text);
                             // Loading builds new nodes, so both handles have to be fetched anew;
                             // the old ones belong to the previous tree.
                             t.nets = t.doc.documentElement();
                             t.current = VireoCanvas::NetById(t.nets, 1);
                           }}),
    [](const testing::TestParamInfo<Change>& info) {
      // gtest takes only letters, digits and underscores in test names, so the rest is dropped;
      // two changes whose names differ just in spaces or punctuation would collide.
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
