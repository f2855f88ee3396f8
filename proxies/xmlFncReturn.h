#pragma once

#include <string>
#include <string_view>

#include "xml/xml.h"

// Reading of the answer every operation of the repository server and its sibling services
// returns: an FncReturn document whose Errors entries are raised (the first one only) and whose
// ReturnValue is otherwise handed back as text.
namespace xmlFncReturn {

// The value of an answer given as text. A text that is not XML (also an empty one) gives "".
std::string fncReturnGetReturnValueFromString(std::string_view pAnswer);

// The value of an answer already loaded; `pNode` may be the document node or any node of it,
// and a null node gives "". The first child of ReturnValue decides the form: a CDATA section
// gives all the element's character data, anything else the markup of that child (plain text in
// its escaped form); no child gives "".
std::string fncReturnGetReturnValue(const xml::Node& pNode);

// Raises the first entry of the answer's Errors element, its source followed by " --- " and
// `pSourceSuffix`; returns when there is none. An entry that lacks one of its six fields raises
// 91 naming the field; a Number or HelpContext that is not a 32-bit whole number raises 13.
void fncReturnRaiseErrors(const xml::Node& pNode, const std::string& pSourceSuffix);

}  // namespace xmlFncReturn
