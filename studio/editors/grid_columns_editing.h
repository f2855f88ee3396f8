#pragma once

#include <optional>
#include <string>
#include <vector>

#include "xml/xml.h"

namespace VireoStudio {

// One row of the grid column editor: a column's id and name as the table shows them.
struct GridColumnRow {
  std::string id;
  std::string name;

  bool operator==(const GridColumnRow&) const = default;
};
using GridColumnRows = std::vector<GridColumnRow>;

// The table column a character is typed into.
enum class GridColumnField { Id, Name };

// What a character typed into the table becomes: an id takes ASCII letters (entered in capitals)
// and digits, a name ASCII letters (as typed), digits and the blank; backspace, tab, line feed
// and carriage return pass in both. None: the character is discarded.
std::optional<char32_t> FilterTypedCharacter(GridColumnField pField, char32_t pTyped);

// Why the rows cannot be accepted: the message key and the row numbers (from 1) it names.
struct GridColumnsRefusal {
  std::string messageKey;
  int first = 0;
  int second = 0;

  // `pText` with every "%1" replaced by the first row number and every "%2" by the second.
  std::string Text(const std::string& pText) const;
};

// The editing of one grid definition: the rows it starts with, the check of the rows typed and
// the definition built anew from them. The caller's definition is never changed.
class GridColumnsEditing {
 public:
  // The rows of a copy of `pDefinition`, in order, ids and names as stored; none for a null
  // definition.
  static GridColumnRows Load(const xml::Node& pDefinition);
  // None when the rows may be accepted; else the first refusal: a row with an empty trimmed id,
  // then the first pair of rows with equal trimmed ids. No rows are valid.
  static std::optional<GridColumnsRefusal> Check(const GridColumnRows& pRows);
  // A fresh definition holding one column per row, in order, id and name trimmed.
  static xml::Node Build(const GridColumnRows& pRows);
};

}  // namespace VireoStudio
