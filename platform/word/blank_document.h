#pragma once

#include <string>

namespace word {

// The bytes of a new, blank Word document (.docx): a minimal WordprocessingML package whose
// body holds one empty paragraph, as a word processor's "new document" saved unchanged.
std::string BlankDocumentBytes();

}  // namespace word
