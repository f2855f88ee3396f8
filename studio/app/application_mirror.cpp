// The main window's tools mirroring the active document: the notifier's events about the
// selected shape or link, the grid, the panels and the status bar, the context menus, and the
// active document's own grid and profile events. Mirroring only sets tools: the guard makes the
// command dispatch drop any click a view sends meanwhile, and it is put back however a handler
// ends.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "application_helpers.h"
#include "cApplication.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "format_tools.h"

using VireoStudio::app_detail::FlagScope;
using VireoStudio::app_detail::Skipping;

namespace {

// Builds the location text of a notifier handler: "DrawWidthStatus" gives "
// cApplication.oNotifier_DrawWidthStatus() ". Callers pass c_str() of the returned temporary,
// which lives until the whole WithLocation call has ended.
std::string Location(const char* pEvent) { return std::string(" cApplication.oNotifier_") + pEvent + "() "; }

// The context menus by the kind of what is selected.
constexpr const char* kContextMenus[] = {"ID_Diagram", "ID_Shapes", "ID_Lines", "ID_ShapesLinks"};

// One row of the subscription tables: the event, its name for error locations and the tool that
// follows it. Value is the type of the event's argument. The row owns nothing; name and tool point
// to string literals, so a copy of it can be kept in a handler.
template <class Value>
struct Mirror {
  com::Event<Value>* event;
  const char* name;
  const char* tool;
};

}  // namespace

void cApplication::SubscribeToolMirrors() {
  oNotifier_.ChangeLanguageEvent.Subscribe([this](bool changed) { bLanguageChanged = changed; });
  // SelectOptions reads this flag once the options dialog returns, and calls ChangeSettings if it
  // is set.
  oNotifier_.ChangeSkinEvent.Subscribe([this](bool changed) { bSkinChanged = changed; });
  VireoStudio::VireoHerald& n = oNotifier_;
  // The handlers capture the row by value, here and in the two tables below: the table is gone
  // when the loop ends, while the handlers run later, so a reference would dangle.
  for (const Mirror<bool>& mirror : std::initializer_list<Mirror<bool>>{
           {&n.ChangeStatusPanelDocumentationEvent, "ChangeStatusPanelDocumentation",
            "ID_DocumentationWindow"},
           {&n.ChangeStatusPanelTasksEvent, "ChangeStatusPanelTasks", "ID_TasksWindow"},
           {&n.ChangeStatusPanelTemplatesEvent, "ChangeStatusPanelTemplates", "ID_Templates"},
           {&n.ChangeStatusPanelTreesEvent, "ChangeStatusPanelTrees", "ID_ProjectWindow"},
           {&n.DiagramShowGridStatusEvent, "DiagramShowGridStatus", "ID_Grid"},
           {&n.DiagramSnapToGridStatusEvent, "DiagramSnapToGridStatus", "ID_SnapToGrid"},
           {&n.EntityShapeShowTextEvent, "EntityShapeShowText", "ID_ShapeShowText"},
           {&n.EntityShapeStatusSizeableEvent, "EntityShapeStatusSizeable", "ID_SizeEntities"},
           {&n.FontSelectedStatusBoldEvent, "FontSelectedStatusBold", "ID_Bold"},
           {&n.FontSelectedStatusItalicEvent, "FontSelectedStatusItalic", "ID_Italic"},
           {&n.FontSelectedStatusUnderlineEvent, "FontSelectedStatusUnderline", "ID_Underline"}})
    mirror.event->Subscribe([this, mirror](bool checked) { MirrorState(mirror.name, mirror.tool, checked); });
  for (const Mirror<const std::string&>& mirror : std::initializer_list<Mirror<const std::string&>>{
           {&n.DiagramGridSizeEvent, "DiagramGridSize", "ID_GridSize"},
           {&n.FontSelectedStatusEvent, "FontSelectedStatus", "ID_Font"},
           {&n.FontSelectedStatusSizeEvent, "FontSelectedStatusSize", "ID_FontSize"}})
    mirror.event->Subscribe(
        [this, mirror](const std::string& text) { MirrorText(mirror.name, mirror.tool, text); });
  // These events carry a number that stands for an entry of a picture drop-down, so they go to
  // MirrorPicture and not to MirrorText.
  for (const Mirror<int32_t>& mirror : std::initializer_list<Mirror<int32_t>>{
           {&n.DiagramGridStyleEvent, "DiagramGridStyle", "ID_GridStyle"},
           {&n.DrawWidthStatusEvent, "DrawWidthStatus", "ID_DrawWidth"},
           {&n.EntityShapeStatusEvent, "EntityShapeStatus", "ID_Shape"},
           {&n.EntityShapeStatusAligmentEvent, "EntityShapeStatusAligment", "ID_ShapeAligment"},
           {&n.EntityShapeStatusAutoSizeEvent, "EntityShapeStatusAutoSize", "ID_ShapeAutoSize"},
           {&n.EntityShapeStatusBorderStyleEvent, "EntityShapeStatusBorderStyle", "ID_ShapeBorderStyle"},
           {&n.EntityShapeStatusPicturePositionEvent, "EntityShapeStatusPicturePosition",
            "ID_PicturePosition"}})
    mirror.event->Subscribe(
        [this, mirror](int32_t value) { MirrorPicture(mirror.name, mirror.tool, value); });
  // The rotation arrives as int16_t and so does not fit the int32_t table; it is subscribed on its
  // own and widened in the call.
  n.EntityShapeStatusRotateEvent.Subscribe(
      [this](int16_t rotation) { MirrorPicture("EntityShapeStatusRotate", "ID_ShapeRotate", rotation); });
  n.ChangeStatusBarEvent.Subscribe(
      [this](const std::string& key, const std::string& text) { oNotifier_ChangeStatusBar(key, text); });
  n.DisconnectByErrorEvent.Subscribe([this] { oNotifier_DisconnectByError(); });
  n.InsertFromThumbnailEvent.Subscribe([this] { oNotifier_InsertFromThumbnail(); });
  n.RightButtonInEntityEvent.Subscribe(
      [this](float x, float y, int32_t kind) { oNotifier_RightButtonInEntity(x, y, kind); });
}

// Writes 1 or 0, the two states the format commands read as on and off.
void cApplication::MirrorState(const char* pEvent, const std::string& pTool, bool pChecked) {
  com::WithLocation(Location(pEvent).c_str(), [&] {
    FlagScope updating(bUpdatingTools);
    oToolMain().SetState(pTool, pChecked ? 1 : 0);
  });
}

void cApplication::MirrorText(const char* pEvent, const std::string& pTool, const std::string& pText) {
  com::WithLocation(Location(pEvent).c_str(), [&] {
    FlagScope updating(bUpdatingTools);
    oToolMain().SetText(pTool, pText);
  });
}

// Shows the selection's value on a drop-down button, as if its entry had been chosen, but without
// calling the document. The value is turned into an entry id, and that entry's picture is copied
// to the button.
void cApplication::MirrorPicture(const char* pEvent, const std::string& pButton, int32_t pValue) {
  com::WithLocation(Location(pEvent).c_str(), [&] {
    FlagScope updating(bUpdatingTools);
    // An entry without a picture of its own leaves the button's picture, which would otherwise
    // go blank.
    const char* entry = VireoStudio::PictureDropDownOf(pButton).EntryOf(pValue);
    // EntryOf gives null for a value without an entry; the button then keeps its picture but still
    // takes the tag below.
    if (entry && !oToolMain().Get(entry).picture.empty())
      oToolMain().SetPicture(pButton, oToolMain().Get(entry).picture);
    // A click on the button applies its tag, so the tag has to follow the selection: after an
    // event with 2 the tag is "2", and a click gives 2 to the document operation. A stale tag
    // would apply the value of an earlier selection.
    oToolMain().SetTag(pButton, std::to_string(pValue));
  });
}

void cApplication::oNotifier_ChangeStatusBar(const std::string& pPanelKey, const std::string& pText) {
  com::WithLocation(" cApplication.oNotifier_ChangeStatusBar() ", [&] {
    if (!ofrmMain_) com::Raise(com::kObjectNotSet);
    ofrmMain_->SetPanelText(pPanelKey, pText + " ");
  });
}

void cApplication::oNotifier_DisconnectByError() {
  com::WithLocation(" cApplication.oNotifier_DisconnectByError() ", [&] { Disconnect(); });
}

void cApplication::oNotifier_InsertFromThumbnail() {
  com::WithLocation(" cApplication.oNotifier_InsertFromThumbnail() ", [&] {
    if (Documents_.empty() || !ActiveDocument_) return;
    // The undo step is taken only if Paste reports success. The clipboard is emptied afterwards in
    // either case, so the thumbnail's content is not left there for a later paste.
    if (ActiveDocument_->Paste()) ActiveDocument_->SaveNet();
    ActiveDocument_->ofrmDocument()->Diagram().clipboard().clear();
  });
}

void cApplication::oNotifier_RightButtonInEntity(float pX, float pY, int32_t pKind) {
  com::WithLocation(" cApplication.oNotifier_RightButtonInEntity() ", [&] {
    // The kind is an index into kContextMenus: 0 opens ID_Diagram and 3 opens ID_ShapesLinks. A
    // kind outside 0 to 3 opens no menu.
    if (pKind < 0 || pKind >= int32_t(std::size(kContextMenus))) return;
    oToolMain().PopupMenu(kContextMenus[pKind], pX, pY);
  });
}

// ---- Events of the active document's net view and profiles

void cApplication::SubscribeNetViewEvents(cDocument& pDocument) {
  // The test runs when an event arrives, not at subscription, so a document in the background is
  // ignored until it becomes the active one. The captured pointer is only compared, never
  // followed. Each handler holds its own copy of this lambda, which itself ends with the
  // procedure.
  const auto active = [this, document = &pDocument] { return document == ActiveDocument_; };
  pDocument.ActualizarShowGridEvent.Subscribe([this, active](bool shown) {
    if (active()) ActiveDocument_ActualizarShowGrid(shown);
  });
  pDocument.ActualizarSnapToGridEvent.Subscribe([this, active](bool snap) {
    if (active()) ActiveDocument_ActualizarSnapToGrid(snap);
  });
  pDocument.ActualizarGridSizeEvent.Subscribe([this, active](const std::string& size) {
    if (active()) ActiveDocument_ActualizarGridSize(size);
  });
  // The list is refilled from the active document, the one that raised the event.
  pDocument.RecargarPerfilesComboMenuEvent.Subscribe([this, active](cDocument&) {
    if (active()) CargarPerfilesComboMenu();
  });
}

// The grid handlers end quietly at a failing step.

void cApplication::ActiveDocument_ActualizarShowGrid(bool pShown) { ShowGridTool("ID_Grid", pShown); }

void cApplication::ActiveDocument_ActualizarSnapToGrid(bool pSnap) { ShowGridTool("ID_SnapToGrid", pSnap); }

// While the state is set, both guards are up: bUpdatingTools for the command dispatch, and
// bGridToolsEnabled set to false, at which the ID_Grid and ID_SnapToGrid commands return at once.
// Otherwise showing the state could switch the grid again and take an undo step.
void cApplication::ShowGridTool(const std::string& pTool, bool pChecked) {
  Skipping([&] {
    FlagScope updating(bUpdatingTools);
    FlagScope gridTools(bGridToolsEnabled, false);
    oToolMain().SetState(pTool, pChecked ? 1 : 0);
  });
}

// Shows the document's grid size in the drop-down and first adds a size the list lacks. If "7" is
// missing it is appended and then shown; the next time it is found and not added again. Sizes are
// compared as exact text, so "7" and "7.0" would be two items.
void cApplication::ActiveDocument_ActualizarGridSize(const std::string& pGridSize) {
  Skipping([&] {
    FlagScope updating(bUpdatingTools);
    const std::vector<std::string>& sizes = oToolMain().Get("ID_GridSize").items;
    if (std::find(sizes.begin(), sizes.end(), pGridSize) == sizes.end())
      oToolMain().AddItem("ID_GridSize", pGridSize);
    oToolMain().SetText("ID_GridSize", pGridSize);
  });
}
