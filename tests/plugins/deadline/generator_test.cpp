// The due-date script: templates made by the tests to show how the five placeholders fill, and
// the shipped template with the command document sealed by the deployment key.
#include "Generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Encode.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "random_deployment_key.h"
#include "script/script_engine.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoDeadline::Generator;

constexpr const char* kCommand = "<DspCommand><Command><![CDATA[Due]]></Command></DspCommand>";
constexpr const char* kAllFive =
    "a=||ReplaceAttributeValue||;f=||ReplaceUnitTimeIsFixed||;v=||ReplaceUnitTimeFixedValue||;"
    "u=||ReplaceUnitTimeAttribute||;c=||ReplaceXMLCommand||";

// A data folder the test writes the template and the command document into, and a sealer that
// records what it was given and answers what the test says.
class DueDateScript : public testing::Test {
 protected:
  DueDateScript() { WriteCommand("<?xml version=\"1.0\"?>\n" + std::string(kCommand)); }
  void WriteTemplate(const std::string& xml) const {
    testkit::WriteAll(folder.file("VireoDeadlineTemplate.xml"), xml);
  }
  void WriteCode(const std::string& code) const {
    WriteTemplate("<VireoDeadlineTemplate><Code><![CDATA[" + code + "]]></Code></VireoDeadlineTemplate>");
  }
  void WriteCommand(const std::string& xml) const { testkit::WriteAll(folder.file("DspCommand.xml"), xml); }
  std::string Run(const std::string& attribute, bool fixed, int32_t unit, const std::string& unitAttribute) {
    return Generator(folder.path(),
                     [this](const std::string& text) {
                       sealed.push_back(text);
                       return sealing;
                     })
        .GetDueDynamicScript(attribute, fixed, unit, unitAttribute);
  }

  testkit::TempDir folder;
  std::string sealing = "<sealed>";
  std::vector<std::string> sealed;
};

TEST_F(DueDateScript, FillsEveryExactPlaceholderInOnePass) {
  struct Case {
    const char* name;
    const char* code;
    const char* attribute;
    bool fixed;
    int32_t unit;
    const char* unitAttribute;
    const char* sealing;
    const char* script;
  };
  const Case cases[] = {
      {"fixed days", kAllFive, "12", true, 2, "", "<sealed>",
       "a=objKorvanOvireo.AttributeGetValue(TrxId,\"12\");f=1;v=2;u=0;c=<sealed>"},
      {"a blank unit attribute is none", kAllFive, "12", true, 1, "  ", "S",
       "a=objKorvanOvireo.AttributeGetValue(TrxId,\"12\");f=1;v=1;u=0;c=S"},
      {"unit from an attribute keeps its leading blank", kAllFive, "Amount", false, 0, " Unit", "S",
       "a=objKorvanOvireo.AttributeGetValue(TrxId,\"Amount\");f=0;v=0;"
       "u=objKorvanOvireo.AttributeGetValue(TrxId,\" Unit\");c=S"},
      {"quotes are doubled", "a=||ReplaceAttributeValue|| u=||ReplaceUnitTimeAttribute||", "a\"b", false, 0,
       "\"", "S",
       "a=objKorvanOvireo.AttributeGetValue(TrxId,\"a\"\"b\") "
       "u=objKorvanOvireo.AttributeGetValue(TrxId,\"\"\"\")"},
      {"an empty id gives an empty call", "a=||ReplaceAttributeValue||", "", true, 0, "", "S",
       "a=objKorvanOvireo.AttributeGetValue(TrxId,\"\")"},
      {"a placeholder twice", "||ReplaceUnitTimeFixedValue||+||ReplaceUnitTimeFixedValue||", "A", true, 3, "",
       "S", "3+3"},
      {"another letter case stays",
       "||replaceunittimeisfixed|| ||REPLACEXMLCOMMAND|| ||ReplaceUnitTimeIsFixed||", "A", true, 0, "", "S",
       "||replaceunittimeisfixed|| ||REPLACEXMLCOMMAND|| 1"},
      {"a sealed text holding a placeholder stays", "c=||ReplaceXMLCommand|| f=||ReplaceUnitTimeIsFixed||",
       "A", false, 0, "U", "x||ReplaceUnitTimeIsFixed||y", "c=x||ReplaceUnitTimeIsFixed||y f=0"},
      {"an id holding a placeholder stays", "a=||ReplaceAttributeValue||", "||ReplaceXMLCommand||", true, 0,
       "", "S", "a=objKorvanOvireo.AttributeGetValue(TrxId,\"||ReplaceXMLCommand||\")"},
      {"no placeholder", "Dim a: a = 1", "A", true, 0, "", "S", "Dim a: a = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCode(c.code);
    sealing = c.sealing;
    sealed.clear();
    EXPECT_EQ(Run(c.attribute, c.fixed, c.unit, c.unitAttribute), c.script);
    EXPECT_EQ(sealed, std::vector<std::string>{kCommand}) << "the root element sealed once, no declaration";
  }
}

TEST_F(DueDateScript, TheUnitCodeIsWrittenAsAThirtyTwoBitNumber) {
  WriteCode("v=||ReplaceUnitTimeFixedValue||");
  EXPECT_EQ(Run("A", true, 258, ""), "v=258") << "not narrowed to a byte";
  EXPECT_EQ(Run("A", true, -1, ""), "v=-1");
}

TEST_F(DueDateScript, ATemplateWithoutCodeGivesAnEmptyScript) {
  WriteTemplate("<VireoDeadlineTemplate><Other>||ReplaceXMLCommand||</Other></VireoDeadlineTemplate>");
  EXPECT_EQ(Run("A", true, 0, ""), "");
}

TEST_F(DueDateScript, FailuresNameTheGeneratorAndGiveNoScript) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* attribute;
    const char* unitAttribute;
    int32_t number;
    bool sealerAsked;
    const char* named;  // what the description names
  };
  const Case cases[] = {
      {"no template", [this] { std::remove(folder.file("VireoDeadlineTemplate.xml").c_str()); }, "A", "",
       com::kFileNotFound, false, "VireoDeadlineTemplate.xml"},
      {"malformed template, no command either",
       [this] {
         WriteTemplate("<VireoDeadlineTemplate><Code>");
         std::remove(folder.file("DspCommand.xml").c_str());
       },
       "A", "", com::kFileNotFound, false, "VireoDeadlineTemplate.xml"},
      {"malformed command", [this] { WriteCommand("<DspCommand>"); }, "A", "", com::kFileNotFound, false,
       "DspCommand.xml"},
      {"a line feed in the attribute", [] {}, "A\nB", "", com::kInvalidProcedureCall, false, "line break"},
      {"a carriage return in the unit attribute", [] {}, "A", "U\rV", com::kInvalidProcedureCall, false,
       "line break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCode(kAllFive);
    WriteCommand(kCommand);
    sealed.clear();
    c.arrange();
    std::string script = "(none)";
    const com::ComError error = testkit::Catch([&] { script = Run(c.attribute, true, 0, c.unitAttribute); });
    EXPECT_EQ(error.number(), c.number) << error.description();
    EXPECT_NE(error.description().find(c.named), std::string::npos) << error.description();
    EXPECT_TRUE(testkit::EndsWith(error.source(), " Generator.GetDueDynamicScript() ")) << error.source();
    EXPECT_EQ(script, "(none)");
    EXPECT_EQ(sealed.empty(), !c.sealerAsked);
  }
}

// --- the shipped template with the deployment key ------------------------------------------

class ShippedDueTemplate : public testing::Test {
 protected:
  ShippedDueTemplate() { plugintest::WriteRandomDeploymentKey(keyFile()); }
  std::string keyFile() const { return folder.file("deployment.key"); }
  static std::string dataFolder() { return prefs::DataFolder() + "/plugins/VireoDeadline"; }

  testkit::TempDir folder;
};

TEST_F(ShippedDueTemplate, CarriesTheSealedCommandAndPassesTheSyntaxCheck) {
  xml::Document command;
  ASSERT_TRUE(command.load(dataFolder() + "/DspCommand.xml"));
  const struct {
    const char* attribute;
    bool fixed;
    int32_t unit;
    const char* unitAttribute;
  } cases[] = {{"a\"b", true, 2, ""}, {"Amount", false, 0, "Unit \"x\""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    const std::string script =
        Generator(dataFolder(), keyFile()).GetDueDynamicScript(c.attribute, c.fixed, c.unit, c.unitAttribute);
    EXPECT_EQ(script.find("||"), std::string::npos) << "every placeholder filled";
    EXPECT_NE(
        script.find(std::string("AttributeGetValue(TrxId,\"") + (c.fixed ? "a\"\"b" : "Amount") + "\")"),
        std::string::npos)
        << script;
    EXPECT_EQ(script.find("OnExpiry"), std::string::npos) << "the command is never written in clear";
    const std::regex sealedText("\"(sealed1:[A-Za-z0-9+/=]+)\"");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(script, match, sealedText)) << script;
    EXPECT_EQ(Encode(keyFile()).Decrypt(match[1]), command.documentElement().xml());
    script::VBScriptEngine engine;
    EXPECT_EQ(script::CheckScript(engine, script).Number, 0) << script;
  }
}

TEST_F(ShippedDueTemplate, NoDeploymentKeyMakesNoScript) {
  const com::ComError error =
      testkit::Catch([&] { Generator(dataFolder(), "").GetDueDynamicScript("A", true, 0, ""); });
  EXPECT_EQ(error.number(), com::kFileNotFound);
  EXPECT_NE(error.description().find("DeploymentKey"), std::string::npos) << error.description();
  EXPECT_TRUE(testkit::EndsWith(error.source(), " Generator.GetDueDynamicScript() ")) << error.source();
}

}  // namespace
