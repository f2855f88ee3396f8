#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "frmDocument.h"
#include "frmDocumentation.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "qt_app.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

// Net 1 of the example shows the refined activity 3, which opens net 2, next to the activity 2.
constexpr const char* kRefined = "K|3";
constexpr const char* kActivity = "K|2";
constexpr const char* kOtherRefined = "K|5";
// An activity of net 1 without links.
constexpr const char* kLoose = "K|11";

class DocumentationInTheProgram : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  frmDocumentation& Panel() const {
    auto* window = dynamic_cast<frmDocument*>(document->ofrmDocument());
    EXPECT_NE(window, nullptr);
    return *window->documentation();
  }
  QTextEdit& Box() const { return *Panel().findChild<QTextEdit*>("txtDocumentation"); }
  void Click(const char* key) const {
    diagram::FlowDiagram& flow = view->diagram();
    const QPoint at = view->toWindow(studio_test::InsideOf(flow, flow.nodes().Item(key))).toPoint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  void Type(const QString& text) const {
    Box().moveCursor(QTextCursor::End);
    Box().insertPlainText(text);
  }
  xml::Node Net(int id) const { return xml::FindKeyed(document->Nets(), "Net", "NetId", std::to_string(id)); }
  std::string Languages(const xml::Node& block) const { return block.selectSingleNode("Languages").xml(); }
  std::string NetDocumentation(int id) const { return Languages(Net(id).selectSingleNode("Documentation")); }
  std::string EntityDocumentation(int net, int entity) const {
    const xml::Node entities = Net(net).selectSingleNode("Entities");
    return Languages(xml::FindKeyed(entities, "Entity", "EntityId", std::to_string(entity))
                         .selectSingleNode("Documentation"));
  }
  std::string Whole() const { return document->Nets().ownerDocument().documentElement().xml(); }
  std::string Title() const { return Panel().windowTitle().toStdString(); }
  QAction& Tool(const char* id) const {
    auto* window = dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain());
    EXPECT_NE(window, nullptr);
    return *window->ssToolMain().Action(id);
  }
  // The selected shape renamed through the shape-text command.
  void RenameShape(const QString& text) const {
    studio_test::AnswerNext<QDialog>([text](QDialog& dialog) {
      dialog.findChild<QTextEdit*>("txtText")->setPlainText(text);
      dialog.findChild<QPushButton*>("cmdOk")->click();
    });
    Tool("ID_ShapeEditText").trigger();
  }
  // The process renamed in its properties, opened from the menu with no shape selected.
  void RenameProcess(const QString& text) const {
    bool shown = false;
    studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
      shown = dialog.objectName() == "frmEditBPProperties";
      dialog.findChild<QTextEdit*>("rtfDescription")->setPlainText(text);
      dialog.findChild<QPushButton*>("cmdOk")->click();
    });
    view->diagram().deselectAll();
    Tool("ID_BusinessProcessProperties").trigger();
    EXPECT_TRUE(shown);
  }
  QPoint EmptyPoint() const { return view->viewport()->rect().bottomRight() - QPoint(5, 5); }
};

TEST_F(DocumentationInTheProgram, ClickingThroughElementsWithoutTypingChangesNothing) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  const std::string before = Whole();
  int twins = 0;
  Panel().ChangeDocToSubNetEvent.Subscribe([&](int32_t, const xml::Node&) { ++twins; });
  Panel().ChangeDocToEntityEvent.Subscribe([&](int32_t, const xml::Node&) { ++twins; });
  for (const char* key : {kRefined, kActivity, kOtherRefined, kRefined}) Click(key);
  EXPECT_EQ(Box().toPlainText(), "");
  EXPECT_EQ(Whole(), before);
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_FALSE(Panel().Changed());
  EXPECT_EQ(twins, 0);
}

TEST_F(DocumentationInTheProgram, ARefinedActivitysDocumentationIsItsSubNetsAlsoAfterReopening) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  std::vector<int32_t> subNets;
  Panel().ChangeDocToSubNetEvent.Subscribe([&](int32_t id, const xml::Node&) { subNets.push_back(id); });
  Click(kRefined);
  Type("Checks");
  Type(" the claim");
  EXPECT_EQ(subNets, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(NetDocumentation(2), EntityDocumentation(1, 3));
  EXPECT_NE(NetDocumentation(2).find("Checks the claim"), std::string::npos);
  // A plain activity has no twin.
  Click(kActivity);
  Type("Plain");
  EXPECT_EQ(subNets.size(), 2u);
  ASSERT_TRUE(document->DocSave());

  VireoStudio::General::oApplication.reset();
  OpenDocument(testkit::ReadAll(example));
  EXPECT_EQ(NetDocumentation(2), EntityDocumentation(1, 3));
  Click(kRefined);
  EXPECT_EQ(Box().toPlainText(), "Checks the claim");
  Click(kActivity);
  EXPECT_EQ(Box().toPlainText(), "Plain");
}

// The panel's title follows a rename of the element it shows at once, on the road the rename
// takes; a rename of another element leaves it as it is.
TEST_F(DocumentationInTheProgram, ThePanelsTitleFollowsARenameAtOnce) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  Click(kActivity);
  EXPECT_EQ(Title(), "Documentation - Shape: Check");
  RenameShape("Review the claim");
  EXPECT_EQ(view->diagram().nodes().Item(kActivity).Text(), "Review the claim");
  EXPECT_EQ(Title(), "Documentation - Shape: Review the claim");

  // The process renamed while the panel shows the shape.
  RenameProcess("Claim handling");
  EXPECT_EQ(Title(), "Documentation - Shape: Review the claim");

  // The diagram's documentation, shown by a click where there is no shape, follows the process.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, EmptyPoint());
  QApplication::processEvents();
  EXPECT_EQ(Title(), "Documentation - Diagram: Claim handling");
  RenameProcess("Claims and refunds");
  EXPECT_EQ(Title(), "Documentation - Diagram: Claims and refunds");

  // A refined activity's title keeps the sub-net's name after the new text.
  Click(kRefined);
  const std::string before = Title();
  ASSERT_EQ(before.rfind("Documentation - Shape: Handle (", 0), 0u) << before;
  RenameShape("Handle it");
  EXPECT_EQ(Title(), "Documentation - Shape: Handle it" + before.substr(before.find(" (")));
  EXPECT_TRUE(ui.messages.empty());
}

// A deleted shape takes the panel with it, after the delete and after its redo: the panel shows
// the diagram's documentation, or after a delete the profile the profiles tree shows, so that
// what is typed next lands in the document.
TEST_F(DocumentationInTheProgram, WhenTheShapeItShowsIsDeletedThePanelLeavesIt) {
  const std::string shipped = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  xml::Document withoutProfiles;
  ASSERT_TRUE(withoutProfiles.loadXML(shipped));
  const xml::Node profiles =
      withoutProfiles.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/Profiles");
  while (const xml::Node profile = profiles.firstChild()) profiles.removeChild(profile);
  struct Case {
    std::string text;
    const char* afterDelete;
  };
  for (const Case& c : {Case{shipped, "Documentation - Profile (Clerk)"},
                        Case{withoutProfiles.xml(), "Documentation - Diagram: Claims"}}) {
    SCOPED_TRACE(c.afterDelete);
    VireoStudio::General::oApplication.reset();
    OpenDocument(c.text);
    const auto deleted = [&] { return !view->diagram().nodes().find(kLoose); };
    Click(kLoose);
    const std::string shape = "Documentation - Shape: " + view->diagram().nodes().Item(kLoose).Text();
    EXPECT_EQ(Title(), shape);
    QTest::keyClick(view, Qt::Key_Delete);
    QApplication::processEvents();
    ASSERT_TRUE(deleted());
    EXPECT_EQ(Title(), c.afterDelete);

    Tool("Id_Undo").trigger();
    ASSERT_FALSE(deleted());
    Click(kLoose);
    EXPECT_EQ(Title(), shape);
    Tool("Id_Redo").trigger();
    ASSERT_TRUE(deleted());
    EXPECT_EQ(Title(), "Documentation - Diagram: Claims");
    Type("After the redo");
    EXPECT_NE(NetDocumentation(1).find("After the redo"), std::string::npos);

    // Typed right after the delete, the text lands in what the panel shows now.
    VireoStudio::General::oApplication.reset();
    OpenDocument(c.text);
    Click(kLoose);
    QTest::keyClick(view, Qt::Key_Delete);
    QApplication::processEvents();
    ASSERT_TRUE(deleted());
    EXPECT_EQ(Title(), c.afterDelete);
    Type("After the delete");
    EXPECT_NE(Whole().find("After the delete"), std::string::npos);
  }
  EXPECT_TRUE(ui.messages.empty());
}

// Text typed in the panel is part of the state a later gesture starts from: the undo of a delete
// made after it brings the shape back with the text, and the document has changes to save.
TEST_F(DocumentationInTheProgram, TheUndoOfADeleteBringsBackTheTextTypedBeforeIt) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  Click(kLoose);
  Box().setFocus();
  Type("Sends the bill");
  Click(kLoose);
  ASSERT_TRUE(view->hasFocus()) << "the click takes the focus out of the panel";
  EXPECT_TRUE(document->DocumentChanged());
  QTest::keyClick(view, Qt::Key_Delete);
  QApplication::processEvents();
  ASSERT_FALSE(view->diagram().nodes().find(kLoose));
  Tool("Id_Undo").trigger();
  ASSERT_TRUE(view->diagram().nodes().find(kLoose));
  EXPECT_NE(EntityDocumentation(1, 11).find("Sends the bill"), std::string::npos)
      << EntityDocumentation(1, 11);
  Click(kLoose);
  EXPECT_EQ(Box().toPlainText(), "Sends the bill");

  // An undo chosen while the focus is still in the panel takes nothing typed away: the text is
  // the state the history starts from.
  Box().setFocus();
  Type(" today");
  Tool("Id_Undo").trigger();
  EXPECT_NE(EntityDocumentation(1, 11).find("Sends the bill today"), std::string::npos)
      << EntityDocumentation(1, 11);
  EXPECT_FALSE(Tool("Id_Undo").isEnabled());
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
