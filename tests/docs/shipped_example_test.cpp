// The shipped documentation folder applied to the shipped example: what a user gets from the
// Word documentation command on a fresh install.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "docs/Engine.h"
#include "fs/files.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

namespace fsys = std::filesystem;

// The example with a report filter of three nets in an order unlike the document's: "Escalate"
// (net 4), then "Claims" (net 1), then "Handle" (net 2).
std::string ExampleWithFilter() {
  xml::Document example;
  xml::Document filter;
  if (!example.load(testkit::DataPath("examples/Claims.wfz")) ||
      !filter.loadXML("<ReportsFilter><ReportFilter><ReportId>1</ReportId><Nets>"
                      "<Net><NetId>1</NetId><Order>2</Order><Entities/></Net>"
                      "<Net><NetId>2</NetId><Order>3</Order><Entities/></Net>"
                      "<Net><NetId>4</NetId><Order>1</Order><Entities/></Net>"
                      "</Nets></ReportFilter></ReportsFilter>"))
    throw std::runtime_error("the example or its filter does not load");
  xml::Node old = example.selectSingleNode("/BPDefinition/ReportsFilter");
  // A node belongs to the document that made it, so the filter's root is first imported into the
  // example, `true` taking its whole subtree, and the copy then takes the old element's place. The
  // example must already hold a ReportsFilter, since the swap goes through that element's parent.
  old.parentNode().replaceChild(example.importNode(filter.documentElement(), true), old);
  return example.xml();
}

TEST(ShippedDocumentation, TheExampleBecomesADocumentWithItsNetsInFilterOrderAndTheirPictures) {
  // Without LibreOffice nothing is generated or checked, not even the part that needs only the
  // outside reader.
  if (!testkit::HasLibreOffice())
    GTEST_SKIP()
        << "LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-writer-nogui";
  testkit::TempDir dir;
  const std::string folder = dir.path() + "/documentation";
  fsys::copy(SHIPPED_DOCUMENTATION, folder, fsys::copy_options::recursive);
  fsys::create_directories(folder + "/Images");
  // Six nets get a picture though the filter names three, so the count of three below follows from
  // the filter and not from the pictures at hand.
  for (const char* net : {"1", "2", "3", "4", "5", "6"})
    fsys::copy_file(testkit::Fixture("docs/steps/word/media/image1.png"), folder + "/Images/" + net + ".png");
  const std::string out = dir.path() + "/Claims.docx";

  docs::Engine().GenerateDocumentations(ExampleWithFilter(), out, folder, "English", "English/Standard", 1);

  auto [readStatus, paragraphs] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + out);
  ASSERT_EQ(readStatus, 0) << paragraphs;
  // The newline ends the number, so a count of 30 would not pass for 3.
  EXPECT_NE(paragraphs.find("I:3\n"), std::string::npos) << "one picture per filtered net:\n" << paragraphs;

  auto [status, output] = testkit::ConvertToPdf({out}, dir.path());
  ASSERT_EQ(status, 0) << output;
  auto [textStatus, text] = testkit::RunCommand("pdftotext " + dir.path() + "/Claims.pdf -");
  ASSERT_EQ(textStatus, 0) << text;
  // Each search starts one character past the start of the last hit, which makes this a check of
  // order: Orders 1, 2 and 3 belong to nets 4, 1 and 2, hence Escalate, Claims, Handle.
  size_t at = 0;
  for (const char* expected : {"Order handling", "Escalate", "Claims", "Handle"}) {
    const size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << " missing after position " << at << " in:\n" << text;
    at = found + 1;
  }
  EXPECT_EQ(text.find("Review"), std::string::npos) << "a net outside the filter is documented";
}

}  // namespace
