/*
 * Translates the pointer kinds a document asks for into the diagram's codes, and gives the
 * defaults for a window without cursor images or a cancellable wait. WindowBusy ties the nested
 * lock and wait-pointer calls to a scope.
 */
#include "document_window.h"

#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "layout_engine.h"

namespace VireoStudio {

namespace {

struct PointerShown {
  DiagramPointer kind;
  int32_t code;
  // The key of the window's cursor images for the custom pointer; null for the others.
  const char* image;
};

constexpr PointerShown kPointers[] = {
    {DiagramPointer::Default, diagram::kPointerDefault, nullptr},
    {DiagramPointer::SizeDiagonalDown, diagram::kPointerSizeDiagonalDown, nullptr},
    {DiagramPointer::SizeVertical, diagram::kPointerSizeVertical, nullptr},
    {DiagramPointer::SizeDiagonalUp, diagram::kPointerSizeDiagonalUp, nullptr},
    {DiagramPointer::SizeHorizontal, diagram::kPointerSizeHorizontal, nullptr},
    {DiagramPointer::Entity, diagram::kPointerCustom, "ENTITY"},
    {DiagramPointer::Link, diagram::kPointerCustom, "LINK"},
    {DiagramPointer::Catch, diagram::kPointerCustom, "CATCH"},
};

}  // namespace

void DocumentWindow::SetDiagramPointer(DiagramPointer pKind) {
  diagram::FlowDiagram& flow = Diagram();
  for (const PointerShown& pointer : kPointers) {
    if (pointer.kind != pKind) continue;
    // The picture is set ahead of the code, so a change from the arrow to a custom pointer does
    // not briefly show the picture of an earlier tool.
    if (pointer.image) flow.setMouseIcon(CursorImage(pointer.image));
    flow.setMousePointer(pointer.code);
    return;
  }
}

bool DocumentWindow::WaitForLayout(LayoutRun& pRun) {
  // A false answer just starts another wait, so this default never gives a layout up.
  while (!pRun.Finished(std::chrono::seconds(1))) {
  }
  return true;
}

diagram::Picture DocumentWindow::CursorImage(const std::string&) const { return {}; }
diagram::Picture DocumentWindow::ProcessImage() const { return {}; }

WindowBusy::WindowBusy(DocumentWindow* pWindow) : window_(pWindow) {
  if (!window_) return;
  window_->SetWaitCursor(true);
  window_->LockWindow(true);
}

WindowBusy::~WindowBusy() {
  if (!window_) return;
  // Undone in the reverse order of the constructor; each call matches one made there, so an outer
  // WindowBusy on the same window stays in force.
  window_->LockWindow(false);
  window_->SetWaitCursor(false);
}

}  // namespace VireoStudio
