#include "notification_fields.h"

#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "kit/XmlFncs.h"
#include "xml/keyed.h"

namespace VireoMailer::fields {

xml::Node Required(const xml::Node& parent, const char* name) {
  if (!parent) com::Raise(com::kObjectNotSet);
  const std::vector<xml::Node> children = xml::ChildElements(parent, name);
  if (children.empty()) com::Raise(com::kObjectNotSet);
  return children.front();
}

std::string ReadText(const xml::Node& parent, const char* name) { return Required(parent, name).text(); }

void WriteText(const xml::Node& parent, const char* name, const std::string& value) {
  kit::XmlFncs::writeFieldText(Required(parent, name), value);
}

int32_t ReadNumber(const xml::Node& parent, const char* name) {
  return com::ToLong(Required(parent, name).text());
}

void WriteNumber(const xml::Node& parent, const char* name, int32_t value) {
  Required(parent, name).setText(com::ToText(value));
}

}  // namespace VireoMailer::fields
