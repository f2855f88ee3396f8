/*
 * Drives a PluginEngine through the host's calls, LoadForm, SetData, ShowForm and GetData, with
 * fake windows in place of real ones. The fixture's policy supplies the fakes, and they note their
 * calls in one shared journal, so the order across windows can be compared as a single list. A
 * click made while the editor is shown runs through the engine's callback to the notifier and ends
 * up as the Result in the answer. New dispatchers, those with operation 0, take the wizard unless
 * the policy sends them to the editor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "com/DispatcherNotifier.h"
#include "kit/PluginEngine.h"
#include "kit/XmlFncs.h"
#include "testkit.h"

namespace {

using kit::AfterButtonClick;
using kit::Member;
using kit::PluginEngine;
using kit::PluginPolicy;

// What the fake windows did, in order, across every window of one test.
using Journal = std::vector<std::string>;

// The script box and language list of a script editor: OK validates (writing both into the free
// definition), then clicks; what the analyst does while the window is open is the test's.
class FakeEditor : public kit::EditorWindow {
 public:
  // The state and the journal are held by reference and have to outlive the editor. The id keeps
  // several editors apart in the journal, as in "editor2.Load".
  FakeEditor(kit::PluginState& state, std::function<void(int32_t)> click, Journal& journal, int id)
      : state_(state), click_(std::move(click)), journal_(journal), id_(std::to_string(id)) {}
  // Noted apart from Unload, so that a test can tell an editor that was only unloaded from one
  // that is gone.
  ~FakeEditor() override { note("destroyed"); }

  void Load() override { note("Load"); }
  void Unload() override { note("Unload"); }
  void Hide() override { note("Hide"); }
  void Initialize() override { note("Initialize"); }
  // There is no message loop: the call returns as soon as onShow does, so a button has to be
  // pressed inside onShow. Without an onShow the window closes with no click at all.
  void ShowModal() override {
    note("ShowModal");
    if (onShow) onShow(*this);
  }
  bool Validate() override {
    // The helper creates the missing steps of the path and returns the node the path starts from,
    // not the innermost one. That is why the second call and both lookups can begin at root with
    // the full path again. Validate() leaves no journal entry, so the expected lists do not show
    // it.
    xml::Node root =
        kit::XmlFncs::xmlNodeXPathSubNodesCreate(state_.oFreeDefinition, "RobotScript/Script/EvalCode");
    root = kit::XmlFncs::xmlNodeXPathSubNodesCreate(root, "RobotScript/Script/Language");
    kit::XmlFncs::xmlAddCDATA(root.selectSingleNode("RobotScript/Script/EvalCode"), script);
    kit::XmlFncs::xmlAddCDATA(root.selectSingleNode("RobotScript/Script/Language"), "VBScript");
    return true;
  }
  // Saves and clicks OK in one go. This is how a script from the wizard gets stored although
  // nobody presses a button in the editor.
  void SaveCode() override {
    note("SaveCode");
    if (Validate()) click_(1);
  }
  void SetScript(const std::string& pScript) override {
    note("SetScript");
    script = pScript;
  }
  void ColorizeCode() override { note("ColorizeCode"); }
  void SetActividadFinal() override {
    // Noted before the failure, so the journal shows the attempt even when the call raises.
    note("SetActividadFinal");
    if (failFinal) com::Raise(com::kObjectNotSet, " frmMain.SetActividadFinal() ");
  }
  void ChangeInterfaceLanguage(const std::string&) override {}
  std::string GetCaption() override { return "Script " + id_; }
  std::intptr_t GetHandle() override { return 7; }
  void ChangeSettings(std::shared_ptr<const cSkin>) override {}
  void ResizeForm() override {}
  void UpdateLanguages(const xml::Node&) override {}

  // OK (1) writes the script into the free definition before the click is passed on. Cancel (0)
  // only passes the click on, so the script that was sent stays in place.
  void press(int32_t button) {
    if (button == 1) Validate();
    click_(button);
  }

  // This is what an OK stores, unless SetScript has replaced it first.
  std::string script = "MsgBox 1";
  std::function<void(FakeEditor&)> onShow;
  bool failFinal = false;

 private:
  void note(const std::string& what) { journal_.push_back("editor" + id_ + "." + what); }
  kit::PluginState& state_;
  std::function<void(int32_t)> click_;
  Journal& journal_;
  std::string id_;
};

class FakeWizard : public kit::WizardWindow {
 public:
  // attSource refers to the fixture's node, so a test can still look at the attributes after the
  // wizard is gone.
  FakeWizard(std::string evalCode, Journal& journal, xml::Node& attSource)
      : evalCode_(std::move(evalCode)), journal_(journal), attSource_(attSource) {}
  void SetNodeData(const xml::Node& node) override {
    journal_.push_back(node ? "wizard.data" : "wizard.nodata");
  }
  void SetNodeAttSource(const xml::Node& node) override { attSource_ = node; }
  void ShowModal() override { journal_.push_back("wizard.ShowModal"); }
  // An empty text is how the wizard tells that it was cancelled; there is no separate flag for it.
  std::string EvalCode() override { return evalCode_; }
  xml::Node Definition() override {
    // Noted because the engine is expected to ask for the definition only where the policy has a
    // storeWizardDefinition.
    journal_.push_back("wizard.Definition");
    return definition_.documentElement();
  }
  void Unload() override { journal_.push_back("wizard.Unload"); }

 private:
  std::string evalCode_;
  Journal& journal_;
  xml::Node& attSource_;
  // Built by a lambda as each wizard is made, so every wizard has a definition of its own.
  xml::Document definition_ = [] {
    xml::Document made;
    made.loadXML("<Definition><Service>S</Service></Definition>");
    return made;
  }();
};

// Records each click with the result the document held when the click arrived.
class RecordingNotifier : public DispatcherNotifier {
 public:
  // Takes a reference to the fixture's pointer and not its value, because the notifier is made
  // while that pointer is still null. make() fills it in later, and each click reads the engine
  // that is set at that moment.
  explicit RecordingNotifier(const PluginEngine*& engine) : engine_(engine) {}
  void ButtonClick(int32_t DSPButton) override {
    clicks.push_back(DSPButton);
    // Has to be read during the call: afterwards the engine stores the button as the result, and
    // the value that was sent is lost.
    resultsSeen.push_back(engine_->State().oDataParser.GetResult());
  }
  std::vector<int32_t> clicks;
  std::vector<int32_t> resultsSeen;

 private:
  const PluginEngine*& engine_;
};

// An exchange document for `operation`, carrying `result` and a free definition with `script`.
std::string Exchange(int operation, int result, const std::string& script = "Old") {
  // The script's language is JScript here, while both the fake editor and the template give
  // VBScript. A test can thus see whether the language that was sent has been replaced.
  return "<DataExchange><Definition><Operation>" + std::to_string(operation) + "</Operation><Result>" +
         std::to_string(result) +
         "</Result><Language>en</Language><LogErrorPath>/log/x</LogErrorPath>"
         "<Attributes><AtrId><![CDATA[Amount]]></AtrId></Attributes></Definition>"
         "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[" +
         script +
         "]]></EvalCode><Language>JScript</Language></Script></RobotScript></FreeDefinition></DataExchange>";
}

// Goes down into subfolders and lists folders as well as files, so that anything left behind shows
// up.
std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    files.push_back(entry.path());
  return files;
}

class Engine : public testing::Test {
 protected:
  void SetUp() override {
    // This is the template that policy() names, and the engine reads it for new dispatchers. Its
    // script is empty, so a script in the answer must come from elsewhere.
    testkit::WriteAll(data.path() + "/FakeLib.xml",
                      "<FreeDefinition><RobotScript><Script><EvalCode/><Language>VBScript</Language>"
                      "</Script></RobotScript></FreeDefinition>");
  }

  // The factories capture the fixture, so an engine made from this policy must not outlive it. The
  // tests keep their engines in local variables, which go before the fixture's members do.
  PluginPolicy policy() {
    PluginPolicy p;
    p.libraryName = "FakeLib";
    p.members = kit::ContractMembers();
    // Has to stay the last member added, because TheWizardRoadNeedsNoPublicShow takes it away with
    // pop_back().
    p.members.push_back(Member::Show);
    p.defaultTemplate = "FakeLib";
    p.makeEditor = [this](kit::PluginState& state, std::function<void(int32_t)> click) {
      auto editor = std::make_unique<FakeEditor>(state, std::move(click), journal, ++editorsMade);
      // Copied when the editor is made, which happens in LoadForm. A change to the fixture's
      // onShow after that does not reach an existing editor.
      editor->onShow = onShow;
      // Does not own the editor; it is good only as long as the engine keeps this one.
      lastEditor = editor.get();
      return editor;
    };
    p.makeWizard = [this](kit::PluginState&) {
      return std::make_unique<FakeWizard>(wizardScript, journal, attSource);
    };
    return p;
  }

  std::unique_ptr<PluginEngine> make(PluginPolicy p) {
    auto made = std::make_unique<PluginEngine>(std::move(p));
    // Points at the engine made last. A test that makes a second one has to set it back before the
    // notifier or anything else uses it.
    engine = made.get();
    made->SetPathData(data.path());
    return made;
  }

  // The contract's calls in the host's order, pressing `button` while the editor is shown.
  xml::Node run(PluginEngine& e, const std::string& exchange, int32_t button) {
    // Set before LoadForm, since the editor copies it there. On the wizard road the editor is
    // never shown, so the button has no effect in those tests.
    onShow = [button](FakeEditor& editor) { editor.press(button); };
    EXPECT_TRUE(e.LoadForm(notifier, languages(), nullptr));
    e.SetData(exchange);
    e.ShowForm();
    return parse(e.GetData());
  }

  xml::Node languages() {
    languagesDom.loadXML("<Languages><Language Id='en'/></Languages>");
    return languagesDom.documentElement();
  }
  xml::Node parse(const std::string& text) {
    EXPECT_TRUE(answer.loadXML(text)) << text;
    return answer.documentElement();
  }

  // The template lies in data, while FLOWQUILL_HOME points at config. Keeping the two apart lets a
  // test tell into which folder a file was written. config has to be declared before home, which
  // uses its path.
  testkit::TempDir data, config;
  testkit::ScopedEnv home{"FLOWQUILL_HOME", config.path()};
  Journal journal;
  int editorsMade = 0;
  FakeEditor* lastEditor = nullptr;
  std::function<void(FakeEditor&)> onShow;
  // Left empty, it makes the wizard a cancelled one; a test that wants a finished wizard sets it
  // before ShowForm.
  std::string wizardScript;
  xml::Node attSource;
  const PluginEngine* engine = nullptr;
  std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>(engine);
  xml::Document languagesDom, answer;
};

struct PressCase {
  const char* name;
  int32_t button;
  int32_t sentResult;
  std::string storedScript;
};

void PrintTo(const PressCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ExistingDispatcher : public Engine, public testing::WithParamInterface<PressCase> {};

TEST_P(ExistingDispatcher, RelaysTheClickOnceBeforeStoringTheResult) {
  auto e = make(policy());
  const xml::Node out = run(*e, Exchange(1, GetParam().sentResult), GetParam().button);
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{GetParam().button});
  // The notifier still saw the result that was sent, so the engine relays the click first and
  // stores the button afterwards.
  EXPECT_EQ(notifier->resultsSeen, std::vector<int32_t>{GetParam().sentResult}) << "notifier first";
  EXPECT_EQ(out.selectSingleNode("Definition/Result").text(), std::to_string(GetParam().button));
  EXPECT_EQ(out.selectSingleNode("FreeDefinition/RobotScript/Script/EvalCode").text(),
            GetParam().storedScript);
  EXPECT_EQ(out.selectSingleNode("Definition/Attributes/AtrId").text(), "Amount");
  // There is no "destroyed" at the end: the editor is unloaded after the click but lives on with
  // the engine.
  EXPECT_EQ(journal, (Journal{"editor1.Load", "editor1.Initialize", "editor1.ShowModal", "editor1.Unload"}));
}

// Each case sends the opposite of its button as the result, so the stored value cannot be a
// leftover. OK replaces "Old" by the editor's script and Cancel keeps it.
INSTANTIATE_TEST_SUITE_P(Buttons, ExistingDispatcher,
                         testing::Values(PressCase{"Ok", 1, 0, "MsgBox 1"}, PressCase{"Cancel", 0, 1, "Old"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Engine, OkStoresTheEditorsScriptAndLanguage) {
  auto e = make(policy());
  const xml::Node out = run(*e, Exchange(1, 0), 1);
  EXPECT_EQ(out.selectSingleNode("FreeDefinition/RobotScript/Script/Language").text(), "VBScript");
  // OK has to write into the free definition that is there and not add a second one beside it.
  EXPECT_EQ(out.selectNodes("FreeDefinition").size(), 1u);
}

TEST_F(Engine, BeforeLoadFormNothingIsShownNothingAnsweredAndNothingValid) {
  auto e = make(policy());
  // SetData and ShowForm raise nothing this early; they simply lead to no window and an empty
  // answer.
  e->SetData(Exchange(1, 1));
  e->ShowForm();
  EXPECT_EQ(e->GetData(), "");
  EXPECT_FALSE(e->Validate());
  EXPECT_EQ(e->GetCaption(), "");
  EXPECT_EQ(e->GetHandle(), 0);
  EXPECT_EQ(editorsMade, 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Engine, ASecondLoadFormReplacesTheEditorAndTheNotifier) {
  auto e = make(policy());
  auto first = std::make_shared<RecordingNotifier>(engine);
  ASSERT_TRUE(e->LoadForm(first, languages(), nullptr));
  // run() calls LoadForm again, this time with the fixture's notifier, so the click must reach
  // that one and not first.
  const xml::Node out = run(*e, Exchange(1, 0), 1);
  EXPECT_EQ(editorsMade, 2);
  EXPECT_EQ(e->GetCaption(), "Script 2");
  // The old editor is unloaded and destroyed before the new one is loaded, so two are never loaded
  // at once.
  EXPECT_EQ(Journal(journal.begin(), journal.begin() + 3),
            (Journal{"editor1.Load", "editor1.Unload", "editor1.destroyed"}));
  EXPECT_TRUE(first->clicks.empty());
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{1});
  EXPECT_EQ(out.selectSingleNode("Definition/Result").text(), "1");
}

TEST_F(Engine, LoadFormKeepsACopyOfTheLanguagesAndUpdateLanguagesTheNodeItself) {
  auto e = make(policy());
  const xml::Node hosts = languages();
  ASSERT_TRUE(e->LoadForm(notifier, hosts, nullptr));
  // Comparing nodes asks whether they are the same node, comparing xml() whether they have the
  // same content. The engine's copy passes only the second check, until UpdateLanguages hands over
  // the host's own node.
  EXPECT_FALSE(e->State().oLanguages == hosts);
  EXPECT_EQ(e->State().oLanguages.xml(), hosts.xml());
  e->UpdateLanguages(hosts);
  EXPECT_TRUE(e->State().oLanguages == hosts);
}

TEST_F(Engine, ACancelledWizardGivesResultZeroAndWritesNoFile) {
  auto e = make(policy());
  const std::vector<std::string> dataBefore = FilesUnder(data.path());
  // Both the result that is sent and the button are 1, so a 0 in the answer can come only from the
  // cancelled wizard.
  const xml::Node out = run(*e, Exchange(0, 1), 1);
  EXPECT_EQ(out.selectSingleNode("Definition/Result").text(), "0") << "a cancel is never taken as OK";
  EXPECT_TRUE(notifier->clicks.empty());
  // After a cancel the engine gives the editor no script, never shows it and does not call Unload
  // on the wizard.
  EXPECT_EQ(journal, (Journal{"editor1.Load", "editor1.Initialize", "wizard.nodata", "wizard.ShowModal"}));
  ASSERT_TRUE(attSource);
  EXPECT_EQ(attSource.selectSingleNode("AtrId").text(), "Amount")
      << "the attributes reach the wizard in memory";
  EXPECT_EQ(out.selectSingleNode("FreeDefinition/RobotScript/Script/Language").text(), "VBScript")
      << "the template's free definition";
  EXPECT_EQ(FilesUnder(data.path()), dataBefore);
  EXPECT_TRUE(FilesUnder(config.path()).empty());
}

TEST_F(Engine, AFinishedWizardIsSavedThroughTheHiddenEditor) {
  wizardScript = "Launch \"P\"";
  auto e = make(policy());
  const xml::Node out = run(*e, Exchange(0, 0), 0);
  // The editor has no ShowModal here, so it stays out of sight while it takes the script and saves
  // it. The wizard is unloaded before the save.
  EXPECT_EQ(journal, (Journal{"editor1.Load", "editor1.Initialize", "wizard.nodata", "wizard.ShowModal",
                              "editor1.SetScript", "editor1.ColorizeCode", "wizard.Unload",
                              "editor1.SaveCode", "editor1.Unload"}));
  // This click comes from SaveCode of the fake editor, not from the 0 passed to run().
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{1});
  EXPECT_EQ(out.selectSingleNode("Definition/Result").text(), "1");
  EXPECT_EQ(out.selectSingleNode("FreeDefinition/RobotScript/Script/EvalCode").text(), wizardScript);
}

TEST_F(Engine, AFinishedWizardsDefinitionIsStoredBeforeTheScriptIsSavedWhereThePolicyKeepsIt) {
  wizardScript = "Call";
  PluginPolicy p = policy();
  std::string stored;
  p.storeWizardDefinition = [&](kit::PluginState& state, const xml::Node& definition) {
    journal.push_back("store");
    stored = definition.xml();
    // A clone is added because the node belongs to the wizard's document, and appending the node
    // itself would take it out of there.
    state.oFreeDefinition.appendChild(definition.cloneNode(true));
  };
  auto e = make(std::move(p));
  const xml::Node out = run(*e, Exchange(0, 0), 0);
  // The definition is fetched and stored while the wizard is still loaded, and the save comes only
  // after that.
  EXPECT_EQ(journal, (Journal{"editor1.Load", "editor1.Initialize", "wizard.nodata", "wizard.ShowModal",
                              "editor1.SetScript", "editor1.ColorizeCode", "wizard.Definition", "store",
                              "wizard.Unload", "editor1.SaveCode", "editor1.Unload"}));
  EXPECT_EQ(stored, "<Definition><Service>S</Service></Definition>");
  EXPECT_EQ(out.selectSingleNode("FreeDefinition/Definition/Service").text(), "S");
}

TEST_F(Engine, TheWizardRoadNeedsNoPublicShow) {
  wizardScript = "Run";
  PluginPolicy p = policy();
  p.members.pop_back();
  auto e = make(std::move(p));
  const xml::Node out = run(*e, Exchange(0, 0), 0);
  EXPECT_EQ(out.selectSingleNode("Definition/Result").text(), "1");
  // Without Member::Show the public call is refused, although ShowForm has just done its work.
  EXPECT_EQ(testkit::Catch([&] { e->Show("en", {}); }).number(), com::kMethodNotSupported);
}

TEST_F(Engine, ANewDispatcherOnTheEditorRoadIsShownAsAnEdit) {
  PluginPolicy p = policy();
  p.newDispatcher = kit::NewDispatcherRoad::EditorAsForEdit;
  auto e = make(std::move(p));
  const xml::Node out = run(*e, Exchange(0, 0), 1);
  // The operation is 0, yet no wizard appears in the journal: this policy treats a new dispatcher
  // like an existing one.
  EXPECT_EQ(journal, (Journal{"editor1.Load", "editor1.Initialize", "editor1.ShowModal", "editor1.Unload"}));
  EXPECT_EQ(out.selectSingleNode("FreeDefinition/RobotScript/Script/EvalCode").text(), "MsgBox 1");
}

TEST_F(Engine, DestroyingOneEngineLeavesTheOthersState) {
  auto kept = make(policy());
  ASSERT_TRUE(kept->LoadForm(notifier, languages(), nullptr));
  kept->SetData(Exchange(1, 0, "Kept"));
  {
    // The second engine gets another result and another script, so a state shared between the two
    // would show in the answer of the first.
    auto other = make(policy());
    ASSERT_TRUE(other->LoadForm(std::make_shared<DispatcherNotifier>(), languages(), nullptr));
    other->SetData(Exchange(1, 1, "Other"));
  }
  // make() had pointed this at the second engine, which was destroyed at the closing brace above.
  engine = kept.get();
  EXPECT_EQ(kept->State().oLanguages.nodeName(), "Languages");
  const xml::Node out = parse(kept->GetData());
  EXPECT_EQ(out.selectSingleNode("FreeDefinition/RobotScript/Script/EvalCode").text(), "Kept");
  EXPECT_EQ(out.selectSingleNode("Definition/Result").text(), "0");
}

TEST_F(Engine, AMalformedDefinitionFileRaisesTheParsersErrorAndKeepsTheFreeDefinition) {
  const std::string broken = "<FreeDefinition><RobotScript></FreeDefinition>";
  testkit::WriteAll(data.path() + "/FakeLib.xml", broken);
  // The same broken text is parsed here on its own to learn the parser's error code, so that the
  // number need not be written into the test.
  xml::Document probe;
  ASSERT_FALSE(probe.loadXML(broken));
  auto e = make(policy());
  ASSERT_TRUE(e->LoadForm(notifier, languages(), nullptr));
  // An existing dispatcher does not need the template, so this call succeeds although the file is
  // already broken.
  e->SetData(Exchange(1, 0, "Before"));
  // Operation 0 makes the engine read the template. The source lists the inner routine first and
  // the outer one after it, as each adds its location at the end.
  const com::ComError error = testkit::Catch([&] { e->SetData(Exchange(0, 0)); });
  EXPECT_EQ(error.description().rfind("DOM : ", 0), 0u) << error.description();
  EXPECT_EQ(error.number(), probe.parseError().errorCode);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " cFormEngine.InitDataToProcess()  cFormEngine.SetData() "))
      << error.source();
  // The failed load must leave the free definition of the previous call as it was.
  EXPECT_EQ(e->State().oFreeDefinition.selectSingleNode("RobotScript/Script/EvalCode").text(), "Before");
}

struct AfterClickCase {
  const char* name;
  AfterButtonClick after;
  int32_t button;
  // The journal entry expected at the very end, which shows what became of the editor after the
  // click.
  const char* last;
};

void PrintTo(const AfterClickCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class AfterClick : public Engine, public testing::WithParamInterface<AfterClickCase> {};

TEST_P(AfterClick, TheEditorGoesAsThePolicySays) {
  PluginPolicy p = policy();
  p.afterButtonClick = GetParam().after;
  auto e = make(std::move(p));
  // The result sent is 5, which is neither button, so the stored value must come from the click.
  const xml::Node out = run(*e, Exchange(1, 5), GetParam().button);
  EXPECT_EQ(journal.back(), GetParam().last);
  EXPECT_EQ(out.selectSingleNode("Definition/Result").text(), std::to_string(GetParam().button));
}

// CloseOnCancel with OK ends on ShowModal: the editor is then neither unloaded nor hidden. The
// same policy with Cancel unloads it.
INSTANTIATE_TEST_SUITE_P(
    Policies, AfterClick,
    testing::Values(
        AfterClickCase{"UnloadOnOk", AfterButtonClick::Unload, 1, "editor1.Unload"},
        AfterClickCase{"CloseOnCancelOk", AfterButtonClick::CloseOnCancel, 1, "editor1.ShowModal"},
        AfterClickCase{"CloseOnCancelCancel", AfterButtonClick::CloseOnCancel, 0, "editor1.Unload"},
        AfterClickCase{"HideOnOk", AfterButtonClick::Hide, 1, "editor1.Hide"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Engine, SetActividadFinalIsNotSupportedWhereThePluginLacksIt) {
  auto e = make(policy());
  ASSERT_TRUE(e->LoadForm(notifier, languages(), nullptr));
  EXPECT_EQ(testkit::Catch([&] { e->SetActividadFinal(); }).number(), com::kMethodNotSupported);
  // The refusal has to come from the engine itself, before the editor is called.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "editor1.SetActividadFinal"), 0);
}

TEST_F(Engine, SetActividadFinalCarriesThePolicysLocationAndLogsABlockInTheConfigFolder) {
  PluginPolicy p = policy();
  // Without this entry the engine would refuse the call, as the test before shows, and the
  // editor's failure would never come up.
  p.members.push_back(Member::SetActividadFinal);
  p.finalActivityLocation = " cFormEngine.SetVisibleButtonOk() ";
  p.logFile = "FakeLib.Log";
  auto e = make(std::move(p));
  ASSERT_TRUE(e->LoadForm(notifier, languages(), nullptr));
  // Can be set only after LoadForm, because there is no editor before that.
  lastEditor->failFinal = true;
  // The window's own location comes first and the policy's is added behind it. The log block below
  // has to carry the same joined source.
  EXPECT_COM_ERROR(e->SetActividadFinal(), com::kObjectNotSet,
                   " frmMain.SetActividadFinal()  cFormEngine.SetVisibleButtonOk() ");
  const std::string log = testkit::ReadAll(config.path() + "/FakeLib.Log");
  EXPECT_EQ(log.rfind(" -- ERROR --\r\n\tDATE   : ", 0), 0u) << log;
  EXPECT_NE(
      log.find(
          "\tNUMBER : 91\r\n\tSOURCE :  frmMain.SetActividadFinal()  cFormEngine.SetVisibleButtonOk() \r\n"),
      std::string::npos)
      << log;
  EXPECT_TRUE(testkit::EndsWith(log, "\r\n" + std::string(60, '-') + "\r\n"));
  // The log belongs in the config folder, so the data folder still holds one file.
  EXPECT_EQ(FilesUnder(data.path()).size(), 1u) << "only the template";
}

}  // namespace
