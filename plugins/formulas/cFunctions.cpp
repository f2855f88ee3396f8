#include "cFunctions.h"

#include <limits>

#include "com/convert.h"
#include "com/location.h"
#include "xml/keyed.h"

namespace VireoFormulas {

namespace {

constexpr const char* kFunction = "Function";

}  // namespace

xml::Node cFunctions::root() const {
  if (!root_) com::Raise(com::kObjectNotSet);
  return root_;
}

xml::Node cFunctions::member(int32_t pId) const {
  return xml::FindKeyed(root(), kFunction, "Properties/Id", com::ToText(pId));
}

// A deep copy of the function's element, made for the root's document.
xml::Node cFunctions::copyOf(const cFunction& pFunction) const {
  return root().ownerDocument().importNode(pFunction.GetXMLNode(), true);
}

void cFunctions::ClearDefaultFunction() const {
  com::WithLocation(" cFunctions.ClearDefaultFunction() ", [&] {
    for (const cFunction& function : GetFunctionsAsCollection()) function.SetDefaultValue(0);
  });
}

void cFunctions::DeleteAllFunctions() const {
  com::WithLocation(" cFunctions.DeleteAllFunctions() ", [&] {
    const xml::Node target = root();
    while (const xml::Node first = target.firstChild()) target.removeChild(first);
  });
}

std::vector<cFunction> cFunctions::GetFunctionsAsCollection() const {
  return com::WithLocation(" cFunctions.GetFunctionsAsCollection() ", [&] {
    std::vector<cFunction> functions;
    for (const xml::Node& element : xml::ChildElements(root(), kFunction)) {
      functions.emplace_back();
      functions.back().SetFunctionXML(element);
    }
    return functions;
  });
}

bool cFunctions::DeleteFunction(int32_t pId) const {
  return com::WithLocation(" cFunctions.DeleteFunction() ", [&] {
    if (const xml::Node found = member(pId)) root().removeChild(found);
    return true;
  });
}

bool cFunctions::ExistFunction(int32_t pId) const {
  return com::WithLocation(" cFunctions.ExistFunction() ", [&] { return static_cast<bool>(member(pId)); });
}

cFunction cFunctions::GetFunction(int32_t pId) const {
  return com::WithLocation(" cFunctions.GetFunction() ", [&] {
    cFunction function;
    if (const xml::Node found = member(pId)) function.SetFunctionXML(found);
    return function;
  });
}

int32_t cFunctions::GetNewFunctionId() const {
  return com::WithLocation(" cFunctions.GetNewFunctionId() ", [&] {
    int32_t highest = 0;
    for (const cFunction& function : GetFunctionsAsCollection())
      highest = std::max(highest, function.GetFunctionId());
    if (highest == std::numeric_limits<int32_t>::max()) com::Raise(com::kOverflow);
    return highest + 1;
  });
}

void cFunctions::LoadFunctionsFromFile(const std::string& pPath) {
  com::WithLocation(" cFunctions.LoadFunctionsFromFile() ", [&] {
    xml::Document file;
    if (!file.load(pPath)) {
      const xml::ParseError& error = file.parseError();
      throw com::ComError(error.errorCode != 0 ? error.errorCode : com::kObjectNotSet,
                          "DOM : " + error.reason + " (" + pPath + ")");
    }
    root_ = file.documentElement().cloneNode(true);
  });
}

bool cFunctions::ModifyFunction(const cFunction& pFunction) const {
  return com::WithLocation(" cFunctions.ModifyFunction() ", [&] {
    const int32_t id = pFunction.GetFunctionId();
    const xml::Node copy = copyOf(pFunction);
    if (const xml::Node found = member(id)) root().removeChild(found);
    root().appendChild(copy);
    return true;
  });
}

bool cFunctions::AddFunction(const cFunction& pFunction) const {
  return com::WithLocation(" cFunctions.AddFunction() ", [&] {
    root().appendChild(copyOf(pFunction));
    return true;
  });
}

void cFunctions::SetFunctionsXML(const xml::Node& pRoot) {
  com::WithLocation(" cFunctions.SetFunctionsXML() ", [&] {
    if (!pRoot) com::Raise(com::kObjectRequired);
    root_ = pRoot;
  });
}

xml::Node cFunctions::GetFunctionsXML() const {
  return com::WithLocation(" cFunctions.GetFunctionsXML() ", [&] { return root(); });
}

}  // namespace VireoFormulas
