/*
 * Keeps one replaceable factory per engine type and creates engines through it; the public
 * functions only pick the type and the component name for the shared templates.
 */
#include "doc_engines.h"

#include <utility>

#include "com/com_error.h"

namespace VireoStudio {

namespace {

// The one factory registered for an engine kind.
template <class Engine>
std::function<std::unique_ptr<Engine>()>& Factory() {
  // A function-local static gives each Engine type its own slot, empty until the first
  // registration.
  static std::function<std::unique_ptr<Engine>()> factory;
  return factory;
}

template <class Engine>
std::function<std::unique_ptr<Engine>()> Register(std::function<std::unique_ptr<Engine>()> factory) {
  return std::exchange(Factory<Engine>(), std::move(factory));
}

template <class Engine>
std::unique_ptr<Engine> Create(const char* name) {
  // The slot is tested first because calling an empty std::function throws std::bad_function_call
  // instead of the error below.
  std::unique_ptr<Engine> engine = Factory<Engine>() ? Factory<Engine>()() : nullptr;
  if (!engine)
    throw com::ComError(com::kCannotCreateComponent, com::PlatformDescription(com::kCannotCreateComponent) +
                                                         " \"" + name + "\": no such component is installed");
  return engine;
}

}  // namespace

// Engine is deduced from the factory's return type.
DocBuilderFactory RegisterDocBuilder(DocBuilderFactory pFactory) { return Register(std::move(pFactory)); }

DocStylerFactory RegisterDocStyler(DocStylerFactory pFactory) { return Register(std::move(pFactory)); }

std::unique_ptr<DocBuilderEngine> CreateDocBuilder() { return Create<DocBuilderEngine>(kDocBuilderName); }

std::unique_ptr<DocStylerEngine> CreateDocStyler() { return Create<DocStylerEngine>(kDocStylerName); }

}  // namespace VireoStudio
