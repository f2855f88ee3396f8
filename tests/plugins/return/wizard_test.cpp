/*
 * Runs the process-return wizard through its pages without a user and checks the script it
 * answers, the texts it shows and what it logs. A test fills `steps` before it starts the wizard;
 * a listener for modal windows hands each page shown to Act, which runs the next step on it, so
 * steps and pages must come in the same order. The data and log folders are new for each test,
 * while LibraryWizard() is state of the whole process and is emptied in SetUp. The last two tests
 * enter through Engine.Show instead of making a wizard themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Engine.h"
#include "ReturnWizard.h"
#include "case_name.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "crlf_lines.h"
#include "dialog_ui.h"
#include "kit/PluginEngine.h"
#include "kit/PluginPolicy.h"
#include "kit/PluginState.h"
#include "plugin_window_setup.h"
#include "script/script_engine.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using Step = std::function<void(QWidget&)>;

bool StartsWith(const std::string& pText, const std::string& pHead) { return pText.rfind(pHead, 0) == 0; }

// The shipped template's script, as the summary page shows it.
std::string ShippedScript() {
  // Reads the shipped file, not the copy in `data`, so a test that rewrites its copy does not
  // change what is expected. The text is not trimmed; compare it with EvalCode only after
  // trimming.
  xml::Document dom;
  EXPECT_TRUE(dom.load(testkit::DataPath("plugins/VireoReturn/VireoReturnScript.xml")));
  return dom.documentElement().selectSingleNode("Script").text();
}

// The live top-level windows named `pName`, once the pages dropped have gone.
int LiveWindows(const char* pName) {
  // A widget given to deleteLater stays among the top-level widgets until its DeferredDelete event
  // is handled. Sending those events now, for all objects, keeps dropped pages out of the count.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == pName) ++count;
  return count;
}

// A config folder of its own (where the plug-in's log goes), the shipped data folder, and the
// analyst's steps, one for each page the wizard shows, in order.
class ReturnWizardTest : public testing::Test {
 protected:
  void SetUp() override {
    plugintest::SetUpPluginWindows(ui);
    // A copy, because some tests overwrite VireoReturnScript.xml.
    testkit::CopyTree(testkit::DataPath("plugins/VireoReturn"), data.path());
    state.strPathData = data.path();
    state.strLanguageId = "English";
    // The library keeps this object between tests; a script left by an earlier test could hide
    // that nothing was loaded.
    VireoReturn::LibraryWizard() = {};
    dialogs::SetModalWindowListener([this](QWidget& pPage) { Act(pPage); });
  }
  void TearDown() override {
    // The listener holds `this`, so it must go before the fixture does.
    dialogs::SetModalWindowListener({});
    dialogs::SetUiServicesSource({});
    EXPECT_TRUE(steps.empty()) << steps.size() << " steps left";
  }

  // Runs the next step on the page just shown, noting a page that showed while a step still ran
  // (a modal loop nested inside a button's handler).
  void Act(QWidget& pPage) {
    shown.push_back(pPage.objectName().toStdString());
    if (acting > 0) ++nested;
    if (steps.empty()) return;
    // Copied and removed before it runs: a step may open a page that enters Act again, and that
    // call must find the following step at the front.
    const Step step = steps.front();
    steps.pop_front();
    ++acting;
    step(pPage);
    --acting;
  }

  static Step Click(const char* pPage, const char* pButton) {
    return [pPage, pButton](QWidget& pShown) {
      ASSERT_EQ(pShown.objectName(), pPage);
      ASSERT_TRUE(pShown.isVisible());
      auto* button = pShown.findChild<QPushButton*>(pButton);
      ASSERT_NE(button, nullptr) << pButton;
      button->click();
    };
  }

  static Step EditThenFinish(const std::string& pText) {
    return [pText](QWidget& pShown) {
      pShown.findChild<QTextEdit*>("rtfSummary")->setPlainText(QString::fromStdString(pText));
      Click("frmWzdSummary", "cmdFinish")(pShown);
    };
  }

  // Runs a new wizard to its end and answers its EvalCode.
  std::string Run(const std::string& pLanguage = "English") {
    // Uses the fixture's `state` and returns when the wizard has ended, so the steps must be
    // queued before the call.
    const std::unique_ptr<kit::WizardWindow> wizard = VireoReturn::MakeWizard(state, pLanguage);
    wizard->ShowModal();
    return wizard->EvalCode();
  }

  std::string Log() const {
    const std::string path = home.file("VireoReturn.Log");
    return std::filesystem::exists(path) ? testkit::ReadAll(path) : std::string();
  }

  testkit::TempDir home;
  // Declared after `home`, whose path it needs, and therefore destroyed before that folder object.
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::TempDir data;
  ui::RecordingUiServices ui;
  kit::PluginState state;
  std::deque<Step> steps;
  std::vector<std::string> shown;
  // Depth of the steps now running. Act finds it above 0 when a page opens from inside a step, and
  // counts that in `nested`.
  int acting = 0;
  int nested = 0;
};

TEST_F(ReturnWizardTest, NextThenFinishUntouchedGivesTheTemplateScript) {
  steps = {Click("frmWzdWelcome", "cmdNext"), Click("frmWzdSummary", "cmdFinish")};
  const std::string script = ShippedScript();
  EXPECT_EQ(Run(), com::Trim(script));
  EXPECT_NE(script.find("objKorvanOvireo"), std::string::npos);
  script::VBScriptEngine engine;
  const script::ScriptError error = script::CheckScript(engine, script);
  EXPECT_EQ(error.Number, 0) << script::ScriptErrorMessage(error);
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardScript, script);
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardLanguagePath, data.path() + "/");
  EXPECT_EQ(shown, (std::vector<std::string>{"frmWzdWelcome", "frmWzdSummary"}));
  EXPECT_TRUE(ui.messages.empty());
}

// The blanks around the script go from the result, not from the script the page loaded.
TEST_F(ReturnWizardTest, FinishTrimsTheBlanksAroundTheScript) {
  testkit::WriteAll(
      data.file("VireoReturnScript.xml"),
      "<VireoReturnScript><Script><![CDATA[   MsgBox \"done\"  ]]></Script></VireoReturnScript>");
  steps = {Click("frmWzdWelcome", "cmdNext"), Click("frmWzdSummary", "cmdFinish")};
  EXPECT_EQ(Run(), "MsgBox \"done\"");
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardScript, "   MsgBox \"done\"  ");
}

TEST_F(ReturnWizardTest, EditedSummaryIsTheResultAndTheTemplateScriptStays) {
  steps = {Click("frmWzdWelcome", "cmdNext"), EditThenFinish("  MsgBox \"edited\"  ")};
  EXPECT_EQ(Run(), "MsgBox \"edited\"");
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardScript, ShippedScript());
}

// Cancel on either page ends the run with no script, also on a wizard that finished before.
TEST_F(ReturnWizardTest, CancelOnEitherPageGivesNoScript) {
  steps = {Click("frmWzdWelcome", "cmdNext"), Click("frmWzdSummary", "cmdCancel")};
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardScript, ShippedScript());

  const std::unique_ptr<kit::WizardWindow> wizard = VireoReturn::MakeWizard(state, "English");
  steps = {Click("frmWzdWelcome", "cmdNext"), Click("frmWzdSummary", "cmdFinish")};
  wizard->ShowModal();
  ASSERT_NE(wizard->EvalCode(), "");
  // A marker that loading the template would overwrite. It survives the second run because Cancel
  // on the welcome page comes before the summary page, and that run must also empty the script the
  // first one left in the wizard.
  VireoReturn::LibraryWizard().sWizardScript = "earlier";
  steps = {Click("frmWzdWelcome", "cmdCancel")};
  wizard->ShowModal();
  EXPECT_EQ(wizard->EvalCode(), "");
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardScript, "earlier") << "no summary page loaded";
  EXPECT_EQ(LiveWindows("frmWzdSummary"), 0);
}

TEST_F(ReturnWizardTest, BackAndNextTenTimesKeepOnePageAndOneLoop) {
  for (int i = 0; i < 10; ++i) {
    steps.push_back(Click("frmWzdWelcome", "cmdNext"));
    steps.push_back(Click("frmWzdSummary", "cmdBack"));
  }
  steps.push_back(Click("frmWzdWelcome", "cmdNext"));
  // Start values that no count can have, so the checks fail if the last step did not run.
  int summaries = -1;
  int visible = -1;
  steps.push_back([&](QWidget& pShown) {
    // Counted while the last page is still open. Eleven Next clicks have shown the summary by now,
    // yet just one such window may exist.
    summaries = LiveWindows("frmWzdSummary");
    visible = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) visible += window->isVisible() ? 1 : 0;
    EditThenFinish("last")(pShown);
  });
  int runs = 0;
  const std::unique_ptr<kit::WizardWindow> wizard = VireoReturn::MakeWizard(state, "English");
  wizard->ShowModal();
  ++runs;
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(wizard->EvalCode(), "last");
  EXPECT_EQ(summaries, 1);
  EXPECT_EQ(visible, 1) << "one page at a time";
  EXPECT_EQ(nested, 0) << "a page showed inside another page's handler";
  // Ten rounds of two pages, then one more welcome and one more summary: 10 * 2 + 2 = 22.
  EXPECT_EQ(shown.size(), 22u);
  EXPECT_EQ(LiveWindows("frmWzdSummary"), 0);
}

TEST_F(ReturnWizardTest, TemplateWithoutScriptGivesAnEmptyBoxAndNoScript) {
  testkit::WriteAll(data.file("VireoReturnScript.xml"),
                    "<VireoReturnScript><Other>x</Other></VireoReturnScript>");
  // The start value shows whether the step read the box at all, since the expected text is empty.
  std::string box = "unset";
  steps = {Click("frmWzdWelcome", "cmdNext"), [&](QWidget& pShown) {
             box = pShown.findChild<QTextEdit*>("rtfSummary")->toPlainText().toStdString();
             Click("frmWzdSummary", "cmdFinish")(pShown);
           }};
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(box, "");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReturnWizardTest, MalformedTemplateShowsOneBoxAndLogsOneBlock) {
  const std::string path = data.file("VireoReturnScript.xml");
  // The wrong closing tag on the second line makes the load fail there, and that is the line the
  // box must quote.
  testkit::WriteAll(path, "<VireoReturnScript>\n<Script>x</Scrip>\n</VireoReturnScript>");
  VireoReturn::LibraryWizard().sWizardScript = "earlier";
  // The summary page still opens after the failure, so the wizard has to be finished as usual.
  steps = {Click("frmWzdWelcome", "cmdNext"), Click("frmWzdSummary", "cmdFinish")};
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardScript, "earlier");
  ASSERT_EQ(ui.messages.size(), 1u);
  const ui::Message& box = ui.messages.front();
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.caption, " Process Return Wizard");
  EXPECT_TRUE(StartsWith(box.text, "Error.\r\nDesc: Path " + path + "\r\nReason: \t")) << box.text;
  EXPECT_NE(box.text.find("\r\nsrcText: \t<Script>x</Scrip>\r\n"), std::string::npos) << box.text;
  EXPECT_TRUE(testkit::EndsWith(box.text, "\r\nSource:  frmWzdSummary.GenerateScript() ")) << box.text;

  const std::vector<std::string> lines = testkit::CrlfLines(Log());
  // Each of the six lines ends in CR LF, so splitting gives a seventh, empty part; a second block
  // would give more.
  ASSERT_EQ(lines.size(), 7u) << "one block of six lines: " << Log();
  EXPECT_EQ(lines[0], " -- ERROR --");
  EXPECT_EQ(lines[2], "\tNUMBER : -2147221494");
  // The log names both methods the error passed through, the inner one first; the text of the box
  // ends with the inner one alone.
  EXPECT_EQ(lines[3], "\tSOURCE :  frmWzdSummary.GenerateScript()   frmWzdSummary.Form_Load() ");
  EXPECT_TRUE(StartsWith(lines[4], "\tDESCRIPTION: & Path " + path)) << lines[4];
  EXPECT_EQ(lines[5], std::string(60, '-'));
  EXPECT_EQ(lines[6], "");
}

// The texts a page shows: its built-in ones without a language file, the file's otherwise.
struct TextCase {
  const char* language;
  const char* page;
  const char* control;
  std::string text;
  std::string toolTip;
};

// gtest finds this by argument-dependent lookup and uses it to describe a failed case instead of
// dumping the bytes of the struct.
void PrintTo(const TextCase& pCase, std::ostream* pOut) {
  *pOut << pCase.language << " " << pCase.page << "." << pCase.control;
}

class ReturnWizardTexts : public ReturnWizardTest, public testing::WithParamInterface<TextCase> {};

TEST_P(ReturnWizardTexts, PagesShowTheirLanguageOrBuiltInTexts) {
  const TextCase& c = GetParam();
  QString text;
  QString tip;
  const auto read = [&](QWidget& pShown) {
    auto* control = pShown.findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr);
    // QWidget has no text(), but labels and buttons both have a Qt property of that name, so one
    // reader serves either.
    text = control->property("text").toString();
    tip = control->toolTip();
  };
  // The welcome page is the first one shown, while the summary has to be reached through Next.
  // Both branches end with Cancel so that the run returns.
  if (std::string(c.page) == "frmWzdWelcome")
    steps = {[&](QWidget& pShown) {
      read(pShown);
      Click("frmWzdWelcome", "cmdCancel")(pShown);
    }};
  else
    steps = {Click("frmWzdWelcome", "cmdNext"), [&](QWidget& pShown) {
               read(pShown);
               Click("frmWzdSummary", "cmdCancel")(pShown);
             }};
  Run(c.language);
  EXPECT_EQ(text.toStdString(), c.text);
  EXPECT_EQ(tip.toStdString(), c.toolTip);
}

// The German rows expect the built-in texts and no tool tip. The English Next button has the same
// text as the built-in one, so there the tool tip is what shows that the language file was read.
INSTANTIATE_TEST_SUITE_P(
    Languages, ReturnWizardTexts,
    testing::Values(TextCase{"German", "frmWzdWelcome", "lblTitle", "Welcome to Wizard", ""},
                    TextCase{"German", "frmWzdWelcome", "lblInstructions",
                             "Click Next to Procced or Cancel to Exit.", ""},
                    TextCase{"German", "frmWzdWelcome", "cmdNext", "&Next >>", ""},
                    TextCase{"German", "frmWzdSummary", "lblMsg",
                             "Click Finish to accept these settings and begin generating this report.", ""},
                    TextCase{"German", "frmWzdSummary", "cmdBack", "<< &Back", ""},
                    TextCase{"English", "frmWzdWelcome", "cmdNext", "&Next >>", "Show the script"},
                    TextCase{"Spanish", "frmWzdWelcome", "cmdCancel", "&Cancelar", "Salir del asistente"},
                    TextCase{"Spanish", "frmWzdSummary", "lblTitle", "Resumen", ""}),
    [](const auto& info) {
      return testkit::TextsName({info.param.language, info.param.page, info.param.control});
    });

TEST_F(ReturnWizardTest, EngineShowWithoutAnEngineFailsAndLogs) {
  VireoReturn::Engine entry;
  // No PluginEngine exists here, so Show has nothing to run over. The error must reach the caller
  // and the log, and must come before a page opens.
  const com::ComError error = testkit::Catch([&] { entry.Invoke("Show", {std::string("English")}); });
  EXPECT_EQ(error.number(), com::kObjectNotSet);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " Engine.Show() ")) << error.source();
  const std::vector<std::string> lines = testkit::CrlfLines(Log());
  ASSERT_EQ(lines.size(), 7u) << Log();
  EXPECT_EQ(lines[2], "\tNUMBER : 91");
  EXPECT_TRUE(testkit::EndsWith(lines[3], "  Engine.Show() ")) << lines[3];
  EXPECT_TRUE(shown.empty());
}

TEST_F(ReturnWizardTest, EngineShowRunsAWizardOfItsOwnOverTheNewestEngine) {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoReturn";
  policy.members = kit::ContractMembers();
  // Show is not handed an engine: `entry` has to find this one by itself, so it must exist before
  // Invoke.
  kit::PluginEngine engine(policy);
  engine.SetPathData(data.path());
  // Cancelled on the second page, so that the template has been loaded into the library's wizard
  // by then.
  steps = {Click("frmWzdWelcome", "cmdNext"), Click("frmWzdSummary", "cmdCancel")};
  VireoReturn::Engine entry;
  entry.Invoke("Show", {std::string("Spanish")});
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardScript, ShippedScript());
  EXPECT_EQ(VireoReturn::LibraryWizard().sWizardLanguageId, "Spanish");
  EXPECT_EQ(LiveWindows("frmWzdWelcome"), 0) << "its own welcome page goes with it";
  EXPECT_EQ(Log(), "");
}

}  // namespace
