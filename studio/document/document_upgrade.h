#pragma once

#include "xml/xml.h"

namespace VireoStudio {

// Completes a document of the current layout with the elements later releases expect; a
// document that already has all of them is left as it is. Raises on a failure.
void CompleteCurrentLayout(const xml::Node& pDocument);
// Brings a document of an older layout to the current one: version mark, resources, the
// simulation parts (exactly one per activity and per condition) and the elements of the current
// layout. Raises on a failure.
void ConvertOlderLayout(const xml::Node& pDocument);

}  // namespace VireoStudio
