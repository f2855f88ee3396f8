// The format tools on the real main window: every entry of a picture drop-down has a picture of
// its own, the entry chosen shows its picture on its button, which applies the entry again, and
// the link colour tool opens the line colours.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QToolButton>
#include <string>

#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "format_tools.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "program_window.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

class FormatTools : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    ASSERT_TRUE(Start());
    app().AppDocOpen(testkit::DataPath("examples/Claims.wfz"));
    ASSERT_NE(app().ActiveDocument(), nullptr);
  }
  // What the tool shows, to compare pictures drawn apart.
  QImage Shown(const char* id) { return action(id)->icon().pixmap(16, 16).toImage(); }
  diagram::FlowDiagram& flow() { return app().ActiveDocument()->ofrmDocument()->Diagram(); }
  diagram::FlowNode& SelectState() {
    flow().deselectAll();
    for (diagram::FlowNode& node : flow().nodes())
      if (node.Tag() == "State") {
        flow().setSelectedNode(&node);
        return node;
      }
    ADD_FAILURE() << "no state";
    return *flow().nodes().begin();
  }
};

TEST_F(FormatTools, TheChosenEntryShowsOnItsButtonWhichAppliesItAgain) {
  diagram::FlowNode& state = SelectState();
  const qint64 before = action("ID_ShapeAligment")->icon().cacheKey();
  ASSERT_TRUE(action("ID_Middle-Middle")->isEnabled());
  action("ID_Middle-Middle")->trigger();
  EXPECT_EQ(app().oToolMain().Get("ID_ShapeAligment").picture, "ID_Middle-Middle");
  EXPECT_EQ(app().oToolMain().Get("ID_ShapeAligment").tag, "7");
  EXPECT_NE(action("ID_ShapeAligment")->icon().cacheKey(), before);
  EXPECT_EQ(state.Alignment(), diagram::kPlaceCenterMiddle);
  state.setAlignment(diagram::kPlaceLeftBottom);
  action("ID_ShapeAligment")->trigger();
  EXPECT_EQ(state.Alignment(), diagram::kPlaceCenterMiddle);
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(FormatTools, EveryEntryOfEveryPictureDropDownHasAPictureOfItsOwn) {
  for (const VireoStudio::PictureDropDown& dropDown : VireoStudio::PictureDropDowns()) {
    std::vector<std::pair<const char*, QImage>> seen;
    for (const VireoStudio::FormatEntry& entry : dropDown.entries) {
      ASSERT_NE(action(entry.id), nullptr) << entry.id;
      EXPECT_FALSE(action(entry.id)->icon().isNull()) << dropDown.button << " " << entry.id;
      const QImage picture = Shown(entry.id);
      for (const auto& [other, image] : seen)
        EXPECT_NE(image, picture) << entry.id << " looks like " << other;
      seen.emplace_back(entry.id, picture);
    }
  }
}

// The shape drop-down shows the shape of the entry chosen, and that of the shape selected.
TEST_F(FormatTools, TheShapeButtonShowsTheShapeChosenAndTheShapeSelected) {
  diagram::FlowNode& state = SelectState();
  action("ID_ShapeHexagon")->trigger();
  EXPECT_EQ(state.Shape(), 8);
  EXPECT_EQ(app().oToolMain().Get("ID_Shape").tag, "8");
  EXPECT_EQ(Shown("ID_Shape"), Shown("ID_ShapeHexagon"));
  struct Case {
    int32_t shape;
    const char* entry;
  };
  for (const Case& c : {Case{52, "ID_ShapeDesicion"}, Case{0, "ID_ShapeEllipse"}, Case{79, "ID_ShapeProcessIso9000"}}) {
    app().oNotifier().EntityShapeStatus(c.shape);
    EXPECT_EQ(Shown("ID_Shape"), Shown(c.entry)) << c.entry;
  }
  // A number without an entry keeps the picture.
  app().oNotifier().EntityShapeStatus(30);
  EXPECT_EQ(Shown("ID_Shape"), Shown("ID_ShapeProcessIso9000"));
  EXPECT_EQ(app().oToolMain().Get("ID_Shape").tag, "30");
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(FormatTools, TheLinkColourToolSitsOnTheFormatToolbarWithTheLineColours) {
  QAction* tool = action("ID_LineDrawColor");
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(tool->isEnabled());
  EXPECT_FALSE(tool->icon().isNull());
  EXPECT_EQ(tool->text().toStdString(), "Link Colour");
  ASSERT_NE(tool->menu(), nullptr);
  EXPECT_EQ(tool->menu(), action("ID_DrawColor")->menu());
}

}  // namespace
