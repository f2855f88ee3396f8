/*
 * Checks how the store reads languages, styles and templates from disk and XML, and how it creates
 * new ones. The suites for loading, new languages and new styles are aliases of one fixture, so
 * each test starts from the same small folder and definitions. Creation touches a folder and an
 * XML element, and the tests follow both through success, refusal and failure. A refusal is a
 * returned outcome with a message key, whereas a failure is a thrown error after which neither
 * side may keep a trace of the attempt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "com/com_error.h"
#include "style_fixture.h"
#include "xml/keyed.h"

namespace styler_test {
namespace {

using styler::Outcome;

using StyleStoreLoad = StyleFixture;
using NewLanguage = StyleFixture;
using NewStyle = StyleFixture;

// Used with regex_match, which demands that the whole text fits: a date and a time to the second,
// with nothing before or after.
const std::regex kDate(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");

// Looks the id up by value under Languages and gives a node that tests false if it is missing.
xml::Node LanguageIn(const xml::Document& pDefinitions, const std::string& pId) {
  return xml::FindKeyed(pDefinitions.documentElement().selectSingleNode("Languages"), "Language", "Id", pId);
}

TEST_F(StyleStoreLoad, TheTreeComesFromTheFoldersAloneInNameOrder) {
  std::filesystem::create_directories(paths.TemplatesPath + "/French/Formal");
  std::filesystem::create_directories(paths.TemplatesPath + "/Alpha");
  // Inserts a German element just before the closing tag; replacing zero characters is a pure
  // insertion. WriteDefinitions also opens a fresh store on the changed file.
  WriteDefinitions(std::string(kDefinitions)
                       .replace(std::string(kDefinitions).find("</Languages>"), 0,
                                "<Language><Id>German</Id><Styles/></Language>"));
  const std::vector<styler::LanguageNode> tree = store->LoadTreeStyles();
  // The count guards the indexes below: Alpha, English, French and Spanish have folders, and
  // German is left out.
  ASSERT_EQ(tree.size(), 4u) << "German has no folder and is not shown; French has no element and is";
  EXPECT_EQ(tree[0].id, "Alpha");
  EXPECT_EQ(tree[1].id, "English");
  EXPECT_EQ(tree[1].styles, std::vector<std::string>{"Standard"});
  EXPECT_EQ(tree[2].id, "French");
  EXPECT_EQ(tree[2].styles, std::vector<std::string>{"Formal"});
  EXPECT_EQ(tree[3].id, "Spanish");
  EXPECT_TRUE(tree[3].styles.empty());
}

TEST_F(StyleStoreLoad, StyleRowsCarryTheFolderTotalAndItsDate) {
  testkit::WriteAll(StandardFile("More.docx"), "123");
  const std::vector<styler::StyleRow> rows = store->LoadStyles("English");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Standard");
  // The 5 bytes of Process.docx and the 3 of More.docx, which no template records: the size is
  // that of the folder, not of the assigned files.
  EXPECT_EQ(rows[0].size, 8u);
  EXPECT_TRUE(std::regex_match(rows[0].modified, kDate)) << rows[0].modified;
  EXPECT_TRUE(store->LoadStyles("Missing").empty());
  // An id that would lead out of the templates folder lists nothing, just like an unknown one,
  // instead of raising an error.
  EXPECT_TRUE(store->LoadStyles("..").empty());
}

TEST_F(StyleStoreLoad, TemplateRowsShowARecordedFileOnlyWhenItExists) {
  const std::vector<styler::TemplateRow> rows = store->LoadTemplates("English/Standard");
  ASSERT_EQ(rows.size(), 3u);
  // The row key is the style's key with the template kind appended.
  EXPECT_EQ(rows[0].key, "English/Standard/ProcessTemplate");
  EXPECT_EQ(rows[0].kind, "ProcessTemplate");
  EXPECT_EQ(rows[0].fileName, "Process.docx");
  EXPECT_EQ(rows[0].size, 5u);
  EXPECT_TRUE(std::regex_match(rows[0].modified, kDate)) << rows[0].modified;
  // The definitions still record the name, but with the file gone its row must look the same as
  // one that never had a file. The row itself stays.
  std::filesystem::remove(StandardFile("Process.docx"));
  for (const styler::TemplateRow& row : store->LoadTemplates("English/Standard")) {
    EXPECT_EQ(row.fileName, "") << row.kind;
    EXPECT_EQ(row.size, 0u) << row.kind;
    EXPECT_EQ(row.modified, "") << row.kind;
  }
  EXPECT_TRUE(store->LoadTemplates("English/Missing").empty());
}

TEST(StyleStoreNames, OnlyNamesThatStayOneFolderDeepAreValid) {
  for (const char* name : {"English", "O'Neil", "Ñandú", "a b", "v1.2"})
    EXPECT_TRUE(styler::StyleStore::IsValidName(name)) << name;
  // The list holds std::string because of its last entry: built with an explicit length of 3 it
  // keeps the zero byte, where a plain literal would end after "a".
  for (const std::string& name :
       std::vector<std::string>{"", "   ", ".", "..", "a/b", "a\\b", "a..b", "a:b", "a*b", "a?b", "a\"b",
                                "a<b", "a>b", "a|b", std::string("a\0b", 3)})
    EXPECT_FALSE(styler::StyleStore::IsValidName(name)) << name;
}

TEST_F(NewLanguage, RefusedIdsChangeNothing) {
  WriteDefinitions(std::string(kDefinitions)
                       .replace(std::string(kDefinitions).find("</Languages>"), 0,
                                "<Language><Id>German</Id><Styles/></Language>"));
  // Ids that read as numbers are refused too, even in exponent form with blanks around them, as "
  // 1e3 " shows. An id counts as existing when it has an element without a folder, as German does.
  const struct {
    std::string id;
    std::string key;
  } cases[] = {{"English", "MsgNewLanguageExist"},       {"German", "MsgNewLanguageExist"},
               {"12", "MsgLanguageNameInvalid"},         {" 1e3 ", "MsgLanguageNameInvalid"},
               {"..", "MsgLanguageNameInvalid"},         {"a/b", "MsgLanguageNameInvalid"},
               {"a\\b", "MsgLanguageNameInvalid"},       {"   ", "MsgLanguageNameInvalid"},
               {"../Outside", "MsgLanguageNameInvalid"}, {"a:b", "MsgLanguageNameInvalid"}};
  const std::string definitions = SavedDefinitions();
  const std::string disk = DiskState();
  for (const auto& c : cases) {
    EXPECT_EQ(store->NewLanguage(c.id), Outcome::refused(c.key)) << c.id;
    EXPECT_EQ(SavedDefinitions(), definitions) << c.id;
    EXPECT_EQ(DiskState(), disk) << c.id;
  }
  // DiskState looks below the templates folder only, so the place that "../Outside" would reach is
  // checked separately.
  EXPECT_FALSE(std::filesystem::exists(paths.DocumentationPath + "/Outside"));
}

TEST_F(NewLanguage, ANewIdGetsItsElementAndAnEmptyFolder) {
  ASSERT_EQ(store->NewLanguage("O'Neil"), Outcome::done());
  const xml::Document saved = Saved();
  const xml::Node language = LanguageIn(saved, "O'Neil");
  ASSERT_TRUE(language);
  const xml::Node id = language.selectSingleNode("Id");
  ASSERT_TRUE(id.firstChild());
  EXPECT_EQ(id.firstChild().nodeType(), xml::NodeType::CData);
  const xml::Node styles = language.selectSingleNode("Styles");
  ASSERT_TRUE(styles);
  EXPECT_FALSE(styles.hasChildNodes());
  EXPECT_TRUE(std::filesystem::is_directory(paths.TemplatesPath + "/O'Neil"));
  EXPECT_TRUE(store->LoadStyles("O'Neil").empty());
  // The second attempt must find the first, which takes a lookup that treats the apostrophe as
  // part of the value and not as a quote.
  EXPECT_EQ(store->NewLanguage("O'Neil"), Outcome::refused("MsgNewLanguageExist"))
      << "the apostrophe matches as a value";
}

TEST_F(NewLanguage, AFolderThatCannotBeMadeTakesTheElementBack) {
  // A regular file occupies the name, so the folder cannot be created.
  testkit::WriteAll(paths.TemplatesPath + "/French", "a file where the folder would go");
  // Compared as markup rather than bytes, because writing the element and taking it back may
  // change the layout of the file without changing its content.
  const std::string definitions = SavedMarkup();
  EXPECT_THROW(store->NewLanguage("French"), com::ComError);
  EXPECT_EQ(SavedMarkup(), definitions);
  // The definitions in memory have to be rolled back as well; otherwise the next successful save
  // would write the abandoned language.
  EXPECT_EQ(store->FunctionDefinitions().xml().find("French"), std::string::npos);
  EXPECT_EQ(testkit::ReadAll(paths.TemplatesPath + "/French"), "a file where the folder would go");
}

TEST_F(NewLanguage, DefinitionsThatDidNotLoadRefuseEveryChange) {
  WriteDefinitions("<not xml");
  EXPECT_THROW(store->NewLanguage("French"), com::ComError);
  EXPECT_FALSE(std::filesystem::exists(paths.TemplatesPath + "/French"));
  // The unreadable file keeps its text and is not overwritten by an empty set of definitions.
  EXPECT_EQ(SavedDefinitions(), "<not xml");
}

// The new style is filled from the catalogue, the Templates list at the root of the definitions:
// three kinds there give three records here, in the same order and with no file assigned.
TEST_F(NewStyle, ANewStyleGetsOneEmptyRecordPerCatalogueKind) {
  ASSERT_EQ(store->NewLanguage("O'Neil"), Outcome::done());
  ASSERT_EQ(store->NewStyle("O'Neil", "Formal"), Outcome::done());
  const xml::Document saved = Saved();
  const xml::Node style =
      xml::FindKeyed(LanguageIn(saved, "O'Neil").selectSingleNode("Styles"), "Style", "Id", "Formal");
  ASSERT_TRUE(style);
  const std::vector<xml::Node> templates =
      xml::ChildElements(style.selectSingleNode("Templates"), "Template");
  // Also keeps the index into the three kinds below within bounds.
  ASSERT_EQ(templates.size(), 3u);
  const char* kinds[] = {"ProcessTemplate", "NetTemplate", "StateTemplate"};
  for (size_t i = 0; i < templates.size(); ++i) {
    std::vector<std::string> names;
    // Collects the child names in document order, so a missing, extra or reordered child fails the
    // comparison.
    for (const xml::Node& child : templates[i].childNodes()) names.push_back(child.nodeName());
    EXPECT_EQ(names, (std::vector<std::string>{"Id", "Info", "FileName"}));
    EXPECT_EQ(templates[i].selectSingleNode("Id").text(), kinds[i]);
    EXPECT_FALSE(templates[i].selectSingleNode("Info").hasChildNodes());
    EXPECT_FALSE(templates[i].selectSingleNode("FileName").hasChildNodes());
  }
  EXPECT_TRUE(std::filesystem::is_directory(paths.TemplatesPath + "/O'Neil/Formal"));
  const std::vector<styler::TemplateRow> rows = store->LoadTemplates("O'Neil/Formal");
  ASSERT_EQ(rows.size(), 3u);
  for (const styler::TemplateRow& row : rows) {
    EXPECT_EQ(row.fileName, "");
    EXPECT_EQ(std::to_string(row.size), "0");
    EXPECT_EQ(row.modified, "");
  }
}

TEST_F(NewStyle, RefusedNamesChangeNothing) {
  // The keys are message identifiers and must match the store's spelling exactly, including
  // "MsgNewStyleExit".
  const struct {
    std::string name;
    std::string key;
  } cases[] = {{"Standard", "MsgNewStyleExit"},
               {"7", "MsgStyleNameInvalid"},
               {"..", "MsgStyleNameInvalid"},
               {"a/b", "MsgStyleNameInvalid"},
               {" ", "MsgStyleNameInvalid"}};
  const std::string definitions = SavedDefinitions();
  const std::string disk = DiskState();
  for (const auto& c : cases) {
    EXPECT_EQ(store->NewStyle("English", c.name), Outcome::refused(c.key)) << c.name;
    EXPECT_EQ(SavedDefinitions(), definitions) << c.name;
    EXPECT_EQ(DiskState(), disk) << c.name;
  }
}

TEST_F(NewStyle, InALanguageWithoutElementTheFolderIsTakenBack) {
  // French has a folder but no Language element, so there is nowhere to record the style. That is
  // an error, not a refusal, and no style folder may be left behind.
  std::filesystem::create_directories(paths.TemplatesPath + "/French");
  const std::string definitions = SavedDefinitions();
  EXPECT_THROW(store->NewStyle("French", "Formal"), com::ComError);
  EXPECT_FALSE(std::filesystem::exists(paths.TemplatesPath + "/French/Formal"));
  EXPECT_EQ(SavedDefinitions(), definitions);
}

}  // namespace
}  // namespace styler_test
