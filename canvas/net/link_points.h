#pragma once

#include <string>
#include <vector>

#include "diagram/geometry.h"
#include "xml/xml.h"

namespace diagram {
class FlowLink;
}

// A link's points between its `ExtraPoints` and the control link. The stored list holds every
// point of the control link in order, both end points included, each as the absolute values of
// its coordinates in whole numbers.
namespace VireoCanvas {

// Rewrites the whole stored list from the control link's points, made from the "ExtraPoint"
// template of `patternPath`.
void SaveLinkPoints(const xml::Node& link, const diagram::FlowLink& flowLink, const std::string& patternPath);

// Gives a new control link (which holds its two end points) its stored points back, by their
// position in the list: the start point from the first, the end point from the last, the ones
// between as bend points in order. An empty list leaves the link as it is; a list of one point
// sets only the start point.
void RestoreLinkPoints(diagram::FlowLink& flowLink, const xml::Node& link);
// The points RestoreLinkPoints gives a new control link between the nodes of `flowLink`.
std::vector<diagram::Point> StoredLinkPoints(const diagram::FlowLink& flowLink, const xml::Node& link);

}  // namespace VireoCanvas
