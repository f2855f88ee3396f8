#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/geometry.h"

namespace VireoStudio {

// The arrangements a document offers, numbered as ChangeLayout takes them.
enum class LayoutKind : int32_t { Tree = 0, Hierarchical = 1, Symmetric = 2 };

// The room the arrangements leave between neighbouring shapes and between the ranks of the
// layered arrangements, in diagram units.
constexpr double kLayoutShapeGap = 30;
constexpr double kLayoutRankGap = 50;

// What the layout program arranges, copied out of the diagram: the sizes of the shapes links join,
// and the links between them by those shapes' places, each with whether the layout takes it into
// account (the tree lays out its tree links only).
struct NetGraph {
  struct Link {
    size_t from = 0;
    size_t to = 0;
    bool laidOut = true;
  };
  std::vector<diagram::Rect> shapes;
  std::vector<Link> links;
};

// Where the layout placed the shapes and routed the links, in diagram units with y downwards and
// the top left corner of the arrangement at (0, 0).
struct Arrangement {
  std::vector<diagram::Point> centres;             // by shape
  std::vector<std::vector<diagram::Point>> bends;  // by link: the bend points of its route
  double width = 0;
  double height = 0;
};

// How the layout program ends: arranged, or why not.
enum LayoutProgramExit : int {
  kLayoutArranged = 0,
  kLayoutWrongRequest = 2,  // a wrong call, or a request that cannot be read
  kLayoutOutOfMemory = 3,   // the arrangement needed more memory than the program's limit
  kLayoutLibraryFailed = 4,
};

// The designer and its layout program talk in lines of text, numbers written without the
// locale: the designer sends the kind and the graph, the program answers the arrangement. Each
// message starts with a line naming the exchange and ends with "end", so that a message cut
// short by a program that died half-way is never read as a whole one.
std::string WriteLayoutRequest(LayoutKind pKind, const NetGraph& pGraph);
// The request, or none when the text is not a whole request: a count or a shape out of range,
// or a line missing.
struct LayoutRequest {
  LayoutKind kind = LayoutKind::Tree;
  NetGraph graph;
};
std::optional<LayoutRequest> ReadLayoutRequest(std::string_view pText);

std::string WriteArrangement(const Arrangement& pArranged);
// The arrangement of a graph of `pShapes` shapes and `pLinks` links, or none when the text is
// not a whole answer for that graph.
std::optional<Arrangement> ReadArrangement(std::string_view pText, size_t pShapes, size_t pLinks);

}  // namespace VireoStudio
