#pragma once

#include <memory>
#include <span>
#include <string_view>

class cEntityGraphic;

// Turns an entity kind string into the shape object of its kind.
namespace VireoCanvas {

struct ShapeFactoryEntry {
  std::string_view kind;
  std::unique_ptr<cEntityGraphic> (*make)();  // null: the kind makes no shape ("Group")
};

// The kinds in the order they are compared, each with what it makes.
std::span<const ShapeFactoryEntry> ShapeFactoryTable();

// A new shape object of `kind`, compared exactly (case, blanks and underscores count); null for
// "Group" and for every string that is not a kind.
std::unique_ptr<cEntityGraphic> MakeShape(std::string_view kind);

}  // namespace VireoCanvas
