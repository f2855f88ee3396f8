#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flow_diagram.h"

// The flow-diagram control's own file format, an XML document:
//
//   <FlowDiagram Version="1">
//     <View BackColor GridColor xGrid yGrid GridStyle xZoom yZoom ShowGrid SnapToGrid xScroll yScroll/>
//     <Pictures><Picture Id="1" dt:dt="bin.base64">(the image file's bytes)</Picture>...</Pictures>
//     <Nodes>
//       <Node Key Tag Text ToolTip Left Top Width Height Shape ShapeOrientation Alignment AutoSize
//             PicturePosition DrawStyle DrawWidth FillColor ForeColor DrawColor Transparent Sizeable
//             Picture="1" Selected="2" Marked="1"><Font Name Size Bold Italic Underline/></Node>...
//     </Nodes>
//     <Links>
//       <Link Org="1" Dst="2" Key Tag Text ToolTip LinkStyle DrawStyle DrawWidth DrawColor ForeColor
//             Selected Marked><Font .../><Point X Y/>...</Link>...
//     </Links>
//   </FlowDiagram>
//
// Nodes come in Index order and links in drawing order. A link names its nodes by their place
// in the Nodes list, counted from 1, since keys may be "". A picture shared by several nodes is
// stored once. Selected holds the item's place in the selection order and is left out for an
// item that is not selected, as Picture is for a node without one. Numbers are decimal texts
// (colours as signed 32-bit numbers), truth values "1" or "0". An item's attribute (or its
// Font element) is written only where it differs from a new item's, and one left out reads as
// that default.
namespace diagram {

// The whole content and view settings of a control.
std::string WriteDiagram(const FlowDiagram& diagram);
// The given nodes, in that order, and the links among them, without view settings or selection.
std::string WriteDiagramPart(const FlowDiagram& diagram, const std::vector<FlowNode*>& nodes);
// Reads a file's text into `into`, a control holding nothing. Raises kInvalidFileFormat (321)
// for text that is not such a file or holds a value it cannot take.
void ReadDiagram(std::string_view text, FlowDiagram& into);

}  // namespace diagram
