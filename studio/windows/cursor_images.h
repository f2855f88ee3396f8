#pragma once

#include <map>
#include <string>

#include "diagram/picture.h"
#include "document_window.h"
#include "pictograms.h"

namespace VireoStudio {

// The document window's pointer pictures (`ImgCursors`), keyed by name, and each one as the
// picture the diagram shows as its custom pointer. The pointer's hot spot is the middle of the
// picture.
class CursorImages : public ImageList {
 public:
  CursorImages();

  // The image key of a diagram pointer.
  static const char* KeyOf(DiagramPointer pKind);
  // The picture of `pKind` as PNG bytes, the same shared bytes on every call.
  diagram::Picture Picture(DiagramPointer pKind) const;

 private:
  mutable std::map<std::string, diagram::Picture> pictures_;
};

}  // namespace VireoStudio
