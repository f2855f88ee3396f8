// The shipped documentation folder applied to a process of 400 activities in 20 nets, every
// activity in the report filter: the documentation of a real process, as a user makes it.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "docs/Engine.h"
#include "large_process.h"
#include "testkit.h"

namespace {

constexpr int kActivities = 400;
constexpr int kNets = 20;

// The paragraphs the outside reader finds, and its count of pictures.
struct ReadBack {
  std::set<std::string> paragraphs;
  int pictures = -1;
};

ReadBack ReadWithOutsideReader(const std::string& docx) {
  auto [status, output] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + docx);
  EXPECT_EQ(status, 0) << output.substr(0, 2000);
  ReadBack back;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("P:", 0) == 0) back.paragraphs.insert(line.substr(2));
    if (line.rfind("I:", 0) == 0) back.pictures = std::stoi(line.substr(2));
  }
  return back;
}

class LargeGeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = docs_test::DocumentationFolder(dir_.path(), SHIPPED_DOCUMENTATION,
                                             testkit::Fixture("docs/steps/word/media/image1.png"), kNets);
    out_ = dir_.path() + "/Claims.docx";
  }

  testkit::TempDir dir_;
  std::string folder_;
  std::string out_;
};

TEST_F(LargeGeneration, EveryActivityIsDocumentedInTheChosenLanguage) {
  docs::Engine().GenerateDocumentations(docs_test::LargeProcess(kActivities, kNets), out_, folder_,
                                        docs_test::kSpanish, "English/Standard", 1);

  const ReadBack back = ReadWithOutsideReader(out_);
  EXPECT_EQ(back.pictures, kNets);
  int missing = 0;
  for (int a = 1; a <= kActivities; ++a) {
    for (const std::string& text : {docs_test::ActivityName(a, docs_test::kSpanish),
                                    docs_test::ActivityDocumentation(a, docs_test::kSpanish)}) {
      if (!back.paragraphs.count(text) && ++missing <= 5) ADD_FAILURE() << "missing: " << text;
    }
    for (const std::string& text : {docs_test::ActivityName(a, docs_test::kEnglish),
                                    docs_test::ActivityDocumentation(a, docs_test::kEnglish)}) {
      EXPECT_FALSE(back.paragraphs.count(text)) << "the other language's text is written: " << text;
    }
  }
  EXPECT_EQ(missing, 0);

  if (!testkit::HasLibreOffice())
    GTEST_SKIP()
        << "LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-writer-nogui";
  auto [status, output] = testkit::ConvertToPdf({out_}, dir_.path());
  ASSERT_EQ(status, 0) << output;
  auto [textStatus, text] = testkit::RunCommand("pdftotext " + dir_.path() + "/Claims.pdf -");
  ASSERT_EQ(textStatus, 0) << text.substr(0, 2000);
  for (int a : {1, 200, kActivities}) {
    EXPECT_NE(text.find(docs_test::ActivityName(a, docs_test::kSpanish)), std::string::npos)
        << "LibreOffice does not show activity " << a;
  }
}

}  // namespace
