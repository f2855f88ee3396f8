/*
 * Builds small flow diagrams for tests and turns a whole diagram into text that can be compared.
 * The add helpers go through the diagram's own collections and return the reference these hand
 * out, so a test can keep setting properties on the new item. Describe walks the view, nodes,
 * links and selections in that order and leaves the properties shared by nodes and links to
 * DescribeItem, which writes to the same stream.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "diagram/flow_diagram.h"

// Helpers shared by the diagram tests.
namespace diagram_support {

using diagram::FlowDiagram;
using diagram::FlowItem;
using diagram::FlowLink;
using diagram::FlowNode;

inline diagram::Picture PictureOf(std::vector<uint8_t> bytes) {
  return diagram::Picture::FromBytes(std::move(bytes));
}

// A node with a key and a rectangle.
inline FlowNode& AddNode(FlowDiagram& d, const std::string& key, double left = 0, double top = 0,
                         double width = 100, double height = 50) {
  FlowNode& n = d.nodes().Add(left, top, width, height);
  n.setKey(key);
  return n;
}

// The link is made through the outgoing links of the origin node, so no diagram has to be passed.
inline FlowLink& AddLink(FlowNode& org, FlowNode& dst, const std::string& key) {
  FlowLink& l = org.OutLinks().Add(dst);
  l.setKey(key);
  return l;
}

// Keeps the order of the given pointers and reads through each one, so none may be null.
template <class Item>
std::vector<std::string> KeysOf(const std::vector<Item*>& items) {
  std::vector<std::string> keys;
  for (const Item* item : items) keys.push_back(item->Key());
  return keys;
}

inline std::vector<std::string> NodeKeys(const FlowDiagram& d) {
  std::vector<std::string> keys;
  for (const FlowNode& n : d.nodes()) keys.push_back(n.Key());
  return keys;
}

// Appends to the current line without ending it; the caller writes the line break after the item's
// own fields.
inline void DescribeItem(std::ostringstream& out, const FlowItem& i) {
  const diagram::ItemFont& f = i.Font();
  out << " key=" << i.Key() << " tag=" << i.Tag() << " text=" << i.Text() << " tip=" << i.ToolTip()
      << " drawStyle=" << i.DrawStyle() << " drawWidth=" << i.DrawWidth() << " drawColor=" << i.DrawColor()
      << " foreColor=" << i.ForeColor() << " font=" << f.Name() << "/" << f.Size() << "/" << f.Bold()
      << f.Italic() << f.Underline() << " selected=" << i.Selected() << " marked=" << i.Marked();
}

// Every member of every item and every view setting, read through the members themselves, so
// that two controls describe alike only when they hold the same.
inline std::string Describe(const FlowDiagram& d) {
  std::ostringstream out;
  // Seventeen significant digits keep different doubles different in the text; the default six
  // would print 100.0000001 as 100. The setting stays on the stream, so it also holds inside
  // DescribeItem.
  out.precision(17);
  const diagram::ViewSettings& v = d.view();
  out << "view " << v.BackColor << " " << v.GridColor << " " << v.xGrid << " " << v.yGrid << " "
      << v.GridStyle << " " << v.xZoom << " " << v.yZoom << " " << v.ShowGrid << " " << v.SnapToGrid << " "
      << v.xScroll << " " << v.yScroll << "\n";
  for (const FlowNode& n : d.nodes()) {
    out << "node " << n.Index() << " at " << n.Left() << "," << n.Top() << " " << n.Width() << "x"
        << n.Height() << " shape=" << n.Shape() << " orient=" << n.ShapeOrientation()
        << " align=" << n.Alignment() << " auto=" << n.AutoSize() << " picPos=" << n.PicturePosition()
        << " fill=" << n.FillColor() << " transparent=" << n.Transparent() << " sizeable=" << n.Sizeable()
        << " picture=" << n.Picture().bytes().size() << " out=" << n.OutLinks().Count()
        << " in=" << n.InLinks().Count();
    DescribeItem(out, n);
    out << "\n";
  }
  for (const FlowLink& l : d.links()) {
    // A link is identified by the indices of its end nodes, so the same link between reordered
    // nodes describes differently.
    out << "link " << l.Org().Index() << "->" << l.Dst().Index() << " style=" << l.LinkStyle() << " points=";
    for (const diagram::Point& p : l.ExtraPoints().all()) out << "(" << p.X << "," << p.Y << ")";
    DescribeItem(out, l);
    out << "\n";
  }
  out << "selected nodes";
  for (const FlowNode* n : d.SelNodes()) out << " " << n->Index();
  out << "; links";
  for (const FlowLink* l : d.SelLinks()) out << " " << l->Org().Index() << "->" << l->Dst().Index();
  out << "\n";
  return out.str();
}

}  // namespace diagram_support
