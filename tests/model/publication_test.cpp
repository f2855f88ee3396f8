/*
 * Checks the records of published servers, each with a user and a list of organisations, through
 * wrappers over XML elements. The fixture binds one wrapper to the server container and another to
 * the organisations of the first record, so both work on the same document. Edits through a
 * fetched wrapper reach the document at once, while adding or modifying stores a copy that no
 * longer follows the caller's object. Kept child wrappers last until their parent is bound again.
 * Lookups give null on a miss and deletions return true either way, so the tests check counts and
 * order as well.
 */
#include <gtest/gtest.h>

#include "access_fixture.h"
#include "cServers.h"
#include "case_name.h"

namespace {

using access_test::AccessTest;

constexpr const char* kRepo = "http://repo.example/bp";
// The apostrophe would end a single-quoted XPath literal early, so this id tests that the text is
// matched whole.
constexpr const char* kQuoted = "http://o'neil.example/repo";

// The `organizations` member sits on the first record's own list, so deleting or adding through it
// also changes what `records` reports for that server.
class PublicationTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    records.SetServersXML(servers());
    organizations.SetOrganizationsXML(at("//Server[1]/Organizations"));
  }

  // Reads the container afresh on each call, in document order, so it shows moves as well as
  // additions and removals.
  std::vector<std::string> ServerIds() {
    std::vector<std::string> out;
    for (auto& s : records.GetServersAsCollection()) out.push_back(s->GetServerId());
    return out;
  }

  // Turns each organisation into one line such as "10/A Sales north", which lets a single
  // comparison cover ids, description and order.
  std::vector<std::string> OrgRows(cBPOrganizations& list) {
    std::vector<std::string> out;
    for (auto& o : list.GetOrganizationAsCollection())
      out.push_back(o->GetOrgId() + "/" + o->GetUoId() + " " + o->GetDescription());
    return out;
  }

  // Gives an organisation with an element of its own, which the lists under test do not yet
  // contain. Create comes first because the setters need an element to write to.
  static std::shared_ptr<cBPOrganization> NewOrganization(const std::string& org, const std::string& uo,
                                                          const std::string& description) {
    auto made = std::make_shared<cBPOrganization>();
    made->Create();
    made->SetDescription(description);
    made->SetOrgId(org);
    made->SetUoId(uo);
    return made;
  }

  cServers records;
  cBPOrganizations organizations;
};

// The record and its user share one element, so an edit through the user wrapper is visible in the
// record without any store step.
TEST_F(PublicationTest, CreatePutsTheUserTemplateElementItselfIntoTheRecord) {
  cServer server;
  xml::Node record = server.Create();
  EXPECT_EQ(record.nodeName(), "Server");
  // The record may stand directly in a document or have no parent at all; it must just not sit
  // inside another element.
  EXPECT_FALSE(record.parentNode().nodeType() == xml::NodeType::Element);
  EXPECT_EQ(model_test::ChildNames(record), (std::vector<std::string>{"ServerId", "PngId", "VersionId", "LastUpdate", "User",
                                                     "Organizations"}));
  std::shared_ptr<cBPUser> user = server.GetUser();
  ASSERT_TRUE(user);
  xml::Node userElement = user->GetUserXML();
  EXPECT_EQ(record.selectSingleNode("User"), userElement);  // the very element, not a copy
  EXPECT_EQ(userElement.parentNode(), record);
  EXPECT_EQ(model_test::ChildNames(userElement),
            (std::vector<std::string>{"UsrId", "EMail", "FirstName", "LastName", "Gender"}));
  // Both nodes must belong to one document, since the user element is placed in the record itself
  // and not carried over as a copy.
  EXPECT_TRUE(userElement.ownerDocument().sameAs(record.ownerDocument()));
  user->SetLastName("Ortiz");
  // The name is written as a CDATA section, so markup characters in a name would need no escaping.
  EXPECT_EQ(record.selectSingleNode("User/LastName").xml(), "<LastName><![CDATA[Ortiz]]></LastName>");
  EXPECT_EQ(server.GetUser(), user);
  EXPECT_EQ(server.GetOrganizationsAsXML(), record.selectSingleNode("Organizations"));
  EXPECT_TRUE(server.GetOrganizationsAsCollection().empty());
}

// Goes through a complete first publication: make a record, fill in its fields, organisations and
// user, add it, and then read it all back through a fresh lookup.
TEST_F(PublicationTest, FirstPublicationRoad) {
  auto server = std::make_shared<cServer>();
  server->Create();
  server->SetPngId(-31);
  server->SetServerId("http://new.example");
  server->SetDate("45123");
  server->SetTime("75");
  server->SetVersionId(1);
  cBPOrganizations list;
  // Gives the list its container element; without this call there would be nothing for
  // AddOrganization to append to.
  list.MakeOrganizationsXML();
  list.AddOrganization(NewOrganization("10", "A", "Sales north"));
  server->SetOrganizationsXML(list.GetXMLNode());
  // Fetched after the organisations were set, though the order is free: setting them leaves the
  // kept user wrapper in place.
  std::shared_ptr<cBPUser> user = server->GetUser();
  user->SetUsrId("u17");
  user->SetEMail("ana@example.org");
  user->SetFirstName("Ana");
  user->SetGender("F");
  user->SetLastName("Ortiz");
  EXPECT_TRUE(records.AddServer(server));
  server->SetVersionId(2);  // the added record is a copy

  auto stored = records.GetServer("http://new.example");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetPngId(), -31);
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("PngId").xml(), "<PngId>-31</PngId>");
  EXPECT_EQ(stored->GetVersionId(), 1);
  // Date and time come back as the two separate texts that were set, here joined by the test with
  // a dot.
  EXPECT_EQ(stored->GetDate() + "." + stored->GetTime(), "45123.75");
  EXPECT_EQ(stored->GetUser()->GetCompleteUserName(), "Ortiz,Ana");
  EXPECT_EQ(stored->GetUser()->GetEMail(), "ana@example.org");
  EXPECT_EQ(stored->GetUser()->GetUsrId(), "u17");
  EXPECT_EQ(stored->GetUser()->GetGender(), "F");
  ASSERT_EQ(stored->GetOrganizationsAsCollection().size(), 1u);
  EXPECT_EQ(stored->GetOrganizationsAsCollection()[0]->GetDescription(), "Sales north");
  // Organizations stays the last child even though the user was filled in after it.
  EXPECT_EQ(model_test::ChildNames(stored->GetXMLNode()).back(), "Organizations");
  EXPECT_EQ(ServerIds().back(), "http://new.example");
}

struct NameCase {
  const char* last;
  const char* first;
  const char* complete;
};

void PrintTo(const NameCase& pCase, std::ostream* pOut) {
  *pOut << "\"" << pCase.last << "\", \"" << pCase.first << "\"";
}

class CompleteUserName : public AccessTest, public ::testing::WithParamInterface<NameCase> {};

// The result is last name, comma, first name, with at most one comma then removed from each end.
// Two empty names give "," and so "", while ",,x" with no first name gives ",,x," and so ",x".
// Spaces are left alone.
TEST_P(CompleteUserName, LastCommaFirstWithOneCommaDroppedAtEachEnd) {
  cBPUser user;
  user.Create();
  user.SetLastName(GetParam().last);
  user.SetFirstName(GetParam().first);
  EXPECT_EQ(user.GetCompleteUserName(), GetParam().complete);
}

// The row with "a," and no first name builds "a,," and loses just the final comma, so one that
// belongs to the name survives. With "Ortiz" alone, the same rule removes the separator.
INSTANTIATE_TEST_SUITE_P(Cases, CompleteUserName,
                         ::testing::Values(NameCase{"Ortiz", "Ana", "Ortiz,Ana"},
                                           NameCase{"Ortiz", "", "Ortiz"}, NameCase{"", "Ana", "Ana"},
                                           NameCase{"", "", ""}, NameCase{" Ortiz ", " Ana", " Ortiz , Ana"},
                                           NameCase{",Ortiz", "Ana,", "Ortiz,Ana"}, NameCase{",", "", ""},
                                           NameCase{",,x", "", ",x"}, NameCase{"a,", "", "a,"},
                                           NameCase{"", ",", ""}),
                         [](const auto& info) {
                           return testkit::TextsName({info.param.last, info.param.first});
                         });

struct PairCase {
  const char* org;
  const char* uo;
  const char* description;  // "" when no organisation has the pair
};

void PrintTo(const PairCase& pCase, std::ostream* pOut) { *pOut << pCase.description; }

class OrganizationPair : public PublicationTest, public ::testing::WithParamInterface<PairCase> {};

// One body serves hits and misses: an empty description marks a miss, and its first character
// decides which result is expected.
TEST_P(OrganizationPair, FoundOnlyWhenBothIdsMatchExactly) {
  const PairCase& c = GetParam();
  auto found = organizations.GetOrganization(c.org, c.uo);
  EXPECT_EQ(organizations.ExistOrganization(c.org, c.uo), *c.description != '\0');
  EXPECT_EQ(found ? found->GetDescription() : "", c.description);
  // A hit must be bound to the element inside the list itself, otherwise edits through it would be
  // lost.
  if (found) {
    EXPECT_EQ(found->GetXMLNode().parentNode(), organizations.GetXMLNode());
  }
  size_t before = organizations.GetOrganizationAsCollection().size();
  EXPECT_TRUE(organizations.DeleteOrganization(c.org, c.uo));
  // A hit shortens the list by exactly one and a miss leaves it alone, although the call returns
  // true in both cases.
  EXPECT_EQ(organizations.GetOrganizationAsCollection().size(), *c.description ? before - 1 : before);
  EXPECT_FALSE(organizations.ExistOrganization(c.org, c.uo));
}

// The misses differ from a real pair in letter case, in a space before or after an id, or in the
// order of the two ids. "20" and "B" each occur in the list, but not in the same organisation.
INSTANTIATE_TEST_SUITE_P(Cases, OrganizationPair,
                         ::testing::Values(PairCase{"10", "A", "Sales north"},
                                           PairCase{"10", "B", "Sales south"}, PairCase{"20", "A", "Support"},
                                           PairCase{"10", "C", ""}, PairCase{"20", "B", ""},
                                           PairCase{"10", "a", ""}, PairCase{"10", " A", ""},
                                           PairCase{"10", "A ", ""}, PairCase{" 10", "A", ""},
                                           PairCase{"A", "10", ""}, PairCase{"10' or '1'='1", "A", ""}),
                         [](const auto& info) {
                           return testkit::TextsName({info.param.org, info.param.uo});
                         });

// Adding does not check for an existing pair, so the list grows from three to four. Lookup and
// deletion both take the first match, which leaves "second south" behind.
TEST_F(PublicationTest, TwoOrganizationsWithOnePair) {
  organizations.AddOrganization(NewOrganization("10", "B", "second south"));
  EXPECT_EQ(organizations.GetOrganization("10", "B")->GetDescription(), "Sales south");
  EXPECT_EQ(OrgRows(organizations).size(), 4u);
  organizations.DeleteOrganization("10", "B");
  EXPECT_EQ(OrgRows(organizations),
            (std::vector<std::string>{"10/A Sales north", "20/A Support", "10/B second south"}));
}

// Editing takes place on a detached clone, and ModifyOrganization then replaces the stored entry
// having the same pair. The replacement goes to the end, so 10/A moves from first to last.
TEST_F(PublicationTest, ModifyOrganizationMovesItLastOrAppends) {
  auto edited = std::make_shared<cBPOrganization>();
  edited->SetOrganizationXML(organizations.GetOrganization("10", "A")->GetXMLNode().cloneNode(true));
  edited->SetDescription("North");
  EXPECT_TRUE(organizations.ModifyOrganization(edited));
  EXPECT_EQ(OrgRows(organizations),
            (std::vector<std::string>{"10/B Sales south", "20/A Support", "10/A North"}));
  // The nested profiles travel with the organisation, as the clone was deep and nothing but the
  // description was edited.
  EXPECT_EQ(organizations.GetOrganization("10", "A")->GetProfilesAsCollection().size(), 1u);
  // With no entry to replace, the same call simply appends.
  EXPECT_TRUE(organizations.ModifyOrganization(NewOrganization("30", "Z", "new")));
  EXPECT_EQ(OrgRows(organizations).back(), "30/Z new");
}

TEST_F(PublicationTest, OrganisationsDialogRoad) {
  cBPOrganizations list;
  list.MakeOrganizationsXML();
  xml::Node first = list.GetXMLNode();
  EXPECT_EQ(first.nodeName(), "Organizations");
  EXPECT_FALSE(first.hasChildNodes());
  EXPECT_FALSE(first.parentNode());
  EXPECT_TRUE(list.GetOrganizationAsCollection().empty());
  // A second call starts over with a new container; it neither reuses nor clears the first one,
  // which the test still holds.
  list.MakeOrganizationsXML();
  EXPECT_NE(list.GetXMLNode(), first);
  EXPECT_FALSE(list.GetXMLNode().parentNode());

  auto added = NewOrganization("10", "A", "Sales north");
  EXPECT_TRUE(list.AddOrganization(added));
  auto lost = std::make_shared<cProfile>();
  lost->Create();
  lost->SetProfileId("Lost");
  added->GetProfiles()->AddProfile(lost);  // reaches only the added object's own element

  // Fetching the organisation back from the list gives a wrapper on the stored element, so from
  // here on profile changes do reach the list.
  auto stored = list.GetOrganization("10", "A");
  std::shared_ptr<cProfiles> profiles = stored->GetProfiles();
  EXPECT_EQ(stored->GetProfiles(), profiles);
  auto clerkProfile = std::make_shared<cProfile>();
  clerkProfile->Create();
  clerkProfile->SetProfileId("Clerk");
  profiles->AddProfile(clerkProfile);
  std::vector<std::string> ids;
  // Reads through a newly fetched organisation, which shows that the profile is in the document
  // and not just in the kept wrapper.
  for (auto& p : list.GetOrganization("10", "A")->GetProfilesAsCollection()) ids.push_back(p->GetProfileId());
  EXPECT_EQ(ids, std::vector<std::string>{"Clerk"});
  EXPECT_EQ(stored->GetProfilesAsXML(), stored->GetXMLNode().selectSingleNode("Profiles"));
  EXPECT_EQ(stored->GetProfilesAsXML(true).xml(), stored->GetProfilesAsXML().xml());
  // Binding to the same element is enough to drop the kept profiles wrapper.
  stored->SetOrganizationXML(stored->GetXMLNode());
  EXPECT_NE(stored->GetProfiles(), profiles);
}

// Removing all entries must clear the container completely, including comments and text that the
// collections do not report as records.
TEST_F(PublicationTest, DeleteAllLeavesNoChildNodesOfAnyKind) {
  xml::Node container = organizations.GetXMLNode();
  container.appendChild(doc.createComment("note"));
  container.appendChild(doc.createTextNode("text"));
  organizations.DeleteAllOrganizations();
  EXPECT_FALSE(container.hasChildNodes());

  ASSERT_EQ(servers().childNodes().size(), 4u);  // three records and a comment
  EXPECT_TRUE(records.DeleteAllServers());
  EXPECT_FALSE(servers().hasChildNodes());
  // The container element itself survives, so records can still be added to it afterwards.
  EXPECT_EQ(servers().nodeName(), "Servers");
  // Emptying a container that is already empty succeeds as well.
  EXPECT_TRUE(records.DeleteAllServers());
}

// With a bound but empty container, lookups give null or false and deletions return true. No error
// is raised, unlike with a container that is missing altogether.
TEST_F(PublicationTest, EmptyServerContainer) {
  xml::Document d;
  cServers empty;
  empty.SetServersXML(Parse(d, "<Servers/>"));
  EXPECT_FALSE(empty.ExistServer(kRepo));
  EXPECT_EQ(empty.GetServer(kRepo), nullptr);
  EXPECT_TRUE(empty.DeleteServer(kRepo));
  EXPECT_TRUE(empty.GetServersAsCollection().empty());
  EXPECT_TRUE(empty.DeleteAllServers());
  // The calls above must not have written anything, not even white space.
  EXPECT_EQ(d.documentElement().xml(), "<Servers/>");
}

TEST_F(PublicationTest, ServerIdsMatchExactly) {
  for (const char* id : {kRepo, kQuoted, "http://bare.example"}) EXPECT_TRUE(records.ExistServer(id)) << id;
  // None of these is an id in the list: a trailing slash, other letter case, a leading space or a
  // missing path is enough to make the texts differ.
  for (const char* id : {"http://repo.example/bp/", "HTTP://REPO.EXAMPLE/BP", " http://repo.example/bp",
                         "http://o'neil.example", "x' or '1'='1"}) {
    EXPECT_FALSE(records.ExistServer(id)) << id;
    EXPECT_EQ(records.GetServer(id), nullptr) << id;
    EXPECT_TRUE(records.DeleteServer(id));
  }
  // Deleting five unknown ids returned true each time, and the three records are still there.
  EXPECT_EQ(ServerIds().size(), 3u);
  EXPECT_EQ(records.GetServer(kQuoted)->GetPngId(), -4);
  EXPECT_TRUE(records.DeleteServer(kQuoted));
  EXPECT_EQ(ServerIds(), (std::vector<std::string>{kRepo, "http://bare.example"}));
}

// Plays through an undo: save a copy, edit the live record, then put the copy back with
// ModifyServer.
TEST_F(PublicationTest, ModifyServerMovesTheRecordLastOrAppends) {
  auto backup = std::make_shared<cServer>();
  auto stored = records.GetServer(kRepo);
  // The clone has to be taken before the edits. A wrapper on the live element would pick up
  // version 4 and "Eva" and leave nothing to restore.
  backup->SetServerXML(stored->GetXMLNode().cloneNode(true));
  stored->SetVersionId(4);
  stored->GetUser()->SetFirstName("Eva");
  EXPECT_EQ(at("//Server[1]/User/FirstName").text(), "Eva");  // written into the document at once
  EXPECT_TRUE(records.ModifyServer(backup));
  // The record is put back at the end and not in its old place, so the first server becomes the
  // last.
  EXPECT_EQ(ServerIds(), (std::vector<std::string>{kQuoted, "http://bare.example", kRepo}));
  auto restored = records.GetServer(kRepo);
  // Version 3 and "Ana" come from the backup, and a new lookup is needed to see them because
  // `stored` still points at the replaced element.
  EXPECT_EQ(restored->GetVersionId(), 3);
  EXPECT_EQ(restored->GetUser()->GetFirstName(), "Ana");
  EXPECT_EQ(stored->GetVersionId(), 4);  // bound to the removed record
  EXPECT_FALSE(stored->GetXMLNode().parentNode());

  auto other = std::make_shared<cServer>();
  other->Create();
  other->SetServerId("http://other.example");
  EXPECT_TRUE(records.ModifyServer(other));
  EXPECT_EQ(ServerIds().back(), "http://other.example");
  EXPECT_EQ(ServerIds().size(), 4u);
}

// Repeated calls hand out the same user and organisations objects until SetServerXML binds the
// record again.
TEST_F(PublicationTest, KeptUserAndOrganisationsFollowTheBinding) {
  auto server = records.GetServer(kRepo);
  std::shared_ptr<cBPUser> user = server->GetUser();
  std::shared_ptr<cBPOrganizations> orgs = server->GetOrganizations();
  EXPECT_EQ(server->GetUser(), user);
  EXPECT_EQ(server->GetOrganizations(), orgs);
  EXPECT_EQ(user->GetUserXML(), at("//Server[1]/User"));
  server->SetServerXML(server->GetXMLNode());
  EXPECT_NE(server->GetUser(), user);
  EXPECT_NE(server->GetOrganizations(), orgs);
  // The new wrapper reads the same three organisations: binding again replaces the objects, not
  // the data.
  EXPECT_EQ(OrgRows(*server->GetOrganizations()),
            (std::vector<std::string>{"10/A Sales north", "10/B Sales south", "20/A Support"}));
}

// Each call replaces the organisations of the record with a copy of the given element, so after
// two calls only the second list is there, in last place.
TEST_F(PublicationTest, SetOrganizationsXmlMovesOneCopyLast) {
  auto server = records.GetServer(kRepo);
  std::shared_ptr<cBPUser> user = server->GetUser();
  std::shared_ptr<cBPOrganizations> before = server->GetOrganizations();
  xml::Document d;
  xml::Node given =
      Parse(d,
            "<Lists><Organizations><Organization><OrgId>1</OrgId><UOId>X</UOId><OrgDescription>one"
            "</OrgDescription><Profiles/></Organization></Organizations><Organizations><Organization>"
            "<OrgId>2</OrgId><UOId>Y</UOId><OrgDescription>two</OrgDescription><Profiles/>"
            "</Organization></Organizations></Lists>");
  server->SetOrganizationsXML(given.firstChild());
  server->SetOrganizationsXML(given.lastChild());
  xml::Node record = server->GetXMLNode();
  EXPECT_EQ(model_test::ChildNames(record), (std::vector<std::string>{"ServerId", "PngId", "VersionId", "LastUpdate", "User",
                                                     "Organizations"}));
  EXPECT_EQ(record.selectSingleNode("Organizations").xml(), given.lastChild().xml());
  // Both lists are still in the source tree, so the calls copied them and did not move them.
  EXPECT_EQ(given.childNodes().size(), 2u);
  EXPECT_NE(server->GetOrganizations(), before);
  // Only the organisations wrapper is renewed; the user wrapper fetched earlier remains the
  // current one.
  EXPECT_EQ(server->GetUser(), user);
  EXPECT_EQ(OrgRows(*server->GetOrganizations()), std::vector<std::string>{"2/Y two"});
  // The old wrapper keeps its removed element and can still be read, but it no longer shows what
  // the record contains.
  EXPECT_EQ(OrgRows(*before),
            (std::vector<std::string>{"10/A Sales north", "10/B Sales south", "20/A Support"}));

  xml::Node other = Parse(d, "<Other/>");
  server->SetOrganizationsXML(other);  // another name: appended as it is, no container to bind
  EXPECT_EQ(model_test::ChildNames(record).back(), "Other");
  // The old list is removed even though the new element has another name, which leaves the record
  // with no organisations at all.
  EXPECT_FALSE(record.selectSingleNode("Organizations"));
  // The inner list raises the error and the server adds its own name behind it, so the source text
  // reads from the inside out.
  EXPECT_COM_ERROR(
      server->GetOrganizationsAsCollection(), com::kObjectNotSet,
      " cBPOrganizations.GetOrganizationAsCollection()  cServer.GetOrganizationsAsCollection() ");
}

// A record may lack these children. The getters still return wrapper objects, but they are bound
// to nothing, and the error comes only when one of them is used.
TEST_F(PublicationTest, RecordWithoutUserOrOrganisations) {
  auto bare = records.GetServer("http://bare.example");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->GetUser()->GetUserXML());
  // Asking for the element itself gives an empty node when it is absent, while the call with
  // `true` raises an error.
  EXPECT_FALSE(bare->GetOrganizationsAsXML());
  EXPECT_FALSE(bare->GetOrganizationsAsXML(false));
  EXPECT_COM_ERROR(bare->GetOrganizationsAsXML(true), com::kObjectNotSet,
                   " cServer.GetOrganizationsAsXML() ");
  // Reading and writing both fail on an unbound user, so a setter does not create the missing
  // element.
  EXPECT_COM_ERROR(bare->GetUser()->GetUsrId(), com::kObjectNotSet, " cBPUser.GetUsrId() ");
  EXPECT_COM_ERROR(bare->GetUser()->SetEMail("x"), com::kObjectNotSet, " cBPUser.SetEMail() ");
  EXPECT_COM_ERROR(bare->GetOrganizations()->ExistOrganization("10", "A"), com::kObjectNotSet,
                   " cBPOrganizations.ExistOrganization() ");
}

}  // namespace
