// The organisation-chart dispatcher's script editor, driven offscreen by its control names with a
// fixture language file: its texts, the script language it shows and stores, the profile chain
// and send-mail option it keeps beside the script, the syntax check's boxes, the colouring, and a
// skin that changes no colour.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cSkin.h"
#include "frmMain.h"
#include "script_box.h"
#include "script_editor_fixture.h"

namespace {

// An existing dispatcher's exchange document in the fixture language.
constexpr const char* kExchange =
    "<DataExchange><Definition><Operation>1</Operation><Result>0</Result>"
    "<Description><![CDATA[Old description]]></Description><Language>Fixture</Language><LogErrorPath/>"
    "<Attributes/><ExtraProperties><ExecutionEngine/></ExtraProperties></Definition></DataExchange>";

constexpr const char* kChain =
    "<Profiles><Profile><PrfId><![CDATA[Clerk]]></PrfId><Parent><![CDATA[Boss]]></Parent></Profile>"
    "<Profile><PrfId><![CDATA[Boss]]></PrfId><Parent><![CDATA[]]></Parent></Profile></Profiles>";

class RosterEditorTest : public ScriptEditorFixture {
 protected:
  // The editor loaded and filled over the shipped free definition holding `script` in
  // `language`, the chain above and send-mail `sendMail`, as the engine leaves it.
  VireoRoster::frmMain& Open(const std::string& script, const std::string& language,
                             const char* sendMail = "1") {
    state.oDataParser.SetDataExchangeXMLByString(kExchange);
    EXPECT_TRUE(definition.load(testkit::DataPath("plugins/VireoRoster/VireoRoster.xml")));
    state.oFreeDefinition = definition.documentElement();
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/EvalCode").setText(script);
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/Language").setText(language);
    state.oFreeDefinition.selectSingleNode("RobotScript/ExtraData/SendMail").setText(sendMail);
    xml::Document chain;
    EXPECT_TRUE(chain.loadXML(kChain));
    const xml::Node extra = state.oFreeDefinition.selectSingleNode("RobotScript/ExtraData");
    extra.replaceChild(chain.documentElement().cloneNode(true), extra.selectSingleNode("Profiles"));
    state.strPathData = testkit::Fixture("plugins/roster");
    state.strLogErrorPath = home.path() + "/editor";
    window = std::make_unique<VireoRoster::frmMain>(
        state, [this](int32_t b) { clicks.push_back(b); },
        [] { return std::unique_ptr<kit::WizardWindow>(); });
    window->Load();
    window->Initialize();
    return dynamic_cast<VireoRoster::frmMain&>(*window);
  }
  VireoStudio::ScriptBox& Script() { return Find<VireoStudio::ScriptBox>("rtfScript"); }
};

TEST_F(RosterEditorTest, TheFixtureTextsApplyButTheWizardButtonKeepsItsOwnTip) {
  Open("x = 1", "VBScript");
  EXPECT_EQ(Editor().GetCaption(), " Roster Fixture");
  EXPECT_EQ(Find<QPushButton>("cmdOk").text().toStdString(), "Accept");
  EXPECT_EQ(Find<QPushButton>("cmdCancel").text().toStdString(), "Drop");
  EXPECT_EQ(Find<QToolButton>("cmdCheckSyntax").toolTip().toStdString(), "Check it");
  EXPECT_EQ(Find<QToolButton>("cmdWizard").toolTip().toStdString(), "Wizard");
  EXPECT_EQ(state.strLanguageId, "Fixture");
}

TEST_F(RosterEditorTest, OnlyAnExactlyStoredJScriptIsSelectedAndOkStoresWhatIsShown) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"JScript", "JScript"}, {"jscript", "VBScript"}, {"Perl", "VBScript"}};
  for (const auto& c : cases) {
    Open("x = 1", c.stored);
    EXPECT_EQ(Find<QComboBox>("cmbScriptLanguage").currentText().toStdString(), c.shown) << c.stored;
    EXPECT_EQ(Stored("RobotScript/Script/Language"), c.stored) << "filling writes nothing";
    Find<QPushButton>("cmdOk").click();
    EXPECT_EQ(Stored("RobotScript/Script/Language"), c.shown) << c.stored;
  }
}

TEST_F(RosterEditorTest, TheChainAndSendMailAreKeptInMemoryAndWrittenOnlyByOk) {
  VireoRoster::frmMain& editor = Open("x = 1", "VBScript", "1");
  ASSERT_TRUE(editor.ProfilesChecked);
  EXPECT_EQ(editor.ProfilesChecked.selectSingleNode("Profile/PrfId").text(), "Clerk");
  EXPECT_TRUE(editor.SendMail);

  xml::Document other;
  ASSERT_TRUE(
      other.loadXML("<Profiles><Profile><PrfId><![CDATA[Chief]]></PrfId><Parent/></Profile></Profiles>"));
  editor.ProfilesChecked = other.documentElement();
  editor.SendMail = false;
  Find<QPushButton>("cmdCancel").click();
  EXPECT_EQ(Stored("RobotScript/ExtraData/Profiles/Profile/PrfId"), "Clerk") << "Cancel writes nothing";
  EXPECT_EQ(Stored("RobotScript/ExtraData/SendMail"), "1");

  Find<QPushButton>("cmdOk").click();
  EXPECT_EQ(Stored("RobotScript/ExtraData/Profiles/Profile/PrfId"), "Chief");
  EXPECT_EQ(Stored("RobotScript/ExtraData/SendMail"), "0");
  EXPECT_EQ(clicks, (std::vector<int32_t>{0, 1}));
}

TEST_F(RosterEditorTest, AFailedChainWriteStoresNothingAndRaisesNoClick) {
  VireoRoster::frmMain& editor = Open("x = 1", "VBScript");
  editor.ProfilesChecked = {};
  Script().SetPlainText("changed");
  Find<QPushButton>("cmdOk").click();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), "x = 1") << "the chain is written before the script";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(" cRobot.SetProfilesChecked()  frmMain.Validate() "), std::string::npos)
      << ui.messages[0].text;
}

TEST_F(RosterEditorTest, SyntaxChecksAreIndependentRunNothingAndFollowTheLanguage) {
  const std::filesystem::path made = home.path() + "/made.txt";
  const struct {
    std::string language;
    std::string script;
    bool passes;
  } cases[] = {
      {"VBScript", "x = 1\r\ny = \"abc", false},
      {"VBScript",
       "Set f = CreateObject(\"Scripting.FileSystemObject\")\r\nf.CreateTextFile(\"" + made.string() + "\")",
       true},
      {"VBScript", "x = RevuVeziz(\"Amount\")", true},
      {"JScript", "var x = 1;", true},
      {"VBScript", "var x = 1;", false},
  };
  Open("", "VBScript");
  for (const auto& c : cases) {
    Find<QComboBox>("cmbScriptLanguage").setCurrentText(QString::fromStdString(c.language));
    Script().SetPlainText(c.script);
    ui.messages.clear();
    for (int i = 0; i < 2; ++i) Find<QToolButton>("cmdCheckSyntax").click();
    ASSERT_EQ(ui.messages.size(), 2u) << c.script;
    EXPECT_EQ(ui.messages[0].text, ui.messages[1].text) << "checking twice gives the same answer";
    const ui::Message& box = ui.messages[0];
    EXPECT_EQ(box.caption, " Roster Fixture");
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    if (c.passes) {
      EXPECT_EQ(box.text, "Roster script is fine.") << c.script;
      EXPECT_EQ(box.icon, ui::Icon::Information);
      continue;
    }
    EXPECT_EQ(box.icon, ui::Icon::None) << c.script;
    EXPECT_EQ(box.text.rfind("Error.\r\nNumber: ", 0), 0u) << box.text;
    size_t lines = 0;
    for (size_t at = box.text.find("\r\n"); at != std::string::npos; at = box.text.find("\r\n", at + 2))
      ++lines;
    EXPECT_EQ(lines, 6u) << box.text;
  }
  Find<QComboBox>("cmbScriptLanguage").setCurrentText("VBScript");
  Script().SetPlainText("x = 1\r\ny = \"abc");
  ui.messages.clear();
  Find<QToolButton>("cmdCheckSyntax").click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("\r\nLine: 2\r\nText: y = \"abc\r\nSource: "), std::string::npos)
      << ui.messages[0].text;
  EXPECT_NE(ui.messages[0].text.find("\r\nColumn: "), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(made));
}

TEST_F(RosterEditorTest, ColouringKeepsTheTextAndTheCaret) {
  Open("If a = \"x\" Then\r\n  MsgBox 1 ' note\r\nEnd If", "VBScript");
  QTextCursor cursor = Script().textCursor();
  cursor.setPosition(12);
  Script().setTextCursor(cursor);
  Find<QToolButton>("cmdColorizeCode").click();
  EXPECT_EQ(Script().PlainText(), "If a = \"x\" Then\r\n  MsgBox 1 ' note\r\nEnd If");
  EXPECT_EQ(Script().textCursor().position(), 12);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RosterEditorTest, ASkinChangesNoColour) {
  Open("x", "VBScript");
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML(
      "<Skin><FormForeColor>FF</FormForeColor><FormBackColor>FF00</FormBackColor><TabBackColor>FF0000</"
      "TabBackColor><ButtonBackColor>FF</ButtonBackColor><ToolbarBackColor>FF</ToolbarBackColor>"
      "<ToolbarForeColor>FF</ToolbarForeColor></Skin>"));
  auto skin = std::make_shared<cSkin>();
  skin->SetSkinXML(dom.documentElement());
  const QPalette window = Editor().palette();
  const QPalette panel = Find<QFrame>("panelScript").palette();
  Editor().ChangeSettings(skin);
  EXPECT_EQ(Editor().palette(), window);
  EXPECT_EQ(Find<QFrame>("panelScript").palette(), panel);
}

}  // namespace
