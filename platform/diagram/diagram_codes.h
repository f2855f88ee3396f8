#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The numeric codes of the flow-diagram control, each table in one place with the text form of
// every value. Nodes and links store whatever number they are given and the file keeps it, so a
// code missing from a table still travels unchanged; the tables say what the known ones mean and
// how the view draws them (an unknown shape is drawn as a rectangle, an unknown link style as a
// polyline).
namespace diagram {

struct CodeText {
  int32_t code;
  std::string_view text;
};

// The text form of `code` in `table`; "" when the table does not hold it.
std::string_view CodeName(std::span<const CodeText> table, int32_t code);

// One table after the other.
template <size_t A, size_t B>
constexpr std::array<CodeText, A + B> JoinCodes(const std::array<CodeText, A>& a,
                                                const std::array<CodeText, B>& b) {
  std::array<CodeText, A + B> out{};
  for (size_t i = 0; i < A; ++i) out[i] = a[i];
  for (size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// `Shape` of a node: its outline inside the node's rectangle. The basic forms take 0 to 15, the
// flowchart symbols 50 to 79; the numbers between have no shape.
enum ShapeCode : int32_t {
  kShapeEllipse = 0,
  kShapeRectangle = 1,
  kShapeRoundRectangle = 2,
  kShapeDiamond = 3,
  kShapeNorthTriangle = 4,
  kShapeSouthTriangle = 5,
  kShapeEastTriangle = 6,
  kShapeWestTriangle = 7,
  kShapeHexagon = 8,
  kShapeRectEdgeBump = 9,  // the four rectangles with a sculpted edge
  kShapeRectEdgeEtched = 10,
  kShapeRectEdgeRaised = 11,
  kShapeRectEdgeSunken = 12,
  kShapeRightTriangle = 13,
  kShapePentagon = 14,
  kShapeOctagon = 15,
  kShapeProcess = 50,
  kShapeAlternateProcess = 51,
  kShapeDecision = 52,
  kShapeData = 53,
  kShapePredefinedProcess = 54,
  kShapeInternalStorage = 55,
  kShapeDocument = 56,
  kShapeMultiDocument = 57,
  kShapeTermination = 58,
  kShapePreparation = 59,
  kShapeManualInput = 60,
  kShapeManualOperation = 61,
  kShapeConnector = 62,
  kShapeOffPageConnection = 63,
  kShapeCard = 64,
  kShapePunchedTape = 65,
  kShapeSummingJunction = 66,
  kShapeOr = 67,
  kShapeCollate = 68,
  kShapeSort = 69,
  kShapeExtract = 70,
  kShapeMerge = 71,
  kShapeStoredData = 72,
  kShapeDelay = 73,
  kShapeSequentialAccessStorage = 74,
  kShapeMagneticDisk = 75,
  kShapeDirectAccessStorage = 76,
  kShapeDisplay = 77,
  kShapeTransport = 78,
  kShapeProcessIso9000 = 79,
};
inline constexpr CodeText kShapeCodes[] = {
    {kShapeEllipse, "Ellipse"},
    {kShapeRectangle, "Rectangle"},
    {kShapeRoundRectangle, "RoundRectangle"},
    {kShapeDiamond, "Diamond"},
    {kShapeNorthTriangle, "NorthTriangle"},
    {kShapeSouthTriangle, "SouthTriangle"},
    {kShapeEastTriangle, "EastTriangle"},
    {kShapeWestTriangle, "WestTriangle"},
    {kShapeHexagon, "Hexagon"},
    {kShapeRectEdgeBump, "RectEdgeBump"},
    {kShapeRectEdgeEtched, "RectEdgeEtched"},
    {kShapeRectEdgeRaised, "RectEdgeRaised"},
    {kShapeRectEdgeSunken, "RectEdgeSunken"},
    {kShapeRightTriangle, "RightTriangle"},
    {kShapePentagon, "Pentagon"},
    {kShapeOctagon, "Octagon"},
    {kShapeProcess, "Process"},
    {kShapeAlternateProcess, "AlternateProcess"},
    {kShapeDecision, "Decision"},
    {kShapeData, "Data"},
    {kShapePredefinedProcess, "PredefinedProcess"},
    {kShapeInternalStorage, "InternalStorage"},
    {kShapeDocument, "Document"},
    {kShapeMultiDocument, "MultiDocument"},
    {kShapeTermination, "Termination"},
    {kShapePreparation, "Preparation"},
    {kShapeManualInput, "ManualInput"},
    {kShapeManualOperation, "ManualOperation"},
    {kShapeConnector, "Connector"},
    {kShapeOffPageConnection, "OffPageConnection"},
    {kShapeCard, "Card"},
    {kShapePunchedTape, "PunchedTape"},
    {kShapeSummingJunction, "SummingJunction"},
    {kShapeOr, "Or"},
    {kShapeCollate, "Collate"},
    {kShapeSort, "Sort"},
    {kShapeExtract, "Extract"},
    {kShapeMerge, "Merge"},
    {kShapeStoredData, "StoredData"},
    {kShapeDelay, "Delay"},
    {kShapeSequentialAccessStorage, "SequentialAccessStorage"},
    {kShapeMagneticDisk, "MagneticDisk"},
    {kShapeDirectAccessStorage, "DirectAccessStorage"},
    {kShapeDisplay, "Display"},
    {kShapeTransport, "Transport"},
    {kShapeProcessIso9000, "ProcessIso9000"},
};

// `ShapeOrientation`: quarter turns of the outline, clockwise, inside the same rectangle.
enum OrientationCode : int32_t {
  kOrientationNone = 0,
  kOrientationRight = 1,
  kOrientationDown = 2,
  kOrientationLeft = 3,
};
inline constexpr CodeText kOrientationCodes[] = {
    {kOrientationNone, "None"},
    {kOrientationRight, "Right"},
    {kOrientationDown, "Down"},
    {kOrientationLeft, "Left"},
};

// A place in a node's rectangle: where its text sits (`Alignment`) and the first nine places of
// its picture (`PicturePosition`).
enum PlacementCode : int32_t {
  kPlaceLeftTop = 0,
  kPlaceLeftMiddle = 1,
  kPlaceLeftBottom = 2,
  kPlaceRightTop = 3,
  kPlaceRightMiddle = 4,
  kPlaceRightBottom = 5,
  kPlaceCenterTop = 6,
  kPlaceCenterMiddle = 7,
  kPlaceCenterBottom = 8,
};
inline constexpr std::array<CodeText, 9> kPlacementCodes = {{
    {kPlaceLeftTop, "LeftTop"},
    {kPlaceLeftMiddle, "LeftMiddle"},
    {kPlaceLeftBottom, "LeftBottom"},
    {kPlaceRightTop, "RightTop"},
    {kPlaceRightMiddle, "RightMiddle"},
    {kPlaceRightBottom, "RightBottom"},
    {kPlaceCenterTop, "CenterTop"},
    {kPlaceCenterMiddle, "CenterMiddle"},
    {kPlaceCenterBottom, "CenterBottom"},
}};

// `PicturePosition`: a placement, the picture beside the text, or the picture stretched over
// the rectangle.
enum PicturePositionCode : int32_t {
  kPictureRelativeToText = 9,
  kPictureStretch = 10,
};
inline constexpr auto kPicturePositionCodes = JoinCodes(
    kPlacementCodes,
    std::array<CodeText, 2>{{{kPictureRelativeToText, "RelativeToText"}, {kPictureStretch, "Stretch"}}});

// `AutoSize`: how a node's rectangle and its picture are fitted to each other or to the text.
enum AutoSizeCode : int32_t {
  kAutoSizeNone = 0,
  kAutoSizePictureToNode = 1,  // the picture is stretched over the node's rectangle
  kAutoSizeNodeToPicture = 2,  // the node takes its picture's size
  kAutoSizeNodeToText = 3,     // the node takes the size of its text in its font
};
inline constexpr CodeText kAutoSizeCodes[] = {
    {kAutoSizeNone, "None"},
    {kAutoSizePictureToNode, "PictureToNode"},
    {kAutoSizeNodeToPicture, "NodeToPicture"},
    {kAutoSizeNodeToText, "NodeToText"},
};

// `DrawStyle`: the pen of a node's outline or of a link.
enum DrawStyleCode : int32_t {
  kDrawSolid = 0,
  kDrawDash = 1,
  kDrawDot = 2,
  kDrawDashDot = 3,
  kDrawDashDotDot = 4,
  kDrawNone = 5,
  kDrawInsideSolid = 6,
};
inline constexpr CodeText kDrawStyleCodes[] = {
    {kDrawSolid, "Solid"},
    {kDrawDash, "Dash"},
    {kDrawDot, "Dot"},
    {kDrawDashDot, "DashDot"},
    {kDrawDashDotDot, "DashDotDot"},
    {kDrawNone, "None"},
    {kDrawInsideSolid, "InsideSolid"},
};

// `LinkStyle`: how a link runs through its points.
enum LinkStyleCode : int32_t {
  kLinkPolyline = 0,  // straight segments from point to point
  kLinkSpline = 1,    // a smooth curve through every point
};
inline constexpr CodeText kLinkStyleCodes[] = {
    {kLinkPolyline, "Polyline"},
    {kLinkSpline, "Spline"},
};

// `GridStyle`: how the view shows the grid.
enum GridStyleCode : int32_t {
  kGridDots = 0,
  kGridLines = 1,
  kGridDotLines = 2,  // dotted lines
};
inline constexpr CodeText kGridStyleCodes[] = {
    {kGridDots, "Dots"},
    {kGridLines, "Lines"},
    {kGridDotLines, "DotLines"},
};

// What lies under a point of the diagram (HitTest).
enum HitCode : int32_t {
  kHitSizeDiagonalDown = 0,  // a corner sizing spot, top-left or bottom-right
  kHitSizeVertical = 1,      // the middle sizing spot of the top or bottom edge
  kHitSizeDiagonalUp = 2,    // a corner sizing spot, top-right or bottom-left
  kHitSizeHorizontal = 3,    // the middle sizing spot of the left or right edge
  kHitLinkPoint = 4,         // a bend point of a selected link
  kHitLinkSpot = 5,          // the rim of a shape, where a new link is drawn from
  kHitShape = 6,
  kHitDiagram = 7,  // empty diagram
  kHitLink = 8,
};
inline constexpr CodeText kHitCodes[] = {
    {kHitSizeDiagonalDown, "SizeDiagonalDown"},
    {kHitSizeVertical, "SizeVertical"},
    {kHitSizeDiagonalUp, "SizeDiagonalUp"},
    {kHitSizeHorizontal, "SizeHorizontal"},
    {kHitLinkPoint, "LinkPoint"},
    {kHitLinkSpot, "LinkSpot"},
    {kHitShape, "Shape"},
    {kHitDiagram, "Diagram"},
    {kHitLink, "Link"},
};

// The last completed user action (FlowDiagram::lastAction). Moves, resizes and link reshapes
// change the drawing; a click and an area selection only change the selection.
enum ActionCode : int32_t {
  kActionNone = 0,
  kActionSelect = 1,       // a click selected or deselected
  kActionLinkDrawn = 2,    // a link was drawn; it is the SelectedLink
  kActionMove = 3,         // selected shapes were moved
  kActionResize = 4,       // a shape was resized
  kActionLinkReshape = 5,  // a point of a link was moved
  kActionAreaSelect = 6,   // an area was selected
};
inline constexpr CodeText kActionCodes[] = {
    {kActionNone, "None"},
    {kActionSelect, "Select"},
    {kActionLinkDrawn, "LinkDrawn"},
    {kActionMove, "Move"},
    {kActionResize, "Resize"},
    {kActionLinkReshape, "LinkReshape"},
    {kActionAreaSelect, "AreaSelect"},
};

// The mouse pointer the view shows over the diagram.
enum MousePointerCode : int32_t {
  kPointerDefault = 0,
  kPointerSizeDiagonalUp = 6,  // north-east to south-west
  kPointerSizeVertical = 7,
  kPointerSizeDiagonalDown = 8,  // north-west to south-east
  kPointerSizeHorizontal = 9,
  kPointerCustom = 99,  // the control's mouse icon
};
inline constexpr CodeText kMousePointerCodes[] = {
    {kPointerDefault, "Default"},
    {kPointerSizeDiagonalUp, "SizeDiagonalUp"},
    {kPointerSizeVertical, "SizeVertical"},
    {kPointerSizeDiagonalDown, "SizeDiagonalDown"},
    {kPointerSizeHorizontal, "SizeHorizontal"},
    {kPointerCustom, "Custom"},
};

// `zOrder` of a node or a link.
enum ZOrderCode : int32_t {
  kZOrderFront = 0,
  kZOrderBack = 1,
};
inline constexpr CodeText kZOrderCodes[] = {
    {kZOrderFront, "Front"},
    {kZOrderBack, "Back"},
};

}  // namespace diagram
