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

TEST_F(DocumentPrint, WithoutAPrinterItSaysSo) {
  std::unique_ptr<cDocument> document = Open(Example());
  ASSERT_NE(window, nullptr);
  window->printers = false;
  document->DocPrint();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No printer is installed. Install a printer to print the net.");
  EXPECT_EQ(ui.messages[0].caption, "Flowquill");
}

}  // namespace
