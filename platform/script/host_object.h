#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

// The objects a script host exposes to the scripts it runs, in plain C++: a library offers its
// objects to scripts by implementing HostObject, without knowing the engine that runs them.
namespace script {

class HostObject;
using HostObjectPtr = std::shared_ptr<HostObject>;

// A value passed between scripts and host objects: nothing, a switch, a number, a text or
// another host object (an XML node, a node list, a field).
using HostValue = std::variant<std::monostate, bool, double, std::string, HostObjectPtr>;

// An object scripts reach by name. Reading a member of it from a script calls `Get`, writing
// one calls `Set`, and a member that `HasMethod` names is a method the script calls, reaching
// `Call` with the arguments in order. Each of them may raise com::ComError; the script sees a
// catchable exception with the error's number and description. A member the object does not
// have raises 438. A list offers `length` by `Get` and the method `item(index)`.
class HostObject {
 public:
  virtual ~HostObject() = default;

  virtual bool HasMethod(const std::string& pName) const;
  virtual HostValue Get(const std::string& pName);
  virtual void Set(const std::string& pName, const HostValue& pValue);
  virtual HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments);
};

}  // namespace script
