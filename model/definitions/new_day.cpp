#include "new_day.h"

#include <string>

#include "General.h"
#include "xml/xml.h"

namespace VireoWidgets {

namespace {

constexpr int32_t kElement = static_cast<int32_t>(xml::NodeType::Element);

}  // namespace

xml::Node NewDayElement(std::string_view name,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> children) {
  xml::Node day = General::GetNewNode(kElement, std::string(name));
  for (const auto& [childName, text] : children) {
    xml::Node child = General::GetNewNode(kElement, std::string(childName));
    if (!text.empty()) child.setText(text);
    day.appendChild(child);
  }
  return day.cloneNode(true);
}

}  // namespace VireoWidgets
