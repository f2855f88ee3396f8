/*
 * Pins down the text xmlDomErrGet makes from a document's last parse error, for a mismatched tag,
 * a successful parse, a missing file and no document at all. The report is split into lines by
 * CrlfLines and compared with what Expected builds from the parseError() of the same document, so
 * labels and order are fixed here while the values come from the parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crlf_lines.h"
#include "kit/XmlFncs.h"
#include "testkit.h"

namespace {

std::vector<std::string> Expected(const xml::ParseError& e) {
  return {"Reason: \t" + e.reason,
          "srcText: \t" + e.srcText,
          "line: \t" + std::to_string(e.line),
          "linepos: \t" + std::to_string(e.linepos),
          "filepos: \t" + std::to_string(e.filepos),
          "errorCode: \t" + std::to_string(e.errorCode),
          "url: \t" + e.url};
}

TEST(XmlDomErrGet, FailedLoadGivesTheSevenLabelledLines) {
  testkit::TempDir dir;
  const std::string path = dir.file("VireoReturnScript.xml");
  testkit::WriteAll(path, "<Template>\n  <Script>x</Scrip>\n</Template>\n");
  xml::Document dom;
  ASSERT_FALSE(dom.load(path));
  const std::string report = kit::XmlFncs::xmlDomErrGet(&dom);
  const std::vector<std::string> lines = testkit::CrlfLines(report);
  EXPECT_EQ(lines, Expected(dom.parseError()));
  ASSERT_EQ(lines.size(), 7u);
  // Comparing with Expected alone would also pass if the parser left its fields empty, so some
  // lines are checked against literal values too.
  EXPECT_NE(lines[0].find("mismatch"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "srcText: \t  <Script>x</Scrip>");
  EXPECT_EQ(lines[2], "line: \t2");
  EXPECT_NE(lines[5], "errorCode: \t0");
  EXPECT_EQ(lines[6], "url: \t" + path);
  EXPECT_NE(report.substr(report.size() - 2), "\r\n") << "no line break after the last line";
}

TEST(XmlDomErrGet, LoadedDocumentGivesErrorCodeZero) {
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML("<Template><Script/></Template>"));
  const std::vector<std::string> lines = testkit::CrlfLines(kit::XmlFncs::xmlDomErrGet(&dom));
  EXPECT_EQ(lines, (std::vector<std::string>{"Reason: \t", "srcText: \t", "line: \t0", "linepos: \t0",
                                             "filepos: \t0", "errorCode: \t0", "url: \t"}));
}

TEST(XmlDomErrGet, MissingFileGivesTheParsersCodeAndReason) {
  testkit::TempDir dir;
  const std::string path = dir.file("missing.xml");
  xml::Document dom;
  ASSERT_FALSE(dom.load(path));
  const std::vector<std::string> lines = testkit::CrlfLines(kit::XmlFncs::xmlDomErrGet(&dom));
  ASSERT_EQ(lines.size(), 7u);
  // The reason must name the path, since a file that can't be opened has no source text to show.
  EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
  EXPECT_EQ(lines[5], "errorCode: \t" + std::to_string(dom.parseError().errorCode));
  EXPECT_NE(dom.parseError().errorCode, 0);
}

TEST(XmlDomErrGet, NoDocumentGivesEmptyText) { EXPECT_EQ(kit::XmlFncs::xmlDomErrGet(nullptr), ""); }

}  // namespace
