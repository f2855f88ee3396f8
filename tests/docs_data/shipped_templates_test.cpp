// The templates as the build packed them: the registry and the catalogue name files that exist,
// each opens as a Word document, and its fields name functions the definitions hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fs/files.h"
#include "shipped_documentation.h"
#include "testkit.h"

namespace {

using docs_data::BuiltFolder;
using docs_data::Texts;

// An absolute path, evaluated from the document node, that gathers the styles of all languages in
// one list.
constexpr char kStyle[] = "/WordFunctionDefinitions/Languages/Language/Styles/Style";

class ShippedTemplates : public testing::Test {
 protected:
  std::string templates() const { return BuiltFolder() + "/Templates"; }
  // Joins the two ids as folder names: language English and style Standard give "English/Standard"
  // below the templates folder.
  std::string style(const xml::Node& language, const xml::Node& style) const {
    return templates() + "/" + language.selectSingleNode("Id").text() + "/" +
           style.selectSingleNode("Id").text();
  }
  // The file of every template of every style, and of every catalogue model.
  std::vector<std::string> files() const {
    std::vector<std::string> paths;
    const xml::Node root = definitions.documentElement();
    for (const xml::Node& language : root.selectNodes("Languages/Language")) {
      for (const xml::Node& each : language.selectNodes("Styles/Style")) {
        for (const std::string& name : Texts(each, "Templates/Template/FileName")) {
          paths.push_back(style(language, each) + "/" + name);
        }
      }
    }
    // The path is relative to the root element, so it selects the catalogue's own templates and
    // not those nested in styles. Their files lie directly in the templates folder, without a
    // language or style level.
    for (const std::string& name : Texts(root, "Templates/Template/FileName"))
      paths.push_back(templates() + "/" + name);
    return paths;
  }

  // Read from the build's folder, so the definitions and the files they name are checked as one
  // set.
  xml::Document definitions = docs_data::LoadDefinitions(BuiltFolder());
};

TEST_F(ShippedTemplates, TheBuiltFolderHoldsTheDefinitionsAndNoUnpackedParts) {
  EXPECT_EQ(testkit::ReadAll(BuiltFolder() + "/WordFunctionDefinitions.xml"),
            testkit::ReadAll(testkit::DataPath("documentation/WordFunctionDefinitions.xml")));
  // One known parts folder stands as the sample: its packed document must have replaced it.
  EXPECT_FALSE(fs::FolderExists(templates() + "/English/Standard/BusinessProcess.docx.parts"));
  EXPECT_TRUE(fs::FileExists(BuiltFolder() + "/Languages/English.lng"));
}

TEST_F(ShippedTemplates, EveryStyleHasEveryCatalogueKindWithAFileAndAMainTemplate) {
  const std::vector<std::string> kinds = Texts(definitions.documentElement(), "Templates/Template/Id");
  // With no kinds, a style without templates would compare equal and pass, so the test stops here.
  ASSERT_FALSE(kinds.empty());
  const std::vector<xml::Node> styles = definitions.asNode().selectNodes(kStyle);
  ASSERT_FALSE(styles.empty());
  for (const xml::Node& style : styles) {
    // Compares whole lists, so a missing, repeated or differently ordered kind in a style fails.
    EXPECT_EQ(Texts(style, "Templates/Template/Id"), kinds);
    EXPECT_EQ(Texts(style, "Templates/Template[Id='BusinessProcessTemplate']/FileName").size(), 1u);
  }
  for (const std::string& path : files()) EXPECT_TRUE(fs::FileExists(path)) << path;
}

TEST_F(ShippedTemplates, EveryFieldNamesAFunctionOfTheDefinitions) {
  std::set<std::string> offered;
  for (const docs_data::FunctionDef& function : docs_data::Functions(definitions))
    offered.insert(function.wordFieldName);
  std::set<std::string> used;
  for (const std::string& path : files()) {
    const std::vector<std::string> names = docs_data::DocVariableNames(path);
    // A template in which no DOCVARIABLE name is found would otherwise skip the loop below and
    // pass unnoticed.
    EXPECT_FALSE(names.empty()) << path;
    for (const std::string& name : names) {
      EXPECT_TRUE(offered.count(name)) << name << " in " << path;
      used.insert(name);
    }
  }
  // The loop has shown that the used names are among the offered ones. Equality adds the other
  // direction: a function that no template or catalogue model uses fails too.
  EXPECT_EQ(used, offered) << "a function no template uses";
}

// Every template placeholder in the code names a kind every style holds.
TEST_F(ShippedTemplates, EveryTemplatePlaceholderNamesAKindOfEveryStyle) {
  // Matches a complete quoted literal, so "||NetTemplate||" captures NetTemplate. Excluding bars
  // and quotes from the name keeps a match from running on into the next literal.
  const std::regex placeholder("\"\\|\\|([^|\"]+)\\|\\|\"");
  int found = 0;
  for (const docs_data::FunctionDef& function : docs_data::Functions(definitions)) {
    for (std::sregex_iterator it(function.code.begin(), function.code.end(), placeholder), end; it != end;
         ++it) {
      ++found;
      for (const xml::Node& style : definitions.asNode().selectNodes(kStyle)) {
        // The count must be exactly one: zero means that the style lacks the kind or its file
        // name, two that the choice would be ambiguous.
        EXPECT_EQ(Texts(style, "Templates/Template[Id='" + (*it)[1].str() + "']/FileName").size(), 1u)
            << (*it)[1].str() << " in " << function.name;
      }
    }
  }
  // Guards the pattern itself. If it stopped matching the code, the loops would check nothing and
  // the test would still pass.
  EXPECT_GT(found, 0);
}

// An outside reader opens the main template and finds its headings and its fields' texts.
TEST_F(ShippedTemplates, AnOutsideReaderOpensTheMainTemplate) {
  // The script macro is joined to the neighbouring literals by the preprocessor's string
  // concatenation, so it must expand to a string literal. Single quotes keep a path with spaces as
  // one argument.
  const auto [status, output] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " '" +
                                                    templates() + "/English/Standard/BusinessProcess.docx'");
  ASSERT_EQ(status, 0) << output;
  // The reader prints a paragraph as "P:" and its text. The name between guillemets is the text
  // shown for the field, and the next check expects an empty paragraph between two headings.
  EXPECT_NE(output.find("P:\u00abValue.Process.ProcessName\u00bb\n"), std::string::npos) << output;
  EXPECT_NE(output.find("P:Nets\nP:\nP:Activities\n"), std::string::npos) << output;
}

// LibreOffice, with a profile of its own, converts every template of the style to PDF, and
// the main template's headings come out in order.
TEST_F(ShippedTemplates, LibreOfficeConvertsTheStylesTemplates) {
  testkit::TempDir out;
  const std::string folder = templates() + "/English/Standard";
  std::vector<std::string> files;
  for (const char* name : {"BusinessProcess", "Net", "Activity", "State", "SubProcess"})
    files.push_back(folder + "/" + name + ".docx");
  const auto [status, output] = testkit::ConvertToPdf(files, out.path());
  ASSERT_EQ(status, 0) << output;
  for (const char* name : {"BusinessProcess", "Net", "Activity", "State", "SubProcess"}) {
    // The exit status speaks for the whole run; this check names the template whose PDF is absent.
    EXPECT_TRUE(fs::FileExists(out.path() + "/" + name + ".pdf")) << name << ": " << output;
  }
  // The final dash makes pdftotext write to standard output, where the text can be captured,
  // instead of to a file.
  const auto [read, text] = testkit::RunCommand("pdftotext '" + out.path() + "/BusinessProcess.pdf' -");
  ASSERT_EQ(read, 0) << text;
  // In ECMAScript syntax [^] matches any character including a line break, which a dot would not,
  // so the search can span the lines between headings while still requiring their order.
  const std::regex order("Value\\.Process\\.ProcessName[^]*Nets[^]*Activities[^]*States[^]*Sub-processes");
  EXPECT_TRUE(std::regex_search(text, order)) << text;
}

}  // namespace
