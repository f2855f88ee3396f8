// A pattern net drawn for an insertion, straight into a net or through the clipboard.
#include "pattern_drawing.h"

#include <utility>

#include "net/cNet.h"

namespace {

constexpr const char* kTitleKind = "TitleEntity";

// Removes the title shapes from a diagram a pattern was drawn on, with their links.
void RemoveTitles(diagram::FlowDiagram& pFlow) {
  pFlow.deselectAll();
  for (diagram::FlowNode& node : pFlow.nodes())
    if (node.Tag() == kTitleKind) node.setSelected(true);
  pFlow.deleteSelection();
}

}  // namespace

namespace VireoStudio {

void DrawPattern(const xml::Node& pNet, diagram::FlowDiagram& pFlow) {
  diagram::FlowDiagram pictures;
  cNet().Draw(pFlow, pNet, pictures);
  RemoveTitles(pFlow);
}

bool CopyPattern(const xml::Node& pNet, std::shared_ptr<diagram::DiagramClipboard> pClipboard) {
  diagram::FlowDiagram drawn(pClipboard);
  DrawPattern(pNet, drawn);
  drawn.selectAll();
  if (drawn.copy()) return true;
  pClipboard->clear();
  return false;
}

}  // namespace VireoStudio
