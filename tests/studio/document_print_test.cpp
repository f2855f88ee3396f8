#include <gtest/gtest.h>

#include "cBusinessProcess.h"
#include "document_home.h"

namespace {

class DocumentPrint : public studio_test::DocumentHome {};

TEST_F(DocumentPrint, PrintHandsTheWindowTheFieldsOfTheNetShown) {
  std::unique_ptr<cDocument> document = Open(Example());
  ASSERT_NE(window, nullptr);
  document->DocPrint();
  ASSERT_EQ(window->printed.size(), 1u);
  const VireoStudio::PrintFieldValues& values = window->printed[0];
  EXPECT_EQ(values.netName, document->GetActualNetName());
  EXPECT_FALSE(values.netName.empty());
  EXPECT_EQ(values.businessProcessName, document->GetBusinessProcess()->GetDefaultDescription());
  EXPECT_EQ(values.fileName, window->Caption());
  EXPECT_FALSE(values.date.empty());
  EXPECT_FALSE(values.time.empty());
  EXPECT_TRUE(ui.messages.empty());
}

// Without a printer the net goes into a PDF file the user names, the net's name proposed with
// single blanks; a cancelled choice prints nothing and says nothing.
TEST_F(DocumentPrint, WithoutAPrinterItPrintsIntoThePdfFileTheUserNames) {
  std::unique_ptr<cDocument> document = Open(Example());
  ASSERT_NE(window, nullptr);
  window->printers = false;
  window->SetNetTitle("Claims   handling  ");
  const std::string pdf = home.file("net.pdf");
  ui.files = {std::nullopt, pdf};
  document->DocPrint();
  EXPECT_TRUE(window->printed.empty());
  document->DocPrint();
  ASSERT_EQ(ui.saveChoices.size(), 2u);
  EXPECT_EQ(ui.saveChoices[1].fileName, "Claims handling.pdf");
  ASSERT_EQ(ui.saveChoices[1].filters.size(), 1u);
  EXPECT_EQ(ui.saveChoices[1].filters[0].name, "PDF documents (*.pdf)");
  EXPECT_EQ(ui.saveChoices[1].filters[0].patterns, std::vector<std::string>{"*.pdf"});
  EXPECT_EQ(ui.saveChoices[1].defaultSuffix, "pdf");
  EXPECT_EQ(window->printedFiles, std::vector<std::string>{pdf});
  EXPECT_TRUE(ui.messages.empty());

  // With a printer nothing is asked: the print goes to it.
  window->printers = true;
  document->DocPrint();
  EXPECT_EQ(ui.saveChoices.size(), 2u);
  EXPECT_EQ(window->printedFiles, (std::vector<std::string>{pdf, ""}));
}

}  // namespace
