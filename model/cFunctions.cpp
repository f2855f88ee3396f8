#include "cFunctions.h"

#include "com/convert.h"
#include "com/location.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace {

constexpr const char* kDefault = "Properties/Default";

// Writes a function's default mark as plain text; 91 when the function has none.
void WriteMark(const xml::Node& function, const char* mark) {
  model::Need(function.selectSingleNode(kDefault)).setText(mark);
}

}  // namespace

void cFunctions::ClearDefaultFunction() {
  WithLocation(" cFunctions.ClearDefaultFunction() ", [&] {
    for (const xml::Node& function : xml::ChildElements(items_.container(), "Function"))
      WriteMark(function, "0");
  });
}

void cFunctions::DeleteAllFunctions() {
  WithLocation(" cFunctions.DeleteAllFunctions() ", [&] { items_.removeAll(); });
}

model::Collection<cFunction> cFunctions::GetFunctionsAsCollection() {
  return WithLocation(" cFunctions.GetFunctionsAsCollection() ", [&] { return items_.all(); });
}

bool cFunctions::DeleteFunction(int32_t pFunctionId) {
  return WithLocation(" cFunctions.DeleteFunction() ", [&] {
    items_.removeFirst(com::ToText(pFunctionId));
    return true;
  });
}

bool cFunctions::ExistFunction(int32_t pFunctionId) {
  return WithLocation(" cFunctions.ExistFunction() ",
                      [&] { return items_.exists(com::ToText(pFunctionId)); });
}

std::shared_ptr<cFunction> cFunctions::GetFunction(int32_t pFunctionId) {
  return WithLocation(" cFunctions.GetFunction() ", [&] { return items_.get(com::ToText(pFunctionId)); });
}

int32_t cFunctions::GetNewFunctionId() {
  return WithLocation(" cFunctions.GetNewFunctionId() ", [&] { return items_.newId(); });
}

bool cFunctions::ModifyFunction(const std::shared_ptr<cFunction>& pFunction) {
  return WithLocation(" cFunctions.ModifyFunction() ", [&] {
    cFunction& function = model::Need(pFunction);
    xml::Node element = function.GetXMLNode();
    items_.modify(element, com::ToText(function.GetFunctionId()));
    return true;
  });
}

bool cFunctions::AddFunction(const std::shared_ptr<cFunction>& pFunction) {
  return WithLocation(" cFunctions.AddFunction() ", [&] {
    items_.add(model::Need(pFunction).GetXMLNode());
    return true;
  });
}

void cFunctions::SetFunctionsXML(const xml::Node& pXmlFunctions) {
  WithLocation(" cFunctions.SetFunctionsXML() ", [&] { items_.setContainer(pXmlFunctions); });
}

bool cFunctions::ExistDefaultFunction() {
  return WithLocation(" cFunctions.ExistDefaultFunction() ", [&] {
    return items_.exists({xml::Key{kDefault, "1"}});
  });
}

void cFunctions::SetDefaultFunction() {
  WithLocation(" cFunctions.SetDefaultFunction() ", [&] {
    if (xml::Node first = items_.container().firstChild()) WriteMark(first, "1");
  });
}
