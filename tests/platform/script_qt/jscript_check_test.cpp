#include <gtest/gtest.h>

#include <string>

#include "jscript_engine.h"

namespace {

using script::CheckScript;
using script::JScriptEngine;
using script::ScriptError;

TEST(JScriptCheck, AcceptsValidScriptsAndRunsNone) {
  JScriptEngine engine;
  const char* const scripts[] = {
      "",
      "function EvalCondition() {\n  return RevuVeziz(\"A\") == \"x\";\n}",
      // Would throw, and would leave a mark, if it ran.
      "globalThis.ran = true;\nthrow new Error(\"ran\");",
      "return 1;",
  };
  for (const char* script : scripts) EXPECT_EQ(CheckScript(engine, script).Number, 0) << script;
}

TEST(JScriptCheck, ATextThatClosesTheFunctionEarlyIsRefusedAndNotRun) {
  JScriptEngine engine;
  // Pasted after an opening of a function, this text would close it and throw "ran" when run;
  // the check reports the compile error instead.
  const ScriptError error = CheckScript(engine, "}); throw new Error(\"ran\"); (function () {");
  EXPECT_EQ(error.Number, 1002);
  EXPECT_NE(error.Description, "ran");
  EXPECT_EQ(error.Line, 1);
}

TEST(JScriptCheck, RefusesASyntaxErrorWithItsLine) {
  JScriptEngine engine;
  const ScriptError error = CheckScript(engine, "var a = 1;\r\nvar x = ;\r\nvar b = 2;");
  EXPECT_EQ(error.Number, 1002);
  EXPECT_FALSE(error.Description.empty());
  EXPECT_EQ(error.Line, 2);
  EXPECT_EQ(error.Column, 0);
  EXPECT_EQ(error.Text, "var x = ;");
  EXPECT_EQ(error.Source, "JScript compilation error");
  EXPECT_EQ(CheckScript(engine, "var a = 1;\r\nvar x = ;\r\nvar b = 2;"), error);
  EXPECT_EQ(CheckScript(engine, "var x = ;").Line, 1);
}

TEST(JScriptCheck, DeepNestingIsRefusedWithoutACrash) {
  JScriptEngine engine;
  const std::string nested = "x = " + std::string(10000, '(') + "1" + std::string(10000, ')') + ";";
  const ScriptError error = CheckScript(engine, nested);
  EXPECT_NE(error.Number, 0);
  EXPECT_EQ(error.Line, 1);
}

}  // namespace
