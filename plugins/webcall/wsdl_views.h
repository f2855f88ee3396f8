#pragma once

#include <string>
#include <vector>

// The plain models the WSDL readers fill and the wizards' grid, tree and text boxes show.
namespace VireoWebCall {

// One row of the parameter grid: parameter, type, attribute, default value, and the pictures of
// its first and third cells.
struct ParameterRow {
  std::string parameter;
  std::string type;
  std::string attribute;
  std::string defaultValue;
  std::string parameterPicture{};
  std::string attributePicture{};
};

struct ParameterGrid {
  std::vector<ParameterRow> rows;
  int currentRow = -1;
};

// A node of the method tree: a class with its methods below it.
struct ComponentNode {
  std::string text;
  std::string picture;
  bool selected = false;
  std::vector<ComponentNode> children;
  // Why a method cannot be called; "" when it can. Such a method is listed but not offered.
  std::string reason = {};
};

struct ComponentTree {
  std::vector<ComponentNode> nodes;
};

struct TextBox {
  std::string text;
};

// Gives every row its two pictures and makes the first row current when there is one.
void FinishRows(ParameterGrid& grid);

}  // namespace VireoWebCall
