#pragma once

#include "diagram/content_measure.h"

namespace diagram_view {

// The measure of node contents with Qt's fonts and image readers: texts are laid out as the node
// painter lays them out (node_layout.h) with room enough never to wrap, and a picture's size
// is its image's size in pixels, read from the image's header. Needs a running QGuiApplication
// when it measures.
class QtContentMeasure : public diagram::ContentMeasure {
 public:
  diagram::Size textSize(const std::string& text, const diagram::ItemFont& font) const override;
  std::optional<diagram::Size> pictureSize(const diagram::Picture& picture) const override;
};

// One measure for the whole program, to install with diagram::InstallContentMeasure.
const QtContentMeasure& ProgramContentMeasure();

}  // namespace diagram_view
