#pragma once

#include <cstdint>
#include <string_view>

// The Office applications whose program files the settings keep, with the element below
// `Settings` that holds each one's path.
enum VireoSOfficeTools : int32_t {
  MSWord = 0,
  MSExcel = 1,
  MSOutlook = 2,
  MSAccess = 3,
  MSPowerPoint = 4,
  MSFrontPage = 5,
};

namespace prefs {

// The element of the tool's path, or an empty view for a value outside the enumeration.
constexpr std::string_view OfficeToolElement(VireoSOfficeTools tool) {
  switch (tool) {
    case MSWord:
      return "Office/Word/Path";
    case MSExcel:
      return "Office/Excel/Path";
    case MSOutlook:
      return "Office/Outlook/Path";
    case MSAccess:
      return "Office/Access/Path";
    case MSPowerPoint:
      return "Office/PowerPoint/Path";
    case MSFrontPage:
      return "Office/FrontPage/Path";
  }
  return {};
}

}  // namespace prefs
