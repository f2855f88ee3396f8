/*
 * Loads form engines and components from shared libraries through the real loader, and checks
 * which names it accepts, which errors it raises and how a loaded engine behaves. A scoped object
 * points the loader at another folder, often a temporary one holding copies of built test
 * libraries. The test plug-in takes its script from its data folder and records its calls there. A
 * test therefore writes the script first, drives the engine from SetPathData to GetData, and
 * compares the answer with the record.
 */
#include "com/plugin_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "com/DispatcherNotifier.h"
#include "com/dispatch.h"
#include "test_plugins.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using testplugins::ScopedPluginFolder;

// A program id is the library's name, a dot and the class name. The loader adds "lib" before the
// first part and ".so" after it to find the file.
const std::string kTestEngine = std::string(testplugins::kTestPlugin) + ".cFormEngine";

std::string TestPluginLibrary() { return testplugins::Folder() + "/lib" + testplugins::kTestPlugin + ".so"; }

com::ComError CreateFails(const std::string& progId) {
  return testkit::Catch([&] { com::CreateFormEngine(progId); });
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(PluginFolder, LiesBesideTheProgramsLibrariesUnlessATestPointsItElsewhere) {
  // The expected folder is worked out from the running executable, so the test holds wherever the
  // build lies. For a program in /opt/app/bin the ".." is folded away and the result is
  // /opt/app/lib/flowquill/plugins.
  std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  std::string own = (std::filesystem::path(program) / "../lib/flowquill/plugins").lexically_normal().string();
  EXPECT_EQ(com::PluginFolder(), own);
  {
    // The override lasts as long as this object, so the check after the block proves that the
    // former folder is put back.
    ScopedPluginFolder folder("/elsewhere");
    EXPECT_EQ(com::PluginFolder(), "/elsewhere");
  }
  EXPECT_EQ(com::PluginFolder(), own);
}

// Every refused name has a working copy of the test plug-in planted where the name, joined to the
// folder unchecked, would lead: the refusal comes before any file is looked at.
TEST(CreateFormEngine, RefusesNamesThatAreNotPlainWordsBeforeLookingForAFile) {
  testkit::TempDir dir;
  struct Case {
    std::string library;  // what a catalogue gives as the library name
    std::string planted;  // where lib<library>.so would be found below the folder
  };
  // Each planted path is "lib", the name and ".so" joined as plain text. "../x" gives
  // "lib../x.so", a file x.so in a folder called "lib..", which is why the parent folders are
  // created before copying.
  const std::vector<Case> cases = {
      {"../x", "lib../x.so"}, {"a/b", "liba/b.so"}, {"a\\b", "liba\\b.so"}, {"", "lib.so"},
      {"..", "lib...so"},     {"a b", "liba b.so"}, {"a.b", "liba.b.so"},   {"a\nb", "liba\nb.so"},
  };
  for (const Case& c : cases) {
    std::filesystem::path planted = std::filesystem::path(dir.path()) / c.planted;
    std::filesystem::create_directories(planted.parent_path());
    std::filesystem::copy_file(TestPluginLibrary(), planted,
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::copy_file(TestPluginLibrary(), dir.file("libPlanted.so"));
  ScopedPluginFolder folder(dir.path());
  // This control shows that a copy in this folder does load. Without it, the refusals below could
  // come from a library that fails for some other reason.
  EXPECT_NE(com::CreateFormEngine("Planted.cFormEngine"), nullptr) << "the planted copies load when named";

  for (const Case& c : cases) {
    com::ComError e = CreateFails(c.library + ".cFormEngine");
    EXPECT_EQ(e.number(), com::kCannotCreateComponent) << c.library;
    // The error number is the same as for a missing or unusable library, so only the word in the
    // description shows that the name itself was turned down.
    EXPECT_TRUE(Contains(e.description(), "refused")) << c.library << ": " << e.description();
  }
  // These ids break the other half of the form: no dot, nothing after the dot, nothing before it,
  // and a slash in the class name.
  for (const char* progId : {"Planted", "Planted.", ".cFormEngine", "Planted.c/FormEngine"}) {
    EXPECT_EQ(CreateFails(progId).number(), com::kCannotCreateComponent) << progId;
  }
}

TEST(CreateFormEngine, RaisesCannotCreateNamingWhatIsMissingOrUnusable) {
  testkit::TempDir dir;
  // The file has the right name but is no shared library, so the search succeeds and the loading
  // step is the one that fails.
  testkit::WriteAll(dir.file("libNotALibrary.so"), "plain text");
  std::filesystem::copy_file(TestPluginLibrary(), dir.file("libCopy.so"));
  for (const char* unusable : {"FlowquillNoFactory", "FlowquillOtherContract", "FlowquillNoEngine"}) {
    std::string name = std::string("lib") + unusable + ".so";
    std::filesystem::copy_file(testplugins::Folder() + "/" + name, dir.file(name));
  }
  ScopedPluginFolder folder(dir.path());
  struct Case {
    std::string progId;
    std::string why;  // a part of the description after the name
  };
  // The cases follow the loader's steps: finding the file, loading it, looking up its exported
  // symbol, comparing the contract and making the class. The last one uses a sound library and
  // fails on the class name in the id.
  const std::vector<Case> cases = {
      {"NoSuchPlugin.cFormEngine", "there is no library NoSuchPlugin"},
      {"NotALibrary.cFormEngine", "does not load"},
      {"FlowquillNoFactory.cFormEngine", "exports no flowquill_plugin_v1"},
      {"FlowquillOtherContract.cFormEngine", "built for plug-in contract 2"},
      {"FlowquillNoEngine.cFormEngine", "has no class cFormEngine"},
      {"Copy.Engine", "not a plug-in engine"},
  };
  for (const Case& c : cases) {
    com::ComError e = CreateFails(c.progId);
    EXPECT_EQ(e.number(), com::kCannotCreateComponent) << c.progId;
    // The full id is looked for in its quotes, so a message naming only the library would not
    // pass.
    EXPECT_TRUE(Contains(e.description(), "\"" + c.progId + "\"")) << e.description();
    EXPECT_TRUE(Contains(e.description(), c.why)) << e.description();
  }
}

TEST(CreateFormEngine, MakesAnEngineOfItsOwnOnEachCall) {
  ScopedPluginFolder folder;
  std::unique_ptr<cFormEngine> first = com::CreateFormEngine(kTestEngine);
  std::unique_ptr<cFormEngine> second = com::CreateFormEngine(kTestEngine);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get());
  // The first engine is destroyed before the second is used, which shows that the second neither
  // shares its state nor loses the library's code with it.
  first.reset();
  testkit::TempDir dir;
  second->SetPathData(dir.path());
  EXPECT_EQ(testplugins::RecordedCalls(dir.path()), std::vector<std::string>{"SetPathData"});
}

// The form-engine and component contracts have symbols of their own: a library may export both,
// and one exporting only components is no form-engine plug-in.
TEST(CreateFormEngine, TellsFormEnginesAndComponentsApartWhereOneLibraryExportsBoth) {
  ScopedPluginFolder folder;
  const std::string both = testplugins::kBothContracts;
  std::unique_ptr<cFormEngine> engine = com::CreateFormEngine(both + ".cFormEngine");
  std::unique_ptr<com::Dispatch> component = com::CreateComponent(both + ".Engine");
  ASSERT_TRUE(engine && component);
  // std::get throws if the component answers with anything but a string, so the type of the result
  // is checked along with its text.
  EXPECT_TRUE(Contains(std::get<std::string>(component->Invoke("Connect", {std::string("u")})), "Connect|u"));
  testkit::TempDir dir;
  engine->SetPathData(dir.path());
  EXPECT_EQ(testplugins::RecordedCalls(dir.path()), std::vector<std::string>{"SetPathData"});

  // This library exports components only, so asking it for a form engine has to fail on the
  // missing contract symbol, although the file is there and loads.
  com::ComError e = CreateFails("VireoRepoSoapLink.cFormEngine");
  EXPECT_EQ(e.number(), com::kCannotCreateComponent);
  EXPECT_TRUE(Contains(e.description(), "exports no flowquill_plugin_contract")) << e.description();
}

// A notifier that keeps the buttons it was told of.
class ButtonsHeard : public DispatcherNotifier {
 public:
  void ButtonClick(int32_t DSPButton) override { buttons.push_back(DSPButton); }
  std::vector<int32_t> buttons;
};

// Gives the calls that the plug-in wrote into its answer, in document order, for comparison with
// the ones it recorded on disk.
std::vector<std::string> CallsIn(const xml::Node& freeDefinition) {
  std::vector<std::string> calls;
  for (const xml::Node& call : freeDefinition.selectNodes(std::string(testplugins::kCallsElement) + "/Call"))
    calls.push_back(call.text());
  return calls;
}

// Gives each test its own data folder, through which the script goes in and the record comes out.
// The plug-in folder override is a member, so it is in force before any engine is made and
// outlasts the engines local to a test body.
class TestPlugin : public ::testing::Test {
 protected:
  // Call this before Loaded, because the script can decide what LoadForm itself answers.
  void Script(const std::string& xml) { testkit::WriteAll(dir_.file(testplugins::kScriptFile), xml); }

  std::unique_ptr<cFormEngine> Loaded(bool expected = true) {
    std::unique_ptr<cFormEngine> engine = com::CreateFormEngine(kTestEngine);
    // The data folder has to be set before LoadForm, since the script is read from it and the
    // calls are recorded in it.
    engine->SetPathData(dir_.path());
    xml::Document languages;
    languages.loadXML("<Languages/>");
    EXPECT_EQ(engine->LoadForm(notifier_, languages.documentElement(), nullptr), expected);
    return engine;
  }

  ScopedPluginFolder folder_;
  testkit::TempDir dir_;
  std::shared_ptr<ButtonsHeard> notifier_ = std::make_shared<ButtonsHeard>();
};

// The values differ from the scripted ones, Result 0 against 1 and Script "old" against "new", so
// a test can tell a replaced field from one kept as sent.
const char* const kSent =
    "<DataExchange><Definition><Operation>1</Operation><Result>0</Result>"
    "<Description><![CDATA[sent]]></Description><ExtraProperties><Engine>A</Engine></ExtraProperties>"
    "</Definition><FreeDefinition><Script>old</Script></FreeDefinition></DataExchange>";

TEST_F(TestPlugin, HandsBackTheScriptedAnswerWithTheCallsInOrder) {
  Script(
      "<TestPlugin><Definition><Result>1</Result><Description><![CDATA[a < b & "
      "c]]></Description></Definition>"
      "<FreeDefinition><Script>new</Script></FreeDefinition></TestPlugin>");
  std::unique_ptr<cFormEngine> engine = Loaded();
  engine->SetData(kSent);
  engine->SetActividadFinal();
  engine->ShowForm();
  xml::Document answer;
  ASSERT_TRUE(answer.loadXML(engine->GetData()));

  // GetData is in its own answer, so the plug-in has to record the call before it builds the
  // document.
  const std::vector<std::string> calls = {"SetPathData",       "LoadForm", "SetData",
                                          "SetActividadFinal", "ShowForm", "GetData"};
  xml::Node root = answer.documentElement();
  EXPECT_EQ(root.selectSingleNode("Definition/Result").text(), "1");
  EXPECT_EQ(root.selectSingleNode("Definition/Description").text(), "a < b & c");
  EXPECT_EQ(root.selectSingleNode("Definition/Operation").text(), "1") << "unscripted fields stay as sent";
  EXPECT_EQ(root.selectSingleNode("Definition/ExtraProperties/Engine").text(), "A");
  // One element is expected, so the scripted part replaces the one sent and is not added beside
  // it.
  EXPECT_EQ(root.selectNodes("FreeDefinition").size(), 1u);
  EXPECT_EQ(root.selectSingleNode("FreeDefinition/Script").text(), "new");
  EXPECT_EQ(CallsIn(root.selectSingleNode("FreeDefinition")), calls);
  EXPECT_EQ(testplugins::RecordedCalls(dir_.path()), calls);
  // The received text is compared as a whole string, so parsing and writing it out again on the
  // way would show as a difference.
  EXPECT_EQ(testkit::ReadAll(dir_.file(testplugins::kReceivedFile)), kSent);
  EXPECT_EQ(notifier_->buttons, std::vector<int32_t>{1}) << "the scripted button reaches the notifier";
}

TEST_F(TestPlugin, WithoutAScriptAnswersWithWhatItGotInAnyFreeDefinition) {
  std::unique_ptr<cFormEngine> engine = Loaded();
  engine->SetData(
      "<DataExchange><Definition><Result>0</Result></Definition><Dispatcher Id=\"7\"/></DataExchange>");
  engine->ShowForm();
  xml::Document answer;
  ASSERT_TRUE(answer.loadXML(engine->GetData()));
  xml::Node root = answer.documentElement();
  EXPECT_EQ(root.selectSingleNode("Definition/Result").text(), "0");
  // The data sent has no FreeDefinition. The calls are written into the element that stands in its
  // place, found here by the Id it was sent with.
  EXPECT_EQ(CallsIn(root.selectSingleNode("Dispatcher[@Id='7']")),
            (std::vector<std::string>{"SetPathData", "LoadForm", "SetData", "ShowForm", "GetData"}));
  // No button is heard without a script, whereas the scripted run above hears button 1.
  EXPECT_TRUE(notifier_->buttons.empty());
}

TEST_F(TestPlugin, LoadFormAnswersFalseFailsOrHandsBackTextAsScripted) {
  Script("<TestPlugin LoadForm=\"false\"/>");
  Loaded(false);
  // The record is read before the next engine is loaded over the same folder, and it ends at
  // LoadForm because nothing was called after the refusal.
  EXPECT_EQ(testplugins::RecordedCalls(dir_.path()), (std::vector<std::string>{"SetPathData", "LoadForm"}));

  Script("<TestPlugin Fail=\"ShowForm\"/>");
  std::unique_ptr<cFormEngine> failing = Loaded();
  failing->SetData(kSent);
  EXPECT_EQ(testkit::Catch([&] { failing->ShowForm(); }).number(), com::kInvalidProcedureCall);

  Script("<TestPlugin><Document><![CDATA[<DataExchange><Definition>]]></Document></TestPlugin>");
  // The scripted text is not well-formed XML and still comes back unchanged, which lets a host be
  // tested against a broken answer.
  EXPECT_EQ(Loaded()->GetData(), "<DataExchange><Definition>");
}

TEST(FormEngineContract, MembersAPlugInLacksRaiseNotSupported) {
  ScopedPluginFolder folder;
  std::unique_ptr<cFormEngine> engine = com::CreateFormEngine(kTestEngine);
  EXPECT_COM_ERROR(engine->Validate(), com::kMethodNotSupported, " cFormEngine.Validate() ");
  // The setter is reported under the property's name, without the "Set" that its C++ method
  // carries.
  EXPECT_COM_ERROR(engine->SetszTipoVertical("x"), com::kMethodNotSupported,
                   " cFormEngine.szTipoVertical() ");
}

}  // namespace
