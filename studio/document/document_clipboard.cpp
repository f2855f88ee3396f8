// The edit commands of a document on its diagram: copy, cut, paste and duplicate through the
// diagram's clipboard, and the deletion of the selection. A paste is only drawing until the net
// gives the pasted items their entities and the document their model side.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "General.h"
#include "cDocument.h"
#include "carried_model.h"
#include "com/location.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "diagram/user_edits.h"
#include "document_window.h"
#include "fixed_shapes.h"
#include "net/cNet.h"
#include "ui/ui_services.h"
#include "undo_history.h"
#include "undo_host.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

// How far right and down a paste lands from where its shapes stood when no point was pressed,
// and below the net's title when it would cover it.
constexpr float kPasteOffset = 20;

// The box of the selected shapes, each as [left, top, right, bottom].
struct Box {
  double left, top, right, bottom;
  bool Overlaps(const Box& pOther) const {
    return left < pOther.right && pOther.left < right && top < pOther.bottom && pOther.top < bottom;
  }
};

Box BoxOf(const diagram::FlowNode& pShape) {
  return {pShape.Left(), pShape.Top(), pShape.Left() + pShape.Width(), pShape.Top() + pShape.Height()};
}

// Leaves on the clipboard only the shapes of a cut that its deletion removed, with the links
// among them: the deletion keeps some shapes drawn (a refined activity and what is linked to it,
// or a shape whose deletion was refused or declined), and a paste must not bring those in a
// second time. A cut that removed none of them leaves their copy, as a copy would.
void KeepWhatWentOnClipboard(const diagram::FlowDiagram& pFlow) {
  diagram::FlowDiagram copied;
  if (!pFlow.clipboardItems(copied)) return;
  const std::optional<std::string> payload = pFlow.clipboard().content();
  const std::optional<VireoStudio::CarriedModel> carried =
      payload ? VireoStudio::CarriedModel::Of(*payload) : std::nullopt;
  std::vector<diagram::FlowNode*> went;
  bool anyStayed = false;
  for (diagram::FlowNode& node : copied.nodes()) {
    if (pFlow.nodes().find(node.Key()))
      anyStayed = true;
    else
      went.push_back(&node);
  }
  if (!anyStayed || went.empty()) return;
  const std::string part = diagram::WriteDiagramPart(copied, went);
  pFlow.clipboard().setContent(carried ? carried->Into(part) : part);
}

// A mark of the copies of one document: sixteen hexadecimal digits drawn at random.
std::string NewCopyMark() {
  std::random_device random;
  std::uniform_int_distribution<uint64_t> draw;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(draw(random)));
  return text;
}

// What each item of `pItems` was copied from, the shapes first, then the links: its id there and
// its element in the carried model side.
std::vector<cNet::PastedFrom> PastedFromOf(diagram::FlowDiagram& pItems,
                                           const VireoStudio::CarriedModel& pCarried) {
  using VireoStudio::General::GetNumberFromKey;
  std::vector<cNet::PastedFrom> from;
  for (const diagram::FlowNode& node : pItems.nodes()) {
    const int32_t id = node.Key().empty() ? 0 : GetNumberFromKey(node.Key());
    from.push_back({id, pCarried.Entity(id)});
  }
  for (const diagram::FlowLink& link : pItems.links()) {
    const int32_t id = link.Key().empty() ? 0 : GetNumberFromKey(link.Key());
    const int32_t origin = link.Org().Key().empty() ? 0 : GetNumberFromKey(link.Org().Key());
    const xml::Node entity = pCarried.Entity(origin);
    const xml::Node links = entity ? entity.selectSingleNode("OutLinks") : xml::Node();
    from.push_back({id, links ? xml::FindKeyed(links, "Link", "LinkId", std::to_string(id)) : xml::Node()});
  }
  return from;
}

}  // namespace

void cDocument::Copy() {
  com::WithLocation(" cDocument.Copy() ", [&] { CopySelection(); });
}

bool cDocument::CopySelection() {
  diagram::FlowDiagram& flow = Window().Diagram();
  for (diagram::FlowNode* node : flow.SelNodes())
    if (VireoStudio::IsFixedShape(node->Tag())) node->setSelected(false);
  if (!flow.copy()) return false;
  // The copy carries what the copied shapes hold in the nets and the model, for the paste.
  const std::optional<std::string> payload = flow.clipboard().content();
  if (!payload || !process_) return true;
  if (copyMark_.empty()) copyMark_ = NewCopyMark();
  const VireoStudio::CarriedModel carried =
      VireoStudio::CarriedModel::Gather(nets_, net_, *process_, flow.SelNodes(), copyMark_);
  flow.clipboard().setContent(carried.Into(*payload));
  return true;
}

void cDocument::Cut() {
  com::WithLocation(" cDocument.Cut() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    const bool copied = CopySelection();
    DeleteSelectedEntities();
    if (copied) KeepWhatWentOnClipboard(flow);
    flow.Refresh();
  });
}

bool cDocument::Paste() {
  return com::WithLocation(" cDocument.Paste() ", [&] {
    diagram::FlowDiagram items;
    if (!Window().Diagram().clipboardItems(items)) return false;
    const std::optional<std::string> payload = Window().Diagram().clipboard().content();
    const std::optional<VireoStudio::CarriedModel> carried =
        payload ? VireoStudio::CarriedModel::Of(*payload) : std::nullopt;
    return TakeInItems(items, kPasteOffset, carried ? &*carried : nullptr);
  });
}

bool cDocument::TakeInItems(diagram::FlowDiagram& pItems, float pOffset,
                            const VireoStudio::CarriedModel* pCarried) {
  for (const diagram::FlowNode& node : pItems.nodes()) {
    if (VireoStudio::IsPastedShape(node.Tag())) continue;
    Ui().Inform(Title(), MsgDocPasteRefused + " " + node.Tag());
    return false;
  }
  diagram::FlowDiagram& flow = Window().Diagram();
  const std::string patterns = EntitiesPatternPath();
  flow.deselectAll();
  // What the items were copied from, found while they still have their keys.
  const std::vector<cNet::PastedFrom> from =
      pCarried ? PastedFromOf(pItems, *pCarried) : std::vector<cNet::PastedFrom>();
  std::vector<diagram::FlowNode*> pasted;
  try {
    TakingBackOnFailure([&] {
      flow.pasteFrom(pItems);
      pasted = flow.SelNodes();
      MakeOffset(pOffset);
      for (size_t i = 0; i < pasted.size(); ++i)
        ShowOnlyWhatTheActivityHas(*pasted[i],
                                   pCarried ? pCarried->ModelObjectOf(from[i].element) : xml::Node());
      if (pCarried) {
        cNet().AddEntitiesLinksByPaste(net_, patterns, flow, GetLanguagesAvailablesforDoc(), false, from);
        std::vector<xml::Node> elements;
        for (const cNet::PastedFrom& item : from) elements.push_back(item.element);
        AddCarriedToBusinessProcess(*pCarried, elements);
      } else {
        cNet().AddEntitiesLinksByPaste(net_, patterns, flow, GetLanguagesAvailablesforDoc());
        AddSelectionToBusinessProcess();
      }
    });
  } catch (...) {
    TakeBackPastedItems(pasted);
    throw;
  }
  changed_ = true;
  flow.Refresh();
  return true;
}

// The document went back to what it was before the paste: the nets, the model and their
// counters. The diagram kept everything but the pasted shapes, which go with their links.
void cDocument::TakeBackPastedItems(const std::vector<diagram::FlowNode*>& pPasted) {
  diagram::FlowDiagram& flow = Window().Diagram();
  flow.deselectAll();
  for (diagram::FlowNode* node : pPasted) node->setSelected(true);
  flow.deleteSelection();
  flow.Refresh();
}

void cDocument::MakeOffset(float pOffset) {
  com::WithLocation(" cDocument.MakeOffset() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    const std::vector<diagram::FlowNode*> shapes = flow.SelNodes();
    if (shapes.empty()) return;
    Box box = BoxOf(*shapes.front());
    for (const diagram::FlowNode* shape : shapes) {
      const Box own = BoxOf(*shape);
      box = {std::min(box.left, own.left), std::min(box.top, own.top), std::max(box.right, own.right),
             std::max(box.bottom, own.bottom)};
    }
    double dx = lastPress_ ? lastPress_->X - box.left : pOffset;
    double dy = lastPress_ ? lastPress_->Y - box.top : pOffset;
    for (const diagram::FlowNode& title : flow.nodes()) {
      if (title.Selected() || title.Tag() != VireoStudio::kTitleShape) continue;
      const Box placed{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
      if (placed.Overlaps(BoxOf(title))) dy = BoxOf(title).bottom + kPasteOffset - box.top;
    }
    for (diagram::FlowNode* shape : shapes) {
      shape->setLeft(float(shape->Left() + dx));
      shape->setTop(float(shape->Top() + dy));
    }
    // The pasted links keep their bends where they stood beside their shapes.
    diagram::MoveBendsBetween(shapes, dx, dy);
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
