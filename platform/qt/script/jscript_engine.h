#pragma once

#include <string_view>

#include "script/script_engine.h"

namespace script {

// The number of a compilation error of JScript code.
inline constexpr long kJScriptSyntaxError = 1002;

// The JScript engine of the script editors, over Qt's ECMAScript engine. It compiles the code
// as the body of a function that is never called, on a fresh engine each time, so nothing of
// the code runs and no check leaves anything behind for the next. The engine reports a line but
// no column: `Column` is 0. It needs a running Qt application.
class JScriptEngine : public ScriptEngine {
 public:
  void AddCode(std::string_view code) override;
};

}  // namespace script
