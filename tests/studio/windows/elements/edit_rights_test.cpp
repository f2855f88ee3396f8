#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cProfiles.h"
#include "document_diagram.h"
#include "find_control.h"
#include "frmDocument.h"
#include "frmEditExpActivity.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

namespace General = VireoStudio::General;
using Names = std::vector<std::string>;

constexpr const char* kClerk = "Clerk";
constexpr const char* kBoss = "Boss's \"desk\"";
// The refined activity of the example with no record in any profile, and its sub-net.
constexpr const char* kRefined = "K|3";
constexpr int kRefinedId = 3;
// The example's refined activity 7 drawn as an organisational frame instead.
constexpr const char* kFrame = "K|7";
constexpr int kFrameId = 7;

// The example with its refined activity 7 made an organisational frame, on which the clerk
// holds the right "ViewInTrace" and "Obsolete", a right the catalogue no longer lists.
std::string FrameExample() {
  std::string text = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  const auto replace = [&](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("<EntityId>7</EntityId>\n          <Type>Refined_Activity</Type>",
          "<EntityId>7</EntityId>\n          <Type>Organizational_Frame</Type>");
  replace("<Entities>\n            <Entity>\n              <Type><![CDATA[Activity]]></Type>",
          "<Entities>\n            <Entity><Type><![CDATA[Organizational_Frame]]></Type><NetId>1</NetId>"
          "<SubNetId>0</SubNetId><EntityId>7</EntityId><Rights><Right><Type><![CDATA[Obsolete]]></Type>"
          "</Right><Right><Type><![CDATA[ViewInTrace]]></Type></Right></Rights></Entity>\n"
          "            <Entity>\n              <Type><![CDATA[Activity]]></Type>");
  return text;
}

// The profile `pId` under the `Profiles` element `pProfiles`.
xml::Node ProfileNode(const xml::Node& pProfiles, const std::string& pId) {
  for (const xml::Node& profile : xml::ChildElements(pProfiles, "Profile"))
    if (profile.selectSingleNode("PrfId").text() == pId) return profile;
  return {};
}

// The record of the shape `pEntityId` of net 1 in the profile, none when it has none.
xml::Node Record(const xml::Node& pProfiles, const std::string& pProfile, int pEntityId) {
  const xml::Node profile = ProfileNode(pProfiles, pProfile);
  if (!profile) return {};
  for (const xml::Node& entity : xml::ChildElements(profile.selectSingleNode("Entities"), "Entity"))
    if (entity.selectSingleNode("NetId").text() == "1" &&
        entity.selectSingleNode("EntityId").text() == std::to_string(pEntityId))
      return entity;
  return {};
}

// The rights of a record; none without a record.
Names RightsOf(const xml::Node& pRecord) {
  Names names;
  if (!pRecord) return names;
  for (const xml::Node& right : pRecord.selectNodes("Rights/Right"))
    names.push_back(right.selectSingleNode("Type").text());
  return names;
}

// Ticks or clears the right named in the rights grid.
void Mark(QDialog& pDialog, const std::string& pRight, bool pGranted = true) {
  auto& grid = testkit::FindControl<QTableWidget>(pDialog, "dtRights");
  for (int row = 0; row < grid.rowCount(); ++row)
    if (grid.item(row, 0)->text().toStdString() == pRight) {
      grid.item(row, 1)->setCheckState(pGranted ? Qt::Checked : Qt::Unchecked);
      return;
    }
  ADD_FAILURE() << "no row for " << pRight;
}

Names Shown(const QDialog& pDialog, bool pTickedOnly) {
  const auto& grid = testkit::FindControl<QTableWidget>(pDialog, "dtRights");
  Names names;
  for (int row = 0; row < grid.rowCount(); ++row)
    if (!pTickedOnly || grid.item(row, 1)->checkState() == Qt::Checked)
      names.push_back(grid.item(row, 0)->text().toStdString());
  return names;
}

void SelectProfile(QDialog& pDialog, int pRow) {
  testkit::FindControl<QTableWidget>(pDialog, "dtProfiles").setCurrentCell(pRow, 0);
}

void Press(QDialog& pDialog, const char* pButton) {
  testkit::FindControl<QPushButton>(pDialog, pButton).click();
}

// A home whose settings list the catalogue of rights given (none: the settings lack `Rights`).
class RightsHome : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    UseCatalogue(Names{"ViewInTrace", "Execute", "Approve", "Audit"});
  }

  void UseCatalogue(const std::optional<Names>& pRights) {
    std::string block;
    if (pRights) {
      block = "<Rights>";
      for (const std::string& right : *pRights) block += "<Right><Type>" + right + "</Type></Right>";
      block += "</Rights>";
    }
    const std::string file = home.file("BPSettings.xml");
    const std::string text = testkit::ReadAll(file);
    const std::regex rights("<Rights>[\\s\\S]*?</Rights>|<Rights/>");
    ASSERT_TRUE(std::regex_search(text, rights));
    testkit::WriteAll(file, std::regex_replace(text, rights, block));
  }
};

// A copy of the example opened in the program; the user opens the editors on its diagram.
class RightsEditorWindow : public RightsHome {
 protected:
  void SetUp() override {
    RightsHome::SetUp();
    OpenDocument(FrameExample());
  }

  // Hands the editor that opens to `act`; an editor that `act` leaves open is cancelled.
  void Answer(const char* pEditor, const std::function<void(QDialog&)>& act) {
    shown = false;
    studio_test::AnswerNext<QDialog>([&, pEditor](QDialog& dialog) {
      shown = dialog.objectName() == pEditor;
      act(dialog);
      if (dialog.isVisible()) dialog.reject();
    });
  }
  // The frame opens by a double click; a double click on a refined activity goes down into
  // its sub-net, so its editor opens from the properties command.
  void EditFrame(const std::function<void(QDialog&)>& act) {
    Answer("frmEditOrgFrame", act);
    studio_test::DoubleClickShape(*view, kFrame);
    EXPECT_TRUE(shown);
  }
  void EditRefined(const std::function<void(QDialog&)>& act) {
    Answer("frmEditExpActivity", act);
    diagram::FlowDiagram& flow = view->diagram();
    flow.deselectAll();
    flow.setSelectedNode(&flow.nodes().Item(kRefined));
    dynamic_cast<frmMain*>(General::oApplication->ofrmMain())
        ->ssToolMain()
        .Action("ID_BusinessProcessProperties")
        ->trigger();
    EXPECT_TRUE(shown);
  }

  xml::Node Profiles() { return document->GetBusinessProcess()->GetProfilesXML(); }
  xml::Node ProcessRecord(const std::string& pProfile, int pEntityId) {
    return Record(Profiles(), pProfile, pEntityId);
  }

  bool shown = false;
};

TEST_F(RightsEditorWindow, RightsTickedInAnyOrderAreStoredInCatalogueOrder) {
  EditRefined([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), " Refined Activity Properties");
    EXPECT_EQ(testkit::FindControl<QLabel>(dialog, "lblRights").text().toStdString(), "Rights: Clerk");
    EXPECT_EQ(Shown(dialog, false), (Names{"ViewInTrace", "Execute", "Approve", "Audit"}));
    for (const char* right : {"Audit", "ViewInTrace", "Execute"}) Mark(dialog, right);
    testkit::FindControl<QTextEdit>(dialog, "rtfDescription").setPlainText("Handle the claim");
    Press(dialog, "cmdOk");
  });
  EXPECT_EQ(view->diagram().nodes().Item(kRefined).Text(), "Handle the claim");
  const xml::Node record = ProcessRecord(kClerk, kRefinedId);
  ASSERT_TRUE(record);
  EXPECT_EQ(RightsOf(record), (Names{"ViewInTrace", "Execute", "Audit"}));
  EXPECT_EQ(record.selectSingleNode("Type").text(), "Refined_Activity");
  EXPECT_EQ(record.selectSingleNode("SubNetId").text(), "2");
  EXPECT_FALSE(ProcessRecord(kBoss, kRefinedId)) << "a profile never shown gets no record";

  // Clearing every mark leaves the record with no rights.
  EditRefined([](QDialog& dialog) {
    EXPECT_EQ(Shown(dialog, true), (Names{"ViewInTrace", "Execute", "Audit"}));
    for (const char* right : {"ViewInTrace", "Execute", "Audit"}) Mark(dialog, right, false);
    Press(dialog, "cmdOk");
  });
  EXPECT_TRUE(RightsOf(ProcessRecord(kClerk, kRefinedId)).empty());
  EXPECT_TRUE(ui.messages.empty());
}

// Each profile keeps its ticks in the editor while the user moves between them; OK stores both.
TEST_F(RightsEditorWindow, SwitchingProfilesThenOkStoresEveryProfileShown) {
  EditRefined([](QDialog& dialog) {
    Mark(dialog, "Approve");
    SelectProfile(dialog, 1);
    EXPECT_EQ(testkit::FindControl<QLabel>(dialog, "lblRights").text().toStdString(),
              std::string("Rights: ") + kBoss);
    EXPECT_TRUE(Shown(dialog, true).empty());
    Mark(dialog, "Audit");
    Mark(dialog, "Execute");
    SelectProfile(dialog, 0);
    EXPECT_EQ(Shown(dialog, true), Names{"Approve"});
    SelectProfile(dialog, 1);
    EXPECT_EQ(Shown(dialog, true), (Names{"Execute", "Audit"}));
    Press(dialog, "cmdOk");
  });
  EXPECT_EQ(RightsOf(ProcessRecord(kClerk, kRefinedId)), Names{"Approve"});
  EXPECT_EQ(RightsOf(ProcessRecord(kBoss, kRefinedId)), (Names{"Execute", "Audit"}));
  EXPECT_TRUE(ui.messages.empty());
}

// Looking at the profiles and confirming makes no record for a profile that had none.
TEST_F(RightsEditorWindow, ProfilesOnlyLookedAtGetNoRecord) {
  const std::string before = Profiles().xml();
  EditRefined([](QDialog& dialog) {
    SelectProfile(dialog, 1);
    SelectProfile(dialog, 0);
    Press(dialog, "cmdOk");
  });
  EXPECT_FALSE(ProcessRecord(kClerk, kRefinedId));
  EXPECT_FALSE(ProcessRecord(kBoss, kRefinedId));
  EXPECT_TRUE(Profiles().xml() == before);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RightsEditorWindow, ARightTheCatalogueDoesNotListGoesAtTheNextWrite) {
  EditFrame([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), " Organizational Frame Properties");
    EXPECT_EQ(Shown(dialog, true), Names{"ViewInTrace"});
    Mark(dialog, "Approve");
    Press(dialog, "cmdOk");
  });
  const xml::Node record = ProcessRecord(kClerk, kFrameId);
  EXPECT_EQ(RightsOf(record), (Names{"ViewInTrace", "Approve"}));
  EXPECT_EQ(record.selectSingleNode("Type").text(), "Organizational_Frame");
  EXPECT_TRUE(ui.messages.empty());
}

// Whatever the user did, Cancel leaves the document as it was, the frame's write-back included.
TEST_F(RightsEditorWindow, CancelChangesNothingInEitherEditor) {
  const std::string before = document->GetDocumentAsXML();
  const auto work = [](QDialog& dialog) {
    Mark(dialog, "Execute");
    Mark(dialog, "ViewInTrace", false);
    SelectProfile(dialog, 1);
    Mark(dialog, "Audit");
    SelectProfile(dialog, 0);
    Press(dialog, "cmdCancel");
  };
  EditFrame(work);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EditRefined(work);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_EQ(RightsOf(ProcessRecord(kClerk, kFrameId)), (Names{"Obsolete", "ViewInTrace"}));
  EXPECT_TRUE(ui.messages.empty());
}

// Without a catalogue no rights are shown, and an OK keeps the rights the frame holds.
TEST_F(RightsEditorWindow, WithoutACatalogueOkWritesNoRights) {
  UseCatalogue(std::nullopt);
  EditFrame([](QDialog& dialog) {
    EXPECT_TRUE(Shown(dialog, false).empty());
    Press(dialog, "cmdOk");
  });
  EXPECT_EQ(RightsOf(ProcessRecord(kClerk, kFrameId)), (Names{"Obsolete", "ViewInTrace"}));
  EXPECT_FALSE(logger.calls.empty());
}

// The editor as its opener drives it: the opener's profiles change only on OK, and the opener
// hears once of each profile written.
class RightsEditorProtocol : public RightsHome {
 protected:
  void SetUp() override {
    RightsHome::SetUp();
    ASSERT_TRUE(source.load(testkit::DataPath("examples/Claims.wfz")));
    profiles->SetProfilesXML(
        source.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/Profiles"));
    request.oDocLanguages = source.selectSingleNode("/BPDefinition/Languages").cloneNode(true);
    request.oEntityDescription =
        source.selectSingleNode("//Net[NetId='1']/Entities/Entity[EntityId='3']/Properties/Description")
            .cloneNode(true);
    request.Profiles = profiles;
    request.NetId = 1;
    request.EntityId = kRefinedId;
    request.SubNetId = 2;
    request.UpdateProfiles = [this](const std::shared_ptr<cProfiles>& pProfiles) {
      updates.push_back(RightsOf(Record(pProfiles->GetProfilesXML(), kClerk, kRefinedId)).size() * 10 +
                        RightsOf(Record(pProfiles->GetProfilesXML(), kBoss, kRefinedId)).size());
      EXPECT_EQ(pProfiles, profiles);
    };
  }

  xml::Document source;
  std::shared_ptr<cProfiles> profiles = std::make_shared<cProfiles>();
  VireoStudio::ProfilesEditing request;
  // For each call, ten times the clerk's rights on the shape and the boss's.
  std::vector<size_t> updates;
};

TEST_F(RightsEditorProtocol, OkTellsTheOpenerOnceForEachProfileWritten) {
  const std::string before = profiles->GetProfilesXML().xml();
  VireoStudio::frmEditExpActivity editor(request);
  Mark(editor, "Execute");
  SelectProfile(editor, 1);
  Mark(editor, "Audit");
  Mark(editor, "Approve");
  SelectProfile(editor, 0);
  SelectProfile(editor, 1);
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(profiles->GetProfilesXML().xml() == before) << "nothing reaches the opener before OK";
  Press(editor, "cmdOk");
  const VireoStudio::ProfilesEditing answers = editor.Answers();
  EXPECT_FALSE(answers.Cancelado);
  // The clerk's one right first, then both profiles' rights.
  EXPECT_EQ(updates, (std::vector<size_t>{10, 12}));
  EXPECT_EQ(RightsOf(Record(profiles->GetProfilesXML(), kBoss, kRefinedId)), (Names{"Approve", "Audit"}));
}

TEST_F(RightsEditorProtocol, CancelLeavesTheOpenersProfilesAlone) {
  const std::string before = profiles->GetProfilesXML().xml();
  VireoStudio::frmEditExpActivity editor(request);
  Mark(editor, "Execute");
  SelectProfile(editor, 1);
  Mark(editor, "Audit");
  Press(editor, "cmdCancel");
  EXPECT_TRUE(editor.Answers().Cancelado);
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(profiles->GetProfilesXML().xml() == before);
}

// A catalogue that lists a name twice: a stored right ticks the first row, and the two ticked
// rows store the right once.
TEST_F(RightsEditorProtocol, ARightListedTwiceIsStoredOnce) {
  UseCatalogue(Names{"Execute", "Audit", "Execute"});
  {
    VireoStudio::frmEditExpActivity editor(request);
    Mark(editor, "Execute");
    Press(editor, "cmdOk");
  }
  VireoStudio::frmEditExpActivity editor(request);
  auto& grid = testkit::FindControl<QTableWidget>(editor, "dtRights");
  EXPECT_EQ(grid.item(0, 1)->checkState(), Qt::Checked);
  EXPECT_EQ(grid.item(2, 1)->checkState(), Qt::Unchecked);
  grid.item(2, 1)->setCheckState(Qt::Checked);
  Press(editor, "cmdOk");
  EXPECT_EQ(RightsOf(Record(profiles->GetProfilesXML(), kClerk, kRefinedId)), Names{"Execute"});
}

}  // namespace
