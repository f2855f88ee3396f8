// The edit commands of a document on its diagram: copy, cut, paste and duplicate through the
// diagram's clipboard, and the deletion of the selection. A paste is only drawing until the net
// gives the pasted items their entities and the document their model side.
#include <string>
#include <vector>

#include "cDocument.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "fixed_shapes.h"
#include "net/cNet.h"
#include "undo_history.h"
#include "ui/ui_services.h"
#include "undo_host.h"
#include "xml/xml.h"

void cDocument::Copy() {
  com::WithLocation(" cDocument.Copy() ", [&] { CopySelection(); });
}

bool cDocument::CopySelection() {
  diagram::FlowDiagram& flow = Window().Diagram();
  for (diagram::FlowNode* node : flow.SelNodes())
    if (VireoStudio::IsFixedShape(node->Tag())) node->setSelected(false);
  return flow.copy();
}

void cDocument::Cut() {
  com::WithLocation(" cDocument.Cut() ", [&] {
    CopySelection();
    DeleteSelectedEntities();
    Window().Diagram().Refresh();
  });
}

bool cDocument::Paste() {
  return com::WithLocation(" cDocument.Paste() ", [&] {
    diagram::FlowDiagram items;
    if (!Window().Diagram().clipboardItems(items)) return false;
    return TakeInItems(items, true);
  });
}

bool cDocument::TakeInItems(diagram::FlowDiagram& pItems, bool pToOrigin) {
  for (const diagram::FlowNode& node : pItems.nodes()) {
    if (VireoStudio::IsPastedShape(node.Tag())) continue;
    Ui().Inform(Title(), MsgDocPasteRefused + " " + node.Tag());
    return false;
  }
  diagram::FlowDiagram& flow = Window().Diagram();
  const std::string patterns = EntitiesPatternPath();
  flow.deselectAll();
  const std::string before = dom_.xml();
  std::vector<diagram::FlowNode*> pasted;
  try {
    flow.pasteFrom(pItems);
    pasted = flow.SelNodes();
    if (pToOrigin) MakeOffset();
    cNet().AddEntitiesLinksByPaste(net_, patterns, flow, GetLanguagesAvailablesforDoc());
    AddSelectionToBusinessProcess();
  } catch (...) {
    TakeBackPaste(before, pasted);
    throw;
  }
  changed_ = true;
  flow.Refresh();
  return true;
}

// The saved text holds the nets, the model and their counters as they were, so the document
// restored from it is the document before the paste; its nodes replace the document's as an
// undo does. The diagram kept everything but the pasted shapes, which go with their links.
void cDocument::TakeBackPaste(const std::string& pBefore, const std::vector<diagram::FlowNode*>& pPasted) {
  xml::Document before;
  if (!before.loadXML(pBefore)) return;
  VireoStudio::PutDocumentInPlace(*undoHost_, before);
  diagram::FlowDiagram& flow = Window().Diagram();
  flow.deselectAll();
  for (diagram::FlowNode* node : pPasted) node->setSelected(true);
  flow.deleteSelection();
  flow.Refresh();
}

void cDocument::MakeOffset() {
  com::WithLocation(" cDocument.MakeOffset() ", [&] {
    const std::vector<diagram::FlowNode*> shapes = Window().Diagram().SelNodes();
    if (shapes.empty()) return;
    double left = shapes.front()->Left();
    double top = shapes.front()->Top();
    for (const diagram::FlowNode* shape : shapes) {
      if (shape->Left() < left) left = shape->Left();
      if (shape->Top() < top) top = shape->Top();
    }
    for (diagram::FlowNode* shape : shapes) {
      shape->setLeft(float(shape->Left() - left));
      shape->setTop(float(shape->Top() - top));
    }
  });
}

bool cDocument::Duplicate() {
  return com::WithLocation(" cDocument.Duplicate() ", [&] {
    if (!CopySelection()) return false;
    const bool pasted = Paste();
    Window().Diagram().clipboard().clear();
    return pasted;
  });
}
