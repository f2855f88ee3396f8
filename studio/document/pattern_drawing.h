#pragma once

#include <memory>

#include "diagram/diagram_clipboard.h"
#include "diagram/flow_diagram.h"
#include "xml/xml.h"

namespace VireoStudio {

// Draws the pattern net `pNet` (the root of a pattern file) onto `pFlow` as an insertion takes
// it: every shape and link but the pattern's title shapes, which a net already has.
void DrawPattern(const xml::Node& pNet, diagram::FlowDiagram& pFlow);

// Puts the pattern net's shapes and links on `pClipboard` in the form a diagram's paste reads,
// so that the document's Paste adds them to its current net. A pattern with nothing to insert
// empties the clipboard, so that no earlier copy is pasted in its place; false then.
bool CopyPattern(const xml::Node& pNet, std::shared_ptr<diagram::DiagramClipboard> pClipboard);

}  // namespace VireoStudio
