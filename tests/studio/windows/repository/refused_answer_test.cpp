// The repository windows against a test repository server whose answer to one call is bad: an
// empty value, a value of the wrong type, an HTML page with status 500, an empty answer, a Fault
// without a code, an envelope cut short. Over the publish dialog, the version manager, its local
// copy and the organisations dialog, in both languages: one box that says in the interface
// language which call, which server and what was wrong (the value as plain text), never the
// platform's text of an error number, and neither the document, its file nor a local copy
// changed.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "General.h"
#include "cBPOrganizations.h"
#include "cBusinessProcess.h"
#include "cProfiles.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "frmManageProcess.h"
#include "frmSynOrganizations.h"
#include "frmSynchronize.h"
#include "fs/files.h"
#include "repository_road_home.h"
#include "repository_test_server.h"
#include "soap/soap_error.h"
#include "stall_watch.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using repotest::HttpAnswer;
using repotest::RepositoryTestServer;

constexpr const char* kHtmlPage =
    "<!DOCTYPE html><html><head><title>Internal Server Error</title></head>"
    "<body><h1>Internal Server Error</h1><p>The store is down &amp; restarting.</p></body></html>";
constexpr const char* kFaultWithoutCode =
    "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<s:Body><s:Fault><faultstring>The store is locked</faultstring></s:Fault></s:Body></s:Envelope>";

// The value edit that gives the first element `name` of a process answer the text `text`.
std::function<std::string(const std::string&)> WithFirst(const char* name, const char* text) {
  return [name, text](const std::string& value) {
    xml::Document answer;
    if (!answer.loadXML(value)) return value;
    if (const xml::Node field = answer.selectSingleNode(std::string("//") + name)) field.setText(text);
    return answer.documentElement().xml();
  };
}

// One bad answer: what it is, what of it the box must show (empty when nothing), whether only a
// process answer can carry it, the one road that reads it (none: every road), and how the
// server is made to send it for an operation.
struct BadAnswer {
  const char* what;
  const char* shown;
  bool processField;
  const char* road;
  std::function<void(RepositoryTestServer&, const std::string&)> make;
};

const std::vector<BadAnswer>& BadAnswers() {
  static const std::vector<BadAnswer> answers = {
      {"an empty value", "", false, nullptr,
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditValue(op, [](const std::string&) { return std::string(); });
       }},
      {"VersionId v1", "v1", true, nullptr,
       [](RepositoryTestServer& s, const std::string& op) { s.EditValue(op, WithFirst("VersionId", "v1")); }},
      {"DateValue ayer", "ayer", true, nullptr,
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditValue(op, WithFirst("DateValue", "ayer"));
       }},
      {"Active si", "si", true, nullptr,
       [](RepositoryTestServer& s, const std::string& op) { s.EditValue(op, WithFirst("Active", "si")); }},
      {"PngId abc", "abc", true, nullptr,
       [](RepositoryTestServer& s, const std::string& op) { s.EditValue(op, WithFirst("PngId", "abc")); }},
      {"an HTML page with status 500", "The store is down & restarting.", false, nullptr,
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditAnswer(op, [](HttpAnswer& a) { a = {500, "text/html", kHtmlPage}; });
       }},
      {"an empty answer with status 200", "", false, nullptr,
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditAnswer(op, [](HttpAnswer& a) { a.body.clear(); });
       }},
      {"a Fault without a code", "The store is locked", false, nullptr,
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditAnswer(op, [](HttpAnswer& a) { a = {500, "text/xml", kFaultWithoutCode}; });
       }},
      {"an envelope cut short", "", false, nullptr,
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditAnswer(op, [](HttpAnswer& a) { a.body.resize(a.body.size() * 2 / 3); });
       }},
      {"a new version id doce", "doce", false, "PublishNewVersion",
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditValue(op, [](const std::string&) { return std::string("doce"); });
       }},
      {"a process answer without the version asked for", "", false, "LocalCopy",
       [](RepositoryTestServer& s, const std::string& op) {
         s.EditValue(op, [](const std::string&) { return std::string("<Processes/>"); });
       }},
  };
  return answers;
}

// A road of the repository windows to one server call.
struct Road {
  const char* name;
  const char* operation;
  bool processAnswer;
  friend void PrintTo(const Road& pRoad, std::ostream* pOut) { *pOut << pRoad.name; }
};

class RefusedAnswer : public studio_test::RepositoryRoadHome, public testing::WithParamInterface<Road> {
 protected:
  // The example opened, its first record naming this server for process 5 at version 2.
  void OpenKnownExample() {
    path_ = Example("Claims.wfz", [&](xml::Document& document) {
      const xml::Node record = document.selectSingleNode("//Synchronize/Servers/Server");
      record.selectSingleNode("ServerId").setText(server.Url());
      record.selectSingleNode("PngId").setText("5");
      record.selectSingleNode("VersionId").setText("2");
    });
    document_ = Open(path_);
  }

  // The publish dialog over the known example; with `publish` its New Version is pressed once
  // the versions are listed (then the bad answer is the new version's id).
  void RunPublishDialog(bool publish, const BadAnswer& bad) {
    frmSynchronize dialog;
    dialog.oSinchronize = &sinchronize;
    dialog.oDocument = document_.get();
    if (!publish) bad.make(server, GetParam().operation);
    dialog.show();
    AnswerOf("BusinessProcessGetOneAllVersions", [&] { return dialog.Waiting(); });
    if (publish) {
      bad.make(server, GetParam().operation);
      dialog.cmdNewVersion->click();
      AnswerOf(GetParam().operation, [&] { return dialog.Waiting(); });
    }
  }

  // The version manager, its process list in, then the road's own step.
  void RunManager(const BadAnswer& bad) {
    const std::string operation = GetParam().operation;
    frmManageProcess window;
    window.oSinchronize = &sinchronize;
    const auto waiting = [&] { return window.Waiting(); };
    if (operation == "BusinessProcessGetAll45") bad.make(server, operation);
    window.show();
    AnswerOf("BusinessProcessGetAll45", waiting);
    if (operation != "BusinessProcessGetAll45") {
      QTreeWidgetItem* folder = window.TreeProcess->topLevelItem(0)->child(0);
      if (operation == "BusinessProcessGetOneAllVersions") bad.make(server, operation);
      window.TreeProcess->setCurrentItem(folder);
      folder->setExpanded(true);
      AnswerOf("BusinessProcessGetOneAllVersions", waiting);
      if (operation == "BusinessProcessGetOne") {
        bad.make(server, operation);
        window.TreeProcess->setCurrentItem(folder->child(0));
        ui.files = {localCopy_};
        window.findChild<QAction*>("ID_LocalCopy")->trigger();
        AnswerOf(operation, waiting);
      }
    }
    window.close();
  }

  void RunOrganisations(const BadAnswer& bad) {
    bad.make(server, GetParam().operation);
    frmSynOrganizations dialog;
    dialog.oSinchronize = &sinchronize;
    dialog.oOrganizations = std::make_shared<cBPOrganizations>();
    dialog.oOrganizations->MakeOrganizationsXML();
    dialog.oProfiles = document_->GetBusinessProcess()->GetProfiles();
    dialog.show();
    AnswerOf("OrganizationsGetAll", [&] { return dialog.Waiting(); });
  }

  void Run(const BadAnswer& bad) {
    const std::string road = GetParam().name;
    if (road == "PublishListing" || road == "PublishNewVersion")
      RunPublishDialog(road == "PublishNewVersion", bad);
    else if (road == "Organisations")
      RunOrganisations(bad);
    else
      RunManager(bad);
  }

  // The box shown: in the interface language's words, naming the call and the server and what
  // of the answer was wrong, with no platform text of an error number and no escaped markup.
  void ExpectWordedBox(const BadAnswer& bad) {
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& box = ui.messages[0].text;
    EXPECT_NE(box.find(GetParam().operation), std::string::npos) << box;
    EXPECT_NE(box.find(server.Url()), std::string::npos) << box;
    bool framed = false;
    for (const char* key : {"msgUnreadableAnswer", "msgFailedCall"}) {
      const std::string frame = studio_test::LanguageText("RepositoryAnswers", key);
      framed = framed || (!frame.empty() && box.find(frame.substr(0, frame.find('%'))) != std::string::npos);
    }
    EXPECT_TRUE(framed) << box;
    if (*bad.shown) {
      EXPECT_NE(box.find(bad.shown), std::string::npos) << box;
    }
    for (const int32_t number : {int32_t(com::kInvalidProcedureCall), int32_t(com::kOverflow),
                                 int32_t(com::kTypeMismatch), int32_t(com::kObjectNotSet)})
      EXPECT_EQ(box.find(com::PlatformDescription(number)), std::string::npos) << box;
    for (const char* escaped : {"&lt;", "&gt;", "&amp;", "&quot;"})
      EXPECT_EQ(box.find(escaped), std::string::npos) << box;
    // The sentence alone: no error number and no routine it passed through.
    for (const char* line : {"Error: ", "Source: ", "cSinchronize."})
      EXPECT_EQ(box.find(line), std::string::npos) << box;
    EXPECT_EQ(ui.messages[0].caption, VireoStudio::General::ApplicationTitle) << box;
  }

  size_t CallsOf(const std::string& operation) const { return studio_test::CallsOf(server, operation); }
  // Waits until one more request of `operation` has reached the server and the window no
  // longer waits for it, then lets the answer's handling run.
  void AnswerOf(const std::string& operation, const std::function<bool()>& waiting) {
    const size_t before = answered_[operation];
    WaitFor([&] { return CallsOf(operation) > before && !waiting(); });
    answered_[operation] = CallsOf(operation);
    QTest::qWait(30);
  }

  std::map<std::string, size_t> answered_;
  std::string path_;
  std::unique_ptr<cDocument> document_;
  testkit::TempDir copies_;
  std::string localCopy_ = copies_.path() + "/copy";
};

TEST_P(RefusedAnswer, IsToldInWordsAndChangesNothing) {
  ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
  OpenKnownExample();
  const std::string document = document_->GetDocumentAsXML();
  const std::string file = testkit::ReadAll(path_);
  const size_t stored = server.Store().versions.size();
  for (const BadAnswer& bad : BadAnswers()) {
    if ((bad.processField && !GetParam().processAnswer) ||
        (bad.road && std::string(bad.road) != GetParam().name))
      continue;
    std::vector<std::string> boxes;
    for (const char* language : {"English", "Spanish"}) {
      SCOPED_TRACE(std::string(bad.what) + " in " + language);
      UseLanguage(language, testkit::DataPath("languages"));
      server.Restore();
      ui.messages.clear();
      ui.saveChoices.clear();
      logger.calls.clear();
      const size_t calls = server.Calls().size();
      Run(bad);
      ASSERT_GT(server.Calls().size(), calls);
      ExpectWordedBox(bad);
      if (!ui.messages.empty()) boxes.push_back(ui.messages[0].text);
      EXPECT_FALSE(logger.calls.empty());
      EXPECT_EQ(document_->GetDocumentAsXML(), document);
      EXPECT_EQ(testkit::ReadAll(path_), file);
      EXPECT_EQ(server.Store().versions.size(), stored);
      EXPECT_TRUE(ui.saveChoices.empty());
      EXPECT_FALSE(fs::FileExists(localCopy_ + ".wfz"));
    }
    if (boxes.size() == 2) {
      EXPECT_NE(boxes[0], boxes[1]) << bad.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, RefusedAnswer,
                         testing::Values(Road{"PublishListing", "BusinessProcessGetOneAllVersions", true},
                                         Road{"PublishNewVersion", "BusinessProcessGetNewVersionId", false},
                                         Road{"ManagerProcesses", "BusinessProcessGetAll45", true},
                                         Road{"ManagerVersions", "BusinessProcessGetOneAllVersions", true},
                                         Road{"LocalCopy", "BusinessProcessGetOne", true},
                                         Road{"Organisations", "OrganizationsGetAll", false}),
                         [](const testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
