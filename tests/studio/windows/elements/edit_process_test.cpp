/*
 * Works the process editor on an opened example document and checks that edits reach the document
 * only through a successful OK. The tests go in through Edit(), which arms a callback for the next
 * dialog, double-clicks an empty spot of the diagram and runs the test's steps while the editor is
 * open. Several tests take the whole document as XML beforehand and compare it afterwards, which
 * catches a stray write anywhere in it. Questions the editor asks are answered from ui.answers,
 * and its messages collect in ui.messages across successive editors until a test clears them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cServers.h"
#include "document_diagram.h"
#include "find_control.h"
#include "open_document.h"
#include "process_properties_editing.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

// The example with `from` replaced by `to`, each pair once.
std::string Example(const std::vector<std::pair<std::string, std::string>>& pChanges) {
  // Changes are applied in order, each to the text the previous ones left, and each search starts
  // from the beginning, so the first match is the one replaced. A pair that is not found fails the
  // test but the remaining pairs are still applied.
  std::string text = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  for (const auto& [from, to] : pChanges) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// The example whose first record was published by John Doe for two organisations stored out of
// their alphabetical order.
std::string Published() {
  // The rename moves the first stored organisation behind "Sales south" in the alphabet, so a list
  // shown in stored order would differ from a sorted one.
  return Example({{"<FirstName><![CDATA[Ana]]></FirstName>", "<FirstName><![CDATA[John]]></FirstName>"},
                  {"<LastName><![CDATA[Ortiz]]></LastName>", "<LastName><![CDATA[Doe]]></LastName>"},
                  {"<![CDATA[Sales north]]>", "<![CDATA[West sales]]>"}});
}

// The same without the process's own extended-property groups, so that the fourth write of OK
// fails after the author, the comments and the description were written.
std::string WithoutProcessGroups() {
  std::string text = Published();
  // The search starts at the closing Tasks tag to pass over groups that appear earlier in the text
  // and reach the process's own.
  const size_t from = text.find("      <ExtendedPropertiesGroups>\n", text.find("      </Tasks>"));
  const std::string end = "      </ExtendedPropertiesGroups>\n";
  const size_t to = text.find(end, from);
  EXPECT_NE(from, std::string::npos);
  // The length runs from the opening tag through the closing tag and its line break. The closing
  // text is 34 characters long, so a block opening at 100 with its closing line at 180 loses 180 +
  // 34 - 100 = 114 characters.
  text.erase(from, to + end.size() - from);
  return text;
}

// A copy of the example opened in the program; the user double-clicks the empty diagram and
// works the process editor that opens.
class EditProcessWindow : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void Open(const std::string& text = Published()) { OpenDocument(text); }

  // Double-clicks a point of the diagram where there is no shape and no link, and hands the
  // editor that opens to `act`; an editor that `act` leaves open is cancelled.
  void Edit(const std::function<void(QDialog&)>& act) {
    // Stays false if no dialog opens or if the one that opens has another object name, and the
    // check at the end then fails. The callback has to be armed before the clicks, because the
    // editor opens during the double click.
    bool shown = false;
    studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
      shown = dialog.objectName() == "frmEditBPProperties";
      act(dialog);
      if (dialog.isVisible()) dialog.reject();
    });
    // Looked up afresh on each call, since an earlier edit may have changed the diagram.
    const QPoint at = studio_test::EmptyPoint(*view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(shown);
  }

  // Reads the server ids from the process's XML in document order rather than from the editor's
  // tree, so it tells what was stored and not what is shown.
  std::vector<std::string> StoredServers() const {
    std::vector<std::string> ids;
    for (const xml::Node& id : document->GetBusinessProcess()->GetBPXml().selectNodes(
             "Properties/Synchronize/Servers/Server/ServerId"))
      ids.push_back(id.text());
    return ids;
  }
};

template <class Control>
Control& Find(const QDialog& dialog, const char* name) {
  return testkit::FindControl<Control>(dialog, name);
}

// Takes the first column of the direct children only; deeper levels need a call of their own.
std::vector<std::string> Texts(const QTreeWidgetItem& node) {
  std::vector<std::string> texts;
  for (int i = 0; i < node.childCount(); ++i) texts.push_back(node.child(i)->text(0).toStdString());
  return texts;
}

QTreeWidgetItem& Record(const QDialog& dialog, int index) {
  QTreeWidgetItem* record = Find<QTreeWidget>(dialog, "TreeServers").topLevelItem(index);
  // Throws because the function returns a reference and has no null to give back, and a fatal
  // gtest assertion cannot be used in a function that returns a value.
  if (record == nullptr) throw std::runtime_error("no record " + std::to_string(index));
  return *record;
}

TEST_F(EditProcessWindow, TheSynchronizePageListsTheRecordsInAFixedPitchFont) {
  Open();
  const std::string before = document->GetDocumentAsXML();
  Edit([&](QDialog& dialog) {
    const auto& tabs = Find<QTabWidget>(dialog, "ssTabProperties");
    // A fatal assertion in this callback ends the callback only. Edit() then cancels the editor
    // and the checks after it still run.
    ASSERT_EQ(tabs.count(), 3);
    // The page's key is kept as tab data, apart from the text the user sees.
    EXPECT_EQ(tabs.tabBar()->tabData(1).toString(), "Synchronize");
    EXPECT_EQ(tabs.tabText(2), "Extended Properties");
    auto& tree = Find<QTreeWidget>(dialog, "TreeServers");
    EXPECT_EQ(tree.font().family(), "Courier New");
    EXPECT_TRUE(tree.font().fixedPitch());
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    const QTreeWidgetItem& record = Record(dialog, 0);
    EXPECT_EQ(record.text(0), "http://repo.example/bp");
    const std::vector<std::string> lines = Texts(record);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Business Process Id: 12");
    EXPECT_EQ(lines[1], "User               : Doe,John");
    EXPECT_EQ(lines[2], "Version            : 3");
    // The captions are padded to 19 characters, the length of "Business Process Id", so with the
    // colon and a space the value starts at position 21. The date's format is left open: the next
    // check only wants something after the caption.
    EXPECT_EQ(lines[3].substr(0, 21), "Date               : ");
    EXPECT_GT(lines[3].size(), 21u);
    EXPECT_EQ(lines[4], "Organizations");
    const QTreeWidgetItem& organizations = *record.child(4);
    EXPECT_TRUE(organizations.isExpanded());
    // Listed by name, although "West sales" is stored first.
    EXPECT_EQ(Texts(organizations), (std::vector<std::string>{"Sales south - OrgId: 10 - UOId: South",
                                                              "West sales - OrgId: 10 - UOId: North"}));
    EXPECT_EQ(Texts(*organizations.child(1)), std::vector<std::string>{"Clerk"});
    EXPECT_EQ(Texts(*Record(dialog, 1).child(4)).size(), 0u) << "a record without organisations";

    // The delete button follows the current item: it is enabled on a record's top line and
    // disabled on the lines below it, even though those belong to a record. It also starts
    // disabled.
    auto& deleteServer = Find<QPushButton>(dialog, "cmdDeleteServer");
    EXPECT_FALSE(deleteServer.isEnabled());
    tree.setCurrentItem(Record(dialog, 1).child(0));
    EXPECT_FALSE(deleteServer.isEnabled());
    tree.setCurrentItem(&Record(dialog, 1));
    EXPECT_TRUE(deleteServer.isEnabled());
    tree.setCurrentItem(Record(dialog, 1).child(3));
    EXPECT_FALSE(deleteServer.isEnabled()) << "its Date line";
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole documents.
  EXPECT_TRUE(document->GetDocumentAsXML() == before) << "Cancel changes nothing";
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty()) << "the load fails nowhere";
}

// The test folder's file system keeps birth times, so the creation date is the file's own and
// its label has no tool tip. A document whose file is gone (as one never saved) shows the
// three captions alone.
TEST_F(EditProcessWindow, TheDatesOfTheDocumentsFileFollowTheirLabelsAndAFileThatIsGoneShowsNone) {
  Open();
  // The path is taken from the document's own properties, so the file checked and later removed is
  // the one the document names.
  const std::string fileName =
      document->Nets().ownerDocument().selectSingleNode("/BPDefinition/Properties/FileName").text();
  ASSERT_TRUE(std::filesystem::is_regular_file(fileName)) << fileName;
  const std::pair<const char*, QString> labels[] = {
      {"lblCreated", "Created:"}, {"lblModified", "Modified:"}, {"lblLastAccess", "Last Access:"}};
  Edit([&](QDialog& dialog) {
    for (const auto& [name, caption] : labels) {
      const QString text = Find<QLabel>(dialog, name).text();
      EXPECT_TRUE(text.startsWith(caption + " ")) << name;
      // "Created:" has 8 characters, so its label must have at least 15, which rules out a caption
      // followed by a blank or a few stray characters.
      EXPECT_GT(text.size(), caption.size() + 6) << name;
    }
    EXPECT_TRUE(Find<QLabel>(dialog, "lblCreated").toolTip().isEmpty());
  });
  // The document stays open while its file disappears. The second editor must read the dates again
  // and show the bare captions, without even the trailing space.
  std::filesystem::remove(fileName);
  Edit([&](QDialog& dialog) {
    for (const auto& [name, caption] : labels) EXPECT_EQ(Find<QLabel>(dialog, name).text(), caption) << name;
  });
}

// Every save writes a new file; "Created" still shows when the document's file was first made,
// to the second, after two saves a second apart, with no tool tip.
TEST_F(EditProcessWindow, TheCreationDateStaysOverTwoSaves) {
  Open();
  const std::string fileName =
      document->Nets().ownerDocument().selectSingleNode("/BPDefinition/Properties/FileName").text();
  const std::optional<VireoStudio::FileDates> first = VireoStudio::ReadFileDates(fileName);
  // The test means something only if the file starts with a creation time of its own, so it stops
  // here otherwise.
  ASSERT_TRUE(first && first->created && !first->createdIsModified);
  QString shown;
  Edit([&](QDialog& dialog) { shown = Find<QLabel>(dialog, "lblCreated").text(); });
  for (int save = 0; save < 2; ++save) {
    ::sleep(1);
    ASSERT_TRUE(document->DocSave());
  }
  const std::optional<VireoStudio::FileDates> after = VireoStudio::ReadFileDates(fileName);
  ASSERT_TRUE(after && after->created);
  EXPECT_EQ(*after->created, *first->created);
  EXPECT_FALSE(after->createdIsModified);
  // With a one-second pause before each of the two saves, the modification time must be at least 2
  // seconds past the creation time. Without this check an unchanged creation date could just mean
  // that nothing was written.
  EXPECT_GE(*after->modified, *first->created + 2) << "the saves wrote the file";
  Edit([&](QDialog& dialog) {
    EXPECT_EQ(Find<QLabel>(dialog, "lblCreated").text(), shown);
    EXPECT_TRUE(Find<QLabel>(dialog, "lblCreated").toolTip().isEmpty());
  });
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EditProcessWindow, ADeletedRecordStaysOnCancelAndGoesOnOk) {
  Open();
  const std::string before = document->GetDocumentAsXML();
  const std::vector<std::string> stored = StoredServers();
  ASSERT_EQ(stored, (std::vector<std::string>{"http://repo.example/bp", "http://o'neil.example/repo"}));
  // The record is made current first, because the button is enabled only while a record's top line
  // is selected.
  const auto deleteRecord = [](QDialog& dialog, int index) {
    Find<QTreeWidget>(dialog, "TreeServers").setCurrentItem(&Record(dialog, index));
    Find<QPushButton>(dialog, "cmdDeleteServer").click();
  };
  Edit([&](QDialog& dialog) {
    // No reply is queued for this first question, and the record stays. The Yes queued below is
    // used by the second attempt.
    deleteRecord(dialog, 1);
    EXPECT_EQ(Find<QTreeWidget>(dialog, "TreeServers").topLevelItemCount(), 2) << "No keeps the record";
    ui.answers.push_back(ui::Answer::Yes);
    deleteRecord(dialog, 1);
    EXPECT_EQ(Find<QTreeWidget>(dialog, "TreeServers").topLevelItemCount(), 1);
    EXPECT_FALSE(Find<QPushButton>(dialog, "cmdDeleteServer").isEnabled());
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before) << "Cancel changes nothing";
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Do you want to delete the publication record of the selected server?");
  EXPECT_EQ(ui.messages[0].caption, " Business Process Properties");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  // With No as the default button, a careless Enter keeps the record.
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);

  ui.messages.clear();
  // The cancelled deletion left both records stored, so index 1 is valid again in this new editor.
  Edit([&](QDialog& dialog) {
    ui.answers.push_back(ui::Answer::Yes);
    deleteRecord(dialog, 1);
    // The surrounding spaces must be gone from the stored author.
    Find<QLineEdit>(dialog, "txtAuthor").setText("  John Doe  ");
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(StoredServers(), std::vector<std::string>{"http://repo.example/bp"});
  EXPECT_EQ(document->GetBusinessProcess()->GetAuthor(), "John Doe");
  // The server objects must agree with the XML read above, so the deletion is checked on both
  // sides.
  EXPECT_EQ(document->GetBusinessProcess()->GetServers()->GetServersAsCollection().size(), 1u);
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_EQ(ui.messages.size(), 1u) << "only the question";
}

// The groups are edited on the working copy: a deletion reaches the process only with OK, and
// the description of the language shown reaches the process and the top net's title.
TEST_F(EditProcessWindow, TheGroupsAndTheDescriptionReachTheProcessOnlyOnOk) {
  Open();
  const std::string before = document->GetDocumentAsXML();
  const auto deleteGroup = [&](QDialog& dialog) {
    auto& grid = Find<QTableWidget>(dialog, "dtExtendedProperties");
    // This also shows that the cancelled editor's deletion did not leak: the second editor must
    // list both groups again.
    ASSERT_EQ(grid.rowCount(), 2);
    grid.selectRow(0);
    ui.answers.push_back(ui::Answer::Yes);
    Find<QPushButton>(dialog, "cmdDeleteExtProp").click();
    EXPECT_EQ(grid.rowCount(), 1);
    Find<QTextEdit>(dialog, "rtfDescription").setPlainText("Claim handling");
  };
  Edit([&](QDialog& dialog) {
    deleteGroup(dialog);
    Find<QPushButton>(dialog, "cmdCancel").click();
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before) << "Cancel changes nothing";

  Edit([&](QDialog& dialog) {
    deleteGroup(dialog);
    Find<QPushButton>(dialog, "cmdOk").click();
  });
  const std::shared_ptr<cBusinessProcess> process = document->GetBusinessProcess();
  EXPECT_EQ(process->GetExtendedPropertiesAsCollection().size(), 1u);
  EXPECT_EQ(process->GetDefaultDescription(), "Claim handling");
  // Collects the text of each title node, so the comparison fails if the title is stale and also
  // if there is more than one.
  std::vector<std::string> titles;
  for (const diagram::FlowNode& node : view->diagram().nodes())
    if (node.Tag() == "TitleEntity") titles.push_back(node.Text());
  EXPECT_EQ(titles, std::vector<std::string>{"Claim handling"});
  EXPECT_EQ(StoredServers().size(), 2u);
}

TEST_F(EditProcessWindow, AnErrorInOkLeavesTheProcessAsItWas) {
  // The author is written before OK fails, so an unchanged document proves that the writes already
  // made were undone and not merely that none took place.
  Open(WithoutProcessGroups());
  const std::string before = document->GetDocumentAsXML();
  Edit([&](QDialog& dialog) {
    ui.answers.push_back(ui::Answer::Yes);
    Find<QTreeWidget>(dialog, "TreeServers").setCurrentItem(&Record(dialog, 0));
    Find<QPushButton>(dialog, "cmdDeleteServer").click();
    Find<QLineEdit>(dialog, "txtAuthor").setText("Someone else");
    // Drops the question about deleting the record, leaving the error as the only message to
    // count.
    ui.messages.clear();
    Find<QPushButton>(dialog, "cmdOk").click();
    EXPECT_FALSE(dialog.isVisible()) << "the editor closes as cancelled";
    // The cast to a reference throws if the editor is not a FrameDialog, so a wrong type cannot
    // pass unnoticed.
    EXPECT_TRUE(dynamic_cast<dialogs::FrameDialog&>(dialog).Cancelado());
  });
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  ASSERT_EQ(ui.messages.size(), 1u) << "the error is reported";
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
}

}  // namespace
