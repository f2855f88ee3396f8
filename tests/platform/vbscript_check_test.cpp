/*
 * Hands script texts to CheckScript and compares the error that comes back. One table holds
 * scripts that must give error number 0, the other faulty ones with their number, line and column.
 * The remaining tests cover the formatted message, the reuse of one engine for several checks, and
 * nesting far deeper than a parser could follow by plain recursion.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/script_engine.h"
#include "script/vbs_errors.h"

namespace {

using script::CheckScript;
using script::ScriptError;
using script::VBScriptEngine;

// Each script gets an engine of its own, so a procedure name from one table entry cannot clash
// with the same name in the next.
ScriptError Check(const std::string& script) {
  VBScriptEngine engine;
  return CheckScript(engine, script);
}

// Adjacent literals join into one script with CRLF line ends. It is shared by the table of
// accepted scripts and by the test that reuses an engine after a failed check.
const char kWizardScript[] =
    "Function EvalCondition\r\nIf RevuVeziz(\"A\") = \"x\" OR cLng(RevuVeziz(\"B\")) > cLng(\"5\") Then\r\n"
    "\tEvalCondition=TRUE\r\nElse\r\n\tEvalCondition=FALSE\r\nEnd If\r\nEnd Function";

// Scripts that compile: what the editors, the wizard and the shipped documents write, and one
// sample of each construct of the language.
TEST(VBScriptCheck, AcceptsTheScriptsAndConstructsOfTheLanguage) {
  // Each entry is one whole script, and a comma ends it; leaving one out would join two scripts
  // into one. Names such as Foo and RevuVeziz are declared nowhere in them, so an unknown name
  // must not count as an error.
  const char* const scripts[] = {
      "",
      "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function",
      "Function EvalCondition\n    \tEvalCondition=False\n    End Function",
      "Function EvalCondition\r\n\tEvalCondition = RevuVeziz(\"A\") = \"1\"\r\nEnd Function",
      "Foo 1",
      kWizardScript,
      // procedures, parameters, Exit
      "Sub S(ByVal a, ByRef b, c())\r\nIf a Then Exit Sub\r\nEnd Sub\r\n"
      "Private Function F(x)\r\nF = x * 2 : Exit Function\r\nEnd Function\r\nPublic Sub P() : End Sub",
      // declarations
      "Option Explicit\r\nDim a, b(3), c()\r\nReDim Preserve c(5, 2)\r\nConst K = 10, L = \"x\"\r\nErase b",
      // block and one-line If
      "If a > 1 Then\r\n x = 1\r\nElseIf a < 0 Then x = 2\r\nElse\r\n x = 3\r\nEnd If\r\n"
      "If a Then b = 1 : c = 2 Else d = 3\r\nIf a Then Foo 1, 2",
      // Select Case
      "Select Case x\r\nCase 1, 2\r\n y = 1\r\nCase \"a\": y = 2\r\nCase Else\r\n y = 3\r\nEnd Select",
      // loops
      "For i = 1 To 10 Step -2\r\n If i = 5 Then Exit For\r\nNext\r\nFor Each o In list\r\n n = n + "
      "1\r\nNext",
      "Do While a < 3\r\n a = a + 1\r\nLoop\r\nDo\r\n Exit Do\r\nLoop Until a\r\nDo Until a\r\nLoop\r\n"
      "While x\r\n x = x - 1\r\nWend",
      // assignment, Set, calls with and without parentheses, members
      "Set o = CreateObject(\"Scripting.Dictionary\")\r\nSet p = Nothing\r\nSet q = New Thing\r\n"
      "Call Foo(1, 2)\r\nCall Bar\r\nFoo (1) + 2, 3\r\nFoo , 2\r\no.Add \"k\", 1\r\na.b.c(1) = 4\r\n"
      "x = a.b(1).c(2, , 3)\r\nBaz()",
      // literals and operators
      "x = \"say \"\"hi\"\"\" & &H1F & &O17 & 1.5E-3 & .5 & #1/2/2003# & True & Null & Empty\r\n"
      "y = Not a And b Or c Xor d Eqv e Imp f Mod 3 \\ 2 ^ -2 / 4 * 5 + 6 - 7\r\n"
      "z = a <> b Or a <= b Or a >= b Or a < b Or a > b Or o Is Nothing",
      // separators, continuation, comments
      "x = 1 : y = 2 ' a comment\r\nRem another\r\nz = 1 + _\r\n    2\r\nx = 3 Rem after",
      // error handling, With, Me and Let
      "On Error Resume Next\r\nOn Error GoTo 0\r\nWith o\r\n .Name = \"n\"\r\n .Show\r\n x = .Size + "
      "1\r\nEnd With\r\n"
      "Let v = 2",
      // names that are keywords only after another word
      "step = 1 : Randomize : o.End = o.Select",
  };
  for (const char* script : scripts) {
    const ScriptError error = Check(script);
    EXPECT_EQ(error.Number, 0) << script << "\n" << script::ScriptErrorMessage(error);
  }
}

TEST(VBScriptCheck, RefusesFaultyScriptsWithTheirErrorAndPlace) {
  // Line and column count from 1. The column is where the unexpected word starts: in "x = 1 2" the
  // 2 is the seventh character. Where something is missing at the end it is one past the last
  // character: "x = (1 + 2" has ten characters, so the closing parenthesis is missed at 11.
  struct Case {
    const char* script;
    int number;
    long line;
    long column;
  };
  const Case cases[] = {
      {"Function EvalCondition\r\n\tEvalCondition=True\r\n", script::kVbsExpectedEnd, 3, 1},
      {"Function F\r\nEnd Sub", script::kVbsExpectedFunction, 2, 5},
      {"If a Then\r\nx = 1\r\nEnd Function", script::kVbsExpectedIf, 3, 5},
      {"If a\r\nEnd If", script::kVbsExpectedThen, 1, 5},
      {"x = ", script::kVbsExpectedExpression, 1, 5},
      {"x = (1 + 2", script::kVbsExpectedCloseParen, 1, 11},
      {"x = 1 2", script::kVbsExpectedEndOfStatement, 1, 7},
      {"1 + 2", script::kVbsExpectedStatement, 1, 1},
      {"For i = 1\r\nNext", script::kVbsExpectedTo, 1, 10},
      {"For i = 1 To 2\r\nx = 1", script::kVbsExpectedNext, 2, 6},
      {"For i = 1 To 2\r\nNext i", script::kVbsExpectedEndOfStatement, 2, 6},
      {"Do\r\nx = 1", script::kVbsExpectedLoop, 2, 6},
      {"While a\r\nLoop", script::kVbsExpectedWend, 2, 1},
      {"x = 1\r\nLoop", script::kVbsLoopWithoutDo, 2, 1},
      {"Next", script::kVbsUnexpectedNext, 1, 1},
      {"Select Case a\r\nx = 1\r\nEnd Select", script::kVbsExpectedCase, 2, 1},
      {"Exit For", script::kVbsInvalidExit, 1, 6},
      {"Sub S\r\nExit Function\r\nEnd Sub", script::kVbsInvalidExit, 2, 6},
      {"Function F\r\nFunction G\r\nEnd Function\r\nEnd Function", script::kVbsSyntaxError, 2, 1},
      {"Function F\r\nEnd Function\r\nSub f\r\nEnd Sub", script::kVbsNameRedefined, 3, 5},
      {"Dim a, b, A", script::kVbsNameRedefined, 1, 11},
      {"Foo(1, 2)", script::kVbsParenthesesOnSubCall, 1, 4},
      {"x = 1 ? 2", script::kVbsInvalidCharacter, 1, 7},
      {"x = \xC3\xA9", script::kVbsInvalidCharacter, 1, 5},
      {"x = 1E+", script::kVbsInvalidNumber, 1, 5},
      {"x = _ 1", script::kVbsInvalidCharacter, 1, 5},
      {".Name = 1", script::kVbsSyntaxError, 1, 1},
      {"On Error GoTo 10", script::kVbsSyntaxError, 1, 15},
      {"x = 1\r\nOption Explicit", script::kVbsExpectedStatement, 2, 1},
      {"Set x 1", script::kVbsExpectedEquals, 1, 7},
  };
  for (const Case& c : cases) {
    const ScriptError error = Check(c.script);
    EXPECT_EQ(error.Number, c.number) << c.script;
    // The text is compared with the table of descriptions for the same number, so the two cannot
    // drift apart.
    EXPECT_EQ(error.Description, script::VbsErrorDescription(c.number)) << c.script;
    EXPECT_EQ(error.Line, c.line) << c.script;
    EXPECT_EQ(error.Column, c.column) << c.script;
  }
}

TEST(VBScriptCheck, AnUnterminatedStringGivesTheSevenLineMessage) {
  VBScriptEngine engine;
  const ScriptError error = CheckScript(engine, "Function EvalCondition\r\nx = \"abc\r\nEnd Function");
  EXPECT_NE(error.Number, 0);
  EXPECT_EQ(error.Line, 2);
  // The string starts at column 5 but the error stands at 9, just past the eight characters of the
  // line, where the closing quote was missed. The message quotes the faulty line alone, not the
  // whole script.
  EXPECT_EQ(script::ScriptErrorMessage(error),
            "Error.\r\nNumber: 1033\r\nDesc: Unterminated string constant\r\nColumn: 9\r\nLine: 2\r\n"
            "Text: x = \"abc\r\nSource: VBScript compilation error");
  // The engine keeps nothing of one check for the next: the same script gives the same answer,
  // and a correct one after it passes.
  EXPECT_EQ(CheckScript(engine, "Function EvalCondition\r\nx = \"abc\r\nEnd Function"), error);
  // Passing the script twice on one engine matters: if the engine kept the name EvalCondition from
  // the first check, the second would fail as a redefinition.
  EXPECT_EQ(CheckScript(engine, kWizardScript).Number, 0);
  EXPECT_EQ(CheckScript(engine, kWizardScript).Number, 0);
}

// The checker must stop at a depth limit below 10000 and report kVbsOutOfMemory. The If blocks and
// the calls are never closed, so the limit has to be met on the way in, before the end of the
// script could give a different error.
TEST(VBScriptCheck, DeepNestingEndsWithAnErrorInsteadOfACrash) {
  std::string ifs;
  for (int i = 0; i < 10000; ++i) ifs += "If a Then\r\n";
  std::string parens = "x = " + std::string(10000, '(') + "1" + std::string(10000, ')');
  std::string calls = "x = ";
  for (int i = 0; i < 10000; ++i) calls += "f(";
  for (const std::string& script : {ifs, parens, calls})
    EXPECT_EQ(Check(script).Number, script::kVbsOutOfMemory);
  // Prefix operators and long rows of operands need no nesting at all.
  EXPECT_EQ(Check("x = " + std::string(100000, '-') + "1").Number, 0);
  // A statement cannot begin with a parenthesis, so this is refused as a missing statement and not
  // as nesting too deep.
  EXPECT_EQ(Check(std::string(100, '(') + ")").Number, script::kVbsExpectedStatement);
}

}  // namespace
