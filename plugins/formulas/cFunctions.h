#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cFunction.h"
#include "xml/xml.h"

namespace VireoFormulas {

// An ordered set of functions: the `Function` children of one root element, in document order
// (the root's own name and its other children are never looked at). The set refers to the root
// itself, so changes through it are changes of the caller's document. Lookups by id select the
// first member whose `Properties/Id` text equals the id's decimal text literally ("07" is not 7);
// ids are not kept unique. Every operation raises 91 until a root is given.
class cFunctions {
 public:
  // Sets every member's `Properties/Default` to "0"; raises at the first member without one.
  void ClearDefaultFunction() const;
  // Removes every child node of the root, functions or not.
  void DeleteAllFunctions() const;
  // One new wrapper per member, in document order.
  std::vector<cFunction> GetFunctionsAsCollection() const;
  // Removes the first member with that id, if any; always true.
  bool DeleteFunction(int32_t pId) const;
  bool ExistFunction(int32_t pId) const;
  // A wrapper over the first member with that id; an unset wrapper when there is none.
  cFunction GetFunction(int32_t pId) const;
  // The greatest id above 0 plus 1 (1 for an empty set); raises 6 when that would pass 2147483647.
  int32_t GetNewFunctionId() const;
  // Makes a deep copy of the file's document element the root; a file that does not load raises
  // and the set keeps its previous root.
  void LoadFunctionsFromFile(const std::string& pPath);
  // Removes the first member with the function's id and appends a deep copy of it at the end.
  bool ModifyFunction(const cFunction& pFunction) const;
  // Appends a deep copy of the function's element at the end; duplicates are allowed.
  bool AddFunction(const cFunction& pFunction) const;
  // Makes `pRoot` the root (shared, not copied).
  void SetFunctionsXML(const xml::Node& pRoot);
  xml::Node GetFunctionsXML() const;

 private:
  xml::Node root() const;
  xml::Node member(int32_t pId) const;
  xml::Node copyOf(const cFunction& pFunction) const;

  xml::Node root_;
};

}  // namespace VireoFormulas
