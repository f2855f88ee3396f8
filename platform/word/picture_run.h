#pragma once

#include <string>

#include "word/package_parts.h"

// A picture shown inline in a document: the image stored as a new media part of the package,
// related from the main part, and a paragraph holding the one run that draws it.
namespace word {

// Stores the PNG `pngBytes` (from `name`, for error texts) in `target` and returns an unlinked
// w:p of the main part holding its drawing run, at the picture's own size at 96 dpi. Raises 75
// when the bytes are not a PNG image.
xmlNodePtr PictureParagraph(PackageParts& target, const std::string& pngBytes, const std::string& name);

}  // namespace word
