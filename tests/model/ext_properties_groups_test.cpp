/*
 * Checks the extended property groups of one state: lookup by type and interface type together,
 * adding, editing in place, deleting and error reports. The fixture binds groups to the container
 * element of state 3, and the tests compare what the wrappers say with that live element. A lookup
 * answers with the first match in document order, an add stores a copy, and a group fetched from
 * the list writes straight into the document.
 */
#include <gtest/gtest.h>

#include "cExtPropertiesGroups.h"
#include "case_name.h"
#include "model_fixture.h"

namespace {

using model_test::ChildNames;
using model_test::ErrorCase;

class ExtPropertiesGroupsTest : public model_test::ModelTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because process() is used right after it.
    ModelTest::SetUp();
    container = process().selectSingleNode("States/State[SttId='3']/ExtendedPropertiesGroups");
    groups.SetExtendedPropertiesXML(container);
  }

  // Names the groups in document order. Descriptions serve as names because two groups share type
  // and interface type and could not be told apart by those.
  std::vector<std::string> descriptions() {
    std::vector<std::string> out;
    for (auto& g : groups.GetExtendedPropertiesAsCollection()) out.push_back(g->GetDescription());
    return out;
  }

  // What a plug-in hands back: the free definition of its data-exchange document.
  xml::Node pluginResult(const std::string& inner) {
    // Each call loads over the same member document, so a returned node has to be used before the
    // next call. It belongs to a different document from the groups, and SetFreeDefinition has to
    // carry it across.
    EXPECT_TRUE(
        plugin.loadXML("<DataExchange><FreeDefinition>" + inner + "</FreeDefinition></DataExchange>"));
    return plugin.selectSingleNode("/DataExchange/FreeDefinition");
  }

  // The live element behind groups, for checking raw nodes beside what the wrappers report.
  xml::Node container;
  cExtPropertiesGroups groups;
  // A member so that the document outlives the call that returns one of its nodes.
  xml::Document plugin;
};

struct KindCase {
  const char* type;
  const char* interfaceType;
  const char* description;  // "" when no group is of that kind
};

void PrintTo(const KindCase& pCase, std::ostream* pOut) { *pOut << pCase.description; }

class ExtPropertyLookup : public ExtPropertiesGroupsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ExtPropertyLookup, BothKeysMustMatchWhole) {
  const KindCase& c = GetParam();
  std::shared_ptr<cExtendedPropertyGroup> found = groups.GetExtendedProperty(c.type, c.interfaceType);
  // An empty expected description stands for a miss, which this comparison turns into the expected
  // yes or no.
  EXPECT_EQ(groups.ExistExtendedProperty(c.type, c.interfaceType), *c.description != '\0');
  // A miss also reads as an empty text here. If a group with an empty description were found by
  // mistake, the check above would still tell the two apart.
  EXPECT_EQ(found ? found->GetDescription() : "", c.description);
}

// Mail with Dispatch yields "first" although the later group "second" is of the same kind. The
// rows with an empty description change letter case, add a space or leave a key empty, and must
// miss; the last one, X with it's "q", would hit if the two arguments were exchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ExtPropertyLookup,
                         ::testing::Values(KindCase{"Mail", "Dispatch", "first"},
                                           KindCase{"Mail", "Form", "form"}, KindCase{"mail", "Dispatch", ""},
                                           KindCase{"Mail", "dispatch", ""}, KindCase{"Mail", "", ""},
                                           KindCase{"Mail ", "Dispatch", ""},
                                           KindCase{"it's \"q\"", "X", "quoted"},
                                           KindCase{"X", "it's \"q\"", ""}),
                         [](const auto& info) {
                           // Both keys go into the test name, since Mail appears in several rows
                           // and GoogleTest wants unique names.
                           return testkit::TextsName({info.param.type, info.param.interfaceType});
                         });

// The property editor's road: choose a kind on a copy, let the plug-in run, add to the owner.
TEST_F(ExtPropertiesGroupsTest, AddedGroupIsACopyAndEditedGroupsChangeInPlace) {
  cExtPropertiesGroups chooser;
  // The chooser works on a clone, so nothing done there reaches the document, and a later check
  // shows that the add does not reach the clone either.
  chooser.SetExtendedPropertiesXML(container.cloneNode(true));
  EXPECT_FALSE(chooser.ExistExtendedProperty("Archive", "Dispatch"));

  auto made = std::make_shared<cExtendedPropertyGroup>();
  xml::Node element = made->Create();
  EXPECT_EQ(element, made->GetXMLNode());
  made->SetDescription("Keep for 10 years");
  made->SetType("Archive");
  made->SetInterfaceType("Dispatch");
  made->SetFreeDefinition(pluginResult("<Archive years=\"10\"><Where>vault</Where></Archive>"));
  EXPECT_TRUE(groups.AddExtendedProperty(made));
  EXPECT_EQ(made->GetType(), "Archive");
  EXPECT_EQ(made->GetInterfaceType(), "Dispatch");
  // The loose group is changed after the add; the stored one must still read "Keep for 10 years".
  made->SetDescription("changed after the add");

  std::shared_ptr<cExtendedPropertyGroup> stored = groups.GetExtendedProperty("Archive", "Dispatch");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetDescription(), "Keep for 10 years");
  EXPECT_EQ(stored->GetFreeDefinition().xml(),
            "<FreeDefinition><Archive years=\"10\"><Where>vault</Where></Archive></FreeDefinition>");
  EXPECT_EQ(ChildNames(stored->GetXMLNode()),
            (std::vector<std::string>{"Type", "InterfaceType", "Description", "FreeDefinition"}));

  // These edits need no second add: stored is bound to the element in the container, so its
  // setters change the document at once.
  stored->SetDescription("Keep for 5 years");
  stored->SetFreeDefinition(pluginResult("<Archive years=\"5\"/>"));
  EXPECT_EQ(groups.GetExtendedProperty("Archive", "Dispatch")->GetDescription(), "Keep for 5 years");
  EXPECT_EQ(container.lastChild().selectSingleNode("FreeDefinition/Archive").getAttribute("years"), "5");
  EXPECT_FALSE(chooser.ExistExtendedProperty("Archive", "Dispatch"));  // the copy never saw it
  saveAndReload();
  // The reload gives new nodes, so groups is bound again to the container in the reloaded tree.
  groups.SetExtendedPropertiesXML(doc.selectSingleNode("//State[SttId='3']/ExtendedPropertiesGroups"));
  EXPECT_EQ(groups.GetExtendedProperty("Archive", "Dispatch")->GetFreeDefinition().xml(),
            "<FreeDefinition><Archive years=\"5\"/></FreeDefinition>");
}

TEST_F(ExtPropertiesGroupsTest, TwoGroupsOfOneKindSeeTheFirst) {
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"first", "form", "second", "quoted"}));
  EXPECT_TRUE(groups.DeleteExtendedProperty("Mail", "Dispatch"));
  EXPECT_EQ(groups.GetExtendedProperty("Mail", "Dispatch")->GetDescription(), "second");
  // No group matches, yet the delete reports true and removes nothing.
  EXPECT_TRUE(groups.DeleteExtendedProperty("Mail", "Nothing"));
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"form", "second", "quoted"}));

  // A comment is not a group, but clearing has to remove it as well and leave the element without
  // a child.
  container.appendChild(doc.createComment("kept by hand"));
  groups.DeleteAllExtendedProperties();
  EXPECT_FALSE(container.hasChildNodes());
  EXPECT_TRUE(groups.GetExtendedPropertiesAsCollection().empty());
  EXPECT_FALSE(groups.ExistExtendedProperty("Mail", "Form"));
  EXPECT_EQ(groups.GetExtendedProperty("Mail", "Form"), nullptr);
  EXPECT_TRUE(groups.DeleteExtendedProperty("Mail", "Form"));
}

TEST_F(ExtPropertiesGroupsTest, FreeDefinitionIsReplacedWholeAndMovedLast) {
  std::shared_ptr<cExtendedPropertyGroup> group = groups.GetExtendedProperty("Mail", "Dispatch");
  xml::Node element = group->GetXMLNode();
  // A trailing sibling makes the move visible: a definition replaced where it stood would leave
  // After in last place.
  element.appendChild(doc.createElement("After"));
  group->SetFreeDefinition(pluginResult("<One/>"));
  // The second call must remove the first result; a plain append would leave two FreeDefinition
  // children.
  group->SetFreeDefinition(pluginResult("<Two/>"));
  EXPECT_EQ(ChildNames(element),
            (std::vector<std::string>{"Type", "InterfaceType", "Description", "After", "FreeDefinition"}));
  EXPECT_EQ(group->GetFreeDefinition().xml(), "<FreeDefinition><Two/></FreeDefinition>");
  EXPECT_EQ(group->GetFreeDefinition(), element.lastChild());  // the live element

  // A null node has to raise before the stored definition is removed, so the content Two is still
  // there afterwards.
  EXPECT_COM_ERROR(group->SetFreeDefinition(xml::Node()), com::kObjectNotSet,
                   " cExtendedPropertyGroup.SetFreeDefinition() ");
  EXPECT_EQ(group->GetFreeDefinition().xml(), "<FreeDefinition><Two/></FreeDefinition>");

  std::shared_ptr<cExtendedPropertyGroup> quoted = groups.GetExtendedProperty("it's \"q\"", "X");
  // A group may lack its FreeDefinition: the getter answers with a null node, whereas a missing
  // Type or Description raises.
  EXPECT_TRUE(quoted->GetFreeDefinition().isNull());
}

TEST_F(ExtPropertiesGroupsTest, FailuresCarryTheirNumberAndLocation) {
  auto bare = std::make_shared<cExtendedPropertyGroup>();
  // This element has no Type, InterfaceType or Description. The setters raise on it just as the
  // getters do and do not create the child.
  bare->SetExtendedPropertyGroupXML(brokenCase("group-bare"));
  cExtPropertiesGroups unbound;
  // The location texts say cExtendedPropertiesGroups although the C++ class is
  // cExtPropertiesGroups. The text itself is compared, so the two spellings must not be brought
  // into line here alone.
  const std::vector<ErrorCase> cases = {
      {"no Type", [&] { bare->GetType(); }, com::kObjectNotSet, " cExtendedPropertyGroup.GetType() "},
      {"no Type to set", [&] { bare->SetType("x"); }, com::kObjectNotSet,
       " cExtendedPropertyGroup.SetType() "},
      {"no InterfaceType", [&] { bare->GetInterfaceType(); }, com::kObjectNotSet,
       " cExtendedPropertyGroup.GetInterfaceType() "},
      {"no InterfaceType to set", [&] { bare->SetInterfaceType("x"); }, com::kObjectNotSet,
       " cExtendedPropertyGroup.SetInterfaceType() "},
      {"no Description", [&] { bare->GetDescription(); }, com::kObjectNotSet,
       " cExtendedPropertyGroup.GetDescription() "},
      {"no Description to set", [&] { bare->SetDescription("x"); }, com::kObjectNotSet,
       " cExtendedPropertyGroup.SetDescription() "},
      {"unbound group", [&] { cExtendedPropertyGroup().GetFreeDefinition(); }, com::kObjectNotSet,
       " cExtendedPropertyGroup.GetFreeDefinition() "},
      {"add nothing", [&] { groups.AddExtendedProperty(nullptr); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.AddExtendedProperty() "},
      {"add an unbound group",
       [&] { groups.AddExtendedProperty(std::make_shared<cExtendedPropertyGroup>()); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.AddExtendedProperty() "},
      {"unbound: exist", [&] { unbound.ExistExtendedProperty("a", "b"); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.ExistExtendedProperty() "},
      {"unbound: get", [&] { unbound.GetExtendedProperty("a", "b"); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.GetExtendedProperty() "},
      {"unbound: delete", [&] { unbound.DeleteExtendedProperty("a", "b"); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.DeleteExtendedProperty() "},
      {"unbound: delete all", [&] { unbound.DeleteAllExtendedProperties(); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.DeleteAllExtendedProperties() "},
      {"unbound: list", [&] { unbound.GetExtendedPropertiesAsCollection(); }, com::kObjectNotSet,
       " cExtendedPropertiesGroups.GetExtendedPropertiesAsCollection() "},
  };
  model_test::ExpectErrors(cases);
  EXPECT_EQ(descriptions().size(), 4u);  // the failed adds left the container as it was
}

}  // namespace
