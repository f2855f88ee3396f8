#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cFilters.h"
#include "xml/xml.h"

class cAttributes;

namespace VireoStudio {

// The rules of the menu-item filters editor, without a window. A filter compares one process
// attribute, by an operator, with a value: a literal text, or one of the built-in names that the
// run-time engine fills in itself (the profile, the time, the user ...). A built-in name is
// stored in its own marked form so that it never reads as the literal of the same letters.

// The built-in names, in the order IsKorvanAttribute tries them.
inline constexpr std::array<std::string_view, 11> kKorvanAttributes = {
    "PRFID", "NOW", "TIME", "DATE", "VERSIONID", "ACTID", "SUBPROID", "PNGID", "UOID", "ORGID", "USRID"};

// The operators a filter offers, in their order.
inline constexpr std::array<std::string_view, 9> kFilterEvalTypes = {
    "=", ">", "<", ">=", "<=", "<>", "LIKE", "LIKER", "LIKEL"};

// The built-in names as the Value column offers them, alphabetically.
std::vector<std::string> KorvanAttributeChoices();

// True when `pValue`, without its leading and trailing spaces and upper-cased, is one of the
// built-in names: "now" and " Now " are, "NOW1", "NO W" and "" are not.
bool IsKorvanAttribute(std::string_view pValue);

// The attribute ids a filter may test: every process attribute's id, unchanged and in order,
// but the ones the run-time engine keeps for itself ("DataFilesUpload", "PathFilesUpload",
// "ReturnData", compared case-sensitively without the surrounding spaces).
std::vector<std::string> FilterAttributeChoices(cAttributes& pAttributes);

// One row of the filters grid as its cells hold it.
struct FilterRow {
  std::string filterId{};
  std::string atrId{};
  std::string evalType{};
  std::string value{};

  bool operator==(const FilterRow&) const = default;
};

// The key of the message refusing OK over `pRows`, or none when they may be kept:
// "msgIncompleteData" for the first row with an attribute, operator or value of only spaces;
// "msgDuplicateValues" for two rows that hold the same attribute, operator and value, compared
// upper-cased and without their leading and trailing spaces.
std::optional<std::string> ValidateFilterRows(const std::vector<FilterRow>& pRows);

// The filter as the delete question names it: its attribute, operator and value run together
// between apostrophes ('Amount>=100').
std::string FilterText(const FilterRow& pRow);

// The working list of the filters of one menu item, bound to the copy of its `Filters` element
// that the editor is given; every change goes into that element at once.
class FiltersEditing {
 public:
  explicit FiltersEditing(const xml::Node& pFilters);

  // One row per filter, in document order.
  std::vector<FilterRow> Rows();
  // Appends a filter made from its template, with the highest id plus one (1 for the first);
  // its other fields stay as the template gives them. Answers the new id.
  int32_t NewFilter();
  // Rewrites the attribute, operator and value of the filter whose id the row holds: a value
  // that is a built-in name is stored as such, exactly as typed; any other as a literal. 13 when
  // the row's id is not a number, 91 when no filter has it.
  void ChangeFilter(const FilterRow& pRow);
  // Removes the filter whose id the text holds (13 when it is not a number).
  void DeleteFilter(const std::string& pFilterId);

 private:
  cFilters filters_;
};

}  // namespace VireoStudio
