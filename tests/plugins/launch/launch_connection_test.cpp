// The wizard's connection page against the test repository server: the address rule, the
// connection log across attempts, the known servers and a TLS peer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConnectPage.h"
#include "LaunchConnection.h"
#include "Registry.h"
#include "cCustomize.h"
#include "cSinchronize.h"
#include "config_folder.h"
#include "qt/dialogs/dialog_ui.h"
#include "qt_app.h"
#include "repository_answers.h"
#include "repository_session.h"
#include "repository_test_server.h"
#include "soap/soap_client.h"
#include "soap_test_server.h"
#include "test_certificate.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using VireoLaunch::ConnectPage;
using VireoLaunch::LaunchConnection;

// These texts are handed to the page through the fixture's WizardTexts, so the tests can compare
// messages and log lines exactly.
constexpr const char* kProgress = "Connecting to the server ...";
constexpr const char* kConnectError = "The server could not be reached.";
constexpr const char* kUrlNoCompleted = "The address is not complete.";
constexpr const char* kTitle = "External Process Wizard";
constexpr const char* kPassword = "s3cret";

// Gives each test a page on a window of its own, a running repository server, a recorder for
// message boxes and a temporary home folder. A test drives the page through its widgets with
// Connect and then looks at the connection, the log, the messages and the calls the server
// received.
class LaunchConnectionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Qt allows no widget before the application object exists, so this comes ahead of the window
    // and the page. The home folder variable is already set by then, since members are constructed
    // before SetUp runs.
    studio_test::App();
    prefs::PrepareConfigFolder();
    studio_test::UseTestServersDirectly();
    // The function captures the fixture, so TearDown has to clear it before the recorder is
    // destroyed.
    dialogs::SetUiServicesSource([this] { return &ui; });
    window = std::make_unique<QWidget>();
    page = MakePage();
  }
  void TearDown() override {
    // The page was built on a reference to the window and has to go first.
    page.reset();
    window.reset();
    dialogs::SetUiServicesSource({});
    // The trusted CA file is held outside the fixture, and a value left behind would carry over
    // into the next test.
    soap::SetTrustedCaFile({});
  }

  std::unique_ptr<ConnectPage> MakePage() {
    auto made = std::make_unique<ConnectPage>(*window, connection, texts);
    // The error log is kept under the home folder, where ExpectNoPasswordInFiles will search it.
    made->errorBox.logErrorPath = home.path() + "/errors";
    made->onConnected = [this] { ++connectedCalls; };
    return made;
  }

  // Types the three values into the page by name, presses "Connect" and waits for the outcome.
  void Connect(const std::string& pUrl, const std::string& pPassword = kPassword) {
    // The widgets are found by object name, and findChild gives null for a name that doesn't
    // exist, so renaming a field on the page breaks this helper.
    window->findChild<QComboBox*>("cmbURL")->setEditText(QString::fromStdString(pUrl));
    window->findChild<QLineEdit*>("txtUser")->setText("ana");
    window->findChild<QLineEdit*>("txtPassword")->setText(QString::fromStdString(pPassword));
    window->findChild<QPushButton*>("cmdConnect")->click();
    QElapsedTimer clock;
    clock.start();
    // The attempt finishes through the event loop, so events must be processed while waiting. The
    // limit of 15 seconds turns a hanging attempt into a failure instead of a blocked run.
    while (page->Busy() && clock.elapsed() < 15000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(1);
    }
    // A failed ASSERT_ leaves only this helper; the calling test goes on with its own checks.
    ASSERT_FALSE(page->Busy());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(page->PanelProgress->isVisible());
    EXPECT_FALSE(page->tmrSyncro->isActive());
  }

  std::vector<std::string> ConnectCalls() const {
    std::vector<std::string> calls;
    // Other operations are skipped. What is kept for each login is its first argument, the user
    // name, or an empty string for a call without arguments.
    for (const repotest::ReceivedCall& call : server.Calls())
      if (call.operation == "Connect") calls.push_back(call.arguments.empty() ? "" : call.arguments.front());
    return calls;
  }

  // Every file the page may have logged into holds no clear password.
  void ExpectNoPasswordInFiles(const std::string& pPassword) const {
    // The search goes through all subfolders of the home folder, so the settings kept there are
    // covered as well as the logs.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(testkit::ReadAll(entry.path().string()).find(pPassword), std::string::npos) << entry.path();
      }
    }
  }

  std::string Log() const { return page->txtErrors->toPlainText().toStdString(); }

  // The folder comes first because the variable below takes its path, and members are destroyed in
  // reverse order.
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  repotest::RepositoryTestServer server;
  std::unique_ptr<QWidget> window;
  // Declared ahead of the page, which works on this same object, so the connection outlives it.
  LaunchConnection connection;
  VireoLaunch::WizardTexts texts{{{"msgProgress", kProgress},
                                  {"msgConnectError", kConnectError},
                                  {"msgUrlNoCompleted", kUrlNoCompleted},
                                  {"msgTitle", kTitle}}};
  std::unique_ptr<ConnectPage> page;
  int connectedCalls = 0;
};

TEST_F(LaunchConnectionTest, ATypedAddressReachesTheServerNormalised) {
  std::string typed = server.Url();
  std::transform(typed.begin(), typed.end(), typed.begin(), ::toupper);
  std::replace(typed.begin(), typed.end(), '/', '\\');
  typed.replace(0, 7, "HTTP://");
  Connect("  " + typed + "//\\/  ");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(connection.IsConnected());
  EXPECT_EQ(connectedCalls, 1);
  // The session must hold the address in the server's own form, not as it was typed.
  EXPECT_EQ(connection.SessionUrl(), server.Url());
  EXPECT_EQ(connection.SessionUser(), "ana");
  EXPECT_EQ(connection.SessionPassword(), kPassword);
  ASSERT_NE(connection.Sinchronize(), nullptr);
  EXPECT_EQ(connection.Sinchronize()->Url(), server.Url());
  EXPECT_EQ(connection.Sinchronize()->ProxyObjectName(), "VireoLaunchLink.Engine");
  // A single entry proves that one press of the button makes one login.
  EXPECT_EQ(ConnectCalls(), std::vector<std::string>{"ana"});
  EXPECT_EQ(page->ErrorLog(), std::string(kProgress) + "\r\n") << "a success writes nothing more";
  EXPECT_EQ(page->txtPassword->echoMode(), QLineEdit::Password);

  // Disconnecting drops the synchronising object and forgets the password, so neither can be used
  // afterwards.
  connection.Disconnect();
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_EQ(connection.Sinchronize(), nullptr);
  EXPECT_EQ(connection.SessionPassword(), "");
}

TEST_F(LaunchConnectionTest, IncompleteAddressesAreRefusedWithoutAnAttempt) {
  // The first address has another scheme and the others name no host. In the last one, nothing but
  // separators and blanks follows the scheme.
  for (const char* typed : {"ftp://x", "http://", "https://", "http:/", "  HTTP:\\\\//  "}) {
    SCOPED_TRACE(typed);
    // The recorder keeps every message, so it is emptied for each address to make the count of one
    // meaningful.
    ui.messages.clear();
    Connect(typed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kUrlNoCompleted);
    EXPECT_EQ(ui.messages[0].caption, kTitle);
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    // The refusal comes before any object is made, unlike an attempt that reaches the server and
    // fails.
    EXPECT_EQ(connection.Sinchronize(), nullptr);
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(page->ErrorLog(), "");
  }
  EXPECT_TRUE(server.Calls().empty());
  EXPECT_EQ(connectedCalls, 0);
}

TEST_F(LaunchConnectionTest, EachAttemptIsLoggedAndAFailureGivesItsError) {
  // The server answers the login with this error, and its number, description and source must turn
  // up in the log as "Error: 5" and the lines after it.
  server.Fail("Connect", {5, "Server gone", "Repository.Connect"});
  Connect(server.Url());
  const std::string first = page->ErrorLog();
  const std::string firstBlock = std::string(kProgress) + "\r\nError: 5\r\nDescription: Server gone";
  EXPECT_EQ(first.substr(0, firstBlock.size()), firstBlock) << first;
  EXPECT_NE(first.find("\r\nSource: Repository.Connect", firstBlock.size()), std::string::npos) << first;
  // The server works normally again, so the second failure comes from the wrong password and not
  // from the error set above.
  server.Restore();
  Connect(server.Url(), "wrong-password");
  const std::string log = page->ErrorLog();
  // Cutting off the length of the first log leaves just what the second attempt added. It opens
  // with a rule of 90 dashes, which the first attempt does not have.
  const std::string second = log.substr(first.size());
  const std::string header = "\r\n" + std::string(90, '-') + "\r\n" + kProgress + "\r\nError: ";
  EXPECT_EQ(second.substr(0, header.size()), header) << log;
  EXPECT_NE(second.find("Description: " + std::string(repotest::kLoginRefusedText)), std::string::npos)
      << log;
  // The text box gives its lines back with a bare line feed, so the CR LF of the log is converted
  // before the two are compared.
  EXPECT_EQ(Log(), QString::fromStdString(log).replace("\r\n", "\n").toStdString());

  EXPECT_FALSE(connection.IsConnected());
  ASSERT_NE(connection.Sinchronize(), nullptr) << "a failed attempt leaves its own object";
  EXPECT_FALSE(connection.Sinchronize()->IsConnected());
  EXPECT_EQ(connectedCalls, 0);
  // Each failed attempt shows one message box with the general text; the details stay in the log.
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const ui::Message& message : ui.messages) {
    EXPECT_EQ(message.text, kConnectError);
    EXPECT_EQ(message.caption, kTitle);
    EXPECT_EQ(message.icon, ui::Icon::Critical);
  }
  EXPECT_EQ(log.find("wrong-password"), std::string::npos);
  ExpectNoPasswordInFiles("wrong-password");
  EXPECT_FALSE(LaunchConnection::ExistServer(cCustomize().GetServers(), server.Url()))
      << "a failed address is not remembered";
}

TEST_F(LaunchConnectionTest, ANewAddressIsRememberedOnceWhateverItsCase) {
  // The stored list may hold servers already, so the test counts from its present size. A new
  // cCustomize is made for each reading, to see what was really stored.
  const size_t before = cCustomize().GetServers().size();
  const int listed = page->cmbURL->count();
  Connect(server.Url());
  EXPECT_EQ(cCustomize().GetServers().size(), before + 1);
  EXPECT_EQ(page->cmbURL->count(), listed) << "the list is refilled only when the page is made again";

  // A new page fills its list from the stored servers, so the address added by the last login
  // appears now.
  page = MakePage();
  ASSERT_EQ(page->cmbURL->count(), listed + 1);
  EXPECT_TRUE(page->ExistServer(server.Url()));
  std::string upper = server.Url();
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  // Upper case and a trailing blank still mean the same server: the login succeeds and the stored
  // list does not grow.
  Connect(upper + " ");
  EXPECT_TRUE(connection.IsConnected());
  EXPECT_EQ(cCustomize().GetServers().size(), before + 1);
  EXPECT_EQ(connectedCalls, 2);
}

// A TLS peer serving the external-process WSDL under "/repo" and answering every call with a
// user document.
class TlsRepository {
 public:
  explicit TlsRepository(const soaptest::Certificate& certificate)
      : server_(std::make_unique<httplib::SSLServer>(certificate.cert.c_str(), certificate.key.c_str())) {
    std::string wsdl = testkit::ReadAll(testkit::Fixture("soap/repository.wsdl"));
    const std::string service = "<service name=\"Korvan2001BP\">";
    // The fixture describes a service of another name, so it is renamed to the one served below.
    // If the service line were not found, replace would throw and the test would stop here.
    wsdl.replace(wsdl.find(service), service.size(), "<service name=\"Korvan2001EP\">");
    // The WSDL names the https address of the same peer, so the calls that follow it also go over
    // TLS.
    server_.ServeWsdl("/repo/DSPEXTSync/Korvan2001EP.WSDL", wsdl, server_.Url("/repo/soap", "https"));
    // Every request gets this reply whatever it asks for, which is enough for a login but checks
    // neither user nor password.
    server_.Answer([](const httplib::Request&, httplib::Response& response) {
      response.set_content(soaptest::ResultEnvelope("ConnectResponse", repotest::FncReturnValue("<User/>")),
                           "text/xml");
    });
  }
  std::string Url() const { return server_.Url("/repo", "https"); }
  size_t Requests() const { return server_.Requests().size(); }

 private:
  soaptest::SoapTestServer server_;
};

TEST_F(LaunchConnectionTest, SecureAddressesConnectOnlyToATrustedCertificate) {
  const soaptest::Certificate local =
      soaptest::MakeCertificate(home.path(), "local", "localhost", "DNS:localhost,IP:127.0.0.1");
  TlsRepository peer(local);
  Connect(peer.Url());
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_NE(page->ErrorLog().find("certificate"), std::string::npos) << page->ErrorLog();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);

  // Naming the certificate itself as the CA file makes it trusted. The same page and peer are used
  // again, so the setting must take effect at the next attempt, without a restart.
  Registry().SetStringKey(HKEY_CURRENT_USER, "Software\\VB and VBA Program Settings\\Korvan Soap\\Config",
                          "CAFile", local.cert);
  Connect(peer.Url());
  EXPECT_TRUE(connection.IsConnected());
  EXPECT_EQ(connection.SessionUrl(), peer.Url());
  // Only the second attempt counts as a connection; the refused one must not have called
  // onConnected.
  EXPECT_EQ(connectedCalls, 1);
  EXPECT_GE(peer.Requests(), 1u);
}

}  // namespace
