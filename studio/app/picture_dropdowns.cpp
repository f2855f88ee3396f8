#include "picture_dropdowns.h"

#include "com/com_error.h"
#include "tool_model.h"

namespace VireoStudio {

namespace {

const std::vector<PictureDropDown>& PictureDropDowns() {
  static const std::vector<PictureDropDown> dropDowns = {
      {"ID_GridStyle", {{0, "ID_GridDots"}, {1, "ID_GridLines"}, {2, "ID_GridDotLines"}}},
      {"ID_DrawWidth",
       {{1, "ID_BorderW1"}, {2, "ID_BorderW2"}, {3, "ID_BorderW3"}, {4, "ID_BorderW4"}, {5, "ID_BorderW5"}}},
      {"ID_ShapeAligment",
       {{0, "ID_Top-Left"},
        {1, "ID_Middle-Left"},
        {2, "ID_Bottom-Left"},
        {3, "ID_Top-Right"},
        {4, "ID_Middle-Right"},
        {5, "ID_Bottom-Right"},
        {6, "ID_Top-Middle"},
        {7, "ID_Middle-Middle"},
        {8, "ID_Bottom-Middle"}}},
      {"ID_ShapeAutoSize",
       {{0, "ID_AutoSizeNone"},
        {1, "ID_AutoSizePictureToNode"},
        {2, "ID_AutoSizeNodeToPicture"},
        {3, "ID_AutoSizeNodeToText"}}},
      {"ID_ShapeBorderStyle",
       {{0, "ID_BorderSolid"},
        {1, "ID_BorderDash"},
        {2, "ID_BorderDot"},
        {3, "ID_BorderDashDot"},
        {4, "ID_BorderDashDotDot"},
        {5, "ID_BorderTransparent"}}},
      {"ID_PicturePosition",
       {{0, "ID_PictureLeftTop"},
        {1, "ID_PictureLeftMiddle"},
        {2, "ID_PictureLeftBottom"},
        {3, "ID_PictureRightTop"},
        {4, "ID_PictureRigthMiddle"},
        {5, "ID_PictureRigthBottom"},
        {6, "ID_PictureCenterTop"},
        {7, "ID_PictureCenterMiddle"},
        {8, "ID_PictureCenterBottom"},
        {9, "ID_PictureRelativeToText"}}},
      {"ID_ShapeRotate", {{0, "ID_Rotate0"}, {1, "ID_Rotate90"}, {2, "ID_Rotate180"}, {3, "ID_Rotate270"}}},
      {"ID_Shape",
       {{0, "ID_ShapeEllipse"},
        {1, "ID_ShapeRectangle"},
        {2, "ID_ShapeRoundRect"},
        {3, "ID_ShapeDiamond"},
        {4, "ID_NorthTriangle"},
        {5, "ID_ShapeSouthTriangle"},
        {6, "ID_ShapeEastTriangle"},
        {7, "ID_ShapeWestTriangle"},
        {8, "ID_ShapeHexagon"},
        {9, "ID_ShapeRectEdgeBump"},
        {10, "ID_ShapeRectEdgeEtched"},
        {11, "ID_ShapeRectEdgeRaised"},
        {12, "ID_ShapeRectEdgeSunken"},
        {13, "ID_ShapeTriangleRectangle"},
        {14, "ID_ShapePentagon"},
        {15, "ID_ShapeOctogon"},
        {50, "ID_ShapeProcess"},
        {51, "ID_ShapeAlternateProcess"},
        {52, "ID_ShapeDesicion"},
        {53, "ID_ShapeData"},
        {54, "ID_ShapePredefinedProcess"},
        {55, "ID_ShapeInternalStorage"},
        {56, "ID_ShapeDocument"},
        {57, "ID_ShapeMultiDocument"},
        {58, "ID_ShapeTermination"},
        {59, "ID_ShapePreparation"},
        {60, "ID_ShapeManualInput"},
        {61, "ID_ShapeManualOperation"},
        {62, "ID_ShapeConnector"},
        {63, "ID_ShapeOffPageConnection"},
        {64, "ID_ShapeCard"},
        {65, "ID_ShapePunchedTape"},
        {66, "ID_ShapeSummingJunction"},
        {67, "ID_ShapeOr"},
        {68, "ID_ShapeCollate"},
        {69, "ID_ShapeSort"},
        {70, "ID_ShapeExtract"},
        {71, "ID_ShapeMerge"},
        {72, "ID_ShapeStoredData"},
        {73, "ID_ShapeDelay"},
        {74, "ID_ShapeSequentialAccessStorage"},
        {75, "ID_ShapeMagneticDisk"},
        {76, "ID_ShapeDirectAccessStorage"},
        {77, "ID_ShapeDisplay"},
        {78, "ID_ShapeTransport"},
        {79, "ID_ShapeProcessIso9000"}}},
  };
  return dropDowns;
}

}  // namespace

const char* PictureDropDown::EntryOf(int32_t value) const {
  for (const auto& [entryValue, entry] : entries)
    if (entryValue == value) return entry;
  return nullptr;
}

const PictureDropDown& PictureDropDownOf(const std::string& button) {
  for (const PictureDropDown& dropDown : PictureDropDowns())
    if (SameToolId(dropDown.button, button)) return dropDown;
  com::Raise(com::kSubscriptOutOfRange);
}

}  // namespace VireoStudio
