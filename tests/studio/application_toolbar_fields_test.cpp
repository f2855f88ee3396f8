// The application's side of the toolbar's fields over the tool model: the keys the zoom box and
// the font-size box take, and the docking pane's show and hide events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cApplication.h"
#include "program_home.h"
#include "tool_model.h"

namespace {

class ToolbarFieldEvents : public studio_test::ProgramHome {};

TEST_F(ToolbarFieldEvents, TheZoomBoxTakesDigitsThePointAndBackspaceAndLeavesOnEnterOrEscape) {
  struct Case {
    const char* tool;
    int16_t key;
    // The code left for the field (0: the key is dropped), whether the focus left the field and
    // the field's text afterwards.
    int16_t passed;
    bool left;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"ID_ZoomLevel", '0', '0', false, "1207"},
      {"ID_ZoomLevel", '9', '9', false, "1207"},
      {"ID_ZoomLevel", '.', '.', false, "1207"},
      {"ID_ZoomLevel", 8, 8, false, "1207"},
      {"ID_ZoomLevel", '/', 0, false, "1207"},
      {"ID_ZoomLevel", ':', 0, false, "1207"},
      {"ID_ZoomLevel", '-', 0, false, "1207"},
      {"ID_ZoomLevel", ' ', 0, false, "1207"},
      {"ID_ZoomLevel", 'a', 0, false, "1207"},
      {"ID_ZoomLevel", 13, 0, true, "1207"},
      // Escape brings back the text the box had when it gained the focus.
      {"ID_ZoomLevel", 27, 0, true, "120"},
      // The font-size box takes digits, Backspace, Enter and Escape, which its list acts on.
      {"ID_FontSize", '7', '7', false, "1207"},
      {"ID_FontSize", 8, 8, false, "1207"},
      {"ID_FontSize", 13, 13, false, "1207"},
      {"ID_FontSize", 27, 27, false, "1207"},
      {"ID_FontSize", 'a', 0, false, "1207"},
      {"ID_FontSize", '-', 0, false, "1207"},
      {"ID_FontSize", '.', 0, false, "1207"},
      // Other fields take every key.
      {"ID_GridSize", 'a', 'a', false, "1207"},
      {"ID_GridSize", 13, 13, false, "1207"},
  };
  for (const Case& c : cases) {
    tools().SetText("ID_ZoomLevel", "120");
    tools().GotFocus("ID_ZoomLevel");
    tools().SetText("ID_ZoomLevel", "1207");
    const int focused = shell.window->focused;
    EXPECT_EQ(tools().KeyPress(c.tool, c.key), c.passed) << c.tool << " " << c.key;
    EXPECT_EQ(shell.window->focused - focused, c.left ? 1 : 0) << c.tool << " " << c.key;
    EXPECT_EQ(tools().Get("ID_ZoomLevel").text, c.text) << c.tool << " " << c.key;
  }
}

TEST_F(ToolbarFieldEvents, OnlyTheTemplatesNavigatorsShowAndHideReachTheTemplatesTool) {
  ASSERT_EQ(tools().Get("ID_Templates").state, 1);
  for (const char* other : {"frmTrees", "frmTemplatesNavigator2", "frmtemplatesnavigator", ""}) {
    shell.window->TabDockMainFormHideEvent.Raise(other);
    EXPECT_EQ(tools().Get("ID_Templates").state, 1) << other;
  }
  shell.window->TabDockMainFormHideEvent.Raise("frmTemplatesNavigator");
  EXPECT_EQ(tools().Get("ID_Templates").state, 0);
  shell.window->TabDockMainFormShowEvent.Raise("frmTrees");
  EXPECT_EQ(tools().Get("ID_Templates").state, 0);
  shell.window->TabDockMainFormShowEvent.Raise("frmTemplatesNavigator");
  EXPECT_EQ(tools().Get("ID_Templates").state, 1);
}

}  // namespace
