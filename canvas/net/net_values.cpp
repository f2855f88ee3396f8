/*
 * Every access to an element's value here goes through Field or NeedNode, so a broken path stops
 * with an error instead of yielding a default. NumberOrNone, NumberOf, NumberOfText and
 * HighestNumberBelow are the tolerant side: they turn absence or an unreadable number into none or
 * 0. HighestNumberBelow and NextId fit together, the result of the first serving as the counter
 * the second advances.
 */
#include "net/net_values.h"

#include <algorithm>
#include <limits>

#include "cCustomize.h"
#include "com/convert.h"
#include "xml/keyed.h"

namespace VireoCanvas {

// The returned node refers to the element in the document, which is why the writers below can set
// text on this temporary and change the net.
xml::Node Field(const xml::Node& parent, std::string_view path) {
  xml::Node element = NeedNode(parent).selectSingleNode(path);
  return NeedNode(element);
}

int32_t ReadNumber(const xml::Node& parent, std::string_view path) {
  return com::ToLong(Field(parent, path).text());
}

std::optional<int32_t> NumberOrNone(const xml::Node& parent, std::string_view path) {
  return NumberOf(parent ? parent.selectSingleNode(path) : xml::Node());
}

std::optional<int32_t> NumberOf(const xml::Node& element) {
  if (!element) return std::nullopt;
  const std::optional<int64_t> number = NumberOfText(element.text());
  return number ? std::optional<int32_t>(int32_t(*number)) : std::nullopt;
}

std::optional<int64_t> NumberOfText(std::string_view text) {
  try {
    return com::ToLong(text);
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

// Negative numbers are clamped too: ids 3 and 7 give 7, while -5 alone gives 0, from which NextId
// makes 1.
int32_t HighestNumberBelow(const xml::Node& root, std::initializer_list<std::string_view> paths) {
  return int32_t(std::max<int64_t>(0, xml::HighestNumber(root, paths, NumberOfText).value_or(0)));
}

void WriteNumber(const xml::Node& parent, std::string_view path, int64_t value) {
  Field(parent, path).setText(com::ToText(value));
}

bool ReadTrueWhenOne(const xml::Node& parent, std::string_view path) { return ReadNumber(parent, path) == 1; }

// A text of "2" is true here but false for ReadTrueWhenOne.
bool ReadNonZero(const xml::Node& parent, std::string_view path) { return ReadNumber(parent, path) != 0; }

void WriteTruth(const xml::Node& parent, std::string_view path, bool value) {
  Field(parent, path).setText(value ? "1" : "0");
}

std::string ReadText(const xml::Node& parent, std::string_view path) { return Field(parent, path).text(); }

void WriteFreeText(const xml::Node& parent, std::string_view path, std::string_view value) {
  xml::WriteValue(Field(parent, path), value);
}

int32_t ReadColour(const xml::Node& parent, std::string_view path) {
  return cCustomize().GetLongColor(ReadText(parent, path));
}

void WriteColour(const xml::Node& parent, std::string_view path, int32_t colour) {
  Field(parent, path).setText(cCustomize().GetHexColor(colour));
}

int32_t WholeNumber(double value) { return com::RoundToLong(value); }

int32_t NextId(int32_t last) {
  // Tested before adding, because signed overflow is undefined behaviour.
  if (last == std::numeric_limits<int32_t>::max()) com::Raise(com::kOverflow);
  return last + 1;
}

// Returns the reference it was given, so a temporary node passed in must be used within the same
// expression.
const xml::Node& NeedNode(const xml::Node& node) {
  if (!node) com::Raise(com::kObjectNotSet);
  return node;
}

}  // namespace VireoCanvas
