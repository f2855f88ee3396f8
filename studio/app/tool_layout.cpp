/*
 * Holds the main window's menus, toolbars, shortcuts and colours as fixed tables, and turns them
 * into tools in a ToolModel. The tables name tools by id only. NewTool works out what kind of tool
 * an id is by looking it up in each table, and an id found in none of them becomes a plain button.
 * AddMainTools starts from the menu bar and the toolbars, and AddOnce follows each menu or
 * drop-down button down to whatever it opens. Each table is built on the first call of its
 * function, so one table can safely be built from another, and it stays unchanged for the rest of
 * the run.
 */
#include "tool_layout.h"

#include <set>
#include <utility>

#include "com/convert.h"

namespace VireoStudio {

namespace {

// A short name that keeps the tables below readable. A table may repeat it freely, since every
// occurrence refers to the one separator tool.
constexpr const char* S = kSeparatorTool;

// The colours every colour drop-down offers.
std::vector<std::string> ColourEntries(bool withTransparent) {
  // The result is the eight fixed colours, a line, and the entry for more colours: 10 entries, or
  // 11 with the transparent one. The ids are the same in each colour menu, so one tool such as
  // ID_ColorRed is shared by them all. Changing its caption or enabled flag changes it in each of
  // those menus.
  std::vector<std::string> entries;
  for (const FixedColour& fixed : FixedColours()) entries.push_back(fixed.id);
  entries.push_back(S);
  if (withTransparent) entries.push_back("ID_ColorTransparent");
  entries.push_back("ID_ColorMore...");
  return entries;
}

}  // namespace

// An entry that is itself the id of a menu in this table becomes a sub-menu: ID_Edit ends with
// ID_Export, which has its own row with ID_Clipboard and ID_Disk. The order of the rows doesn't
// affect the window, because the menu bar's order comes from MenuBarMenus. Give each id one row
// only, as NewTool would let a later row replace an earlier one.
const std::vector<MenuLayout>& MainMenus() {
  static const std::vector<MenuLayout> menus = {
      {"ID_File",
       {"ID_New",
        "ID_Open",
        "ID_Close",
        "ID_CloseAll",
        S,
        "ID_Save",
        "ID_SaveAs",
        "ID_SaveAll",
        "ID_SaveAsPattern",
        S,
        "ID_PageSetup",
        "ID_PrintPreview",
        "ID_Print",
        S,
        "ID_MRU1",
        "ID_MRU2",
        "ID_MRU3",
        "ID_MRU4",
        S,
        "ID_Exit"}},
      {"ID_Edit",
       {"ID_Undo", "ID_Redo", S, "ID_Cut", "ID_Copy", "ID_Paste", "ID_Duplicate", "ID_Delete", S,
        "ID_SelectAll", "ID_Find", S, "ID_Export"}},
      {"ID_Export", {"ID_Clipboard", "ID_Disk"}},
      {"ID_View",
       {"ID_ProjectWindow", "ID_DocumentationWindow", "ID_TasksWindow", S, "ID_Zoom", S, "ID_RootNet",
        "ID_ParentNet"}},
      {"ID_Zoom", {"ID_ZoomIn", "ID_ZoomOut", "ID_ZoomNormal"}},
      {"ID_Shapes",
       {"ID_ShapeStyle",
        "ID_BorderStyles",
        "ID_BorderWidths",
        "ID_Colors",
        S,
        "ID_Aligments",
        "ID_PicturePositions",
        "ID_AutoSizes",
        "ID_Rotations",
        S,
        "ID_mnuAligments",
        "ID_Sizing",
        "ID_OrderStyle",
        S,
        "ID_ShapeShowText",
        "ID_SizeEntities",
        "ID_ShapePicture",
        "ID_ShapeEditText",
        "ID_ShapeDefaultSettings",
        S,
        "ID_Group",
        "ID_UnGroup"}},
      {"ID_Colors", {"ID_ShapeFillColors", "ID_DrawColors", "ID_FontColors"}},
      {"ID_Lines", {"ID_LineStyles", "ID_BorderWidths", "ID_DrawColors", S, "ID_ShapeShowText"}},
      {"ID_Text", {"ID_Bold", "ID_Italic", "ID_Underline", S, "ID_FontColors", "ID_Aligments"}},
      {"ID_Diagram",
       {"ID_Grid", "ID_SnapToGrid", "ID_GridStyles", "ID_GridColors", "ID_BackColors", S, "ID_Layouts", S,
        "ID_Lock_UnlockDrawing", "ID_Mouse", "ID_Link"}},
      {"ID_ShapesLinks",
       {"ID_Cut", "ID_Copy", "ID_Duplicate", "ID_Delete", S, "ID_mnuAligments", "ID_Sizing",
        "ID_OrderStyle"}},
      {"ID_BusinessProcess",
       {"ID_ConnectDisconnect", "ID_ManageProcesses", "ID_Synchronize", "ID_ImportVerticals", S,
        "ID_BusinessProcessProperties", "ID_AsignaraPerfil", "ID_ConverttoProcessKorvanBPM"}},
      {"ID_Reports", {"ID_WordDocumentation", "ID_ReportFilters", "ID_ReportStyles"}},
      {"ID_Tools",
       {"ID_Language", "ID_LanguageDoc", S, "ID_Templates", S, "ID_Resources", "ID_DocumentResources", S,
        "ID_ArisImports", S, "ID_Options"}},
      {"ID_Window", {"ID_Cascade", "ID_TileHorizontally", "ID_TileVertically", "ID_ArrangeIcons"}},
      {"ID_Help", {"ID_About"}},
      // The menus that the drop-down buttons open.
      {"ID_ShapeFillColors", ColourEntries(true)},
      {"ID_DrawColors", ColourEntries(false)},
      {"ID_FontColors", ColourEntries(false)},
      {"ID_GridColors", ColourEntries(false)},
      {"ID_BackColors", ColourEntries(false)},
      {"ID_Aligments",
       {"ID_Top-Left", "ID_Middle-Left", "ID_Bottom-Left", "ID_Top-Middle", "ID_Middle-Middle",
        "ID_Bottom-Middle", "ID_Top-Right", "ID_Middle-Right", "ID_Bottom-Right"}},
      {"ID_mnuAligments", {"ID_AlignTop", "ID_AlignBottom", "ID_AlignLeft", "ID_AlignRight"}},
      {"ID_Sizing", {"ID_SizingSameHeight", "ID_SizingSameWidth", "ID_SizingBoth"}},
      {"ID_Rotations", {"ID_Rotate0", "ID_Rotate90", "ID_Rotate180", "ID_Rotate270"}},
      {"ID_BorderWidths", {"ID_BorderW1", "ID_BorderW2", "ID_BorderW3", "ID_BorderW4", "ID_BorderW5"}},
      {"ID_AutoSizes",
       {"ID_AutoSizeNone", "ID_AutoSizePictureToNode", "ID_AutoSizeNodeToPicture", "ID_AutoSizeNodeToText"}},
      {"ID_PicturePositions",
       {"ID_PictureLeftTop", "ID_PictureLeftMiddle", "ID_PictureLeftBottom", "ID_PictureCenterTop",
        "ID_PictureCenterMiddle", "ID_PictureCenterBottom", "ID_PictureRightTop", "ID_PictureRigthMiddle",
        "ID_PictureRigthBottom", S, "ID_PictureRelativeToText"}},
      {"ID_BorderStyles",
       {"ID_BorderSolid", "ID_BorderDash", "ID_BorderDot", "ID_BorderDashDot", "ID_BorderDashDotDot",
        "ID_BorderTransparent"}},
      {"ID_ShapeStyle", {"ID_BasicForms", "ID_ShapeFlowChart"}},
      {"ID_BasicForms",
       {"ID_ShapeEllipse", "ID_ShapeRectangle", "ID_ShapeRoundRect", "ID_ShapeDiamond", "ID_NorthTriangle",
        "ID_ShapeSouthTriangle", "ID_ShapeEastTriangle", "ID_ShapeWestTriangle", "ID_ShapeHexagon",
        "ID_ShapeRectEdgeBump", "ID_ShapeRectEdgeEtched", "ID_ShapeRectEdgeRaised", "ID_ShapeRectEdgeSunken",
        "ID_ShapeTriangleRectangle", "ID_ShapePentagon", "ID_ShapeOctogon"}},
      {"ID_ShapeFlowChart",
       {"ID_ShapeProcess",
        "ID_ShapeAlternateProcess",
        "ID_ShapeDesicion",
        "ID_ShapeData",
        "ID_ShapePredefinedProcess",
        "ID_ShapeInternalStorage",
        "ID_ShapeDocument",
        "ID_ShapeMultiDocument",
        "ID_ShapeTermination",
        "ID_ShapePreparation",
        "ID_ShapeManualInput",
        "ID_ShapeManualOperation",
        "ID_ShapeConnector",
        "ID_ShapeOffPageConnection",
        "ID_ShapeCard",
        "ID_ShapePunchedTape",
        "ID_ShapeSummingJunction",
        "ID_ShapeOr",
        "ID_ShapeCollate",
        "ID_ShapeSort",
        "ID_ShapeExtract",
        "ID_ShapeMerge",
        "ID_ShapeStoredData",
        "ID_ShapeDelay",
        "ID_ShapeSequentialAccessStorage",
        "ID_ShapeMagneticDisk",
        "ID_ShapeDirectAccessStorage",
        "ID_ShapeDisplay",
        "ID_ShapeTransport",
        "ID_ShapeProcessIso9000"}},
      {"ID_OrderStyle", {"ID_OrderBringToFront", "ID_OrderSendToBack"}},
      {"ID_LineStyles", {"ID_LinePolyline", "ID_LineBezier"}},
      {"ID_GridStyles", {"ID_GridDots", "ID_GridLines", "ID_GridDotLines"}},
      {"ID_Layouts", {"ID_LayoutTree", "ID_LayoutHierarchical", "ID_LayoutSymmetric"}},
  };
  return menus;
}

namespace {

// Drop-down buttons and the menus they open.
const std::vector<std::pair<const char*, const char*>>& DropDowns() {
  // Button and menu have separate ids because they are separate tools. Two buttons may share a
  // menu: ID_DrawColor and ID_LineDrawColor both open ID_DrawColors, so a change to that menu's
  // entries shows under both. The second id of a pair must have a row in MainMenus, otherwise
  // NewTool would make a plain button of it and there would be no menu to open.
  static const std::vector<std::pair<const char*, const char*>> dropDowns = {
      {"ID_ShapeFillColor", "ID_ShapeFillColors"},
      {"ID_DrawColor", "ID_DrawColors"},
      {"ID_LineDrawColor", "ID_DrawColors"},
      {"ID_FontColor", "ID_FontColors"},
      {"ID_GridColor", "ID_GridColors"},
      {"ID_BackColor", "ID_BackColors"},
      {"ID_ShapeAligment", "ID_Aligments"},
      {"ID_ShapeRotate", "ID_Rotations"},
      {"ID_DrawWidth", "ID_BorderWidths"},
      {"ID_ShapeBorderStyle", "ID_BorderStyles"},
      {"ID_Shape", "ID_ShapeStyle"},
      {"ID_ZOrder", "ID_OrderStyle"},
      {"ID_LineStyle", "ID_LineStyles"},
      {"ID_GridStyle", "ID_GridStyles"},
      {"ID_PicturePosition", "ID_PicturePositions"},
      {"ID_ShapeAutoSize", "ID_AutoSizes"},
      {"ID_ShapeAlignments", "ID_mnuAligments"},
      {"ID_ShapeSizing", "ID_Sizing"},
      {"ID_DiagramLayout", "ID_Layouts"},
  };
  return dropDowns;
}

// The drawing palette: one kind of shape is drawn at a time.
constexpr const char* kPaletteGroup = "Palette";
// These ids share one group, which is what makes ToolModel::SetState uncheck the others when one
// is checked. ID_Mouse and ID_Link are also entries of the ID_Diagram menu, and the menu entry and
// the toolbar button are the same tool, so they show the same state.
const std::vector<std::string>& Palette() {
  static const std::vector<std::string> palette = {
      "ID_Mouse",           "ID_Link",          "ID_InitialActivity", "ID_Activity",
      "ID_RefinedActivity", "ID_FinalActivity", "ID_State",           "ID_Subprocess",
      "ID_ExternalProcess", "ID_Note",          "ID_FreeEntity",      "ID_OrganizationalFrame"};
  return palette;
}

// Two-state tools outside the palette, with the state they start with.
const std::vector<std::pair<const char*, int32_t>>& StateButtons() {
  // These tools get no group, so each is switched on and off without touching the others.
  // ID_Lock_UnlockDrawing belongs here although it sits on the drawing toolbar: locking must not
  // uncheck the chosen palette tool.
  static const std::vector<std::pair<const char*, int32_t>> states = {
      {"ID_ProjectWindow", 1}, {"ID_DocumentationWindow", 1},
      {"ID_TasksWindow", 1},   {"ID_Templates", 1},
      {"ID_Bold", 0},          {"ID_Italic", 0},
      {"ID_Underline", 0},     {"ID_ShapeShowText", 1},
      {"ID_SizeEntities", 1},  {"ID_Grid", 1},
      {"ID_SnapToGrid", 0},    {"ID_Lock_UnlockDrawing", 0},
  };
  return states;
}

// Both ends are included when the step lands on `to`: Numbers(45, 600, 5) gives "45", "50" and so
// on up to "600", 112 texts. The step must be positive, or the loop would not end.
std::vector<std::string> Numbers(int from, int to, int step) {
  std::vector<std::string> numbers;
  for (int n = from; n <= to; n += step) numbers.push_back(com::ToText(n));
  return numbers;
}

// The lists and the text field: kind, list, whether typing is allowed, first text.
struct FieldLayout {
  const char* id;
  ToolType type;
  std::vector<std::string> items;
  bool editable;
  const char* text;
};

// An empty list here means that the choices are not known to this table, as for ID_Font and
// ID_Perfil. ID_Perfil also refuses typing, so it offers nothing until items are added. The first
// texts of ID_FontSize and ID_GridSize are values that also occur in their lists: 555 is 45 plus
// 102 steps of 5.
const std::vector<FieldLayout>& Fields() {
  static const std::vector<FieldLayout> fields = {
      {"ID_Font", ToolType::ComboBox, {}, true, ""},
      {"ID_FontSize",
       ToolType::ComboBox,
       {"8", "10", "12", "14", "16", "18", "20", "24", "36", "48", "72"},
       true,
       "10"},
      {"ID_GridSize", ToolType::ComboBox, Numbers(45, 600, 5), true, "555"},
      {"ID_Perfil", ToolType::ComboBox, {}, false, ""},
      {"ID_ZoomLevel", ToolType::TextBox, {}, false, "100"},
  };
  return fields;
}

// Tools that start disabled: the document's undo history switches them on.
const std::set<std::string>& StartDisabled() {
  static const std::set<std::string> disabled = {"ID_Undo", "ID_Redo"};
  return disabled;
}

// Builds a tool from its id alone. It starts as a plain button, and each table that knows the id
// then sets the type and the fields that go with it. The lookups run in a fixed order without
// stopping at a match, so for an id in two tables the later one decides the type while fields set
// by the earlier one remain. Keep each id in one of these tables. The comparisons here are
// case-sensitive, unlike those of ToolModel, so an id must be spelled alike in all the tables.
Tool NewTool(const std::string& id) {
  Tool tool;
  tool.id = id;
  // The search from position 0 backwards matches only at the start of the id, so this is a prefix
  // test: "ID_Top-Left" becomes "Top-Left", and an id without the prefix is kept whole.
  tool.caption = id.rfind("ID_", 0) == 0 ? id.substr(3) : id;
  tool.enabled = StartDisabled().count(id) == 0;
  for (const MenuLayout& menu : MainMenus())
    if (id == menu.id) {
      tool.type = ToolType::Menu;
      tool.entries = menu.entries;
    }
  for (const auto& [button, menu] : DropDowns())
    if (id == button) {
      tool.type = ToolType::DropDownButton;
      tool.menu = menu;
    }
  for (const auto& [button, state] : StateButtons())
    if (id == button) {
      tool.type = ToolType::StateButton;
      tool.state = state;
    }
  for (const std::string& button : Palette())
    if (id == button) {
      tool.type = ToolType::StateButton;
      tool.group = kPaletteGroup;
      // The palette starts with exactly one tool checked. SetState keeps to one at a time but does
      // not choose a first one, so the starting state has to be given here.
      tool.state = id == "ID_Mouse" ? 1 : 0;
    }
  for (const FieldLayout& field : Fields())
    if (id == field.id) {
      tool.type = field.type;
      tool.items = field.items;
      tool.editable = field.editable;
      tool.text = field.text;
    }
  // The ID_MRU1 to ID_MRU4 entries keep their places in the ID_File menu but stay hidden until
  // something makes them visible.
  if (id.rfind("ID_MRU", 0) == 0) tool.visible = false;
  return tool;
}

// Adds `id` and, for a menu or drop-down, everything it opens, each tool once.
void AddOnce(ToolModel& model, const std::string& id) {
  // This test both lets a tool appear in several menus and toolbars and ends the recursion. A tool
  // is added before what it opens, so even menus that led back to each other would not loop for
  // ever.
  if (model.Exists(id)) return;
  // The type set by NewTool decides whether there is anything further to add. The model is told of
  // a menu before the tools of its entries exist, so whoever listens for added tools can't count
  // on finding them yet.
  const Tool& tool = model.Add(NewTool(id));
  // The ids are copied out, so the loop below doesn't depend on the stored tool while the model
  // grows. A drop-down button opens exactly one thing, its menu, and the menu's own entries follow
  // one level deeper.
  const std::vector<std::string> opened = tool.type == ToolType::Menu ? tool.entries
                                          : tool.type == ToolType::DropDownButton
                                              ? std::vector<std::string>{tool.menu}
                                              : std::vector<std::string>{};
  // The walk goes depth first, and this fixes the order of the collection: ID_Export comes after
  // ID_Find, is followed at once by ID_Clipboard and ID_Disk, and only then comes ID_View.
  for (const std::string& entry : opened) AddOnce(model, entry);
}

}  // namespace

const std::vector<FixedColour>& FixedColours() {
  // The lowest byte is red and the highest of the three is blue, the reverse of the usual web
  // notation: 0x0000FF is red, and 0xFFFF00 is full blue and green without red, which is cyan.
  static const std::vector<FixedColour> colours = {{"ID_ColorRed", 0x0000FF},   {"ID_ColorBlue", 0xFF0000},
                                                   {"ID_ColorGreen", 0x00FF00}, {"ID_ColorYellow", 0x00FFFF},
                                                   {"ID_ColorCyan", 0xFFFF00},  {"ID_ColorWhite", 0xFFFFFF},
                                                   {"ID_ColorGray", 0xC0C0C0},  {"ID_ColorBlack", 0x000000}};
  return colours;
}

const std::vector<ToolKeys>& MainToolKeys() {
  // An id must match a tool of the menus or toolbars. A tool with two keys lists the one to show
  // first, so ID_Redo shows Ctrl+Y and also answers to Ctrl+Shift+Z.
  static const std::vector<ToolKeys> keys = {
      {"ID_Open", {"Ctrl+O"}},
      {"ID_Save", {"Ctrl+S"}},
      {"ID_SaveAs", {"Ctrl+Shift+S"}},
      {"ID_Close", {"Ctrl+W"}},
      {"ID_Undo", {"Ctrl+Z"}},
      {"ID_Redo", {"Ctrl+Y", "Ctrl+Shift+Z"}},
      {"ID_Cut", {"Ctrl+X"}},
      {"ID_Copy", {"Ctrl+C"}},
      {"ID_Paste", {"Ctrl+V"}},
      // Keyboards without a plus key of their own type it as Shift+=.
      {"ID_ZoomIn", {"Ctrl++", "Ctrl+="}},
      {"ID_ZoomOut", {"Ctrl+-"}},
      {"ID_ZoomNormal", {"Ctrl+0"}},
  };
  return keys;
}

const std::vector<std::string>& MenuBarMenus() {
  // Each id needs a row in MainMenus, as that is what makes NewTool give it the menu type.
  static const std::vector<std::string> menus = {"ID_File",    "ID_Edit",  "ID_View",    "ID_Shapes",
                                                 "ID_Lines",   "ID_Text",  "ID_Diagram", "ID_BusinessProcess",
                                                 "ID_Reports", "ID_Tools", "ID_Window",  "ID_Help"};
  return menus;
}

const std::vector<ToolbarLayout>& MainToolbars() {
  // The flag after the name starts a new line, so the six toolbars fall into three lines:
  // tbStandard with tbBusinessProcess, tbFormat with tbDiagram, and tbDrawing with tbOffice. An id
  // that no other table knows, such as ID_MSWord, becomes a plain button just by being listed
  // here.
  static const std::vector<ToolbarLayout> toolbars = {
      {"tbStandard",
       true,
       {"ID_New",
        "ID_Open",
        "ID_Save",
        "ID_SaveAll",
        S,
        "ID_Print",
        "ID_PrintPreview",
        S,
        "ID_Cut",
        "ID_Copy",
        "ID_Paste",
        "ID_Delete",
        S,
        "ID_Undo",
        "ID_Redo",
        S,
        "ID_Find",
        S,
        "ID_ZoomOut",
        "ID_ZoomLevel",
        "ID_ZoomIn",
        S,
        "ID_Templates",
        "ID_ProjectWindow",
        "ID_DocumentationWindow",
        "ID_TasksWindow"}},
      {"tbBusinessProcess",
       false,
       {"ID_ConnectDisconnect", "ID_ManageProcesses", "ID_Synchronize", S, "ID_AsignaraPerfil", "ID_Perfil",
        S, "ID_WordDocumentation", "ID_About"}},
      {"tbFormat",
       true,
       {"ID_Font",
        "ID_FontSize",
        "ID_Bold",
        "ID_Italic",
        "ID_Underline",
        "ID_FontColor",
        S,
        "ID_ShapeFillColor",
        "ID_DrawColor",
        "ID_LineDrawColor",
        "ID_DrawWidth",
        "ID_ShapeBorderStyle",
        "ID_Shape",
        "ID_LineStyle",
        S,
        "ID_ShapeAligment",
        "ID_ShapeRotate",
        "ID_PicturePosition",
        "ID_ShapeAutoSize",
        "ID_ShapeAlignments",
        "ID_ShapeSizing",
        "ID_ZOrder",
        S,
        "ID_DiagramLayout"}},
      {"tbDiagram",
       false,
       {"ID_RootNet", "ID_ParentNet", S, "ID_Grid", "ID_SnapToGrid", "ID_GridSize", "ID_GridStyle",
        "ID_GridColor", "ID_BackColor"}},
      {"tbDrawing",
       true,
       {"ID_Mouse", "ID_Link", "ID_Lock_UnlockDrawing", S, "ID_InitialActivity", "ID_Activity",
        "ID_RefinedActivity", "ID_FinalActivity", "ID_State", "ID_Subprocess", "ID_ExternalProcess", S,
        "ID_Note", "ID_FreeEntity", "ID_OrganizationalFrame"}},
      {"tbOffice",
       false,
       {"ID_MSWord", "ID_MSExcel", "ID_MSOutlook", "ID_MSAccess", "ID_MSPowerPoint", "ID_MSFrontPage"}},
  };
  return toolbars;
}

// Call this once per model: on a second call the separator's id is already there, and Add raises
// an error.
void AddMainTools(ToolModel& model) {
  // The separator has to come first. AddOnce meets its id inside the first menu, and if the tool
  // were not there yet, NewTool would create it as a plain button with the caption "separator".
  Tool separator;
  separator.id = kSeparatorTool;
  separator.type = ToolType::Separator;
  model.Add(separator);
  for (const std::string& menu : MenuBarMenus()) AddOnce(model, menu);
  // No menu, menu bar or drop-down button leads to this menu, so it is added by name to be
  // available as a pop-up.
  AddOnce(model, "ID_ShapesLinks");
  // Many of these tools are already there from the menus and are skipped. What is new are mainly
  // the drop-down buttons, the fields and the commands found only on toolbars.
  for (const ToolbarLayout& toolbar : MainToolbars())
    for (const std::string& id : toolbar.tools) AddOnce(model, id);
}

}  // namespace VireoStudio
