#pragma once

#include <cstdint>
#include <memory>

#include "cFunction.h"
#include "keyed_items.h"

// The functions of a menu item: the `Function` items of its `BusinessProcessProperties/Functions`
// element, keyed by `Properties/Id`, with at most one meant to read "1" as the default.
class cFunctions {
 public:
  // Writes "0" into every function's default mark, in document order.
  void ClearDefaultFunction();
  void DeleteAllFunctions();
  model::Collection<cFunction> GetFunctionsAsCollection();
  bool DeleteFunction(int32_t pFunctionId);
  bool ExistFunction(int32_t pFunctionId);
  std::shared_ptr<cFunction> GetFunction(int32_t pFunctionId);
  int32_t GetNewFunctionId();
  bool ModifyFunction(const std::shared_ptr<cFunction>& pFunction);
  bool AddFunction(const std::shared_ptr<cFunction>& pFunction);
  void SetFunctionsXML(const xml::Node& pXmlFunctions);
  // True when some function's mark is exactly "1".
  bool ExistDefaultFunction();
  // Marks the first child as the default without clearing the others; nothing for no child.
  void SetDefaultFunction();

 private:
  model::KeyedItems<cFunction, &cFunction::SetFunctionXML> items_{"Function", "Properties/Id"};
};
