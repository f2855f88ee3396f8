// What the repository windows send to the server, byte for byte: the log-on of the connect
// dialog, the version manager's listing and tools, the publish dialog's listing, publications
// and update, and the organisations dialog's list, each driven as a user drives it against the
// test repository server. The requests are compared with a recorded log, so that a change in how
// the windows call the server cannot change the calls, their order or their bodies.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cSinchronize.h"
#include "frame_dialog.h"
#include "frmConnect.h"
#include "frmManageProcess.h"
#include "frmSynOrganizations.h"
#include "frmSynchronize.h"
#include "qt_app.h"
#include "repository_road_home.h"
#include "repository_test_server.h"
#include "testkit.h"

namespace {

// A 64-bit FNV-1a digest, written in hexadecimal: long bodies are pinned by it.
std::string Digest(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

class RepositoryWire : public studio_test::RepositoryRoadHome {
 protected:
  // Waits until the server has seen `count` requests more than `before` and the window rests.
  void WaitForRequests(size_t before, size_t count, const QWidget& bar) {
    SCOPED_TRACE("waiting for " + std::to_string(count) + " requests");
    WaitFor([&] { return server.Seen().size() >= before + count && !bar.isVisible(); });
    QTest::qWait(20);
  }

  // The requests from `from` on as lines, with what changes from run to run replaced: the
  // server's port, the test's folders and the moment of a publication.
  std::string Log(size_t from) const {
    const std::vector<repotest::SeenRequest> seen = server.Seen();
    std::string log;
    for (size_t i = from; i < seen.size(); ++i) {
      std::string body = Normalised(seen[i].body);
      if (body.size() > 4000) body = "(" + std::to_string(body.size()) + " bytes, " + Digest(body) + ")";
      log += seen[i].method + " " + seen[i].path + " " + seen[i].soapAction + "\n";
      if (!body.empty()) log += body + "\n";
    }
    return log;
  }
  std::string Normalised(std::string text) const {
    const std::string port = server.Url().substr(0, server.Url().find("/repo"));
    for (const auto& [from, to] :
         {std::pair{port, std::string("http://SERVER")}, std::pair{folder.path(), std::string("FOLDER")},
          std::pair{home.path(), std::string("HOME")}})
      for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to);
    // The publication record's date and time, plain or escaped, in or out of a CDATA section.
    static const std::regex moment(
        "(<|&lt;)(DateValue|TimeValue)(>|&gt;)(<!\\[CDATA\\[|&lt;!\\[CDATA\\[)?[0-9.]*");
    return std::regex_replace(text, moment, "$1$2$3$4MOMENT");
  }

  void ConnectThroughTheDialog() {
    frmConnect dialog;
    dialog.oSinchronize = &sinchronize;
    sinchronize.Disconnect();
    dialog.show();
    dialog.cmbURL->setEditText(QString::fromStdString(server.Url()));
    dialog.txtUser->setText("ana");
    dialog.txtPassword->setText("s3cret");
    dialog.cmdOk->click();
    SCOPED_TRACE("the connect dialog");
    WaitFor([&] { return !dialog.isVisible(); });
    ASSERT_TRUE(sinchronize.IsConnected()) << sinchronize.GetErrorDescription();
  }

  // The publish dialog over `document`, once its first two requests have been answered.
  std::unique_ptr<frmSynchronize> ShowPublishDialog(cDocument& document, size_t from) {
    auto dialog = std::make_unique<frmSynchronize>();
    dialog->oSinchronize = &sinchronize;
    dialog->oDocument = &document;
    dialog->show();
    WaitForRequests(from, 2, *dialog->PanelProgress);
    return dialog;
  }
};

TEST_F(RepositoryWire, TheWindowsSendWhatTheyAlwaysSent) {
  std::string log;
  size_t from = server.Seen().size();
  ConnectThroughTheDialog();
  log += "== connect\n" + Log(from);

  {
    from = server.Seen().size();
    auto window = std::make_unique<frmManageProcess>();
    window->oSinchronize = &sinchronize;
    window->show();
    WaitForRequests(from, 2, *window->PanelProgress);
    QTreeWidgetItem* folder = window->TreeProcess->topLevelItem(0)->child(0);
    folder->setExpanded(true);
    WaitForRequests(from, 4, *window->PanelProgress);
    const auto select = [&](int32_t versionId) {
      for (int i = 0; i < folder->childCount(); ++i)
        if (folder->child(i)->data(0, frmManageProcess::kTagRole).toInt() == versionId)
          window->TreeProcess->setCurrentItem(folder->child(i));
    };
    select(1);
    window->findChild<QAction*>("ID_SetVersionAsActive")->trigger();
    WaitForRequests(from, 8, *window->PanelProgress);
    select(2);
    ui.files = {this->folder.file("copy")};
    window->findChild<QAction*>("ID_LocalCopy")->trigger();
    WaitForRequests(from, 10, *window->PanelProgress);
    select(1);
    ui.answers = {ui::Answer::Yes};
    window->findChild<QAction*>("ID_DeleteVersion")->trigger();
    WaitForRequests(from, 14, *window->PanelProgress);
    window->findChild<QAction*>("ID_RefreshProcess")->trigger();
    WaitForRequests(from, 16, *window->PanelProgress);
    log += "== version manager\n" + Log(from);
  }

  // A known process: the listing, a new version and an update of the first row.
  {
    const std::string path = Example("Known.wfz", [&](xml::Document& document) {
      const xml::Node record = document.selectSingleNode("//Synchronize/Servers/Server");
      record.selectSingleNode("ServerId").setText(server.Url());
      record.selectSingleNode("PngId").setText("5");
      record.selectSingleNode("VersionId").setText("2");
    });
    std::unique_ptr<cDocument> document = Open(path);
    from = server.Seen().size();
    std::unique_ptr<frmSynchronize> dialog = ShowPublishDialog(*document, from);
    dialog->cmdNewVersion->click();
    WaitForRequests(from, 8, *dialog->PanelProgress);
    dialog->dtProcess->setCurrentCell(0, 0);
    dialog->cmdUpdateVersion->click();
    WaitForRequests(from, 12, *dialog->PanelProgress);
    log += "== publish over a record\n" + Log(from);
  }

  // A process never published here: its organisations, then its first version.
  {
    std::unique_ptr<cDocument> document = Open(Example("New.wfz"));
    from = server.Seen().size();
    std::unique_ptr<frmSynchronize> dialog = ShowPublishDialog(*document, from);
    SCOPED_TRACE("the organisations dialog");
    WaitFor([&] { return dialog->findChild<frmSynOrganizations*>() == nullptr; });
    dialog->cmdNewVersion->click();
    WaitForRequests(from, 10, *dialog->PanelProgress);
    log += "== first publication\n" + Log(from);
  }

  const std::string expected = testkit::ReadAll(testkit::Fixture("repo/wire_roads.txt"));
  const std::string sent = testing::TempDir() + "wire_roads.txt";
  if (log != expected) testkit::WriteAll(sent, log);
  EXPECT_EQ(log, expected) << "what was sent is in " << sent;
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description;
}

}  // namespace
