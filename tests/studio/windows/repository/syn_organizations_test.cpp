// The organisations dialog of a publication against the test repository server: what the tree
// shows of the server's organisations and the working copy, the ways of checking profiles, and
// what OK, Cancel and a failed load leave for the caller.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>
#include <string>
#include <vector>

#include "../../repository_session.h"
#include "General.h"
#include "cBPOrganization.h"
#include "cBPOrganizations.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "cSinchronize.h"
#include "frmSynOrganizations.h"
#include "repository_home.h"
#include "repository_test_server.h"
#include "watching_ui.h"
#include "xml/xml.h"

namespace {

// The tests open the dialog through the fixture, drive its widgets, and compare trees and lists as
// vectors of strings. SetUp logs the session on before a test body runs, so a test that edits the
// server's store or makes a call fail does so between the log-on and Open, whose show starts the
// load. Nodes and Items read what is on screen; Written reads what OK handed out or what the
// working copy still holds. Message boxes and log entries collect in ui and logger, which the
// refusal and failure tests count.
const char* const kAcme = "Acme - ID: 1 - UOId: 2";
// The apostrophe in both ids and the ampersand in the name need care in XML and in path
// expressions, so wrong quoting would show in the comparisons that use this text.
const char* const kOBrien = "O'Brien & Co - ID: O'1 - UOId: U'1";
// The leading blank is part of the text: the window title and the captions of the message boxes
// are compared with it exactly.
const char* const kCaption = " Synchronize Organizations";

// The order is not alphabetical, so the expected trees and lists also show that the dialog keeps
// the order of the document.
const char* const kProfiles =
    "<Profiles><Profile><PrfId>Buyer</PrfId></Profile><Profile><PrfId>Admin</PrfId></Profile>"
    "<Profile><PrfId>Clerk</PrfId></Profile></Profiles>";

// A record choosing Buyer and a profile the document no longer has for Acme, and an
// organisation the server no longer lists.
const char* const kRecord =
    "<Organizations>"
    "<Organization><OrgId>1</OrgId><UOId>2</UOId><OrgDescription>Acme</OrgDescription>"
    "<Profiles><Profile><PrfId>Buyer</PrfId></Profile><Profile><PrfId>Retired</PrfId></Profile></Profiles>"
    "</Organization>"
    "<Organization><OrgId>9</OrgId><UOId>9</UOId><OrgDescription>Gone</OrgDescription>"
    "<Profiles><Profile><PrfId>Admin</PrfId></Profile></Profiles></Organization>"
    "</Organizations>";

// GoogleTest builds a new fixture for each test, so an edited store or a failing call set up in
// one test does not reach the next. The dialog is not a member: Open hands it to a local of the
// test, which destroys it before the session and documents it was given.
class SynOrganizations : public studio_test::RepositoryHome {
 protected:
  // The base is set up first. A fatal failure here makes GoogleTest skip the test body, so no
  // dialog is opened over a session that did not connect.
  void SetUp() override {
    RepositoryHome::SetUp();
    ASSERT_TRUE(studio_test::ConnectToTestServer(sinchronize, server.Url()))
        << sinchronize.GetErrorDescription();
    ASSERT_TRUE(profilesDocument.loadXML(kProfiles));
  }

  // The dialog over a working copy of `record`, shown as the publish dialog shows it but
  // without its modal loop.
  std::unique_ptr<frmSynOrganizations> Open(const char* record = "<Organizations/>") {
    // EXPECT is used because ASSERT needs a function returning void, and this one returns the
    // dialog.
    EXPECT_TRUE(recordDocument.loadXML(record));
    auto dialog = std::make_unique<frmSynOrganizations>();
    dialog->oSinchronize = &sinchronize;
    dialog->oOrganizations = std::make_shared<cBPOrganizations>();
    // The working copy is a deep clone, so what the dialog changes in it does not reach
    // recordDocument. The profiles below are handed over as the document's own element, without a
    // clone.
    dialog->oOrganizations->SetOrganizationsXML(recordDocument.documentElement().cloneNode(true));
    dialog->oProfiles = std::make_shared<cProfiles>();
    dialog->oProfiles->SetProfilesXML(profilesDocument.documentElement());
    // Showing starts the load, so the session, the working copy and the profiles have to be
    // assigned before this line.
    dialog->show();
    // The server's list arrives off the user-interface thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->Waiting(); }, 5000));
    return dialog;
  }

  // Counts over everything the server has recorded, not from a starting point, so a test that
  // opens one dialog expects exactly 1 however often it is shown.
  size_t OrganisationCalls() const {
    size_t count = 0;
    for (const repotest::ReceivedCall& call : server.Calls())
      count += call.operation == "OrganizationsGetAll";
    return count;
  }

  // Every node of the tree in display order, a profile indented by two blanks, "[x]" in front of
  // a checked one.
  static std::vector<std::string> Nodes(const QTreeWidget& tree) {
    std::vector<std::string> nodes;
    // The iterator takes a non-const tree, which is the sole reason for the cast; the loop changes
    // nothing. It visits an organisation before its profiles. The flat lists can be passed too:
    // their items have no parent and come out without the indent.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
      const bool checked = (*it)->checkState(0) == Qt::Checked;
      nodes.push_back(std::string((*it)->parent() ? "  " : "") + (checked ? "[x] " : "") +
                      (*it)->text(0).toStdString());
    }
    return nodes;
  }

  // Leaves the check state out, unlike Nodes; a test that cares about the check marks of the two
  // lists passes them to Nodes instead.
  static std::vector<std::string> Items(const QTreeWidget& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
      items.push_back(list.topLevelItem(i)->text(0).toStdString());
    return items;
  }

  // Only adds checks: rows not named keep their state, so an exact choice needs the list cleared
  // beforehand. Each row must exist, since topLevelItem returns null outside the list.
  static void Check(QTreeWidget& list, std::initializer_list<int> rows) {
    for (int row : rows) list.topLevelItem(row)->setCheckState(0, Qt::Checked);
  }

  // Each organisation of an `Organizations` element: description, id, unit id and its
  // profile ids.
  static std::vector<std::string> Written(const xml::Node& organizations) {
    // The element is read back through a separate collection object, so the expectations name
    // values and not the layout of the XML. An organisation without profiles ends at the colon, as
    // in "Acme / 1 / 2:".
    cBPOrganizations view;
    view.SetOrganizationsXML(organizations);
    std::vector<std::string> written;
    for (const auto& organization : view.GetOrganizationAsCollection()) {
      std::string line = organization->GetDescription() + " / " + organization->GetOrgId() + " / " +
                         organization->GetUoId() + ":";
      for (const auto& profile : organization->GetProfilesAsCollection())
        line += " " + profile->GetProfileId();
      written.push_back(line);
    }
    return written;
  }

  // Declared before the session, so it is destroyed after it.
  repotest::RepositoryTestServer server;
  cSinchronize sinchronize;
  xml::Document profilesDocument;
  xml::Document recordDocument;
};

// The record chooses Buyer and Retired for Acme, and Admin for organisation 9. Retired is not
// among the document's profiles and 9 is not on the server, so neither gets a node. What remains
// is two server organisations with three profiles each, eight nodes, of which only Acme's Buyer is
// checked.
TEST_F(SynOrganizations, StoredProfilesShowCheckedUnderTheServersOrganisations) {
  auto dialog = Open(kRecord);
  EXPECT_EQ(dialog->windowTitle().toStdString(), kCaption);
  EXPECT_EQ(Nodes(*dialog->treeOrgs), (std::vector<std::string>{kAcme, "  [x] Buyer", "  Admin", "  Clerk",
                                                                kOBrien, "  Buyer", "  Admin", "  Clerk"}));
  EXPECT_EQ(Items(*dialog->lstOrganizaciones), (std::vector<std::string>{kAcme, kOBrien}));
  EXPECT_EQ(Items(*dialog->lstPerfiles), (std::vector<std::string>{"Buyer", "Admin", "Clerk"}));
  EXPECT_EQ(dialog->lstOrganizaciones->headerItem()->text(0), "Organizations");
  EXPECT_EQ(dialog->lstPerfiles->headerItem()->text(0), "Profiles");
  EXPECT_EQ(dialog->treeOrgs->currentItem(), dialog->treeOrgs->topLevelItem(0));
  EXPECT_TRUE(dialog->cmdOk->isEnabled());
  EXPECT_TRUE(dialog->isEnabled());
  EXPECT_FALSE(dialog->PanelProgress->isVisible());
  EXPECT_FALSE(dialog->tmrSyncro->isActive());
  EXPECT_TRUE(ui.messages.empty());

  // A later activation loads nothing again.
  dialog->hide();
  dialog->show();
  EXPECT_EQ(OrganisationCalls(), 1u);
  EXPECT_EQ(dialog->treeOrgs->topLevelItemCount(), 2);
}

// The result is built from the tree, not from the record it started with: Retired and the
// organisation Gone were in kRecord but had no node, so they are absent from what OK writes.
TEST_F(SynOrganizations, OkWritesEveryServerOrganisationInTreeOrderWithOnlyItsCheckedProfiles) {
  auto dialog = Open(kRecord);
  QTreeWidget& tree = *dialog->treeOrgs;
  // Space toggles a profile node and does nothing on an organisation node.
  tree.setCurrentItem(tree.topLevelItem(1)->child(2));
  // Checks Clerk, the third profile of the second organisation, which the record had not chosen.
  QTest::keyClick(&tree, Qt::Key_Space);
  tree.setCurrentItem(tree.topLevelItem(0)->child(0));
  // Pressed twice, Space takes Acme's Buyer from checked to clear and back, so Buyer is still
  // expected in the result.
  QTest::keyClick(&tree, Qt::Key_Space);
  QTest::keyClick(&tree, Qt::Key_Space);
  tree.setCurrentItem(tree.topLevelItem(1));
  QTest::keyClick(&tree, Qt::Key_Space);
  EXPECT_EQ(tree.topLevelItem(1)->checkState(0), Qt::Unchecked);
  // An organisation node's own state does not decide what is written.
  tree.topLevelItem(0)->setCheckState(0, Qt::Checked);

  dialog->cmdOk->click();
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_TRUE(dialog->xmlOrganizations);
  EXPECT_EQ(Written(dialog->xmlOrganizations),
            (std::vector<std::string>{"Acme / 1 / 2: Buyer", "O'Brien & Co / O'1 / U'1: Clerk"}));
  // The result is a copy: a later change of the working copy does not reach it.
  dialog->oOrganizations->DeleteAllOrganizations();
  EXPECT_EQ(Written(dialog->xmlOrganizations).size(), 2u);
}

// Open without an argument starts from an empty record, so both organisations written here can
// only come from the server's list.
TEST_F(SynOrganizations, OkWithNothingCheckedWritesEveryOrganisationWithNoProfiles) {
  auto dialog = Open();
  dialog->cmdOk->click();
  EXPECT_EQ(Written(dialog->xmlOrganizations),
            (std::vector<std::string>{"Acme / 1 / 2:", "O'Brien & Co / O'1 / U'1:"}));
}

// A description and a unit id containing "|||" have to stay whole in the node text and in the
// written element. The record holds the same values as the server, so Admin showing checked means
// the stored organisation was still matched to the listed one.
TEST_F(SynOrganizations, ValuesHoldingTheSeparatorSurviveWhole) {
  // The edit comes before Open because the organisations are fetched when the dialog loads.
  server.Edit([](repotest::RepositoryStore& store) {
    store.organizations[0].orgDescription = "Acme|||East";
    store.organizations[0].uoId = "2|||x";
  });
  auto dialog = Open(
      "<Organizations><Organization><OrgId>1</OrgId><UOId>2|||x</UOId><OrgDescription>Acme|||East"
      "</OrgDescription><Profiles><Profile><PrfId>Admin</PrfId></Profile></Profiles></Organization>"
      "</Organizations>");
  EXPECT_EQ(Nodes(*dialog->treeOrgs)[0], "Acme|||East - ID: 1 - UOId: 2|||x");
  // Index 0 is the organisation, 1 is Buyer and 2 is Admin.
  EXPECT_EQ(Nodes(*dialog->treeOrgs)[2], "  [x] Admin");
  dialog->cmdOk->click();
  EXPECT_EQ(Written(dialog->xmlOrganizations).at(0), "Acme|||East / 1 / 2|||x: Admin");
}

TEST_F(SynOrganizations, ApplyChecksExactlyTheChosenOrganisationAndProfilesAndRemoveClearsThem) {
  auto dialog = Open();
  // Row 0 is Acme, and rows 0 and 2 are Buyer and Clerk. Apply checks the organisation's own node
  // as well as the chosen profiles and leaves the second organisation alone.
  Check(*dialog->lstOrganizaciones, {0});
  Check(*dialog->lstPerfiles, {0, 2});
  dialog->cmdAplicarSelecciones->click();
  EXPECT_EQ(Nodes(*dialog->treeOrgs),
            (std::vector<std::string>{std::string("[x] ") + kAcme, "  [x] Buyer", "  Admin", "  [x] Clerk",
                                      kOBrien, "  Buyer", "  Admin", "  Clerk"}));
  // Removing takes away only what the lists choose.
  dialog->lstPerfiles->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  // With Buyer unchecked in the list, the choice is now Acme with Clerk. Remove clears those two
  // nodes, and Buyer keeps the check Apply gave it.
  dialog->cmdDesmarcar->click();
  EXPECT_EQ(Nodes(*dialog->treeOrgs), (std::vector<std::string>{kAcme, "  [x] Buyer", "  Admin", "  Clerk",
                                                                kOBrien, "  Buyer", "  Admin", "  Clerk"}));
  EXPECT_TRUE(ui.messages.empty());
  // The lists' own buttons check and clear every item.
  dialog->cmdMarcarOrg->click();
  dialog->cmdDesmarcarProfiles->click();
  EXPECT_EQ(Nodes(*dialog->lstOrganizaciones),
            (std::vector<std::string>{std::string("[x] ") + kAcme, std::string("[x] ") + kOBrien}));
  EXPECT_EQ(Nodes(*dialog->lstPerfiles), (std::vector<std::string>{"Buyer", "Admin", "Clerk"}));
}

// The cases cover each way of leaving at least one list empty. Every refusal has to raise a single
// box and leave the tree as it was before the first case.
TEST_F(SynOrganizations, ApplyWithAListLeftEmptyNamesWhatIsMissingAndChangesNothing) {
  struct Case {
    std::vector<int> organisations;
    std::vector<int> profiles;
    std::string message;
  };
  const Case cases[] = {
      {{}, {}, "Select at least one organization and one profile."},
      {{}, {1}, "Select at least one organization."},
      {{1}, {}, "Select at least one profile."},
  };
  auto dialog = Open();
  const std::vector<std::string> before = Nodes(*dialog->treeOrgs);
  for (const Case& c : cases) {
    // Choices survive a refusal, so both lists are cleared before each case; otherwise the rows of
    // an earlier case would still count.
    dialog->cmdDesmarcarOrg->click();
    dialog->cmdDesmarcarProfiles->click();
    for (int row : c.organisations) Check(*dialog->lstOrganizaciones, {row});
    for (int row : c.profiles) Check(*dialog->lstPerfiles, {row});
    ui.messages.clear();
    dialog->cmdAplicarSelecciones->click();
    ASSERT_EQ(ui.messages.size(), 1u) << c.message;
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].caption, kCaption);
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(Nodes(*dialog->treeOrgs), before) << c.message;
  }
}

// While the box of a refused choice is open, the buttons behind it are off (OK among them);
// once it is answered each is as it was.
TEST_F(SynOrganizations, TheButtonsBehindARefusalBoxAreOff) {
  auto dialog = Open();
  // With both lists empty, Apply is certain to be refused, which is what brings up the box.
  dialog->cmdDesmarcarOrg->click();
  dialog->cmdDesmarcarProfiles->click();
  const std::vector<QAbstractButton*> buttons = {dialog->cmdOk, dialog->cmdCancel,
                                                 dialog->cmdAplicarSelecciones};
  std::vector<bool> behind;
  studio_test::WatchingUiServices watching;
  // Runs while the box counts as open and records the state of each button at that moment;
  // afterwards it would be too late to see.
  watching.onMessage = [&] {
    for (QAbstractButton* button : buttons) behind.push_back(button->isEnabled());
  };
  VireoStudio::General::SetServices({nullptr, &watching, &logger});
  dialog->cmdAplicarSelecciones->click();
  // The fixture's ui goes back before watching leaves scope, because the services hold its
  // address. It also comes ahead of the ASSERT, which may return early.
  VireoStudio::General::SetServices({nullptr, &ui, &logger});
  ASSERT_EQ(watching.messages.size(), 1u);
  // The exact length matters too: a second box would have added three more entries.
  EXPECT_EQ(behind, std::vector<bool>(buttons.size(), false));
  for (QAbstractButton* button : buttons)
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(SynOrganizations, TheMenuOfAnOrganisationChecksAndClearsItsProfiles) {
  auto dialog = Open(kRecord);
  QTreeWidget& tree = *dialog->treeOrgs;
  QTreeWidgetItem* obrien = tree.topLevelItem(1);
  // A right-click on a profile node selects it without a menu.
  emit tree.customContextMenuRequested(tree.visualItemRect(obrien->child(1)).center());
  EXPECT_EQ(tree.currentItem(), obrien->child(1));
  EXPECT_FALSE(dialog->mnuTree->isVisible());
  // Triggered while a profile node is current, the action has no organisation to work on and must
  // leave the profiles beside it clear.
  dialog->mnuCheckAll->trigger();
  EXPECT_EQ(obrien->child(0)->checkState(0), Qt::Unchecked);

  emit tree.customContextMenuRequested(tree.visualItemRect(obrien).center());
  EXPECT_EQ(tree.currentItem(), obrien);
  EXPECT_TRUE(dialog->mnuTree->isVisible());
  // The popup is closed and its action triggered directly; the action works from the tree's
  // current item and does not need the menu open.
  dialog->mnuTree->hide();
  dialog->mnuCheckAll->trigger();
  EXPECT_EQ(Nodes(tree), (std::vector<std::string>{kAcme, "  [x] Buyer", "  Admin", "  Clerk", kOBrien,
                                                   "  [x] Buyer", "  [x] Admin", "  [x] Clerk"}));
  // Here the current item is set in code without a right-click. Acme's Buyer is cleared while the
  // second organisation keeps its checks, so the action reaches only the current organisation.
  tree.setCurrentItem(tree.topLevelItem(0));
  dialog->mnuUnCheckAll->trigger();
  EXPECT_EQ(tree.topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(obrien->child(0)->checkState(0), Qt::Checked);
}

TEST_F(SynOrganizations, EveryWayOutButOkLeavesCancelledWithNoResult) {
  // Lambdas that capture nothing convert to plain function pointers, so each way out is told the
  // dialog through its parameter.
  const std::vector<std::pair<std::string, void (*)(frmSynOrganizations&)>> ways = {
      {"close box", [](frmSynOrganizations& d) { d.close(); }},
      {"Cancel", [](frmSynOrganizations& d) { d.cmdCancel->click(); }},
      {"Escape", [](frmSynOrganizations& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  for (const auto& [name, leave] : ways) {
    auto dialog = Open(kRecord);
    // Leaves an unsaved choice in the tree, so the check below means something: the working copy
    // must still hold the record, including Retired and Gone, which the tree never showed.
    dialog->treeOrgs->topLevelItem(1)->child(0)->setCheckState(0, Qt::Checked);
    leave(*dialog);
    EXPECT_TRUE(dialog->Cancelado()) << name;
    EXPECT_FALSE(dialog->isVisible()) << name;
    EXPECT_FALSE(dialog->xmlOrganizations) << name;
    EXPECT_EQ(Written(dialog->oOrganizations->GetXMLNode()),
              (std::vector<std::string>{"Acme / 1 / 2: Buyer Retired", "Gone / 9 / 9: Admin"}))
        << name;
  }
}

TEST_F(SynOrganizations, AFailedOrganisationCallIsReportedOnceAndLeavesOnlyCancel) {
  server.Fail("OrganizationsGetAll", {-2147220900, "The directory is down", "RepoServer.Organizations"});
  // Waiting ends on a failed answer as well, so Open returns normally and the box has already been
  // raised.
  auto dialog = Open(kRecord);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("The directory is down"), std::string::npos) << ui.messages[0].text;
  // One report, logged in both of the log's modes, its source the server's and then the load's.
  const std::string expected = sinchronize.GetErrorSource() + " frmSynOrganizations.FillData() ";
  ASSERT_EQ(logger.calls.size(), 2u);
  for (const studio_test::LogCall& call : logger.calls) {
    EXPECT_EQ(call.source, expected);
    EXPECT_EQ(call.description, sinchronize.GetErrorDescription());
  }
  EXPECT_NE(expected.find("RepoServer.Organizations"), std::string::npos) << expected;
  EXPECT_EQ(dialog->treeOrgs->topLevelItemCount(), 0);
  EXPECT_EQ(dialog->lstOrganizaciones->topLevelItemCount(), 0);
  // The profiles come from the document and not from the server, yet they are not listed either: a
  // failed load leaves nothing half filled.
  EXPECT_EQ(dialog->lstPerfiles->topLevelItemCount(), 0);
  EXPECT_FALSE(dialog->cmdOk->isEnabled());
  EXPECT_TRUE(dialog->isEnabled());
  EXPECT_FALSE(dialog->PanelProgress->isVisible());
  EXPECT_TRUE(dialog->Cancelado());

  // Enter does not pass the disabled OK, and showing again starts no second load.
  dialog->accept();
  EXPECT_TRUE(dialog->isVisible());
  dialog->hide();
  dialog->show();
  EXPECT_EQ(OrganisationCalls(), 1u);
  EXPECT_EQ(ui.messages.size(), 1u);
  dialog->cmdCancel->click();
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
