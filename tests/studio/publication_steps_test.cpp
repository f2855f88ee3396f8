// Publishing the open process to the test repository server as a new version or over a listed
// one, through the real repository engine and SOAP client, and what the document's publication
// record and its file hold afterwards.
#include "publication_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "cServer.h"
#include "cServers.h"
#include "cSinchronize.h"
#include "document_home.h"
#include "repository_session.h"
#include "repository_test_server.h"

namespace {

using studio_test::DocumentHome;

// The publish dialog's side: a list of `rows` versions with `current` selected, and a log. It
// asks the server at once over the steps' own connection; with `holding` set it keeps the call
// instead, for the test to answer or give up.
class RecordingHost : public PublicationHost {
 public:
  RecordingHost(cDocument*& pDocument, cSinchronize& pSinchronize)
      : document_(pDocument), sinchronize_(pSinchronize) {}
  void SetBusy(bool pBusy) override { log.push_back(pBusy ? "busy" : "ready"); }
  void FillVersions() override { log.push_back("fill"); }
  int32_t RowCount() override { return rows; }
  int32_t CurrentRow() override { return current; }
  int32_t VersionOfRow(int32_t pRow) override { return versions.at(static_cast<size_t>(pRow)); }
  std::string Caption() override { return "Synchronize"; }
  void SaveDocument() override {
    log.push_back("save");
    document_->DocSave(false);
  }
  void Ask(std::function<void(cSinchronize&)> pWork, std::function<void()> pThen) override {
    log.push_back("ask");
    if (holding) {
      held = {std::move(pWork), std::move(pThen)};
      return;
    }
    pWork(sinchronize_);
    pThen();
  }
  // Answers the held call.
  void Answer() {
    auto [work, then] = std::move(held);
    held = {};
    work(sinchronize_);
    then();
  }
  bool has(const std::string& entry) const { return std::ranges::find(log, entry) != log.end(); }

  int32_t rows = 0;
  int32_t current = -1;
  std::vector<int32_t> versions;
  std::vector<std::string> log;
  bool holding = false;
  std::pair<std::function<void(cSinchronize&)>, std::function<void()>> held;

 private:
  cDocument*& document_;
  cSinchronize& sinchronize_;
};

// The host's log without its server calls: what the dialog showed.
std::vector<std::string> Shown(std::vector<std::string> log) {
  std::erase(log, "ask");
  return log;
}

// The example's second record, after the one a test may point at the test server.
constexpr const char* kSecondServer = "http://o'neil.example/repo";

constexpr const char* kOrganizations =
    "<Organizations><Organization><OrgId>1</OrgId><UOId>2</UOId><OrgDescription>Acme</OrgDescription>"
    "<Profiles><Profile><PrfId>Buyer</PrfId></Profile></Profiles></Organization></Organizations>";

class PublicationStepsOnServer : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()))
        << sinchronize.GetErrorDescription();
    ASSERT_TRUE(organizations.loadXML(kOrganizations));
  }

  // The example document, its one record naming `firstServerId` instead of another server.
  void OpenExample(const std::string& firstServerId = "http://repo.example/bp") {
    path = Example("Claims.wfz", [&](xml::Document& document) {
      document.selectSingleNode("//Synchronize/Servers/Server/ServerId").setText(firstServerId);
    });
    document = Open(path);
    opened = document.get();
    steps = std::make_unique<PublicationSteps>(sinchronize, *document, host);
    steps->Organizations = organizations.documentElement();
  }

  cServers& Servers() { return *document->GetBusinessProcess()->GetServers(); }
  std::vector<std::string> ServerIds() {
    std::vector<std::string> ids;
    for (const auto& record : Servers().GetServersAsCollection()) ids.push_back(record->GetServerId());
    return ids;
  }
  std::string RecordXml() { return Servers().GetServer(server.Url())->GetXMLNode().xml(); }
  // The stored version, or none.
  std::optional<repotest::StoredVersion> Stored(int32_t pngId, int32_t versionId) {
    for (const auto& version : server.Store().versions)
      if (version.pngId == pngId && version.versionId == versionId) return version;
    return std::nullopt;
  }
  size_t ErrorBoxes() const { return ui.messages.size(); }

  repotest::RepositoryTestServer server;
  cSinchronize sinchronize;
  xml::Document organizations;
  std::string path;
  std::unique_ptr<cDocument> document;
  cDocument* opened = nullptr;
  RecordingHost host{opened, sinchronize};
  std::unique_ptr<PublicationSteps> steps;
};

TEST_F(PublicationStepsOnServer, AFirstPublicationAddsTheRecordSendsItAndSavesTheFile) {
  OpenExample();
  host.rows = 4;
  steps->Active = true;
  steps->NewVersion();

  ASSERT_TRUE(Servers().ExistServer(server.Url())) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(ServerIds(), (std::vector<std::string>{"http://repo.example/bp", kSecondServer, server.Url()}));
  const std::shared_ptr<cServer> record = Servers().GetServer(server.Url());
  const int32_t pngId = record->GetPngId();
  EXPECT_EQ(pngId, 6);  // the sample store holds process 5
  EXPECT_EQ(record->GetVersionId(), 1);
  EXPECT_NE(record->GetDate(), "");
  const std::shared_ptr<cBPUser> user = record->GetUser();
  EXPECT_EQ(
      user->GetUsrId() + "|" + user->GetEMail() + "|" + user->GetCompleteUserName() + "|" + user->GetGender(),
      "ana|ana@example.org|Lopez,Ana|F");
  ASSERT_EQ(record->GetOrganizationsAsCollection().size(), 1u);
  EXPECT_EQ(record->GetOrganizationsAsXML().selectSingleNode("Organization/OrgDescription").text(), "Acme");

  const std::optional<repotest::StoredVersion> stored = Stored(pngId, 1);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->active, 1);
  xml::Document sent;
  ASSERT_TRUE(sent.loadXML(stored->definition));
  const xml::Node sentRecord =
      sent.selectSingleNode("//Synchronize/Servers/Server[PngId='" + std::to_string(pngId) + "']");
  ASSERT_TRUE(sentRecord);
  EXPECT_EQ(sentRecord.xml(), RecordXml());

  EXPECT_EQ(testkit::ReadAll(path), document->GetDocumentAsXML());
  EXPECT_EQ(steps->RecordVersion, 1);
  EXPECT_EQ(steps->RowToSelect, 4);
  EXPECT_EQ(Shown(host.log), (std::vector<std::string>{"busy", "save", "ready", "fill", "ready"}));
  EXPECT_EQ(ErrorBoxes(), 0u);
}

// The server refuses a first publication after it was sent: the server may have stored it
// whatever it answered, so the document keeps the process's record, unconfirmed, saved with it,
// and the user is told so with the server's reason. The next publication asks the server for
// that process first and, not finding it, sends the same process and version again.
TEST_F(PublicationStepsOnServer, ARefusedFirstPublicationKeepsItsRecordUnconfirmedForTheNextOne) {
  OpenExample();
  steps->texts.unconfirmed = "unconfirmed %2 of %1: %3";
  const size_t storedBefore = server.Store().versions.size();
  server.Fail("BusinessProcessAdd", {-2147220900, "The repository is read-only.", "Repo.Add"});
  steps->NewVersion();

  EXPECT_EQ(ServerIds(), (std::vector<std::string>{"http://repo.example/bp", kSecondServer, server.Url()}));
  const std::shared_ptr<cServer> record = Servers().GetServer(server.Url());
  EXPECT_TRUE(record->GetXMLNode().hasAttribute("Unconfirmed"));
  const int32_t pngId = record->GetPngId();
  EXPECT_EQ(testkit::ReadAll(path), document->GetDocumentAsXML());
  EXPECT_EQ(server.Store().versions.size(), storedBefore);
  ASSERT_EQ(ErrorBoxes(), 1u);
  EXPECT_EQ(ui.messages[0].text, "unconfirmed 1 of " + std::to_string(pngId) +
                                     ": The repository is read-only." + "\r\n Last Dll Error : 0");
  ASSERT_FALSE(logger.calls.empty());
  const std::string source = logger.calls.back().source;
  EXPECT_TRUE(source.ends_with(" frmSinchronize.NewVersion() ")) << source;
  EXPECT_TRUE(host.has("save"));
  EXPECT_FALSE(host.has("fill"));
  EXPECT_EQ(host.log.back(), "ready");

  server.Restore();
  ui.messages.clear();
  const auto pngIdsAsked = [&] {
    return std::ranges::count(server.Calls(), std::string("BusinessProcessGetNewPngId"),
                              &repotest::ReceivedCall::operation);
  };
  const auto asked = pngIdsAsked();
  steps->NewVersion();
  EXPECT_EQ(ErrorBoxes(), 0u) << ui.messages[0].text;
  EXPECT_EQ(pngIdsAsked(), asked);
  EXPECT_TRUE(Stored(pngId, 1));
  EXPECT_FALSE(Servers().GetServer(server.Url())->GetXMLNode().hasAttribute("Unconfirmed"));
}

TEST_F(PublicationStepsOnServer, ANewVersionOfAKnownProcessRewritesItsRecordAndIsStored) {
  OpenExample();
  steps->NewVersion();
  ASSERT_EQ(ErrorBoxes(), 0u);
  const int32_t pngId = Servers().GetServer(server.Url())->GetPngId();
  host.rows = 1;
  steps->Active = false;
  steps->NewVersion();

  ASSERT_EQ(ErrorBoxes(), 0u) << ui.messages[0].text;
  EXPECT_EQ(ServerIds(), (std::vector<std::string>{"http://repo.example/bp", kSecondServer, server.Url()}));
  const std::shared_ptr<cServer> record = Servers().GetServer(server.Url());
  EXPECT_EQ(record->GetPngId(), pngId);
  EXPECT_EQ(record->GetVersionId(), 2);
  const std::optional<repotest::StoredVersion> stored = Stored(pngId, 2);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->active, 0);
  EXPECT_NE(stored->definition.find("<VersionId>2</VersionId>"), std::string::npos);
  EXPECT_EQ(steps->RecordVersion, 2);
  EXPECT_EQ(steps->RowToSelect, 1);
  EXPECT_EQ(testkit::ReadAll(path), document->GetDocumentAsXML());
}

// The refused call of each road: the record is the copy taken before it, now placed after the
// example's other record, and the file is not written.
TEST_F(PublicationStepsOnServer, ARefusedNewVersionOrUpdateRestoresTheRecordLast) {
  struct Case {
    const char* operation;
    bool update;
  };
  for (const Case& c :
       {Case{"BusinessProcessUpdateNewVersion", false}, Case{"BusinessProcessUpdate", true}}) {
    SCOPED_TRACE(c.operation);
    server.Restore();
    ui.messages.clear();
    OpenExample(server.Url());
    const std::string before = testkit::ReadAll(path);
    const std::string saved = RecordXml();

    server.Fail(c.operation, {-2147220900, "Refused.", "Repo"});
    host.current = 0;
    host.versions = {3};
    c.update ? steps->UpdateVersion() : steps->NewVersion();

    EXPECT_EQ(ErrorBoxes(), 1u);
    EXPECT_EQ(ServerIds(), (std::vector<std::string>{kSecondServer, server.Url()}));
    EXPECT_EQ(RecordXml(), saved);
    EXPECT_EQ(testkit::ReadAll(path), before);
    ASSERT_FALSE(logger.calls.empty());
    const std::string location =
        c.update ? " frmSinchronize.UpdateVersion() " : " frmSinchronize.NewVersion() ";
    EXPECT_TRUE(logger.calls.back().source.ends_with(location)) << logger.calls.back().source;
  }
}

TEST_F(PublicationStepsOnServer, AnUpdateOverwritesTheSelectedVersionAndSavesTheRecord) {
  OpenExample();
  steps->NewVersion();
  steps->NewVersion();
  ASSERT_EQ(ErrorBoxes(), 0u);
  const int32_t pngId = Servers().GetServer(server.Url())->GetPngId();
  host.current = 1;
  host.versions = {2, 1};
  host.log.clear();
  steps->RecordVersion = 2;
  steps->UpdateVersion();

  ASSERT_EQ(ErrorBoxes(), 0u) << ui.messages[0].text;
  EXPECT_EQ(Servers().GetServer(server.Url())->GetVersionId(), 1);
  const std::optional<repotest::StoredVersion> stored = Stored(pngId, 1);
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->definition.find("<VersionId>1</VersionId>"), std::string::npos);
  EXPECT_EQ(steps->RowToSelect, 1);
  EXPECT_EQ(steps->RecordVersion, 2);  // the list reads it from the record
  EXPECT_EQ(Shown(host.log), (std::vector<std::string>{"busy", "save", "ready", "fill", "ready"}));
  EXPECT_EQ(testkit::ReadAll(path), document->GetDocumentAsXML());
}

TEST_F(PublicationStepsOnServer, AnUpdateWithNoRowChosenOnlyShowsItsBox) {
  OpenExample(server.Url());
  const std::string saved = RecordXml();
  const size_t callsBefore = server.Calls().size();
  steps->UpdateVersion();

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Must select Business Process To Update first.");
  EXPECT_EQ(ui.messages[0].caption, "Synchronize");
  EXPECT_EQ(server.Calls().size(), callsBefore);
  EXPECT_EQ(RecordXml(), saved);
  EXPECT_EQ(Shown(host.log), (std::vector<std::string>{"ready"}));
}

// A log-on whose user data lacks a value the record takes stops every road before the first
// server call: one box in the dialog's words naming what is missing, nothing taken from the
// server, the document as it was.
TEST_F(PublicationStepsOnServer, ALogOnWithoutAnEMailStopsBeforeAnyIdIsTaken) {
  server.Edit([](repotest::RepositoryStore& store) { store.users[0].answersEMail = false; });
  ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
  struct Case {
    const char* road;
    bool known;
    bool update;
  };
  for (const Case& c : {Case{"first publication", false, false}, Case{"new version", true, false},
                        Case{"update", true, true}}) {
    SCOPED_TRACE(c.road);
    ui.messages.clear();
    OpenExample(c.known ? server.Url() : "http://repo.example/bp");
    steps->texts.missingLogOn = "The log-on lacks %1.";
    const std::string before = document->GetDocumentAsXML();
    const size_t calls = server.Calls().size();
    host.log.clear();
    host.current = 0;
    host.versions = {3};
    c.update ? steps->UpdateVersion() : steps->NewVersion();

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The log-on lacks EMail.");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(ui.messages[0].caption, "Synchronize");
    EXPECT_EQ(server.Calls().size(), calls);
    EXPECT_FALSE(host.has("ask"));
    EXPECT_EQ(host.log.back(), "ready");
    EXPECT_EQ(document->GetDocumentAsXML(), before);
    EXPECT_TRUE(steps->Abandoned().notice.empty());
  }
}

// A publication given up at any of its server calls, while the call is held, tells whether the
// document had gone to the server. Given up before, the document is as it was and nothing is
// left to complete. Given up while it was sent, the document keeps the record of the process
// (a new process's record unconfirmed, and the document saved), and the server's late answer
// that it stored the version completes the record.
TEST_F(PublicationStepsOnServer, APublicationGivenUpKeepsTheRecordOfWhatWasSent) {
  struct Case {
    const char* road;
    bool known;
    int answered;  // server calls answered before the one given up
    bool sending;
  };
  for (const Case& c :
       {Case{"first publication, new id", false, 0, false},
        Case{"first publication, new version", false, 1, false},
        Case{"first publication, sending", false, 2, true},
        Case{"known process, new version", true, 0, false}, Case{"known process, sending", true, 1, true}}) {
    SCOPED_TRACE(c.road);
    OpenExample(c.known ? server.Url() : "http://repo.example/bp");
    steps->texts = {"missing %1", "nothing was sent", "the server may have version %2 of %1", "unconfirmed"};
    const std::string before = document->GetDocumentAsXML();
    const std::string file = testkit::ReadAll(path);
    const size_t stored = server.Store().versions.size();
    host.holding = true;
    host.log.clear();
    steps->NewVersion();
    for (int i = 0; i < c.answered; ++i) host.Answer();
    ASSERT_TRUE(host.held.first);
    const auto record = [&] { return document->GetBusinessProcess()->GetServers()->GetServer(server.Url()); };
    if (c.sending && !c.known) {
      // From the moment it is sent a first publication's record is in the document, unconfirmed.
      ASSERT_NE(record(), nullptr);
      EXPECT_TRUE(record()->GetXMLNode().hasAttribute("Unconfirmed"));
    } else {
      EXPECT_EQ(document->GetDocumentAsXML(), before);
    }
    const PublicationSteps::GivenUp given = steps->Abandoned();
    EXPECT_TRUE(steps->Abandoned().notice.empty());
    host.held = {};
    host.holding = false;
    EXPECT_EQ(server.Store().versions.size(), stored);
    EXPECT_EQ(ErrorBoxes(), 0u);
    if (!c.sending) {
      EXPECT_EQ(given.notice, "nothing was sent");
      EXPECT_FALSE(given.late);
      EXPECT_EQ(document->GetDocumentAsXML(), before);
      EXPECT_EQ(testkit::ReadAll(path), file);
      EXPECT_FALSE(host.has("save"));
      continue;
    }
    ASSERT_NE(record(), nullptr);
    EXPECT_EQ(record()->GetXMLNode().hasAttribute("Unconfirmed"), !c.known);
    EXPECT_EQ(host.has("save"), !c.known);
    if (c.known) {
      EXPECT_EQ(document->GetDocumentAsXML(), before);
    }
    ASSERT_TRUE(given.late);
    given.late(true);
    EXPECT_FALSE(record()->GetXMLNode().hasAttribute("Unconfirmed"));
    EXPECT_NE(document->GetDocumentAsXML(), before);
    EXPECT_EQ(given.notice, "the server may have version " + std::to_string(record()->GetVersionId()) +
                                " of " + std::to_string(record()->GetPngId()));
  }
}

}  // namespace
