// The diagram file format: a file that reads writes a file that reads again to the same text,
// through memory and through a saved file alike, and a part of it written alone reads too.

#include <string>
#include <vector>

#include "com/com_error.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "fuzz_support.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder;
  return folder;
}

bool Reads(std::string_view text, diagram::FlowDiagram& into) {
  try {
    diagram::ReadDiagram(text, into);
    return true;
  } catch (const com::ComError&) {
    return false;
  }
}

void CheckSavedFile(const diagram::FlowDiagram& diagram, const std::string& text) {
  const std::string path = Folder().file("saved.fdg");
  diagram.SaveFile(path);
  diagram::FlowDiagram reopened;
  reopened.LoadFile(path);
  fuzz::Require(diagram::WriteDiagram(reopened) == text, "a saved diagram file reopens different");
}

// Every node with the links among them, written as a part, reads as a diagram of that many.
void CheckPart(diagram::FlowDiagram& diagram) {
  std::vector<diagram::FlowNode*> nodes;
  for (int32_t index = 1; index <= diagram.nodes().Count(); ++index)
    nodes.push_back(&diagram.nodes().Item(index));
  diagram::FlowDiagram part;
  fuzz::Require(Reads(diagram::WriteDiagramPart(diagram, nodes), part), "a diagram's part does not read");
  fuzz::Require(part.nodes().Count() == diagram.nodes().Count() && part.linkCount() == diagram.linkCount(),
                "a diagram's whole part reads with other items");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  diagram::FlowDiagram first;
  if (!Reads(fuzz::Text(data, size), first)) return 0;
  const std::string text = diagram::WriteDiagram(first);
  diagram::FlowDiagram second;
  fuzz::Require(Reads(text, second), "a written diagram does not read again");
  fuzz::Require(diagram::WriteDiagram(second) == text, "a diagram written, read and written again differs");
  CheckSavedFile(second, text);
  CheckPart(second);
  return 0;
}
