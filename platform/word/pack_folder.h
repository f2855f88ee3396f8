#pragma once

#include <string>

// Packs a folder of package parts ("[Content_Types].xml", "_rels/.rels", "word/document.xml",
// ...) into a .docx, each file an entry under its path inside the folder.
namespace word {

// Writes the zip atomically to `docxPath`, "[Content_Types].xml" first and the other entries in
// path order; raises 76 when `folder` is not a folder.
void PackFolder(const std::string& folder, const std::string& docxPath);

}  // namespace word
