#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "script/host_object.h"

namespace script {

// The module every host holds from the start, before any module added by name.
inline constexpr char kGlobalModule[] = "Global";

// Runs script modules over a fresh engine of its own: JScript code added to named modules,
// each compiled into a scope of its own so that two modules may define functions of the same
// name, and functions run by module and name. The scripts see the named objects added and the
// language's built-ins and console, nothing else: no creation of objects by name, no files,
// processes or network. A function's or module's name is only ever looked up, never made into
// script text. Every failure is raised as com::ComError. A script that runs longer than the
// time limit (30 s unless set; time spent in the host objects does not count) is stopped.
// One host serves one job; it needs a running Qt application.
class ModuleHost {
 public:
  ModuleHost();
  ~ModuleHost();

  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  void SetTimeLimit(std::chrono::milliseconds limit);

  // Adds the module `name` written in `language`; only "JScript", in any case, is run here, so
  // any other language (or none) is refused with an error naming the module. A name already
  // held is refused too.
  void AddModule(const std::string& name, const std::string& language);
  // Adds `code` to `module`; code that does not compile is refused with error 1002 and its
  // line within `code`, and the module is left as it was. The module's top-level statements
  // run when it is first run after code was added.
  void AddCode(const std::string& module, const std::string& code);
  // Makes `object` the global `name` of every module.
  void AddObject(const std::string& name, HostObjectPtr object);

  // Runs the function `function` declared at the top of `module` with `arguments` in order and
  // gives back its result. A module or function the host does not hold raises 9 or 438; an
  // uncaught script exception raises its own number (a host object's error keeps its number,
  // description and source) with the script's message and, for a script error, its line in
  // the module's code (the code added, joined by line breaks).
  HostValue Run(const std::string& module, const std::string& function,
                const std::vector<HostValue>& arguments = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace script
