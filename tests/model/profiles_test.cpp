/*
 * Checks how profiles, their menu trees, entities and rights are read and changed through wrappers
 * bound to elements of one XML document. The fixture lets its base class set up the document and
 * then binds a cProfiles to the profiles element. A test acts through the wrappers and looks at
 * the document directly, so the two views have to agree. Wrappers handed out by the Get calls
 * write straight into the document, while AddEntity and ModifyProfile leave the caller's object
 * outside the stored tree. Where a call has to change nothing, markup taken before and after is
 * compared as text.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "access_fixture.h"
#include "cProfiles.h"
#include "case_name.h"

namespace {

using access_test::AccessTest;

class ProfilesTest : public AccessTest {
 protected:
  // The base set-up runs first because the element bound here comes from it. The call is qualified
  // because the member `profiles` hides the base function of the same name.
  void SetUp() override {
    AccessTest::SetUp();
    profiles.SetProfilesXML(AccessTest::profiles());
  }

  // The markup of every menu item of `profile` at any depth without its sub-items, by key.
  static std::map<std::string, std::string> ItemsByKey(const xml::Node& profile) {
    // A key that occurs twice keeps only its last item here, so the map suits profiles whose keys
    // are unique.
    std::map<std::string, std::string> out;
    for (const xml::Node& item : profile.selectNodes(".//MenuItem")) {
      // Sub-items are cut from a clone, so the document stays whole and a change in a nested item
      // does not show up as a change in its parent. An item without a MenuItems child would break
      // the removal, since that call is given the selected node unchecked.
      xml::Node own = item.cloneNode(true);
      own.removeChild(own.selectSingleNode("MenuItems"));
      out[item.selectSingleNode("Key").text()] = own.xml();
    }
    return out;
  }

  cProfiles profiles;
};

// One activity and the outcome expected in the Clerk profile. Activity 5, for example, resets
// "1-2" and the item two levels below it, but not "1-2|2-9" between them.
struct ResetCase {
  int32_t actId;
  std::set<std::string> reset;  // keys of the items that lose their activity
};

// GoogleTest finds this overload by argument type and uses it in failure messages instead of
// dumping the bytes of the struct.
void PrintTo(const ResetCase& pCase, std::ostream* pOut) { *pOut << "activity " << pCase.actId; }

class DeleteByAct : public ProfilesTest, public ::testing::WithParamInterface<ResetCase> {};

// Despite its name, the call under test removes no item: it clears the activity data of matching
// items and leaves them in the tree. Each item is therefore sorted by key into "reset" or "must be
// identical" and checked accordingly.
TEST_P(DeleteByAct, ResetsTheActivitysItemsAtAnyDepthAndLeavesOthers) {
  const ResetCase& c = GetParam();
  // Both snapshots are text taken before the call. Kept nodes would follow the change and the
  // comparison would prove nothing.
  std::map<std::string, std::string> before = ItemsByKey(clerk());
  std::string other = at("/BusinessProcess/Profiles/Profile[2]").xml();

  profiles.GetProfile("Clerk")->DeleteMenuItemsByAct(c.actId);

  std::map<std::string, std::string> after = ItemsByKey(clerk());
  // Equal sizes show that items were neither dropped nor added; the loop below could not notice a
  // missing item, as it visits only those still present.
  ASSERT_EQ(after.size(), before.size());
  for (const xml::Node& element : clerk().selectNodes(".//MenuItem")) {
    cMenuItem item;
    item.SetMenuItemXML(element);
    const std::string key = item.GetMenuItemKey();
    // An item outside the set must match its old markup exactly. This works for "1-2|2-9" with
    // activity 5, although its child is reset, because the snapshots hold no sub-items.
    if (!c.reset.count(key)) {
      EXPECT_EQ(after[key], before[key]) << key;
      continue;
    }
    EXPECT_EQ(item.GetActId(), 0) << key;
    EXPECT_EQ(item.GetSubProId(), 0) << key;
    EXPECT_EQ(item.GetType(), "MenuItem") << key;
    EXPECT_FALSE(element.selectSingleNode("BusinessProcessProperties/Functions").hasChildNodes()) << key;
    EXPECT_FALSE(element.selectSingleNode("BusinessProcessProperties/Filters").hasChildNodes()) << key;
    // The old markup is parsed into a document of its own, so the kept children can be compared
    // one by one with the live ones.
    xml::Document was;
    ASSERT_TRUE(was.loadXML(before[key]));
    for (const char* kept : {"MenuItemId", "Key", "Description"})
      EXPECT_EQ(element.selectSingleNode(kept).xml(), was.documentElement().selectSingleNode(kept).xml())
          << key;
    // Checked on the live element because the snapshot had this child cut off. Losing it would
    // take the nested items along.
    EXPECT_TRUE(element.selectSingleNode("MenuItems")) << key;
  }
  EXPECT_EQ(at("/BusinessProcess/Profiles/Profile[2]").xml(), other);  // one profile at a time
}

// Activity 0 is treated like any other number and matches the items that have no activity set.
// Activity 99 matches nothing, so its empty set sends each item through the "identical" branch.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteByAct,
                         ::testing::Values(ResetCase{5, {"1-2", "1-2|2-9|3-1"}},
                                           ResetCase{7, {"O'Brien's \"desk\"", "1-2|2-3", "1-3"}},
                                           ResetCase{0, {"1-2|2-9", "1-5"}}, ResetCase{99, {}}),
                         [](const auto& info) { return "Activity" + testkit::NumberName(info.param.actId); });

// Unlike the reset above, this update runs over the whole container: the first two keys expected
// belong to Clerk and "1-1" to the other profile. The list is in document order, so a nested item
// comes right where its parent's subtree is reached.
TEST_F(ProfilesTest, SubProcessOfAnActivityReachesItsItemsInEveryProfileAtAnyDepth) {
  profiles.UpdateSubProIdToActivities(5, -8);
  std::vector<std::string> written;
  for (const xml::Node& item :
       AccessTest::profiles().selectNodes("Profile//MenuItem[BusinessProcessProperties/SubProId='-8']"))
    written.push_back(item.selectSingleNode("Key").text());
  EXPECT_EQ(written, (std::vector<std::string>{"1-2", "1-2|2-9|3-1", "1-1"}));
  // The value is written as plain text inside the element, with no CDATA section around it.
  EXPECT_EQ(AccessTest::profiles()
                .selectSingleNode(".//MenuItem[Key='1-1']/BusinessProcessProperties/SubProId")
                .xml(),
            "<SubProId>-8</SubProId>");
  EXPECT_EQ(AccessTest::profiles().selectNodes(".//SubProId[.='2']").size(), 4u);  // activity 7 untouched

  // An activity that no item has must leave the whole document as it was, not just the menu items.
  std::string before = doc.xml();
  profiles.UpdateSubProIdToActivities(99, 1);
  EXPECT_EQ(doc.xml(), before);
}

struct TreeCase {
  const char* key;
  int32_t id;
  int32_t actId;
};

void PrintTo(const TreeCase& pCase, std::ostream* pOut) { *pOut << "key \"" << pCase.key << "\""; }

class MenuItemFromTree : public ProfilesTest, public ::testing::WithParamInterface<TreeCase> {};

// The key is compared with the whole Key text and is not walked as a path. "O'Brien's \"desk\""
// shows this: its item sits inside "1-2|2-9|3-1", yet its key names no parent.
TEST_P(MenuItemFromTree, FindsAnItemAtAnyDepthByItsWholeKey) {
  auto item = profiles.GetProfile("Clerk")->GetMenuItemFromTree(GetParam().key);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetMenuItemId(), GetParam().id);
  EXPECT_EQ(item->GetActId(), GetParam().actId);
  EXPECT_EQ(item->GetMenuItemKey(), GetParam().key);
}

// The last key holds both kinds of quote, so it cannot be written as a single XPath 1.0 string
// literal and needs its own handling in a query.
INSTANTIATE_TEST_SUITE_P(Cases, MenuItemFromTree,
                         ::testing::Values(TreeCase{"1-2", 2, 5}, TreeCase{"1-3", 3, 7},
                                           TreeCase{"1-2|2-9", 9, 0}, TreeCase{"1-2|2-9|3-1", 1, 5},
                                           TreeCase{"O'Brien's \"desk\"", 4, 7}),
                         [](const auto& info) { return testkit::TextName(info.param.key); });

// A missing item is not reported as a null result: the error rises while a menu item is being
// bound to nothing. The source text collects the method names from the innermost outwards. The
// keys include near misses, such as "1-2|" with a trailing bar and "O'Brien's", which is only the
// start of a real key.
TEST_F(ProfilesTest, AbsentKeyRaisesNinetyOneThroughTheItemsBinding) {
  auto clerkProfile = profiles.GetProfile("Clerk");
  for (const char* key : {"1-4", "1-1|2-1", "1-2|", "x' or '1'='1", "O'Brien's"})
    EXPECT_COM_ERROR(
        clerkProfile->GetMenuItemFromTree(key), com::kObjectNotSet,
        " cMenuItem.MakeCollections()  cMenuItem.SetMenuItemXML()  cProfile.GetMenuItemFromTree() ");
}

TEST_F(ProfilesTest, KeyPresentTwiceGivesTheFirstInDocumentOrder) {
  auto clerkProfile = profiles.GetProfile("Clerk");
  auto copy = std::make_shared<cMenuItem>();
  // The clone keeps the edit of the id away from the original, and the new id 50 then tells which
  // of the two items a lookup returned.
  copy->SetMenuItemXML(clerkProfile->GetMenuItemFromTree("1-2|2-9|3-1")->GetXMLNode().cloneNode(true));
  copy->SetMenuItemId(50);
  clerkProfile->GetMenuItems()->AddMenuItemBefore(copy, 2);  // now first at the top level
  EXPECT_EQ(clerkProfile->GetMenuItemFromTree("1-2|2-9|3-1")->GetMenuItemId(), 50);
  // The "O'Brien's" item was cloned along with its parent and so exists twice as well. Two steps
  // up, past its MenuItems element, must lead to the inserted copy, which comes first.
  EXPECT_EQ(clerkProfile->GetMenuItemFromTree("O'Brien's \"desk\"")->GetXMLNode().parentNode().parentNode(),
            clerkProfile->GetMenuItemFromTree("1-2|2-9|3-1")->GetXMLNode());
}

// Builds one chain of 3000 nested items to show that lookup, update and reset cope with it. A walk
// that called itself once per level would need as many stack frames.
TEST_F(ProfilesTest, WalksHandleAnyDepthOfNesting) {
  constexpr int kDepth = 3000;
  xml::Node level = clerk().selectSingleNode("MenuItems");
  // Each pass hangs one complete item under the current level and then steps down into its own
  // MenuItems, so item i lies i levels below the first.
  for (int i = 0; i < kDepth; ++i) {
    xml::Node item = doc.createElement("MenuItem");
    for (const char* name :
         {"MenuItemId", "Key", "Type", "Description", "BusinessProcessProperties", "MenuItems"})
      item.appendChild(doc.createElement(name));
    item.selectSingleNode("MenuItemId").setText("1");
    item.selectSingleNode("Key").setText("deep-" + std::to_string(i));
    xml::Node properties = item.selectSingleNode("BusinessProcessProperties");
    for (const char* name : {"ActId", "SubProId", "Functions", "Filters"})
      properties.appendChild(doc.createElement(name));
    // Odd items get activity 5 and even ones 6, so the deepest, "deep-2999", has 5 and its parent
    // "deep-2998" has 6.
    properties.selectSingleNode("ActId").setText(i % 2 ? "5" : "6");
    properties.selectSingleNode("SubProId").setText("1");
    level.appendChild(item);
    level = item.selectSingleNode("MenuItems");
  }
  auto clerkProfile = profiles.GetProfile("Clerk");
  EXPECT_EQ(clerkProfile->GetMenuItemFromTree("deep-" + std::to_string(kDepth - 1))->GetActId(), 5);
  profiles.UpdateSubProIdToActivities(6, 3);
  EXPECT_EQ(clerkProfile->GetMenuItemFromTree("deep-2998")->GetSubProId(), 3);
  // Half of the chain is reset here, including ancestors of both items looked up next. Finding
  // them again proves that a reset item keeps its subtree.
  clerkProfile->DeleteMenuItemsByAct(5);
  EXPECT_EQ(clerkProfile->GetMenuItemFromTree("deep-2999")->GetActId(), 0);
  EXPECT_EQ(clerkProfile->GetMenuItemFromTree("deep-2998")->GetActId(), 6);
}

TEST_F(ProfilesTest, ModifyProfilesXmlReplacesOneTopLevelLanguageEntryInPlace) {
  xml::Document entry;
  ASSERT_TRUE(
      entry.loadXML("<Change><Language><LanguageId><![CDATA[Spanish]]></LanguageId><Default>1</Default>"
                    "<Description><![CDATA[Encargos]]></Description></Language></Change>"));
  // The fourth argument is unrelated text, and the expected result comes from the entry alone.
  EXPECT_TRUE(profiles.ModifyProfilesXML("Clerk", "1-2", "Spanish", "unread", entry));
  auto orders = profiles.GetProfile("Clerk")->GetMenuItemFromTree("1-2");
  EXPECT_EQ(orders->GetDescriptionInLanguage("Spanish"), "Encargos");
  xml::Node languages = orders->GetDescription().selectSingleNode("Languages");
  // Still two languages with Spanish last: the old entry was replaced, where an append would have
  // made three.
  ASSERT_EQ(languages.childNodes().size(), 2u);
  EXPECT_EQ(languages.lastChild().selectSingleNode("LanguageId").text(), "Spanish");
  EXPECT_EQ(languages.lastChild().selectSingleNode("Default").text(), "1");
  EXPECT_EQ(entry.selectNodes("//Language").size(), 1u);  // a copy went in

  // The cases below hold pointers into this string, so it must stay alive and unchanged until the
  // loop ends.
  const std::string given = entry.xml();
  struct Case {
    const char* profile;
    const char* key;
    const char* lang;
    const char* entry;
  };
  // "1-2|2-9" can be found by GetMenuItemFromTree but is refused here, because only top-level
  // items are open to this change. Other rows name an unknown profile, key or language, or pass a
  // change with no Language in it.
  for (const Case& c :
       {Case{"Clerk", "1-2|2-9", "English", given.c_str()},  // below the top level
        Case{"Nobody", "1-2", "English", given.c_str()}, Case{"Clerk", "1-9", "English", given.c_str()},
        Case{"Clerk", "1-2", "German", given.c_str()}, Case{"Clerk", "1-2", "English", "<Change/>"},
        Case{"Boss's \"desk\"", "1-1", "English", given.c_str()}}) {
    xml::Document change;
    ASSERT_TRUE(change.loadXML(c.entry));
    std::string before = doc.xml();
    EXPECT_COM_ERROR(profiles.ModifyProfilesXML(c.profile, c.key, c.lang, "", change), com::kObjectNotSet,
                     " cProfiles.ModifyProfilesXML() ");
    // The failing call must not leave a half-made change behind, such as an old entry removed with
    // no new one in its place.
    EXPECT_EQ(doc.xml(), before) << c.profile << " " << c.key;
  }
}

// SetProfileId writes into the live element, so the id is already "Clerk 2" when ModifyProfile
// runs. The stored profile ends up last and the wrapper's own element is out of the tree, so later
// edits through `renamed` would not reach the document.
TEST_F(ProfilesTest, RenameMovesTheProfileLastAndLeavesTheWrapperOnTheOldElement) {
  auto renamed = profiles.GetProfile("Clerk");
  renamed->SetProfileId("Clerk 2");
  EXPECT_TRUE(profiles.ModifyProfile(renamed));
  std::vector<std::string> ids;
  for (auto& p : profiles.GetProfilesAsCollection()) ids.push_back(p->GetProfileId());
  EXPECT_EQ(ids, (std::vector<std::string>{"Boss's \"desk\"", "Clerk 2"}));
  EXPECT_FALSE(renamed->GetXMLNode().parentNode());
  EXPECT_FALSE(profiles.ExistProfile("Clerk"));
}

// Deleting an unknown id also returns true, so the result does not tell whether something was
// removed; the count of 2 after the loop does.
TEST_F(ProfilesTest, IdsMatchAsWholeTexts) {
  for (const char* id : {"Boss's \"desk\"", "Clerk"}) EXPECT_TRUE(profiles.ExistProfile(id)) << id;
  for (const char* id : {"Boss", "Boss's", "clerk", " Clerk", "x' or '1'='1"}) {
    EXPECT_FALSE(profiles.ExistProfile(id)) << id;
    EXPECT_EQ(profiles.GetProfile(id), nullptr) << id;
    EXPECT_TRUE(profiles.DeleteProfile(id));
  }
  EXPECT_EQ(profiles.GetProfilesAsCollection().size(), 2u);
  EXPECT_TRUE(profiles.DeleteProfile("Boss's \"desk\""));
  EXPECT_EQ(profiles.GetProfilesAsCollection().size(), 1u);
}

TEST_F(ProfilesTest, NewProfileCopyAndContainerCopy) {
  auto made = std::make_shared<cProfile>();
  made->Create();
  made->SetProfileId("Auditor");
  EXPECT_TRUE(made->GetMenuItemsAsCollection().empty());
  EXPECT_TRUE(made->GetEntitiesAsCollection().empty());
  EXPECT_TRUE(made->GetDocumentation().selectSingleNode("Languages"));
  EXPECT_TRUE(profiles.AddProfile(made));

  auto copy = std::make_shared<cProfile>();
  // The clone has no parent and can be renamed before it is added, while the source keeps its id
  // "Clerk".
  copy->SetProfileXML(profiles.GetProfile("Clerk")->GetXMLNode().cloneNode(true));
  copy->SetProfileId("Clerk copy");
  EXPECT_TRUE(profiles.AddProfile(copy));
  EXPECT_EQ(profiles.GetProfile("Clerk copy")->GetMenuItemFromTree("O'Brien's \"desk\"")->GetActId(), 7);

  xml::Node all = profiles.GetProfilesXML();
  EXPECT_FALSE(all.parentNode());
  EXPECT_EQ(all.xml(), AccessTest::profiles().xml());
  // Removing a child from the returned tree leaves four stored profiles, the two from the fixture
  // and the two added, so the caller owns a separate copy.
  all.removeChild(all.firstChild());
  EXPECT_EQ(profiles.GetProfilesAsCollection().size(), 4u);
}

// Comparisons of nodes check that both sides are the very same element. The call with `true` is
// compared by markup only.
TEST_F(ProfilesTest, KeptCollectionsAndDocumentationAreLive) {
  auto clerkProfile = profiles.GetProfile("Clerk");
  EXPECT_EQ(clerkProfile->GetMenuItems(), clerkProfile->GetMenuItems());
  EXPECT_EQ(clerkProfile->GetMenuItemsAsCollection().size(), 3u);  // the top level only
  EXPECT_EQ(clerkProfile->GetMenuItemsAsXML(), clerk().selectSingleNode("MenuItems"));
  EXPECT_EQ(clerkProfile->GetEntitiesAsXML(true).xml(), clerk().selectSingleNode("Entities").xml());
  EXPECT_EQ(clerkProfile->GetDocumentation(), clerk().selectSingleNode("Documentation"));
  EXPECT_EQ(clerkProfile->GetExtendedDocumentation(), clerk().selectSingleNode("ExtendedDocumentation"));
  auto boss = profiles.GetProfile("Boss's \"desk\"");
  // A profile lacking these elements gives empty nodes here and raises no error.
  EXPECT_FALSE(boss->GetDocumentation());
  EXPECT_FALSE(boss->GetExtendedDocumentation());
  auto before = clerkProfile->GetEntities();
  // Binding again drops the kept collections, even when the element is the same one, so pointers
  // fetched earlier are no longer what the profile hands out.
  clerkProfile->SetProfileXML(clerk());
  EXPECT_NE(clerkProfile->GetEntities(), before);
}

// Entities and rights.

struct PairCase {
  int32_t netId;
  int32_t entityId;
  const char* type;  // "" when no entity has the pair
};

void PrintTo(const PairCase& pCase, std::ostream* pOut) {
  *pOut << "net " << pCase.netId << ", entity " << pCase.entityId;
}

class EntityPair : public ProfilesTest, public ::testing::WithParamInterface<PairCase> {};

// The profile starts with two entities, (1, 4) and (2, 4). The misses match in one part only, in
// neither, or with the parts swapped, as (4, 1) does.
TEST_P(EntityPair, BothPartsMustMatch) {
  const PairCase& c = GetParam();
  auto entities = profiles.GetProfile("Clerk")->GetEntities();
  std::string before = clerk().selectSingleNode("Entities").xml();
  auto found = entities->GetEntity(c.netId, c.entityId);
  EXPECT_EQ(entities->ExistEntity(c.netId, c.entityId), *c.type != '\0');
  EXPECT_EQ(found ? found->GetType() : "", c.type);
  // Deletion returns true whether or not the pair exists; the count tells the cases apart, 1 left
  // after a hit and 2 after a miss.
  EXPECT_TRUE(entities->DeleteEntity(c.netId, c.entityId));
  EXPECT_EQ(clerk().selectNodes("Entities/Entity").size(), *c.type ? 1u : 2u);
  if (!*c.type) {
    EXPECT_EQ(clerk().selectSingleNode("Entities").xml(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntityPair,
                         ::testing::Values(PairCase{1, 4, "Organizational_Frame"},
                                           PairCase{2, 4, "Refined_Activity"}, PairCase{1, 3, ""},
                                           PairCase{3, 4, ""}, PairCase{4, 1, ""}, PairCase{0, 0, ""}),
                         [](const auto& info) {
                           return "Net" + testkit::NumberName(info.param.netId) + "Entity" +
                                  testkit::NumberName(info.param.entityId);
                         });

// AddEntity stores the entity as it stands at that moment. "ViewInTrace", added before, is found
// in the stored entity, while "Late" reaches only the caller's object.
TEST_F(ProfilesTest, NewFrameEntityArrivesWithTheRightsItHadWhenAdded) {
  auto entities = profiles.GetProfile("Boss's \"desk\"")->GetEntities();
  ASSERT_FALSE(entities->ExistEntity(1, 9));
  auto frame = std::make_shared<cEntity>();
  frame->Create();
  frame->SetEntityId(9);
  frame->SetSubNetId(2);
  frame->SetNetId(1);
  frame->SetType("Organizational_Frame");
  auto right = std::make_shared<cRight>();
  right->Create();
  right->SetType("ViewInTrace");
  EXPECT_TRUE(frame->GetRights()->AddRight(right));
  EXPECT_TRUE(entities->AddEntity(frame));
  auto late = std::make_shared<cRight>();
  late->Create();
  late->SetType("Late");
  frame->GetRights()->AddRight(late);

  auto stored = entities->GetEntity(1, 9);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetSubNetId(), 2);
  EXPECT_EQ(stored->GetType(), "Organizational_Frame");
  EXPECT_TRUE(stored->GetRights()->ExistRight("ViewInTrace"));
  EXPECT_FALSE(stored->GetRights()->ExistRight("Late"));
  EXPECT_EQ(stored->GetRightsAsCollection().size(), 1u);
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("EntityId").xml(), "<EntityId>9</EntityId>");
}

// The rights wrapper stays usable after it has been emptied, and what is added through it appears
// in the document in the order of the calls.
TEST_F(ProfilesTest, RewritingTheRightsOfALiveEntity) {
  auto entity = profiles.GetProfile("Clerk")->GetEntities()->GetEntity(1, 4);
  auto rights = entity->GetRights();
  EXPECT_EQ(entity->GetRights(), rights);
  rights->DeleteAllRights();
  for (const char* type : {"Edit", "ViewInTrace", "Print"}) {
    auto right = std::make_shared<cRight>();
    right->Create();
    right->SetType(type);
    rights->AddRight(right);
  }
  std::vector<std::string> types;
  for (auto& r : entity->GetRightsAsCollection()) types.push_back(r->GetType());
  EXPECT_EQ(types, (std::vector<std::string>{"Edit", "ViewInTrace", "Print"}));
  EXPECT_EQ(clerk().selectNodes("Entities/Entity[1]/Rights/Right").size(), 3u);
  EXPECT_EQ(rights->GetRight("Print")->GetXMLNode(), entity->GetRightsAsXML().lastChild());
  // Types are matched with regard to case, and a miss gives null.
  EXPECT_EQ(rights->GetRight("print"), nullptr);
  EXPECT_TRUE(rights->DeleteRight("ViewInTrace"));
  EXPECT_FALSE(rights->ExistRight("ViewInTrace"));
  EXPECT_EQ(entity->GetRightsAsXML(true).childNodes().size(), 2u);

  // This comes last because it empties the element that holds the entity used above.
  profiles.GetProfile("Clerk")->GetEntities()->DeleteAllEntities();
  EXPECT_FALSE(clerk().selectSingleNode("Entities").hasChildNodes());
}

}  // namespace
