#pragma once

#include <string>
#include <vector>

#include "word/package_parts.h"

// Copies the body of one document into another: its paragraphs and tables, the styles they
// use that the target lacks, their numbering definitions under new ids, and the pictures and
// links they refer to under new relationship ids and part names.
namespace word {

// The source body's blocks (w:p, w:tbl; the section properties left out) as unlinked nodes
// of the target's main part, with every reference rewritten to the target's parts; the caller
// links or frees them. When it raises, nothing is left to free.
std::vector<xmlNodePtr> ImportBody(PackageParts& target, const PackageParts& source);

// A part name like `sourceName` that the target does not hold yet ("word/media/image1_1.png").
std::string FreshPartName(const PackageParts& target, const std::string& sourceName);
// The relationship target by which the main part reaches `part` ("media/a.png").
std::string TargetFromMain(const PackageParts& target, const std::string& part);

}  // namespace word
