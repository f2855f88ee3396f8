#include "parsed_element.h"

#include "com/com_error.h"

namespace VireoWebCall {

xml::Node ParsedElement(const std::string& text) {
  xml::Document parsed;
  if (!parsed.loadXML(text))
    throw com::ComError(parsed.parseError().errorCode, "DOM : " + parsed.parseError().reason);
  return parsed.documentElement();
}

}  // namespace VireoWebCall
