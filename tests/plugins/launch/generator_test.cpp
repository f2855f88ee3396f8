/*
 * Runs Generator.GetScript from a set of arguments and a launch definition to a finished VBScript,
 * which is compared with a golden file and passed through a compile-only check. Passwords reach
 * the script only in sealed form, so the tests open them with the deployment key and mask them
 * before comparing. The key comes from a source function, which lets the tests supply a fixed
 * file, a missing one or one made on demand. Failures must arrive as a ComError that carries the
 * generator's location and none of the passwords.
 */
#include "Generator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <locale>
#include <random>
#include <regex>
#include <string>

#include "DspIntProcess.h"
#include "Encode.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "fresh_deployment_key.h"
#include "script/script_engine.h"
#include "testkit.h"

namespace {

// Both passwords are distinctive strings, so a search of a script or an error text finds them only
// if they leaked.
constexpr const char* kPwd = "s3cret-Pwd";
constexpr const char* kSoapPwd = "pr0xy-Pwd";

// The arguments of one GetScript call; a test changes only what it is about.
struct Arguments {
  std::string url = "http://repo.example/launch";
  int32_t pngId = 12;
  int32_t verId = 3;
  int32_t initialActId = -7;
  std::string subProId = "SP1";
  std::string orgId = "ORG";
  std::string uoId = "UO";
  std::string profileId = "PRF";
  std::string usrId = "analyst";
  std::string pwd = kPwd;
  bool graph = true;
  bool text = false;
  // The fraction matters: under a comma locale this value would show up as "2,5" if it were
  // formatted with the locale.
  double expireTime = 2.5;
  std::string expireUnit = "d";
  double soapTimeOut = 30;
  bool useSsl = true;
  bool useProxy = true;
  std::string soapServer = "proxy.example";
  std::string soapPort = "8080";
  std::string soapUser = "proxyuser";
  std::string soapPwd = kSoapPwd;
};

// A launch definition with two launch mappings and one return mapping.
DspIntProcess Definition(const std::string& firstSource = "101") {
  DspIntProcess definition("0123456789ABCDEF0123456789ABCDEF");
  // Launch mappings are added in the order the golden script lists them; only the first source id
  // can be changed by a test.
  definition.AddLaunchMapping(firstSource, "201");
  definition.AddLaunchMapping("102", "202");
  definition.AddReturnMapping("301", "401");
  return definition;
}

// True when the compile-only VBScript check accepts `script`.
int PassesTheVbsCheck(const std::string& script) {
  // The value returned is the error number of the check, 0 for a script it accepts, and the
  // callers compare with that 0.
  script::VBScriptEngine engine;
  return script::CheckScript(engine, script).Number;
}

class GetScriptTest : public testing::Test {
 public:
  GetScriptTest() {
    std::random_device random;
    std::string key;
    // The conversion to char keeps one byte of each random number, giving a 32-byte key that is
    // new for every test.
    for (int i = 0; i < 32; ++i) key += char(random());
    testkit::WriteAll(keyFile(), key);
    ::chmod(keyFile().c_str(), 0600);
  }

  std::string keyFile() const { return folder.file("deployment.key"); }
  static std::string dataFolder() { return prefs::DataFolder() + "/plugins/VireoLaunch"; }

  std::string Run(const Arguments& a, const xml::Node& definition, const std::string& key) const {
    // The path is captured by value, because the generator calls the source later, at a time of
    // its own choosing.
    return RunWith([key] { return key; }, a, definition);
  }
  // The default definition is a temporary. It lives until the end of the full calling expression,
  // so the reference stays valid during GetScript.
  std::string RunWith(const kit::DeploymentKeySource& key, const Arguments& a = {},
                      const xml::Node& definition = Definition().Node()) const {
    // The arguments are passed by position, and many neighbours share a type: swapping two strings
    // here would compile and only show up in the golden comparison.
    return Generator(dataFolder(), key)
        .GetScript(a.url, a.pngId, a.verId, a.initialActId, a.subProId, a.orgId, a.uoId, a.profileId, a.usrId,
                   a.pwd, a.graph, a.text, a.expireTime, a.expireUnit, a.soapTimeOut, a.useSsl, a.useProxy,
                   a.soapServer, a.soapPort, a.soapUser, a.soapPwd, definition);
  }
  std::string Run(const Arguments& a = {}) const { return Run(a, Definition().Node(), keyFile()); }

  // The sealed text assigned to `variable`, which the deployment key must open to `expected`;
  // the script comes back with that text replaced by "<sealed>", so it can be compared.
  std::string OpenSealed(std::string script, const std::string& variable, const std::string& expected,
                         const std::string& key = "") const {
    // The parentheses capture the sealed text without its quotes, so group 1 can be decrypted and
    // replaced on its own.
    const std::regex assignment(variable + " = \"(sealed1:[A-Za-z0-9+/=]+)\"");
    std::smatch match;
    EXPECT_TRUE(std::regex_search(script, match, assignment)) << variable;
    // ASSERT_ macros need a void function, so a missing assignment is recorded above and the
    // script goes back unchanged.
    if (match.empty()) return script;
    // The match points into the script, so it has to be decrypted before the replacement changes
    // that string. An empty key means the key file of the fixture.
    EXPECT_EQ(Encode(key.empty() ? keyFile() : key).Decrypt(match[1]), expected);
    return script.replace(match.position(1), match.length(1), "<sealed>");
  }

  testkit::TempDir folder;
};

TEST_F(GetScriptTest, FillsTheTemplateAsTheGoldenScriptShows) {
  std::string script = Run();
  // Each test has its own random key, so the sealed text differs from run to run and the golden
  // file can only hold the "<sealed>" mark.
  script = OpenSealed(script, "strPwd", kPwd);
  script = OpenSealed(script, "strSoapPwd", kSoapPwd);
  EXPECT_EQ(script, testkit::ReadAll(testkit::Fixture("launch/GetScript.golden.vbs")));
  EXPECT_EQ(std::regex_search(script, std::regex("[^\r]\n")), false) << "every line ends in CR LF";
  // The template's placeholders are set between double bars; any left over would mean a value was
  // not filled in.
  EXPECT_EQ(script.find("||"), std::string::npos);
  EXPECT_EQ(PassesTheVbsCheck(script), 0);
}

TEST_F(GetScriptTest, NeverWritesAPasswordInClear) {
  const std::string script = Run();
  EXPECT_EQ(script.find(kPwd), std::string::npos);
  EXPECT_EQ(script.find(kSoapPwd), std::string::npos);
}

TEST_F(GetScriptTest, WritesNumbersWithAPointUnderACommaLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The pointer from setlocale may be overwritten by the next call, so the name is copied before
  // the locale changes.
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "es_ES.UTF-8")) GTEST_SKIP() << "the locale es_ES.UTF-8 is not installed";
  const std::locale savedLocale = std::locale::global(std::locale("es_ES.UTF-8"));
  const std::string script = Run();
  // Setting a named C++ locale also sets the C locale. The C++ one is therefore restored first,
  // and the C locale gets its saved name last. Both happen before the checks.
  std::locale::global(savedLocale);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_NE(script.find("dblExpireTime = 2.5\r\n"), std::string::npos);
  EXPECT_NE(script.find("dblSoapTimeOut = 30\r\n"), std::string::npos);
}

// Values holding quotes and placeholder texts reach the script literally, quoted for VBScript.
TEST_F(GetScriptTest, KeepsHostileValuesLiteralInsideTheirStrings) {
  Arguments a;
  // A quote inside a VBScript string is written twice, so O"rg becomes O""rg. The placeholder text
  // must stay as typed: filling the values in one after another over the whole script would put
  // the address in its place.
  a.orgId = "O\"rg ||ReplaceToUrl||";
  // With its quotes left single, this value would end the string early and turn the rest into
  // statements of the script.
  a.usrId = "x\" : CreateObject(\"Scripting.FileSystemObject\") : y = \"";
  const std::string script = Run(a, Definition("1\"0||ReplaceToPwd||<Guid/>").Node(), keyFile());
  EXPECT_NE(script.find("strOrgId = \"O\"\"rg ||ReplaceToUrl||\"\r\n"), std::string::npos);
  EXPECT_NE(script.find("  strAtrIdSource = \"1\"\"0||ReplaceToPwd||<Guid/>\"\r\n"), std::string::npos);
  EXPECT_NE(script.find("strUsrId = \"x\"\" : CreateObject(\"\"Scripting"), std::string::npos);
  EXPECT_EQ(PassesTheVbsCheck(script), 0);
}

TEST_F(GetScriptTest, FailsWithTheGeneratorsLocationAndNoSecret) {
  // Each case pairs a failing call with a fragment its description must hold; the location and the
  // absence of both passwords are checked for all of them in the loop below.
  struct Case {
    const char* name;
    std::function<std::string(GetScriptTest&)> call;
    const char* inDescription;
  };
  const Case cases[] = {
      {"deployment key open to other users",
       [](GetScriptTest& t) {
         plugintest::FreshKeyHome fresh;
         fresh.LeaveAKeyOpenToOthers();
         return t.RunWith(fresh.Source());
       },
       "mode 0600"},
      {"deployment key missing",
       [](GetScriptTest& t) { return t.Run({}, Definition().Node(), t.folder.file("none.key")); },
       "does not exist"},
      {"line break in a value",
       [](GetScriptTest& t) {
         Arguments a;
         // A VBScript string can't run over a line end, so such a value is refused with the name
         // of its parameter.
         a.soapUser = "one\r\ntwo";
         return t.Run(a, Definition().Node(), t.keyFile());
       },
       "pSoapUser holds a line break"},
      {"no launch definition", [](GetScriptTest& t) { return t.Run({}, xml::Node(), t.keyFile()); },
       "oNodeData"},
      {"missing template",
       [](GetScriptTest& t) {
         // The data folder is the test's own folder, which holds a key but no template, so loading
         // the template fails although the key is good.
         return Generator(t.folder.path(), [&t] { return t.keyFile(); })
             .GetScript("u", 1, 1, 1, "", "", "", "", "", kPwd, false, false, 0, "", 0, false, false, "", "",
                        "", "", Definition().Node());
       },
       "DOM : "},
  };
  for (const Case& c : cases) {
    try {
      c.call(*this);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const com::ComError& e) {
      EXPECT_NE(e.description().find(c.inDescription), std::string::npos)
          << c.name << ": " << e.description();
      EXPECT_TRUE(e.source().ends_with(" Generator.GetScript() ")) << c.name << ": " << e.source();
      // Description and source are searched together, since either could carry a password to the
      // user.
      for (const std::string secret : {kPwd, kSoapPwd})
        EXPECT_EQ((e.description() + e.source()).find(secret), std::string::npos) << c.name;
    }
  }
}

// In a fresh config folder the wizard's key source makes the key when the first password is
// sealed: once, owner-only, named in the settings and told once; both passwords of the script open
// with it. A script without a password asks for no key.
TEST_F(GetScriptTest, AFreshConfigFolderGetsItsKeyWithTheFirstPasswordAndTellsItOnce) {
  plugintest::FreshKeyHome fresh;
  Arguments none;
  // With both passwords empty nothing needs sealing, so the key source must leave the settings,
  // the disk and the message list untouched.
  none.pwd.clear();
  none.soapPwd.clear();
  EXPECT_NE(RunWith(fresh.Source(), none), "");
  EXPECT_EQ(fresh.KeyFile(), "");
  EXPECT_FALSE(std::filesystem::exists(prefs::DeploymentKeyPath()));
  EXPECT_TRUE(fresh.ui.messages.empty());

  // The second run has to reuse the key of the first, so the count of messages and notices stays
  // at 1.
  for (int run = 1; run <= 2; ++run) {
    std::string script = RunWith(fresh.Source());
    const std::string keyFile = plugintest::MadeDeploymentKey();
    EXPECT_EQ(fresh.ui.messages.size(), 1u) << run;
    EXPECT_EQ(fresh.Notices(keyFile), 1) << run;
    // The key made in the fresh folder is passed along, because the fixture's own key file would
    // not open these texts.
    script = OpenSealed(script, "strPwd", kPwd, keyFile);
    script = OpenSealed(script, "strSoapPwd", kSoapPwd, keyFile);
    EXPECT_EQ(script, testkit::ReadAll(testkit::Fixture("launch/GetScript.golden.vbs"))) << run;
  }
}

// A key file the program finds in the config folder open to other users is refused as the
// encoder refuses its own: no script, nothing named in the settings, nothing told.
TEST_F(GetScriptTest, AKeyFileOpenToOtherUsersIsRefusedAndNamedNowhere) {
  plugintest::FreshKeyHome fresh;
  fresh.LeaveAKeyOpenToOthers();
  // The key source is refused while the script is being built, so the error leaves through
  // GetScript and no script is returned.
  const com::ComError error = testkit::Catch([&] { RunWith(fresh.Source()); });
  EXPECT_EQ(error.number(), com::kPermissionDenied);
  EXPECT_EQ(fresh.KeyFile(), "");
  EXPECT_TRUE(fresh.ui.messages.empty());
  // The refused file still holds its 32 letters: it was neither replaced by a new key nor
  // rewritten.
  EXPECT_EQ(testkit::ReadAll(prefs::DeploymentKeyPath()), std::string(32, 'k')) << "left as it was";
}

TEST_F(GetScriptTest, EmptyMappingsLeaveOnlyTheReturnHeader) {
  // A new definition has no mappings, so the launch part shrinks to an empty string, and the
  // return part to the statement that makes its element.
  const std::string script = Run({}, DspIntProcess("G").Node(), keyFile());
  EXPECT_NE(script.find("strSetAttr = \"\"\r\n\r\n"), std::string::npos);
  EXPECT_NE(script.find("' -----------------------------------------------\r\n"
                        "Set oNodeAttibutes = oXml.xmlMakeAndAddElement(oNode, \"Attibutes\")\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(script.find("strAtrIdSource ="), std::string::npos);
}

}  // namespace
