#include <gtest/gtest.h>

#include "cDispatchers.h"
#include "case_name.h"
#include "event_tree.h"

namespace {

using event_tree::ChildNames;

// The dispatchers of condition 1 of the "Init" event: ids 2, 07, 7, 3; types Mail, Log, Mail,
// it's "q".
class DispatchersTest : public event_tree::EventTreeTest {
 protected:
  void SetUp() override {
    EventTreeTest::SetUp();
    container =
        doc.selectSingleNode(std::string(event_tree::kActivities) +
                             "/Activity/Events/Event/DispatchersConditions/DispatcherCondition/Dispatchers");
    ASSERT_TRUE(container);
    dispatchers.SetDispatchersXML(container);
    empty.SetDispatchersXML(doc.createElement("Dispatchers"));
  }

  std::vector<std::string> descriptions() {
    std::vector<std::string> out;
    for (auto& d : dispatchers.GetDispatchersAsCollection()) out.push_back(d->GetDescription());
    return out;
  }

  xml::Node container;
  cDispatchers dispatchers;
  cDispatchers empty;
};

struct ByIdCase {
  int32_t id;
  const char* description;  // "" when no dispatcher has the id
};

void PrintTo(const ByIdCase& pCase, std::ostream* pOut) { *pOut << pCase.description; }

class DispatcherById : public DispatchersTest, public ::testing::WithParamInterface<ByIdCase> {};

TEST_P(DispatcherById, MatchesTheDecimalTextExactly) {
  const ByIdCase& c = GetParam();
  std::shared_ptr<cDispatcher> found = dispatchers.GetDispatcherById(c.id);
  EXPECT_EQ(found ? found->GetDescription() : "", c.description);
  EXPECT_TRUE(dispatchers.DeleteDispatcherById(c.id));
  std::vector<std::string> left = descriptions();
  EXPECT_EQ(left.size(), *c.description ? 3u : 4u);
  EXPECT_EQ(std::count(left.begin(), left.end(), c.description), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatcherById,
                         ::testing::Values(ByIdCase{7, "second mail"}, ByIdCase{2, "first mail"},
                                           ByIdCase{3, "quoted"}, ByIdCase{0, ""}, ByIdCase{-7, ""}),
                         [](const auto& info) { return "Id" + testkit::NumberName(info.param.id); });

struct ByTypeCase {
  const char* type;
  const char* description;  // the first in document order; "" when none
  const char* afterDelete;  // the one GetDispatcher finds once the first is deleted
};

void PrintTo(const ByTypeCase& pCase, std::ostream* pOut) { *pOut << pCase.description; }

class DispatcherByType : public DispatchersTest, public ::testing::WithParamInterface<ByTypeCase> {};

TEST_P(DispatcherByType, SeesOnlyTheFirstOfAType) {
  const ByTypeCase& c = GetParam();
  std::shared_ptr<cDispatcher> found = dispatchers.GetDispatcher(c.type);
  EXPECT_EQ(found ? found->GetDescription() : "", c.description);
  EXPECT_TRUE(dispatchers.DeleteDispatcher(c.type));
  found = dispatchers.GetDispatcher(c.type);
  EXPECT_EQ(found ? found->GetDescription() : "", c.afterDelete);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatcherByType,
                         ::testing::Values(ByTypeCase{"Mail", "first mail", "second mail"},
                                           ByTypeCase{"Log", "zero-seven", ""},
                                           ByTypeCase{"it's \"q\"", "quoted", ""}, ByTypeCase{"mail", "", ""},
                                           ByTypeCase{"Mail ", "", ""}, ByTypeCase{"", "", ""}),
                         [](const auto& info) { return testkit::TextName(info.param.type); });

TEST_F(DispatchersTest, EmptyContainer) {
  EXPECT_EQ(empty.GetNewDispatcherId(), 1);
  EXPECT_TRUE(empty.GetDispatchersAsCollection().empty());
  EXPECT_EQ(empty.GetDispatcher("Mail"), nullptr);
  EXPECT_EQ(empty.GetDispatcherById(1), nullptr);
  EXPECT_TRUE(empty.DeleteDispatcher("Mail"));
  EXPECT_TRUE(empty.DeleteDispatcherById(1));
  empty.DeleteAllDispatchers();
  EXPECT_TRUE(empty.GetDispatchersAsCollection().empty());
}

TEST_F(DispatchersTest, NewIdReadsEveryKeyAsANumber) {
  EXPECT_EQ(dispatchers.GetNewDispatcherId(), 8);  // 2, 07, 7, 3
  xml::Document d;
  struct Case {
    const char* xml;
    int32_t id;
  };
  for (const Case& c :
       {Case{"<Dispatchers><Dispatcher><DispatcherId>2</DispatcherId></Dispatcher>"
             "<Dispatcher><DispatcherId>7</DispatcherId></Dispatcher>"
             "<Dispatcher><DispatcherId>3</DispatcherId></Dispatcher></Dispatchers>",
             8},
        Case{"<Dispatchers><Dispatcher><DispatcherId>-4</DispatcherId></Dispatcher></Dispatchers>", 1},
        Case{"<Dispatchers><Other/><Dispatcher><DispatcherId> 9 </DispatcherId></Dispatcher>"
             "</Dispatchers>",
             10}}) {
    ASSERT_TRUE(d.loadXML(c.xml));
    cDispatchers list;
    list.SetDispatchersXML(d.documentElement());
    EXPECT_EQ(list.GetNewDispatcherId(), c.id) << c.xml;
  }
}

TEST_F(DispatchersTest, DeleteAllRemovesEveryChildNode) {
  container.appendChild(doc.createComment("note"));
  dispatchers.DeleteAllDispatchers();
  EXPECT_FALSE(container.hasChildNodes());
  EXPECT_EQ(dispatchers.GetNewDispatcherId(), 1);
}

// The activity editor's sequence for a new dispatcher, then its edit sequence.
TEST_F(DispatchersTest, NewDispatcherThenEditThroughTheStoredObject) {
  xml::Document plugin;
  ASSERT_TRUE(
      plugin.loadXML("<Exchange><FreeDefinition><Queue>orders</Queue></FreeDefinition>"
                     "<ExtraProperties><Retry>3</Retry></ExtraProperties></Exchange>"));
  auto made = std::make_shared<cDispatcher>();
  xml::Node element = made->Create();
  EXPECT_EQ(element, made->GetXMLNode());
  EXPECT_EQ(ChildNames(element),
            (std::vector<std::string>{"DispatcherId", "DispatcherType", "InterfaceType", "Description",
                                      "FreeDefinition", "ExtraProperties"}));
  made->SetDescription("orders queue");
  made->SetType("Queue");
  made->SetInterfaceType("MQ");
  made->SetFreeDefinition(plugin.selectSingleNode("/Exchange/FreeDefinition").cloneNode(true));
  made->SetDispatcherId(dispatchers.GetNewDispatcherId());
  made->SetExtraProperties(plugin.selectSingleNode("/Exchange/ExtraProperties").cloneNode(true));
  EXPECT_TRUE(dispatchers.AddDispatcher(made));
  EXPECT_EQ(made->GetDispatcherId(), 8);
  EXPECT_EQ(made->GetType(), "Queue");
  EXPECT_EQ(made->GetInterfaceType(), "MQ");
  EXPECT_EQ(container.lastChild().selectSingleNode("DispatcherId").xml(), "<DispatcherId>8</DispatcherId>");
  EXPECT_EQ(container.lastChild().selectSingleNode("DispatcherType").firstChild().nodeType(),
            xml::NodeType::CData);

  made->SetDescription("later");  // bound to the template element, not to the stored copy
  std::shared_ptr<cDispatcher> stored = dispatchers.GetDispatcherById(8);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetDescription(), "orders queue");
  EXPECT_EQ(stored->GetFreeDefinition().selectSingleNode("Queue").text(), "orders");
  EXPECT_EQ(stored->GetExtraProperties().selectSingleNode("Retry").text(), "3");
  EXPECT_EQ(dispatchers.GetDispatcher("Queue")->GetXMLNode(), stored->GetXMLNode());

  stored->SetDescription("edited");
  EXPECT_EQ(dispatchers.GetDispatcherById(8)->GetDescription(), "edited");
  EXPECT_EQ(descriptions().back(), "edited");
  EXPECT_EQ(container.lastChild().selectSingleNode("Description").childNodes().size(), 1u);
}

TEST_F(DispatchersTest, FreeDefinitionStaysInPlaceExtraPropertiesGoesLast) {
  std::shared_ptr<cDispatcher> d = dispatchers.GetDispatcherById(2);
  xml::Node element = d->GetXMLNode();
  xml::Document plugin;
  ASSERT_TRUE(
      plugin.loadXML("<Exchange><FreeDefinition><To>c@d</To></FreeDefinition>"
                     "<ExtraProperties><Retry>3</Retry></ExtraProperties></Exchange>"));
  xml::Node given = plugin.selectSingleNode("/Exchange/FreeDefinition");
  const std::vector<std::string> templateOrder{"DispatcherId", "DispatcherType", "InterfaceType",
                                               "Description",  "FreeDefinition", "ExtraProperties"};
  d->SetFreeDefinition(given);
  EXPECT_EQ(ChildNames(element), templateOrder);
  // With ExtraProperties moved to the middle, its setter puts the new one last.
  element.insertBefore(element.selectSingleNode("ExtraProperties"), element.firstChild());
  d->SetExtraProperties(plugin.selectSingleNode("/Exchange/ExtraProperties"));
  EXPECT_EQ(ChildNames(element), templateOrder);
  EXPECT_EQ(d->GetFreeDefinition().xml(), "<FreeDefinition><To>c@d</To></FreeDefinition>");
  EXPECT_EQ(d->GetExtraProperties().xml(), "<ExtraProperties><Retry>3</Retry></ExtraProperties>");
  EXPECT_EQ(given.parentNode(), plugin.documentElement());  // a copy went in, the caller keeps its own

  // A node of another name still takes the field's place and keeps its own name.
  xml::Node renamed = plugin.createElement("Other");
  d->SetFreeDefinition(renamed);
  EXPECT_EQ(ChildNames(element)[4], "Other");
  EXPECT_EQ(d->GetFreeDefinition(), xml::Node());
}

TEST_F(DispatchersTest, FieldsAreLiveAndMissingOnesAreNull) {
  xml::Document d;
  ASSERT_TRUE(d.loadXML("<Dispatcher><DispatcherId>4</DispatcherId></Dispatcher>"));
  cDispatcher bare;
  bare.SetDispatcherXML(d.documentElement());
  EXPECT_EQ(bare.GetFreeDefinition(), xml::Node());
  EXPECT_EQ(bare.GetExtraProperties(), xml::Node());
  std::shared_ptr<cDispatcher> stored = dispatchers.GetDispatcherById(2);
  stored->GetFreeDefinition().appendChild(doc.createElement("Cc"));
  EXPECT_TRUE(container.selectSingleNode("Dispatcher/FreeDefinition/Cc"));
}

TEST_F(DispatchersTest, FailurePaths) {
  xml::Document d;
  ASSERT_TRUE(
      d.loadXML("<Dispatchers><Dispatcher><DispatcherId/><DispatcherType>T</DispatcherType></Dispatcher>"
                "<Dispatcher/><Dispatcher><DispatcherId>2147483647</DispatcherId></Dispatcher>"
                "<Dispatcher><DispatcherId>x1</DispatcherId></Dispatcher></Dispatchers>"));
  std::vector<xml::Node> items = d.selectNodes("/Dispatchers/Dispatcher");
  auto wrap = [](const xml::Node& n) {
    auto w = std::make_shared<cDispatcher>();
    w->SetDispatcherXML(n);
    return w;
  };
  auto emptyId = wrap(items[0]), bare = wrap(items[1]), huge = wrap(items[2]), text = wrap(items[3]);
  auto single = [&](const xml::Node& item) {
    auto list = std::make_shared<cDispatchers>();
    xml::Node c = d.createElement("Dispatchers");
    c.appendChild(item.cloneNode(true));
    list->SetDispatchersXML(c);
    return list;
  };
  cDispatchers unbound;
  cDispatcher never;
  std::shared_ptr<cDispatcher> stored = dispatchers.GetDispatcherById(2);
  event_tree::ExpectErrors({
      {"empty id", [&] { emptyId->GetDispatcherId(); }, com::kTypeMismatch,
       " cDispatcher.GetDispatcherId() "},
      {"text id", [&] { text->GetDispatcherId(); }, com::kTypeMismatch, " cDispatcher.GetDispatcherId() "},
      {"no id", [&] { bare->GetDispatcherId(); }, com::kObjectNotSet, " cDispatcher.GetDispatcherId() "},
      {"set id", [&] { bare->SetDispatcherId(1); }, com::kObjectNotSet, " cDispatcher.SetDispatcherId() "},
      {"type", [&] { bare->GetType(); }, com::kObjectNotSet, " cDispatcher.GetType() "},
      {"set type", [&] { bare->SetType("x"); }, com::kObjectNotSet, " cDispatcher.SetType() "},
      {"interface", [&] { bare->GetInterfaceType(); }, com::kObjectNotSet,
       " cDispatcher.GetInterfaceType() "},
      {"set interface", [&] { bare->SetInterfaceType("x"); }, com::kObjectNotSet,
       " cDispatcher.SetInterfaceType() "},
      {"description", [&] { bare->GetDescription(); }, com::kObjectNotSet, " cDispatcher.GetDescription() "},
      {"set description", [&] { bare->SetDescription("x"); }, com::kObjectNotSet,
       " cDispatcher.SetDescription() "},
      {"no free definition", [&] { bare->SetFreeDefinition(d.createElement("FreeDefinition")); },
       com::kObjectNotSet, " cDispatcher.SetFreeDefinition() "},
      {"null free definition", [&] { stored->SetFreeDefinition(xml::Node()); }, com::kObjectNotSet,
       " cDispatcher.SetFreeDefinition() "},
      {"null extra properties", [&] { stored->SetExtraProperties(xml::Node()); }, com::kObjectNotSet,
       " cDispatcher.SetExtraProperties() "},
      {"unbound free definition", [&] { never.GetFreeDefinition(); }, com::kObjectNotSet,
       " cDispatcher.GetFreeDefinition() "},
      {"unbound extra properties", [&] { never.GetExtraProperties(); }, com::kObjectNotSet,
       " cDispatcher.GetExtraProperties() "},
      {"new id, empty", [&] { single(items[0])->GetNewDispatcherId(); }, com::kTypeMismatch,
       " cDispatchers.GetNewDispatcherId() "},
      {"new id, text", [&] { single(items[3])->GetNewDispatcherId(); }, com::kTypeMismatch,
       " cDispatchers.GetNewDispatcherId() "},
      {"new id, no key", [&] { single(items[1])->GetNewDispatcherId(); }, com::kObjectNotSet,
       " cDispatchers.GetNewDispatcherId() "},
      {"new id, largest", [&] { single(items[2])->GetNewDispatcherId(); }, com::kOverflow,
       " cDispatchers.GetNewDispatcherId() "},
      {"add nothing", [&] { dispatchers.AddDispatcher(nullptr); }, com::kObjectNotSet,
       " cDispatchers.AddDispatcher() "},
      {"add unbound", [&] { dispatchers.AddDispatcher(std::make_shared<cDispatcher>()); }, com::kObjectNotSet,
       " cDispatchers.AddDispatcher() "},
      {"unbound new id", [&] { unbound.GetNewDispatcherId(); }, com::kObjectNotSet,
       " cDispatchers.GetNewDispatcherId() "},
      {"unbound delete all", [&] { unbound.DeleteAllDispatchers(); }, com::kObjectNotSet,
       " cDispatchers.DeleteAllDispatchers() "},
      {"unbound delete", [&] { unbound.DeleteDispatcher("T"); }, com::kObjectNotSet,
       " cDispatchers.DeleteDispatcher() "},
      {"unbound delete by id", [&] { unbound.DeleteDispatcherById(1); }, com::kObjectNotSet,
       " cDispatchers.DeleteDispatcherById() "},
      {"unbound get", [&] { unbound.GetDispatcher("T"); }, com::kObjectNotSet,
       " cDispatchers.GetDispatcher() "},
      {"unbound get by id", [&] { unbound.GetDispatcherById(1); }, com::kObjectNotSet,
       " cDispatchers.GetDispatcherById() "},
      {"unbound list", [&] { unbound.GetDispatchersAsCollection(); }, com::kObjectNotSet,
       " cDispatchers.GetDispatchersAsCollection() "},
  });
  // The failed replacing setters and adds changed nothing.
  EXPECT_EQ(stored->GetFreeDefinition().xml(), "<FreeDefinition><To>a@b</To></FreeDefinition>");
  EXPECT_EQ(stored->GetXMLNode().selectNodes("ExtraProperties").size(), 1u);
  EXPECT_EQ(ChildNames(stored->GetXMLNode()).back(), "ExtraProperties");
  EXPECT_EQ(dispatchers.GetDispatchersAsCollection().size(), 4u);
}

}  // namespace
