#pragma once

#include <map>
#include <string>

#include "diagram/picture.h"

namespace VireoStudio {

// The cursor images of a document window (`ImgCursors`): "ENTITY", the pointer of an armed
// drawing tool, a cross over a small shape, and "LINK", the pointer over the rim of a shape where
// a link is drawn from, a cross with a link leaving it, and "CATCH", the pointer that picks an
// activity for a profile's menu, a cross beside a small menu list. Each is a PNG picture for the diagram's
// custom pointer, drawn once, its point in the middle.
class DiagramCursors {
 public:
  DiagramCursors();
  // The picture under `pKey`; the empty picture for a key it does not hold.
  diagram::Picture Picture(const std::string& pKey) const;

 private:
  std::map<std::string, diagram::Picture> pictures_;
};

}  // namespace VireoStudio
