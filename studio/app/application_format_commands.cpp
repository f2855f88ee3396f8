// The format, shape, colour and Office commands of the main window: the picture drop-downs, the
// colour tools with their colour entries, the two-state format tools and the Office programs.
#include <cstdint>
#include <map>
#include <optional>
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
#include "config_folder.h"
#include "format_tools.h"
#include "program_start.h"
#include "tool_layout.h"

using VireoStudio::FormatEntry;
using VireoStudio::PictureDropDown;
using VireoStudio::PictureDropDowns;
using VireoStudio::Tool;

namespace {

using Command = cApplication::Command;
using VireoStudio::app_detail::WithDocument;
using Operation = void (cDocument::*)(int32_t);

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
      {"ID_BackColor", &cDocument::ChangeBackColor, true},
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
Command PictureEntry(const PictureDropDown& dropDown, const FormatEntry& entry) {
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
    for (const FormatEntry& entry : dropDown.entries) pTable.emplace(entry.id, PictureEntry(dropDown, entry));
  }
  for (const ColourTool& colourTool : ColourTools()) pTable.emplace(colourTool.id, ColourButton(colourTool));
  // A colour entry gives its colour to the colour tool whose drop-down was opened last.
  const auto applyColour = [](cApplication& app, int32_t colour) {
    app.ChangeColor(app.sColorTarget, colour);
    if (app.ActiveDocument_) app.ActiveDocument_->SaveNet();
  };
  for (const VireoStudio::FixedColour& fixed : VireoStudio::FixedColours())
    pTable.emplace(fixed.id, [applyColour, colour = fixed.colour](cApplication& app, const Tool&) {
      applyColour(app, colour);
    });
  pTable.emplace("ID_ColorMore...", [applyColour](cApplication& app, const Tool&) {
    if (const int32_t colour = app.SelectColor(); colour >= 0) applyColour(app, colour);
  });
  pTable.emplace("ID_ColorTransparent", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
                   document.ChangeEntityFillColor(-1);
                   document.SaveNet();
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
    pTable.emplace(OfficeTools()[number],
                   [number](cApplication& app, const Tool&) { app.LaunchOffice(int32_t(number)); });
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

// A program that does not start is told in words: which one, the path tried, and the setting
// that holds its path; the error itself goes to the log.
bool cApplication::LaunchOffice(int32_t pApplication) {
  namespace General = VireoStudio::General;
  const auto tool = VireoSOfficeTools(pApplication);
  std::string path;
  try {
    path = cCustomize().GetPathOfficeApplication(tool);
    VireoStudio::StartProgram(path);
    return true;
  } catch (const std::exception& e) {
    const com::ComError error = com::ToComError(e);
    General::ReportError(General::GetTextLanguage("frmMain", "MsgOfficeBad"), "Korvan Designer", error,
                         false);
    const std::string id =
        size_t(pApplication) < OfficeTools().size() ? OfficeTools()[size_t(pApplication)] : "";
    const std::string program = oToolMain().Exists(id)
                                    ? VireoStudio::app_detail::WithoutAccelerator(oToolMain().Get(id).caption)
                                    : id;
    std::string text = General::GetTextLanguage(
        "frmMain", com::Trim(path).empty() ? "MsgOfficeNoPath" : "MsgOfficeNotStarted");
    General::ReplaceEvery(text, "%1", program);
    General::ReplaceEvery(text, "%2", path);
    General::ReplaceEvery(text, "%3", std::string(prefs::OfficeToolElement(tool)));
    General::ReplaceEvery(text, "%4", prefs::SettingsPath());
    VireoStudio::app_detail::Ui().Inform(VarAppTitle, text, ui::Icon::Warning);
    return false;
  }
}
