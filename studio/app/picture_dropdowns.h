#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VireoStudio {

// A drop-down button that shows a diagram property's value by borrowing the picture of the
// entry of its menu that stands for the value, and keeps the value in its tag.
struct PictureDropDown {
  const char* button;
  // The values with an entry, and the entry's tool id.
  std::vector<std::pair<int32_t, const char*>> entries;

  // The entry of the value; nullptr when the value has none.
  const char* EntryOf(int32_t value) const;
};

// The picture drop-downs by their button's id: "ID_GridStyle", "ID_DrawWidth",
// "ID_ShapeAligment", "ID_ShapeAutoSize", "ID_ShapeBorderStyle", "ID_PicturePosition",
// "ID_ShapeRotate" and "ID_Shape" (the diagram control's shape numbers). An unknown id raises 9.
const PictureDropDown& PictureDropDownOf(const std::string& button);

}  // namespace VireoStudio
