// The server-profile picker against the user service, once on the in-memory test repository
// server and once on the spyne peer, an outside SOAP implementation.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cProfiles.h"
#include "frmCrearPerfiles.h"
#include "frmDocument.h"
#include "frmTrees.h"
#include "plugin_host.h"
#include "repository_home.h"
#include "repository_test_server.h"
#include "soap/soap_client.h"
#include "spyne_server.h"
#include "testkit.h"
#include "trees_toolbar.h"
#include "xml/xml.h"

namespace {

using Texts = std::vector<std::string>;

// The log-on that the picker sends to the server; the in-memory server's recorded arguments are
// compared with these same constants.
constexpr const char* kUser = "ana";
constexpr const char* kPassword = "s3cret";
constexpr const char* kUserWsdlPath = "/UsrSync/Korvan2001Prf.WSDL";
constexpr const char* kAsk = "Create the checked profiles in the process?";
constexpr const char* kNoneChecked = "Check at least one profile to create.";

// The test parameter: each TEST_P below runs once per value, and SetUp starts the matching server.
enum class Peer { InMemory, Spyne };

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Peer.
void PrintTo(Peer pPeer, std::ostream* pOut) { *pOut << (pPeer == Peer::InMemory ? "InMemory" : "Spyne"); }

// The picker opened over the user service of either server with the real SOAP client; each
// test acts on the shown dialog through `act`.
class CrearPerfiles : public studio_test::RepositoryHome, public testing::WithParamInterface<Peer> {
 protected:
  void SetUp() override {
    RepositoryHome::SetUp();
    // The call hands back the factory that was installed before, which TearDown puts back; losing
    // it would leave later tests with this setting.
    previousFactory_ = soap::SetSoapClientFactory({});
    if (GetParam() == Peer::InMemory) {
      memory_ = std::make_unique<repotest::RepositoryTestServer>();
      url_ = memory_->Url();
      return;
    }
    // A skip or a fatal failure in SetUp keeps the test body from running, but TearDown still
    // runs, so it has to cope with servers that were never made.
    if (!testkit::SpyneServer::Available()) GTEST_SKIP() << "/usr/bin/python3 cannot import spyne";
    spyne_ = std::make_unique<testkit::SpyneServer>();
    // The constructor alone does not prove that the server listens yet, so the set-up waits until
    // the service description can be fetched before it hands out the address.
    ASSERT_TRUE(spyne_->WaitUntilAnswering(kUserWsdlPath)) << "the spyne server did not answer";
    url_ = spyne_->base();
  }
  void TearDown() override {
    spyne_.reset();
    memory_.reset();
    soap::SetSoapClientFactory(previousFactory_);
    RepositoryHome::TearDown();
  }

  // What Abrir answers for `password` while `act` works on the shown dialog; a dialog that
  // `act` leaves open is cancelled.
  std::string Pick(const std::string& password, const std::function<void(frmCrearPerfiles&)>& act) {
    frmCrearPerfiles dialog;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!dialog.isVisible()) return;
      // Stopped before `act`, so that events handled during its clicks cannot bring a second tick
      // and run it again.
      poll.stop();
      shown_ = true;
      act(dialog);
      // Without this a dialog that `act` leaves open would keep Abrir waiting and hang the test.
      if (dialog.isVisible()) dialog.reject();
    });
    // Cleared on each call because one test may call Pick several times.
    shown_ = false;
    poll.start();
    return dialog.Abrir(url_, kUser, password);
  }

  static Texts Rows(const frmCrearPerfiles& dialog) {
    Texts rows;
    for (int i = 0; i < dialog.lstProfiles->topLevelItemCount(); ++i)
      rows.push_back(dialog.lstProfiles->topLevelItem(i)->text(0).toStdString());
    return rows;
  }
  static void Check(frmCrearPerfiles& dialog, int row) {
    dialog.lstProfiles->topLevelItem(row)->setCheckState(0, Qt::Checked);
  }
  static Texts Checked(const frmCrearPerfiles& dialog) {
    Texts checked;
    for (int i = 0; i < dialog.lstProfiles->topLevelItemCount(); ++i)
      if (dialog.lstProfiles->topLevelItem(i)->checkState(0) == Qt::Checked)
        checked.push_back(dialog.lstProfiles->topLevelItem(i)->text(0).toStdString());
    return checked;
  }
  Texts MessageTexts() const {
    Texts texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    return texts;
  }

  // At most one of the two servers is set. Tests use a non-null `memory_` as the sign that they
  // run on the in-memory server.
  std::unique_ptr<repotest::RepositoryTestServer> memory_;
  std::unique_ptr<testkit::SpyneServer> spyne_;
  std::string url_;
  bool shown_ = false;

 private:
  soap::SoapClientFactory previousFactory_;
};

TEST_P(CrearPerfiles, CheckingTheFirstAndThirdRowsAnswersTheirIdsInListOrder) {
  const std::string picked = Pick(kPassword, [&](frmCrearPerfiles& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "New Profiles from the Server");
    EXPECT_EQ(dialog.lstProfiles->headerItem()->text(0).toStdString(), "Profiles");
    EXPECT_TRUE(dialog.lstProfiles->isColumnHidden(1));
    EXPECT_EQ(Rows(dialog), (Texts{"P1", "P2", "P3"}));
    // The description sits in the hidden second column; its ampersand has to come through the XML
    // escaping of both servers unchanged.
    EXPECT_EQ(dialog.lstProfiles->topLevelItem(1)->text(1).toStdString(), "Clerks & Co");
    EXPECT_TRUE(Checked(dialog).empty()) << "rows come unchecked";
    Check(dialog, 0);
    Check(dialog, 2);
    dialog.cmdCrear->click();
  });
  EXPECT_TRUE(shown_);
  // Each id is followed by a comma, the last one too: rows 0 and 2 give "P1," and "P3,".
  EXPECT_EQ(picked, "P1,P3,");
  // No answer is queued here and the ids still come back, so the recording UI's reply without a
  // queued answer lets the creation go ahead.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kAsk);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].caption, "New Profiles from the Server");
  // The call record exists on the in-memory server only. One call in all means that ticking rows
  // and pressing Create do not go back to the server.
  if (memory_) {
    const std::vector<repotest::ReceivedCall> calls = memory_->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "GetAllNode");
    EXPECT_EQ(calls[0].arguments, (Texts{kUser, kPassword, "false", "false", "", "", ""}));
  }
}

TEST_P(CrearPerfiles, CreateKeepsTheDialogOpenUntilAConfirmedRowIsChecked) {
  const std::string picked = Pick(kPassword, [&](frmCrearPerfiles& dialog) {
    dialog.cmdMarcar->click();
    EXPECT_EQ(Checked(dialog), (Texts{"P1", "P2", "P3"}));
    dialog.cmdDesmarcar->click();
    EXPECT_TRUE(Checked(dialog).empty());
    dialog.cmdCrear->click();
    EXPECT_TRUE(dialog.isVisible()) << "none checked";
    // The order matters: the question comes first even with nothing checked, and only after it is
    // the user told to check a row.
    EXPECT_EQ(MessageTexts(), (Texts{kAsk, kNoneChecked}));
    EXPECT_EQ(ui.messages[1].icon, ui::Icon::Information);

    Check(dialog, 1);
    // The queued answer serves the next question. After No the dialog stays, row P2 keeps its
    // check, and the messages are the question, the notice and the question again: three.
    ui.answers.push_back(ui::Answer::No);
    dialog.cmdCrear->click();
    EXPECT_TRUE(dialog.isVisible()) << "answered No";
    EXPECT_EQ(Checked(dialog), Texts{"P2"});
    EXPECT_EQ(ui.messages.size(), 3u);

    ui.answers.push_back(ui::Answer::Yes);
    dialog.cmdCrear->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  // P2 was checked before the refused attempt and not touched since, so this also shows that No
  // does not lose the selection.
  EXPECT_EQ(picked, "P2,");
}

TEST_P(CrearPerfiles, CancelAndTheCloseBoxAnswerNothing) {
  const std::vector<std::function<void(frmCrearPerfiles&)>> closings = {
      [](frmCrearPerfiles& dialog) { dialog.cmdCancelar->click(); },
      [](frmCrearPerfiles& dialog) { dialog.close(); },
  };
  for (const auto& closing : closings) {
    const std::string picked = Pick(kPassword, [&](frmCrearPerfiles& dialog) {
      // A row is checked first, so that the empty answer proves the closing discards a selection
      // and does not merely reflect that none was made.
      Check(dialog, 0);
      closing(dialog);
      // Tested inside the callback because Pick rejects a dialog left open, which would hide a
      // closing that did nothing.
      EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(shown_);
    EXPECT_EQ(picked, "");
  }
  EXPECT_TRUE(ui.messages.empty());
}

// The server is asked before the dialog shows: a refusal is reported once, through the central
// reporter, and the dialog never opens.
TEST_P(CrearPerfiles, AFailedCallIsReportedAndTheDialogDoesNotOpen) {
  // The callback has nothing to do: if the dialog did open, Pick would cancel it and `shown_`
  // would be true.
  const std::string picked = Pick("wrong", [](frmCrearPerfiles&) {});
  EXPECT_FALSE(shown_);
  EXPECT_EQ(picked, "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_NE(ui.messages[0].text.find("Invalid user or password."), std::string::npos) << ui.messages[0].text;
  ASSERT_FALSE(logger.calls.empty());
  const std::string source = logger.calls[0].source;
  // The locations run from the inner method to the outer one, so Form_Load stands before the Abrir
  // that led to it. Only the end of the source is compared, since the text before it comes from
  // deeper layers.
  const std::string tail = " frmCrearPerfiles.Form_Load()  frmCrearPerfiles.Abrir() ";
  ASSERT_GE(source.size(), tail.size()) << source;
  EXPECT_EQ(source.substr(source.size() - tail.size()), tail) << source;
}

// The generator supplies the last part of the test name, as in
// "Servers/CrearPerfiles.CancelAndTheCloseBoxAnswerNothing/Spyne"; GoogleTest accepts only
// letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Servers, CrearPerfiles, testing::Values(Peer::InMemory, Peer::Spyne),
                         [](const testing::TestParamInfo<Peer>& info) {
                           return std::string(info.param == Peer::InMemory ? "InMemory" : "Spyne");
                         });

// The in-memory server's own cases: an empty list, and an address without the user service.
class CrearPerfilesInMemory : public studio_test::RepositoryHome {
 protected:
  void SetUp() override {
    RepositoryHome::SetUp();
    previousFactory_ = soap::SetSoapClientFactory({});
  }
  void TearDown() override {
    soap::SetSoapClientFactory(previousFactory_);
    RepositoryHome::TearDown();
  }
  soap::SoapClientFactory previousFactory_;
};

TEST_F(CrearPerfilesInMemory, AnEmptyListShowsTheNoProfilesTextAndStaysOpen) {
  repotest::RepositoryStore store = repotest::SampleStore();
  store.profiles.clear();
  repotest::RepositoryTestServer server(store);
  frmCrearPerfiles dialog;
  bool stayedOpen = false;
  // Queued before Abrir because Abrir blocks; the final click on Cancel is what lets it return.
  QTimer::singleShot(0, &dialog, [&] {
    dialog.cmdCrear->click();
    stayedOpen = dialog.isVisible();
    dialog.cmdCancelar->click();
  });
  EXPECT_EQ(dialog.Abrir(server.Url(), kUser, kPassword), "");
  EXPECT_TRUE(stayedOpen);
  // One message in all: with no rows, Create brings neither the question nor the request to check
  // a profile.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The server has no profiles to add.");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
}

TEST_F(CrearPerfilesInMemory, AnAddressWithoutTheUserServiceIsReported) {
  repotest::RepositoryTestServer server;
  frmCrearPerfiles dialog;
  bool shown = false;
  // The dialog is the timer's context object, so a timer still pending when the dialog is
  // destroyed is dropped and never touches the dead locals it captured.
  QTimer::singleShot(0, &dialog, [&] {
    shown = true;
    dialog.reject();
  });
  EXPECT_EQ(dialog.Abrir(server.Url() + "/elsewhere", kUser, kPassword), "");
  EXPECT_FALSE(shown);
  EXPECT_EQ(ui.messages.size(), 1u);
  // The count above is an EXPECT and does not stop the test, so at() is used: on an empty list it
  // throws, where operator[] would be undefined.
  EXPECT_EQ(ui.messages.at(0).icon, ui::Icon::Critical);
}

// A log-on to the in-memory server as "ana".
class ServerConnection : public VireoStudio::RepositoryConnection {
 public:
  explicit ServerConnection(std::string url) : url_(std::move(url)) {}
  bool IsConnected() const override { return true; }
  std::string Url() const override { return url_; }
  std::string UsrId() const override { return kUser; }
  std::string Password() const override { return kPassword; }

 private:
  std::string url_;
};

class DocumentServerProfiles : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    // Qt allows no widget before its application object exists, so this comes first.
    studio_test::App();
    StudioHome::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    previousFactory_ = soap::SetSoapClientFactory({});
  }
  void TearDown() override {
    soap::SetSoapClientFactory(previousFactory_);
    StudioHome::TearDown();
  }
  soap::SoapClientFactory previousFactory_;
};

// The document window's trees panel opens the picker: every server profile checked, the ones
// the process lacks are created and the one it holds is skipped.
TEST_F(DocumentServerProfiles, TheTreesPanelCreatesTheCheckedProfilesItLacks) {
  repotest::RepositoryTestServer server;
  const ServerConnection connection(server.Url());
  xml::Document doc;
  ASSERT_TRUE(doc.load(testkit::Fixture("studio/trees_profile_commands.xml"))) << doc.parseError().reason;
  auto profiles = std::make_shared<cProfiles>();
  // The profiles work on this document's own nodes, which is why the created ones can be read back
  // from `doc` at the end; `doc` is declared before the window and outlives it.
  profiles->SetProfilesXML(doc.documentElement());
  frmDocument window;
  window.FillProfiles(profiles);
  window.trees()->SetConnection(connection);
  bool picked = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // The panel makes the picker itself, so the test has no pointer to it and looks for the active
    // modal window; the cast passes over a modal window of another type.
    auto* picker = dynamic_cast<frmCrearPerfiles*>(QApplication::activeModalWidget());
    if (!picker) return;
    poll.stop();
    picked = true;
    picker->cmdMarcar->click();
    picker->cmdCrear->click();
  });
  poll.start();
  // The trigger returns only after the picker has closed, so the poll must already be running.
  window.trees()->ssToolTrees().Action("ID_Profile_Server")->trigger();
  EXPECT_TRUE(picked);
  Texts ids;
  for (const xml::Node& id : doc.selectNodes("/Profiles/Profile/PrfId")) ids.push_back(id.text());
  // P2 appears once and keeps its place, while P1 and P3 are added at the end in the server's
  // order.
  EXPECT_EQ(ids, (Texts{"Sales", "ADMIN", "P2", "P1", "P3"}));
}

}  // namespace
