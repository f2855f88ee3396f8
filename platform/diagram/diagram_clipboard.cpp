// The clipboard members of the flow-diagram control.
#include "diagram_clipboard.h"

#include "com/com_error.h"
#include "diagram_file.h"
#include "flow_diagram.h"

namespace diagram {

namespace {

// Reads the clipboard's payload into `into`; false when there is none, when it is no diagram
// or when it holds no node.
bool ReadClipboard(const DiagramClipboard& clipboard, FlowDiagram& into) {
  std::optional<std::string> payload = clipboard.content();
  if (!payload) return false;
  try {
    ReadDiagram(*payload, into);
  } catch (const com::ComError&) {
    return false;
  }
  return into.nodes().Count() > 0;
}

}  // namespace

bool FlowDiagram::copy() {
  std::vector<FlowNode*> nodes = SelNodes();
  if (nodes.empty()) return false;
  clipboard_->setContent(WriteDiagramPart(*this, nodes));
  return true;
}

bool FlowDiagram::canPaste() const {
  FlowDiagram probe;
  return ReadClipboard(*clipboard_, probe);
}

bool FlowDiagram::clipboardItems(FlowDiagram& into) const {
  if (ReadClipboard(*clipboard_, into)) return true;
  into.nodes().Clear();
  return false;
}

bool FlowDiagram::paste() {
  FlowDiagram pasted;
  if (!clipboardItems(pasted)) return false;
  adopt(pasted, true);
  return true;
}

}  // namespace diagram
