/*
 * Exercises cCustomize against a settings file in a temporary home: reading values, writing the
 * templates path, failing on unusable files and failed saves, looking up language files and making
 * XML nodes. Most tests put a file in place through SettingsHome, call a member on a short-lived
 * cCustomize, then compare the file, the folder's entries or the error raised. No cCustomize is
 * handed from one step to the next as a carrier of state; the file on disk is what links a write
 * to a later read. Error checks expect the failing member's own location in the error's source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "save_failures.h"
#include "settings_home.h"
#include "testkit.h"
#include "xml/keyed.h"

using prefs_test::Location;
using prefs_test::SettingsHome;

namespace {

// Pairs a member with its name, so one loop can call them all and still expect the right Location
// in each error.
struct Reader {
  const char* name;
  std::function<std::string(const cCustomize&)> read;
};

// The order of this list is part of its contract: ReadersReturnTheWholeTextUnchanged matches it by
// index with its expected values, so a new reader needs a value at the same place there.
const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"GetPathTemplates", [](const cCustomize& c) { return c.GetPathTemplates(); }},
      {"GetEntitiesTemplateName", [](const cCustomize& c) { return c.GetEntitiesTemplateName(); }},
      {"GetPathLanguages", [](const cCustomize& c) { return c.GetPathLanguages(); }},
      {"GetCurrentLanguage", [](const cCustomize& c) { return c.GetCurrentLanguage(); }},
      {"GetDefinitionTemplateName", [](const cCustomize& c) { return c.GetDefinitionTemplateName(); }},
  };
  return readers;
}

std::vector<xml::NodeType> ChildKinds(const xml::Node& element) {
  std::vector<xml::NodeType> kinds;
  for (const xml::Node& child : element.childNodes()) kinds.push_back(child.nodeType());
  return kinds;
}

using CustomizeSettings = prefs_test::InstalledSettings;

TEST_F(CustomizeSettings, ReadersReturnTheWholeTextUnchanged) {
  const std::vector<std::string> expected = {"", "", "/opt/flowquill/languages", "English", "NewDocument"};
  for (size_t i = 0; i < Readers().size(); ++i)
    EXPECT_EQ(Readers()[i].read(cCustomize()), expected[i]) << Readers()[i].name;
}

// Both objects exist before the first write, and the second write follows a read. A value cached
// at construction or at first read would therefore fail. GetEntitiesTemplateName is expected to
// follow the templates path as well.
TEST_F(CustomizeSettings, AWriteIsSeenAtOnceThroughAnotherObject) {
  const cCustomize writer;
  const cCustomize reader;
  writer.SetTemplatesPath("/srv/templates");
  EXPECT_EQ(reader.GetPathTemplates(), "/srv/templates");
  EXPECT_EQ(reader.GetEntitiesTemplateName(), "/srv/templates");
  writer.SetTemplatesPath("/srv/other");
  EXPECT_EQ(reader.GetPathTemplates(), "/srv/other");
  // Neither a lock file nor a temporary file stays behind.
  EXPECT_EQ(home.entries(), std::vector<std::string>{"BPSettings.xml"});
}

TEST_F(CustomizeSettings, AWriteChangesOnlyItsElement) {
  xml::Document expected;
  ASSERT_TRUE(expected.load(testkit::Fixture("prefs/BPSettings.xml")));
  // The expected document is the fixture with the same single change made in memory. Comparing
  // whole serialised documents then exposes a change to any other element, which reading one value
  // back would miss.
  xml::WriteValue(expected.selectSingleNode("/Settings/Paths/Templates"), "/srv/templates");

  cCustomize().SetTemplatesPath("/srv/templates");
  EXPECT_EQ(home.load().xml(), expected.xml());
}

TEST_F(CustomizeSettings, AValueHoldingACdataEndReadsBackWhole) {
  // The sequence ]]> ends a CDATA section, so it cannot stand inside a single one. The values are
  // written over each other in the same file, so whatever the two difficult ones leave in the
  // element must be gone when /plain is read.
  for (const std::string value : {"/a]]>b", "/c]]>d]]>e", "/plain"}) {
    cCustomize().SetTemplatesPath(value);
    EXPECT_EQ(cCustomize().GetPathTemplates(), value);
  }
}

// The write rule on the element's existing content: the first text or CDATA child takes the
// value and keeps its kind, other texts go, other kinds of child stay.
struct WriteCase {
  const char* name;
  std::string templates;  // the markup of Paths/Templates before the writes
  std::string before;     // what a read gives before the writes
  std::vector<xml::NodeType> after;
};

void PrintTo(const WriteCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class TemplatesWriteRule : public testing::TestWithParam<WriteCase> {};

TEST_P(TemplatesWriteRule, LeavesExactlyTheNewValue) {
  SettingsHome home;
  home.writeSettings("<Settings><Paths>" + GetParam().templates + "</Paths><Default/></Settings>");
  EXPECT_EQ(cCustomize().GetPathTemplates(), GetParam().before);

  // Writing twice shows that the rule also holds for content an earlier write produced: a second
  // write that added a node instead of replacing the text would give both paths joined.
  cCustomize().SetTemplatesPath("/first");
  cCustomize().SetTemplatesPath("/srv/templates");

  EXPECT_EQ(cCustomize().GetPathTemplates(), "/srv/templates");
  xml::Document saved = home.load();
  EXPECT_EQ(ChildKinds(saved.selectSingleNode("/Settings/Paths/Templates")), GetParam().after);
  EXPECT_TRUE(saved.selectSingleNode("/Settings/Default"));
}

using K = xml::NodeType;
// Reads join all the text pieces, so first and second around a comment give firstsecond. After the
// write the first piece holds the whole value and the second is gone, while the comment stays. An
// element without text gets a CDATA section; otherwise the kind found first is kept, as the
// PlainText row shows.
INSTANTIATE_TEST_SUITE_P(
    Contents, TemplatesWriteRule,
    testing::Values(
        WriteCase{"Empty", "<Templates/>", "", {K::CData}},
        WriteCase{"Cdata", "<Templates><![CDATA[old]]></Templates>", "old", {K::CData}},
        WriteCase{"PlainText", "<Templates>old</Templates>", "old", {K::Text}},
        WriteCase{"TwoTexts",
                  "<Templates>first<!--note-->second</Templates>",
                  "firstsecond",
                  {K::Text, K::Comment}},
        WriteCase{"TwoCdata", "<Templates><![CDATA[a]]><![CDATA[b]]></Templates>", "ab", {K::CData}},
        WriteCase{"TextAfterElement", "<Templates><Sub/>tail</Templates>", "tail", {K::Element, K::Text}}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Files that give no usable element: every member fails with 91 and its own location, nothing
// is created and the file stays byte for byte as it was. A file that does not parse, or that
// the XML layer refuses, leaves the reason in the error log.
struct BadFileCase {
  const char* name;
  std::optional<std::string> content;  // nullopt: no file at all
  bool logged;
  std::vector<std::string> inLog = {};  // parts of the logged reason
};

void PrintTo(const BadFileCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

const std::string kEntities =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE Settings [\n<!ENTITY a \"aaaaaaaaaa\">\n"
    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n"
    "<Settings><Paths><Templates>&b;</Templates></Paths></Settings>\n";

class UnusableSettings : public testing::TestWithParam<BadFileCase> {};

TEST_P(UnusableSettings, EveryMemberFailsWith91AndWritesNothing) {
  SettingsHome home;
  if (GetParam().content) home.writeSettings(*GetParam().content);
  const std::vector<std::string> entriesBefore = home.entries();

  for (const Reader& reader : Readers())
    EXPECT_COM_ERROR(reader.read(cCustomize()), com::kObjectNotSet, Location(reader.name));
  EXPECT_COM_ERROR(cCustomize().SetTemplatesPath("/srv/templates"), com::kObjectNotSet,
                   Location("SetTemplatesPath"));

  // Failing must leave the folder as it was, except for the log where the row expects one. The
  // name is added and the list sorted again, because the comparison below depends on order.
  std::vector<std::string> entriesAfter = entriesBefore;
  if (GetParam().logged) {
    entriesAfter.push_back("VireoPrefs.Log");
    std::sort(entriesAfter.begin(), entriesAfter.end());
    EXPECT_NE(home.logText().find("DOM : "), std::string::npos) << home.logText();
    for (const std::string& part : GetParam().inLog)
      EXPECT_NE(home.logText().find(part), std::string::npos) << home.logText();
  }
  EXPECT_EQ(home.entries(), entriesAfter);
  if (GetParam().content) {
    EXPECT_EQ(home.settingsText(), *GetParam().content);
  }
}

// OtherRoot and ElementsMissing are well-formed and merely lack the element, so they raise 91
// without a log entry, as a missing file does. An empty file does get logged, since it has no root
// to parse. The depth and line expected for NestedTooDeep are computed from xml::kMaxNestingDepth
// and so move with the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableSettings,
    testing::Values(BadFileCase{"NoFile", std::nullopt, false}, BadFileCase{"EmptyFile", "", true},
                    BadFileCase{"Malformed", "<Settings><Paths><Templates>/x</Templates>", true},
                    BadFileCase{"OtherRoot", "<Other><Paths><Templates>/x</Templates></Paths></Other>",
                                false},
                    BadFileCase{"ElementsMissing", "<Settings><Paths/><Default/></Settings>", false},
                    BadFileCase{"NestedTooDeep",
                                testkit::NestedDocument("Settings", 100000),
                                true,
                                {"nested deeper than " + std::to_string(xml::kMaxNestingDepth) + " levels",
                                 ", line " + std::to_string(xml::kMaxNestingDepth + 2) + ","}},
                    BadFileCase{"DocumentType", kEntities, true, {"document type declaration", ", line 2,"}}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

class FailingSave : public testing::TestWithParam<testkit::SaveFailure> {};

TEST_P(FailingSave, RaisesAndLeavesTheFileIntact) {
  SettingsHome home;
  home.installFixture();
  // This save must succeed first. It gives the file a value that differs from the fixture and from
  // the failing write, so the last check can tell which of them survived.
  cCustomize().SetTemplatesPath("/srv/templates");
  const std::string before = home.settingsText();
  {
    // Holds the fault in place until the block ends, so the file is read and listed under normal
    // conditions again. A null result means the fault cannot be produced in this environment, and
    // the test is skipped.
    std::unique_ptr<testkit::Undo> failure = GetParam().arrange(home.path());
    if (!failure) GTEST_SKIP() << "writing cannot be made to fail here";
    com::ComError e = testkit::Catch([] { cCustomize().SetTemplatesPath("/srv/other"); });
    EXPECT_NE(e.number(), 0);
    EXPECT_TRUE(testkit::EndsWith(e.source(), " General.SetDomSettings() " + Location("SetTemplatesPath")))
        << e.source();
  }
  EXPECT_EQ(home.settingsText(), before);
  EXPECT_EQ(home.entries(), std::vector<std::string>{"BPSettings.xml"});
  EXPECT_EQ(cCustomize().GetPathTemplates(), "/srv/templates");
}

INSTANTIATE_TEST_SUITE_P(Failures, FailingSave,
                         testing::Values(testkit::SaveFailure{"ReadOnlyFolder", testkit::ReadOnlyFolder},
                                         testkit::SaveFailure{"FileSizeLimit", testkit::FileSizeLimit}),
                         testkit::SaveFailureName);

TEST(CustomizeWithoutSettings, VerticalsTemplateNameReadsNothing) {
  SettingsHome home;
  // Unlike the members in Readers(), this one gives a fixed name and must work with no settings
  // file, without creating one.
  EXPECT_EQ(cCustomize().GetVerticalsTemplateName(), "Verticals");
  EXPECT_TRUE(home.entries().empty());
}

struct LanguageCase {
  const char* name;
  std::string lang;
  std::string folder;
  bool exists;
};

void PrintTo(const LanguageCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class LanguageInDisk : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageInDisk, TestsExactlyTheLanguageFile) {
  EXPECT_EQ(cCustomize().ExistLanguageInDisk(GetParam().lang, GetParam().folder), GetParam().exists);
}

const std::string kLanguages = testkit::Fixture("prefs/languages");

// The language is a bare name matched by exact case: English is found, while english and
// English.lng are not. In the last row the name matches a folder, languages below prefs, which
// must not pass for a language file.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageInDisk,
    testing::Values(LanguageCase{"Present", "English", kLanguages, true},
                    LanguageCase{"FolderEndingInSeparator", "English", kLanguages + "/", true},
                    LanguageCase{"OtherCase", "english", kLanguages, false},
                    LanguageCase{"ExtensionGiven", "English.lng", kLanguages, false},
                    LanguageCase{"NoSuchLanguage", "Spanish", kLanguages, false},
                    LanguageCase{"EmptyLanguage", "", kLanguages, false},
                    LanguageCase{"EmptyFolder", "English", "", false},
                    LanguageCase{"FolderIsNotTheFile", "languages", testkit::Fixture("prefs"), false}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(NewNode, CdataSectionCanBeAppendedToAnyDocument) {
  xml::Node cdata = cCustomize().GetNewNode(VireoNodeCDATA);
  EXPECT_EQ(cdata.nodeType(), xml::NodeType::CData);
  EXPECT_EQ(cdata.text(), "");
  EXPECT_TRUE(cdata.parentNode().isNull());

  xml::Document target;
  ASSERT_TRUE(target.loadXML("<Value/>"));
  // The node comes from another document, and its text is set only after it has been appended. The
  // handle must therefore still refer to the node now in the tree, not to one left behind. In
  // CDATA the characters < and & are written as they are.
  target.documentElement().appendChild(cdata);
  cdata.setText("a <b> & c");
  EXPECT_EQ(target.documentElement().xml(), "<Value><![CDATA[a <b> & c]]></Value>");
}

TEST(NewNode, EachCallMakesANodeOfItsOwnDocument) {
  xml::Node first = cCustomize().GetNewNode(VireoNodeElement, "File");
  xml::Node second = cCustomize().GetNewNode(VireoNodeElement, "File");
  EXPECT_FALSE(first.ownerDocument().sameAs(second.ownerDocument()));
  // The new node belongs to its document without being placed in it, so that document still has no
  // root element.
  EXPECT_TRUE(first.ownerDocument().documentElement().isNull());
}

struct NewNodeCase {
  const char* name;
  VireoNodeXMLTypes type;
  std::string nodeName;
  std::string made;  // the node's name, or "" when the kind cannot be made
};

void PrintTo(const NewNodeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class NewNodeKinds : public testing::TestWithParam<NewNodeCase> {};

TEST_P(NewNodeKinds, MakesDetachedNodesOrRaises) {
  const NewNodeCase& c = GetParam();
  // An empty expected name marks a row that must raise. Such rows return here, as there is no node
  // to examine.
  if (c.made.empty()) {
    EXPECT_COM_ERROR(cCustomize().GetNewNode(c.type, c.nodeName), com::kInvalidProcedureCall,
                     Location("GetNewNode"));
    return;
  }
  xml::Node node = cCustomize().GetNewNode(c.type, c.nodeName);
  EXPECT_EQ(node.nodeType(), prefs::ToNodeType(c.type));
  EXPECT_EQ(node.nodeName(), c.made);
  EXPECT_TRUE(node.parentNode().isNull());
}

// Names are trimmed before they are judged: " File " makes File, while two spaces leave nothing
// and raise. Kinds that carry a fixed name, such as CDATA and comments, ignore the one given.
// Attributes, entity references, documents, fragments and notations are refused.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NewNodeKinds,
    testing::Values(NewNodeCase{"ElementNameTrimmed", VireoNodeElement, " File ", "File"},
                    NewNodeCase{"CdataNameIgnored", VireoNodeCDATA, "ignored", "#cdata-section"},
                    NewNodeCase{"Text", VireoNodeText, "", "#text"},
                    NewNodeCase{"Comment", VireoNodeComment, "x", "#comment"},
                    NewNodeCase{"ProcessingInstruction", VireoNodeProcesingInstruction, " target ", "target"},
                    NewNodeCase{"ElementWithoutName", VireoNodeElement, "  ", ""},
                    NewNodeCase{"ElementWithInvalidName", VireoNodeElement, "a b", ""},
                    NewNodeCase{"Attribute", VireoNodeAttribute, "a", ""},
                    NewNodeCase{"EntityReference", VireoNodeEntityReference, "a", ""},
                    NewNodeCase{"Document", VireoNodeDocument, "", ""},
                    NewNodeCase{"DocumentFragment", VireoNodeDocumentFragment, "", ""},
                    NewNodeCase{"Notation", VireoNodeNotation, "a", ""}),
    [](const testing::TestParamInfo<NewNodeCase>& info) { return std::string(info.param.name); });

}  // namespace
