// The plug-in host driver run as a program: the contract's calls in the designer's order, the
// answer on standard output, the trace, failures, and the modal window driven by name.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Encode.h"
#include "com/convert.h"
#include "config_folder.h"
#include "fs/files.h"
#include "host_options.h"
#include "launch_store.h"
#include "plugin_host_fixture.h"
#include "repository_session.h"
#include "repository_test_server.h"
#include "settings_access.h"
#include "test_plugins.h"
#include "testkit.h"
#include "wsdl_peer.h"
#include "xml/xml.h"

namespace {

using hosttest::kDocument;
using hosttest::Lines;
using hosttest::Outcome;
using hosttest::Parsed;
using hosttest::PluginHostTest;
using hosttest::Quoted;

// Runs the driver as a program and checks four things: exit status, answer on standard output,
// trace or error on standard error, and the calls the plug-in recorded. The first tests use small
// test plug-ins scripted through a file in the data folder, and the HostStepsTest cases call the
// step parser directly. The later classes drive shipped plug-ins over temporary copies of their
// data, with local servers standing in for the repository and the web service. Config folder,
// servers and step files must be ready before Run, because the driver is a separate process that
// sees them only from its start.
TEST_F(PluginHostTest, RunsTheCallsInTheDesignersOrderAndPrintsTheAnswer) {
  // The file must be written before the run. It makes the test plug-in answer 1 where the document
  // carries 0.
  Script("<TestPlugin><Definition><Result>1</Result></Definition></TestPlugin>");
  const Outcome outcome = Run("--trace FlowquillTestPlugin");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::vector<std::string> trace = {"CreateFormEngine(FlowquillTestPlugin.cFormEngine)",
                                          "SetPathData(" + data.path() + ")",
                                          "LoadForm()",
                                          "SetData()",
                                          "ShowForm()",
                                          "ButtonClick(1)",
                                          "GetData()"};
  // The whole of standard error is compared, so one additional line fails the test too.
  EXPECT_EQ(Lines(outcome.err), trace);
  // The plug-in records five calls where the trace has seven lines: creating the engine and the
  // button click are traced by the driver but are not among the recorded calls.
  EXPECT_EQ(Recorded(),
            (std::vector<std::string>{"SetPathData", "LoadForm", "SetData", "ShowForm", "GetData"}));
  // SetData got the document as it was given, and stdout holds only what GetData answered.
  EXPECT_EQ(fs::ReadFile(data.file(testplugins::kReceivedFile)), Parsed(kDocument).documentElement().xml());
  xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  // The count of 5 includes GetData itself, the call that produces this answer.
  EXPECT_EQ(answer.selectNodes("DataExchange/FreeDefinition/TestPluginCalls/Call").size(), 5u);
  EXPECT_EQ(outcome.err.find("s3cret"), std::string::npos) << "the document is never traced";
}

TEST_F(PluginHostTest, FinalActivityAddsSetActividadFinalBeforeShowForm) {
  const Outcome outcome = Run("--final-activity FlowquillTestPlugin");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"SetPathData", "LoadForm", "SetData", "SetActividadFinal",
                                                  "ShowForm", "GetData"}));
  EXPECT_TRUE(outcome.err.empty()) << "no trace unless asked: " << outcome.err;
}

TEST_F(PluginHostTest, ReadsTheDocumentFromStandardInput) {
  fs::WriteFileAtomic(data.file("in.xml"), kDocument);
  // RunCommand is used because Run would append the file's path as an argument; here the shell
  // redirects the file to standard input and no document is named.
  const Outcome outcome = RunCommand("FlowquillTestPlugin <" + Quoted(data.file("in.xml")));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // Both sides are the serialised root element, so differences in the layout of the raw text do
  // not matter.
  EXPECT_EQ(fs::ReadFile(data.file(testplugins::kReceivedFile)), Parsed(kDocument).documentElement().xml());
}

TEST_F(PluginHostTest, AFailingMemberPrintsNumberDescriptionAndSourceAndStops) {
  struct Case {
    const char* member;
    std::vector<std::string> recorded;
  };
  // Each list ends with the failing member: that call is recorded before it fails, and no call
  // follows it.
  const Case cases[] = {
      {"SetData", {"SetPathData", "LoadForm", "SetData"}},
      {"ShowForm", {"SetPathData", "LoadForm", "SetData", "ShowForm"}},
      {"GetData", {"SetPathData", "LoadForm", "SetData", "ShowForm", "GetData"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // The cases share one data folder, so the calls recorded by the previous case are removed
    // before the next run.
    std::filesystem::remove(data.file(testplugins::kCallsFile));
    Script(std::string("<TestPlugin Fail=\"") + c.member + "\"/>");
    const Outcome outcome = Run("FlowquillTestPlugin");
    EXPECT_EQ(outcome.status, 1);
    // The error takes exactly three lines. The scripted failure has no source, so the last line is
    // "Source: " with its trailing space.
    const std::vector<std::string> expected = {
        "Error: 5", std::string("Description: The test plug-in fails in ") + c.member + " as scripted",
        "Source: "};
    EXPECT_EQ(Lines(outcome.err), expected);
    EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    EXPECT_EQ(Recorded(), c.recorded);
  }
}

TEST_F(PluginHostTest, APluginThatDoesNotStartGetsNoFurtherCall) {
  Script("<TestPlugin LoadForm=\"false\"/>");
  const Outcome outcome = Run("FlowquillTestPlugin");
  // A plug-in that declines to start has a status of its own, 3, apart from 1 for an error and 2
  // for a bad command line.
  EXPECT_EQ(outcome.status, 3);
  EXPECT_NE(outcome.err.find("LoadForm answered False"), std::string::npos) << outcome.err;
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"SetPathData", "LoadForm"}));
  EXPECT_TRUE(outcome.out.empty());
}

TEST_F(PluginHostTest, ALibraryThatCannotBeCreatedIsRefusedBeforeAnyCall) {
  // The first three names contain a path separator, forward or backward; the last two are plain
  // names for which no engine can be created.
  for (const char* library : {"../FlowquillTestPlugin", "sub/FlowquillTestPlugin", "sub\\FlowquillTestPlugin",
                              "FlowquillNoSuchPlugin", "FlowquillNoEngine"}) {
    SCOPED_TRACE(library);
    // The single quotes keep the shell from treating the backslash as an escape, so the driver
    // gets the name as written.
    const Outcome outcome = Run(Quoted(library));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.err.starts_with("Error: 429\n")) << outcome.err;
    EXPECT_NE(outcome.err.find(".cFormEngine"), std::string::npos)
        << "names what was asked for: " << outcome.err;
    EXPECT_TRUE(Recorded().empty());
  }
}

TEST_F(PluginHostTest, AMalformedDocumentStopsBeforeThePluginIsCalled) {
  const Outcome outcome = Run("FlowquillTestPlugin", "<DataExchange><Definition>");
  EXPECT_EQ(outcome.status, 1);
  const std::vector<std::string> err = Lines(outcome.err);
  // The check is fatal because the lines below index into the vector.
  ASSERT_EQ(err.size(), 3u) << outcome.err;
  // The parser's own number is not pinned down; it must merely differ from 0, which would read as
  // no error.
  EXPECT_NE(err[0], "Error: 0");
  EXPECT_TRUE(err[1].starts_with("Description: DOM : ")) << err[1];
  EXPECT_TRUE(Recorded().empty());
}

// The help needs no display: it is read from a shell on a machine without one too.
TEST_F(PluginHostTest, HelpPrintsTheUsage) {
  // The testkit call is used directly, since the fixture's RunCommand would add the plug-in and
  // data options. "env -u" removes the display variables for this one command.
  const auto [status, output] = testkit::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                                    Quoted(FLOWQUILL_PLUGIN_HOST) + " --help");
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(output.find("usage: vireo-plugin-host"), std::string::npos) << output;
}

TEST_F(PluginHostTest, ABadCommandLineShowsTheUsage) {
  // Each command line breaks a different rule: an unknown button, an unknown answer in a list, a
  // steps file that does not exist, an unknown option, a second document, and an option without
  // its value.
  for (const char* arguments :
       {"--press maybe FlowquillTestPlugin", "--answer yes,perhaps FlowquillTestPlugin",
        "--steps /nonexistent/steps.txt FlowquillTestPlugin", "--colour red FlowquillTestPlugin",
        "FlowquillTestPlugin a.xml b.xml", "FlowquillTestPlugin --file"}) {
    SCOPED_TRACE(arguments);
    // Run would append the document's path, and the closing "--file" would then take it as its
    // value, so the arguments go through RunCommand unchanged.
    const Outcome outcome = RunCommand(arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("usage: vireo-plugin-host"), std::string::npos) << outcome.err;
    EXPECT_TRUE(Recorded().empty());
  }
}

TEST(HostStepsTest, EachLineBecomesItsStep) {
  using Kind = pluginhost::HostStep::Kind;
  // Row and column come last with defaults of 0, so that just the "cell" cases need to give them.
  struct Case {
    const char* line;
    Kind kind;
    const char* control;
    const char* text;
    int seconds, net, entity;
    int row = 0, column = 0;
  };
  // The text after a control starts behind a single space and is kept to the end: "set txtName
  // Ann Lee " gives " Ann Lee ". A carriage return at the end is dropped, as in "wait 5\r", and a
  // bare "wait" gets the default time. "entity Trace 1 2 Initial_Activity" reads as net 1, entity
  // 2 and the type; "cell ... 0 3" without text is valid and stands for an empty value.
  const Case cases[] = {
      {"set txtName  Ann Lee ", Kind::Set, "txtName", " Ann Lee ", 0, 0, 0},
      {"click cmdOk", Kind::Click, "cmdOk", "", 0, 0, 0},
      {"tick chkKeep", Kind::Tick, "chkKeep", "", 0, 0, 0},
      {"tick TreeProcess 7 - Claims > Version: 3", Kind::Tick, "TreeProcess", "7 - Claims > Version: 3", 0, 0,
       0},
      {"window frmManageProcess", Kind::Window, "frmManageProcess", "", 0, 0, 0},
      {"wait", Kind::Wait, "", "", pluginhost::kWaitSeconds, 0, 0},
      {"wait 5\r", Kind::Wait, "", "", 5, 0, 0},
      {"entity Trace 1 2 Initial_Activity", Kind::Entity, "Trace", "Initial_Activity", 0, 1, 2},
      {"select tvSoapComponent Stock > Get", Kind::Select, "tvSoapComponent", "Stock > Get", 0, 0, 0},
      {"cell dtMethodsParameters 1 2 Order Code ", Kind::Cell, "dtMethodsParameters", "Order Code ", 0, 0, 0,
       1, 2},
      {"cell dtMethodsParameters 0 3", Kind::Cell, "dtMethodsParameters", "", 0, 0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Blank lines are put before and after the line, and the single step expected next shows that
    // they make no steps.
    const std::vector<pluginhost::HostStep> steps =
        pluginhost::ParseSteps(std::string("\n") + c.line + "\n\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, c.kind);
    EXPECT_EQ(steps[0].control, c.control);
    EXPECT_EQ(steps[0].text, c.text);
    EXPECT_EQ(steps[0].seconds, c.seconds);
    EXPECT_EQ(steps[0].net, c.net);
    EXPECT_EQ(steps[0].entity, c.entity);
    EXPECT_EQ(steps[0].row, c.row);
    EXPECT_EQ(steps[0].column, c.column);
  }
}

TEST(HostStepsTest, ABadLineNamesItsNumberAndWhatIsWrong) {
  struct Case {
    const char* line;
    const char* message;
  };
  // A number has to fill its whole word, so "5s" is refused like "soon". "0" for a wait and "-1"
  // for a row do parse as numbers and are refused afterwards by their range, with a different
  // message.
  const Case cases[] = {
      {"press cmdOk", "\"press\" is not set, click, tick, select, cell, window, wait or entity"},
      {"window", "no control named"},
      {"wait soon", "the time of a wait is not a whole number"},
      {"wait 0", "a wait needs a time above 0 seconds"},
      {"wait 5s", "the time of a wait is not a whole number"},
      {"entity Trace one 2 Initial_Activity", "the net is not a whole number"},
      {"entity Trace 1 2", "no entity type given"},
      {"select tvSoapComponent", "no item given to select"},
      {"cell dtMethodsParameters one 2 Code", "the row is not a whole number"},
      {"cell dtMethodsParameters 0", "the column is not a whole number"},
      {"cell dtMethodsParameters -1 2 Code", "a cell's row and column start at 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      pluginhost::ParseSteps(std::string("click cmdOk\n") + c.line);
      // Reaching this line means the parser did not throw; without it such a case would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("steps line 2: ") + c.message);
    }
  }
}

// The dialog plug-in's answer element.
xml::Node HeldOf(const xml::Document& answer) { return answer.selectSingleNode("DataExchange/TestDialog"); }

TEST_F(PluginHostTest, StepsFillTheModalWindowAndThePressClosesIt) {
  // The name has two inner spaces and one at the end, all of which must arrive. The blank line is
  // skipped, and the carriage return after "Second" must not become part of the choice.
  fs::WriteFileAtomic(data.file("steps.txt"),
                      "set txtName Ann  Lee \n\nset cmbKind Second\r\ntick chkKeep\n");
  const Outcome outcome =
      Run("--trace --press ok --steps " + Quoted(data.file("steps.txt")) + " FlowquillTestDialog");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  EXPECT_EQ(HeldOf(answer).getAttribute("Name"), "Ann  Lee ");
  EXPECT_EQ(HeldOf(answer).getAttribute("Kind"), "Second");
  EXPECT_EQ(HeldOf(answer).getAttribute("Keep"), "1");
  const std::vector<std::string> trace = Lines(outcome.err);
  // The last four lines are enough here: they show that the press comes after the window's steps
  // and that GetData follows the click.
  const std::vector<std::string> tail(trace.end() - 4, trace.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Window(frmTestDialog)", "Press(cmdOk)", "ButtonClick(1)",
                                            "GetData()"}));
}

TEST_F(PluginHostTest, PressCancelAnswersResultZero) {
  const Outcome outcome = Run("--trace --press cancel FlowquillTestDialog");
  // Cancelling is a normal end for the driver: status 0, with the refusal told by the result in
  // the answer.
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(Parsed(outcome.out).selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_NE(outcome.err.find("ButtonClick(0)\n"), std::string::npos) << outcome.err;
}

TEST_F(PluginHostTest, BoxesTakeTheAnswersInOrderAndAnUnansweredQuestionGetsNo) {
  struct Case {
    const char* answers;
    const char* first;
    const char* second;
  };
  fs::WriteFileAtomic(data.file("steps.txt"), "click cmdAsk\nclick cmdAsk\n");
  // The first two cases swap the answers to show that they are used in order. The third gives one
  // answer for two boxes, so the second box falls back to "no".
  for (const Case& c : {Case{"yes,no", "yes", "no"}, Case{"no,yes", "no", "yes"}, Case{"yes", "yes", "no"}}) {
    SCOPED_TRACE(c.answers);
    const Outcome outcome = Run(std::string("--trace --press ok --answer ") + c.answers + " --steps " +
                                Quoted(data.file("steps.txt")) + " FlowquillTestDialog");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The attribute holds the answer to the last box, the second one.
    EXPECT_EQ(HeldOf(Parsed(outcome.out)).getAttribute("Asked"), c.second);
    const std::string box = "Box(Test dialog: Keep the name?) = ";
    const size_t first = outcome.err.find(box + c.first + "\n");
    ASSERT_NE(first, std::string::npos) << outcome.err;
    // The second search begins behind the start of the first match, so the second answer has to
    // come later in the trace; searched from the beginning, "yes,no" and "no,yes" would look
    // alike.
    EXPECT_NE(outcome.err.find(box + c.second + "\n", first + box.size()), std::string::npos) << outcome.err;
  }
}

// Without --answer the driver never waits on a box: each takes its default answer, the one that
// goes no further, and standard error says so, traced or not.
TEST_F(PluginHostTest, ABoxWithoutAnAnswerTakesItsDefaultAndSaysSo) {
  fs::WriteFileAtomic(data.file("steps.txt"), "click cmdAsk\n");
  // The notice must come in both runs, as it does not belong to the trace.
  for (const char* trace : {"", "--trace "}) {
    SCOPED_TRACE(trace);
    const Outcome outcome = Run(std::string(trace) + "--press ok --steps " + Quoted(data.file("steps.txt")) +
                                " FlowquillTestDialog");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(HeldOf(Parsed(outcome.out)).getAttribute("Asked"), "no");
    EXPECT_NE(
        outcome.err.find("no --answer for the box \"Test dialog: Keep the name?\"; it takes its default "
                         "answer, no\n"),
        std::string::npos)
        << outcome.err;
  }
}

TEST_F(PluginHostTest, AStepOnAMissingControlCancelsTheWindowAndFails) {
  // The first step works and the second names a control that is not there, so the failure comes
  // with the window already open and partly filled.
  fs::WriteFileAtomic(data.file("steps.txt"), "set txtName Ann\nset txtMissing x\n");
  const Outcome outcome =
      Run("--trace --press ok --steps " + Quoted(data.file("steps.txt")) + " FlowquillTestDialog");
  EXPECT_EQ(outcome.status, 1);
  // In spite of --press ok the window is closed as cancelled: a failed step keeps the press from
  // happening.
  EXPECT_NE(outcome.err.find("ButtonClick(0)"), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find("Description: set: the window has no text control \"txtMissing\""),
            std::string::npos)
      << outcome.err;
  // The steps run while the modal window of ShowForm is open, so that call is named as the source.
  EXPECT_NE(outcome.err.find("Source:  vireo-plugin-host.ShowForm() "), std::string::npos) << outcome.err;
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
}

// The external-process plug-in run by the driver from the program's own plug-in folder, over a
// copy of its shipped data folder.
class LaunchHostTest : public PluginHostTest {
 protected:
  // The driver works on a copy of the shipped data, which lets a test overwrite the plug-in's
  // template without touching the original.
  void SetUp() override { UseShippedPlugin("VireoLaunch", launchData); }

  // An exchange document for operation `operation` whose result is `result`, carrying a stored
  // script when the dispatcher is an existing one.
  static std::string Exchange(int operation, int result) {
    // The free definition is written for both operations, so the document of a new dispatcher
    // holds kScript as well. A test can then tell from an empty script in the answer that the
    // template replaced it.
    return "<DataExchange><Definition><Operation>" + std::to_string(operation) + "</Operation><Result>" +
           std::to_string(result) +
           "</Result><Description><![CDATA[Start the delivery]]></Description><Language>English</Language>"
           "<LogErrorPath/><PatternPath/><FunctionsExeName/><FunctionsPath/><FunctionsAppId>0</"
           "FunctionsAppId>"
           "<Attributes><AtrId><![CDATA[OrderNo]]></AtrId></Attributes><Profiles/>"
           "<ExtraProperties><ExecutionEngine><![CDATA[Engine A]]></ExecutionEngine></ExtraProperties>"
           "<DataConnection><Url/><UsrId/><Pwd/></DataConnection></Definition>"
           "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[" +
           std::string(kScript) +
           "]]></EvalCode><Language><![CDATA[VBScript]]></Language></Script></RobotScript></FreeDefinition>"
           "</DataExchange>";
  }
  // Every file under the folders a run may not write to: the plug-in folder, the data folder and
  // the config folder.
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const std::string& folder : {plugins, pathData, data.file("home")}) {
      // The config folder does not exist until something has made it, and the directory iterator
      // throws on a missing folder.
      if (!std::filesystem::exists(folder)) continue;
      // Folders below the three roots are listed along with files, so a newly made empty folder
      // would show up too.
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.insert(entry.path().string());
    }
    return files;
  }
  static std::string ScriptOf(const xml::Document& answer) {
    return answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Script/EvalCode").text();
  }
  static long Count(const std::string& text, const std::string& what) {
    long count = 0;
    // The search moves on by one character, so overlapping matches count: "aa" is found twice in
    // "aaa". The texts counted here cannot overlap themselves.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  }

  // The line break, the quotes and the "<" make the comparison after Cancel show that the stored
  // script comes back character for character.
  static constexpr const char* kScript = "Dim strOrder\nstrOrder = \"A < B\"";
  testkit::TempDir launchData;
};

TEST_F(LaunchHostTest, OkOnAnExistingDispatcherAnswersOneWithTheEditedScriptAndItsLanguage) {
  // The engine is typed with two leading spaces and one trailing space that the answer must not
  // contain, and the language is switched from the stored VBScript.
  fs::WriteFileAtomic(
      data.file("steps.txt"),
      "set rtfScript x = \"<b/>\"\nset cmbScriptLanguage JScript\nset txtExecutionEngine   Engine B \n");
  const Outcome outcome =
      Run("--trace --press ok --steps " + Quoted(data.file("steps.txt")) + " VireoLaunch", Exchange(1, 0));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  EXPECT_EQ(ScriptOf(answer), "x = \"<b/>\"");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Script/Language").text(),
            "JScript");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/ExtraProperties/ExecutionEngine").text(),
            "Engine B");
  const std::vector<std::string> trace = Lines(outcome.err);
  const std::vector<std::string> tail(trace.end() - 4, trace.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"Window(frmMain)", "Press(cmdOk)", "ButtonClick(1)", "GetData()"}));
  // The tail above shows the last click, and the count shows that there was no earlier one.
  EXPECT_EQ(Count(outcome.err, "ButtonClick("), 1) << outcome.err;
}

TEST_F(LaunchHostTest, CancelOnAnExistingDispatcherAnswersZeroAndKeepsTheScript) {
  // The stored result is 1, so the 0 below can only come from Cancel.
  const Outcome outcome = Run("--trace --press cancel VireoLaunch", Exchange(1, 1));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(ScriptOf(answer), kScript);
  EXPECT_EQ(Count(outcome.err, "ButtonClick("), 1) << outcome.err;
  EXPECT_NE(outcome.err.find("ButtonClick(0)\nGetData()"), std::string::npos) << outcome.err;
}

TEST_F(LaunchHostTest, ANewDispatcherWhoseWizardIsCancelledAnswersZeroAndWritesNoFile) {
  // A first run makes the settings in the config folder, as the designer's first start does.
  ASSERT_EQ(Run("--press cancel VireoLaunch", Exchange(1, 0)).status, 0);
  // The list is taken after the first run, so the settings files made then are part of it and do
  // not count as new.
  const std::set<std::string> before = Files();
  const Outcome outcome = Run("--trace --press cancel VireoLaunch", Exchange(0, 1));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.err.find("Window(frmWizardNuevo)"), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.err.find("Window(frmMain)"), std::string::npos) << "the editor is not shown";
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  // The free definition is the plug-in's template, not what the document carried.
  EXPECT_EQ(ScriptOf(answer), "");
  // The sets hold paths, so they are equal when no file was added or removed; contents are not
  // compared.
  EXPECT_EQ(Files(), before);
}

TEST_F(LaunchHostTest, AMalformedTemplateFailsSetDataWithTheParsersError) {
  // This overwrites the template in the copy with elements that are never closed.
  fs::WriteFileAtomic(launchData.file("VireoLaunch.xml"), "<FreeDefinition><RobotScript>");
  // Operation 0 is needed, because it is a new dispatcher that takes its free definition from the
  // template.
  const Outcome outcome = Run("VireoLaunch", Exchange(0, 0));
  EXPECT_EQ(outcome.status, 1);
  const std::vector<std::string> err = Lines(outcome.err);
  // There may be more than three lines, but the three indexed below must exist.
  ASSERT_GE(err.size(), 3u) << outcome.err;
  EXPECT_NE(err[0], "Error: 0");
  EXPECT_TRUE(err[1].starts_with("Description: DOM : ")) << err[1];
  // The source names the members the error passed through, from the inside out: InitDataToProcess,
  // then SetData.
  EXPECT_TRUE(err[2].ends_with(" cFormEngine.InitDataToProcess()  cFormEngine.SetData() ")) << err[2];
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
}

// The external-process wizard of a new dispatcher driven through its windows against the test
// repository server: the connection, the browser and the preview nested in it, the mapping page's
// trees, the launch user, and Finish; the proxy settings are off in the driver's config folder.
class WizardHostTest : public LaunchHostTest {
 protected:
  void SetUp() override {
    // The base class goes first and points the driver at the plug-in; after it come the config
    // folder, the direct connection to the test server and, where wanted, the key in the settings
    // file.
    LaunchHostTest::SetUp();
    prefs::PrepareConfigFolder();
    studio_test::UseTestServersDirectly();
    // The flag is read here, after all constructors have run, so a derived fixture can clear it in
    // its own constructor.
    if (withKey) {
      ASSERT_TRUE(launchtest::UseDeploymentKey(homePath + "/BPSettings.xml", data.file("deployment.key")));
    }
  }

  // The steps from page 1 to the first mapping page.
  std::string ToMapping() const {
    // Each "window" step moves the following steps into the dialog just opened, or back to the
    // wizard once that dialog has closed. The "wait" steps stand after the actions that load from
    // the server, so that the next tick finds its item. In a tree item " > " separates the levels,
    // and "entity Trace 1 2" means entity 2 of net 1.
    return "set cmbURL " + server.Url() +
           "\nset txtUser ana\nset txtPassword s3cret\nclick cmdConnect\nwait\n"
           "click cmdSelectBusinessProcess\n"
           "window frmManageProcess\nwait\n"
           "tick TreeProcess 7 - Claims\nwait\n"
           "tick TreeProcess 7 - Claims > (ACTIVE) Version: 3 - Claims\nwait\n"
           "tick TreeProcess (ACTIVE) Version: 3 - Claims > Sales - OrgId: 12 - UOId: 3\nwait\n"
           "tick TreeProcess (ACTIVE) Version: 3 - Claims > Clerk\nwait\n"
           "click cmdOk\n"
           "window frmWizardNuevo\nclick cmdSelectInitialActivity\n"
           "window frmPreviewProcess\nwait\nentity Trace 1 2 Initial_Activity\nclick cmdOk\n"
           "window frmWizardNuevo\nclick cmdNext\n";
  }
  Outcome RunSteps(const std::string& steps) {
    fs::WriteFileAtomic(data.file("steps.txt"), steps);
    // Operation 0 opens the wizard, and the preset result 1 lets the cancel test see a change to
    // 0.
    return Run("--trace --steps " + Quoted(data.file("steps.txt")) + " VireoLaunch", Exchange(0, 1));
  }
  // From the mapping page on: one pair, the launch user with a password, and Finish.
  static std::string ToFinish() {
    // Ticking OrderNo and 23 and clicking Add makes the one pair that the script later lists as
    // "OrderNo --> 23". The last cmdNext finishes the wizard.
    return "tick tvAttrSource OrderNo\ntick tvAttrDest 23\nclick cmdAdd\nclick cmdNext\n"
           "click cmdNext\nset txtUserProcess launcher\nset txtPwdProcess launch-Pwd&1\n"
           "click cmdNext\nclick cmdNext\n";
  }

  bool withKey = true;
  // Declared before env, which is initialised from it. The path is the same one the base fixture
  // puts on the driver's command line.
  const std::string homePath = data.file("home");
  testkit::ScopedEnv env{"FLOWQUILL_HOME", homePath};
  repotest::RepositoryTestServer server{launchtest::LaunchStore()};
};

TEST_F(WizardHostTest, ANewDispatcherDrivenToFinishAnswersOneWithTheScriptOfTheChoice) {
  const Outcome outcome = RunSteps(ToMapping() + ToFinish());
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  const std::string script = ScriptOf(answer);
  // This has to be fatal: on an empty script the checks below that the passwords are absent would
  // pass for no good reason.
  ASSERT_FALSE(script.empty()) << outcome.out;
  const auto has = [&](const std::string& text) { return script.find(text) != std::string::npos; };
  EXPECT_TRUE(has(server.Url())) << "the connected address:\n" << script;
  // The numbers come from the tree items ticked, Clerk from the last tick, launcher from the
  // launch user's field, and the comment line from the mapped pair.
  for (const char* chosen : {"7", "3", "12", "\"Clerk\"", "\"launcher\"", "' OrderNo --> 23"})
    EXPECT_TRUE(has(chosen)) << chosen << "\n" << script;
  // The launch password and the repository password are both typed in the steps, and neither may
  // stand in the script as plain text.
  EXPECT_FALSE(has("launch-Pwd&1"));
  EXPECT_FALSE(has("s3cret"));
  // The steps go back to frmWizardNuevo twice, yet its line is expected once: the trace tells of a
  // window being opened, not of the steps returning to it.
  for (const char* window :
       {"Window(frmWizardNuevo)", "Window(frmManageProcess)", "Window(frmPreviewProcess)"})
    EXPECT_EQ(Count(outcome.err, window), 1) << window << "\n" << outcome.err;
}

TEST_F(WizardHostTest, CancelOnTheMappingPageAnswersZero) {
  const Outcome outcome = RunSteps(ToMapping() + "click cmdCancel\n");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  // The document went in with result 1 and a script of its own; after Cancel the result is 0 and
  // the script is the template's empty one.
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(ScriptOf(answer), "");
  // The two lines stand next to each other, so Cancel in the wizard traces no ButtonClick before
  // the answer is fetched.
  EXPECT_NE(outcome.err.find("Window(frmPreviewProcess)\nGetData()"), std::string::npos)
      << "cancelled after the nested windows, without any other window: " << outcome.err;
}

TEST_F(WizardHostTest, AStepOnAMissingTreeItemInANestedWindowClosesBothWindowsAndFails) {
  // These steps connect and open the browser as ToMapping does, then tick a process the tree does
  // not show. The steps after it would carry on in the wizard if the failure did not stop the run.
  const std::string steps = "set cmbURL " + server.Url() +
                            "\nset txtUser ana\nset txtPassword s3cret\nclick cmdConnect\nwait\n"
                            "click cmdSelectBusinessProcess\nwindow frmManageProcess\nwait\n"
                            "tick TreeProcess 8 - Nothing\n"
                            "window frmWizardNuevo\nclick cmdNext\n";
  const Outcome outcome = RunSteps(steps);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find("Description: tick: the tree \"TreeProcess\" shows no \"8 - Nothing\""),
            std::string::npos)
      << outcome.err;
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
}

// In a fresh config folder the shipped settings name no deployment key: Finish makes one for the
// launch password, owner-only, says where it is, and seals the password with it.
class FreshWizardHostTest : public WizardHostTest {
 protected:
  // The assignment is made in the constructor because the base SetUp reads the flag; the member's
  // own initialiser has already run by then, so the value stays false.
  FreshWizardHostTest() { withKey = false; }
};

TEST_F(FreshWizardHostTest, TheFinishMakesTheKeyAndSealsTheLaunchPasswordWithIt) {
  // Confirms the starting point, a prepared config folder without a key, without which the rest
  // would not show that Finish makes one.
  ASSERT_EQ(com::Trim(prefs::ReadSetting("Paths/DeploymentKey")), "");
  const Outcome outcome = RunSteps(ToMapping() + ToFinish());
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  // The helper checks the path in the settings, the file's permissions and the notice, and gives
  // back the path used below to open the sealed password.
  const std::string keyFile = hosttest::MadeDeploymentKey(outcome);
  // The run has no other message box, so one "Box(" line means the key's location was told a
  // single time.
  EXPECT_EQ(Count(outcome.err, "Box("), 1) << "told once: " << outcome.err;
  const std::string script = ScriptOf(answer);
  EXPECT_EQ(script.find("launch-Pwd&1"), std::string::npos);
  // The password typed in ToFinish has to come back exactly, including its "&", which shows that
  // the script was sealed with the key in this file.
  EXPECT_EQ(Encode(keyFile).Decrypt(hosttest::SealedIn(script)), "launch-Pwd&1");
}

// The web-service plug-in run by the driver over a copy of its shipped data folder: a new
// dispatcher through the wizard, which loads its WSDL from a loopback server.
class WebCallHostTest : public PluginHostTest {
 protected:
  void SetUp() override {
    UseShippedPlugin("VireoWebCall", webData);
    // The definition is handed to the server before the driver starts, so that it is there when
    // the wizard loads it.
    peer.Serve(testkit::ReadAll(testkit::Fixture("webcall/prefixed_s.wsdl")));
  }
  // The document has no free definition, so whatever the answer holds there comes from the
  // plug-in's template or the wizard.
  static std::string NewDispatcher(int result) {
    return "<DataExchange><Definition><Operation>0</Operation><Result>" + std::to_string(result) +
           "</Result><Description/><Language>English</Language><LogErrorPath/><PatternPath/"
           "><FunctionsExeName/>"
           "<FunctionsPath/><FunctionsAppId>0</FunctionsAppId>"
           "<Attributes><AtrId><![CDATA[Code]]></AtrId><AtrId><![CDATA[Qty]]></AtrId></Attributes><Profiles/>"
           "<ExtraProperties><ExecutionEngine/></ExtraProperties><DataConnection><Url/><UsrId/><Pwd/></"
           "DataConnection>"
           "</Definition></DataExchange>";
  }

  testkit::TempDir webData;
  webcalltest::WsdlPeer peer;
};

TEST_F(WebCallHostTest, AFinishedWizardGivesOneWithItsScriptAndItsDefinition) {
  // The wait holds the steps back until the load has ended and the tree can be used. "StockSoap >
  // Get" names the port and then the method, and the cell step puts the attribute Code into row 0,
  // column 2 of the parameters.
  fs::WriteFileAtomic(data.file("steps.txt"), "set txtWsdlUrl " + peer.Url("/stock") +
                                                  "\n"
                                                  "click cmdLoad\nwait\n"
                                                  "select tvSoapComponent StockSoap > Get\n"
                                                  "click cmdNext\nclick cmdNext\n"
                                                  "cell dtMethodsParameters 0 2 Code\n"
                                                  "click cmdNext\nclick cmdNext\nclick cmdNext\n");
  const Outcome outcome =
      Run("--trace --steps " + Quoted(data.file("steps.txt")) + " VireoWebCall", NewDispatcher(0));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(peer.targets().size(), 1u) << "the WSDL is loaded once";
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  const xml::Node script = answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Script");
  ASSERT_TRUE(script);
  EXPECT_NE(script.selectSingleNode("EvalCode").text().find("Get"), std::string::npos)
      << script.selectSingleNode("EvalCode").text();
  // Exactly one is required, since the single-node search below would silently take the first of
  // several.
  ASSERT_EQ(script.selectNodes("Definition").size(), 1u);
  const xml::Node definition = script.selectSingleNode("Definition");
  EXPECT_EQ(definition.selectSingleNode("WebService/ServiceName").text(), "Stock");
  EXPECT_EQ(definition.selectSingleNode("WebService/ClassName").text(), "StockSoap")
      << "the port the WSDL has";
  EXPECT_EQ(definition.selectSingleNode("Method/Name").text(), "Get");
  const std::vector<xml::Node> parameters = definition.selectNodes("Method/Parameters/Parameter");
  // Calling front on an empty vector is undefined, so the test stops here if there are no
  // parameters.
  ASSERT_FALSE(parameters.empty()) << definition.xml();
  EXPECT_EQ(parameters.front().selectSingleNode("Name").text(), "code");
  // The parameter is "code" and the attribute "Code"; the difference in case shows that the value
  // comes from the cell step and not from the parameter's name.
  EXPECT_EQ(parameters.front().selectSingleNode("AtrId").text(), "Code");
  EXPECT_NE(outcome.err.find("Window(frmWizardNuevo)"), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.err.find("Window(frmMain)"), std::string::npos) << "the editor is not shown";
}

// The proxy's options are disabled until the proxy setting is ticked: a click on one would do
// nothing and the steps would run on as if it had, so the driver stops with a failure.
TEST_F(WebCallHostTest, AClickOnADisabledButtonFails) {
  fs::WriteFileAtomic(data.file("steps.txt"), "click chkUseProxy\n");
  const Outcome outcome =
      Run("--steps " + Quoted(data.file("steps.txt")) + " VireoWebCall", NewDispatcher(0));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find("Description: click: the button \"chkUseProxy\" is disabled"), std::string::npos)
      << outcome.err;
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
}

TEST_F(WebCallHostTest, ACancelledWizardGivesZeroAndTheTemplate) {
  // The result goes in as 1, so the 0 expected below is the wizard's doing.
  const Outcome outcome = Run("--trace --press cancel VireoWebCall", NewDispatcher(1));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Script/EvalCode").text(), "");
  EXPECT_EQ(
      answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Script/Definition/Method/Name").text(),
      "");
}

// The stand-alone wizard opened through "VireoWebCall.Engine" in place of ShowForm: the driver
// acts on the window that Show leaves open, its load of the address as typed ends through the
// window's own timer (a wait step lasts until Load can be clicked again), and the driver ends
// when Cancel unloads the window.
TEST_F(WebCallHostTest, EngineShowDrivesTheStandAloneWizardUntilItCloses) {
  // This local server hides the fixture's member of the same name, so the requests counted below
  // are those of this test alone.
  webcalltest::WsdlPeer peer;
  peer.Answer([](const httplib::Request&, httplib::Response& r) {
    // The delay keeps a load running when the wait step after it begins, so the wait has something
    // to wait for.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    r.set_content(testkit::ReadAll(testkit::Fixture("webcall/definition.wsdl")), "text/xml");
  });
  // The second click on Load works only if the first wait ended with the button enabled, as a
  // click on a disabled button fails the run.
  fs::WriteFileAtomic(data.file("steps.txt"),
                      "set txtWsdlUrl " + peer.Url("/orders.xml") +
                          "\nclick cmdLoad\nwait\nclick cmdLoad\nwait\nclick cmdCancel\n");
  const Outcome outcome =
      Run("--trace --engine-show --answer ok --steps " + Quoted(data.file("steps.txt")) + " VireoWebCall",
          NewDispatcher(0));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::vector<std::string> lines = Lines(outcome.err);
  // A line that is missing gets the index lines.size(), behind all the others. In a comparison
  // such as at(a) < at(b) the left line must therefore be present, and chaining the comparisons
  // covers every line but the last.
  const auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  const auto lngSet = at("LngSet(English, " + pathData + ")");
  // Fatal, because the order checks around it mean nothing without this line.
  ASSERT_LT(lngSet, static_cast<long>(lines.size())) << outcome.err;
  EXPECT_LT(at("CreateComponent(VireoWebCall.Engine)"), lngSet);
  EXPECT_LT(lngSet, at("Show()"));
  EXPECT_LT(at("Show()"), at("Window(frmWizard)"));
  EXPECT_LT(at("Window(frmWizard)"), at("GetData()"));
  // An index equal to the number of lines means that the call is not in the trace.
  EXPECT_EQ(at("ShowForm()"), static_cast<long>(lines.size())) << "Show replaces ShowForm";
  ASSERT_EQ(peer.targets().size(), 2u)
      << "each wait lasts until its load has ended and Load is enabled again";
  // The address was typed without a query, and the request adds "?WSDL"; the space at the end of
  // the prefix shows that nothing follows it in the address.
  EXPECT_EQ(peer.targets().front().rfind("/orders.xml?WSDL ", 0), 0u) << peer.targets().front();
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
}

// Runs the organisation-chart plug-in over a copy of its data. The derived fixtures add a server
// and a config folder for the page that builds a new chain.
class RosterHostTest : public PluginHostTest {
 protected:
  void SetUp() override { UseShippedPlugin("VireoRoster", rosterData); }
  // An existing organisation-chart dispatcher with a chain of two profiles that mails its users.
  static std::string Existing() {
    // The chain is linked through Parent: Clerk names Boss, and Boss, with an empty parent, is the
    // top. The lower profile stands first.
    return "<DataExchange><Definition><Operation>1</Operation><Result>0</Result>"
           "<Description><![CDATA[Find the "
           "approver]]></Description><Language>English</Language><LogErrorPath/>"
           "<Attributes/><ExtraProperties><ExecutionEngine/></ExtraProperties></Definition>"
           "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[x = 1]]></EvalCode>"
           "<Language><![CDATA[VBScript]]></Language></Script><ExtraData><Profiles><Profile><PrfId>Clerk</"
           "PrfId>"
           "<Parent>Boss</Parent></Profile><Profile><PrfId>Boss</PrfId><Parent/></Profile></Profiles>"
           "<SendMail>1</SendMail></ExtraData></RobotScript></FreeDefinition></DataExchange>";
  }

  testkit::TempDir rosterData;
};

TEST_F(RosterHostTest, OkOnAnExistingDispatcherAnswersOneWithTheEditedScriptAndKeepsTheChain) {
  // The steps change the script and its language and leave the chain alone, so the profiles and
  // the mail option must come through from the input.
  fs::WriteFileAtomic(data.file("steps.txt"), "set rtfScript y = \"<b/>\"\nset cmbScriptLanguage JScript\n");
  const Outcome outcome =
      Run("--trace --press ok --steps " + Quoted(data.file("steps.txt")) + " VireoRoster", Existing());
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  const std::string robot = "DataExchange/FreeDefinition/RobotScript/";
  EXPECT_EQ(answer.selectSingleNode(robot + "Script/EvalCode").text(), "y = \"<b/>\"");
  EXPECT_EQ(answer.selectSingleNode(robot + "Script/Language").text(), "JScript");
  // The single-node search takes the first profile, which is Clerk in the stored order.
  EXPECT_EQ(answer.selectSingleNode(robot + "ExtraData/Profiles/Profile/PrfId").text(), "Clerk");
  EXPECT_EQ(answer.selectSingleNode(robot + "ExtraData/SendMail").text(), "1");
  EXPECT_NE(outcome.err.find("Window(frmMain)\nPress(cmdOk)\nButtonClick(1)\nGetData()"), std::string::npos)
      << outcome.err;
}

// A new organisation-chart dispatcher made by the driver on the profile page against the
// organisation-chart service of the test repository server.
class RosterPageHostTest : public RosterHostTest {
 protected:
  void SetUp() override {
    RosterHostTest::SetUp();
    prefs::PrepareConfigFolder();
    studio_test::UseTestServersDirectly();
    if (withKey) {
      ASSERT_TRUE(launchtest::UseDeploymentKey(homePath + "/BPSettings.xml", data.file("deployment.key")));
    }
    // The chart is put into the server's store before the driver runs, with Boss in front of
    // Clerk, the reverse of the order the answer must have.
    server.Edit([](repotest::RepositoryStore& store) {
      store.orgChartProfiles =
          "<Profiles><Profile><PrfId>Boss</PrfId><Parent/></Profile>"
          "<Profile><PrfId>Clerk</PrfId><Parent>Boss</Parent></Profile></Profiles>";
    });
  }

  // Connects, ticks the chain Boss > Clerk with the mail option and finishes the page.
  Outcome RunNewDispatcher(const std::string& pOptions = "--trace") {
    // The parent is ticked before the child, which is then named by its path "Boss > Clerk". No
    // --press is used: the final cmdNext finishes the page.
    fs::WriteFileAtomic(data.file("steps.txt"),
                        "set cmbURL " + server.Url() +
                            "\nset txtUser ana\nset txtPassword s3cret\nclick cmdConnect\n"
                            "tick TreeViewCtl Boss\ntick TreeViewCtl Boss > Clerk\n"
                            "tick chkSendMail\nclick cmdNext\n");
    // The preset result 5 cannot be mistaken for the 1 that a finished page answers.
    const std::string newDispatcher =
        "<DataExchange><Definition><Operation>0</Operation><Result>5</Result><Description/>"
        "<Language>English</Language><LogErrorPath/><Attributes/><ExtraProperties><ExecutionEngine/>"
        "</ExtraProperties></Definition></DataExchange>";
    return Run(pOptions + " --steps " + Quoted(data.file("steps.txt")) + " VireoRoster", newDispatcher);
  }

  bool withKey = true;
  const std::string homePath = data.file("home");
  testkit::ScopedEnv env{"FLOWQUILL_HOME", homePath};
  repotest::RepositoryTestServer server;
};

TEST_F(RosterPageHostTest, ConnectATickAndFinishAnswerOneWithTheChainAndTheScript) {
  const Outcome outcome = RunNewDispatcher();
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  const std::string robot = "DataExchange/FreeDefinition/RobotScript/";
  std::vector<std::string> chain;
  for (const xml::Node& id : answer.selectNodes(robot + "ExtraData/Profiles/Profile/PrfId"))
    chain.push_back(id.text());
  // The chain is answered from the lowest profile upwards, Clerk and then Boss, although the
  // server lists Boss first and Boss was ticked first.
  EXPECT_EQ(chain, (std::vector<std::string>{"Clerk", "Boss"}));
  EXPECT_EQ(answer.selectSingleNode(robot + "ExtraData/SendMail").text(), "1");
  EXPECT_NE(answer.selectSingleNode(robot + "Script/EvalCode").text().find("VireoRosterRuntime.OrgChart"),
            std::string::npos)
      << outcome.out;
  EXPECT_EQ(outcome.err.find("Window(frmMain)"), std::string::npos) << "no editor shown: " << outcome.err;
  const size_t click = outcome.err.find("ButtonClick(1)");
  // This check is needed for the next one: if the click were missing, both searches would give
  // npos and compare as equal.
  EXPECT_NE(click, std::string::npos) << outcome.err;
  // The first and the last occurrence are at the same place, so there is just one.
  EXPECT_EQ(outcome.err.rfind("ButtonClick(1)"), click) << "one OK click: " << outcome.err;
}

// In a fresh config folder the shipped settings name no deployment key: the first dispatcher
// makes one, owner-only, in the config folder, says where it is, and seals the chain with it.
class FreshRosterPageHostTest : public RosterPageHostTest {
 protected:
  // Clearing the flag in the constructor takes effect before the inherited SetUp decides whether
  // to install a key.
  FreshRosterPageHostTest() { withKey = false; }
};

TEST_F(FreshRosterPageHostTest, TheFirstDispatcherMakesTheKeyAndSealsTheChainWithIt) {
  ASSERT_EQ(com::Trim(prefs::ReadSetting("Paths/DeploymentKey")), "");
  // Empty options leave out --trace, so the notice about the key has to reach standard error
  // without it.
  const Outcome outcome = RunNewDispatcher("");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  const std::string keyFile = hosttest::MadeDeploymentKey(outcome);
  EXPECT_NE(outcome.err.find("no --answer for the box"), std::string::npos) << outcome.err;
  const std::string script =
      answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Script/EvalCode").text();
  // The chain is opened with the key file that the settings name, and the checks below look for
  // its root element and a ticked profile, readable again.
  const std::string chain = Encode(keyFile).Decrypt(hosttest::SealedIn(script));
  EXPECT_NE(chain.find("Clerk"), std::string::npos) << chain;
  EXPECT_NE(chain.find("<Profiles>"), std::string::npos) << chain;
}

}  // namespace
