#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "word/package_parts.h"

// A picture shown inline in a document: the image stored as a new media part of the package,
// related from the main part, and a paragraph holding the one run that draws it.
namespace word {

// The width and height of a section's text area, in English Metric Units.
struct TextArea {
  int64_t cx = 0;
  int64_t cy = 0;
};

// The text area of the section that holds `n` (a node of the main part's body): its page less
// the margins and the gutter, and of columns of equal width one column. None when the section
// gives no page size or margins in plain twips.
std::optional<TextArea> SectionTextArea(xmlNodePtr n);

// Stores the PNG `pngBytes` (from `name`, for error texts) in `target` and returns an unlinked
// w:p of the main part holding its drawing run, at the picture's own size at 96 dpi, or scaled
// down keeping its ratio to fit `area` when it is wider or taller. The stored picture is the
// file as it is. Raises 75 when the bytes are not a PNG image.
xmlNodePtr PictureParagraph(PackageParts& target, const std::string& pngBytes, const std::string& name,
                            const std::optional<TextArea>& area);

}  // namespace word
