// The field palette's entries as the definitions and the wizard's language texts give them.

#include <gtest/gtest.h>

#include "fs/files.h"
#include "lang/LanguageCatalog.h"
#include "styler/field_functions.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using styler::FieldFunction;

// Modules A and B of two functions each and "Index" of one; one ExtDoc named " X " and one blank.
constexpr const char* kDefinitions = R"(<WordFunctionDefinitions><Modules>
  <Module><Name> A </Name><Functions>
    <Function><Name>One</Name><WordFieldName>Value.A.One</WordFieldName><Description>AOne</Description></Function>
    <Function><Name>Two</Name><WordFieldName>Value.A.Two</WordFieldName><Description>ATwo</Description></Function>
  </Functions></Module>
  <Module><Name>B</Name><Functions>
    <Function><Name>One</Name><WordFieldName>Value.B.One</WordFieldName><Description>BOne</Description></Function>
    <Function><Name>Two</Name><WordFieldName>Value.B.Two</WordFieldName><Description>BTwo</Description></Function>
  </Functions></Module>
  <Module><Name>Index</Name><Functions>
    <Function><Name>Entry</Name><WordFieldName>Value.Index.Entry</WordFieldName><Description>IndexEntry</Description></Function>
  </Functions></Module>
</Modules><ExtDocs><ExtDoc><Name> X </Name></ExtDoc><ExtDoc><Name>  </Name></ExtDoc></ExtDocs>
</WordFunctionDefinitions>)";

// The keys are the Description values of the definitions; a module's extended entry takes its
// label from the module's name followed by GetExtDocumentations. Index has no such key here.
constexpr const char* kTexts =
    "[AddIn]\nAOne=A one\nATwo=A two\nAGetExtDocumentations=More on A\nBOne=B one\nBTwo=B two\n"
    "BGetExtDocumentations=More on B\nIndexEntry=Index entry\n";

class FieldPaletteTest : public ::testing::Test {
 protected:
  // Runs the real path from a language file on disk to the palette: the texts must be written
  // before the catalog loads them. The definitions are parsed into a member, so a test can still
  // look at the tree after the call. An empty optional means no palette at all, unlike a palette
  // without entries.
  std::optional<std::vector<FieldFunction>> Load(const std::string& definitions, const std::string& texts) {
    fs::WriteFileAtomic(dir_.path() + "/English.lng", texts);
    catalog_.LoadLanguage("English", dir_.path());
    EXPECT_TRUE(definitions_.loadXML(definitions));
    return styler::LoadFieldFunctions(definitions_.documentElement(), catalog_, "No Tag Define");
  }

  testkit::TempDir dir_;
  LanguageCatalog catalog_;
  xml::Document definitions_;
};

// Reduces the entries to label and field name, in their order, so that one comparison covers
// content, sequence and count.
std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<FieldFunction>& functions) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const FieldFunction& f : functions) out.emplace_back(f.label, f.wordFieldName);
  return out;
}

TEST_F(FieldPaletteTest, EachModulesFunctionsComeWithItsExtendedEntriesAfterThemButIndexHasNone) {
  std::optional<std::vector<FieldFunction>> functions = Load(kDefinitions, kTexts);
  ASSERT_TRUE(functions);
  // The names " A " and " X " come out trimmed, and the blank ExtDoc adds nothing: five functions
  // and one extended entry each for A and B make seven.
  EXPECT_EQ(Pairs(*functions), (std::vector<std::pair<std::string, std::string>>{
                                   {"A one", "Value.A.One"},
                                   {"A two", "Value.A.Two"},
                                   {"More on A (X)", "Document.A.GetExtDocumentations(X)"},
                                   {"B one", "Value.B.One"},
                                   {"B two", "Value.B.Two"},
                                   {"More on B (X)", "Document.B.GetExtDocumentations(X)"},
                                   {"Index entry", "Value.Index.Entry"},
                               }));
  EXPECT_EQ(styler::FieldCode((*functions)[2].wordFieldName),
            "DOCVARIABLE \"Document.A.GetExtDocumentations(X)\"");
  // Two functions in A, two in B and one in Index: loading has added no Function element to the
  // tree it was given.
  EXPECT_EQ(definitions_.selectNodes("//Function").size(), 5u) << "the extended entries stay out of the file";
}

TEST_F(FieldPaletteTest, TheModulesWithoutExtendedDocumentationGetNone) {
  for (const char* module : {"Index", "Conditions", "RefinedActivities"}) {
    SCOPED_TRACE(module);
    std::string definitions = kDefinitions;
    // 16 is the length of the text replaced, spaces included. The new name keeps the spaces around
    // it, so the exclusion has to work on the trimmed name. Each pass starts from a fresh copy, as
    // the replacement removes the text searched for.
    definitions.replace(definitions.find("<Name> A </Name>"), 16,
                        std::string("<Name> ") + module + " </Name>");
    std::optional<std::vector<FieldFunction>> functions = Load(definitions, kTexts);
    ASSERT_TRUE(functions);
    // Two functions of the renamed module, three entries for B and one for Index; an extended
    // entry for the renamed module would make seven and stand at position 2, where B's first
    // function is expected.
    ASSERT_EQ(functions->size(), 6u);
    EXPECT_EQ((*functions)[2].wordFieldName, "Value.B.One");
  }
}

TEST_F(FieldPaletteTest, AKeyMissingFromTheTextsShowsThePlaceholder) {
  // AOne stands only under [Other], so its text must not be used; the extended entry's key is
  // missing too, yet its label still gets the "(X)".
  std::optional<std::vector<FieldFunction>> functions =
      Load(kDefinitions, "[AddIn]\nATwo=A two\n[Other]\nAOne=no\n");
  ASSERT_TRUE(functions);
  EXPECT_EQ((*functions)[0].label, "No Tag Define");
  EXPECT_EQ((*functions)[1].label, "A two");
  EXPECT_EQ((*functions)[2].label, "No Tag Define (X)");
}

TEST_F(FieldPaletteTest, DefinitionsWithoutModulesGiveNoPalette) {
  // No Modules element gives an empty optional, while an empty one gives a palette with no
  // entries.
  EXPECT_FALSE(Load("<WordFunctionDefinitions><ExtDocs/></WordFunctionDefinitions>", kTexts));
  std::optional<std::vector<FieldFunction>> empty =
      Load("<WordFunctionDefinitions><Modules/></WordFunctionDefinitions>", kTexts);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

}  // namespace
