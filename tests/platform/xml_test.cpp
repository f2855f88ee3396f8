/*
 * Checks the XML layer through its public calls: a test parses literal markup, queries or changes
 * it through Node handles, and compares the serialized text or the values read back. The lifetime
 * tests put a Document in an inner block and use its nodes after the block has ended, so the place
 * of the braces is part of what they check. Loading, typed values, queries by key, value writing
 * and saving follow, with a temporary folder wherever a file is needed. Two of the suites take
 * their cases from a table, one for key lookup and one for value writing. Expected strings are
 * exact serializations, so a change in how blanks, CDATA sections or namespace declarations are
 * written shows up here.
 */
#include "xml/xml.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "testkit.h"
#include "xml/base64.h"
#include "xml/keyed.h"

using xml::Document;
using xml::Node;
using xml::NodeType;

namespace {

// Uses EXPECT because a function that returns a value can't hold an ASSERT. Text that doesn't load
// marks the test failed, but the test goes on with the document as the failed load left it.
Document Parse(const std::string& text) {
  Document d;
  EXPECT_TRUE(d.loadXML(text)) << d.parseError().reason;
  return d;
}

TEST(XmlLifetime, RemovedNodeStaysReadableAndWritable) {
  Document d = Parse("<a><b><c>1</c></b><d/></a>");
  Node b = d.selectSingleNode("/a/b");
  // The call must give back the very node passed in, not a copy, so both handles name the same
  // detached subtree.
  Node removed = d.documentElement().removeChild(b);
  EXPECT_EQ(removed, b);
  EXPECT_TRUE(b.parentNode().isNull());
  EXPECT_EQ(b.selectSingleNode("c").text(), "1");
  b.selectSingleNode("c").setText("2");
  EXPECT_EQ(b.xml(), "<b><c>2</c></b>");
  // The edit made to the detached subtree must leave the old tree alone, which now lacks the whole
  // of b.
  EXPECT_EQ(d.documentElement().xml(), "<a><d/></a>");
}

TEST(XmlLifetime, NodeOutlivesEveryOtherHolderOfItsDocument) {
  Node kept;
  Node detached;
  {
    // This document handle ends with the block. From then on only the two nodes are left to hold
    // what they need: one still in the tree, one taken out of it.
    Document d = Parse("<a><b>x</b><c>y</c></a>");
    kept = d.selectSingleNode("/a/b");
    detached = d.documentElement().removeChild(d.selectSingleNode("/a/c"));
  }
  EXPECT_EQ(kept.text(), "x");
  EXPECT_EQ(kept.parentNode().nodeName(), "a");
  // The way up from a kept node must still reach the whole tree, not just its own branch. The
  // element c is missing because it was removed before the block ended.
  EXPECT_EQ(kept.ownerDocument().documentElement().xml(), "<a><b>x</b></a>");
  detached.setText("z");
  EXPECT_EQ(detached.xml(), "<c>z</c>");
}

TEST(XmlLifetime, ImportedCopyIsTheCopyAMoveWouldBring) {
  // The prefix p is declared on the root and not on the item, so a copy of the item alone has to
  // bring the declaration along to stay readable.
  const Document source = Parse("<p:t xmlns:p=\"urn:p\"><p:item k=\"1\"><v>1</v><!--c--></p:item></p:t>");
  const Node item = source.selectSingleNode("/*/*");
  Document target = Parse("<root/>");
  const Node imported = target.importNode(item, true);
  // An imported node already belongs to the target but stands nowhere in its tree until it is
  // appended.
  EXPECT_TRUE(imported.parentNode().isNull());
  EXPECT_TRUE(imported.ownerDocument().sameAs(target));
  Document moved = Parse("<root/>");
  // The second target takes a clone through appendChild alone. Comparing the two results ties
  // importNode to that road without fixing where the namespace declaration is written.
  moved.documentElement().appendChild(item.cloneNode(true));
  target.documentElement().appendChild(imported);
  EXPECT_EQ(target.xml(), moved.xml());
  // A write to the copy must not reach the node it was copied from.
  imported.selectSingleNode("v").setText("2");
  EXPECT_EQ(item.selectSingleNode("v").text(), "1");
  // The shallow copy follows the same rule: importing without children equals cloning without
  // children.
  EXPECT_EQ(target.importNode(item, false).xml(), item.cloneNode(false).xml());
}

TEST(XmlLifetime, AppendIntoAnotherDocumentKeepsIdentity) {
  Document target = Parse("<root/>");
  Node moved;
  Node second;
  {
    Document source = Parse("<t><item><v>1</v></item></t>");
    moved = source.documentElement().firstChild();
    // This handle points inside the subtree that moves, so it shows whether descendants keep their
    // identity too and not only the node passed to appendChild.
    second = source.selectSingleNode("/t/item/v");
    target.documentElement().appendChild(moved);
  }
  // Both handles see later changes and the source document is gone.
  second.setText("2");
  EXPECT_EQ(target.documentElement().xml(), "<root><item><v>2</v></item></root>");
  // Equality here is identity: the node found by the query is the one the old handle names, so the
  // append moved it and made no copy.
  EXPECT_EQ(target.selectSingleNode("/root/item"), moved);
  EXPECT_TRUE(moved.ownerDocument().sameAs(target));
}

TEST(XmlLifetime, ReplaceWithNodeOfAnotherDocument) {
  Document target = Parse("<root><old>o</old><z/></root>");
  Node old = target.selectSingleNode("/root/old");
  Node fresh;
  {
    Document other = Parse("<new a=\"1\">n</new>");
    // The node that comes in is the other document's root element, so the replacement leaves that
    // document without a root just before it goes.
    fresh = other.documentElement();
    target.documentElement().replaceChild(fresh, old);
  }
  EXPECT_EQ(target.documentElement().xml(), "<root><new a=\"1\">n</new><z/></root>");
  // The replaced node is out of the tree but its handle still reads its text.
  EXPECT_EQ(old.text(), "o");
  // The change goes through the handle taken in the gone document and is read back through the
  // target, which proves both see one node.
  fresh.setAttribute("a", "2");
  EXPECT_EQ(target.selectSingleNode("/root/new").getAttribute("a"), "2");
}

// A parsed document keeps names and short texts in a dictionary of its own: a subtree moved out
// of it keeps them readable and editable after it went, into a parsed document or a new one, and
// again after the second document went too (the sanitizer build sees any string left behind).
// Its namespaces stay declared where they were, the XML namespace of an "xml:" attribute
// included, which every document declares of itself.
TEST(XmlLifetime, SubtreeMovedOutOfGoneDocumentsKeepsItsNamesAndTexts) {
  // The prefixes q and r are declared inside the item itself, so its text stays the same wherever
  // it is attached and can be compared literally.
  constexpr const char* kMoved =
      "<item xmlns:q=\"urn:q\" q:k=\"1\" id=\"ab\"><v xmlns:r=\"urn:r\" r:a=\"2\">1</v>"
      "<w xml:space=\"preserve\">ab</w><c><![CDATA[ ]]></c>"
      "<!--n--><?pi x?><long>a text longer than the short ones</long></item>";
  struct Target {
    const char* name;
    bool parsed;
  };
  for (const Target& target : {Target{"parsed", true}, Target{"new", false}}) {
    SCOPED_TRACE(target.name);
    Node moved;
    // Declared outside the block so that it outlives both the first owner and the second.
    Document last = Parse("<end/>");
    {
      Document into;
      if (target.parsed)
        into = Parse("<root><v>0</v></root>");
      else
        into.setDocumentElement(into.createElement("root"));
      {
        // The source lives only for this inner block, so the comparison right after it already
        // reads names and texts whose first document is gone.
        Document source = Parse(std::string("<t>") + kMoved + "</t>");
        moved = into.documentElement().appendChild(source.documentElement().firstChild());
      }
      EXPECT_EQ(moved.xml(), kMoved);
      moved.selectSingleNode("w").setText("cd");
      moved.setAttribute("id", "e");
      EXPECT_EQ(into.selectSingleNode("/root/item/w").text(), "cd");
      // The second move comes as the last step before the block ends and takes the intermediate
      // document with it.
      last.documentElement().appendChild(moved);
    }
    // This edit happens when both earlier documents are gone. The expected text below collects all
    // three changes: id is "e", w holds "cd" and v holds "2".
    moved.selectSingleNode("v").setText("2");
    EXPECT_EQ(last.documentElement().xml(),
              "<end><item xmlns:q=\"urn:q\" q:k=\"1\" id=\"e\"><v xmlns:r=\"urn:r\" r:a=\"2\">2</v>"
              "<w xml:space=\"preserve\">cd</w><c><![CDATA[ ]]></c>"
              "<!--n--><?pi x?><long>a text longer than the short ones</long></item></end>");
  }
}

TEST(XmlLifetime, NodeMovedOutOfADocumentThatIsReloaded) {
  Document d = Parse("<a><b>1</b></a>");
  Node b = d.selectSingleNode("/a/b");
  // Loading into the same Document replaces its tree. The handle from the earlier tree must go on
  // reading "1" and must not be turned to the new content.
  ASSERT_TRUE(d.loadXML("<other/>"));
  EXPECT_EQ(b.text(), "1");
  EXPECT_EQ(d.documentElement().nodeName(), "other");
}

TEST(XmlLifetime, CloneIsDetachedAndIndependent) {
  Document d = Parse("<a><b><c>1</c></b></a>");
  Node b = d.selectSingleNode("/a/b");
  Node copy = b.cloneNode(true);
  EXPECT_TRUE(copy.parentNode().isNull());
  copy.selectSingleNode("c").setText("2");
  EXPECT_EQ(b.xml(), "<b><c>1</c></b>");
  // The copy goes in after the original, so the result shows both: the untouched 1 first, then the
  // edited 2.
  d.documentElement().appendChild(copy);
  EXPECT_EQ(d.documentElement().xml(), "<a><b><c>1</c></b><b><c>2</c></b></a>");
}

// Blank text goes wherever it stands: before and after elements, comments, instructions and
// CDATA sections, beside text in mixed content and written with character references, and as
// the line break and indentation of an element written empty over two lines. The blanks that are
// all an element holds are its value and stay, as does text with anything else in it.
TEST(XmlLoad, BlankTextDroppedButABlankValueCdataAndCommentsKept) {
  // The first member is the text to load, the second the exact serialization expected for its root
  // element.
  struct Case {
    const char* text;
    const char* loaded;
  };
  // A line break decides the fate of a blank that is all an element holds: "<b>  </b>" keeps its
  // two spaces, while "<d> \n </d>" becomes "<d/>". Beside any sibling node the blank goes even
  // without a line break, as in "<d> <e/></d>", which loads as "<d><e/></d>".
  const Case cases[] = {
      {"<a>\n  <b>  </b>\n  <c><![CDATA[  ]]></c>\n  <!-- note -->\n  <d> x </d>\n</a>",
       "<a><b>  </b><c><![CDATA[  ]]></c><!-- note --><d> x </d></a>"},
      {"<a>x<b/>  <!--n-->\t<?p q?> <c/> </a>", "<a>x<b/><!--n--><?p q?><c/></a>"},
      {"<a> <![CDATA[y]]> <!--n--></a>", "<a><![CDATA[y]]><!--n--></a>"},
      {"<a>&#32;\n<b/>&#9;</a>", "<a><b/></a>"},
      {"<a> x <!--n--> y </a>", "<a> x <!--n--> y </a>"},
      {"<a>  &lt;  </a>", "<a>  &lt;  </a>"},
      {"<a> <b> </b> <c>\t</c> <d>&#32;&#9;&#32;</d> </a>", "<a><b> </b><c>\t</c><d> \t </d></a>"},
      {"<a>   </a>", "<a>   </a>"},
      {"<a>\n  <b>\n  </b>\n  <c>\r\n</c>\n  <d> \n </d>\n</a>", "<a><b/><c/><d/></a>"},
      {"<a><b>  <!--n--></b><c><!--n-->\t</c><d> <e/></d></a>",
       "<a><b><!--n--></b><c><!--n--></c><d><e/></d></a>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text).documentElement().xml(), c.loaded) << c.text;
}

// A value of blanks that the program writes, as the plain text that replaces a text or as the
// CDATA section an empty element gets, reads back the same from a saved file, from a text and
// from a stream.
TEST(XmlLoad, ABlankValueWrittenReadsBackFromEveryLoad) {
  testkit::TempDir dir;
  // None of these values holds a line break, because a blank value with one would be dropped on
  // loading.
  for (const char* value : {" ", "   ", "\t", " \t "}) {
    // The three starting forms are an empty element, one with plain text and one with a CDATA
    // section, so each value is written over each of them.
    for (const char* start : {"<v/>", "<v>old</v>", "<v><![CDATA[old]]></v>"}) {
      SCOPED_TRACE(std::string(start) + " takes '" + value + "'");
      Document d = Parse(std::string("<r><n>x</n>") + start + "<w/></r>");
      xml::WriteValue(d.selectSingleNode("/r/v"), value);
      // The second element takes the same value through setText, so plain blank text without
      // WriteValue is covered as well.
      d.selectSingleNode("/r/w").setText(value);
      d.save(dir.file("blank.xml"));
      Document fromFile;
      ASSERT_TRUE(fromFile.load(dir.file("blank.xml")));
      const std::string saved = d.xml();
      Document fromStream;
      size_t at = 0;
      // The reader hands over one byte per call, so the parser meets a boundary between reads at
      // every place in the document, inside tags and CDATA marks too. When at reaches the end of
      // saved, the smallest of the three numbers is 0, and that return value ends the stream.
      ASSERT_TRUE(fromStream.loadFrom([&](char* buffer, size_t size) {
        const size_t n = std::min<size_t>({size, 1, saved.size() - at});
        saved.copy(buffer, n, at);
        at += n;
        return n;
      }));
      Document fromText = Parse(saved);
      for (const Document* back : {&fromFile, &fromStream, &fromText}) {
        EXPECT_EQ(back->selectSingleNode("/r/v").text(), value);
        EXPECT_EQ(back->selectSingleNode("/r/w").text(), value);
        // Besides the two values, the whole serialization must match, so the blank may not change
        // form, say from a section to plain text.
        EXPECT_EQ(back->xml(), saved);
      }
    }
  }
}

TEST(XmlLoad, MalformedFileGivesReasonLineAndPosition) {
  testkit::TempDir dir;
  std::string path = dir.file("bad.xml");
  testkit::WriteAll(path, "<a>\n  <b>\n</a>\n");
  Document d;
  EXPECT_FALSE(d.load(path));
  EXPECT_NE(d.parseError().errorCode, 0);
  EXPECT_NE(d.parseError().reason.find("mismatch"), std::string::npos) << d.parseError().reason;
  EXPECT_EQ(d.parseError().line, 3);
  EXPECT_GT(d.parseError().linepos, 0);
  // A failed load leaves no half-built tree behind: there is no root element.
  EXPECT_TRUE(d.documentElement().isNull());
}

// The faulty line's text and the byte offset reached, for a file and for a text alike; a
// document that loads has neither.
TEST(XmlLoad, MalformedDocumentGivesTheFaultyLineAndByteOffset) {
  const std::string text = "<a>\n  <b>\n</a>\n<c/>";
  // Offset of "</a>" in the text: 4 bytes for "<a>" with its line break and 6 for the indented
  // "<b>" with its own.
  const int32_t thirdLine = 10;
  testkit::TempDir dir;
  const std::string path = dir.file("bad.xml");
  testkit::WriteAll(path, text);
  Document fromFile;
  EXPECT_FALSE(fromFile.load(path));
  Document fromText;
  EXPECT_FALSE(fromText.loadXML(text));
  for (const Document* d : {&fromFile, &fromText}) {
    EXPECT_EQ(d->parseError().srcText, "</a>");
    // The exact offset is left open. It must lie past the start of the faulty line at 10 and
    // within the 19 bytes of the text.
    EXPECT_GT(d->parseError().filepos, thirdLine);
    EXPECT_LE(d->parseError().filepos, static_cast<int32_t>(text.size()));
  }
  Document good;
  ASSERT_TRUE(good.loadXML("<a/>"));
  EXPECT_EQ(good.parseError().srcText, "");
  EXPECT_EQ(good.parseError().filepos, 0);
}

// A refused document tells where it was refused too.
TEST(XmlLoad, RefusedDocumentGivesItsLineText) {
  Document d;
  // The markup is well-formed and the entity is not even used: the DOCTYPE alone gets the document
  // refused, so the reported line must be the second one.
  EXPECT_FALSE(d.loadXML("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"x\">]><a/>"));
  EXPECT_NE(d.parseError().srcText.find("<!DOCTYPE"), std::string::npos) << d.parseError().srcText;
  EXPECT_GT(d.parseError().filepos, 0);
}

// A document on one long line keeps of it only the stretch around where the parser stopped,
// cut between characters: the error of a document of many megabytes is no copy of it.
TEST(XmlLoad, ALongLineIsKeptOnlyAroundTheFault) {
  std::string before;
  while (before.size() < 5000) before += "<e>\xc3\xa9t\xc3\xa9</e>";
  // Each repeated piece is 12 bytes, so before grows to 5004 bytes. The fault therefore has far
  // more than the kept stretch on both sides, and the line must be cut at its start and at its
  // end.
  const std::string text = "<a>" + before + "<b></c>" + before + "</a>";
  Document d;
  EXPECT_FALSE(d.loadXML(text));
  const std::string& line = d.parseError().srcText;
  EXPECT_LE(line.size(), 1024u);
  // The lower bound allows for a few bytes given up to avoid splitting a character, while still
  // demanding that the kept stretch be nearly full.
  EXPECT_GE(line.size(), 1000u);
  EXPECT_NE(line.find("<b></c>"), std::string::npos) << line;
  // The stretch is taken unchanged from the text, with no mark added where it was cut.
  EXPECT_NE(text.find(line), std::string::npos);
  // It starts and ends on whole characters.
  EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80);
  // The two-byte character used here starts with the byte C3, so a C3 in last place would mean its
  // second byte was cut off.
  const size_t lead = line.find_last_of("\xc3");
  EXPECT_TRUE(lead == std::string::npos || lead + 1 < line.size()) << "a character is cut at the end";
}

TEST(XmlLoad, MissingFileIsAParseErrorNotAThrow) {
  Document d;
  // A file that can't be opened is reported like bad markup, through the return value and
  // parseError, so a caller needs one check for both.
  EXPECT_FALSE(d.load("/nonexistent/flowquill/none.xml"));
  EXPECT_NE(d.parseError().errorCode, 0);
  EXPECT_FALSE(d.parseError().reason.empty());
}

TEST(XmlLoad, ExternalEntitiesAndDtdsAreNeverRead) {
  testkit::TempDir dir;
  testkit::WriteAll(dir.file("secret.txt"), "SECRET");
  // The entity points at a file that does exist, so the missing text below can't be put down to a
  // wrong path.
  std::string text = "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + dir.file("secret.txt") + "\">]><a>&e;</a>";
  Document d;
  EXPECT_FALSE(d.loadXML(text));
  EXPECT_TRUE(d.documentElement().isNull());
  EXPECT_EQ(d.xml().find("SECRET"), std::string::npos);
}

TEST(XmlTypedValue, AllByteValuesRoundTripThroughSaveAndLoad) {
  // All 256 values include zero and bytes that are not valid UTF-8, which plain XML text can't
  // carry. The length is 85 groups of three and one byte over, so the encoded end is padded as
  // well.
  std::vector<uint8_t> bytes(256);
  for (int i = 0; i < 256; ++i) bytes[size_t(i)] = uint8_t(i);
  Document d = Parse("<a><Data/></a>");
  Node data = d.selectSingleNode("/a/Data");
  data.setDataType("bin.base64");
  data.setNodeTypedValue(bytes);
  testkit::TempDir dir;
  d.save(dir.file("t.xml"));
  std::string saved = testkit::ReadAll(dir.file("t.xml"));
  // The document was parsed without this declaration, so setting the data type has to add it for
  // the dt prefix to be legal in the file.
  EXPECT_NE(saved.find("xmlns:dt=\"urn:schemas-microsoft-com:datatypes\""), std::string::npos);
  EXPECT_NE(saved.find("dt:dt=\"bin.base64\""), std::string::npos);
  // With a start position of 0, rfind can only match at the very beginning, so this asks whether
  // the file starts with the declaration.
  EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);

  Document back;
  ASSERT_TRUE(back.load(dir.file("t.xml")));
  Node again = back.selectSingleNode("/a/Data");
  EXPECT_EQ(again.dataType(), "bin.base64");
  EXPECT_EQ(again.nodeTypedValue(), bytes);
}

// Every length of the last group, with its padding, as the standard's own examples have it.
TEST(XmlTypedValue, Base64OfEachLengthOfTheLastGroup) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\xff\xfe\x7f", "//5/"}};
  for (const auto& [plain, encoded] : cases) {
    // The copy turns each char into an unsigned byte, so "\xff" counts as 255 even where char is
    // signed. That last case splits into the six-bit values 63, 63, 57 and 63, which gives "//5/".
    const std::vector<uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(xml::EncodeBase64(bytes), encoded) << encoded;
    EXPECT_EQ(xml::DecodeBase64(encoded), bytes) << encoded;
  }
}

// Line breaks of both kinds, a tab and single or double blanks stand between the groups, and the
// decoder has to pass over them all.
TEST(XmlTypedValue, StoredValueWrappedOverLinesDecodes) {
  Document d = Parse(
      "<Data xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\">SGVs\r\n"
      "  bG8s\n\tIHdv cmxk</Data>");
  std::vector<uint8_t> v = d.documentElement().nodeTypedValue();
  EXPECT_EQ(std::string(v.begin(), v.end()), "Hello, world");
}

TEST(XmlTypedValue, TypedElementMovesWithItsNamespace) {
  Document target = Parse("<root/>");
  {
    // The dt prefix is declared on the parent, which stays behind, so the move has to give the
    // element a declaration of its own.
    Document source = Parse(
        "<r xmlns:dt=\"urn:schemas-microsoft-com:datatypes\"><Data dt:dt=\"bin.base64\">AAE=</Data></r>");
    target.documentElement().appendChild(source.selectSingleNode("/r/Data"));
  }
  Node data = target.selectSingleNode("/root/Data");
  EXPECT_EQ(data.dataType(), "bin.base64");
  EXPECT_EQ(data.nodeTypedValue(), (std::vector<uint8_t>{0, 1}));
  // Parsing the written text again shows that the declaration really is in the output and not just
  // in memory.
  Document reparsed = Parse(target.xml());
  EXPECT_EQ(reparsed.selectSingleNode("/root/Data").dataType(), "bin.base64");
}

TEST(XmlQuery, XPathRelativeToANode) {
  Document d = Parse("<a><b k=\"1\"><c>x</c></b><b k=\"2\"><c>y</c></b></a>");
  Node a = d.documentElement();
  EXPECT_EQ(a.selectNodes("b").size(), 2u);
  EXPECT_EQ(a.selectSingleNode("b[@k='2']/c").text(), "y");
  EXPECT_EQ(a.selectSingleNode(".//c[.='y']").text(), "y");
  // A path that finds nothing gives a null node, whereas the malformed path below throws.
  EXPECT_TRUE(a.selectSingleNode("b/missing").isNull());
  // A leading slash starts at the document even when the query is made on the first b, so it
  // reaches the second one.
  EXPECT_EQ(a.selectSingleNode("b").selectSingleNode("/a/b[2]/c").text(), "y");
  EXPECT_COM_ERROR(a.selectSingleNode("b[["), com::kInvalidProcedureCall, "");
}

struct KeyCase {
  const char* key;
  const char* expectedId;  // "" when nothing must be found
};

// GoogleTest finds this overload by the argument's type and uses it to show the case in messages,
// in place of the raw bytes of the struct.
void PrintTo(const KeyCase& pCase, std::ostream* pOut) { *pOut << "key \"" << pCase.key << "\""; }

class XmlKeyed : public ::testing::TestWithParam<KeyCase> {};

TEST_P(XmlKeyed, KeysMatchAsWholeLiteralValues) {
  Document d = Parse(
      "<Items><Item><Key>7</Key><Id>a</Id></Item><Item><Key>O'Brien</Key><Id>b</Id></Item>"
      "<Item><Key>say \"hi\"</Key><Id>c</Id></Item><Item><Key>both ' and \"</Key><Id>d</Id></Item>"
      "<Item><Key>07</Key><Id>e</Id></Item><Item><Key>7</Key><Id>f</Id></Item>"
      "<Item><Key>'] | //*[x='</Key><Id>g</Id></Item></Items>");
  // Two items have the key 7, with the ids a and f, and the first in document order is the one
  // returned.
  Node found = xml::FindKeyed(d.documentElement(), "Item", "Key", GetParam().key);
  std::string id = found ? found.selectSingleNode("Id").text() : "";
  EXPECT_EQ(id, GetParam().expectedId);
}

// The key "07" finds its own item and not the one with 7, so values are not compared as numbers.
// The keys " 7" and "o'brien" find nothing, since blanks and case count too.
INSTANTIATE_TEST_SUITE_P(Cases, XmlKeyed,
                         ::testing::Values(KeyCase{"7", "a"}, KeyCase{"O'Brien", "b"},
                                           KeyCase{"say \"hi\"", "c"}, KeyCase{"both ' and \"", "d"},
                                           KeyCase{"07", "e"}, KeyCase{" 7", ""}, KeyCase{"o'brien", ""},
                                           KeyCase{"'] | //*[x='", "g"}),
                         [](const auto& info) { return testkit::TextName(info.param.key); });

TEST(XmlKeyedSelect, PairKeysPathsAndDescendants) {
  Document d = Parse(
      "<P><Entity><NetId>1</NetId><EntityId>2</EntityId></Entity>"
      "<Entity><NetId>2</NetId><EntityId>1</EntityId></Entity>"
      "<Function><Properties><Id>x</Id></Properties><M><Function><Properties><Id>x</Id></Properties></"
      "Function></M></Function></P>");
  Node root = d.documentElement();
  Node e = xml::FindKeyed(root, "Entity", {{"NetId", "2"}, {"EntityId", "1"}});
  ASSERT_TRUE(e);
  EXPECT_EQ(e, root.selectNodes("Entity")[1]);
  // Both values occur in the document but on different entities, so pairs have to match within one
  // and the same item.
  EXPECT_TRUE(xml::FindKeyed(root, "Entity", {{"NetId", "1"}, {"EntityId", "1"}}).isNull());
  // The same key is found once among the direct children and twice among all descendants, as the
  // second Function is nested in the first.
  EXPECT_EQ(xml::SelectKeyed(root, "Function", {{"Properties/Id", "x"}}).size(), 1u);
  EXPECT_EQ(xml::SelectKeyedDescendants(root, "Function", {{"Properties/Id", "x"}}).size(), 2u);
}

TEST(XmlKeyedSelect, DescendantsKeyedInASetMatchWholeValuesOnceEachInDocumentOrder) {
  // The root's own key is not looked at; "07", " 7" and "8 " are other values than "7" and "8";
  // an item with two key elements of the set is found once; CDATA counts as text.
  Document d = Parse(
      "<M><P><Id>7</Id></P>"
      "<M><P><Id>07</Id></P><Id>a</Id><M><M><P><Id>7</Id></P><Id>b</Id></M></M></M>"
      "<M><P><Id><![CDATA[8]]></Id></P><Id>c</Id></M>"
      "<M><P><Id> 7</Id><Id>8 </Id></P><Id>d</Id></M>"
      "<M><P><Id>8</Id><Id>7</Id></P><Id>e</Id></M>"
      "<M><P/><Id>f</Id></M><N><P><Id>7</Id></P><Id>g</Id></N></M>");
  // Joins the ids in the order found, so one string comparison checks the selection, the order and
  // that nothing comes twice.
  const auto found = [&](const xml::KeyValues& values) {
    std::string ids;
    for (const Node& n : xml::SelectKeyedDescendantsIn(d.documentElement(), "M", "P/Id", values))
      ids += n.selectSingleNode("Id").text();
    return ids;
  };
  // Here b matches by 7, c by the 8 in its section, and e by both but once. The element N with key
  // 7 is left out for its name, and f has no key at all.
  EXPECT_EQ(found({"7", "8"}), "bce");
  EXPECT_EQ(found({"8"}), "ce");
  EXPECT_EQ(found({"07", " 7"}), "ad");
  // An empty set of values selects nothing, rather than everything.
  EXPECT_EQ(found({}), "");
}

// The name becomes part of the test's name, so it may hold letters and digits only. The two markup
// members are whole root elements, before and after the write.
struct WriteCase {
  const char* name;
  const char* before;
  const char* value;
  const char* after;
};

void PrintTo(const WriteCase& pCase, std::ostream* pOut) {
  *pOut << pCase.before << " takes \"" << pCase.value << "\"";
}

class XmlWriteValue : public ::testing::TestWithParam<WriteCase> {};

TEST_P(XmlWriteValue, LeavesExactlyTheNewValue) {
  Document d = Parse(GetParam().before);
  xml::WriteValue(d.documentElement(), GetParam().value);
  EXPECT_EQ(d.documentElement().xml(), GetParam().after);
  // Reading the text of the whole element shows that no old text is left anywhere below it, not
  // even in a child element.
  EXPECT_EQ(d.documentElement().text(), GetParam().value);
}

// Plain text directly in the element is replaced by plain text, while an empty element or one with
// a section gets a section. Children that hold text go and empty ones stay: of x, y and w only w
// is left. In that case the new value equals the old texts joined, "t", "1" and "Arial", and the
// content must be rewritten all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlWriteValue,
    ::testing::Values(
        WriteCase{"EmptyElementGetsASection", "<e/>", "v", "<e><![CDATA[v]]></e>"},
        WriteCase{"EmptyValueGetsAnEmptySection", "<e/>", "", "<e><![CDATA[]]></e>"},
        WriteCase{"SectionIsReplaced", "<e><![CDATA[old]]></e>", "new", "<e><![CDATA[new]]></e>"},
        WriteCase{"PlainTextStaysPlain", "<e>plain</e>", "new", "<e>new</e>"},
        WriteCase{"SectionsAndTextBecomeOneSection", "<e><![CDATA[a]]><![CDATA[b]]>c</e>", "n",
                  "<e><![CDATA[n]]></e>"},
        WriteCase{"CommentAndChildElementStay", "<e><!--c--><x/>t</e>", "n", "<e><!--c--><x/>n</e>"},
        WriteCase{"ChildElementsHoldingTextGo", "<e><![CDATA[t]]><x>1</x><y><z>Arial</z></y><w/></e>",
                  "t1Arial", "<e><![CDATA[t1Arial]]><w/></e>"},
        WriteCase{"AChildHoldingTextAloneGivesWayToASection", "<e><x>old</x></e>", "n",
                  "<e><![CDATA[n]]></e>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmlWriteValue, TextHoldingCdataEndSurvivesSaveAndLoadAndRewrite) {
  Document d = Parse("<e/>");
  // The value contains "]]>", which would end a CDATA section early, so it can't be written as one
  // section unchanged.
  xml::WriteValue(d.documentElement(), "if (a[b[0]]>1) x;");
  Document back = Parse(d.xml());
  EXPECT_EQ(back.documentElement().text(), "if (a[b[0]]>1) x;");
  // However the first value was stored, the rewrite has to replace it whole, with no rest left
  // beside the new text.
  xml::WriteValue(back.documentElement(), "short");
  EXPECT_EQ(Parse(back.xml()).documentElement().text(), "short");
}

TEST(XmlSave, FailedSaveLeavesTheOldFile) {
  testkit::TempDir dir;
  std::string path = dir.file("doc.xml");
  testkit::WriteAll(path, "<old/>");
  Document d = Parse("<new/>");
  EXPECT_COM_ERROR(d.save(dir.file("missing/doc.xml")), com::kPathNotFound, "");
  ::chmod(dir.path().c_str(), 0500);
  if (::access(dir.path().c_str(), W_OK) != 0) {  // root may write anyway
    // Only the folder has lost its write permission, not the file, so the refusal expected here
    // means that save needs to create an entry in the folder instead of writing over the old file
    // in place.
    EXPECT_COM_ERROR(d.save(path), com::kPermissionDenied, "");
  }
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(testkit::ReadAll(path), "<old/>");
}

TEST(XmlAttributes, OverwrittenValuesStayLiteral) {
  Document d = Parse("<a k=\"1\" t=\"2\"/>");
  Node a = d.documentElement();
  // The "&amp;" in this value is five plain characters, so writing has to escape its ampersand
  // again for it to read back unchanged.
  a.setAttribute("k", "x & y <z> &amp;");
  a.setAttribute("n", "&new");
  // Through the attribute node itself: no "&...;" in the value is read as an entity.
  Node t = d.selectSingleNode("/a/@t");
  // The name in "&lol;" is declared nowhere, so treating the value as markup would fail or lose
  // it.
  t.setText("x &amp; &lol; & y");
  EXPECT_EQ(t.text(), "x &amp; &lol; & y");
  // Reading the values in memory isn't enough: the second parse shows that the escaping in the
  // written text is right as well.
  Document back = Parse(d.xml());
  EXPECT_EQ(back.documentElement().getAttribute("k"), "x & y <z> &amp;");
  EXPECT_EQ(back.documentElement().getAttribute("n"), "&new");
  EXPECT_EQ(back.documentElement().getAttribute("t"), "x &amp; &lol; & y");
}

TEST(XmlCreate, NodesOfTheSupportedKinds) {
  Document d;
  Node root = d.setDocumentElement(d.createElement("Settings"));
  root.appendChild(d.createCDATASection("a]]>b"));
  root.appendChild(d.createComment("c"));
  root.appendChild(d.createNode(NodeType::Element, "File"));
  // The text is that of the section alone: neither the comment nor the empty File element adds to
  // it, and the "]]>" inside survives the round trip.
  EXPECT_EQ(Parse(d.xml()).documentElement().text(), "a]]>b");
  // An XML name can't start with a digit. A bad name and an unsupported node type are refused with
  // the same error.
  EXPECT_COM_ERROR(d.createNode(NodeType::Element, "1bad"), com::kInvalidProcedureCall, "");
  EXPECT_COM_ERROR(d.createNode(NodeType::Notation, ""), com::kInvalidProcedureCall, "");
}

}  // namespace
