// The changed mark of a document in the program, on the roads a user takes through moves with the
// mouse, the process's properties dialog, the documentation panel, Ctrl+S, Ctrl+Z and Ctrl+Y: the
// mark in the document's title, whether closing and quitting ask, and what the file holds after
// the answer. The mark says whether the document differs from its file, whatever led there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "document_diagram.h"
#include "frmDocument.h"
#include "frmDocumentation.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "qt_app.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

namespace General = VireoStudio::General;

// What a user does; the keys go to the diagram, where the focus is after the mouse.
enum class Step { MoveCheck, MoveReview, Save, Undo, Redo, Describe, Document };

// How the user leaves the document: closing it with Ctrl+W or File > Close, or quitting with
// File > Exit or the main window's close button.
enum class Leaving { CloseKeys, CloseMenu, ExitCommand, WindowClosed };

constexpr const char* kDescription = "Claim handling";
constexpr const char* kDocumentation = "Handles the claim";

// What a file holds of the edits the roads make.
struct Held {
  bool checkMoved = false;
  bool reviewMoved = false;
  bool described = false;
  bool documented = false;
  bool operator==(const Held&) const = default;
};

void PrintTo(const Held& pHeld, std::ostream* pOut) {
  *pOut << "{check " << (pHeld.checkMoved ? "moved" : "in place") << ", review "
        << (pHeld.reviewMoved ? "moved" : "in place") << (pHeld.described ? ", described" : "")
        << (pHeld.documented ? ", documented" : "") << "}";
}

double ShapeLeft(const xml::Document& pFile, const char* pEntityId) {
  return std::stod(pFile
                       .selectSingleNode(std::string("/BPDefinition/KorvanBPGraph/Nets/Net[NetId=1]/Entities/"
                                                     "Entity[EntityId=") +
                                         pEntityId + "]/Properties/CoordX")
                       .text());
}

Held HeldBy(const std::string& pText, const std::string& pOriginal) {
  xml::Document file, original;
  EXPECT_TRUE(file.loadXML(pText));
  EXPECT_TRUE(original.loadXML(pOriginal));
  const auto moved = [&](const char* id) {
    return std::fabs(ShapeLeft(file, id) - ShapeLeft(original, id)) > 1;
  };
  return {moved("2"), moved("4"), pText.find(kDescription) != std::string::npos,
          pText.find(kDocumentation) != std::string::npos};
}

// The interface language and the start of its question before a close.
struct Language {
  const char* name;
  const char* question;
};

void PrintTo(const Language& pLanguage, std::ostream* pOut) { *pOut << pLanguage.name; }

const Language kLanguages[] = {{"Spanish", "¿Desea guardar los cambios de"},
                               {"English", "Do you want to save the changes to"}};

class ChangedMarkInTheProgram : public studio_test::DocumentEditorHome<studio_test::StudioHome>,
                                public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    UseLanguage(GetParam().name, testkit::DataPath("languages"));
  }

  // The example opened afresh from its file.
  void Open() {
    OpenDocument(original);
    Activate();
    ui.messages.clear();
  }
  // The main window made active, as the desktop makes it on start and when a dialog closes.
  void Activate() {
    QWidget& main = MainWindow();
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
  }

  QWidget& MainWindow() const { return *dynamic_cast<QWidget*>(General::oApplication->ofrmMain()); }
  QAction* Command(const char* id) const {
    return dynamic_cast<frmMain*>(General::oApplication->ofrmMain())->ssToolMain().Action(id);
  }
  frmDocument& DocumentWindow() const { return *dynamic_cast<frmDocument*>(document->ofrmDocument()); }
  // The title's mark of changes to save.
  bool Marked() const { return DocumentWindow().isWindowModified(); }

  void Take(Step pStep) {
    switch (pStep) {
      case Step::MoveCheck:
        return Drag("K|2");
      case Step::MoveReview:
        return Drag("K|4");
      case Step::Save:
        return Press(Qt::Key_S);
      case Step::Undo:
        return Press(Qt::Key_Z);
      case Step::Redo:
        return Press(Qt::Key_Y);
      case Step::Describe:
        return Describe();
      case Step::Document:
        return Document();
    }
  }
  void Take(const std::vector<Step>& pSteps) {
    for (const Step step : pSteps) Take(step);
  }

  // Pressed in the middle of the shape, dragged in steps and released.
  void Drag(const char* pKey) {
    diagram::FlowDiagram& flow = view->diagram();
    const QPoint from = view->toWindow(studio_test::InsideOf(flow, flow.nodes().Item(pKey))).toPoint();
    ASSERT_TRUE(view->viewport()->rect().contains(from)) << pKey;
    const QPoint to = from + QPoint(60, 40);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(view->viewport(), from + (to - from) * step / 4);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    QApplication::processEvents();
  }
  void Press(Qt::Key pKey, Qt::KeyboardModifiers pWith = Qt::ControlModifier) {
    view->setFocus();
    QTest::keyClick(view, pKey, pWith);
    QApplication::processEvents();
  }
  void Click(const char* pKey) {
    diagram::FlowDiagram& flow = view->diagram();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->toWindow(studio_test::InsideOf(flow, flow.nodes().Item(pKey))).toPoint());
    QApplication::processEvents();
  }
  // The process's description typed in its properties dialog, opened by a double click on the
  // empty diagram, and taken with OK.
  void Describe() {
    bool shown = false;
    studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
      shown = dialog.objectName() == "frmEditBPProperties";
      dialog.findChild<QTextEdit*>("rtfDescription")->setPlainText(kDescription);
      dialog.findChild<QPushButton*>("cmdOk")->click();
    });
    const QPoint at = studio_test::EmptyPoint(*view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(shown);
    Activate();
  }
  // The refined activity's documentation typed in the panel; the user clicks the diagram after.
  void Document() {
    Click("K|3");
    QTextEdit& box = *DocumentWindow().documentation()->findChild<QTextEdit*>("txtDocumentation");
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    box.insertPlainText(kDocumentation);
    Click("K|2");
  }

  void Leave(Leaving pLeaving) {
    switch (pLeaving) {
      case Leaving::CloseKeys:
        Press(Qt::Key_W);
        break;
      case Leaving::CloseMenu:
        Command("ID_Close")->trigger();
        break;
      case Leaving::ExitCommand:
        Command("ID_Exit")->trigger();
        break;
      case Leaving::WindowClosed:
        MainWindow().close();
        break;
    }
    QApplication::processEvents();
  }

  // The questions asked since the last look, each checked to be the close question on the file.
  size_t Questions() {
    for (const ui::Message& message : ui.messages) {
      EXPECT_EQ(message.text.rfind(GetParam().question, 0), 0u) << message.text;
      EXPECT_NE(message.text.find(example), std::string::npos) << message.text;
    }
    const size_t asked = ui.messages.size();
    ui.messages.clear();
    return asked;
  }
  Held InFile() const { return HeldBy(testkit::ReadAll(example), original); }

  const std::string original = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
};

struct Road {
  const char* name;
  std::vector<Step> steps;
  bool marked;
  Leaving leaving;
  // The answer to the question, when there is one, and whether the document is closed after.
  ui::Answer answer;
  bool closed;
  Held file;
};

TEST_P(ChangedMarkInTheProgram, TheMarkFollowsTheStateAndLeavingAsksExactlyWhenMarked) {
  using enum Step;
  using enum Leaving;
  const ui::Answer yes = ui::Answer::Yes, no = ui::Answer::No, cancel = ui::Answer::Cancel;
  // What the file may hold.
  const Held asOpened, checkMoved{true}, reviewMoved{false, true}, documented{false, false, false, true};
  // Described: in the process's properties dialog; documented: in the documentation panel.
  const Road roads[] = {
      {"move, save, undo", {MoveCheck, Save, Undo}, true, CloseKeys, yes, true, asOpened},
      {"move, save, undo; No", {MoveCheck, Save, Undo}, true, CloseMenu, no, true, checkMoved},
      {"move, save, undo, redo", {MoveCheck, Save, Undo, Redo}, false, CloseKeys, yes, true, checkMoved},
      {"move, undo, save, redo", {MoveCheck, Undo, Save, Redo}, true, CloseMenu, yes, true, checkMoved},
      {"move, undo, save, redo; No", {MoveCheck, Undo, Save, Redo}, true, CloseKeys, no, true, asOpened},
      {"two moves, both undone", {MoveCheck, MoveReview, Undo, Undo}, false, CloseMenu, yes, true, asOpened},
      {"two undos back to the save",
       {MoveReview, Save, MoveCheck, MoveCheck, Undo, Undo},
       false,
       CloseKeys,
       yes,
       true,
       reviewMoved},
      {"move, save, undo, move, undo",
       {MoveCheck, Save, Undo, MoveReview, Undo},
       true,
       CloseMenu,
       yes,
       true,
       asOpened},
      {"described, saved, undone", {Describe, Save, Undo}, true, CloseKeys, yes, true, asOpened},
      {"described, undone", {Describe, Undo}, false, CloseMenu, yes, true, asOpened},
      {"documented, undo", {Document, Undo}, true, CloseKeys, no, true, asOpened},
      {"documented, moved, undone", {Document, MoveCheck, Undo}, true, CloseMenu, yes, true, documented},
      {"documented, saved, moved, undone",
       {Document, Save, MoveCheck, Undo},
       false,
       CloseKeys,
       yes,
       true,
       documented},
      {"moved, undone; Exit", {MoveCheck, Undo}, false, ExitCommand, yes, true, asOpened},
      {"moved, undone; window closed", {MoveCheck, Undo}, false, WindowClosed, yes, true, asOpened},
      {"move, save, undo; Exit, Cancel",
       {MoveCheck, Save, Undo},
       true,
       ExitCommand,
       cancel,
       false,
       checkMoved},
      {"move, save, undo; window closed, No",
       {MoveCheck, Save, Undo},
       true,
       WindowClosed,
       no,
       true,
       checkMoved},
      {"move, undo, save, redo; Exit, Yes",
       {MoveCheck, Undo, Save, Redo},
       true,
       ExitCommand,
       yes,
       true,
       checkMoved},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Open();
    Take(road.steps);
    EXPECT_EQ(Marked(), road.marked);
    EXPECT_EQ(document->DocumentChanged(), road.marked);
    EXPECT_TRUE(DocumentWindow().windowTitle().endsWith("[*]"));
    EXPECT_EQ(Questions(), 0u);

    ui.answers = {road.answer};
    Leave(road.leaving);
    EXPECT_EQ(Questions(), road.marked ? 1u : 0u);
    EXPECT_EQ(General::oApplication->Documents().empty(), road.closed);
    const bool quits = road.leaving == ExitCommand || road.leaving == WindowClosed;
    EXPECT_EQ(MainWindow().isVisible(), !(quits && road.closed));
    EXPECT_EQ(InFile(), road.file);
    EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().source;
  }
}

// Save As writes the same document into another file: the history goes on there, Ctrl+Z undoes
// the last edit and the mark then says the document differs from the new file. What is saved
// after goes to the new file, without the repository records the copy dropped, and the file it
// came from stays as it was.
TEST_P(ChangedMarkInTheProgram, SaveAsKeepsTheHistoryAndTheMarkFollowsTheNewFile) {
  Open();
  Take({Step::MoveCheck, Step::MoveReview});
  const std::string copy = home.file("Claims copy.wfz");
  ui.files = {copy};
  Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_FALSE(Marked());
  EXPECT_EQ(HeldBy(testkit::ReadAll(copy), original), (Held{true, true}));
  ASSERT_TRUE(Command("Id_Undo")->isEnabled());

  Take(Step::Undo);
  EXPECT_TRUE(Marked());
  Take(Step::Redo);
  EXPECT_FALSE(Marked());
  Take(Step::Undo);
  EXPECT_TRUE(Marked());
  EXPECT_TRUE(Command("Id_Undo")->isEnabled()) << "the move before stays to undo";
  Take(Step::Save);
  EXPECT_FALSE(Marked());

  const std::string saved = testkit::ReadAll(copy);
  EXPECT_EQ(HeldBy(saved, original), (Held{true, false}));
  xml::Document file;
  ASSERT_TRUE(file.loadXML(saved));
  EXPECT_EQ(file.selectSingleNode("/BPDefinition/Properties/FileName").text(), copy);
  EXPECT_TRUE(file.selectNodes("//Synchronize/Servers/Server").empty());
  EXPECT_TRUE(testkit::ReadAll(example) == original) << "the file the copy came from was written";
  EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().source;
}

INSTANTIATE_TEST_SUITE_P(Languages, ChangedMarkInTheProgram, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
