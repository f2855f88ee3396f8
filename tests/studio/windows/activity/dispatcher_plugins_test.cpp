// The shipped dispatcher plug-ins in the running program. An external-process dispatcher: the
// activity editor's events tab opens the plug-in's script editor on the stored dispatcher while
// the program is connected to the test repository server; the edit reaches the saved file, and a
// cancelled edit leaves the document as it was. A new one is made by the plug-in's wizard, driven
// from the connection to Finish, and its script is in the saved file. A web-service dispatcher
// found in a UDDI registry and made through its wizard keeps its definition in the saved file,
// the editor's wizard shows that definition again, and a cancelled edit leaves the document as it
// was. An organisation-chart dispatcher made on its profile page keeps the chain, the send-mail
// option and the script in the saved file, and its editor shows them again.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../repository_session.h"
#include "../../studio_home.h"
#include "Encode.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDispatcher.h"
#include "cDispatcherCondition.h"
#include "cDispatchers.h"
#include "cDispatchersConditions.h"
#include "cEvent.h"
#include "cEvents.h"
#include "com/convert.h"
#include "config_folder.h"
#include "dialog_ui.h"
#include "dispatcher_plugins_home.h"
#include "document_diagram.h"
#include "find_control.h"
#include "launch_store.h"
#include "open_document.h"
#include "qt_app.h"
#include "repository_test_server.h"
#include "roster_page_steps.h"
#include "settings_access.h"
#include "testkit.h"
#include "uddi_registry.h"
#include "ui/recording_ui_services.h"
#include "wsdl_peer.h"
#include "xml/xml.h"

namespace {

using dispatchertest::ChooseDispatcher;
using dispatchertest::Click;
using dispatchertest::DispatcherPluginsInTheProgram;
using dispatchertest::Find;
using dispatchertest::Lf;
using dispatchertest::WaitFor;

constexpr const char* kStoredScript = "Dim strAnswer\nstrAnswer = \"Ship < now & \" & Chr(34)";
constexpr const char* kNewScript = "Dim strOrder\nstrOrder = \"A-1 <b/> ]]> done\"";

// Whether a plug-in's window has its server's answer: while it waits, the wait pointer lies over
// it (its Cancel stays on, so the window itself stays enabled).
bool Answered(const QWidget& pWindow) {
  return !(pWindow.testAttribute(Qt::WA_SetCursor) && pWindow.cursor().shape() == Qt::WaitCursor);
}

// Ticks the item of the browser's tree that shows `pText`, the first in tree order.
void TickModelItem(QWidget& pBrowser, const QString& pText) {
  auto& tree = Find<QTreeView>(pBrowser, "TreeProcess");
  QAbstractItemModel& model = *tree.model();
  const QModelIndexList found =
      model.match(model.index(0, 0), Qt::DisplayRole, pText, 1, Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1) << pText.toStdString();
  ASSERT_TRUE(model.setData(found.front(), Qt::Checked, Qt::CheckStateRole)) << pText.toStdString();
  ASSERT_TRUE(WaitFor([&] { return Answered(pBrowser); }));
}

// Ticks the node of a mapping tree that shows `pText`.
void TickNode(QWidget& pWizard, const char* pTree, const char* pText) {
  const QList<QTreeWidgetItem*> found =
      Find<QTreeWidget>(pWizard, pTree).findItems(pText, Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1) << pTree << " " << pText;
  found.front()->setCheckState(0, Qt::Checked);
}

// Works the wizard's pages as an analyst does: connects, chooses process 7 version 3 for Sales
// and Clerk in the browser and the initial activity in the preview, maps 1 onto 23, gives the
// launch user and finishes.
void RunTheWizard(QWidget& pWizard, const std::string& pUrl) {
  auto& pages = Find<QTabWidget>(pWizard, "ssTabWizard");
  Find<QComboBox>(pWizard, "cmbURL").setEditText(QString::fromStdString(pUrl));
  Find<QLineEdit>(pWizard, "txtUser").setText("ana");
  Find<QLineEdit>(pWizard, "txtPassword").setText("s3cret");
  Click(pWizard, "cmdConnect");
  ASSERT_TRUE(WaitFor([&] { return pages.currentIndex() == 1; }));
  Click(pWizard, "cmdSelectBusinessProcess");
  Click(pWizard, "cmdSelectInitialActivity");
  ASSERT_EQ(Find<QLineEdit>(pWizard, "txtActId").text().toStdString(), "12");
  Click(pWizard, "cmdNext");
  ASSERT_EQ(pages.currentIndex(), 2);
  TickNode(pWizard, "tvAttrSource", "OrderNo");
  TickNode(pWizard, "tvAttrDest", "23");
  Click(pWizard, "cmdAdd");
  Click(pWizard, "cmdNext");
  Click(pWizard, "cmdNext");
  Find<QLineEdit>(pWizard, "txtUserProcess").setText("launcher");
  Find<QLineEdit>(pWizard, "txtPwdProcess").setText("launch-Pwd");
  Click(pWizard, "cmdNext");
  ASSERT_EQ(pages.currentIndex(), 5);
  Click(pWizard, "cmdNext");
}

void AnswerWindow(QWidget& window, const std::string& pUrl);

// Answers the windows a new external-process dispatcher opens: the catalogue's choice, the
// wizard, the browser and the preview. A window that cannot be answered is closed as a cancel.
void AnswerTheNewDispatchersWindows(const std::string& pUrl) {
  dialogs::SetModalWindowListener([pUrl](QWidget& window) {
    try {
      AnswerWindow(window, pUrl);
    } catch (const std::exception& e) {
      ADD_FAILURE() << window.objectName().toStdString() << ": " << e.what();
      window.close();
    }
  });
}

void AnswerWindow(QWidget& window, const std::string& pUrl) {
  const std::string name = window.objectName().toStdString();
  if (name == "frmDispatcherSelector") return ChooseDispatcher(window, "External Process");
  if (name == "frmWizardNuevo") return RunTheWizard(window, pUrl);
  if (name == "frmManageProcess") {
    ASSERT_TRUE(WaitFor([&] { return Answered(window); }));
    for (const char* item :
         {"7 - Claims", "(ACTIVE) Version: 3 - Claims", "Sales - OrgId: 12 - UOId: 3", "Clerk"})
      TickModelItem(window, item);
    return Click(window, "cmdOk");
  }
  if (name == "frmPreviewProcess") {
    ASSERT_TRUE(WaitFor([&] { return Answered(window); }));
    QObject* trace = window.findChild<QObject*>("Trace");
    ASSERT_NE(trace, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(trace, "EntityClick", Q_ARG(int32_t, 1), Q_ARG(int32_t, 2),
                                          Q_ARG(std::string, "Initial_Activity")));
    return Click(window, "cmdOk");
  }
}

TEST_F(DispatcherPluginsInTheProgram, TheEditedScriptIsInTheFileAfterReopening) {
  Open();
  std::string shown;
  EditDispatcher(
      [&](QDialog& editor) {
        auto& script = Find<QTextEdit>(editor, "rtfScript");
        shown = script.toPlainText().toStdString();
        script.setPlainText(kNewScript);
        Find<QPushButton>(editor, "cmdOk").click();
        EXPECT_FALSE(editor.isVisible());
      },
      "cmdOk");
  EXPECT_EQ(shown, kStoredScript);
  ASSERT_TRUE(document->DocSave());
  Reopen();
  EXPECT_EQ(Lf(StoredScript()), kNewScript);
  EXPECT_EQ(StoredDispatcher()->GetFreeDefinition().selectSingleNode("RobotScript/Script/Language").text(),
            "VBScript");
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

TEST_F(DispatcherPluginsInTheProgram, ACancelledEditLeavesTheDocumentByteForByte) {
  Open();
  SettleTheActivity();
  const std::string before = document->GetDocumentAsXML();
  EditDispatcher(
      [&](QDialog& editor) {
        Find<QTextEdit>(editor, "rtfScript").setPlainText("changed");
        Find<QTextEdit>(editor, "rtfDescription").setPlainText("changed too");
        Find<QPushButton>(editor, "cmdCancel").click();
      },
      "cmdOk");
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_EQ(StoredScript(), kStoredScript);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

TEST_F(DispatcherPluginsInTheProgram, ANewDispatcherMadeByTheWizardIsInTheFileAfterReopening) {
  Open();
  ASSERT_TRUE(launchtest::UseDeploymentKey(home.file("BPSettings.xml"), home.file("deployment.key")));
  AnswerTheNewDispatchersWindows(server.Url());
  AddDispatcherSaveAndReopen();
  const auto dispatchers = document->GetBusinessProcess()
                               ->GetActivities()
                               ->GetActivity("41")
                               ->GetEvents()
                               ->GetEvent("Init")
                               ->GetDispatchersConditions()
                               ->GetDispatcherCondition(1)
                               ->GetDispatchers();
  ASSERT_EQ(dispatchers->GetDispatchersAsCollection().size(), 2u)
      << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::shared_ptr<cDispatcher> made = dispatchers->GetDispatcherById(2);
  EXPECT_EQ(made->GetType(), "ExternalProcess");
  const std::string script = made->GetFreeDefinition().selectSingleNode("RobotScript/Script/EvalCode").text();
  for (const std::string& part : {server.Url(), std::string("' OrderNo --> 23"), std::string("\"launcher\"")})
    EXPECT_NE(script.find(part), std::string::npos) << part << " in " << script;
  EXPECT_EQ(script.find("launch-Pwd"), std::string::npos);
  EXPECT_EQ(script.find("s3cret"), std::string::npos);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

// Clicks a node of a tree as the analyst does: it becomes the current one, then the click arrives.
void ClickNode(QTreeWidget& pTree, const QString& pText) {
  const QList<QTreeWidgetItem*> found = pTree.findItems(pText, Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1) << pText.toStdString();
  pTree.setCurrentItem(found.front());
  emit pTree.itemClicked(found.front(), 0);
}

void SelectTheAccessPoint(QWidget& pExplorer, const std::string& pAddress) {
  auto& tree = Find<QTreeWidget>(pExplorer, "tvUDDIExplorer");
  Click(pExplorer, "cmdSearch");
  ASSERT_TRUE(WaitFor([&] { return tree.topLevelItemCount() > 0; }));
  ClickNode(tree, "Forecast");
  ClickNode(tree, QString::fromStdString(pAddress));
  Click(pExplorer, "cmdSelect");
}

void RunTheWebServiceWizard(QWidget& pWizard, const std::string& pAddress) {
  Click(pWizard, "cmdBrowse");
  ASSERT_EQ(Find<QLineEdit>(pWizard, "txtWsdlUrl").text().toStdString(), pAddress);
  Click(pWizard, "cmdLoad");
  // The load is over when the click returns; a wizard still looking busy would ignore every Next
  // and never end its modal run.
  ASSERT_TRUE(Find<QPushButton>(pWizard, "cmdNext").isEnabled());
  const QList<QTreeWidgetItem*> methods =
      Find<QTreeWidget>(pWizard, "tvSoapComponent").findItems("Get", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(methods.size(), 1);
  methods.front()->setSelected(true);
  for (int page = 1; page < 5; ++page) Click(pWizard, "cmdNext");
  Find<QCheckBox>(pWizard, "chkACE").setChecked(true);
  Find<QCheckBox>(pWizard, "chkProxySetting").setChecked(true);
  Find<QCheckBox>(pWizard, "chkUseProxy").setChecked(true);
  Find<QLineEdit>(pWizard, "txtProxyServer").setText("proxy.local");
  Find<QLineEdit>(pWizard, "txtProxyPort").setText("3128");
  Click(pWizard, "cmdNext");
}

// The windows of a new web-service dispatcher, answered as an analyst does: the catalogue's
// choice; in the wizard, Browse, whose explorer searches the registry and selects the access
// point of the first service, then Load, the method Get, End Activity and the proxy, and Finish.
void AnswerTheNewWebServiceWindows(const std::string& pAddress) {
  dialogs::SetModalWindowListener([pAddress](QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name == "frmDispatcherSelector") return ChooseDispatcher(window, "Web Service");
    if (name == "frmUDDIExplorer") return SelectTheAccessPoint(window, pAddress);
    if (name == "frmWizardNuevo") return RunTheWebServiceWizard(window, pAddress);
  });
}

// What the web-service wizard shows of a stored definition when it opens on it.
struct ShownDefinition {
  std::string address, proxyServer, proxyPort;
  bool ace = false, proxy = false;
  bool operator==(const ShownDefinition&) const = default;
};

void PrintTo(const ShownDefinition& pShown, std::ostream* pOut) {
  *pOut << "{" << pShown.address << ", proxy " << pShown.proxy << " " << pShown.proxyServer << ":"
        << pShown.proxyPort << ", ACE " << pShown.ace << "}";
}

TEST_F(DispatcherPluginsInTheProgram,
       AWebServiceDispatcherFoundInTheRegistryKeepsItsDefinitionAndItsWizardShowsIt) {
  webcalltest::WsdlPeer wsdl;
  wsdl.Serve(testkit::ReadAll(testkit::Fixture("webcall/prefixed_s.wsdl")));
  const std::string address = wsdl.Url("/stock");
  webcalltest::FakeRegistry registry;
  registry.Answer("find_business", testkit::ReadAll(testkit::Fixture("webcall/uddi/businessList.xml")));
  std::string detail = testkit::ReadAll(testkit::Fixture("webcall/uddi/serviceDetail.xml"));
  const std::string fixtureAddress = "HTTP://weather.example/Forecast.asmx";
  detail.replace(detail.find(fixtureAddress), fixtureAddress.size(), address);
  registry.Answer("get_serviceDetail", detail);
  testkit::WriteAll(home.file("UddiSettings.xml"),
                    "<UddiSettings><Servers><Server><Address>" + registry.Url() +
                        "</Address><Default>1</Default></Server></Servers><Trace><State>0</State></Trace>"
                        "<Search><MaxRows>25</MaxRows></Search></UddiSettings>");
  Open();
  AnswerTheNewWebServiceWindows(address);
  AddDispatcherSaveAndReopen();
  const std::shared_ptr<cDispatcher> made = StoredDispatcher(2);
  ASSERT_NE(made, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(made->GetType(), "WebService");
  const xml::Node script = made->GetFreeDefinition().selectSingleNode("RobotScript/Script");
  ASSERT_TRUE(script);
  EXPECT_NE(script.selectSingleNode("EvalCode").text().find("Get"), std::string::npos);
  const xml::Node definition = script.selectSingleNode("Definition");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition.selectSingleNode("WebService/Path").text(), address);
  EXPECT_EQ(definition.selectSingleNode("Method/Name").text(), "Get");
  EXPECT_EQ(definition.selectSingleNode("WebService/ACE").text(), "1");
  EXPECT_EQ(definition.selectSingleNode("Proxy/UseProxy").text(), "1");
  EXPECT_EQ(definition.selectSingleNode("Proxy/Server").text(), "proxy.local");

  SettleTheActivity();
  const std::string before = document->GetDocumentAsXML();
  ShownDefinition shown;
  dialogs::SetModalWindowListener([&](QWidget& window) {
    if (window.objectName() != "frmWizardNuevo") return;
    shown = {Find<QLineEdit>(window, "txtWsdlUrl").text().toStdString(),
             Find<QLineEdit>(window, "txtProxyServer").text().toStdString(),
             Find<QLineEdit>(window, "txtProxyPort").text().toStdString(),
             Find<QCheckBox>(window, "chkACE").isChecked(),
             Find<QCheckBox>(window, "chkProxySetting").isChecked()};
    Click(window, "cmdCancel");
  });
  ui.answers = {ui::Answer::Yes};
  EditDispatcher(
      [&](QDialog& editor) {
        Click(editor, "cmdWizard");
        Find<QPushButton>(editor, "cmdCancel").click();
      },
      "cmdOk", 1);
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(shown, (ShownDefinition{address, "proxy.local", "3128", true, true}));
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

// The windows of a new organisation-chart dispatcher, answered as an analyst does: the
// catalogue's choice; on the profile page, from its own event loop, the connection, the chain
// Director > Manager > Clerk ticked, send-mail chosen, and Finish.
void AnswerTheNewOrgChartWindows(const std::string& pUrl) {
  dialogs::SetModalWindowListener([pUrl](QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name == "frmDispatcherSelector") return ChooseDispatcher(window, "Organisation Chart");
    if (name == "frmProfiles")
      QTimer::singleShot(0, &window, [page = &window, pUrl] {
        rostertest::FinishWith(*page, pUrl, {"Director", "Manager", "Clerk"}, true);
        if (page->isVisible()) page->close();
      });
  });
}

TEST_F(DispatcherPluginsInTheProgram, AnOrgChartDispatcherKeepsItsChainAndMailOptionAndItsEditorShowsThem) {
  server.Edit([](repotest::RepositoryStore& store) { store.orgChartProfiles = rostertest::kChart; });
  Open();
  ASSERT_TRUE(launchtest::UseDeploymentKey(home.file("BPSettings.xml"), home.file("deployment.key")));
  AnswerTheNewOrgChartWindows(server.Url());
  AddDispatcherSaveAndReopen();
  const std::shared_ptr<cDispatcher> made = StoredDispatcher(2);
  ASSERT_NE(made, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(made->GetType(), "OrgChart");
  const xml::Node definition = made->GetFreeDefinition();
  EXPECT_EQ(rostertest::Chain(definition.selectSingleNode("RobotScript/ExtraData/Profiles")),
            (std::vector<std::string>{"Clerk", "Manager", "Director"}));
  EXPECT_EQ(definition.selectSingleNode("RobotScript/ExtraData/SendMail").text(), "1");
  const std::string script = definition.selectSingleNode("RobotScript/Script/EvalCode").text();
  EXPECT_NE(script.find("blnSendMail = (\"1\" = \"1\")"), std::string::npos) << script;
  EXPECT_EQ(script.find("||Replace"), std::string::npos) << script;

  // The dispatcher's editor is opened only while the program is connected.
  ASSERT_TRUE(
      studio_test::ConnectToTestServer(VireoStudio::General::oApplication->GetSynchronize(), server.Url()));
  SettleTheActivity();
  const std::string before = document->GetDocumentAsXML();
  std::string shown;
  std::optional<bool> mailShown;
  std::vector<std::string> tickedShown;
  // The page opened by the editor's wizard button shows what the editor holds: its send-mail
  // option at once, its chain once connected; then it is cancelled.
  dialogs::SetModalWindowListener([&, url = server.Url()](QWidget& window) {
    if (window.objectName() != "frmProfiles") return;
    QTimer::singleShot(0, &window, [&mailShown, &tickedShown, url, page = &window] {
      mailShown = Find<QCheckBox>(*page, "chkSendMail").isChecked();
      rostertest::Connect(*page, url);
      for (const std::string& item : rostertest::ChartItems(*page))
        if (item.ends_with('+')) tickedShown.push_back(item);
      std::ranges::sort(tickedShown);
      Click(*page, "cmdCancel");
    });
  });
  EditDispatcher(
      [&](QDialog& editor) {
        shown = Find<QTextEdit>(editor, "rtfScript").toPlainText().toStdString();
        Click(editor, "cmdWizard");
        Click(editor, "cmdCancel");
      },
      "cmdOk", 1);
  dialogs::SetModalWindowListener({});
  EXPECT_EQ(Lf(shown), Lf(script));
  EXPECT_EQ(mailShown, std::optional<bool>(true)) << "the editor hands its send-mail option to the page";
  EXPECT_EQ(tickedShown, (std::vector<std::string>{"Clerk+", "Director+", "Manager+"}));
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

// A fresh config folder names no deployment key. The first dispatcher that seals its data makes
// one, owner-only, in the config folder, writes its path into the settings and says once where it
// is; the next one uses it without a word. Both scripts open with that key.
TEST_F(DispatcherPluginsInTheProgram, InAFreshConfigFolderTheFirstDispatcherMakesTheOneKeyBothUse) {
  server.Edit([](repotest::RepositoryStore& store) { store.orgChartProfiles = rostertest::kChart; });
  Open();
  ASSERT_EQ(com::Trim(prefs::ReadSetting("Paths/DeploymentKey")), "");
  AnswerTheNewOrgChartWindows(server.Url());
  AddDispatcherSaveAndReopen();
  const std::string keyFile = com::Trim(prefs::ReadSetting("Paths/DeploymentKey"));
  ASSERT_EQ(keyFile, prefs::DeploymentKeyPath());
  EXPECT_EQ(std::filesystem::status(keyFile).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const auto notices = [&] {
    return std::ranges::count_if(
        ui.messages, [&](const ui::Message& m) { return m.text.find(keyFile) != std::string::npos; });
  };
  EXPECT_EQ(notices(), 1);

  dialogs::SetModalWindowListener([](QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name == "frmDispatcherSelector") return ChooseDispatcher(window, "Due Date");
    if (name == "frmTimeData")
      QTimer::singleShot(0, &window, [page = &window] {
        auto& attributes = Find<QComboBox>(*page, "cmbAttributes");
        attributes.setCurrentIndex(attributes.findText("OrderNo"));
        Find<QRadioButton>(*page, "optUnitTime0").click();
        auto& units = Find<QComboBox>(*page, "cmbUnitTime");
        units.setCurrentIndex(units.findText("Day(s)"));
        Click(*page, "btnFinish");
      });
  });
  AddDispatcherSaveAndReopen();
  EXPECT_EQ(notices(), 1) << "said once";
  for (const int32_t id : {2, 3}) {
    const std::shared_ptr<cDispatcher> made = StoredDispatcher(id);
    ASSERT_NE(made, nullptr) << id;
    const std::string script =
        made->GetFreeDefinition().selectSingleNode("RobotScript/Script/EvalCode").text();
    const size_t sealed = script.find("sealed1:");
    ASSERT_NE(sealed, std::string::npos) << script;
    const size_t end = script.find_first_of("\"' \r\n", sealed);
    EXPECT_FALSE(Encode(keyFile).Decrypt(script.substr(sealed, end - sealed)).empty()) << id;
  }
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

}  // namespace
