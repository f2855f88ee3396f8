#pragma once

#include <set>
#include <string>
#include <vector>

#include "module_host.h"
#include "xml/xml.h"

// The function modules of the documentation definitions loaded into a script host.
namespace docs {

// The code of a function with "||FunctionName||" (quotes included) made its name and every
// "||Id||" between quotes made the file name of that template of the language and style ("" for
// an id the registry lacks). Raises 5 when a placeholder is not closed.
std::string ResolvePlaceholders(std::string code, const std::string& functionName,
                                const xml::Node& definitions, const std::string& language,
                                const std::string& style);

// The FileName the registry gives the template `id` of the language and style ("" when none).
std::string TemplateFileName(const xml::Node& definitions, const std::string& language,
                             const std::string& style, const std::string& id);

struct LoadedModules {
  std::set<std::string> notRun;      // modules not written in JScript
  std::vector<std::string> notices;  // one per such module
};

// Adds every JScript module of the definitions, with its functions' code resolved, to `host`.
// `step` follows the work for error reports.
LoadedModules LoadModules(script::ModuleHost& host, const xml::Node& definitions, const std::string& language,
                          const std::string& style, std::string& step);

}  // namespace docs
