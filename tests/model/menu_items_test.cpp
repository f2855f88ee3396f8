/*
 * Checks the menu item collection and the single item wrapper against the first profile's menu,
 * whose top level holds ids 2, 5 and 3 in that order. Wrappers fetched from the collection work on
 * the live elements, so their setters change the document at once. Items handed in for adding or
 * modifying are copied from, and later changes to them do not reach the menu. Lookups by id or key
 * stay on one level, so a sub-item has to be reached through its parent's own collection.
 */
#include <gtest/gtest.h>

#include "access_fixture.h"
#include "cMenuItems.h"
#include "case_name.h"

namespace {

using access_test::AccessTest;

class MenuItemsTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    top = at("/BusinessProcess/Profiles/Profile[1]/MenuItems");
    items.SetMenuItemsXML(top);
  }

  // "id:key" of every item of `level`, in menu order.
  static std::vector<std::string> Order(cMenuItems& level) {
    // Id and key are joined so that one comparison covers position and identity: the item with id
    // 2 and key 1-2 gives "2:1-2".
    std::vector<std::string> out;
    for (auto& item : level.GetMenuItemsAsCollection())
      out.push_back(std::to_string(item->GetMenuItemId()) + ":" + item->GetMenuItemKey());
    return out;
  }

  // A new detached item made from the template.
  static std::shared_ptr<cMenuItem> NewItem(int32_t id, const std::string& key) {
    auto item = std::make_shared<cMenuItem>();
    // Create comes first, as it makes the element that the setters below fill in.
    item->Create();
    item->SetMenuItemId(id);
    item->SetMenuItemKey(key);
    return item;
  }

  // The live container, kept so that a test can compare its whole text before and after a call.
  xml::Node top;
  cMenuItems items;
};

// The id to insert before, and the full order expected once item 8 has been added.
struct BeforeCase {
  int32_t before;
  std::vector<std::string> order;
};

// gtest finds this by argument-dependent lookup and uses it to print the parameter, so it must
// stay in the same namespace as the struct.
void PrintTo(const BeforeCase& pCase, std::ostream* pOut) { *pOut << "before " << pCase.before; }

class AddBefore : public MenuItemsTest, public ::testing::WithParamInterface<BeforeCase> {};

TEST_P(AddBefore, InsertsBeforeTheSiblingOrLast) {
  auto added = NewItem(8, "1-8");
  EXPECT_TRUE(items.AddMenuItemBefore(added, GetParam().before));
  EXPECT_EQ(Order(items), GetParam().order);
  // Changing the added wrapper afterwards must not show in the menu, where the stored item still
  // has the template's type.
  added->SetType("later");  // the wrapper keeps its own element
  EXPECT_EQ(items.GetMenuItem(8)->GetType(), "MenuItem");
}

// Starting from 2, 5, 3, inserting before 3 gives 2, 5, 8, 3. No item has id 99 and id 9 sits one
// level lower, so both cases put the new item last and still return true.
INSTANTIATE_TEST_SUITE_P(Cases, AddBefore,
                         ::testing::Values(BeforeCase{2, {"8:1-8", "2:1-2", "5:1-5", "3:1-3"}},
                                           BeforeCase{5, {"2:1-2", "8:1-8", "5:1-5", "3:1-3"}},
                                           BeforeCase{3, {"2:1-2", "5:1-5", "8:1-8", "3:1-3"}},
                                           BeforeCase{99, {"2:1-2", "5:1-5", "3:1-3", "8:1-8"}},
                                           BeforeCase{9, {"2:1-2", "5:1-5", "3:1-3", "8:1-8"}}),
                         [](const auto& info) {
                           return "Before" + testkit::NumberName(info.param.before);
                         });  // 9 is a sub-item

TEST_F(MenuItemsTest, MovingAnItemDownSwapsTwoSiblingsWithTheirSubtrees) {
  auto first = items.GetMenuItem(2);
  // Fetched before the delete, since a lookup by id would no longer find it afterwards.
  auto next = items.GetMenuItem(5);
  std::string firstTree = first->GetXMLNode().xml();
  // The delete has to precede the insert, or two items would share id 5 when the delete looks for
  // it. The order goes from 2, 5, 3 to 2, 3 and then to 5, 2, 3.
  EXPECT_TRUE(items.DeleteMenuItem(5));
  EXPECT_EQ(next->GetMenuItemKey(), "1-5");  // still readable outside the document
  EXPECT_TRUE(items.AddMenuItemBefore(next, 2));
  EXPECT_EQ(Order(items), (std::vector<std::string>{"5:1-5", "2:1-2", "3:1-3"}));
  EXPECT_EQ(items.GetMenuItem(2)->GetXMLNode().xml(), firstTree);
  // The functions came along, so the whole subtree was carried over and not just the item's own
  // fields.
  EXPECT_TRUE(items.GetMenuItem(5)->HasFunctions());
}

// The parameter is the id of the top-level item to modify.
class ModifyItem : public MenuItemsTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ModifyItem, KeepsPositionIdKeyAndSubItems) {
  // The live element, held so that the test can later tell an in-place change from a replacement.
  xml::Node target = items.GetMenuItem(GetParam())->GetXMLNode();
  std::string subTree = target.selectSingleNode("MenuItems").xml();
  auto edited = std::make_shared<cMenuItem>();
  // The edits go to a detached deep copy, so the menu stays as it was until ModifyMenuItem is
  // called. The clone also keeps the id by which the stored item is found.
  edited->SetMenuItemXML(target.cloneNode(true));
  edited->SetType("External_Process");
  // The new key, like the sub-item added below, must not reach the menu: ModifyMenuItem takes over
  // the other fields but keeps the stored key and sub-items.
  edited->SetMenuItemKey("changed");
  edited->SetActId(42);
  edited->SetSubProId(4);
  edited->SetDescriptionInLanguage("English", "Renamed");
  edited->GetFunctions()->DeleteAllFunctions();
  edited->GetMenuItems()->AddMenuItem(NewItem(1, "ignored"));

  EXPECT_TRUE(items.ModifyMenuItem(edited));
  EXPECT_EQ(Order(items), (std::vector<std::string>{"2:1-2", "5:1-5", "3:1-3"}));
  auto stored = items.GetMenuItem(GetParam());
  EXPECT_EQ(stored->GetXMLNode(), target);  // the same element, changed in place
  EXPECT_EQ(stored->GetType(), "External_Process");
  EXPECT_EQ(stored->GetActId(), 42);
  EXPECT_EQ(stored->GetSubProId(), 4);
  EXPECT_EQ(stored->GetDescriptionInLanguage("English"), "Renamed");
  EXPECT_FALSE(stored->HasFunctions());
  EXPECT_EQ(target.selectSingleNode("MenuItems").xml(), subTree);
}

// The first item carries sub-items three levels deep, the second none.
INSTANTIATE_TEST_SUITE_P(Cases, ModifyItem, ::testing::Values(2, 5), [](const auto& info) {
  return info.param == 2 ? "ItemWithSubItems" : "ItemWithoutSubItems";
});

TEST_F(MenuItemsTest, ModifyOfAnAbsentIdFailsAndChangesNothing) {
  std::string before = top.xml();
  auto stranger = NewItem(77, "1-77");
  // The error must come before any write, which the comparison of the container's full text
  // confirms.
  EXPECT_COM_ERROR(items.ModifyMenuItem(stranger), com::kObjectNotSet, " cMenuItems.ModifyMenuItem() ");
  EXPECT_EQ(top.xml(), before);
}

TEST_F(MenuItemsTest, LookupsSeeTheDirectChildrenOnly) {
  // The new id is the highest on this level plus one: 5 + 1 = 6 here, although 3 comes last. The
  // sub-menu with 9 and 3 gives 10. Ids are therefore unique within a level only, and 3 occurs on
  // both.
  EXPECT_EQ(items.GetNewMenuItemId(), 6);  // 2, 5, 3 at the top; 9 and 1 further down
  EXPECT_EQ(items.GetMenuItemByKey("1-5")->GetMenuItemId(), 5);
  EXPECT_EQ(items.GetMenuItemByKey("1-2|2-9"), nullptr);
  EXPECT_EQ(items.GetMenuItem(9), nullptr);
  auto sub = items.GetMenuItem(2)->GetMenuItems();
  EXPECT_EQ(sub->GetMenuItemByKey("1-2|2-9")->GetMenuItemId(), 9);
  EXPECT_EQ(sub->GetNewMenuItemId(), 10);
  // True does not prove that something was removed; an id that is not found gives the same result.
  EXPECT_TRUE(items.DeleteMenuItem(9));  // not a direct child: nothing removed
  EXPECT_EQ(Order(*sub), (std::vector<std::string>{"9:1-2|2-9", "3:1-2|2-3"}));
}

TEST_F(MenuItemsTest, ChildMenusAndFunctionsFollowTheContainers) {
  auto tools = items.GetMenuItem(5);
  EXPECT_TRUE(tools->HasFunctions());
  EXPECT_FALSE(tools->HasChildMenus());
  // Adding through the item's own collection writes into its live container, so HasChildMenus
  // changes without rebinding.
  EXPECT_TRUE(tools->GetMenuItems()->AddMenuItem(NewItem(1, "1-5|2-1")));
  EXPECT_TRUE(tools->HasChildMenus());
  EXPECT_TRUE(items.GetMenuItem(2)->HasChildMenus());
  EXPECT_FALSE(items.GetMenuItem(3)->HasFunctions());
  // Only direct children are counted, not the items nested below them.
  EXPECT_EQ(items.GetMenuItem(2)->GetMenuItemsAsCollection().size(), 2u);
  EXPECT_EQ(items.GetMenuItem(2)->GetFiltersAsCollection().size(), 1u);
  EXPECT_EQ(items.GetMenuItem(2)->GetFunctionsAsCollection().size(), 2u);
}

TEST_F(MenuItemsTest, ContainerSettersReplaceAndRebindTheKeptCollections) {
  auto orders = items.GetMenuItem(2);
  // Held across the setters to show that these rebind the existing collection objects. Holding
  // them also keeps the old objects alive, so the inequality at the end cannot be upset by a
  // reused address.
  std::shared_ptr<cFunctions> functions = orders->GetFunctions();
  std::shared_ptr<cFilters> filters = orders->GetFilters();
  xml::Document plugin;
  xml::Node answer =
      Parse(plugin,
            "<Answer><Functions><Function><Properties><Id>4</Id><Description>Sign</Description>"
            "<TypeId/><Remarks/><Version/><Category/><Default>0</Default></Properties></Function>"
            "</Functions><Filters/></Answer>");
  // Each setter removes the old container and appends a copy at the end. Functions followed by
  // Filters leaves Filters last; setting Functions again puts Functions last.
  orders->SetFunctionsXML(answer.firstChild());
  orders->SetFiltersXML(answer.lastChild());
  xml::Node properties = orders->GetXMLNode().selectSingleNode("BusinessProcessProperties");
  EXPECT_EQ(model_test::ChildNames(properties), (std::vector<std::string>{"ActId", "SubProId", "Functions", "Filters"}));
  orders->SetFunctionsXML(answer.firstChild());
  EXPECT_EQ(model_test::ChildNames(properties), (std::vector<std::string>{"ActId", "SubProId", "Filters", "Functions"}));
  EXPECT_EQ(orders->GetFunctions(), functions);
  EXPECT_EQ(orders->GetFilters(), filters);
  ASSERT_EQ(functions->GetFunctionsAsCollection().size(), 1u);
  // The pointer fetched before the setters already sees the new content, so callers need not fetch
  // the collection again.
  EXPECT_EQ(functions->GetFunction(4)->GetDescription(), "Sign");
  EXPECT_TRUE(filters->GetFiltersAsCollection().empty());
  EXPECT_EQ(answer.firstChild().parentNode(), answer);  // the given node stays where it was
  EXPECT_NE(orders->GetFunctionsAsXML(), answer.firstChild());
  EXPECT_EQ(orders->GetFunctionsAsXML(), properties.lastChild());

  orders->SetMenuItemXML(orders->GetXMLNode());  // a new binding makes new collection objects
  EXPECT_NE(orders->GetFunctions(), functions);
}

TEST_F(MenuItemsTest, AsXmlGivesTheLiveContainerOrACopy) {
  auto orders = items.GetMenuItem(2);
  EXPECT_EQ(orders->GetFiltersAsXML(),
            orders->GetXMLNode().selectSingleNode("BusinessProcessProperties/Filters"));
  xml::Node copy = orders->GetFiltersAsXML(true);
  EXPECT_FALSE(copy.parentNode());
  // Removing the copy's filter leaves the live container with its one filter.
  copy.removeChild(copy.firstChild());
  EXPECT_EQ(orders->GetFiltersAsCollection().size(), 1u);
  EXPECT_EQ(orders->GetMenuItemsAsXML(true).xml(), orders->GetMenuItemsAsXML().xml());
  EXPECT_EQ(orders->GetFunctionsAsXML(true).childNodes().size(), 2u);
}

TEST_F(MenuItemsTest, DescriptionBlockPerLanguage) {
  auto orders = items.GetMenuItem(2);
  EXPECT_EQ(orders->GetDescriptionInLanguage("Spanish"), "Pedidos");
  EXPECT_EQ(orders->GetDescriptionInLanguage("German"), "");
  orders->SetDescriptionInLanguage("Spanish", "Compras");
  EXPECT_EQ(orders->GetDescription().selectSingleNode("Languages/Language[2]/Description").xml(),
            "<Description><![CDATA[Compras]]></Description>");
  // Without this, an entry flagged earlier could be the first match below in place of Spanish.
  orders->ClearDefaultLanguage();
  orders->SetLanguageAsDefault("Spanish");
  EXPECT_EQ(orders->GetDescription().selectNodes("Languages/Language[Default='1']/LanguageId")[0].text(),
            "Spanish");
  EXPECT_COM_ERROR(orders->SetDescriptionInLanguage("German", "x"), com::kObjectNotSet,
                   " cMenuItem.SetDescriptionInLanguage() ");

  xml::Document d;
  xml::Node block =
      Parse(d,
            "<Description><Languages><Language><LanguageId>English</LanguageId><Default>1</Default>"
            "<Description>New</Description></Language></Languages></Description>");
  // The whole block is replaced, not merged: the new one has English only, so Spanish then reads
  // as empty. The replacement becomes the item's last child.
  orders->SetDescription(block);
  xml::Node element = orders->GetXMLNode();
  EXPECT_EQ(model_test::ChildNames(element).back(), "Description");
  EXPECT_EQ(element.selectNodes("Description").size(), 1u);
  EXPECT_EQ(orders->GetDescriptionInLanguage("English"), "New");
  EXPECT_EQ(orders->GetDescriptionInLanguage("Spanish"), "");
}

TEST_F(MenuItemsTest, NewItemFromTheTemplateEntersAsACopy) {
  auto made = std::make_shared<cMenuItem>();
  // Create both binds the wrapper and returns the new element, which carries the template's
  // defaults: no activity, no sub-menus and no functions.
  xml::Node element = made->Create();
  EXPECT_EQ(element.nodeName(), "MenuItem");
  EXPECT_EQ(made->GetType(), "MenuItem");
  EXPECT_EQ(made->GetActId(), 0);
  EXPECT_EQ(made->GetSubProId(), 0);
  EXPECT_FALSE(made->HasChildMenus());
  EXPECT_FALSE(made->HasFunctions());
  made->SetMenuItemId(items.GetNewMenuItemId());
  made->SetMenuItemKey("1-6");
  made->SetActId(5);
  made->SetType("Activity");
  EXPECT_TRUE(items.AddMenuItem(made));
  // Made after the add, this change stays in the detached item, so the stored one keeps 5.
  made->SetActId(9);
  auto stored = items.GetMenuItemByKey("1-6");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetMenuItemId(), 6);
  EXPECT_EQ(stored->GetActId(), 5);
  // The key is stored as CDATA, the numeric id as plain text.
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("Key").firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("MenuItemId").xml(), "<MenuItemId>6</MenuItemId>");
}

}  // namespace
