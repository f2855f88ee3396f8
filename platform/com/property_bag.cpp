#include "property_bag.h"

namespace com {

std::string PropertyBag::ReadProperty(std::string_view name, std::string_view pDefault) const {
  std::optional<std::string> value = Read(name);
  return value ? *value : std::string(pDefault);
}

void PropertyBag::WriteProperty(std::string_view name, std::string_view value, std::string_view pDefault) {
  if (value == pDefault) {
    Remove(name);
  } else {
    Write(name, value);
  }
}

std::optional<std::string> MemoryPropertyBag::Read(std::string_view name) const {
  auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryPropertyBag::Write(std::string_view name, std::string_view value) {
  values_.insert_or_assign(std::string(name), std::string(value));
}

void MemoryPropertyBag::Remove(std::string_view name) {
  auto found = values_.find(name);
  if (found != values_.end()) values_.erase(found);
}

}  // namespace com
