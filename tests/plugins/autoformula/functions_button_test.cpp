// "Functions >>": the function library named by the document runs over a second exchange
// document (operation 0, the host's fields, the description typed so far and the current list);
// an accepted choice replaces the list, put last, a cancelled or broken one leaves it; a name that
// is not an installed plug-in shows one box and loads nothing; the password is in no box.
#include <gtest/gtest.h>

#include <QTextEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "autoformula_support.h"
#include "cFormEngine.h"
#include "com/com_error.h"
#include "frmMain.h"

namespace {

using aftest::Click;
using aftest::Find;
using aftest::kRobot;
using aftest::Text;

// Presses the editor's Functions button and follows the chosen list on its way to a function
// library and back. LibraryAnswers, or a script file written by hand, decides how the test library
// behaves; the library records its calls and the document it was given, which Calls and Received
// read back. The list is changed in the editor's definition at once, but the host sees it only
// through the answer of a later OK. The script, the recorded calls and the boxes outlive one
// engine, so loops over cases reset those they depend on.
constexpr const char* kChosen =
    "<Functions><Function><Properties><Id>3</Id></Properties></Function>"
    "<Function><Properties><Id>10</Id></Properties></Function></Functions>";

class FunctionsButton : public aftest::AutoFormulaFixture {
 protected:
  // The editor's road: Functions >> (after typing a description), then OK or Cancel.
  xml::Document ChooseThen(const aftest::ExchangeFields& pFields, const char* pButton) {
    // The engine lives for this one run, so a choice made in one call cannot leak into the next.
    VireoAutoFormula::cFormEngine engine;
    return Run(engine, pFields, [&](QWidget& window) {
      // This text differs from the stored description, which shows whether the library and the
      // answer got the typed or the stored one.
      Find<QTextEdit>(window, "rtfDescription").setPlainText("typed before choosing");
      Click(window, "cmdFunctions");
      Click(window, pButton);
    });
  }
  std::string Children(const xml::Document& pAnswer) const {
    std::string names;
    // The order matters as much as the names, because an accepted list moves: Before Functions
    // After becomes Before After Functions. Each name is followed by a space, so expected strings
    // end in one.
    for (const xml::Node& child : pAnswer.selectSingleNode(kRobot).childNodes())
      names += child.nodeName() + " ";
    return names;
  }
  std::vector<std::string> Calls() const { return testplugins::RecordedCalls(library.path()); }
};

TEST_F(FunctionsButton, TheNamedLibraryGetsANewDispatchersDocumentWithTheHostsFields) {
  // The library is told to cancel, since this test looks at the document it receives and not at
  // what it returns.
  LibraryAnswers(0, "");
  ChooseThen(Fields(1), "cmdCancel");
  // The full sequence is compared, so an extra, dropped or swapped call fails. Path data has to be
  // there before LoadForm, and SetData before ShowForm.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetPathData", "LoadForm", "SetData", "ShowForm", "GetData"}))
      << "driven like a host drives a plug-in, without a process type";
  const xml::Document received = Received();
  const struct {
    const char* path;
    std::string value;
  } fields[] = {
      {"Operation", "0"},
      {"Language", "English"},
      {"PatternPath", testkit::DataPath("templates")},
      {"LogErrorPath", home.file("autoformula")},
      {"FunctionsPath", library.path()},
      {"FunctionsExeName", testplugins::kTestFunctions},
      {"FunctionsAppId", "42"},
      {"DataConnection/Pwd", aftest::kPassword},
      {"DataConnection/UsrId", "ana"},
      {"DataConnection/Url", "http://repo:81/x"},
      {"Description", "typed before choosing"},
      {"Result", "0"},
  };
  // Most values are the host's, carried over. Operation is not: the host edits with 1, but the
  // library is always asked for a new dispatcher with 0. The description is the text in the
  // window, although the host's document has not received it yet.
  for (const auto& field : fields)
    EXPECT_EQ(Text(received, std::string("/DataExchange/Definition/") + field.path), field.value)
        << field.path;
  EXPECT_EQ(received.selectSingleNode("/DataExchange/Definition/Attributes").xml(),
            "<Attributes><AtrId><![CDATA[Amount]]></AtrId><AtrId><![CDATA[Client]]></AtrId></Attributes>");
  EXPECT_EQ(received.selectSingleNode("/DataExchange/Definition/Profiles").xml(), "<Profiles/>")
      << "the template's profiles, not the host's";
  // The current list sits directly under FreeDefinition here, without the RobotScript level it has
  // in the host's own document.
  EXPECT_EQ(received.selectSingleNode("/DataExchange/FreeDefinition").xml(),
            std::string("<FreeDefinition>") + aftest::kStoredFunctions + "</FreeDefinition>");
}

// Two things must hold before the list is replaced: the library answers 1 and its definition holds
// a Functions element. The second case has the list without the 1, the third the 1 without the
// list, and both keep the stored list in its old place.
TEST_F(FunctionsButton, OnlyAnAcceptedChoiceReplacesTheList) {
  const struct {
    const char* name;
    int result;
    const char* answer;
    const char* button;
    std::string functions;
    std::string children;
    size_t boxes;
  } cases[] = {
      {"accepted, then OK", 1, kChosen, "cmdOk", kChosen, "Before After Functions ", 0},
      {"cancelled there, then OK", 0, kChosen, "cmdOk", aftest::kStoredFunctions, "Before Functions After ",
       0},
      {"accepted without a list", 1, "<Other/>", "cmdOk", aftest::kStoredFunctions, "Before Functions After ",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes are counted per case, so the one from an earlier case must not add to the next.
    ui.messages.clear();
    LibraryAnswers(c.result, c.answer);
    const xml::Document answer = ChooseThen(Fields(1), c.button);
    // The result belongs to the editor's own OK. A library that was cancelled or gave no list does
    // not turn it into 0.
    EXPECT_EQ(Text(answer, "/DataExchange/Definition/Result"), "1");
    EXPECT_EQ(answer.selectSingleNode(std::string(kRobot) + "/Functions").xml(), c.functions);
    EXPECT_EQ(Children(answer), c.children);
    // Cancelling in the library is a normal outcome and stays silent, while an accepted answer
    // without a list is reported in one box.
    EXPECT_EQ(ui.messages.size(), c.boxes);
    EXPECT_EQ(Text(answer, "/DataExchange/Definition/Description"), "typed before choosing");
  }
}

TEST_F(FunctionsButton, ASecondChoiceStartsFromTheFirstOne) {
  LibraryAnswers(1, kChosen);
  VireoAutoFormula::cFormEngine engine;
  const xml::Document answer = Run(engine, Fields(1), [&](QWidget& window) {
    Click(window, "cmdFunctions");
    Click(window, "cmdFunctions");
    Click(window, "cmdOk");
  });
  // Received holds the document of the latest call, here the second click. It carries the list
  // chosen by the first click, so the library starts from the editor's current state and not from
  // the host's stored list.
  EXPECT_EQ(Received().selectSingleNode("/DataExchange/FreeDefinition").xml(),
            std::string("<FreeDefinition>") + kChosen + "</FreeDefinition>");
  EXPECT_EQ(Children(answer), "Before After Functions ") << "one list, the last child";
}

TEST_F(FunctionsButton, ALibraryWhoseLoadFormAnswersFalseChangesNothingAndShowsNothing) {
  // The script also holds a Result of 1 and a full list, so the answer of LoadForm is the one
  // thing that can keep the stored list in place.
  testkit::WriteAll(library.file(testplugins::kScriptFile),
                    std::string("<TestPlugin LoadForm=\"false\"><Definition><Result>1</Result></Definition>"
                                "<FreeDefinition>") +
                        kChosen + "</FreeDefinition></TestPlugin>");
  const xml::Document answer = ChooseThen(Fields(1), "cmdOk");
  // The sequence stops at LoadForm: after a false, no document is passed on and no window is
  // shown.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetPathData", "LoadForm"}));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(answer.selectSingleNode(std::string(kRobot) + "/Functions").xml(), aftest::kStoredFunctions);
}

TEST_F(FunctionsButton, AChoiceThenCancelLeavesTheHostsDocumentAsSent) {
  LibraryAnswers(1, kChosen);
  const xml::Document answer = ChooseThen(Fields(1), "cmdCancel");
  EXPECT_EQ(Text(answer, "/DataExchange/Definition/Result"), "0");
  EXPECT_EQ(Text(answer, "/DataExchange/Definition/Description"), "  Pays the bill  ")
      << "the host's document gets the typed text only at OK";
}

TEST_F(FunctionsButton, ANameThatIsNoInstalledPluginShowsOneBoxAndLoadsNothing) {
  // With this folder present, sub/../ resolves on disk, so the last name must be refused for its
  // form and not because a folder is absent.
  std::filesystem::create_directories(library.file("sub"));
  for (const char* name :
       {"../x", "a b", "", "NoSuchLibrary", "FlowquillTestFunctions.so", "sub/../FlowquillTestFunctions"}) {
    SCOPED_TRACE(name);
    ui.messages.clear();
    // Calls recorded for an earlier name would otherwise count for this one. Removing a file that
    // does not exist is no error, so the first round passes too.
    std::filesystem::remove(library.file(testplugins::kCallsFile));
    aftest::ExchangeFields fields = Fields(1);
    fields.functionsExeName = name;
    const xml::Document answer = ChooseThen(fields, "cmdOk");
    EXPECT_TRUE(Calls().empty()) << "nothing loaded";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("is not an installed plug-in"), std::string::npos)
        << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find(" frmmain.cmdFunctions_Click() "), std::string::npos);
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
    // The OK pressed after the box must return the stored list, untouched by the refused name.
    EXPECT_EQ(answer.selectSingleNode(std::string(kRobot) + "/Functions").xml(), aftest::kStoredFunctions);
    EXPECT_EQ(Text(answer, "/DataExchange/Definition/Result"), "1") << "the window stayed usable";
  }
}

TEST_F(FunctionsButton, ADefinitionWithoutAListShowsOneBoxAndLoadsNothing) {
  aftest::ExchangeFields fields = Fields(1);
  // RobotScript is there but holds no Functions element, so there is no current list to hand to a
  // library.
  fields.freeDefinition = "<FreeDefinition><RobotScript/></FreeDefinition>";
  const xml::Document answer = ChooseThen(fields, "cmdCancel");
  EXPECT_TRUE(Calls().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  // 91 is the Visual Basic number for an object that is not set. It is raised before the library
  // is touched, as the empty call record shows.
  EXPECT_NE(ui.messages[0].text.find("Error: 91"), std::string::npos) << ui.messages[0].text;
  EXPECT_NE(ui.messages[0].text.find(" frmmain.cmdFunctions_Click() "), std::string::npos);
  EXPECT_EQ(Text(answer, "/DataExchange/Definition/Result"), "0");
}

// The cases fail at three different points: inside the library while it shows its form, after it
// has answered something that does not parse, and before a library is found. The exchange document
// that holds the password is in play throughout, so none of these messages may quote it.
TEST_F(FunctionsButton, NoBoxOrLogHoldsThePassword) {
  const struct {
    const char* name;
    std::string script;
    std::string exeName;
  } cases[] = {
      {"the library fails", "<TestPlugin Fail=\"ShowForm\"/>", testplugins::kTestFunctions},
      {"the library answers no XML", "<TestPlugin><Document>not xml</Document></TestPlugin>",
       testplugins::kTestFunctions},
      {"no such library", "", "Missing_library"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    testkit::WriteAll(library.file(testplugins::kScriptFile), c.script);
    // An empty script stands for no script file at all. The file just written is removed again,
    // which also clears what the previous case left.
    if (c.script.empty()) std::filesystem::remove(library.file(testplugins::kScriptFile));
    aftest::ExchangeFields fields = Fields(1);
    fields.functionsExeName = c.exeName;
    ChooseThen(fields, "cmdCancel");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.find(aftest::kPassword), std::string::npos) << ui.messages[0].text;
  }
  // Checked before the search, because a scan over a folder without a log would pass without
  // proving anything.
  ASSERT_TRUE(std::filesystem::exists(home.file("autoformula.Log"))) << "the failures were logged";
  // Goes through the whole home folder and not just the known log, so a password written to
  // another file there is found as well.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(testkit::ReadAll(entry.path().string()).find(aftest::kPassword), std::string::npos)
        << entry.path();
  }
}

}  // namespace
