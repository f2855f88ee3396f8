#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../studio_home.h"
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
    print::SetPrinterSource(std::move(previous_));
    DocumentEditorHome::TearDown();
  }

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
    settings.SetPageSettings(node);
  }

  void Print() { VireoStudio::General::oApplication->oToolMain().Click("ID_Print"); }

  const QString pdf = QString::fromStdString(home.file("net.pdf"));

 private:
  print::PrinterSource previous_;
};

// Where a print of the net goes: the installed printer (here one that writes PDF), or, with none
// installed, the PDF file the user names in the file dialog.
struct PrintRoad {
  const char* name;
  int printers;
};
std::ostream& operator<<(std::ostream& out, const PrintRoad& road) { return out << road.name; }

class EveryPrintRoad : public PrintNet, public testing::WithParamInterface<PrintRoad> {};

TEST_P(EveryPrintRoad, TheRootNetPrintsEveryPageWithItsHeaderAndFooter) {
  ASSERT_FALSE(testkit::PdfToText().isEmpty())
      << "pdftotext (poppler-utils) is not installed: run scripts/setup.sh";
  UsePrinters(GetParam().printers);
  SetPageTexts();
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  auto* window = dynamic_cast<frmDocument*>(document->ofrmDocument());
  ASSERT_NE(window, nullptr);
  const std::string netName = document->GetActualNetName();
  const std::string caption = window->Caption();
  QString written = pdf;
  if (GetParam().printers == 0) {
    written = QString::fromStdString(home.file("chosen.pdf"));
    ui.files = {written.toStdString()};
  }
  Print();
  EXPECT_TRUE(ui.messages.empty());
  if (GetParam().printers == 0) {
    ASSERT_EQ(ui.saveChoices.size(), 1u);
    EXPECT_EQ(ui.saveChoices[0].fileName, netName + ".pdf");
    EXPECT_FALSE(QFile::exists(pdf)) << "no printer was used";
  } else {
    EXPECT_TRUE(ui.saveChoices.empty()) << "with a printer nothing is asked";
  }
  // The PDF is titled with the net's name, not the document's file.
  EXPECT_EQ(testkit::PdfTitle(written), netName);
  const int32_t total = window->PrnFlow()->TotalPages();
  EXPECT_GT(total, 1) << "the wide margins cut the net";
  const std::vector<std::string> pages = testkit::PdfPages(written);
  ASSERT_EQ(pages.size(), size_t(total));
  for (int32_t i = 0; i < total; ++i) {
    const std::string& text = pages[size_t(i)];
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
    if (text.size() < 3 || text.find_first_of(" \n\r") != std::string::npos) continue;
    ++words;
    EXPECT_NE(all.find(text), std::string::npos) << text;
  }
  EXPECT_GT(words, 0);
  EXPECT_FALSE(document->DocumentChanged());
}

INSTANTIATE_TEST_SUITE_P(PrintNet, EveryPrintRoad,
                         testing::Values(PrintRoad{"ToThePrinter", 1},
                                         PrintRoad{"IntoAPdfWithoutAPrinter", 0}),
                         [](const testing::TestParamInfo<PrintRoad>& info) {
                           return std::string(info.param.name);
                         });

// The picture export and the print into a file start in the documents folder, then each in the
// folder it wrote into last; a folder since removed sends it back to the documents folder.
TEST_F(PrintNet, TheExportAndThePrintEachStartWhereTheyWroteLast) {
  testkit::UserHome user;
  std::filesystem::create_directories(user.file("Documents"));
  UsePrinters(0);
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  const std::string pictures = home.file("pictures");
  const std::string prints = home.file("prints");
  std::filesystem::create_directories(pictures);
  std::filesystem::create_directories(prints);
  // Each step: the command, the file the user names (none: cancel), the folder the dialog opened in.
  struct Step {
    const char* command;
    std::optional<std::string> chosen;
    std::string expectedFolder;
  };
  const std::vector<Step> steps = {
      {"picture", pictures + "/net.png", user.file("Documents")},
      {"print", std::nullopt, user.file("Documents")},
      {"print", prints + "/net.pdf", user.file("Documents")},
      {"picture", std::nullopt, pictures},
      {"print", std::nullopt, prints},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.command) + " " + step.expectedFolder);
    ui.saveChoices.clear();
    ui.files = {step.chosen};
    if (std::string(step.command) == "picture") {
      ui.answers = {ui::Answer::Yes};
      document->ExportAsPictureToDisk("");
    } else {
      Print();
    }
    ASSERT_EQ(ui.saveChoices.size(), 1u);
    EXPECT_EQ(ui.saveChoices[0].folder, step.expectedFolder);
    if (step.chosen) {
      EXPECT_TRUE(std::filesystem::exists(*step.chosen));
    }
  }
  std::filesystem::remove_all(pictures);
  ui.saveChoices.clear();
  ui.files = {std::nullopt};
  ui.answers = {ui::Answer::Yes};
  document->ExportAsPictureToDisk("");
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_EQ(ui.saveChoices[0].folder, user.file("Documents"));
}

// Without a printer, a file choice the user cancels prints nothing and says nothing.
TEST_F(PrintNet, WithoutAPrinterACancelledFileChoicePrintsNothing) {
  UsePrinters(0);
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  Print();
  EXPECT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
