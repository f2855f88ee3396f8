// The main toolbar's fields and drop-down buttons: the lists whose choice takes effect when they
// close, the zoom level and the font size typed into their boxes, and the colour button whose
// menu opened last.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "General.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "diagram/flow_diagram.h"
#include "font_size_box.h"
#include "ui/ui_services.h"
#include "zoom_box.h"

using VireoStudio::Tool;

namespace {

constexpr const char* kZoomLevel = "ID_ZoomLevel";
constexpr const char* kFontSize = "ID_FontSize";

// What a list's choice does to the active document, by the list's key; the profile list is
// handled apart.
using ListChoice = std::function<void(cDocument&, const std::string&)>;
const std::map<std::string, ListChoice>& ListChoices() {
  static const std::map<std::string, ListChoice> choices = {
      {"ID_GridSize",
       [](cDocument& document, const std::string& text) { document.ChangeGridSize(com::ToLong(text)); }},
      {"ID_Font", [](cDocument& document, const std::string& text) { document.ChangeFont(text); }},
      {"ID_FontSize",
       [](cDocument& document, const std::string& text) {
         document.ChangeFontSize(VireoStudio::FontSizeOfBox(text).value());
       }},
  };
  return choices;
}

// The colour buttons: opening the menu of one makes the colour entries apply to what it colours.
const std::set<std::string>& ColourButtons() {
  static const std::set<std::string> buttons = {"ID_ShapeFillColor", "ID_DrawColor", "ID_FontColor",
                                                "ID_LineDrawColor",  "ID_GridColor", "ID_BackColor"};
  return buttons;
}

}  // namespace

void cApplication::SubscribeToolbarFields() {
  VireoStudio::ToolModel& tools = oToolMain();
  tools.ComboCloseUpEvent.Subscribe([this](const Tool& tool) { oToolMain_ComboCloseUp(tool); });
  tools.ToolDropDownEvent.Subscribe([this](const Tool& tool) { oToolMain_ToolDropDown(tool); });
  tools.ToolGotFocusEvent.Subscribe([this](const Tool& tool) { oToolMain_ToolGotFocus(tool); });
  tools.ToolKeyPressEvent.Subscribe(
      [this](const Tool& tool, int16_t& keyCode) { oToolMain_ToolKeyPress(tool, keyCode); });
  tools.ToolLostFocusEvent.Subscribe([this](const Tool& tool) { oToolMain_ToolLostFocus(tool); });
}

void cApplication::oToolMain_ComboCloseUp(const Tool& pTool) {
  VireoStudio::General::ReportingErrors(" cApplication.oToolMain_ComboCloseUp() ", [&] {
    // The program filling a list while it shows a document's state acts on nothing.
    if (!ActiveDocument_ || bUpdatingTools) return;
    const std::string text = pTool.text;
    if (com::Trim(text).empty()) return;
    // A size outside those a text is drawn with, or no whole number, changes nothing.
    if (pTool.id == kFontSize && !VireoStudio::FontSizeOfBox(text)) {
      VireoStudio::app_detail::Ui().Inform(VarAppTitle, MsgFontSizeBounds, ui::Icon::Information);
      return;
    }
    const auto& choices = ListChoices();
    if (const auto choice = choices.find(pTool.id); choice != choices.end()) {
      cDocument& document = *ActiveDocument_;
      choice->second(document, text);
      document.SaveNet();
    } else if (pTool.id == "ID_Perfil") {
      // The list works as a command: after the assignment it shows its none entry again.
      AssignSelectedActivities(text);
      SelectFirstProfile();
    }
  });
}

void cApplication::oToolMain_ToolDropDown(const Tool& pTool) {
  VireoStudio::General::ReportingErrors(" cApplication.oToolMain_ToolDropDown() ", [&] {
    if (ActiveDocument_ && ColourButtons().contains(pTool.id)) sColorTarget = pTool.id;
  });
}

void cApplication::oToolMain_ToolGotFocus(const Tool& pTool) {
  VireoStudio::General::ReportingErrors(" cApplication.oToolMain_ToolGotFocus() ", [&] {
    sZoomLevelOnFocus.clear();
    if (pTool.id == kZoomLevel) sZoomLevelOnFocus = pTool.text;
  });
}

void cApplication::oToolMain_ToolKeyPress(const Tool& pTool, int16_t& pKeyCode) {
  VireoStudio::General::ReportingErrors(" cApplication.oToolMain_ToolKeyPress() ", [&] {
    if (pTool.id == kFontSize && !VireoStudio::FontSizeBoxKey(pKeyCode)) pKeyCode = 0;
    if (pTool.id != kZoomLevel || VireoStudio::ZoomBoxKey(pKeyCode)) return;
    const int16_t key = pKeyCode;
    pKeyCode = 0;
    if (key == 27) oToolMain().SetText(kZoomLevel, sZoomLevelOnFocus);
    // Leaving the box applies its level.
    if (key == 27 || key == 13) ofrmMain_->SetFocus();
  });
}

void cApplication::oToolMain_ToolLostFocus(const Tool& pTool) {
  VireoStudio::General::ReportingErrors(" cApplication.oToolMain_ToolLostFocus() ", [&] {
    if (pTool.id == kZoomLevel) ApplyZoomLevelBox();
  });
}

void cApplication::ApplyZoomLevelBox() {
  const std::string typed = oToolMain().Get(kZoomLevel).text;
  if (const std::string kept = VireoStudio::ZoomBoxText(typed); kept != typed)
    oToolMain().SetText(kZoomLevel, kept);
  if (!ActiveDocument_) return;
  const int32_t level = com::ToLong(oToolMain().Get(kZoomLevel).text);
  const diagram::FlowDiagram* diagram = ActiveDocument_->AddFlow();
  // Leaving the box without a new level takes no undo step and leaves the document unchanged.
  if (diagram && diagram->xZoom() == level) {
    oToolMain().SetText(kZoomLevel, com::ToText(level));
    return;
  }
  ZoomTo(level);
}
