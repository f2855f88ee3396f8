/*
 * Clicks the print preview tool in the program run over fake windows, then checks which diagram
 * the window was handed, what the shell's journal recorded and that no message box came up. One
 * case opens a document through the dialog first, the other has none open.
 */
#include <gtest/gtest.h>

#include <string>

#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "program_home.h"

namespace {

class PrintPreviewCommand : public studio_test::ProgramHome {};

TEST_F(PrintPreviewCommand, PreviewsTheActiveDocumentsCurrentNetAndKeepsItsHistory) {
  OpenByDialog(Example("Claims.wfz"));
  cDocument& document = *app().ActiveDocument();
  // An undo step has to exist beforehand, or the CanUndo check after the preview would prove
  // nothing.
  document.AddFileToDiskUndoRedo();
  ASSERT_TRUE(document.CanUndo());

  tools().Click("ID_PrintPreview");

  const std::string shown = "print preview of " + document.Caption() + "|" +
                            document.GetBusinessProcess()->GetDefaultDescription() + "|" +
                            document.GetActualNetName();
  EXPECT_GE(shell.journal.indexOf(shown), 0) << shown;
  EXPECT_EQ(shell.window->previewedFlow, &windowOf(document).diagram);
  EXPECT_TRUE(document.CanUndo());
  EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(PrintPreviewCommand, WithoutADocumentDoesNothingAndSaysNothing) {
  tools().Click("ID_PrintPreview");
  EXPECT_EQ(shell.journal.indexOf("print preview of"), -1);
  EXPECT_EQ(shell.window->previewedFlow, nullptr);
  EXPECT_TRUE(boxes.messages.empty());
}

}  // namespace
