#pragma once

#include <string>

// Copies a folder that holds Word documents kept as folders of XML parts, making each of them a
// .docx on the way: the shipped documentation folder reaches the build tree and a user's config
// folder this way.
namespace word {

// The ending that marks a folder of package parts to be packed: "Net.docx.parts" becomes
// "Net.docx".
inline constexpr char kPartsFolderSuffix[] = ".parts";

// Copies the tree below `from` into the folder `to` (created when missing): every folder whose
// name ends in ".docx.parts" is packed with PackFolder into the file of that name less
// ".parts", every other file is copied as it is. Raises 76 when `from` is not a folder and 75
// when a file or folder cannot be written.
void CopyPackingParts(const std::string& from, const std::string& to);

}  // namespace word
