#pragma once

#include <string>

#include "xml/xml.h"

class cNet;

// The title shape that every net the designer makes starts with, a new net of the document or a
// pattern net: one description language only, which also names the net.
namespace VireoStudio {

// Adds the title shape to `pNet` at (0, 0), with the next id of the net's counter and a copy of
// the document's `pLanguages`, then reduces its description to a copy of the language entry
// `pEntry` and names the net after it.
void AddNetTitle(const cNet& pNetObject, const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                 const xml::Node& pLanguages, const xml::Node& pEntry);
// The text of the root net's title in the default language, which names the process; the root
// net's own description when there is no such title entry, empty when there is no root net.
std::string RootNetTitle(const xml::Node& pNets);
// Replaces the children of `pLanguages` with a copy of the one entry; a missing element raises 91.
void ReplaceLanguages(const xml::Node& pLanguages, const xml::Node& pEntry);

}  // namespace VireoStudio
