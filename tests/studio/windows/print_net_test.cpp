/*
 * Prints an example net through the main toolbar into a PDF file and reads the text back page by
 * page. The fixture swaps the program's printer source for one that reports a chosen number of
 * printers and hands out a PDF printer, then puts the earlier source back in teardown. Printer
 * source and page texts are set before the document is opened and printed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <string>
#include <vector>

#include "../studio_home.h"
#include "cCustomize.h"
#include "cPageSettings.h"
#include "flow_print_control.h"
#include "frmDocument.h"
#include "open_document.h"
#include "pdf_pages.h"
#include "printer_source.h"
#include "testkit.h"

namespace {

// The example opened in the program, its prints going to a PDF file in the test's folder.
class PrintNet : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void TearDown() override {
    // The installed source holds a lambda that captures this fixture, so it has to be replaced
    // before the fixture is destroyed.
    print::SetPrinterSource(std::move(previous_));
    DocumentEditorHome::TearDown();
  }

  // Call this once per test: a second call would overwrite previous_ with the test's own source,
  // and teardown would then restore that one.
  void UsePrinters(int count) {
    previous_ =
        print::SetPrinterSource({[count] { return count; }, [this] { return testkit::PdfPrinter(pdf); }});
  }

  // Header: the net's name left, "Page n of N" right; footer: the file name left, "Footer n"
  // in the middle. Wide side margins cut the net into several pages.
  void SetPageTexts() {
    const cCustomize settings;
    const xml::Node node = settings.GetPageSettings();
    cPageSettings page;
    page.SetPageSettingsXML(node);
    page.SetHeaderLeft("{NET NAME}");
    page.SetHeaderMiddle("");
    page.SetHeaderRight("Page {PAGE} of {PAGE COUNT}");
    page.SetFooterLeft("{FILENAME}");
    page.SetFooterMiddle("Footer {PAGE}");
    page.SetFooterRight("");
    page.SetMarginLeft(4000);
    page.SetMarginRight(4000);
    page.SetPageBorder(1);
    // The page object was attached to this same node, so handing the node back is what stores the
    // edited texts and margins.
    settings.SetPageSettings(node);
  }

  void Print() { VireoStudio::General::oApplication->oToolMain().Click("ID_Print"); }

  const QString pdf = QString::fromStdString(home.file("net.pdf"));

 private:
  print::PrinterSource previous_;
};

TEST_F(PrintNet, TheRootNetPrintsEveryPageWithItsHeaderAndFooter) {
  ASSERT_FALSE(testkit::PdfToText().isEmpty())
      << "pdftotext (poppler-utils) is not installed: run scripts/setup.sh";
  UsePrinters(1);
  SetPageTexts();
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  auto* window = dynamic_cast<frmDocument*>(document->ofrmDocument());
  ASSERT_NE(window, nullptr);
  const std::string netName = document->GetActualNetName();
  const std::string caption = window->Caption();
  Print();
  EXPECT_TRUE(ui.messages.empty());
  const int32_t total = window->PrnFlow()->TotalPages();
  EXPECT_GT(total, 1) << "the wide margins cut the net";
  const std::vector<std::string> pages = testkit::PdfPages(pdf);
  // Stops the test on a mismatch, since the loop below indexes pages up to total.
  ASSERT_EQ(pages.size(), size_t(total));
  for (int32_t i = 0; i < total; ++i) {
    const std::string& text = pages[size_t(i)];
    // Pages are numbered from one: with three pages, i = 0 looks for "Page 1 of 3" and "Footer 1".
    const std::string number = std::to_string(i + 1);
    EXPECT_NE(text.find(netName), std::string::npos) << "page " << number << ":\n" << text;
    EXPECT_NE(text.find("Page " + number + " of " + std::to_string(total)), std::string::npos) << text;
    EXPECT_NE(text.find("Footer " + number), std::string::npos) << text;
    EXPECT_NE(text.find(caption), std::string::npos) << text;
  }
  // The net itself is on the pages: each one-word shape text is printed somewhere.
  std::string all;
  for (const std::string& text : pages) all += text;
  int32_t words = 0;
  for (const diagram::FlowNode& node : window->Diagram().nodes()) {
    const std::string& text = node.Text();
    // Texts under three bytes could match by chance, and those with spaces or line breaks may be
    // wrapped in print: "Check" is searched for, "Check claim" is skipped.
    if (text.size() < 3 || text.find_first_of(" \n\r") != std::string::npos) continue;
    ++words;
    EXPECT_NE(all.find(text), std::string::npos) << text;
  }
  // Without this, a net with no qualifying text would pass the loop unchecked.
  EXPECT_GT(words, 0);
  EXPECT_FALSE(document->DocumentChanged());
}

TEST_F(PrintNet, WithoutAPrinterItSaysSoAndPrintsNothing) {
  UsePrinters(0);
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  Print();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No printer is installed. Install a printer to print the net.");
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
