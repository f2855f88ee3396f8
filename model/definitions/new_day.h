#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "xml/xml.h"

namespace VireoWidgets {

// A free-standing day element for the day classes' Create: an element named `name` holding one
// new element per child, in the order given, each with its initial text ("" leaves it empty).
// The elements are made by General::GetNewNode; the result is a deep copy of the assembled
// element and belongs to no tree.
xml::Node NewDayElement(std::string_view name,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> children);

}  // namespace VireoWidgets
