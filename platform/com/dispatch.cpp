#include "dispatch.h"

#include <map>
#include <mutex>

#include "com_error.h"
#include "convert.h"
#include "plugin_loader.h"

namespace com {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, DispatchFactory> factories;
};

Registry& Components() {
  static Registry registry;
  return registry;
}

[[noreturn]] void CannotCreate(const std::string& progId, const std::string& why) {
  throw ComError(kCannotCreateComponent,
                 PlatformDescription(kCannotCreateComponent) + " \"" + progId + "\": " + why);
}

// A name that could be read as a path never names a component.
void RefusePathNames(const std::string& progId) {
  if (progId.find('/') != std::string::npos || progId.find('\\') != std::string::npos ||
      progId.find("..") != std::string::npos)
    CannotCreate(progId, "the name is refused: a component name holds no \"/\", \"\\\" or \"..\"");
}

}  // namespace

std::string ValueText(const Value& pValue) {
  struct Visitor {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int64_t value) const { return ToText(value); }
    std::string operator()(double value) const { return DoubleToText(value); }
    std::string operator()(const std::string& value) const { return value; }
  };
  return std::visit(Visitor{}, pValue);
}

bool ValueBoolean(const Value& pValue) {
  if (const bool* flag = std::get_if<bool>(&pValue)) return *flag;
  if (const std::string* text = std::get_if<std::string>(&pValue)) return ToBoolean(*text);
  return ValueNumber(pValue) != 0;
}

double ValueNumber(const Value& pValue) {
  if (const bool* flag = std::get_if<bool>(&pValue)) return *flag ? -1 : 0;
  if (const int64_t* whole = std::get_if<int64_t>(&pValue)) return double(*whole);
  if (const double* number = std::get_if<double>(&pValue)) return *number;
  return ToDouble(std::get<std::string>(pValue));
}

int32_t ValueLong(const Value& pValue) {
  if (const std::string* text = std::get_if<std::string>(&pValue)) return ToLong(*text);
  return RoundToLong(ValueNumber(pValue));
}

Value Dispatch::PropertyGet(const std::string& pName) { RaiseMethodNotSupported(pName); }

void Dispatch::PropertyPut(const std::string& pName, const Value& pValue) { RaiseMethodNotSupported(pName); }

void RaiseMethodNotSupported(const std::string& pMember) {
  throw ComError(kMethodNotSupported, PlatformDescription(kMethodNotSupported) + ": " + pMember);
}

DispatchFactory RegisterComponent(const std::string& pProgId, DispatchFactory pFactory) {
  RefusePathNames(pProgId);
  Registry& registry = Components();
  std::lock_guard<std::mutex> lock(registry.mutex);
  DispatchFactory previous;
  if (auto found = registry.factories.find(pProgId); found != registry.factories.end()) {
    previous = std::move(found->second);
    registry.factories.erase(found);
  }
  if (pFactory) registry.factories.emplace(pProgId, std::move(pFactory));
  return previous;
}

std::unique_ptr<Dispatch> CreateComponent(const std::string& pProgId) {
  RefusePathNames(pProgId);
  DispatchFactory factory;
  {
    Registry& registry = Components();
    std::lock_guard<std::mutex> lock(registry.mutex);
    if (auto found = registry.factories.find(pProgId); found != registry.factories.end())
      factory = found->second;
  }
  if (!factory) return CreatePluginComponent(pProgId);
  std::unique_ptr<Dispatch> object = factory();
  if (!object) CannotCreate(pProgId, "the component made no object");
  return object;
}

}  // namespace com
