#pragma once

#include <string>
#include <vector>

#include "soap/wsdl.h"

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
  // The call cannot go without a value for it: the wizard asks for a default or an attribute.
  bool needsValue = false;
};

// The grid row of a parameter the reader found, with the attribute cell `pAttribute`.
ParameterRow RowOf(const soap::WsdlParameter& pParameter, const std::string& pAttribute);

// The type of a result as the wizards show and store it: a repeated one with "[]" after it.
std::string ResultType(const soap::WsdlParameter& pResult);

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
