#pragma once

#include <initializer_list>
#include <string_view>

#include "xml/xml.h"

namespace model {

// One child of a new report-filter row: its element name and the text it starts with.
struct RowChild {
  std::string_view name;
  std::string_view text;
};

// A new element `name` with `children` appended in the given order, made from the settings'
// new nodes and handed back as a deep copy that belongs to no document tree.
xml::Node NewReportRow(std::string_view name, std::initializer_list<RowChild> children);

}  // namespace model
