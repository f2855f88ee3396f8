#include "plugin_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "com_error.h"

namespace com {

namespace {

constexpr const char* kFolderFromProgram = "../lib/flowquill/plugins";
constexpr const char* kFormEngineClass = "cFormEngine";
constexpr size_t kLongestNamePart = 100;

struct LoaderState {
  std::mutex mutex;
  std::optional<std::string> folder;
  std::map<std::string, void*> libraries;  // by path; never closed
};

LoaderState& State() {
  static LoaderState* state = new LoaderState;  // outlives every object a plug-in made
  return *state;
}

[[noreturn]] void CannotCreate(const std::string& progId, const std::string& why) {
  throw ComError(kCannotCreateComponent,
                 PlatformDescription(kCannotCreateComponent) + " \"" + progId + "\": " + why);
}

bool IsPlainWord(const std::string& part) {
  auto plain = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  };
  return !part.empty() && part.size() <= kLongestNamePart && std::all_of(part.begin(), part.end(), plain);
}

struct ComponentName {
  std::string library;
  std::string className;
};

ComponentName SplitName(const std::string& progId) {
  size_t point = progId.rfind('.');
  if (point == std::string::npos) CannotCreate(progId, "the name is not <library>.<class>");
  ComponentName name{progId.substr(0, point), progId.substr(point + 1)};
  if (!IsPlainWord(name.library) || !IsPlainWord(name.className))
    CannotCreate(progId,
                 "the name is refused: a component name is two plain words (letters, digits, \"_\", "
                 "\"-\") joined by one point");
  return name;
}

// "" when the running program cannot be found: then nothing is loaded, rather than a plug-in
// found from whatever the current folder happens to be.
std::string FolderLocked(LoaderState& state) {
  if (state.folder) return *state.folder;
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  return (program.parent_path() / kFolderFromProgram).lexically_normal().string();
}

void* OpenLibrary(const std::string& progId, const std::string& library) {
  LoaderState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  std::string folder = FolderLocked(state);
  if (folder.empty())
    CannotCreate(progId, "the program's own folder, and with it the plug-in folder, is unknown");
  std::string path = folder + "/lib" + library + ".so";
  if (auto loaded = state.libraries.find(path); loaded != state.libraries.end()) return loaded->second;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    CannotCreate(progId, "there is no library " + library + " (lib" + library +
                             ".so) in the plug-in folder " + folder);
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    CannotCreate(progId, "the library " + path + " does not load: " + (why ? why : "unknown reason"));
  }
  state.libraries.emplace(path, handle);
  return handle;
}

template <class Function>
Function Symbol(void* handle, const char* symbol, const std::string& progId, const std::string& library) {
  void* found = ::dlsym(handle, symbol);
  if (!found) CannotCreate(progId, "the library " + library + " is not a plug-in: it exports no " + symbol);
  return reinterpret_cast<Function>(found);
}

// What a library exports for one kind of object: its contract function and the number it must
// answer, and its factory. Each kind has symbols of its own, so one library may serve several.
struct Contract {
  const char* contractSymbol;
  uint32_t contract;
  const char* factorySymbol;
};

constexpr Contract kFormEngines{kPluginContractSymbol, kFormEngineContract, kPluginFactorySymbol};
constexpr Contract kComponents{kDispatchContractSymbol, kDispatchContract, kDispatchFactorySymbol};

// A new object of class `name.className` made by the factory of the library `name.library`
// under `contract`; the caller knows what type the factory's kind returns.
void* MakeObject(const std::string& progId, const ComponentName& name, const Contract& contract) {
  void* handle = OpenLibrary(progId, name.library);
  auto answer = Symbol<PluginContractFunction>(handle, contract.contractSymbol, progId, name.library);
  if (uint32_t built = answer(); built != contract.contract)
    CannotCreate(progId, "the library " + name.library + " was built for plug-in contract " +
                             std::to_string(built) + ", this program speaks contract " +
                             std::to_string(contract.contract));
  auto factory = Symbol<PluginFactoryFunction>(handle, contract.factorySymbol, progId, name.library);
  void* object = factory(name.className.c_str());
  if (!object) CannotCreate(progId, "the library " + name.library + " has no class " + name.className);
  return object;
}

}  // namespace

std::string PluginFolder() {
  LoaderState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return FolderLocked(state);
}

void OverridePluginFolder(const std::string& folder) {
  LoaderState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.folder = folder.empty() ? std::nullopt : std::optional<std::string>(folder);
}

std::unique_ptr<cFormEngine> CreateFormEngine(const std::string& progId) {
  ComponentName name = SplitName(progId);
  if (name.className != kFormEngineClass)
    CannotCreate(progId, "the class is not a plug-in engine (cFormEngine)");
  return std::unique_ptr<cFormEngine>(static_cast<cFormEngine*>(MakeObject(progId, name, kFormEngines)));
}

std::unique_ptr<Dispatch> CreatePluginComponent(const std::string& progId) {
  ComponentName name = SplitName(progId);
  return std::unique_ptr<Dispatch>(static_cast<Dispatch*>(MakeObject(progId, name, kComponents)));
}

}  // namespace com
