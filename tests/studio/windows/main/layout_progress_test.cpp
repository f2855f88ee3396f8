// The symmetric layout on the real main window, started from its entry of the Diagram menu while
// Graphviz is held busy: a progress box over the main window, modal to the program, shows and
// the net keeps repainting; Cancel in the box leaves the net, the document and its undo history
// as they were; a layout that finishes while the box is up closes it and is one undo step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../flow_net_builder.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "graphviz_layout.h"
#include "program_window.h"
#include "qt/diagram/flow_diagram_view.h"
#include "stall_watch.h"
#include "testkit.h"

namespace {

class LayoutProgress : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    ASSERT_TRUE(Start());
    const std::string path = home.file("generated.wfz");
    studio_test::FlowNetDocument(400).save(path);
    app().AppDocOpen(path);
    ASSERT_NE(app().ActiveDocument(), nullptr);
    view = dynamic_cast<QWidget*>(document().ofrmDocument())
               ->findChild<diagram_view::FlowDiagramView*>("AddFlow");
    ASSERT_NE(view, nullptr);
    drawn = flow().saveBytes();
  }

  cDocument& document() { return *app().ActiveDocument(); }
  diagram::FlowDiagram& flow() { return document().ofrmDocument()->Diagram(); }

  // Chooses the symmetric layout from the menu with Graphviz held, so that the layout cannot
  // finish before the test lets it; `pWhileShown` runs once, from inside the wait, when the
  // progress box is up. Answers whether the box showed.
  bool LayOutHeld(const std::function<void(QProgressDialog&)>& pWhileShown) {
    held.emplace();
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (shown || !box || !box->isVisible()) return;
      shown = true;
      watch.stop();
      pWhileShown(*box);
    });
    watch.start(10);
    action("ID_LayoutSymmetric")->trigger();
    held.reset();
    return shown;
  }

  // The net repaints while the box is up and the layout waits: every update of the diagram is
  // painted, and the net is still as drawn.
  void ExpectNetRepaintingAsDrawn(QProgressDialog& pBox) {
    EXPECT_EQ(pBox.objectName(), "frmLayoutProgress");
    EXPECT_EQ(pBox.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(pBox.parentWidget(), &window());
    EXPECT_EQ(pBox.windowTitle(), "Automatic Layout");
    EXPECT_EQ(pBox.labelText(), "Arranging the shapes of the net ...");
    for (int round = 0; round < 3; ++round) {
      studio_test::PaintCounter paints(*view);
      view->viewport()->update();
      EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 5000)) << round;
    }
    EXPECT_EQ(flow().saveBytes(), drawn);
  }

  diagram_view::FlowDiagramView* view = nullptr;
  std::vector<uint8_t> drawn;
  std::optional<VireoStudio::GraphvizTurn> held;
};

TEST_F(LayoutProgress, CancelInTheBoxKeepsTheNetTheDocumentAndItsHistory) {
  const bool couldUndo = document().CanUndo(), couldRedo = document().CanRedo();
  const bool undoOffered = action("ID_Undo")->isEnabled();
  ASSERT_FALSE(document().DocumentChanged());
  EXPECT_TRUE(LayOutHeld([&](QProgressDialog& box) {
    ExpectNetRepaintingAsDrawn(box);
    auto* cancel = box.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "&Cancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Whatever the layout does from now on comes after the user gave it up.
    held.reset();
  }));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(flow().saveBytes(), drawn);
  EXPECT_FALSE(document().DocumentChanged());
  EXPECT_EQ(document().CanUndo(), couldUndo);
  EXPECT_EQ(document().CanRedo(), couldRedo);
  EXPECT_EQ(action("ID_Undo")->isEnabled(), undoOffered);
  // The given-up layout computes on to its end without touching the net.
  { const VireoStudio::GraphvizTurn turn; }
  QApplication::processEvents();
  EXPECT_EQ(flow().saveBytes(), drawn);
}

TEST_F(LayoutProgress, ALayoutThatFinishesWhileTheBoxIsUpClosesItAndIsOneUndoStep) {
  ASSERT_FALSE(document().CanUndo());
  EXPECT_TRUE(LayOutHeld([&](QProgressDialog& box) {
    ExpectNetRepaintingAsDrawn(box);
    held.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, 60000));
  }));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_NE(flow().saveBytes(), drawn);
  EXPECT_TRUE(document().DocumentChanged());
  ASSERT_TRUE(action("ID_Undo")->isEnabled());
  action("ID_Undo")->trigger();
  EXPECT_EQ(flow().saveBytes(), drawn);
  EXPECT_FALSE(document().CanUndo());
}

}  // namespace
