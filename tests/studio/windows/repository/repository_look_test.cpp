// How the repository windows look under the shipped skin and in both interface languages:
// disabled controls look disabled, the publish dialog's version grid shows every column whole
// or scrolls to it, and the repository's dates are written as the interface language writes
// them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cBPOrganizations.h"
#include "cProfiles.h"
#include "frmConnect.h"
#include "frmManageProcess.h"
#include "frmSynOrganizations.h"
#include "frmSynchronize.h"
#include "repository_road_home.h"
#include "testkit.h"

namespace {

// What a version of the sample store was last updated at: 15 March 2023, 12:00.
const QDateTime kFirstUpdate(QDate(2023, 3, 15), QTime(12, 0, 0));

class RepositoryLook : public studio_test::RepositoryRoadHome {
 protected:
  // The example with its first record naming this server for process 5, opened.
  std::unique_ptr<cDocument> OpenKnownProcess() {
    const std::string path = Example("Claims.wfz", [&](xml::Document& document) {
      const xml::Node record = document.selectSingleNode("//Synchronize/Servers/Server");
      record.selectSingleNode("ServerId").setText(server.Url());
      record.selectSingleNode("PngId").setText("5");
      record.selectSingleNode("VersionId").setText("2");
    });
    return Open(path);
  }
  // The publish dialog over the known process in `language`, connected anew, its versions
  // listed.
  std::unique_ptr<frmSynchronize> ShowPublishDialogIn(const char* language) {
    UseLanguage(language, testkit::DataPath("languages"));
    EXPECT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
    document_ = OpenKnownProcess();
    auto dialog = std::make_unique<frmSynchronize>();
    dialog->oSinchronize = &sinchronize;
    dialog->oDocument = document_.get();
    dialog->show();
    WaitFor([&] { return dialog->dtProcess->rowCount() > 0 && !dialog->Waiting(); });
    return dialog;
  }

  std::unique_ptr<cDocument> document_;
  std::unique_ptr<cSinchronize> connectAttempt_;
};

// Each control a repository window turns off on its own road, under the shipped skin: its text
// is drawn in the platform's disabled colour, not in the skin's font colour, and it looks
// different from the same control turned on.
TEST_F(RepositoryLook, DisabledControlsLookDisabledUnderTheSkin) {
  ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
  struct Case {
    const char* road;
    std::function<QWidget*(std::vector<std::unique_ptr<QWidget>>&)> disable;
  };
  const Case cases[] = {{"the connect dialog's OK while the log-on waits",
                         [&](std::vector<std::unique_ptr<QWidget>>& windows) {
                           server.Hold("Connect");
                           connectAttempt_ = std::make_unique<cSinchronize>();
                           auto dialog = std::make_unique<frmConnect>();
                           dialog->oSinchronize = connectAttempt_.get();
                           dialog->show();
                           dialog->cmbURL->setEditText(QString::fromStdString(server.Url()));
                           dialog->cmdOk->click();
                           QWidget* control = dialog->cmdOk;
                           windows.push_back(std::move(dialog));
                           return control;
                         }},
                        {"the organisations dialog's OK after a refused list",
                         [&](std::vector<std::unique_ptr<QWidget>>& windows) {
                           server.Fail("OrganizationsGetAll", {-2147220900, "Down.", "Repo"});
                           auto dialog = std::make_unique<frmSynOrganizations>();
                           dialog->oSinchronize = &sinchronize;
                           dialog->oOrganizations = std::make_shared<cBPOrganizations>();
                           dialog->oOrganizations->MakeOrganizationsXML();
                           dialog->oProfiles = std::make_shared<cProfiles>();
                           dialog->show();
                           WaitFor([&] { return !dialog->Waiting(); });
                           QWidget* control = dialog->cmdOk;
                           windows.push_back(std::move(dialog));
                           return control;
                         }},
                        {"the publish dialog's check box while the versions are listed",
                         [&](std::vector<std::unique_ptr<QWidget>>& windows) {
                           server.Hold("BusinessProcessGetOneAllVersions");
                           document_ = OpenKnownProcess();
                           auto dialog = std::make_unique<frmSynchronize>();
                           dialog->oSinchronize = &sinchronize;
                           dialog->oDocument = document_.get();
                           dialog->show();
                           WaitFor([&] { return dialog->Waiting(); });
                           QWidget* control = dialog->chkSetAsActive;
                           windows.push_back(std::move(dialog));
                           return control;
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    server.Restore();
    std::vector<std::unique_ptr<QWidget>> windows;
    QWidget* control = c.disable(windows);
    ASSERT_NE(control, nullptr);
    ASSERT_FALSE(control->isEnabled());
    const QPalette::ColorRole text =
        qobject_cast<QAbstractButton*>(control) ? QPalette::ButtonText : QPalette::WindowText;
    const QPalette& palette = control->palette();
    // The skin's font colour is black; the platform's disabled text is not.
    EXPECT_EQ(palette.color(QPalette::Active, text), QColor(Qt::black));
    EXPECT_EQ(palette.color(QPalette::Disabled, text),
              QApplication::palette(control).color(QPalette::Disabled, text));
    EXPECT_NE(palette.color(QPalette::Disabled, text), palette.color(QPalette::Active, text));
    const QImage off = control->grab().toImage();
    control->setEnabled(true);
    const QImage on = control->grab().toImage();
    control->setEnabled(false);
    EXPECT_NE(off, on);
    server.Release();
    VireoStudio::RepositoryCall::WaitForAbandoned();
  }
}

// In both languages each shown column of the version grid is at least as wide as its heading
// and its cells, and the grid scrolls sideways to show each of them whole.
TEST_F(RepositoryLook, TheVersionGridFitsOrScrollsEveryColumn) {
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    std::unique_ptr<frmSynchronize> dialog = ShowPublishDialogIn(language);
    QTableWidget& grid = *dialog->dtProcess;
    QHeaderView& header = *grid.horizontalHeader();
    for (int i = 0; i < grid.columnCount(); ++i) {
      if (grid.isColumnHidden(i)) continue;
      SCOPED_TRACE(header.model()->headerData(i, Qt::Horizontal).toString().toStdString());
      EXPECT_GE(grid.columnWidth(i), header.sectionSizeHint(i));
      // Scrolled to, the column lies whole in the grid's view.
      grid.scrollTo(grid.model()->index(0, i));
      const int left = grid.columnViewportPosition(i);
      EXPECT_GE(left, 0);
      EXPECT_LE(left + grid.columnWidth(i), grid.viewport()->width());
    }
    EXPECT_NE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The Organizations cell's button lies whole within its column.
    const QWidget* button = grid.cellWidget(0, 5);
    ASSERT_NE(button, nullptr);
    EXPECT_LE(button->sizeHint().width(), grid.columnWidth(5));
    dialog.reset();
  }
}

// The last update of a version, in the publish dialog's grid and in the version manager's tree,
// reads as the interface language writes dates.
TEST_F(RepositoryLook, RepositoryDatesFollowTheInterfaceLanguage) {
  std::vector<std::string> shown;
  struct Case {
    const char* language;
    QLocale locale;
    // The tree's words in front of the date, in the language.
    const char* lastUpdate;
  };
  for (const auto& [language, locale, lastUpdate] :
       {Case{"English", QLocale(QLocale::English, QLocale::UnitedStates), "Last Update: "},
        Case{"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), "Última actualización: "}}) {
    SCOPED_TRACE(language);
    std::unique_ptr<frmSynchronize> dialog = ShowPublishDialogIn(language);
    QTableWidget& grid = *dialog->dtProcess;
    const QVariant moment = grid.item(0, 3)->data(Qt::DisplayRole);
    ASSERT_EQ(moment.toDateTime(), kFirstUpdate);
    const auto* delegate = qobject_cast<QStyledItemDelegate*>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QString cell = delegate->displayText(moment, grid.locale());
    EXPECT_EQ(cell, locale.toString(kFirstUpdate, QLocale::ShortFormat));
    dialog.reset();

    frmManageProcess window;
    window.oSinchronize = &sinchronize;
    window.show();
    WaitFor([&] { return !window.Waiting() && window.TreeProcess->topLevelItemCount() > 0; });
    QTreeWidgetItem* folder = window.TreeProcess->topLevelItem(0)->child(0);
    folder->setExpanded(true);
    WaitFor(
        [&] { return !window.Waiting() && folder->childCount() > 0 && folder->child(0)->childCount() > 1; });
    const std::string line = folder->child(0)->child(1)->text(0).toStdString();
    EXPECT_EQ(line, lastUpdate + (locale.toString(kFirstUpdate.date(), QLocale::ShortFormat) + " " +
                                  locale.toString(kFirstUpdate.time(), QLocale::ShortFormat))
                                     .toStdString());
    shown.push_back(cell.toStdString() + " | " + line);
  }
  EXPECT_NE(shown[0], shown[1]);
}

// For a look at it: the publish dialog in Spanish with its versions listed, waiting for a
// publication the server holds; Close stays on.
TEST_F(RepositoryLook, DISABLED_ShowsThePublishDialogWaitingForTheServer) {
  std::unique_ptr<frmSynchronize> dialog = ShowPublishDialogIn("Spanish");
  server.Hold("BusinessProcessGetNewVersionId");
  dialog->cmdNewVersion->click();
  QTimer::singleShot(8000, &studio_test::App(), &QApplication::quit);
  QApplication::exec();
}

// For a look at it: the organisations dialog after the server refused its list, OK off.
TEST_F(RepositoryLook, DISABLED_ShowsTheOrganisationsDialogAfterARefusedList) {
  ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()));
  server.Fail("OrganizationsGetAll", {-2147220900, "Down.", "Repo"});
  frmSynOrganizations dialog;
  dialog.oSinchronize = &sinchronize;
  dialog.oOrganizations = std::make_shared<cBPOrganizations>();
  dialog.oOrganizations->MakeOrganizationsXML();
  dialog.oProfiles = std::make_shared<cProfiles>();
  dialog.show();
  QTimer::singleShot(8000, &studio_test::App(), &QApplication::quit);
  QApplication::exec();
}

// For a look at it: the connect dialog in Spanish while the server holds the log-on; only
// Cancel is on.
TEST_F(RepositoryLook, DISABLED_ShowsTheConnectDialogWaitingForTheServer) {
  UseLanguage("Spanish", testkit::DataPath("languages"));
  server.Hold("Connect");
  frmConnect dialog;
  dialog.oSinchronize = &sinchronize;
  dialog.show();
  dialog.cmbURL->setEditText(QString::fromStdString(server.Url()));
  dialog.txtUser->setText("ana");
  dialog.txtPassword->setText("s3cret");
  dialog.cmdOk->click();
  QTimer::singleShot(8000, &studio_test::App(), &QApplication::quit);
  QApplication::exec();
}

}  // namespace
