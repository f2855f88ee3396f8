#pragma once

#include <optional>
#include <string>

#include "flow_item.h"
#include "geometry.h"
#include "picture.h"

namespace diagram {

class FlowNode;

struct Size {
  double width = 0;
  double height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The space a node's painter leaves between the node's edge and its text.
inline constexpr double kNodeTextMargin = 2;
// The least size a node fitted to its text gets, so that an empty or tiny text keeps a shape
// that can still be seen and grabbed.
inline constexpr Size kFittedTextMinimum{16, 16};

// Measures what a node shows, in diagram units at a zoom of 100. The model has no fonts and
// decodes no images: the program's windowing layer installs one measure for the whole process.
class ContentMeasure {
 public:
  virtual ~ContentMeasure() = default;
  // The text laid out in the font, one line for each line of the text, without margins.
  virtual Size textSize(const std::string& text, const ItemFont& font) const = 0;
  // The picture's own size; nullopt when its bytes are no image that can be read.
  virtual std::optional<Size> pictureSize(const Picture& picture) const = 0;
};

// The measure the nodes fit themselves with; null (the start) leaves the size of nodes fitted to
// their text or picture as it is. Returns the measure installed before.
const ContentMeasure* InstallContentMeasure(const ContentMeasure* measure);
const ContentMeasure* InstalledContentMeasure();

// Installs a measure for the scope's life and puts back the one before.
class ContentMeasureScope {
 public:
  explicit ContentMeasureScope(const ContentMeasure* measure) : before_(InstallContentMeasure(measure)) {}
  ~ContentMeasureScope() { InstallContentMeasure(before_); }
  ContentMeasureScope(const ContentMeasureScope&) = delete;
  ContentMeasureScope& operator=(const ContentMeasureScope&) = delete;

 private:
  const ContentMeasure* before_;
};

// The size the node's AutoSize gives it, measured by `measure`: the picture's size, or the
// text's size with the text margin on each side rounded up to whole units and never below
// kFittedTextMinimum. Nullopt leaves the size: another mode, no measure, or no readable picture.
std::optional<Size> FittedSize(const FlowNode& node, const ContentMeasure* measure);

}  // namespace diagram
