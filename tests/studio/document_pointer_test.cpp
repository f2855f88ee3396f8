#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagram/diagram_codes.h"
#include "diagram/hit_test.h"
#include "diagram/user_edits.h"
#include "diagram_mouse.h"
#include "document_home.h"

namespace {

using diagram::FlowDiagram;

constexpr int16_t kNoButton = 0;
constexpr int16_t kLeft = 1;

// The example's root net shown in a fake window; the status-bar texts are logged.
class DiagramPointer : public studio_test::DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example());
    ASSERT_NE(window, nullptr);
    notifier.ChangeStatusBarEvent.Subscribe(
        [this](const std::string& panel, const std::string& text) { log(panel + "=" + text); });
    events.clear();
    window->calls.clear();
  }

  FlowDiagram& Flow() { return window->diagram; }
  diagram::FlowNode& Node(const std::string& key) { return Flow().nodes().Item(key); }

  std::unique_ptr<cDocument> document;
};

TEST_F(DiagramPointer, TheStatusBarShowsWhereThePointerIsInDiagramUnits) {
  const struct {
    int32_t zoom;
    double xScroll, yScroll;
    float x, y;
    const char* text;
  } cases[] = {
      {100, 0, 0, 10, 20, "XY=Coord X: 10 - Coord Y: 20"},
      {200, 0, 0, 10, 20, "XY=Coord X: 5 - Coord Y: 10"},
      {50, 30, 40, 10, 20, "XY=Coord X: 50 - Coord Y: 80"},
      // Halves go to the even number; the scroll position may be a fraction.
      {200, 0, 0.25, 5, 6.5, "XY=Coord X: 2 - Coord Y: 4"},
      {300, -15, 0, 10, 0, "XY=Coord X: -12 - Coord Y: 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Flow().setXZoom(c.zoom);
    Flow().setYZoom(c.zoom);
    Flow().setXScroll(c.xScroll);
    Flow().setYScroll(c.yScroll);
    events.clear();
    Flow().MouseMoveEvent.Raise(kNoButton, 0, c.x, c.y);
    EXPECT_EQ(events, std::vector<std::string>{c.text});
    EXPECT_EQ("XY=Coord X: " + std::to_string(document->PointerX()) +
                  " - Coord Y: " + std::to_string(document->PointerY()),
              c.text);
  }
  EXPECT_FALSE(document->DocumentChanged());
}

TEST_F(DiagramPointer, ThePointerToolShowsWhatLiesUnderThePointer) {
  diagram::FlowNode& activity = Node("K|4");
  activity.setSelected(true);
  const std::array<diagram::Point, 8> spots = diagram::SizingSpots(activity);
  const struct {
    const char* name;
    diagram::Point at;
    int32_t pointer;
  } cases[] = {
      {"TopLeftSpot", spots[0], diagram::kPointerSizeDiagonalDown},
      {"TopSpot", spots[1], diagram::kPointerSizeVertical},
      {"TopRightSpot", spots[2], diagram::kPointerSizeDiagonalUp},
      {"RightSpot", spots[3], diagram::kPointerSizeHorizontal},
      {"BottomRightSpot", spots[4], diagram::kPointerSizeDiagonalDown},
      {"Rim", studio_test::RimOf(Flow(), Node("K|2")), diagram::kPointerCustom},
      {"Inside", studio_test::InsideOf(Flow(), Node("K|2")), diagram::kPointerDefault},
      {"Link", studio_test::OnLink(Flow(), *Flow().findLink("K|23")), diagram::kPointerDefault},
      {"EmptyDiagram", studio_test::Nowhere(), diagram::kPointerDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Flow().setMousePointer(diagram::kPointerSizeVertical);
    Flow().setMouseIcon(diagram::Picture());
    studio_test::Move(Flow(), kNoButton, c.at);
    EXPECT_EQ(Flow().mousePointer(), c.pointer);
    // The custom pointer shows the window's "LINK" cursor image.
    const std::string link = "LINK";
    EXPECT_EQ(Flow().mouseIcon() == diagram::Picture::FromBytes({link.begin(), link.end()}),
              c.pointer == diagram::kPointerCustom);
  }

  // With the button held, while an activity is picked, or under another tool, the pointer stays
  // as it is.
  Flow().setMousePointer(diagram::kPointerSizeVertical);
  studio_test::Move(Flow(), kLeft, studio_test::Nowhere());
  EXPECT_EQ(Flow().mousePointer(), diagram::kPointerSizeVertical);
  document->AssigningActivity = true;
  studio_test::Move(Flow(), kNoButton, studio_test::Nowhere());
  EXPECT_EQ(Flow().mousePointer(), diagram::kPointerSizeVertical);
  document->AssigningActivity = false;
  document->DiagramToolClick("ID_Activity", true);
  const int32_t drawing = Flow().mousePointer();
  studio_test::Move(Flow(), kNoButton, studio_test::Nowhere());
  EXPECT_EQ(Flow().mousePointer(), drawing);
}

// Down into the refined activity "Handle" after an edit was undone: the history starts afresh
// in the sub-net, undo and redo are off, the trees panel selects the net, and going to another
// net is no change of the document.
TEST_F(DiagramPointer, ADoubleClickIntoASubNetRestartsTheHistoryThere) {
  document->SetDocumentChanged(false);
  Flow().beginAction();
  diagram::ClickSelect(Flow(), studio_test::InsideOf(Flow(), Node("K|4")), false);
  diagram::MoveSelection(Flow(), 30, 0);
  studio_test::Release(Flow(), kLeft, Node("K|4").bounds().center());
  document->Undo();
  ASSERT_TRUE(document->CanRedo());
  document->SetDocumentChanged(false);
  events.clear();

  Flow().setSelectedNode(&Node("K|3"));
  Flow().DblClickEvent.Raise();

  EXPECT_EQ(document->CurrentNetId(), 2);
  EXPECT_TRUE(window->WasAsked("SelectNet 2"));
  EXPECT_FALSE(document->CanUndo());
  EXPECT_FALSE(document->CanRedo());
  EXPECT_EQ(events.back(), "Redo off");
  EXPECT_TRUE(logged("Undo off"));
  EXPECT_FALSE(document->DocumentChanged());
}

}  // namespace
