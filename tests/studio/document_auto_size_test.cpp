/*
 * Fits a selected shape to its text under a fixed text measure, so the expected size does not
 * depend on fonts. The same size is read twice, from the drawn node and from the net's XML, and
 * the two must agree before the change, after it and after an undo.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagram/content_measure.h"
#include "diagram/diagram_codes.h"
#include "model_drawing.h"

namespace {

using studio_test::ModelDrawing;

// Every text is 50 by 10 units; pictures cannot be read.
class FixedMeasure : public diagram::ContentMeasure {
 public:
  diagram::Size textSize(const std::string&, const diagram::ItemFont&) const override { return {50, 10}; }
  std::optional<diagram::Size> pictureSize(const diagram::Picture&) const override { return std::nullopt; }
};

class DocumentAutoSize : public ModelDrawing {
 protected:
  std::string Size(const std::string& key) const {
    // The casts drop fractions, so sizes compare as whole units, in the same "54x16" form that
    // SizeInNet builds from the XML.
    const diagram::FlowNode& node = Flow().nodes().Item(key);
    return std::to_string(int(node.Width())) + "x" + std::to_string(int(node.Height()));
  }
  std::string SizeInNet(const std::string& key) const {
    return Text(Entity(key), "Properties/Width") + "x" + Text(Entity(key), "Properties/Height");
  }

  // Declared before the scope that takes its address: members are destroyed in reverse order, so
  // the measure outlives the scope.
  FixedMeasure measure;
  diagram::ContentMeasureScope scope{&measure};
};

TEST_F(DocumentAutoSize, FittingTheSelectedActivityToItsTextIsStoredInTheNetAndUndone) {
  const std::string activity = Draw("Activity", 100, 100);
  const std::string other = Draw("Activity", 300, 100);
  Flow().deselectAll();
  Flow().nodes().Item(activity).setSelected(true);
  document->SaveNet();
  const std::string before = Size(activity);
  ASSERT_EQ(SizeInNet(activity), before);
  // A shape already 54 by 16 would let the later checks pass without any fitting.
  ASSERT_NE(before, "54x16");
  const int32_t left = int32_t(Flow().nodes().Item(activity).Left());

  document->ChangeEntityAutoSize(diagram::kAutoSizeNodeToText);
  // The measured 50 by 10 gains 4 in width and 6 in height.
  EXPECT_EQ(Size(activity), "54x16");
  EXPECT_EQ(Flow().nodes().Item(activity).Left(), left);
  EXPECT_EQ(SizeInNet(activity), "54x16");
  EXPECT_EQ(Text(Entity(activity), "Properties/AutoSize"), "3");
  EXPECT_EQ(Size(other), before) << "a shape left out of the selection keeps its size";

  document->Undo();
  EXPECT_EQ(Size(activity), before);
  EXPECT_EQ(SizeInNet(activity), before);
  document->Redo();
  EXPECT_EQ(Size(activity), "54x16");
}

}  // namespace
