// Every listing of the repository windows against a test repository server whose answer to it
// is not well-formed XML, in both languages: one box and one logged error naming the call, the
// server and the reader's reason in the interface language, never the error of an unset object.
#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cBPOrganizations.h"
#include "cProfiles.h"
#include "cSinchronize.h"
#include "frmManageProcess.h"
#include "frmSynOrganizations.h"
#include "frmSynchronize.h"
#include "repository_road_home.h"
#include "repository_test_server.h"
#include "stall_watch.h"
#include "testkit.h"

namespace {

class UnreadableAnswer : public studio_test::RepositoryRoadHome {
 protected:
  // The example opened, its first record naming this server for process 5 at version 2.
  std::unique_ptr<cDocument> OpenKnownExample() {
    const std::string path = Example("Claims.wfz", [&](xml::Document& document) {
      const xml::Node record = document.selectSingleNode("//Synchronize/Servers/Server");
      record.selectSingleNode("ServerId").setText(server.Url());
      record.selectSingleNode("PngId").setText("5");
      record.selectSingleNode("VersionId").setText("2");
    });
    return Open(path);
  }

  // The version manager, its process list in, with process 5's versions folder expanded.
  void ExpandVersions(frmManageProcess& window) {
    WaitFor([&] { return !window.Waiting() && window.TreeProcess->topLevelItemCount() == 1; });
    QTreeWidgetItem* folder = window.TreeProcess->topLevelItem(0)->child(0);
    window.TreeProcess->setCurrentItem(folder);
    folder->setExpanded(true);
    WaitFor([&] { return !window.Waiting(); });
  }

  size_t CallsOf(const std::string& operation) const { return studio_test::CallsOf(server, operation); }
};

TEST_F(UnreadableAnswer, EveryListingNamesTheCallTheServerAndTheReason) {
  struct Road {
    const char* what;
    const char* operation;
    std::function<void()> run;
  };
  const auto showManager = [this](const std::function<void(frmManageProcess&)>& then) {
    frmManageProcess window;
    window.oSinchronize = &sinchronize;
    window.show();
    then(window);
    WaitFor([&] { return !window.Waiting(); });
    window.close();
  };
  const std::vector<Road> roads = {
      {"the publish dialog's versions", "BusinessProcessGetOneAllVersions",
       [this] {
         std::unique_ptr<cDocument> document = OpenKnownExample();
         frmSynchronize dialog;
         dialog.oSinchronize = &sinchronize;
         dialog.oDocument = document.get();
         dialog.show();
         WaitFor([&] { return CallsOf("BusinessProcessGetOneAllVersions") > 0 && !dialog.Waiting(); });
         // The box follows the answer; a loaded machine may take a while to show it.
         WaitFor([this] { return !ui.messages.empty(); });
       }},
      {"the version manager's processes", "BusinessProcessGetAll45",
       [&] { showManager([](frmManageProcess&) {}); }},
      {"the version manager's versions", "BusinessProcessGetOneAllVersions",
       [&] { showManager([this](frmManageProcess& w) { ExpandVersions(w); }); }},
      {"the version manager's local copy", "BusinessProcessGetOne",
       [&] {
         showManager([this](frmManageProcess& window) {
           server.Restore();
           ExpandVersions(window);
           QTreeWidgetItem* folder = window.TreeProcess->topLevelItem(0)->child(0);
           window.TreeProcess->setCurrentItem(folder->child(0));
           server.AnswerUnreadable("BusinessProcessGetOne");
           window.findChild<QAction*>("ID_LocalCopy")->trigger();
         });
       }},
      {"the organisations dialog", "OrganizationsGetAll",
       [this] {
         frmSynOrganizations dialog;
         dialog.oSinchronize = &sinchronize;
         dialog.oOrganizations = std::make_shared<cBPOrganizations>();
         dialog.oOrganizations->MakeOrganizationsXML();
         dialog.oProfiles = std::make_shared<cProfiles>();
         dialog.show();
         WaitFor([&] { return CallsOf("OrganizationsGetAll") > 0 && !dialog.Waiting(); });
         // The box follows the answer; a loaded machine may take a while to show it.
         WaitFor([this] { return !ui.messages.empty(); });
       }},
  };
  ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
  for (const Road& road : roads) {
    std::vector<std::string> told;
    for (const char* language : {"English", "Spanish"}) {
      SCOPED_TRACE(std::string(road.what) + " in " + language);
      UseLanguage(language, testkit::DataPath("languages"));
      server.Restore();
      server.AnswerUnreadable(road.operation);
      ui.messages.clear();
      logger.calls.clear();
      road.run();

      std::string expected = studio_test::LanguageText("RepositoryAnswers", "msgUnreadableAnswer");
      expected.replace(expected.find("%1"), 2, road.operation);
      expected.replace(expected.find("%2"), 2, server.Url());
      const std::string frame = expected.substr(0, expected.find("%3"));
      ASSERT_EQ(ui.messages.size(), 1u);
      const std::string& box = ui.messages[0].text;
      const size_t at = box.find(frame);
      ASSERT_NE(at, std::string::npos) << box;
      // The reader's reason follows on the same line.
      const std::string reason = box.substr(at + frame.size(), box.find('\r', at) - at - frame.size());
      EXPECT_GT(reason.size(), 3u) << box;
      EXPECT_EQ(box.find("Error: 91"), std::string::npos) << box;
      ASSERT_FALSE(logger.calls.empty());
      EXPECT_NE(logger.calls[0].description.find(frame), std::string::npos) << logger.calls[0].description;
      told.push_back(frame);
    }
    EXPECT_NE(told[0], told[1]);
  }
}

}  // namespace
