/*
 * Checks the rules behind the documentation generator: naming the Word file, joining template and
 * style folders, reading languages and report filters from XML, wording an error and creating the
 * engines by name. The tests pass in strings, small XML texts or a temporary folder and compare
 * the result; where a failure is expected, they mostly catch com::ComError to check its number.
 * The engine test also changes the registered factories, which are shared state, and puts the
 * earlier ones back at its end.
 */
#include "doc_generator_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "doc_engines.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::docgen::DocLanguages;
using VireoStudio::docgen::ReportEntry;
using Names = std::vector<std::string>;

// The caller supplies the document so that it stays alive while the returned node is used. A text
// that does not parse marks the test as failed but does not stop it.
xml::Node Element(xml::Document& dom, const std::string& text) {
  EXPECT_TRUE(dom.loadXML(text)) << text;
  return dom.documentElement();
}

// Only .wfz at the very end is replaced: Order.wfz becomes Order.docx, while Order.WFZ keeps its
// ending and becomes Order.WFZ.docx. A folder called a.wfz is left alone, and an empty caption
// gives just .docx.
TEST(DocGeneratorRules, TheWordFileReplacesOnlyAFinalLowerCaseDocumentExtension) {
  struct Case {
    const char* caption;
    const char* proposed;
  };
  for (const Case& c :
       {Case{"/docs/Order.wfz", "/docs/Order.docx"}, Case{"/docs/Order.WFZ", "/docs/Order.WFZ.docx"},
        Case{"/docs/a.wfz/Order", "/docs/a.wfz/Order.docx"},
        Case{"/docs/Order.wfz.bak", "/docs/Order.wfz.bak.docx"}, Case{"", ".docx"}})
    EXPECT_EQ(VireoStudio::docgen::ProposedWordFile(c.caption), c.proposed) << c.caption;
}

// The extension is compared without regard to case and kept as typed, so Report.DOCX stays.
// Another extension is added to, not replaced: Report.txt becomes Report.txt.docx. A dot in a
// folder name does not count.
TEST(DocGeneratorRules, AChosenNameWithAnotherExtensionGetsTheWordExtension) {
  struct Case {
    const char* chosen;
    const char* file;
  };
  for (const Case& c :
       {Case{"/out/Report.docx", "/out/Report.docx"}, Case{"/out/Report.DOCX", "/out/Report.DOCX"},
        Case{"/out/Report.txt", "/out/Report.txt.docx"}, Case{"/out/Report", "/out/Report.docx"},
        Case{"/out/v.docx/Report", "/out/v.docx/Report.docx"}})
    EXPECT_EQ(VireoStudio::docgen::WordFileOf(c.chosen), c.file) << c.chosen;
}

TEST(DocGeneratorRules, FoldersAreJoinedWithSlashesAndTheStyleFolderIsTrimmed) {
  EXPECT_EQ(VireoStudio::docgen::TemplatesFolder("/word"), "/word/Templates");
  // The root folder is trimmed as well: the blank before /word and the one after English both
  // disappear.
  EXPECT_EQ(VireoStudio::docgen::StylesFolder(" /word", "English "), "/word/Templates/English");
  EXPECT_EQ(VireoStudio::docgen::StylePath("English", "Classic"), "English/Classic");
}

TEST(DocGeneratorRules, SubFoldersAreListedSortedWithoutFiles) {
  testkit::TempDir dir;
  // Created out of order, so a sorted result cannot come from the order of creation.
  for (const char* folder : {"Modern", "Classic", "Zeta"})
    std::filesystem::create_directories(dir.file(folder));
  testkit::WriteAll(dir.file("WordFunctionDefinitions.xml"), "<Functions/>");
  EXPECT_EQ(VireoStudio::docgen::SubFolderNames(dir.path()), (Names{"Classic", "Modern", "Zeta"}));
  try {
    // A missing folder has to raise an error; an empty list would look like a folder without
    // styles.
    VireoStudio::docgen::SubFolderNames(dir.file("Missing"));
    // Reached only if the call above returned, so a missing exception fails the test.
    ADD_FAILURE() << "a missing folder was listed";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kPathNotFound);
  }
}

// Any number other than 0 marks a default, and the last one wins: 1, 0, 2 selects index 2. With
// none marked the selection is -1, and blanks around a number are ignored.
TEST(DocGeneratorRules, TheLastDefaultLanguageIsPreselected) {
  struct Case {
    const char* defaults[3];
    int selected;
  };
  for (const Case& c : {Case{{"0", "1", "0"}, 1}, Case{{"1", "0", "2"}, 2}, Case{{"0", "0", "0"}, -1},
                        Case{{" 1 ", "0", "0"}, 0}}) {
    std::string text = "<Languages>";
    const char* ids[3] = {"English", "Spanish", "Portuguese"};
    for (int i = 0; i < 3; ++i)
      text += std::string("<Language><LanguageId>") + ids[i] + "</LanguageId><Description>" + ids[i] +
              "</Description><Default>" + c.defaults[i] + "</Default></Language>";
    xml::Document dom;
    const DocLanguages languages = VireoStudio::docgen::ReadDocLanguages(Element(dom, text + "</Languages>"));
    EXPECT_EQ(languages.ids, (Names{"English", "Spanish", "Portuguese"}));
    EXPECT_EQ(languages.selected, c.selected) << c.defaults[0] << c.defaults[1] << c.defaults[2];
  }
}

// A word such as yes must not pass quietly as 0, which would only look like a language that is not
// the default.
TEST(DocGeneratorRules, ADefaultThatIsNotANumberIsATypeMismatch) {
  xml::Document dom;
  const xml::Node languages = Element(
      dom,
      "<Languages><Language><LanguageId>English</LanguageId><Default>yes</Default></Language></Languages>");
  try {
    VireoStudio::docgen::ReadDocLanguages(languages);
    ADD_FAILURE() << "the language was read";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kTypeMismatch);
  }
}

TEST(DocGeneratorRules, TheFiltersAreReadFromACopyWithTheirIds) {
  xml::Document dom;
  const xml::Node filters = Element(
      dom,
      "<ReportsFilter><ReportFilter><ReportId>7</ReportId><Description><![CDATA[Weekly]]></Description>"
      "<Nets/><Profiles/></ReportFilter><ReportFilter><ReportId>3</ReportId><Description>All</Description>"
      "<Nets/><Profiles/></ReportFilter></ReportsFilter>");
  // Kept to show that reading leaves the caller's element unchanged.
  const std::string before = filters.xml();
  const std::vector<ReportEntry> entries = VireoStudio::docgen::ReadReportEntries(filters);
  // Entries follow the document, not their ids, so 7 comes before 3. One description is CDATA and
  // the other plain text, and both read alike.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].description, "Weekly");
  EXPECT_EQ(entries[0].reportId, 7);
  EXPECT_EQ(entries[1].description, "All");
  EXPECT_EQ(entries[1].reportId, 3);
  EXPECT_EQ(filters.xml(), before);
  try {
    VireoStudio::docgen::ReadReportEntries(xml::Node());
    ADD_FAILURE() << "a missing element was read";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kObjectNotSet);
  }
}

TEST(DocGeneratorRules, AFailedGenerationIsToldWithItsDescriptionAndSource) {
  // The number 9300 does not appear in the text; the user sees the description and the source,
  // each on its own line.
  const com::ComError error(9300, "Main Template Not Exist", "Business Process Word Documentation");
  EXPECT_EQ(VireoStudio::docgen::GenerationErrorText(error),
            "Error: Main Template Not Exist\nSource: Business Process Word Documentation");
}

// The components resolve only to what was registered; without it creation fails with 429
// naming the component.
TEST(DocEngines, CreationByNameNeedsARegisteredFactory) {
  struct Styler : VireoStudio::DocStylerEngine {
    void InitWizard() override {}
  };
  // An empty function leaves no builder registered. Each call returns the factory it replaced,
  // which is kept for the restore below.
  const auto previousBuilder = VireoStudio::RegisterDocBuilder({});
  const auto previousStyler = VireoStudio::RegisterDocStyler([] { return std::make_unique<Styler>(); });
  EXPECT_NE(VireoStudio::CreateDocStyler(), nullptr);
  try {
    VireoStudio::CreateDocBuilder();
    ADD_FAILURE() << "a builder was created";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kCannotCreateComponent);
    EXPECT_NE(e.description().find("\"VireoDocBuilder.Engine\""), std::string::npos) << e.description();
  }
  // A factory that is registered but returns null has to fail like a missing one, so callers are
  // not handed a null engine.
  VireoStudio::RegisterDocStyler([] { return std::unique_ptr<VireoStudio::DocStylerEngine>(); });
  EXPECT_THROW(VireoStudio::CreateDocStyler(), com::ComError);
  // The factories outlive this test, so later tests in the same process would otherwise find the
  // ones set here.
  VireoStudio::RegisterDocBuilder(previousBuilder);
  VireoStudio::RegisterDocStyler(previousStyler);
}

}  // namespace
