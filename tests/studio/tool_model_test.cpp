#include "tool_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "config_folder.h"
#include "studio_home.h"
#include "testkit.h"
#include "tool_layout.h"
#include "tool_model_control.h"
#include "tool_states.h"

namespace {

using VireoStudio::Tool;
using VireoStudio::ToolModel;
using VireoStudio::ToolType;

Tool Make(const std::string& id, ToolType type = ToolType::Button, const std::string& group = "") {
  Tool tool;
  tool.id = id;
  tool.type = type;
  tool.group = group;
  return tool;
}

Tool Menu(const std::string& id, std::vector<std::string> entries) {
  Tool tool = Make(id, ToolType::Menu);
  tool.entries = std::move(entries);
  return tool;
}

TEST(ToolModel, LooksToolsUpWithoutRegardToCase) {
  ToolModel model;
  model.Add(Make("ID_Undo"));
  EXPECT_EQ(model.Get("Id_Undo").id, "ID_Undo");
  EXPECT_EQ(model.Find("id_undo"), &model.Get("ID_UNDO"));
  EXPECT_EQ(model.Find("ID_Redo"), nullptr);
  EXPECT_COM_ERROR(model.Get("ID_Redo"), 9, "");
  EXPECT_COM_ERROR(model.SetEnabled("ID_Redo", false), 9, "");
  EXPECT_COM_ERROR(model.Add(Make("id_UNDO")), 5, "");
  EXPECT_TRUE(VireoStudio::SameToolId("ID_Ñ", "ID_Ñ"));
  EXPECT_FALSE(VireoStudio::SameToolId("ID_New", "ID_New "));
}

TEST(ToolModel, EveryChangeIsToldToTheViews) {
  ToolModel model;
  model.Add(Make("ID_Font", ToolType::ComboBox));
  std::vector<std::string> changes;
  model.ToolChangedEvent.Subscribe([&](const Tool& tool) { changes.push_back(tool.id); });
  model.SetCaption("id_font", "Font");
  model.SetEnabled("ID_Font", false);
  model.SetVisible("ID_Font", false);
  model.SetTag("ID_Font", "7");
  model.SetPicture("ID_Font", "Lock");
  model.SetAlternatePicture("ID_Font", "Unlock");
  model.SetText("ID_Font", "Arial");
  model.AddItem("ID_Font", "Arial");
  model.AddItem("ID_Font", "Courier");
  const Tool& font = model.Get("ID_Font");
  EXPECT_EQ(changes.size(), 9u);
  EXPECT_EQ(font.caption, "Font");
  EXPECT_FALSE(font.enabled);
  EXPECT_FALSE(font.visible);
  EXPECT_EQ(font.tag, "7");
  EXPECT_EQ(font.picture, "Lock");
  EXPECT_EQ(font.alternatePicture, "Unlock");
  EXPECT_EQ(font.text, "Arial");
  EXPECT_EQ(font.items, (std::vector<std::string>{"Arial", "Courier"}));
  model.ClearItems("ID_Font");
  EXPECT_TRUE(font.items.empty());
}

TEST(ToolModel, StateButtonsOfAGroupAreCheckedOneAtATime) {
  ToolModel model;
  for (const char* id : {"ID_Mouse", "ID_Note", "ID_State"})
    model.Add(Make(id, ToolType::StateButton, "Palette"));
  model.Add(Make("ID_Grid", ToolType::StateButton));
  model.SetState("ID_Mouse", 1);
  model.SetState("ID_Grid", 1);
  model.SetState("ID_Note", 1);
  EXPECT_EQ(model.Get("ID_Mouse").state, 0);
  EXPECT_EQ(model.Get("ID_Note").state, 1);
  EXPECT_EQ(model.Get("ID_State").state, 0);
  EXPECT_EQ(model.Get("ID_Grid").state, 1);
  // Unchecking leaves the others alone; other values are kept as they are.
  model.SetState("ID_Note", 0);
  model.SetState("ID_State", 2);
  EXPECT_EQ(model.Get("ID_Grid").state, 1);
  EXPECT_EQ(model.Get("ID_State").state, 2);
}

TEST(ToolModel, MenusHoldOrderedEntries) {
  ToolModel model;
  model.Add(Menu("ID_Window", {"ID_Cascade", "ID_Tile"}));
  model.Add(Make("ID_Cascade"));
  model.Add(Make("ID_Tile"));
  model.Add(Make("/home/a.wfz", ToolType::StateButton, "WindowList"));
  Tool dropDown = Make("ID_Undo", ToolType::DropDownButton);
  dropDown.menu = "ID_Window";
  model.Add(dropDown);
  std::vector<std::string> menus;
  model.MenuChangedEvent.Subscribe([&](const Tool& menu) { menus.push_back(menu.id); });

  model.InsertEntry("id_window", 3, "/home/a.wfz");
  model.InsertEntry("ID_Window", 1, "/home/a.wfz");
  EXPECT_EQ(model.Get("ID_Window").entries,
            (std::vector<std::string>{"/home/a.wfz", "ID_Cascade", "ID_Tile", "/home/a.wfz"}));
  EXPECT_COM_ERROR(model.InsertEntry("ID_Window", 6, "ID_Tile"), 9, "");
  EXPECT_COM_ERROR(model.InsertEntry("ID_Window", 0, "ID_Tile"), 9, "");
  EXPECT_COM_ERROR(model.InsertEntry("ID_Cascade", 1, "ID_Tile"), 13, "");
  EXPECT_COM_ERROR(model.InsertEntry("ID_Window", 1, "ID_Missing"), 9, "");

  // The menu a drop-down opens is reached through the drop-down too.
  prefs::ToolbarTools* entries = model.MenuTools("ID_Undo");
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries, model.MenuTools("ID_WINDOW"));
  EXPECT_EQ(entries->Count(), 4);
  EXPECT_EQ(entries->IdAt(2), "ID_Cascade");
  EXPECT_COM_ERROR(entries->IdAt(5), 9, "");
  EXPECT_EQ(model.MenuTools("ID_Cascade"), nullptr);
  EXPECT_EQ(model.MenuTools("ID_Missing"), nullptr);

  // Taken out of a menu, a tool stays in the collection; taken out of the collection, it leaves
  // every menu.
  entries->Remove("ID_Tile");
  EXPECT_TRUE(model.Exists("ID_Tile"));
  model.Tools().Remove("/HOME/A.WFZ");
  EXPECT_FALSE(model.Exists("/home/a.wfz"));
  EXPECT_EQ(model.Get("ID_Window").entries, (std::vector<std::string>{"ID_Cascade"}));
  EXPECT_EQ(menus, (std::vector<std::string>{"ID_Window", "ID_Window", "ID_Window", "ID_Window"}));
  EXPECT_EQ(model.Tools().Count(), 4);
  EXPECT_EQ(model.Tools().IdAt(1), "ID_Window");
  EXPECT_COM_ERROR(model.Tools().IdAt(5), 9, "");
}

TEST(ToolModel, ClicksAndTheRepaintSwitchReachTheirListeners) {
  ToolModel model;
  model.Add(Make("ID_New"));
  std::vector<std::string> clicks;
  std::vector<bool> redraws;
  model.ToolClickEvent.Subscribe([&](const Tool& tool) { clicks.push_back(tool.id); });
  model.RedrawEvent.Subscribe([&](bool redraw) { redraws.push_back(redraw); });
  model.Click("id_new");
  model.SetRedraw(false);
  EXPECT_FALSE(model.Redraw());
  model.SetRedraw(true);
  EXPECT_EQ(clicks, std::vector<std::string>{"ID_New"});
  EXPECT_EQ(redraws, (std::vector<bool>{false, true}));
  EXPECT_COM_ERROR(model.Click("ID_Open"), 9, "");
}

TEST(MainTools, TheLayoutNamesEveryToolOnce) {
  ToolModel model;
  VireoStudio::AddMainTools(model);
  std::set<std::string> seen;
  for (const Tool* tool : model.All()) {
    EXPECT_TRUE(seen.insert(tool->id).second) << tool->id;
    for (const std::string& entry : tool->entries)
      EXPECT_TRUE(model.Exists(entry)) << tool->id << ": " << entry;
    if (tool->type == ToolType::DropDownButton) {
      EXPECT_EQ(model.Get(tool->menu).type, ToolType::Menu) << tool->id;
    }
  }
  for (const std::string& menu : VireoStudio::MenuBarMenus()) EXPECT_EQ(model.Get(menu).type, ToolType::Menu);
  for (const VireoStudio::ToolbarLayout& toolbar : VireoStudio::MainToolbars())
    for (const std::string& id : toolbar.tools) EXPECT_TRUE(model.Exists(id)) << toolbar.name << ": " << id;
  for (const std::string& id : VireoStudio::DocumentTools()) EXPECT_TRUE(model.Exists(id)) << id;
  // The Window menu starts with its four arrangements only.
  EXPECT_EQ(model.MenuTools("ID_Window")->Count(), 4);
  // The recent-file tools are hidden until the recent-file list shows them.
  for (const char* id : {"ID_MRU1", "ID_MRU2", "ID_MRU3", "ID_MRU4"}) EXPECT_FALSE(model.Get(id).visible);
  EXPECT_EQ(model.Get("ID_Save").caption, "Save");
  EXPECT_EQ(model.Get("ID_GridSize").text, "555");
  EXPECT_EQ(model.Get("ID_GridSize").items.size(), 112u);
  EXPECT_EQ(model.Get("ID_GridSize").items.back(), "600");
  EXPECT_EQ(model.Get("ID_FontSize").items.size(), 11u);
  EXPECT_EQ(model.Get("ID_ZoomLevel").text, "100");
  EXPECT_EQ(model.Get("ID_ZoomLevel").type, ToolType::TextBox);
}

TEST(MainTools, TheDocumentToolList) {
  const std::vector<std::string>& tools = VireoStudio::DocumentTools();
  ASSERT_EQ(tools.size(), 210u);
  EXPECT_EQ(std::set<std::string>(tools.begin(), tools.end()).size(), 209u);
  EXPECT_EQ(tools[2], "ID_WordDocumentation");
  EXPECT_EQ(tools[202], "ID_WordDocumentation");
  EXPECT_EQ(tools.front(), "ID_Close");
  EXPECT_EQ(tools.back(), "ID_ConverttoProcessKorvanBPM");
  for (const char* untouched :
       {"ID_New", "ID_Open", "ID_Exit", "ID_Undo", "ID_Redo", "ID_Templates", "ID_MSWord"})
    EXPECT_EQ(std::count(tools.begin(), tools.end(), untouched), 0) << untouched;
}

// A toolbar whose layout file names window-list entries kept from an earlier run.
class RestoredToolbar : public VireoStudio::ToolModelControl {
 public:
  using ToolModelControl::ToolModelControl;
  void LoadLayout(const std::string&) override {
    for (const char* id : {"separator", "/a.wfz", "/b.wfz"}) {
      if (!model().Exists(id)) model().Add(Make(id, ToolType::StateButton, VireoStudio::kWindowListGroup));
      model().InsertEntry("ID_Window", model().MenuTools("ID_Window")->Count() + 1, id);
    }
  }
  void SaveLayout(const std::string&) override {}
  void SetBackColor(int32_t) override {}
  void SetForeColor(int32_t) override {}
};

class MainToolsSettings : public studio_test::StudioHome {};

TEST_F(MainToolsSettings, TheRestoredWindowMenuIsTrimmedToItsFixedEntries) {
  ToolModel model;
  VireoStudio::AddMainTools(model);
  RestoredToolbar toolbar(model);
  testkit::WriteAll(prefs::ToolbarLayoutPath(), "layout");
  cCustomize().ToolbarInit(toolbar);
  EXPECT_EQ(model.Get("ID_Window").entries,
            (std::vector<std::string>{"ID_Cascade", "ID_TileHorizontally", "ID_TileVertically",
                                      "ID_ArrangeIcons", "separator"}));
  EXPECT_FALSE(model.Exists("/a.wfz"));
  EXPECT_FALSE(model.Exists("/b.wfz"));
  EXPECT_TRUE(model.Redraw());
}

}  // namespace
