/*
 * Runs DispatcherHost through creating and editing a dispatcher with a scripted plug-in, and
 * checks what the plug-in is sent, the order of its calls, what the activity stores and what the
 * user and the log are told. A test sets the plug-in's answer with Script, builds a host over the
 * fixture's context, chooser and connection, and afterwards reads the run back through Calls and
 * Sent. That record lies in files under pluginData, so tests that loop over cases remove those
 * files and clear the message or log lists they assert on. Failure cases also compare the
 * activity's whole XML before and after, to show that nothing was half stored.
 */
#include "dispatcher_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "cLauncherDispatcher.h"
#include "plugin_host_home.h"
#include "testkit.h"

namespace {

using VireoStudio::DispatcherHost;
using VireoStudio::PluginOutcome;
using CallList = std::vector<std::string>;

// The full sequence of a dialog that runs to its end. Cases that stop early list a shorter one,
// and editing a final activity adds SetActividadFinal between SetData and ShowForm.
const CallList kNewCalls = {"SetPathData", "LoadForm", "SetData", "ShowForm", "GetData"};

// Answers with the catalogue entry of one type, or cancels; remembers the kinds it was asked for.
class ScriptedChooser : public VireoStudio::DispatcherChooser {
 public:
  // The request is recorded before the entry is looked at, so a cancelled choice is remembered
  // too. The kind asked for does not influence the answer, which is whatever entry the test has
  // set.
  std::shared_ptr<cLauncherDispatcher> ChooseDispatcher(const std::string& pEntityType) override {
    asked.push_back(pEntityType);
    if (!entry) return nullptr;
    auto chosen = std::make_shared<cLauncherDispatcher>();
    // A deep copy gives each chosen dispatcher its own tree, so changes made to it do not reach
    // entry, which may be handed out again.
    chosen->SetDispatcherXML(entry.cloneNode(true));
    return chosen;
  }
  // Stays null until a test or Host fills it, and null plays the user cancelling.
  xml::Node entry;
  // Grows with each request, so a test that compares it after an earlier run has to clear it
  // first.
  std::vector<std::string> asked;
};

// Result 1 is the confirmation. The description differs from the catalogue's on purpose, so that a
// test can tell whose value ended up in the stored dispatcher.
const char* const kAccepted =
    "<TestPlugin><Definition><Result>1</Result><Description><![CDATA[made by the plug-in]]></Description>"
    "<ExtraProperties><Engine>A</Engine></ExtraProperties></Definition>"
    "<FreeDefinition><Body>new</Body></FreeDefinition></TestPlugin>";

// Adds a chooser and a repository connection to the plug-in home. Both are members, so they
// outlive the hosts that a test builds on them.
class DispatcherHostTest : public studio_test::PluginHostHome {
 protected:
  // Also fills the chooser, so that the next NewDispatcher picks this type. A test of cancelling,
  // or of a host without a connection, has to construct its host directly.
  DispatcherHost Host(const std::string& type = "Mail") {
    chooser.entry = CatalogueEntry(type);
    return DispatcherHost(context, chooser, connection);
  }
  // Walks from the activity down each time, so the result shows what is stored now and not what a
  // host returned.
  std::shared_ptr<cDispatchers> Dispatchers(int32_t condition) {
    return activity->GetEvents()
        ->GetEvent("Init")
        ->GetDispatchersConditions()
        ->GetDispatcherCondition(condition)
        ->GetDispatchers();
  }
  // Ids come in the order of the collection, unsorted, so an expected list such as 1, 7, 2 pins
  // the positions as well.
  std::vector<int32_t> Ids(int32_t condition) {
    std::vector<int32_t> ids;
    for (const auto& dispatcher : Dispatchers(condition)->GetDispatchersAsCollection())
      ids.push_back(dispatcher->GetDispatcherId());
    return ids;
  }
  // Clears the old attributes first because their order matters: only a leading ActividadFinal
  // marks a final activity. An empty list leaves the activity with none.
  void UseAttributes(const std::vector<std::string>& ids) {
    activity->DeleteAllAttributes();
    for (const std::string& id : ids) activity->AddAttribute(id);
  }

  ScriptedChooser chooser;
  studio_test::FakeConnection connection;
};

// A whole successful creation: the first half looks at the document the plug-in was sent, the
// second at the dispatcher stored from its answer.
TEST_F(DispatcherHostTest, NewDrivesThePluginInOrderWithTheNewDocument) {
  Script(kAccepted);
  DispatcherHost host = Host();
  DispatcherHost::Result result = host.NewDispatcher("Init", 2);
  EXPECT_EQ(result.outcome, PluginOutcome::Stored);
  EXPECT_EQ(Calls(), kNewCalls);
  EXPECT_EQ(chooser.asked, std::vector<std::string>{"Activity"}) << "type code N";

  const xml::Node sent = Sent();
  // Operation is 0 when creating and 1 when editing.
  EXPECT_EQ(sent.selectSingleNode("Definition/Operation").text(), "0");
  EXPECT_EQ(sent.selectSingleNode("Definition/Language").text(), cCustomize().GetCurrentLanguage());
  EXPECT_EQ(sent.selectSingleNode("Definition/LogErrorPath").text(), home.path() + "/VireoStudio");
  EXPECT_EQ(sent.selectSingleNode("Definition/PatternPath").text(), cCustomize().GetPathDataExchange());
  EXPECT_EQ(sent.selectSingleNode("Definition/FunctionsExeName").text(), cCustomize().GetFunctionsExeName());
  // The second id holds markup characters, so it also shows that an id survives being written into
  // the document.
  EXPECT_EQ(studio_test::CDataItems(sent.selectSingleNode("Definition/Attributes"), "AtrId"),
            (std::vector<std::string>{"Amount", "A&B <x>"}))
      << "every attribute of the process";
  EXPECT_EQ(studio_test::CDataItems(sent.selectSingleNode("Definition/Profiles"), "PrfId"),
            (std::vector<std::string>{"Clerk", "Boss"}));
  EXPECT_EQ(sent.selectSingleNode("Definition/Description").text(), "mail from the catalogue");
  EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection").text(), "") << "no connection for Functions 0";
  EXPECT_FALSE(sent.selectSingleNode("FreeDefinition")) << "the catalogue entry takes its place";
  EXPECT_EQ(sent.selectSingleNode("Dispatcher/ExeName").text(), testplugins::kTestPlugin);
  // Comparing the whole element makes an extra child fail the test, which looking for
  // ExecutionEngine alone would miss.
  EXPECT_EQ(sent.selectSingleNode("Definition/ExtraProperties").xml(),
            "<ExtraProperties><ExecutionEngine/></ExtraProperties>")
      << "a new dispatcher's extra properties: an empty execution engine";
  // Pins the order of the elements: for a new dispatcher the extra properties follow the attribute
  // and profile lists, while in an edit Profiles comes last.
  EXPECT_EQ(sent.selectSingleNode("Definition/*[last()]").nodeName(), "ExtraProperties");

  ASSERT_NE(result.dispatcher, nullptr);
  // The condition already holds 1, 7 and 2, so the highest id plus one is 7 + 1 = 8. Numbering by
  // count would give 4.
  EXPECT_EQ(result.dispatcher->GetDispatcherId(), 8);
  EXPECT_EQ(result.dispatcher->GetType(), "Mail");
  EXPECT_EQ(result.dispatcher->GetInterfaceType(), "Any");
  EXPECT_EQ(result.dispatcher->GetDescription(), "made by the plug-in")
      << "the plug-in's, not the catalogue's";
  EXPECT_EQ(result.dispatcher->GetFreeDefinition().selectSingleNode("Body").text(), "new");
  EXPECT_EQ(result.dispatcher->GetExtraProperties().selectSingleNode("Engine").text(), "A");
  // The new dispatcher goes to the end and the others keep their ids and places.
  EXPECT_EQ(Ids(2), (std::vector<int32_t>{1, 7, 2, 8}));
  EXPECT_EQ(host.oLauncherDispatcher->GetType(), "Mail");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DispatcherHostTest, ANewIdIsOneMoreThanTheHighestOfTheCondition) {
  struct Case {
    int32_t condition;
    std::vector<int32_t> ids;
  };
  // Condition 1 starts empty, so its first id is 1. Each case adds to a condition of its own, so
  // the first cannot shift the ids of the second.
  for (const Case& c : {Case{1, {1}}, Case{2, {1, 7, 2, 8}}}) {
    Script(kAccepted);
    EXPECT_EQ(Host().NewDispatcher("Init", c.condition).outcome, PluginOutcome::Stored);
    EXPECT_EQ(Ids(c.condition), c.ids) << c.condition;
  }
}

// The code is matched by exact case: N gives Activity, but n gives an empty kind, just as an
// unknown or empty code does.
TEST_F(DispatcherHostTest, TheSelectorIsFilteredByTheActivityKind) {
  struct Case {
    std::string code;
    std::string entityType;
  };
  for (const Case& c : {Case{"I", "Initial_Activity"}, Case{"N", "Activity"}, Case{"R", "External_Process"},
                        Case{"F", ""}, Case{"", ""}, Case{"n", ""}})
    EXPECT_EQ(VireoStudio::DispatcherEntityType(c.code), c.entityType) << c.code;
}

// Every way a new dispatcher can end without one: nothing is stored, and the user learns why
// unless they cancelled.
TEST_F(DispatcherHostTest, NothingIsStoredWhenThePluginDoesNotConfirm) {
  struct Case {
    const char* name;
    std::string script;
    PluginOutcome outcome;
    CallList calls;
    std::string message;  // "" for none
    int32_t error;        // logged error number, 0 for none
  };
  // Read from the program's language texts instead of written out, so the expected box follows the
  // language in use.
  const std::string launchError = VireoStudio::EditorText("MsgErrorLaunchDispatcher");
  // The cases differ in how far the dialog gets. A form that does not load stops after two calls
  // and a failing ShowForm after four; the last two run all five calls and fail on the answer. In
  // the last one Result is 1 but FreeDefinition is missing, so confirmation alone must not store
  // anything.
  const std::vector<Case> cases = {
      {"Declined", "<TestPlugin><Definition><Result>0</Result></Definition></TestPlugin>",
       PluginOutcome::Declined, kNewCalls, "", 0},
      {"NotLoaded",
       "<TestPlugin LoadForm=\"false\"/>",
       PluginOutcome::NotLaunched,
       {"SetPathData", "LoadForm"},
       launchError,
       0},
      {"PluginFails",
       "<TestPlugin Fail=\"ShowForm\"/>",
       PluginOutcome::Failed,
       {"SetPathData", "LoadForm", "SetData", "ShowForm"},
       "",
       com::kInvalidProcedureCall},
      {"AnswerDoesNotParse",
       "<TestPlugin><Document>&lt;DataExchange&gt;&lt;Definition&gt;</Document></TestPlugin>",
       PluginOutcome::Failed, kNewCalls, "", -1},
      {"AcceptedWithoutFreeDefinition",
       "<TestPlugin><Document>&lt;DataExchange&gt;&lt;Definition&gt;&lt;Result&gt;1&lt;/Result&gt;"
       "&lt;Description/&gt;&lt;ExtraProperties/&gt;&lt;/Definition&gt;&lt;/DataExchange&gt;</Document></"
       "TestPlugin>",
       PluginOutcome::Failed, kNewCalls, "", com::kObjectNotSet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The calls file stays on disk between cases, and a case could otherwise be judged by the
    // calls of the one before it.
    std::filesystem::remove(pluginData.file(testplugins::kCallsFile));
    ui.messages.clear();
    logger.calls.clear();
    Script(c.script);
    // A snapshot of the whole activity, so a partly built dispatcher would show up as well as a
    // complete one.
    const std::string before = ActivityXml();
    DispatcherHost::Result result = Host().NewDispatcher("Init", 2);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.dispatcher, nullptr);
    EXPECT_EQ(ActivityXml(), before);
    EXPECT_EQ(Calls(), c.calls);
    if (!c.message.empty()) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
      EXPECT_EQ(ui.messages[0].caption, kCaption);
      EXPECT_EQ(ui.messages[0].text, c.message);
    }
    if (c.error != 0) {
      ASSERT_FALSE(logger.calls.empty()) << "the error is reported";
      // A case with -1 asks only that some error is logged, without fixing its number.
      if (c.error > 0) {
        EXPECT_EQ(logger.calls[0].number, c.error);
      }
      // Only the end of the source is compared, and the blanks around the method name are part of
      // it.
      EXPECT_TRUE(testkit::EndsWith(logger.calls[0].source, " frmEditActivity.NewDispatcher() "))
          << logger.calls[0].source;
      EXPECT_EQ(ui.messages.size(), 1u) << "the error box";
    } else {
      EXPECT_TRUE(logger.calls.empty());
    }
  }
}

// Other tests compare a box with EditorText of the same key, which would match even if both sides
// were a filler text. This one rules the two fillers out.
TEST_F(DispatcherHostTest, LaunchErrorTextComesFromTheLanguage) {
  for (const char* key : {"MsgErrorLaunchDispatcher", "MsgErrorNotExistEditorDispatcher"}) {
    const std::string text = VireoStudio::EditorText(key);
    EXPECT_NE(text, "No Definido") << key;
    EXPECT_NE(text, "No Tag Define") << key;
  }
}

TEST_F(DispatcherHostTest, CancellingTheSelectorDoesNothing) {
  // Built without Host, which would fill chooser.entry. With no entry the chooser returns null,
  // and the host has to take that as cancelled.
  DispatcherHost host(context, chooser, connection);
  const std::string before = ActivityXml();
  EXPECT_EQ(host.NewDispatcher("Init", 2).outcome, PluginOutcome::Cancelled);
  EXPECT_EQ(ActivityXml(), before);
  EXPECT_FALSE(PluginCreated());
  EXPECT_TRUE(ui.messages.empty());
}

// The repository's address, user and password reach a plug-in that needs the repository, and only
// while connected; none of them reaches the log, a box or a file of the program.
TEST_F(DispatcherHostTest, OnlyARepositoryPluginGetsTheConnectionAndOnlyWhileConnected) {
  struct Case {
    const char* name;
    std::string type;
    bool connected;
    PluginOutcome outcome;
    bool credentials;
  };
  // The third row has a connection but a plug-in of another kind, which shows that being connected
  // is not enough to be given the credentials.
  const std::vector<Case> cases = {
      {"RepositoryConnected", "Repository", true, PluginOutcome::Stored, true},
      {"RepositoryNotConnected", "Repository", false, PluginOutcome::Refused, false},
      {"OtherConnected", "Mail", true, PluginOutcome::Stored, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(pluginData.file(testplugins::kCallsFile));
    std::filesystem::remove(pluginData.file(testplugins::kReceivedFile));
    ui.messages.clear();
    Script(kAccepted);
    connection.connected = c.connected;
    EXPECT_EQ(Host(c.type).NewDispatcher("Init", 1).outcome, c.outcome);
    if (c.outcome == PluginOutcome::Refused) {
      EXPECT_FALSE(PluginCreated()) << "no plug-in is created";
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, "Can't Launch this Dispatcher. Connect to Server First.");
      EXPECT_EQ(ui.messages[0].caption, kCaption);
      EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
      // No plug-in ran, so there is no sent document to look into.
      continue;
    }
    const xml::Node sent = Sent();
    EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection/Pwd").text(),
              c.credentials ? studio_test::FakeConnection::kPassword : "");
    EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection/UsrId").text(),
              c.credentials ? "clerk-user" : "");
    EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection/Url").text(),
              c.credentials ? "https://repository.example/bp" : "");
  }

  // A repository plug-in that fails after it got the password: the error is reported without it.
  Script("<TestPlugin Fail=\"ShowForm\"/>");
  // Set here again so that this part does not depend on what the last row of the table left
  // behind.
  connection.connected = true;
  EXPECT_EQ(Host("Repository").NewDispatcher("Init", 1).outcome, PluginOutcome::Failed);
  ASSERT_FALSE(logger.calls.empty());
  // Searches inside the texts instead of comparing them whole, so a password embedded in a longer
  // message is found too.
  for (const studio_test::LogCall& call : logger.calls) {
    EXPECT_EQ(call.description.find("s3cret"), std::string::npos) << call.description;
    EXPECT_EQ(call.source.find("s3cret"), std::string::npos) << call.source;
  }
  for (const ui::Message& message : ui.messages) EXPECT_EQ(message.text.find("s3cret"), std::string::npos);
  // Goes through subfolders as well, so a file the run left anywhere under the home is read.
  // Directories are passed over, as they have no content of their own.
  for (const auto& file : std::filesystem::recursive_directory_iterator(home.path())) {
    if (file.is_regular_file()) {
      EXPECT_EQ(testkit::ReadAll(file.path().string()).find("s3cret"), std::string::npos) << file.path();
    }
  }
}

TEST_F(DispatcherHostTest, TheProgramIsNotConnectedSoARepositoryPluginIsNeverCreated) {
  Script(kAccepted);
  chooser.entry = CatalogueEntry("Repository");
  // Without a connection argument the host uses its default one, which has to count as not
  // connected.
  DispatcherHost host(context, chooser);
  EXPECT_EQ(host.NewDispatcher("Init", 1).outcome, PluginOutcome::Refused);
  EXPECT_FALSE(PluginCreated());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Can't Launch this Dispatcher. Connect to Server First.");
}

TEST_F(DispatcherHostTest, EditSendsTheStoredDispatcherAndReplacesItsAnswerInPlace) {
  // Description, Engine and To each differ from the stored values, so old and new cannot be
  // mistaken for each other.
  Script(
      "<TestPlugin><Definition><Result>1</Result><Operation>0</Operation><Description>edited</Description>"
      "<ExtraProperties><Engine>new</Engine></ExtraProperties></Definition>"
      "<FreeDefinition><To>boss</To></FreeDefinition></TestPlugin>");
  DispatcherHost host = Host();
  // The blanks around type and interface show that both are trimmed before the catalogue is
  // searched; their case still has to match.
  DispatcherHost::Result result = host.EditDispatcher("Init", 2, "  Mail ", " Any", 7);
  EXPECT_EQ(result.outcome, PluginOutcome::Stored);

  const xml::Node sent = Sent();
  EXPECT_EQ(sent.selectSingleNode("Definition/Operation").text(), "1");
  EXPECT_EQ(sent.selectSingleNode("Definition/Description").text(), "stored mail");
  EXPECT_EQ(sent.selectSingleNode("Definition/ExtraProperties/Engine").text(), "old");
  EXPECT_EQ(sent.selectSingleNode("FreeDefinition/To").text(), "clerk");
  EXPECT_EQ(studio_test::CDataItems(sent.selectSingleNode("Definition/Profiles"), "PrfId"),
            (std::vector<std::string>{"Clerk", "Boss"}));
  EXPECT_EQ(sent.selectSingleNode("Definition/*[last()]").nodeName(), "Profiles");

  ASSERT_NE(result.dispatcher, nullptr);
  // Fetched again by id from the activity, so the checks prove that the stored dispatcher changed
  // and not merely the returned one.
  std::shared_ptr<cDispatcher> stored = Dispatchers(2)->GetDispatcherById(7);
  EXPECT_EQ(stored->GetDescription(), "edited");
  EXPECT_EQ(stored->GetFreeDefinition().selectSingleNode("To").text(), "boss");
  EXPECT_EQ(stored->GetExtraProperties().selectSingleNode("Engine").text(), "new");
  // The answer carries neither type nor interface, so both have to survive the replacement.
  EXPECT_EQ(stored->GetType(), "Mail");
  EXPECT_EQ(stored->GetInterfaceType(), "Any");
  EXPECT_EQ(Ids(2), (std::vector<int32_t>{1, 7, 2})) << "same id, no new dispatcher";
}

// Two things count here: the attribute must be the first one, and its name must match in case. An
// activity without attributes has no first one and must still be edited normally.
TEST_F(DispatcherHostTest, EditCallsSetActividadFinalOnlyWhenTheFirstAttributeMarksAFinalActivity) {
  struct Case {
    const char* name;
    std::vector<std::string> attributes;
    CallList calls;
  };
  const std::vector<Case> cases = {
      {"First",
       {"ActividadFinal", "Amount"},
       {"SetPathData", "LoadForm", "SetData", "SetActividadFinal", "ShowForm", "GetData"}},
      {"Second", {"Amount", "ActividadFinal"}, kNewCalls},
      {"None", {}, kNewCalls},
      {"OtherCase", {"actividadfinal"}, kNewCalls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(pluginData.file(testplugins::kCallsFile));
    // A declined answer stores nothing, so each row edits dispatcher 7 in the same state.
    Script("<TestPlugin><Definition><Result>0</Result></Definition></TestPlugin>");
    UseAttributes(c.attributes);
    EXPECT_EQ(Host().EditDispatcher("Init", 2, "Mail", "Any", 7).outcome, PluginOutcome::Declined);
    EXPECT_EQ(Calls(), c.calls);
  }
  // Creating never calls it, and a final activity asks the catalogue for its own entries.
  std::filesystem::remove(pluginData.file(testplugins::kCallsFile));
  UseAttributes({"ActividadFinal"});
  Script(kAccepted);
  // Leaves only the request of the creation below to be compared.
  chooser.asked.clear();
  EXPECT_EQ(Host().NewDispatcher("Init", 2).outcome, PluginOutcome::Stored);
  EXPECT_EQ(Calls(), kNewCalls);
  EXPECT_EQ(chooser.asked, std::vector<std::string>{"FinalActivity"});
}

TEST_F(DispatcherHostTest, EditRefusesAKindTheCatalogueNoLongerLists) {
  // An accepting script means that a plug-in started by mistake would change the activity and be
  // noticed.
  Script(kAccepted);
  const std::string before = ActivityXml();
  // Each row breaks the match in one way: the type in another case, an unknown interface, and an
  // unknown type.
  for (const auto& [type, interfaceType] : std::vector<std::pair<std::string, std::string>>{
           {"mail", "Any"}, {"Mail", "Other"}, {"Gone", "Any"}}) {
    ui.messages.clear();
    EXPECT_EQ(Host().EditDispatcher("Init", 2, type, interfaceType, 7).outcome, PluginOutcome::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, VireoStudio::EditorText("MsgErrorNotExistEditorDispatcher"));
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  }
  EXPECT_EQ(ActivityXml(), before);
  EXPECT_FALSE(PluginCreated());
}

// The answer confirms and brings a new description but has no ExtraProperties. The old description
// must remain, so each part has to be read before the first one is written to the dispatcher.
TEST_F(DispatcherHostTest, EditOfAShortAnswerLeavesTheDispatcherAsItWas) {
  Script(
      "<TestPlugin><Document>&lt;DataExchange&gt;&lt;Definition&gt;&lt;Result&gt;1&lt;/Result&gt;"
      "&lt;Description&gt;half&lt;/Description&gt;&lt;/Definition&gt;&lt;FreeDefinition/&gt;"
      "&lt;/DataExchange&gt;</Document></TestPlugin>");
  const std::string before = ActivityXml();
  EXPECT_EQ(Host().EditDispatcher("Init", 2, "Mail", "Any", 7).outcome, PluginOutcome::Failed);
  EXPECT_EQ(ActivityXml(), before);
  ASSERT_FALSE(logger.calls.empty());
  EXPECT_EQ(logger.calls[0].number, com::kObjectNotSet);
  EXPECT_TRUE(testkit::EndsWith(logger.calls[0].source, " frmEditActivity.EditDispatcher() "));
}

TEST_F(DispatcherHostTest, ATargetThatIsNotAConditionIsReported) {
  Script(kAccepted);
  // The first pair fails on the event End and the second on condition 9 of Init; both have to end
  // in a logged error and not in a quiet return.
  for (const auto& [event, condition] :
       std::vector<std::pair<std::string, int32_t>>{{"End", 1}, {"Init", 9}}) {
    logger.calls.clear();
    EXPECT_EQ(Host().NewDispatcher(event, condition).outcome, PluginOutcome::Failed);
    ASSERT_FALSE(logger.calls.empty());
    EXPECT_EQ(logger.calls[0].number, com::kObjectNotSet);
  }
}

}  // namespace
