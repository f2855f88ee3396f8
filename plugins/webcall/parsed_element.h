#pragma once

#include <string>

#include "xml/xml.h"

namespace VireoWebCall {

// The root element of `text` parsed as a document of its own. A text that does not parse
// raises the parser's error number with its reason.
xml::Node ParsedElement(const std::string& text);

}  // namespace VireoWebCall
