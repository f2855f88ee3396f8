#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "com/com_error.h"
#include "xml/xml.h"

// How the net library reads and writes the values of a net's XML. Numbers are decimal texts of
// 32-bit integers, read with half-to-even rounding (13 for an empty or non-numeric text); truth
// values are written "1" and "0"; free texts (language ids, descriptions, tool tips, font names)
// follow the platform's value rule. Every element is found by a path of child names below its
// parent, and a missing one raises 91.
namespace VireoCanvas {

// The element at `path` below `parent`; raises 91 when `parent` is null or nothing is there.
xml::Node Field(const xml::Node& parent, std::string_view path);

int32_t ReadNumber(const xml::Node& parent, std::string_view path);
// The number at `path` below `parent`, or none when `parent` is null, nothing is there or its
// text is no number; for reading ids of documents that may be damaged without failing on them.
std::optional<int32_t> NumberOrNone(const xml::Node& parent, std::string_view path);
// The number the element's own text holds, or none (a null element, or a text that is no number).
std::optional<int32_t> NumberOf(const xml::Node& element);
// The number a text holds as NumberOf reads it, or none; for xml::HighestNumber.
std::optional<int64_t> NumberOfText(std::string_view text);
// The highest number NumberOf reads from an element at one of `paths` below `root`
// (xml::HighestNumber), 0 when there is none or none above 0.
int32_t HighestNumberBelow(const xml::Node& root, std::initializer_list<std::string_view> paths);
void WriteNumber(const xml::Node& parent, std::string_view path, int64_t value);

// Truth values: "true when 1" counts only the number 1, "non-zero" every number but 0.
bool ReadTrueWhenOne(const xml::Node& parent, std::string_view path);
bool ReadNonZero(const xml::Node& parent, std::string_view path);
void WriteTruth(const xml::Node& parent, std::string_view path, bool value);

std::string ReadText(const xml::Node& parent, std::string_view path);
// Writes a free text by the value rule: the element's first text or CDATA child takes it, or a
// new CDATA section when it has none.
void WriteFreeText(const xml::Node& parent, std::string_view path, std::string_view value);

// Colours: the control's 32-bit numbers as their hexadecimal text (the settings' conversions).
int32_t ReadColour(const xml::Node& parent, std::string_view path);
void WriteColour(const xml::Node& parent, std::string_view path, int32_t colour);

// A coordinate or size of the control as the whole number a net stores: halves to even, 6 when
// it leaves the 32-bit range.
int32_t WholeNumber(double value);

// The next id of a counter: `last` + 1, raising 6 when `last` is the largest 32-bit value.
int32_t NextId(int32_t last);

// The object a factory made; raises 91 when it made none.
template <class T>
T& Need(const std::unique_ptr<T>& object) {
  if (!object) com::Raise(com::kObjectNotSet);
  return *object;
}

// An item that must be there (the control's current node or link); raises 91 when it is null.
template <class T>
T& Need(T* item) {
  if (!item) com::Raise(com::kObjectNotSet);
  return *item;
}

// A node that must be there; raises 91 when it is null.
const xml::Node& NeedNode(const xml::Node& node);

}  // namespace VireoCanvas
