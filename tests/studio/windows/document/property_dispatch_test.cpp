/*
 * Drives the example's diagram with clicks and toolbar commands, then checks which editor opened
 * and what it left in the document's XML. Where a dialog is expected, its answer is registered
 * before the action that opens it, because the answer has to press a button from inside for the
 * test to go on. Comparing the whole XML before and after shows that a cancelled editor leaves no
 * trace.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "example_window_home.h"
#include "frmDocument.h"
#include "frmEditText.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;
using VireoStudio::frmEditText;

// A copy of the example opened in the program; the user double-clicks on its real diagram.
class PropertyDispatchWindow : public studio_test::ExampleWindowHome {
 protected:
  void DoubleClick(const char* key) { studio_test::DoubleClickShape(*view, key); }
  // Reads the XML entry behind the shape K|8, entity 8 of net 1, in the language whose Default is
  // 1; the text drawn on the shape has to be checked separately.
  std::string NoteText() const {
    return document->Nets()
        .selectSingleNode(
            "Net[NetId='1']/Entities/Entity[EntityId='8']/Properties/Description/Languages/"
            "Language[Default='1']/Description")
        .text();
  }
};

TEST_F(PropertyDispatchWindow, ADoubleClickedNoteIsEditedInTheTextEditor) {
  const std::string before = document->GetDocumentAsXML();
  // Stays false when no dialog opens, so a double click that does nothing fails the test too.
  bool shown = false;
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    shown = dynamic_cast<frmEditText*>(&dialog) != nullptr;
    dialog.findChild<QTextEdit*>("txtText")->setPlainText("typed but cancelled");
    dialog.findChild<QPushButton*>("cmdCancel")->click();
  });
  DoubleClick("K|8");
  EXPECT_TRUE(shown);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole documents.
  EXPECT_TRUE(document->GetDocumentAsXML() == before);

  studio_test::AnswerNext<QDialog>([](QDialog& dialog) {
    dialog.findChild<QTextEdit*>("txtText")->setPlainText("Ask the customer twice");
    dialog.findChild<QPushButton*>("cmdOk")->click();
  });
  DoubleClick("K|8");
  EXPECT_EQ(NoteText(), "Ask the customer twice");
  EXPECT_EQ(Node("K|8").Text(), "Ask the customer twice");
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_TRUE(ui.messages.empty());
}

// The property command without a selection opens the process's editor; cancelled, it changes
// nothing, and neither does a cancelled activity editor.
TEST_F(PropertyDispatchWindow, CancelledEditorsChangeNothing) {
  const std::string before = document->GetDocumentAsXML();
  studio_test::AnswerNext<QDialog>(
      [](QDialog& dialog) { dialog.findChild<QPushButton*>("cmdCancel")->click(); });
  DoubleClick("K|2");
  // Without this, a selection left by the double click could send the command to a shape instead
  // of the process.
  Flow().deselectAll();
  ASSERT_TRUE(Tool("ID_BusinessProcessProperties")->isEnabled());
  bool shown = false;
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    shown = dialog.objectName() == "frmEditBPProperties";
    dialog.findChild<QPushButton*>("cmdCancel")->click();
  });
  Tool("ID_BusinessProcessProperties")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(ui.messages.empty());
}

// The command stays enabled on a title, so the refusal comes as a message; the asserted count of
// one keeps messages[0] within bounds.
TEST_F(PropertyDispatchWindow, TheShapeTextCommandOnATitleSaysWhatToSelect) {
  Flow().deselectAll();
  Flow().setSelectedNode(&Node("K|6"));
  ASSERT_TRUE(Tool("ID_ShapeEditText")->isEnabled());
  Tool("ID_ShapeEditText")->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Select one shape that shows a text.");
}

}  // namespace
