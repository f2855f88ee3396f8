/*
 * Lets scripts hold XML nodes and node lists as host objects and converts between script values
 * and native ones. Null nodes and empty script values stand for each other in both directions.
 */
#include "xml_handles.h"

#include <cmath>

#include "com/com_error.h"
#include "com/convert.h"

namespace docs {

bool NodeListHandle::HasMethod(const std::string& pName) const { return pName == "item"; }

script::HostValue NodeListHandle::Get(const std::string& pName) {
  if (pName == "length") {
    return static_cast<double>(nodes_.size());
  }
  // Names not handled here go to the base class, which decides the outcome.
  return HostObject::Get(pName);
}

script::HostValue NodeListHandle::Call(const std::string& pName,
                                       const std::vector<script::HostValue>& pArguments) {
  if (pName != "item") {
    return HostObject::Call(pName, pArguments);
  }
  const double* index = pArguments.empty() ? nullptr : std::get_if<double>(&pArguments[0]);
  // Valid indexes run from 0 to length - 1; a missing, non-numeric, negative or too large one
  // gives nothing instead of raising. Fractions are cut off, so 1.9 picks node 1.
  if (!index || *index < 0 || *index >= static_cast<double>(nodes_.size())) {
    return std::monostate{};
  }
  return ToHostValue(nodes_[static_cast<size_t>(*index)]);
}

script::HostValue ToHostValue(const xml::Node& node) {
  if (!node) {
    return std::monostate{};
  }
  return script::HostObjectPtr(std::make_shared<NodeHandle>(node));
}

xml::Node NodeOf(const script::HostValue& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    return {};
  }
  const auto* object = std::get_if<script::HostObjectPtr>(&value);
  // The cast also turns away other host objects, such as a node list.
  auto* handle = object ? dynamic_cast<NodeHandle*>(object->get()) : nullptr;
  if (!handle) {
    throw com::ComError::Platform(com::kTypeMismatch);
  }
  return handle->node();
}

std::string TextOf(const script::HostValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  if (const auto* number = std::get_if<double>(&value)) {
    // Whole numbers below 1e15 in size are written as integers, 3.0 as "3"; fractions, larger
    // values and infinities go through DoubleToText.
    return std::floor(*number) == *number && std::fabs(*number) < 1e15
               ? com::ToText(static_cast<int64_t>(*number))
               : com::DoubleToText(*number);
  }
  if (const auto* flag = std::get_if<bool>(&value)) {
    return *flag ? "True" : "False";
  }
  return "";
}

}  // namespace docs
