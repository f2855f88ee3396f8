#pragma once

#include <string>

// A new, empty Word document: the smallest WordprocessingML package that word processors open
// (its content types, package relationships and a main document part with one empty paragraph).
namespace word {

// The content types and package relationships of a package whose only part is its main
// document part "word/document.xml".
extern const char* const kMainOnlyContentTypes;
extern const char* const kMainOnlyPackageRels;

// The blank document as .docx bytes.
std::string BlankDocumentBytes();

}  // namespace word
