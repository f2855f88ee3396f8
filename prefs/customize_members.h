#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "General.h"
#include "com/location.h"
#include "settings_access.h"
#include "xml/xml.h"

// The shapes nearly every settings member takes: one access rule run through the member's
// location. Internal to the settings library.
namespace prefs::member {

inline std::string Read(const char* location, std::string_view path) {
  return com::WithLocation(location, [&] { return ReadSetting(path); });
}

inline void Write(const char* location, std::string_view path, std::string_view value) {
  com::WithLocation(location, [&] { WriteSetting(path, value); });
}

inline xml::Node ReadNode(const char* location, std::string_view path) {
  return com::WithLocation(location, [&] { return ReadSettingNode(path); });
}

// One string for every child node of the container at `path`, in document order.
inline std::vector<std::string> ReadList(const char* location, std::string_view path,
                                         const std::function<std::string(const xml::Node&)>& textOf) {
  return com::WithLocation(location, [&] {
    std::vector<std::string> items;
    for (const xml::Node& child : SettingElement(General::GetDomSettings(), path).childNodes())
      items.push_back(textOf(child));
    return items;
  });
}

}  // namespace prefs::member
