/*
 * Checks how a diagram node fits its size to its text or picture. The node gets content sizes from
 * an installed ContentMeasure, so a fake with simple arithmetic is installed through a
 * ContentMeasureScope to make the expected bounds predictable. A table covers the modes and later
 * changes to the content, and two further tests cover the links and change events, and nodes
 * without a measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "diagram/content_measure.h"
#include "diagram/diagram_codes.h"
#include "diagram_support.h"

using namespace diagram_support;
using diagram::Rect;

namespace {

// Each character is as wide as the font's size and each line twice as high; a picture's two
// bytes are its width and height, and a picture whose first byte is 0 cannot be read.
class FakeMeasure : public diagram::ContentMeasure {
 public:
  diagram::Size textSize(const std::string& text, const diagram::ItemFont& font) const override {
    std::istringstream lines(text);
    size_t longest = 0, count = 0;
    // An empty text yields no line at all and so measures 0 by 0; a newline at the very end adds
    // no line either.
    for (std::string line; std::getline(lines, line); ++count) longest = std::max(longest, line.size());
    return {double(longest) * font.Size(), double(count) * 2 * font.Size()};
  }
  std::optional<diagram::Size> pictureSize(const diagram::Picture& picture) const override {
    const std::vector<uint8_t>& bytes = picture.bytes();
    if (bytes.at(0) == 0) return std::nullopt;
    return diagram::Size{double(bytes.at(0)), double(bytes.at(1))};
  }
};

// No fitted size in the table is 100 by 50, so a node that kept its size cannot be mistaken for
// one that was refitted.
constexpr Rect kStart{10, 20, 100, 50};

struct FitCase {
  const char* name;
  int32_t mode;
  std::string text;
  std::vector<uint8_t> picture;  // none when empty
  // a change made after the mode is set
  std::function<void(FlowNode&)> change;
  Rect expected;
};

// The text rows work out with a font size of 8 and 4 units of margin in each direction: "abcd" is
// 4 * 8 + 4 = 36 wide and 2 * 8 + 4 = 20 high. At size 8.5, "abc" needs 25.5 + 4 = 29.5, which
// rounds up to 30. An empty text would need only 4, so the least size of 16 applies.
const std::vector<FitCase> kCases = {
    {"the picture's size", diagram::kAutoSizeNodeToPicture, "Text", {30, 40}, nullptr, {10, 20, 30, 40}},
    {"no picture keeps the size", diagram::kAutoSizeNodeToPicture, "Text", {}, nullptr, kStart},
    {"an unreadable picture keeps the size", diagram::kAutoSizeNodeToPicture, "", {0, 9}, nullptr, kStart},
    {"a new picture",
     diagram::kAutoSizeNodeToPicture,
     "",
     {30, 40},
     [](FlowNode& n) {
       n.setPicture(PictureOf({60, 25}));
     },
     {10, 20, 60, 25}},
    {"one line with the margins", diagram::kAutoSizeNodeToText, "abcd", {}, nullptr, {10, 20, 36, 20}},
    {"two lines, the longer one's width",
     diagram::kAutoSizeNodeToText,
     "ab\nabcde",
     {},
     nullptr,
     {10, 20, 44, 36}},
    {"parts of a unit round up",
     diagram::kAutoSizeNodeToText,
     "abc",
     {},
     [](FlowNode& n) { n.Font().setSize(8.5); },
     {10, 20, 30, 21}},
    {"an empty text keeps the least size", diagram::kAutoSizeNodeToText, "", {}, nullptr, {10, 20, 16, 16}},
    {"a new font size",
     diagram::kAutoSizeNodeToText,
     "abcd",
     {},
     [](FlowNode& n) { n.Font().setSize(10); },
     {10, 20, 44, 24}},
    {"a whole new font",
     diagram::kAutoSizeNodeToText,
     "abcd",
     {},
     [](FlowNode& n) {
       // The model font belongs to a diagram that is gone once the lambda returns. Assigning a
       // whole font must refit the node just as setSize does, here to 4 * 12 + 4 = 52 by 28.
       FlowDiagram other;
       FlowNode& model = other.nodes().Add(0, 0, 1, 1);
       model.Font().setSize(12);
       n.Font().assign(model.Font());
     },
     {10, 20, 52, 28}},
    {"a new text",
     diagram::kAutoSizeNodeToText,
     "abcd",
     {},
     [](FlowNode& n) { n.setText("abcdef"); },
     {10, 20, 52, 20}},
    {"the text's mode ignores the picture",
     diagram::kAutoSizeNodeToText,
     "abcd",
     {30, 40},
     nullptr,
     {10, 20, 36, 20}},
    {"no mode keeps the size",
     diagram::kAutoSizeNone,
     "abcd",
     {30, 40},
     [](FlowNode& n) { n.setText("abcdef"); },
     kStart},
    {"a picture fitted to the node keeps the size",
     diagram::kAutoSizePictureToNode,
     "abcd",
     {30, 40},
     nullptr,
     kStart},
    {"a size set by hand stays until the content changes",
     diagram::kAutoSizeNodeToText,
     "abcd",
     {},
     [](FlowNode& n) {
       // Setting the bounds does not trigger a fit, even though the node is still in its text
       // mode.
       n.setBounds({5, 5, 80, 80});
     },
     {5, 5, 80, 80}},
    {"a node left in its mode refits on a change",
     diagram::kAutoSizeNodeToText,
     "abcd",
     {},
     [](FlowNode& n) {
       // The refit keeps the corner set here, not the starting one, and "ab" then needs 2 * 8 + 4
       // = 20 in width.
       n.setBounds({5, 5, 80, 80});
       n.setText("ab");
     },
     {5, 5, 20, 20}},
};

TEST(DiagramAutoSize, ANodeTakesTheSizeOfItsPictureOrTextKeepingItsTopLeft) {
  FakeMeasure measure;
  // Declared after the measure and so destroyed before it, which keeps the installed pointer valid
  // for as long as the scope lasts.
  diagram::ContentMeasureScope scope(&measure);
  for (const FitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FlowDiagram d;
    FlowNode& n = AddNode(d, "A", kStart.left, kStart.top, kStart.width, kStart.height);
    n.setText(c.text);
    if (!c.picture.empty()) n.setPicture(PictureOf(c.picture));
    // Text and picture are already in place, so setting the mode has to do the first fit by
    // itself; the change that follows then tests a later refit.
    n.setAutoSize(c.mode);
    if (c.change) c.change(n);
    EXPECT_EQ(n.bounds(), c.expected);
  }
}

TEST(DiagramAutoSize, TheLinksFollowAResizedNodeAndTheViewHearsOfTheNewSize) {
  FakeMeasure measure;
  diagram::ContentMeasureScope scope(&measure);
  FlowDiagram d;
  FlowNode& a = AddNode(d, "A", 0, 0, 100, 50);
  FlowNode& b = AddNode(d, "B", 300, 0, 100, 50);
  FlowLink& link = AddLink(a, b, "L");
  a.setText("abcd");
  // Counting starts after the text is set, so only the events raised by setAutoSize are seen.
  int geometry = 0;
  d.NodeChangedEvent.Subscribe([&](FlowNode&, diagram::ItemChange change) {
    if (change == diagram::ItemChange::Geometry) ++geometry;
  });
  a.setAutoSize(diagram::kAutoSizeNodeToText);
  EXPECT_EQ(geometry, 1);
  // Node A shrinks from 100 by 50 to 36 by 20, which moves its centre to (18, 10), and the link's
  // first point goes with it.
  EXPECT_EQ(link.ExtraPoints().Item(0), (diagram::Point{18, 10}));
}

TEST(DiagramAutoSize, WithoutAMeasureEveryModeLeavesTheSize) {
  // The test means something only if no measure is left installed by an earlier scope.
  ASSERT_EQ(diagram::InstalledContentMeasure(), nullptr);
  FlowDiagram d;
  FlowNode& n = AddNode(d, "A", kStart.left, kStart.top, kStart.width, kStart.height);
  n.setPicture(PictureOf({30, 40}));
  for (int32_t mode : {diagram::kAutoSizeNodeToText, diagram::kAutoSizeNodeToPicture}) {
    n.setAutoSize(mode);
    // Adding the mode makes the text differ in each round, so each call is a real change of
    // content.
    n.setText("abcdef" + std::to_string(mode));
    EXPECT_EQ(n.bounds(), kStart) << mode;
  }
}

}  // namespace
