/*
 * Drives the connect, publish and manage commands through tool clicks and checks what the client,
 * the window and the tools show afterwards. LogOn plays the connect dialog: a click runs the
 * window's connect hook, the hook calls Connect on the client, and the recording engine's
 * "Connect" answer decides the outcome. Tests steer a case by replacing the hook or the answer
 * before the next click. Publishing and the manager are judged by the entries in the shell's
 * journal.
 */
#include <gtest/gtest.h>

#include <string>

#include "cApplication.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "program_home.h"
#include "recording_engine.h"

namespace {

// The running program with a recording repository engine; its connect dialog logs on as the
// test says.
class ConnectionCommands : public studio_test::ProgramHome {
 protected:
  void SetUp() override {
    ProgramHome::SetUp();
    engine.record().answers["Connect"] = [] { return com::Value("<User><UsrId>ana</UsrId></User>"); };
    shell.window->connect = [](cSinchronize& client) { LogOn(client); };
  }

  static void LogOn(cSinchronize& client) {
    client.SetUrl("http://srv/repo");
    client.SetUsrId("ana");
    client.SetPassword("pw");
    client.Connect("SOAP");
  }
  bool Enabled(const std::string& id) { return tools().Get(id).enabled; }
  void ExpectOffline() {
    EXPECT_FALSE(app().GetSynchronize().IsConnected());
    // An optional holding false differs from an empty one, so this also fails when the window was
    // never told of any state.
    EXPECT_EQ(shell.window->connected, std::optional<bool>(false));
    EXPECT_EQ(shell.window->statusText, "Offline");
    for (const char* id : {"ID_ManageProcesses", "ID_Synchronize", "ID_ImportVerticals"})
      EXPECT_FALSE(Enabled(id)) << id;
  }

  // Being a member, the engine exists before SetUp fills its answers and lasts until the fixture
  // is destroyed after the test.
  testkit::ScopedRecordingEngine engine{"VireoRepoLink.Engine"};
};

TEST_F(ConnectionCommands, ALogOnShowsTheServerAndEnablesTheImport) {
  const std::string caption = tools().Get("ID_ConnectDisconnect").caption;
  tools().Click("ID_ConnectDisconnect");
  EXPECT_TRUE(app().GetSynchronize().IsConnected());
  EXPECT_EQ(shell.window->connected, std::optional<bool>(true));
  EXPECT_EQ(shell.window->statusText, "Connected To: http://srv/repo");
  EXPECT_TRUE(Enabled("ID_ImportVerticals"));
  // Publishing needs an open document; managing the server's processes does not.
  EXPECT_TRUE(Enabled("ID_ManageProcesses"));
  EXPECT_FALSE(Enabled("ID_Synchronize"));
  EXPECT_EQ(tools().Get("ID_ConnectDisconnect").caption, caption);
  OpenExample();
  EXPECT_TRUE(Enabled("ID_Synchronize"));
}

TEST_F(ConnectionCommands, ACancelledOrFailedLogOnEndsOfflineEvenWhenConnectedBefore) {
  tools().Click("ID_ConnectDisconnect");
  ASSERT_TRUE(app().GetSynchronize().IsConnected());
  // A hook that returns without touching the client plays the cancelled dialog; the connection
  // made above must be gone all the same.
  shell.window->connect = [](cSinchronize&) {};
  tools().Click("ID_ConnectDisconnect");
  ExpectOffline();

  // The return type is spelled out because a body that only throws would be deduced as void.
  engine.record().answers["Connect"] = []() -> com::Value {
    throw com::ComError(77, "Wrong password", " S ");
  };
  shell.window->connect = [](cSinchronize& client) { LogOn(client); };
  tools().Click("ID_ConnectDisconnect");
  ExpectOffline();
}

TEST_F(ConnectionCommands, AConnectionErrorOfTheNotifierEndsTheConnection) {
  tools().Click("ID_ConnectDisconnect");
  ASSERT_TRUE(app().GetSynchronize().IsConnected());
  app().oNotifier().DisconnectByError();
  ExpectOffline();
  EXPECT_EQ(app().GetSynchronize().Url(), "");
}

TEST_F(ConnectionCommands, PublishingSavesFirstAndOpensNothingWhenTheSaveFails) {
  // A new document with no file: the save asks for a name, and the user cancels.
  shell.window->newProcessDialog.accept = true;
  shell.window->newProcessDialog.name = "Unsaved";
  tools().Click("ID_New");
  ASSERT_NE(app().ActiveDocument(), nullptr);
  tools().Click("ID_Synchronize");
  // -1 means no such entry; this has to be checked before the second publishing, which writes the
  // same one.
  EXPECT_EQ(shell.journal.indexOf("publish dialog shown"), -1);

  // A saved document is saved again and published.
  OpenExample();
  tools().Click("ID_Synchronize");
  EXPECT_NE(shell.journal.indexOf("publish dialog shown"), -1);
}

TEST_F(ConnectionCommands, TheManagerOpensOverTheProgramsOneClient) {
  tools().Click("ID_ManageProcesses");
  EXPECT_NE(shell.journal.indexOf("process manager shown"), -1);
}

}  // namespace
