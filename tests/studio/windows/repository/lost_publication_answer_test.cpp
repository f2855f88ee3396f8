// A first publication whose answer never comes back although the server stored the process: the
// test repository server loses the answer after storing (HTTP 502), or stalls past the
// connection's time-out. In both languages the publish dialog tells, in the interface language,
// that the server may already hold the process and that the next publication will find it; the
// document keeps the process's record, unconfirmed and saved; and the next publication finds the
// process on the server, so that the server holds one process.
#include <gtest/gtest.h>

#include <QToolButton>
#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "cBusinessProcess.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "cServer.h"
#include "cServers.h"
#include "frmSynchronize.h"
#include "repository_road_home.h"
#include "repository_test_server.h"
#include "stall_watch.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using std::chrono::milliseconds;

// The connection's time-out, in seconds, and how long the stalled server takes past it.
constexpr int32_t kTimeOutSeconds = 2;
constexpr milliseconds kStall{4500};

class LostPublicationAnswer : public studio_test::RepositoryRoadHome {
 protected:
  // Connects with the short time-out.
  void ConnectWithShortTimeOut() {
    studio_test::UseTestServersDirectly();
    cConnectionSettings connection;
    connection.SetConnectionXML(cCustomize().GetConnection());
    connection.SetTimeOut(kTimeOutSeconds);
    cCustomize().SetConnection(connection.GetConnectionXML());
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()))
        << sinchronize.GetErrorDescription();
  }

  // Opens the publish dialog over the document, waits for its first activation and presses New
  // Version; then waits until the publication is over.
  void PublishNewVersion(cDocument& document) {
    const size_t organisations = CallsOf("OrganizationsGetAll");
    const size_t listings = CallsOf("BusinessProcessGetOneAllVersions");
    frmSynchronize dialog;
    dialog.oSinchronize = &sinchronize;
    dialog.oDocument = &document;
    dialog.show();
    WaitFor([&] {
      return (CallsOf("OrganizationsGetAll") > organisations ||
              CallsOf("BusinessProcessGetOneAllVersions") > listings) &&
             !dialog.Waiting() && !dialog.findChild<frmSynOrganizations*>();
    });
    const size_t adds = CallsOf("BusinessProcessAdd") + CallsOf("BusinessProcessUpdateNewVersion");
    dialog.cmdNewVersion->click();
    WaitFor([&] {
      return CallsOf("BusinessProcessAdd") + CallsOf("BusinessProcessUpdateNewVersion") > adds &&
             !dialog.Waiting();
    });
    QTest::qWait(30);
    dialog.close();
  }

  // The versions the server holds of each process but the sample's process 5.
  std::multiset<int32_t> StoredProcesses() const {
    std::multiset<int32_t> processes;
    for (const repotest::StoredVersion& version : server.Store().versions)
      if (version.pngId != 5) processes.insert(version.pngId);
    return processes;
  }

  size_t CallsOf(const std::string& operation) const { return studio_test::CallsOf(server, operation); }
};

TEST_F(LostPublicationAnswer, TheRecordStaysUnconfirmedAndTheNextPublicationFindsTheProcess) {
  enum class Loss { Lost, Stalled };
  for (const char* language : {"English", "Spanish"})
    for (const Loss loss : {Loss::Lost, Loss::Stalled}) {
      SCOPED_TRACE(std::string(loss == Loss::Lost ? "answer lost" : "server slower than the time-out") +
                   " in " + language);
      UseLanguage(language, testkit::DataPath("languages"));
      server.Restore();
      server.Edit([](repotest::RepositoryStore& store) { store = repotest::SampleStore(); });
      ui.messages.clear();
      logger.calls.clear();
      ConnectWithShortTimeOut();
      const std::string path = Example("Claims.wfz", [](xml::Document&) {});
      std::unique_ptr<cDocument> document = Open(path);
      const auto record = [&] {
        return document->GetBusinessProcess()->GetServers()->GetServer(server.Url());
      };
      const size_t pngIdsAsked = CallsOf("BusinessProcessGetNewPngId");

      if (loss == Loss::Lost)
        server.LoseAnswer("BusinessProcessAdd");
      else
        server.Stall("BusinessProcessAdd", kStall);
      PublishNewVersion(*document);
      const int32_t pngId = server.Store().lastIssuedPngId;
      ASSERT_GT(pngId, 5);

      // The document keeps the process's record, unconfirmed, and its file holds it.
      ASSERT_NE(record(), nullptr);
      EXPECT_EQ(record()->GetPngId(), pngId);
      EXPECT_TRUE(record()->GetXMLNode().hasAttribute("Unconfirmed"));
      xml::Document file;
      ASSERT_TRUE(file.load(path));
      const xml::Node filed = file.selectSingleNode("//Synchronize/Servers/Server[last()]");
      EXPECT_EQ(filed.selectSingleNode("PngId").text(), std::to_string(pngId));
      EXPECT_TRUE(filed.hasAttribute("Unconfirmed"));

      // One box in the interface language: the server may hold the process, the next
      // publication will find it, and why the answer did not confirm it.
      ASSERT_EQ(ui.messages.size(), 1u);
      std::string reason = loss == Loss::Lost
                               ? studio_test::LanguageText("RepositoryAnswers", "msgHttpStatusBare")
                               : studio_test::LanguageText("RepositoryAnswers", "msgTimedOut");
      reason.replace(reason.find("%1"), 2,
                     loss == Loss::Lost ? "502" : std::to_string(kTimeOutSeconds) + " s");
      std::string failed = studio_test::LanguageText("RepositoryAnswers", "msgFailedCall");
      failed.replace(failed.find("%1"), 2, "BusinessProcessAdd");
      failed.replace(failed.find("%2"), 2, server.Url());
      failed.replace(failed.find("%3"), 2, reason);
      std::string expected = studio_test::LanguageText("frmSynchronize", "msgPublishUnconfirmed");
      for (size_t at; (at = expected.find("%1")) != std::string::npos;)
        expected.replace(at, 2, std::to_string(pngId));
      expected.replace(expected.find("%2"), 2, "1");
      expected.replace(expected.find("%3"), 2, failed);
      EXPECT_EQ(ui.messages[0].text, expected);
      EXPECT_FALSE(logger.calls.empty());

      // The stalled server stores the process once its time comes.
      WaitFor([&] { return StoredProcesses().count(pngId) == 1; });
      server.Restore();
      ui.messages.clear();
      PublishNewVersion(*document);
      EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
      EXPECT_EQ(StoredProcesses(), (std::multiset<int32_t>{pngId, pngId}));
      EXPECT_EQ(CallsOf("BusinessProcessGetNewPngId"), pngIdsAsked + 1);
      ASSERT_NE(record(), nullptr);
      EXPECT_EQ(record()->GetPngId(), pngId);
      EXPECT_EQ(record()->GetVersionId(), 2);
      EXPECT_FALSE(record()->GetXMLNode().hasAttribute("Unconfirmed"));
      studio_test::ReleaseAndSettle(server);
    }
}

}  // namespace
