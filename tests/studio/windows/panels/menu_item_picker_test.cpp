// A menu item's Functions command in the trees panel with the shipped function library: the real
// picker, connected to the test repository server, lists the server's library; the two functions
// picked in it become the item's functions.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../repository_session.h"
#include "../../studio_home.h"
#include "cAttributes.h"
#include "cProfiles.h"
#include "dialog_ui.h"
#include "find_control.h"
#include "frmTrees.h"
#include "open_document.h"
#include "picker_steps.h"
#include "plugin_host.h"
#include "profile_tree_nodes.h"
#include "repository_test_server.h"
#include "testkit.h"
#include "trees_toolbar.h"
#include "xml/xml.h"

namespace {

using Names = std::vector<std::string>;

// The program's connection to the test repository server as the trees panel sees it.
class ServerConnection : public VireoStudio::RepositoryConnection {
 public:
  // Only the address varies between runs, as the server supplies it; the state and the credentials
  // below are fixed answers.
  explicit ServerConnection(std::string pUrl) : url_(std::move(pUrl)) {}
  bool IsConnected() const override { return true; }
  std::string Url() const override { return url_; }
  std::string UsrId() const override { return "ana"; }
  std::string Password() const override { return "s3cret"; }

 private:
  std::string url_;
};

// Holds a trees panel of its own, filled from a fixture file and connected to a local server. The
// document opened by the tests of other panels plays no part here: the picked functions are read
// straight from `process`, the XML that the profiles were loaded from.
class MenuItemPicker : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    studio_test::UseTestServersDirectly();
    // Three functions are offered and the test picks two, 12 and 14. Function 11 stays unpicked,
    // so a panel that took the whole library would fail.
    server.Edit([](repotest::RepositoryStore& store) {
      store.functions = {{11, "Send mail", "T1", "", "1.0", "Mail", ""},
                         {12, "Sum of lines", "T1", "", "2.0", "Finance", ""},
                         {14, "Tax and duty", "T1", "", "2.0", "Finance", ""}};
    });
    // A fixture that does not load ends SetUp here, before nodes are selected from an empty
    // document.
    ASSERT_TRUE(process.load(testkit::Fixture("studio/trees_functions.xml"))) << process.parseError().reason;
    attributes->SetAttributesXML(process.selectSingleNode("/Process/Attributes"));
    profiles->SetProfilesXML(process.selectSingleNode("/Process/Profiles"));
    panel = std::make_unique<frmTrees>();
    panel->SetConnection(connection);
    panel->InitAttributes(process.selectSingleNode("/Process/Languages"), attributes);
    panel->FillProfiles(profiles);
  }
  void TearDown() override {
    // The listener is set through a free function and not held by the fixture, so it would outlast
    // the test if it were not replaced by an empty one.
    dialogs::SetModalWindowListener({});
    DocumentEditorHome::TearDown();
  }
  Names StoredIds(const std::string& key) const {
    Names ids;
    // The double slash finds the item at whatever depth it is nested. The key goes into the quoted
    // path as it is, so it must not contain an apostrophe.
    const xml::Node item =
        process.selectSingleNode("/Process/Profiles/Profile/MenuItems//MenuItem[Key='" + key + "']");
    for (const xml::Node& id : item.selectNodes("BusinessProcessProperties/Functions/Function/Properties/Id"))
      ids.push_back(id.text());
    return ids;
  }

  repotest::RepositoryTestServer server;
  // Has to stay below `server`, because members are initialised in the order they are declared and
  // this one needs the server's address.
  ServerConnection connection{server.Url()};
  xml::Document process;
  std::shared_ptr<cAttributes> attributes = std::make_shared<cAttributes>();
  std::shared_ptr<cProfiles> profiles = std::make_shared<cProfiles>();
  std::unique_ptr<frmTrees> panel;
};

TEST_F(MenuItemPicker, TheFunctionsPickedInTheShippedPickerBecomeTheItemsFunctions) {
  dialogs::SetModalWindowListener([](QWidget& window) {
    if (window.findChild<QTableWidget*>("dtFunctions") == nullptr) return;
    // The pick waits for the event loop, so it runs once the window is being shown and not from
    // inside the listener. With the window as context, Qt drops the call if the window is gone by
    // then.
    QTimer::singleShot(0, &window, [picker = &window] { pickertest::PickOnceLoaded(*picker, {"12", "14"}); });
  });
  studio_test::ProfilesTree(*panel).setCurrentItem(studio_test::ProfileNode(*panel, "0-1"));
  panel->ssToolTrees().Action("ID_Functions")->trigger();
  // The comparison covers the order as well as the ids. A failure may come without any message on
  // the screen, hence the test for an empty list.
  EXPECT_EQ(StoredIds("0-1"), (Names{"12", "14"})) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::vector<repotest::ReceivedCall> calls = server.Calls();
  // Opening the picker and choosing two functions must cost a single request for the library, not
  // one for each function.
  EXPECT_EQ(std::ranges::count_if(
                calls, [](const auto& call) { return call.operation == "ConnectorsFunctionsGetAll"; }),
            1);
  // The streamed part is evaluated only when the check fails, so calls[0] is not read on an empty
  // list.
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

}  // namespace
