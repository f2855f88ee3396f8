#pragma once

#include <string>

#include "xml/xml.h"

namespace repo {

// The root element of an answer text loaded into a new document (white space between elements is
// not kept); a null node when the text does not parse. The node keeps its document alive.
xml::Node AnswerRoot(const std::string& pText);

}  // namespace repo
