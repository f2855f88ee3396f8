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

// The points of a control link between the nodes of `flowLink` from the stored list, by their
// position in it: the start point from the first, the end point from the last, the ones between
// as bend points in order. An end the list does not hold (an empty list, or one of a single
// point for the end) is its node's centre in whole units, as a save writes it.
std::vector<diagram::Point> StoredLinkPoints(const diagram::FlowLink& flowLink, const xml::Node& link);
// Gives a new control link its stored points back: those of StoredLinkPoints.
void RestoreLinkPoints(diagram::FlowLink& flowLink, const xml::Node& link);

}  // namespace VireoCanvas
