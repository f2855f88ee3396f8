#pragma once

#include <memory>
#include <string>

#include "cFormEngine.h"
#include "dispatch.h"

// Creation of components by name. A name is "<Library>.<Class>" ("VireoLaunch.cFormEngine"):
// the library is the shared object "lib<Library>.so" in the program's plug-in folder and the
// class one it exports through its factory: a form engine (cFormEngine.h) or a late-bound
// component (dispatch.h), each kind under its own contract. Only that folder is ever searched,
// whatever a setting or a catalogue says; a name whose parts are not plain words (letters,
// digits, "_" and "-") is refused before any file is looked at, so that a name can never reach
// another folder ("/", "\\", ".."). A library, once loaded, stays loaded until the program ends:
// objects it made may live anywhere, and unloading it under them would crash.
namespace com {

// The program's plug-in folder: "../lib/flowquill/plugins" from the folder of the running
// program (found through /proc/self/exe), which is <prefix>/lib/flowquill/plugins for a program
// installed in <prefix>/bin and <build>/lib/flowquill/plugins for one in the build tree. ""
// when the program's own file cannot be found; nothing is then created by name.
std::string PluginFolder();

// For tests and the plug-in host driver (its --plugins) only: makes `folder` the plug-in folder
// until the next call; "" restores the program's own. Nothing the designer reads (settings,
// environment, command line) reaches it.
void OverridePluginFolder(const std::string& folder);

// A new plug-in engine of the library that `progId` names ("<Library>.cFormEngine"). Raises 429
// (can't create object), naming `progId`, for a refused name, a library that is not in the
// plug-in folder or does not load, one built for another contract or without the factory, and
// one that has no form engine.
std::unique_ptr<cFormEngine> CreateFormEngine(const std::string& progId);

// A new late-bound component of the library that `progId` names ("<Library>.<Class>"). Raises
// 429, naming `progId`, as CreateFormEngine does, also for a library that exports no
// components (a form-engine plug-in only) and one that has no such class. Callers go through
// com::CreateComponent, which looks in the process's own registry first.
std::unique_ptr<Dispatch> CreatePluginComponent(const std::string& progId);

}  // namespace com
