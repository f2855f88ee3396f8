#include "net/link_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "net/cExtraPoint.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoCanvas {

namespace {

// A stored point as the control takes it: the absolute values of its coordinates.
diagram::Point StoredPoint(const xml::Node& point) {
  return {static_cast<double>(std::llabs(ReadNumber(point, "CoordX"))),
          static_cast<double>(std::llabs(ReadNumber(point, "CoordY")))};
}

// Where a link meets a shape whose end the file does not hold: the shape's centre, in the whole
// units a save writes, so that a net drawn and saved draws again as it was drawn.
diagram::Point WholeCentre(const diagram::FlowNode& node) {
  const diagram::Point centre = node.bounds().center();
  return {static_cast<double>(WholeNumber(centre.X)), static_cast<double>(WholeNumber(centre.Y))};
}

}  // namespace

void SaveLinkPoints(const xml::Node& link, const diagram::FlowLink& flowLink,
                    const std::string& patternPath) {
  xml::Node stored = Field(link, "ExtraPoints");
  const diagram::LinkPoints& points = flowLink.ExtraPoints();
  cExtraPoint maker;
  std::vector<xml::Node> made;
  for (int32_t i = 0; i < points.Count(); ++i) {
    diagram::Point p = points.Item(i);
    made.push_back(maker.Create(patternPath, WholeNumber(std::fabs(p.X)), WholeNumber(std::fabs(p.Y)), i));
  }
  // A list that already reads as the one made is left as it stands: writing it again would give
  // the same markup.
  const std::vector<xml::Node> held = xml::ChildElements(stored, "ExtraPoint");
  if (held.size() == made.size() &&
      std::equal(held.begin(), held.end(), made.begin(),
                 [](const xml::Node& a, const xml::Node& b) { return a.xml() == b.xml(); }))
    return;
  for (const xml::Node& point : held) stored.removeChild(point);
  for (const xml::Node& point : made) stored.appendChild(point);
}

std::vector<diagram::Point> StoredLinkPoints(const diagram::FlowLink& flowLink, const xml::Node& link) {
  std::vector<diagram::Point> points = {WholeCentre(flowLink.Org()), WholeCentre(flowLink.Dst())};
  std::vector<xml::Node> stored = Field(link, "ExtraPoints").childNodes();
  if (stored.empty()) return points;
  points.front() = StoredPoint(stored.front());
  if (stored.size() < 2) return points;
  points.back() = StoredPoint(stored.back());
  for (size_t i = 1; i + 1 < stored.size(); ++i) points.insert(points.end() - 1, StoredPoint(stored[i]));
  return points;
}

void RestoreLinkPoints(diagram::FlowLink& flowLink, const xml::Node& link) {
  flowLink.ExtraPoints().assign(StoredLinkPoints(flowLink, link));
}

}  // namespace VireoCanvas
