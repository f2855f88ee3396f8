#include "later_commands.h"

#include <vector>

#include "com/convert.h"
#include "tool_layout.h"

namespace VireoStudio {

namespace {

const std::vector<std::string>& LaterKeys() {
  static const std::vector<std::string> keys = {
      // File, Edit and View
      "ID_PageSetup", "ID_PrintPreview", "ID_Print", "ID_Find", "ID_Clipboard", "ID_Disk",
      // Business process, reports, tools, Office and help
      "ID_ConnectDisconnect", "ID_ManageProcesses", "ID_Synchronize", "ID_ImportVerticals",
      "ID_BusinessProcessProperties", "ID_AsignaraPerfil", "ID_WordDocumentation", "ID_ReportFilters",
      "ID_ReportStyles", "ID_Resources", "ID_DocumentResources", "ID_Options", "ID_ArisImports", "ID_MSWord",
      "ID_MSExcel", "ID_MSOutlook", "ID_MSAccess", "ID_MSPowerPoint", "ID_MSFrontPage", "ID_About",
      // The profile list, which assigns no profile yet
      "ID_Perfil",
      // Picture drop-down buttons, colour buttons and two-state format tools
      "ID_ShapeAligment", "ID_ShapeAlignments", "ID_ShapeSizing", "ID_ShapeRotate", "ID_DrawWidth",
      "ID_ShapeAutoSize", "ID_PicturePosition", "ID_ShapeBorderStyle", "ID_Shape", "ID_ZOrder",
      "ID_LineStyle", "ID_GridStyle", "ID_ShapeFillColor", "ID_DrawColor", "ID_GridColor", "ID_BackColor",
      "ID_FontColor", "ID_Bold", "ID_Italic", "ID_Underline", "ID_ShapeShowText", "ID_Grid", "ID_SnapToGrid",
      "ID_SizeEntities",
      // The other shape commands
      "ID_ShapePicture", "ID_ShapeEditText", "ID_ShapeDefaultSettings", "ID_Group", "ID_UnGroup"};
  return keys;
}

// The menus whose entries all belong to later commands: the picture drop-downs and the colours.
const std::vector<std::string>& LaterMenus() {
  static const std::vector<std::string> menus = {
      "ID_Aligments",  "ID_mnuAligments",     "ID_Sizing",       "ID_Rotations",       "ID_BorderWidths",
      "ID_AutoSizes",  "ID_PicturePositions", "ID_BorderStyles", "ID_BasicForms",      "ID_ShapeFlowChart",
      "ID_OrderStyle", "ID_LineStyles",       "ID_GridStyles",   "ID_ShapeFillColors", "ID_DrawColors",
      "ID_FontColors", "ID_GridColors",       "ID_BackColors"};
  return menus;
}

}  // namespace

std::set<std::string> LaterCommands(const ToolModel& pTools) {
  std::set<std::string> later;
  for (const std::string& key : LaterKeys()) later.insert(com::LCase(key));
  for (const std::string& menu : LaterMenus()) {
    const Tool* tool = pTools.Find(menu);
    if (!tool) continue;
    for (const std::string& entry : tool->entries)
      if (!SameToolId(entry, kSeparatorTool)) later.insert(com::LCase(entry));
  }
  return later;
}

}  // namespace VireoStudio
