#include "script_commands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "script/script_engine.h"
#include "services_home.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using script::RevuVezizMacro;
using VireoStudio::CheckSyntax;
using VireoStudio::CheckSyntaxTexts;
using VireoStudio::EvalCode;

const char* const kUnterminated = "Function EvalCondition\r\nx = \"abc\r\nEnd Function";

// An engine that fails itself rather than reporting an error.
class BrokenEngine : public script::ScriptEngine {
 public:
  void AddCode(std::string_view) override { throw std::runtime_error("engine gone"); }
};

TEST(EvalCode, PassesWhatCompilesAndDescribesWhatDoesNot) {
  struct Case {
    const char* script;
    bool passes;
  };
  const std::vector<Case> cases = {
      {"", true},
      {"Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function", true},
      {"Function EvalCondition\r\nEvalCondition = RevuVeziz(\"A\") = \"x\"\r\nEnd Function", true},
      {kUnterminated, false},
      {"Function EvalCondition\r\nEvalCondition=True", false},
  };
  script::VBScriptEngine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The same engine judges each script twice, and the same way both times.
    for (int time = 0; time < 2; ++time) {
      std::string message = "untouched";
      EXPECT_EQ(EvalCode(engine, c.script, message), c.passes);
      if (c.passes) {
        EXPECT_EQ(message, "untouched");
      } else {
        EXPECT_EQ(message, script::ScriptErrorMessage(script::CheckScript(engine, c.script)));
        EXPECT_EQ(message.rfind("Error.\r\nNumber: ", 0), 0u) << message;
      }
    }
  }
}

TEST(EvalCode, AFailingEngineFailsTheCheckWithoutThrowing) {
  BrokenEngine engine;
  std::string message;
  EXPECT_FALSE(EvalCode(engine, "", message));
  EXPECT_EQ(message.rfind("Error.\r\nNumber: 5000\r\nDesc: ", 0), 0u) << message;
  EXPECT_EQ(engine.Error().Number, 0);
}

class CheckSyntaxBoxes : public studio_test::ServicesHome {};

TEST_F(CheckSyntaxBoxes, ShowsScriptOkUnderItsTitleOrTheFailureAfterACarriageReturn) {
  const CheckSyntaxTexts texts{"Application", " Condition Properties", "Wrong script"};
  script::VBScriptEngine engine;
  EXPECT_TRUE(
      CheckSyntax(&ui, engine, "Function EvalCondition\r\nEvalCondition=True\r\nEnd Function", texts));
  EXPECT_FALSE(CheckSyntax(&ui, engine, kUnterminated, texts));

  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].caption, "Application");
  // The shipped settings speak Spanish.
  EXPECT_EQ(ui.messages[0].text, "¡Script correcto!");
  EXPECT_EQ(ui.messages[1].caption, " Condition Properties");
  const std::string failure = script::ScriptErrorMessage(script::CheckScript(engine, kUnterminated));
  EXPECT_EQ(ui.messages[1].text, "Wrong script\r" + failure);
  EXPECT_NE(failure.find("\r\nLine: 2\r\n"), std::string::npos) << failure;
  for (const ui::Message& message : ui.messages) {
    EXPECT_EQ(message.icon, ui::Icon::Information);
    EXPECT_EQ(message.buttons, ui::Buttons::Ok);
  }
}

TEST_F(CheckSyntaxBoxes, ThePassingCheckSpeaksTheInterfacesLanguage) {
  script::VBScriptEngine engine;
  for (const auto& [language, text] :
       {std::pair{"English", "Script Ok!"}, std::pair{"Spanish", "¡Script correcto!"}}) {
    UseLanguage(language, testkit::DataPath("languages"));
    ui.messages.clear();
    CheckSyntax(&ui, engine, "Function EvalCondition\r\nEvalCondition=True\r\nEnd Function", {"Application"});
    ASSERT_EQ(ui.messages.size(), 1u) << language;
    EXPECT_EQ(ui.messages[0].text, text) << language;
  }
}

TEST(CheckSyntax, WithoutServicesOnlyAnswers) {
  script::VBScriptEngine engine;
  EXPECT_TRUE(CheckSyntax(nullptr, engine, "", {}));
  EXPECT_FALSE(CheckSyntax(nullptr, engine, kUnterminated, {}));
}

TEST(RevuVezizMacro, QuotesTheIdTrimmedOfBlanksBetweenTwoBlanks) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"ReturnData", " RevuVeziz(\"ReturnData\") "},
      {"  Total Cost  ", " RevuVeziz(\"Total Cost\") "},
      {"   ", " RevuVeziz(\"\") "},
      {"", " RevuVeziz(\"\") "},
  };
  for (const auto& [id, macro] : cases) EXPECT_EQ(RevuVezizMacro(id), macro) << '"' << id << '"';
}

}  // namespace
