// The organisation-chart script: the shipped template filled with the sealed chain of profiles
// and the send-mail switch, and templates made by the tests to show how the placeholders fill.
#include "Generator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "Encode.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "script/script_engine.h"
#include "testkit.h"

namespace {

using VireoRoster::Generator;

constexpr const char* kProfiles =
    "<Profiles><Profile><PrfId><![CDATA[Clerk]]></PrfId><Parent><![CDATA[Manager]]></Parent></Profile>"
    "<Profile><PrfId><![CDATA[Manager]]></PrfId><Parent><![CDATA[]]></Parent></Profile></Profiles>";

// A data folder the test writes the template into, and a sealer that records what it was given
// and answers what the test says.
class OrgChartScript : public testing::Test {
 protected:
  void WriteTemplate(const std::string& xml) const {
    testkit::WriteAll(folder.file("VireoRosterTemplate.xml"), xml);
  }
  void WriteCode(const std::string& code) const {
    WriteTemplate("<VireoRosterTemplate><Code><![CDATA[" + code + "]]></Code></VireoRosterTemplate>");
  }
  std::string Run(const std::string& profiles, bool sendMail) {
    return Generator(folder.path(),
                     [this](const std::string& text) {
                       sealed.push_back(text);
                       return sealing;
                     })
        .GetOrgChartScript(profiles, sendMail);
  }

  testkit::TempDir folder;
  std::string sealing = "<sealed>";
  std::vector<std::string> sealed;
};

TEST_F(OrgChartScript, FillsEveryExactPlaceholderInOnePass) {
  struct Case {
    const char* name;
    const char* code;
    bool sendMail;
    const char* sealing;
    const char* script;
  };
  const Case cases[] = {
      {"three lists and mail on",
       "a=||ReplacePerfiles||;b=||ReplacePerfiles||;c=||ReplacePerfiles||;m=||ReplaceSendMail||", true,
       "<sealed>", "a=<sealed>;b=<sealed>;c=<sealed>;m=1"},
      {"mail off everywhere", "m=||ReplaceSendMail|| n=||ReplaceSendMail||", false, "<sealed>", "m=0 n=0"},
      {"another letter case stays", "||replaceperfiles|| ||REPLACESENDMAIL|| ||ReplaceSendMail||", true,
       "<sealed>", "||replaceperfiles|| ||REPLACESENDMAIL|| 1"},
      {"a sealed list holding a placeholder stays as it is", "p=||ReplacePerfiles|| m=||ReplaceSendMail||",
       true, "x||ReplaceSendMail||y", "p=x||ReplaceSendMail||y m=1"},
      {"no placeholder", "Dim a: a = 1", true, "<sealed>", "Dim a: a = 1"},
      {"adjacent placeholders", "||ReplacePerfiles||||ReplaceSendMail||", false, "S", "S0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCode(c.code);
    sealing = c.sealing;
    sealed.clear();
    EXPECT_EQ(Run(kProfiles, c.sendMail), c.script);
    EXPECT_EQ(sealed, std::vector<std::string>{kProfiles}) << "sealed once, the text untouched";
  }
}

TEST_F(OrgChartScript, TheListIsSealedEvenWhenTheTemplateHasNoCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"no Code", "<VireoRosterTemplate><Other>||ReplacePerfiles||</Other></VireoRosterTemplate>"},
      {"empty Code", "<VireoRosterTemplate><Code/></VireoRosterTemplate>"},
  };
  for (const auto& [name, xml] : cases) {
    SCOPED_TRACE(name);
    WriteTemplate(xml);
    sealed.clear();
    EXPECT_EQ(Run("", true), "");
    EXPECT_EQ(sealed, std::vector<std::string>{""}) << "an empty list is sealed too";
  }
}

TEST_F(OrgChartScript, FailuresNameTheGeneratorAndGiveNoScript) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int32_t number;
    bool sealerAsked;
  };
  const Case cases[] = {
      {"no template", [] {}, com::kFileNotFound, false},
      {"malformed template", [this] { WriteTemplate("<VireoRosterTemplate><Code>"); }, com::kFileNotFound,
       false},
      {"the sealer fails", [this] { WriteCode("||ReplacePerfiles||"); }, 1234, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(folder.file("VireoRosterTemplate.xml").c_str());
    sealed.clear();
    c.arrange();
    const com::ComError error = testkit::Catch([&] {
      Generator(folder.path(), [this](const std::string& text) -> std::string {
        sealed.push_back(text);
        throw com::ComError(1234, "sealing failed", " Encode.Encrypt() ");
      }).GetOrgChartScript(kProfiles, true);
    });
    EXPECT_EQ(error.number(), c.number) << error.description();
    EXPECT_TRUE(testkit::EndsWith(error.source(), " Generator.GetOrgChartScript() ")) << error.source();
    EXPECT_EQ(sealed.empty(), !c.sealerAsked);
    if (c.sealerAsked) {
      EXPECT_EQ(error.source(), " Encode.Encrypt()  Generator.GetOrgChartScript() ");
    }
  }
}

// --- the shipped template with the deployment key ------------------------------------------

class ShippedTemplate : public testing::Test {
 protected:
  ShippedTemplate() {
    std::random_device random;
    std::string key;
    for (int i = 0; i < 32; ++i) key += char(random());
    testkit::WriteAll(keyFile(), key);
    ::chmod(keyFile().c_str(), 0600);
  }
  std::string keyFile() const { return folder.file("deployment.key"); }
  static std::string dataFolder() { return prefs::DataFolder() + "/plugins/VireoRoster"; }

  testkit::TempDir folder;
};

TEST_F(ShippedTemplate, CarriesTheListSealedWithTheDeploymentKeyAndPassesTheSyntaxCheck) {
  for (const bool sendMail : {true, false}) {
    SCOPED_TRACE(sendMail);
    const std::string script = Generator(dataFolder(), keyFile()).GetOrgChartScript(kProfiles, sendMail);
    EXPECT_EQ(script.find("||"), std::string::npos) << "every placeholder filled";
    EXPECT_EQ(script.find("Clerk"), std::string::npos) << "the list is never written in clear";
    const std::regex sealedText("\"(sealed1:[A-Za-z0-9+/=]+)\"");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(script, match, sealedText)) << script;
    EXPECT_EQ(Encode(keyFile()).Decrypt(match[1]), kProfiles);
    EXPECT_NE(script.find(std::string("(\"") + (sendMail ? "1" : "0") + "\" = \"1\")"), std::string::npos)
        << script;
    script::VBScriptEngine engine;
    EXPECT_EQ(script::CheckScript(engine, script).Number, 0);
  }
}

TEST_F(ShippedTemplate, NoDeploymentKeyMakesNoScript) {
  const com::ComError error =
      testkit::Catch([&] { Generator(dataFolder(), "").GetOrgChartScript(kProfiles, true); });
  EXPECT_EQ(error.number(), com::kFileNotFound);
  EXPECT_NE(error.description().find("DeploymentKey"), std::string::npos) << error.description();
  EXPECT_TRUE(testkit::EndsWith(error.source(), " Generator.GetOrgChartScript() ")) << error.source();
}

}  // namespace
