/*
 * Works out the size a node takes from its text or picture, using the measure passed in rather
 * than the installed one. The installed pointer is shared by the whole process and not owned here.
 */
#include "content_measure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "diagram_codes.h"
#include "flow_node.h"

namespace diagram {

namespace {

const ContentMeasure* gMeasure = nullptr;

Size TextBox(const FlowNode& node, const ContentMeasure& measure) {
  Size text = measure.textSize(node.Text(), node.Font());
  // The margin counts twice, once per side: a length of 20.3 becomes 24.3 and rounds up to 25,
  // while 5 becomes 9 and is raised to 16.
  auto side = [](double length, double least) {
    return std::max(least, std::ceil(length + 2 * kNodeTextMargin));
  };
  return {side(text.width, kFittedTextMinimum.width), side(text.height, kFittedTextMinimum.height)};
}

}  // namespace

const ContentMeasure* InstallContentMeasure(const ContentMeasure* measure) {
  return std::exchange(gMeasure, measure);
}

const ContentMeasure* InstalledContentMeasure() { return gMeasure; }

std::optional<Size> FittedSize(const FlowNode& node, const ContentMeasure* measure) {
  if (!measure) return std::nullopt;
  switch (node.AutoSize()) {
    case kAutoSizeNodeToText:
      return TextBox(node, *measure);
    case kAutoSizeNodeToPicture:
      if (node.Picture().isEmpty()) return std::nullopt;
      return measure->pictureSize(node.Picture());
    default:
      return std::nullopt;
  }
}

}  // namespace diagram
