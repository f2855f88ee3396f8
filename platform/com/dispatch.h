#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// Components called late-bound: an object made by its programmatic name ("VireoRepoLink.Engine")
// whose operations and properties are reached by name, with positional arguments. The engines
// register a factory under their name; tests register fakes under names of their own.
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

// A new object of the component registered under `pProgId`. Raises 429 (can't create object),
// naming it, for a refused name and for a name nothing is registered under.
std::unique_ptr<Dispatch> CreateComponent(const std::string& pProgId);

}  // namespace com
