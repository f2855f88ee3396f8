// The web-service dispatcher's script editor, driven offscreen by its control names with the
// plug-in's shipped language files: the script language it shows and stores, the syntax check's
// boxes, what OK and Cancel write, and the wizard button's question and what a wizard brings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "com/DispatcherNotifier.h"
#include "dialog_ui.h"
#include "frmMain.h"
#include "script_box.h"
#include "script_editor_fixture.h"

namespace {

// An exchange document of an existing dispatcher in English whose extra properties hold
// `engine`.
std::string Exchange(const std::string& engine) {
  return "<DataExchange><Definition><Operation>1</Operation><Result>0</Result>"
         "<Description><![CDATA[Old description]]></Description><Language>English</Language><LogErrorPath/>"
         "<Attributes><AtrId><![CDATA[Amount]]></AtrId><AtrId><![CDATA[Client]]></AtrId></Attributes>"
         "<ExtraProperties>" +
         engine + "</ExtraProperties></Definition></DataExchange>";
}

constexpr const char* kWizardDefinition =
    "<Definition><WebService><Path><![CDATA[http://127.0.0.1:1/stock?wsdl]]></Path></WebService>"
    "<Method><Name><![CDATA[GetQuote]]></Name></Method></Definition>";

// What the fake wizard was asked and what it answers: a finishing wizard has a script and a
// definition, a cancelled one neither.
struct WizardRun {
  std::string script;
  int made = 0;
  int shown = 0;
  int unloaded = 0;
};

class FakeWizard : public kit::WizardWindow {
 public:
  explicit FakeWizard(WizardRun& run) : run_(run) {
    ++run_.made;
    if (!run_.script.empty()) {
      EXPECT_TRUE(definition_.loadXML(kWizardDefinition));
    }
  }
  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override { ++run_.shown; }
  std::string EvalCode() override { return run_.script; }
  xml::Node Definition() override { return definition_.documentElement(); }
  void Unload() override { ++run_.unloaded; }

 private:
  WizardRun& run_;
  xml::Document definition_;
};

class WebCallEditorTest : public ScriptEditorFixture {
 protected:
  // The editor loaded and filled over the shipped free definition holding `script` in
  // `language`, as the engine leaves it before showing it.
  kit::ScriptEditor& Open(const std::string& script, const std::string& language,
                          const std::string& engine = "<ExecutionEngine/>") {
    state.oDataParser.SetDataExchangeXMLByString(Exchange(engine));
    EXPECT_TRUE(definition.load(testkit::DataPath("plugins/VireoWebCall/DefaultScript.xml")));
    state.oFreeDefinition = definition.documentElement();
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/EvalCode").setText(script);
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/Language").setText(language);
    state.strPathData = testkit::DataPath("plugins/VireoWebCall");
    state.strLogErrorPath = home.path() + "/editor";
    window = VireoWebCall::MakeWebCallEditor(
        state, [this](int32_t b) { clicks.push_back(b); },
        [this] { return std::make_unique<FakeWizard>(run); });
    window->Load();
    window->Initialize();
    return Editor();
  }
  VireoStudio::ScriptBox& Script() { return Find<VireoStudio::ScriptBox>("rtfScript"); }

  WizardRun run;
};

TEST_F(WebCallEditorTest, ShowsOnlyAnExactLanguageAndTheListWritesThroughOnceFilled) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c : {Case{"VBSCript", "VBScript"}, Case{"", "VBScript"}, Case{"JScript", "JScript"}}) {
    Open("x = 1", c.stored);
    auto& combo = Find<QComboBox>("cmbScriptLanguage");
    EXPECT_EQ(combo.currentText().toStdString(), c.shown) << c.stored;
    EXPECT_EQ(Stored("RobotScript/Script/Language"), c.stored) << "filling writes nothing";
    Find<QPushButton>("cmdOk").click();
    EXPECT_EQ(Stored("RobotScript/Script/Language"), c.shown) << c.stored;
  }
  Open("x = 1", "VBScript");
  Find<QComboBox>("cmbScriptLanguage").setCurrentText("JScript");
  EXPECT_EQ(Stored("RobotScript/Script/Language"), "JScript") << "written at once";
  Find<QPushButton>("cmdCancel").click();
  EXPECT_EQ(Stored("RobotScript/Script/Language"), "JScript");
}

TEST_F(WebCallEditorTest, SyntaxCheckAnswersWithThePluginsBoxesAndRunsNothing) {
  const std::filesystem::path made = home.path() + "/made.txt";
  struct Case {
    std::string script;
    bool passes;
  };
  const Case cases[] = {
      {"x = 1\r\ny = \"abc", false},
      {"x = RevuVeziz(\"Amount\")\r\nRevuVeziz \"Client\"", true},
      {"Set f = CreateObject(\"Scripting.FileSystemObject\")\r\nf.CreateTextFile(\"" + made.string() + "\")",
       true},
  };
  Open("", "VBScript");
  // One window checks every script in turn, so an earlier failure must not stick.
  for (const Case& c : cases) {
    ui.messages.clear();
    Script().SetPlainText(c.script);
    Find<QToolButton>("cmdCheckSyntax").click();
    ASSERT_EQ(ui.messages.size(), 1u) << c.script;
    const ui::Message& box = ui.messages[0];
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    if (c.passes) {
      EXPECT_EQ(box.text, "Syntax Code Ok !!!") << c.script;
      EXPECT_EQ(box.caption, "Korvan External Process");
      EXPECT_EQ(box.icon, ui::Icon::Information);
      continue;
    }
    EXPECT_EQ(box.caption, Editor().GetCaption());
    EXPECT_EQ(box.icon, ui::Icon::None);
    const QStringList lines = QString::fromStdString(box.text).split("\r\n");
    const char* prefixes[] = {"Error.", "Number: ", "Desc: ", "Column: ", "Line: ", "Text: ", "Source: "};
    ASSERT_EQ(lines.size(), 7) << box.text;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(lines[i].startsWith(prefixes[i])) << lines[i].toStdString();
    EXPECT_EQ(lines[4].toStdString(), "Line: 2");
    EXPECT_EQ(lines[5].toStdString(), "Text: y = \"abc");
  }
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(WebCallEditorTest, OkStoresTheScriptAndTheTrimmedEngineInOneCData) {
  for (const std::string engine :
       {"<ExecutionEngine/>", "<ExecutionEngine><![CDATA[old]]></ExecutionEngine>"}) {
    clicks.clear();
    Open("MsgBox 1", "VBScript", engine);
    Script().SetPlainText("Dim a\r\na = RevuVeziz(\"Amount\")");
    Find<QTextEdit>("rtfDescription").setPlainText("Quotes & <stock>");
    Find<QLineEdit>("txtExecutionEngine").setText("  eng  ");
    Find<QPushButton>("cmdOk").click();
    EXPECT_EQ(clicks, std::vector<int32_t>{1}) << engine;
    EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), "Dim a\r\na = RevuVeziz(\"Amount\")");
    EXPECT_EQ(state.oDataParser.GetDescription(), "Quotes & <stock>");
    const xml::Node stored = state.oDataParser.GetExtraProperties().selectSingleNode("ExecutionEngine");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.childNodes().size(), 1u) << Exchanged();
    EXPECT_NE(Exchanged().find("<ExecutionEngine><![CDATA[eng]]></ExecutionEngine>"), std::string::npos)
        << Exchanged();
  }
}

TEST_F(WebCallEditorTest, CancelRaisesZeroAndWritesNothing) {
  Open("MsgBox 1", "VBScript");
  const std::string exchanged = Exchanged();
  const std::string stored = state.oFreeDefinition.xml();
  Script().SetPlainText("changed");
  Find<QTextEdit>("rtfDescription").setPlainText("changed");
  Find<QLineEdit>("txtExecutionEngine").setText("changed");
  Find<QPushButton>("cmdCancel").click();
  EXPECT_EQ(clicks, std::vector<int32_t>{0});
  EXPECT_EQ(Exchanged(), exchanged);
  EXPECT_EQ(state.oFreeDefinition.xml(), stored);
}

TEST_F(WebCallEditorTest, TheWizardRunsOnlyAfterYesAndAFinishedOneBringsScriptAndDefinition) {
  struct Case {
    const char* name;
    ui::Answer answer;
    std::string generated;
    bool replaced;
  };
  const Case cases[] = {
      {"No", ui::Answer::No, "MsgBox \"new\"", false},
      {"cancelled wizard", ui::Answer::Yes, "", false},
      {"finished wizard", ui::Answer::Yes, "MsgBox \"new\"", true},
  };
  for (const Case& c : cases) {
    Open("MsgBox 1", "JScript", "<ExecutionEngine><![CDATA[eng]]></ExecutionEngine>");
    run = WizardRun{c.generated};
    ui.messages.clear();
    ui.answers = {c.answer};
    const std::string stored = state.oFreeDefinition.xml();
    Find<QToolButton>("cmdWizard").click();
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text,
              "The wizard will replace the script and the web service definition. Do you want to go on?");
    EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    const bool ran = c.answer == ui::Answer::Yes;
    EXPECT_EQ(run.shown, ran ? 1 : 0) << c.name;
    EXPECT_EQ(run.unloaded, run.made) << c.name;
    EXPECT_EQ(Script().PlainText(), c.replaced ? c.generated : "MsgBox 1") << c.name;
    EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), "MsgBox 1") << "the script waits for OK";
    EXPECT_EQ(Find<QComboBox>("cmbScriptLanguage").currentText().toStdString(), "JScript");
    EXPECT_EQ(Find<QLineEdit>("txtExecutionEngine").text().toStdString(), "eng");
    EXPECT_EQ(Find<QTextEdit>("rtfDescription").toPlainText().toStdString(), "Old description");
    if (!c.replaced) {
      EXPECT_EQ(state.oFreeDefinition.xml(), stored) << c.name;
      continue;
    }
    EXPECT_EQ(Stored("RobotScript/Script/Definition/Method/Name"), "GetQuote");
    EXPECT_EQ(state.oFreeDefinition.selectNodes("RobotScript/Script/Definition").size(), 1u);
    Find<QPushButton>("cmdOk").click();
    EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), c.generated);
    EXPECT_EQ(Stored("RobotScript/Script/Language"), "JScript");
  }
}

// The engine edits an existing dispatcher in this editor: its wizard button asks first and its
// syntax check answers with the plug-in's own box.
TEST_F(WebCallEditorTest, TheEngineEditsAnExistingDispatcherInThisEditor) {
  ASSERT_TRUE(definition.load(testkit::DataPath("plugins/VireoWebCall/DefaultScript.xml")));
  definition.documentElement().selectSingleNode("RobotScript/Script/EvalCode").setText("x = 1");
  std::string existing = Exchange("<ExecutionEngine/>");
  existing.insert(existing.rfind("</DataExchange>"), definition.documentElement().xml());
  VireoWebCall::cFormEngine engine;
  engine.SetPathData(testkit::DataPath("plugins/VireoWebCall"));
  ASSERT_TRUE(engine.LoadForm(std::make_shared<DispatcherNotifier>(), {}, nullptr));
  engine.SetData(existing);
  ui.answers = {ui::Answer::No};
  std::vector<std::string> shown;
  dialogs::SetModalWindowListener([&](QWidget& pWindow) {
    shown.push_back(pWindow.objectName().toStdString());
    pWindow.findChild<QToolButton*>("cmdWizard")->click();
    pWindow.findChild<QToolButton*>("cmdCheckSyntax")->click();
    pWindow.findChild<QPushButton*>("cmdOk")->click();
  });
  engine.ShowForm();
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(shown, std::vector<std::string>{"frmMain"});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages[1].text, "Syntax Code Ok !!!");
  EXPECT_EQ(ui.messages[1].caption, "Korvan External Process");
  EXPECT_NE(engine.GetData().find("<Result>1</Result>"), std::string::npos) << engine.GetData();
}

}  // namespace
