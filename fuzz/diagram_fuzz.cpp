// The diagram file format: a file that reads writes a file that reads again to the same text,
// through memory and through a saved file alike, and a part of it written alone reads too.

#include <span>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "fs/temp_folder.h"
#include "fuzz_support.h"

namespace {

const fs::TempFolder& Folder() {
  static const fs::TempFolder folder{"flowquill-fuzz"};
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

// A control that holds a diagram takes the file whole or, when it is refused, keeps what it held.
void CheckReplacing(std::span<const uint8_t> bytes, const std::string* readText) {
  static const std::string kHeld =
      "<FlowDiagram Version=\"1\"><Nodes><Node Key=\"held\" Text=\"kept\"/><Node/></Nodes>"
      "<Links><Link Org=\"1\" Dst=\"2\"><Point X=\"0\" Y=\"0\"/><Point X=\"9\" Y=\"9\"/></Link></Links>"
      "</FlowDiagram>";
  diagram::FlowDiagram control;
  diagram::ReadDiagram(kHeld, control);
  const std::string held = diagram::WriteDiagram(control);
  try {
    control.loadBytes(bytes);
  } catch (const com::ComError&) {
    fuzz::Require(readText == nullptr, "a control refuses a file that reads");
    fuzz::Require(diagram::WriteDiagram(control) == held, "a refused file changed the control");
    return;
  }
  fuzz::Require(readText != nullptr, "a control takes a file that does not read");
  fuzz::Require(diagram::WriteDiagram(control) == *readText, "a control holds other than the file it took");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  diagram::FlowDiagram first;
  const bool reads = Reads(fuzz::Text(data, size), first);
  const std::string text = reads ? diagram::WriteDiagram(first) : std::string();
  CheckReplacing({data, size}, reads ? &text : nullptr);
  if (!reads) return 0;
  diagram::FlowDiagram second;
  fuzz::Require(Reads(text, second), "a written diagram does not read again");
  fuzz::Require(diagram::WriteDiagram(second) == text, "a diagram written, read and written again differs");
  CheckSavedFile(second, text);
  CheckPart(second);
  return 0;
}
