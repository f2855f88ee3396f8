#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Components called late-bound: an object made by its programmatic name ("VireoRepoLink.Engine")
// whose operations and properties are reached by name, with positional arguments. The engines
// register a factory under their name; tests register fakes under names of their own. A name
// nothing is registered under is looked for in the plug-in folder (plugin_loader.h): a library
// there exports its component with FLOWQUILL_DISPATCH_PLUGIN below.
namespace com {

// An argument, property or result: texts, whole numbers, numbers and switches.
using Value = std::variant<bool, int64_t, double, std::string>;

// A value as text: switches "true"/"false", numbers without regard to locale.
std::string ValueText(const Value& pValue);
// A value as a switch: texts "True"/"False" in any case or a number; other texts raise 13.
bool ValueBoolean(const Value& pValue);
// A value as a number; a text that is no number raises 13.
double ValueNumber(const Value& pValue);
// A value as a 32-bit whole number: numbers round half to even, a switch is -1 or 0; a text
// that is no number raises 13 and a value out of range 6.
int32_t ValueLong(const Value& pValue);

class Dispatch {
 public:
  virtual ~Dispatch() = default;

  // Calls the operation named; raises 438 for an operation the component does not have.
  virtual Value Invoke(const std::string& pOperation, const std::vector<Value>& pArguments) = 0;
  // Reads or writes the property named; a component without properties raises 438 for both.
  virtual Value PropertyGet(const std::string& pName);
  virtual void PropertyPut(const std::string& pName, const Value& pValue);
};

// Raises 438 (object doesn't support this property or method), naming `pMember`.
[[noreturn]] void RaiseMethodNotSupported(const std::string& pMember);

using DispatchFactory = std::function<std::unique_ptr<Dispatch>()>;

// Puts `pFactory` under `pProgId` and gives back the one it replaces; an empty factory removes
// the name. A name holding "/", "\\" or ".." is refused with 429.
DispatchFactory RegisterComponent(const std::string& pProgId, DispatchFactory pFactory);

// A new object of the component `pProgId`: made by the factory registered under it, else by
// the component library of the plug-in folder that the name gives ("<Library>.<Class>"). Raises
// 429 (can't create object), naming it, for a refused name, which reaches neither, and for a
// name that neither has.
std::unique_ptr<Dispatch> CreateComponent(const std::string& pProgId);

// The layout of Dispatch and Value. Any change to them raises it, so that a component library
// built against another layout is refused rather than called through the wrong table.
constexpr uint32_t kDispatchContract = 1;

// What a component library exports, with C names of their own beside those of the form-engine
// contract (cFormEngine.h), so that one library may export both: the contract it was built
// against, and the factory, which returns a new Dispatch* of the named class (owned by the
// caller) or null when it has none.
inline constexpr const char* kDispatchContractSymbol = "flowquill_dispatch_contract";
inline constexpr const char* kDispatchFactorySymbol = "flowquill_dispatch_v1";

}  // namespace com

// Exports `ComponentClass`, a class derived from com::Dispatch, from a component library under
// its own unqualified name: "<Library>.ComponentClass" creates one. One use per library.
#define FLOWQUILL_DISPATCH_PLUGIN(ComponentClass)                                                      \
  extern "C" __attribute__((visibility("default"))) uint32_t flowquill_dispatch_contract() {           \
    return com::kDispatchContract;                                                                     \
  }                                                                                                    \
  extern "C" __attribute__((visibility("default"))) void* flowquill_dispatch_v1(const char* name) {    \
    return std::string_view(name) == #ComponentClass ? static_cast<com::Dispatch*>(new ComponentClass) \
                                                     : nullptr;                                        \
  }
