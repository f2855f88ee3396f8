// The format, shape, colour and Office commands of the main window: the picture drop-downs, the
// colour tools with their colour entries, the two-state format tools and the Office programs.
#include <cstdint>
#include <string>
#include <vector>

#include "General.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "command_helpers.h"
#include "program_start.h"
#include "tool_layout.h"

using VireoStudio::Tool;

namespace {

using Command = cApplication::Command;
using VireoStudio::app_detail::WithDocument;
using Operation = void (cDocument::*)(int32_t);

// An entry of a picture drop-down and the value it passes.
struct Entry {
  const char* id;
  int32_t value;
};

// A picture drop-down: its button, the document operation that takes the values, whether the
// net then takes an undo step, and the entries.
struct PictureDropDown {
  const char* button;
  Operation operation;
  bool save;
  std::vector<Entry> entries;
};

const std::vector<PictureDropDown>& PictureDropDowns() {
  static const std::vector<PictureDropDown> dropDowns = {
      {"ID_ShapeAligment",
       &cDocument::ChangeTextAlignment,
       false,
       {{"ID_Top-Left", 0},
        {"ID_Middle-Left", 1},
        {"ID_Bottom-Left", 2},
        {"ID_Top-Right", 3},
        {"ID_Middle-Right", 4},
        {"ID_Bottom-Right", 5},
        {"ID_Top-Middle", 6},
        {"ID_Middle-Middle", 7},
        {"ID_Bottom-Middle", 8}}},
      {"ID_ShapeAlignments",
       &cDocument::AlignEntities,
       true,
       {{"ID_AlignTop", 0}, {"ID_AlignBottom", 1}, {"ID_AlignLeft", 2}, {"ID_AlignRight", 3}}},
      {"ID_ShapeSizing",
       &cDocument::EntitiesMakeSameSize,
       false,
       {{"ID_SizingSameHeight", 0}, {"ID_SizingSameWidth", 1}, {"ID_SizingBoth", 2}}},
      {"ID_ShapeRotate",
       &cDocument::ChangeEntityOrientation,
       false,
       {{"ID_Rotate0", 0}, {"ID_Rotate90", 1}, {"ID_Rotate180", 2}, {"ID_Rotate270", 3}}},
      {"ID_DrawWidth",
       &cDocument::ChangeDrawWidth,
       false,
       {{"ID_BorderW1", 1}, {"ID_BorderW2", 2}, {"ID_BorderW3", 3}, {"ID_BorderW4", 4}, {"ID_BorderW5", 5}}},
      {"ID_ShapeAutoSize",
       &cDocument::ChangeEntityAutoSize,
       false,
       {{"ID_AutoSizeNone", 0},
        {"ID_AutoSizePictureToNode", 1},
        {"ID_AutoSizeNodeToPicture", 2},
        {"ID_AutoSizeNodeToText", 3}}},
      {"ID_PicturePosition",
       &cDocument::ChangeEntityPicturePosition,
       false,
       {{"ID_PictureLeftTop", 0},
        {"ID_PictureLeftMiddle", 1},
        {"ID_PictureLeftBottom", 2},
        {"ID_PictureRightTop", 3},
        {"ID_PictureRigthMiddle", 4},
        {"ID_PictureRigthBottom", 5},
        {"ID_PictureCenterTop", 6},
        {"ID_PictureCenterMiddle", 7},
        {"ID_PictureCenterBottom", 8},
        {"ID_PictureRelativeToText", 9}}},
      {"ID_ShapeBorderStyle",
       &cDocument::ChangeEntityBorderStyle,
       false,
       {{"ID_BorderSolid", 0},
        {"ID_BorderDash", 1},
        {"ID_BorderDot", 2},
        {"ID_BorderDashDot", 3},
        {"ID_BorderDashDotDot", 4},
        {"ID_BorderTransparent", 5}}},
      {"ID_Shape",
       &cDocument::ChangeEntityShape,
       false,
       {{"ID_ShapeEllipse", 0},
        {"ID_ShapeRectangle", 1},
        {"ID_ShapeRoundRect", 2},
        {"ID_ShapeDiamond", 3},
        {"ID_NorthTriangle", 4},
        {"ID_ShapeSouthTriangle", 5},
        {"ID_ShapeEastTriangle", 6},
        {"ID_ShapeWestTriangle", 7},
        {"ID_ShapeHexagon", 8},
        {"ID_ShapeRectEdgeBump", 9},
        {"ID_ShapeRectEdgeEtched", 10},
        {"ID_ShapeRectEdgeRaised", 11},
        {"ID_ShapeRectEdgeSunken", 12},
        {"ID_ShapeTriangleRectangle", 13},
        {"ID_ShapePentagon", 14},
        {"ID_ShapeOctogon", 15},
        {"ID_ShapeProcess", 50},
        {"ID_ShapeAlternateProcess", 51},
        {"ID_ShapeDesicion", 52},
        {"ID_ShapeData", 53},
        {"ID_ShapePredefinedProcess", 54},
        {"ID_ShapeInternalStorage", 55},
        {"ID_ShapeDocument", 56},
        {"ID_ShapeMultiDocument", 57},
        {"ID_ShapeTermination", 58},
        {"ID_ShapePreparation", 59},
        {"ID_ShapeManualInput", 60},
        {"ID_ShapeManualOperation", 61},
        {"ID_ShapeConnector", 62},
        {"ID_ShapeOffPageConnection", 63},
        {"ID_ShapeCard", 64},
        {"ID_ShapePunchedTape", 65},
        {"ID_ShapeSummingJunction", 66},
        {"ID_ShapeOr", 67},
        {"ID_ShapeCollate", 68},
        {"ID_ShapeSort", 69},
        {"ID_ShapeExtract", 70},
        {"ID_ShapeMerge", 71},
        {"ID_ShapeStoredData", 72},
        {"ID_ShapeDelay", 73},
        {"ID_ShapeSequentialAccessStorage", 74},
        {"ID_ShapeMagneticDisk", 75},
        {"ID_ShapeDirectAccessStorage", 76},
        {"ID_ShapeDisplay", 77},
        {"ID_ShapeTransport", 78},
        {"ID_ShapeProcessIso9000", 79}}},
      {"ID_ZOrder",
       &cDocument::ChangeEntityLinkZorder,
       true,
       {{"ID_OrderBringToFront", 0}, {"ID_OrderSendToBack", 1}}},
      {"ID_LineStyle", &cDocument::ChangeLineStyle, false, {{"ID_LinePolyline", 0}, {"ID_LineBezier", 1}}},
      {"ID_GridStyle",
       &cDocument::ChangeGridStyle,
       true,
       {{"ID_GridDots", 0}, {"ID_GridLines", 1}, {"ID_GridDotLines", 2}}},
  };
  return dropDowns;
}

// A colour tool: the document operation its colour goes to and whether the net then takes an
// undo step when the tool is clicked.
struct ColourTool {
  const char* id;
  Operation operation;
  bool save;
};

const std::vector<ColourTool>& ColourTools() {
  static const std::vector<ColourTool> tools = {
      {"ID_ShapeFillColor", &cDocument::ChangeEntityFillColor, true},
      {"ID_DrawColor", &cDocument::ChangeDrawColor, true},
      // The links alone.
      {"ID_LineDrawColor", &cDocument::ChangeLineDrawColor, true},
      {"ID_GridColor", &cDocument::ChangeGridColor, true},
      {"ID_BackColor", &cDocument::ChangeBackColor, false},
      {"ID_FontColor", &cDocument::ChangeFontColor, true},
  };
  return tools;
}

// A two-state format tool: the document operation it switches, whether the net then takes an
// undo step, and whether it is a grid tool (those wait while the grid state is being shown).
struct TwoStateTool {
  const char* id;
  void (*operation)(cDocument&, bool);
  bool save;
  bool grid;
};

const std::vector<TwoStateTool>& TwoStateTools() {
  static const std::vector<TwoStateTool> tools = {
      {"ID_Bold", [](cDocument& d, bool on) { d.ChangeFontBold(on); }, true, false},
      {"ID_Italic", [](cDocument& d, bool on) { d.ChangeFontItalic(on); }, true, false},
      {"ID_Underline", [](cDocument& d, bool on) { d.ChangeFontUnderline(on); }, true, false},
      {"ID_ShapeShowText", [](cDocument& d, bool on) { d.ShowEntityText(on ? 1 : 0); }, true, false},
      {"ID_Grid", [](cDocument& d, bool on) { d.ShowGrid(on); }, true, true},
      {"ID_SnapToGrid", [](cDocument& d, bool on) { d.ChangeSnapToGrid(on); }, true, true},
      {"ID_SizeEntities", [](cDocument& d, bool on) { d.ChangeEntitySizeable(on); }, false, false},
  };
  return tools;
}

// The Office tools in the order of the settings' application numbers.
const std::vector<const char*>& OfficeTools() {
  static const std::vector<const char*> tools = {"ID_MSWord",   "ID_MSExcel",      "ID_MSOutlook",
                                                 "ID_MSAccess", "ID_MSPowerPoint", "ID_MSFrontPage"};
  return tools;
}

void Apply(cDocument& document, Operation operation, int32_t value, bool save) {
  (document.*operation)(value);
  if (save) document.SaveNet();
}

// The entry's picture and value go to the drop-down's button, then the value to the document.
// An entry without a picture of its own leaves the button's picture as it is.
Command PictureEntry(const PictureDropDown& dropDown, const Entry& entry) {
  return WithDocument([&dropDown, &entry](cApplication& app, cDocument& document, const Tool&) {
    VireoStudio::ToolModel& tools = app.oToolMain();
    if (const std::string& picture = tools.Get(entry.id).picture; !picture.empty())
      tools.SetPicture(dropDown.button, picture);
    tools.SetTag(dropDown.button, com::ToText(entry.value));
    Apply(document, dropDown.operation, entry.value, dropDown.save);
  });
}

// The button applies the value of the entry chosen last again; an empty tag stands for 0.
Command PictureButton(const PictureDropDown& dropDown) {
  return WithDocument([&dropDown](cApplication&, cDocument& document, const Tool& tool) {
    Apply(document, dropDown.operation, tool.tag.empty() ? 0 : com::ToLong(tool.tag), dropDown.save);
  });
}

// The colour button applies the colour chosen last again; before any colour was chosen for it
// a click has nothing to apply.
Command ColourButton(const ColourTool& colourTool) {
  return WithDocument([&colourTool](cApplication&, cDocument& document, const Tool& tool) {
    if (tool.tag.empty()) return;
    Apply(document, colourTool.operation, com::ToLong(tool.tag), colourTool.save);
  });
}

}  // namespace

std::map<std::string, Command> cApplication::WithFormatCommands(std::map<std::string, Command> pTable) {
  for (const PictureDropDown& dropDown : PictureDropDowns()) {
    pTable.emplace(dropDown.button, PictureButton(dropDown));
    for (const Entry& entry : dropDown.entries) pTable.emplace(entry.id, PictureEntry(dropDown, entry));
  }
  for (const ColourTool& colourTool : ColourTools()) pTable.emplace(colourTool.id, ColourButton(colourTool));
  for (const VireoStudio::FixedColour& fixed : VireoStudio::FixedColours())
    pTable.emplace(fixed.id, [colour = fixed.colour](cApplication& app, const Tool&) {
      app.ChangeColor(app.sColorTarget, colour);
      if (app.ActiveDocument_) app.ActiveDocument_->SaveNet();
    });
  pTable.emplace("ID_ColorMore...", [](cApplication& app, const Tool&) {
    const int32_t colour = app.SelectColor();
    if (colour < 0) return;
    app.ChangeColor(app.sColorTarget, colour);
    if (app.ActiveDocument_) app.ActiveDocument_->SaveNet();
  });
  pTable.emplace("ID_ColorTransparent", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
                   document.ChangeEntityFillColor(-1);
                   app.sColorTarget.clear();
                 }));
  // State 1 switches the operation on, state 0 off, any other state neither; the undo step is
  // taken in every state.
  for (const TwoStateTool& twoState : TwoStateTools())
    pTable.emplace(twoState.id, [&twoState](cApplication& app, const Tool& tool) {
      if (twoState.grid && !app.bGridToolsEnabled) return;
      cDocument* document = app.ActiveDocument();
      if (!document) return;
      if (tool.state == 0 || tool.state == 1) twoState.operation(*document, tool.state == 1);
      if (twoState.save) document->SaveNet();
    });
  pTable.emplace("ID_ShapeDefaultSettings", WithDocument([](cApplication&, cDocument& document, const Tool&) {
                   document.ChangeToDefaultSettings();
                 }));
  for (size_t number = 0; number < OfficeTools().size(); ++number)
    pTable.emplace(OfficeTools()[number], [number](cApplication& app, const Tool&) {
      if (app.LaunchOffice(int32_t(number))) app.ResetUndoIfNets();
    });
  return pTable;
}

void cApplication::ChangeColor(const std::string& pToolId, int32_t pColor) {
  const std::string target = pToolId;
  sColorTarget.clear();
  com::WithLocation(" cApplication.ChangeColor() ", [&] {
    if (!ActiveDocument_) return;
    for (const ColourTool& colourTool : ColourTools())
      if (target == colourTool.id) (ActiveDocument_->*colourTool.operation)(pColor);
    // After the transparent entry there is no colour tool to remember the colour.
    if (oToolMain().Exists(target)) oToolMain().SetTag(target, com::ToText(pColor));
  });
}

int32_t cApplication::SelectColor() {
  try {
    const std::optional<int32_t> colour = VireoStudio::app_detail::Ui().ChooseColor();
    return colour ? *colour : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

bool cApplication::LaunchOffice(int32_t pApplication) {
  try {
    VireoStudio::StartProgram(cCustomize().GetPathOfficeApplication(VireoSOfficeTools(pApplication)));
    return true;
  } catch (const std::exception& e) {
    const com::ComError error = com::ToComError(e);
    VireoStudio::General::ReportError(VireoStudio::General::GetTextLanguage("frmMain", "MsgOfficeBad"),
                                      "Korvan Designer", error, true);
    return false;
  }
}
