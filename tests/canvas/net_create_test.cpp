/*
 * Checks how net ids turn into "K|" keys and back, and how cNet builds a net from a template
 * folder and reads or writes its id elements. The key tests call free functions. The creation
 * tests pass a folder and an id to Create, then inspect the returned node directly and through
 * cNet's accessors. Failures are matched on error number and on a source text that names the
 * called method.
 */
#include <gtest/gtest.h>

#include "canvas_home.h"
#include "net/General.h"
#include "net/cNet.h"
#include "testkit.h"

using VireoCanvas::General::gIdFromKey;
using VireoCanvas::General::gKeyFromId;

namespace {

// Reading a key skips its first two characters whatever they are, so "xy12" gives 12 just as
// "K|12" does. Fractions round with halves to even: 2.5 gives 2 and 3.5 gives 4.
TEST(Keys, FromIdAndBack) {
  EXPECT_EQ(gKeyFromId(12), "K|12");
  EXPECT_EQ(gKeyFromId(-3), "K|-3");
  EXPECT_EQ(gKeyFromId(0), "K|0");
  EXPECT_EQ(gKeyFromId(2147483647), "K|2147483647");
  struct Case {
    const char* key;
    int32_t id;
  };
  for (const Case& c : {Case{"K|12", 12}, Case{"xy12", 12}, Case{"K|-3", -3}, Case{"K| 7 ", 7},
                        Case{"K|2.5", 2}, Case{"K|3.5", 4}})
    EXPECT_EQ(gIdFromKey(c.key), c.id) << c.key;
}

// "|12|3" fails because dropping two characters leaves "2|3". The eleven-digit key is a number but
// exceeds 32 bits, hence overflow instead of a mismatch.
TEST(Keys, RestThatIsNoNumberIsATypeMismatch) {
  for (const char* key : {"K|", "K", "", "K|a", "K|12x", "|12|3"})
    EXPECT_COM_ERROR(gIdFromKey(key), com::kTypeMismatch, " General.gIdFromKey() ");
  EXPECT_COM_ERROR(gIdFromKey("K|99999999999"), com::kOverflow, " General.gIdFromKey() ");
}

class NetCreate : public testing::Test {
 protected:
  canvas_test::CanvasHome home;
  cNet net;
};

TEST_F(NetCreate, TakesTheTemplateWithItsIdAndTitle) {
  xml::Node created = net.Create(canvas_test::NetPatternPath(), 7);
  EXPECT_EQ(canvas_test::TextAt(created, "NetId"), "7");
  EXPECT_EQ(created.selectSingleNode("Description").firstChild().text(), "Net #7");
  EXPECT_EQ(created.parentNode(), created.ownerDocument().asNode()) << "the root of a document of its own";

  // Everything else is as the template has it.
  xml::Document templateDocument;
  ASSERT_TRUE(templateDocument.load(testkit::DataPath("templates/Net/Net.xml")));
  xml::Node expected = templateDocument.documentElement();
  // Patching the same two values into a freshly loaded template lets the whole XML be compared, so
  // a change to any other element fails too.
  expected.selectSingleNode("NetId").setText("7");
  expected.selectSingleNode("Description").firstChild().setText("Net #7");
  EXPECT_EQ(created.xml(), expected.xml());
  EXPECT_EQ(net.GetId(created), 7);
  EXPECT_EQ(net.GetParentNetId(created), 0);
}

TEST_F(NetCreate, TwoNetsAreIndependentCopies) {
  xml::Node first = net.Create(canvas_test::NetPatternPath(), 1);
  xml::Node second = net.Create(canvas_test::NetPatternPath(), 2);
  // If both nets shared one tree, the 40 written here would show up in the second.
  net.SetLastEntityId(first, 40);
  EXPECT_EQ(net.GetLastEntityId(second), 0);
  EXPECT_EQ(net.GetId(first), 1);
}

TEST_F(NetCreate, BackslashFolderIsNormalised) {
  std::string folder = canvas_test::NetPatternPath();
  std::string withBackslash = folder.substr(0, folder.rfind('/')) + "\\Net";
  EXPECT_EQ(net.GetId(net.Create(withBackslash, 3)), 3);
}

TEST_F(NetCreate, TemplateThatDoesNotLoadRaisesTheParserError) {
  testkit::TempDir folder;
  // The null case must come first: it needs the folder still without Net.xml, and the next pass
  // writes a truncated one there.
  for (const char* content : {static_cast<const char*>(nullptr), "<Net><NetId>"}) {
    if (content) testkit::WriteAll(folder.file("Net.xml"), content);
    com::ComError e = testkit::Catch([&] { net.Create(folder.path(), 1); });
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
    // "DOM : " is six characters long, so a longer description proves that some text follows the
    // prefix.
    EXPECT_GT(e.description().size(), 6u);
    EXPECT_EQ(e.source(), " cNet.Create() ");
  }
}

TEST_F(NetCreate, TemplateLackingItsElementsFails) {
  testkit::TempDir folder;
  // The first template has no NetId. The second has both elements, but its empty Description has
  // no first child to hold the title.
  for (const char* content :
       {"<Net><Description>x</Description></Net>", "<Net><NetId/><Description/></Net>"}) {
    testkit::WriteAll(folder.file("Net.xml"), content);
    EXPECT_COM_ERROR(net.Create(folder.path(), 1), com::kObjectNotSet, " cNet.Create() ");
  }
}

TEST(NetIds, AccessorsReadAndWriteTheirElements) {
  xml::Node n = canvas_test::Parse(
      "<Net><NetId>4</NetId><NetParentId>0</NetParentId><LastEntityId>2.5</LastEntityId></Net>");
  cNet net;
  EXPECT_EQ(net.GetParentNetId(n), 0);
  EXPECT_EQ(net.GetLastEntityId(n), 2) << "numbers read with halves to even";
  net.SetLastEntityId(n, 12);
  EXPECT_EQ(net.GetLastEntityId(n), 12);
  EXPECT_EQ(n.selectSingleNode("LastEntityId").xml(), "<LastEntityId>12</LastEntityId>");
  net.SetParentNetId(n, -5);
  EXPECT_EQ(net.GetParentNetId(n), -5);
  EXPECT_EQ(net.GetId(n), 4);
}

TEST(NetIds, EmptyTextIsATypeMismatchAndAMissingElementNotSet) {
  cNet net;
  xml::Node empty =
      canvas_test::Parse("<Net><NetId/><NetParentId> </NetParentId><LastEntityId>x</LastEntityId></Net>");
  EXPECT_COM_ERROR(net.GetId(empty), com::kTypeMismatch, " cNet.GetId() ");
  EXPECT_COM_ERROR(net.GetParentNetId(empty), com::kTypeMismatch, " cNet.GetParentNetId() ");
  EXPECT_COM_ERROR(net.GetLastEntityId(empty), com::kTypeMismatch, " cNet.GetLastEntityId() ");
  xml::Node bare = canvas_test::Parse("<Net/>");
  EXPECT_COM_ERROR(net.GetId(bare), com::kObjectNotSet, " cNet.GetId() ");
  // The setters do not add a missing element; they fail as the getters do.
  EXPECT_COM_ERROR(net.SetParentNetId(bare, 1), com::kObjectNotSet, " cNet.SetParentNetId() ");
  EXPECT_COM_ERROR(net.SetLastEntityId(bare, 1), com::kObjectNotSet, " cNet.SetLastEntityId() ");
  EXPECT_COM_ERROR(net.GetId(xml::Node()), com::kObjectNotSet, " cNet.GetId() ");
}

}  // namespace
