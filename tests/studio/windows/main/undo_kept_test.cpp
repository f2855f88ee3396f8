// The undo history across the commands that only look at the document, print it or set up the
// program: a shape moved with the mouse before one of them is moved back by the next undo.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>

#include "../../diagram_mouse.h"
#include "example_window_home.h"

namespace {

// A command of the main window and the window it opens, which the user closes without a change
// (none for a command that opens no window of its own).
struct LookingCommand {
  const char* tool;
  const char* window;
};

void PrintTo(const LookingCommand& pCase, std::ostream* pOut) { *pOut << pCase.tool; }

const LookingCommand kLookingCommands[] = {
    {"ID_PrintPreview", "frmPrintPreview"},
    // Without a printer the print goes into a PDF file, whose choice the user cancels.
    {"ID_Print", nullptr},
    {"ID_PageSetup", "frmPageSettings"},
    // The two commands that save the document first, into the file it has.
    {"ID_WordDocumentation", "frmDocGenerator"},
    {"ID_ReportFilters", "frmReportFilters"},
    {"ID_Options", "frmOptions"},
    {"ID_Resources", "frmResourceManager"},
};

class UndoKept : public studio_test::ExampleWindowHome, public testing::WithParamInterface<LookingCommand> {
 protected:
  void SetUp() override {
    ExampleWindowHome::SetUp();
    // Room for the root net's upper shapes beside the panels.
    dynamic_cast<QWidget*>(VireoStudio::General::oApplication->ofrmMain())->resize(1600, 1000);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  QPoint Shown(diagram::Point p) { return view->toWindow(p).toPoint(); }
  // Drags the shape by its middle, in steps with the button held, `pBy` diagram units away.
  void MoveShape(const char* pKey, diagram::Point pBy) {
    const diagram::Point from = studio_test::InsideOf(Flow(), Node(pKey));
    const QPoint start = Shown(from), end = Shown({from.X + pBy.X, from.Y + pBy.Y});
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step)
      QTest::mouseMove(view->viewport(), start + (end - start) * step / 4);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
  }
};

TEST_P(UndoKept, AShapeMovedBeforeTheCommandIsMovedBackByTheNextUndo) {
  const LookingCommand& command = GetParam();
  const double left = Node("K|2").Left(), top = Node("K|2").Top();
  MoveShape("K|2", {60, 40});
  ASSERT_NE(Node("K|2").Left(), left);
  ASSERT_TRUE(Tool("Id_Undo")->isEnabled());

  // The window the command opens is closed as soon as it is up, as often as it stays up: one that
  // edits (the report filters of a document without one) gives the edit up first, as the user
  // must before it closes.
  bool closed = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!window || !command.window || window->objectName() != command.window) return;
    closed = true;
    if (auto* cancel = window->findChild<QAction*>("ID_Cancel"); cancel && cancel->isVisible())
      cancel->trigger();
    window->reject();
  });
  closer.start(5);
  Tool(command.tool)->trigger();
  closer.stop();
  QApplication::processEvents();
  if (command.window) {
    EXPECT_TRUE(closed) << "the window the command opens was not " << command.window;
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  ASSERT_TRUE(Tool("Id_Undo")->isEnabled()) << "the history was restarted";
  Tool("Id_Undo")->trigger();
  EXPECT_DOUBLE_EQ(Node("K|2").Left(), left);
  EXPECT_DOUBLE_EQ(Node("K|2").Top(), top);
  EXPECT_FALSE(Tool("Id_Undo")->isEnabled());
  // And done again.
  Tool("Id_Redo")->trigger();
  EXPECT_NE(Node("K|2").Left(), left);
  EXPECT_TRUE(logger.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoKept, testing::ValuesIn(kLookingCommands),
                         [](const auto& info) { return std::string(info.param.tool).substr(3); });

}  // namespace
