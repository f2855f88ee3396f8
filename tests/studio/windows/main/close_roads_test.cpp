// Every road that closes a document window, each followed by the commands a user gives next, with
// a second document holding unsaved edits: the program goes on, asks about each changed document
// once and saves the other document's edits when the user says so.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../program_window.h"
#include "cDocument.h"
#include "case_name.h"
#include "diagram/flow_diagram.h"
#include "frmAbout.h"
#include "frmDocument.h"
#include "frmNewProcess.h"
#include "testkit.h"
#include "ui/ui_services.h"
#include "xml/xml.h"

namespace {

using studio_test::AnswerNext;

class CloseRoads;

// One road that closes the first document's window, with the arrangement of the windows it is
// taken in.
struct Road {
  const char* name;
  std::function<void(CloseRoads&)> close;
  // Whether the road closes the second document too (and asks about it then).
  bool closesBoth = false;
  // How often the road asks about the first document.
  int questionsAboutFirst = 1;
};

// How the user quits at the end: File > Exit or the main window's close box.
enum class Quit { Exit, CloseBox };

struct RoadCase {
  Road road;
  const char* language;
  Quit quit;
};

std::string Described(const RoadCase& pCase) {
  return std::string(pCase.road.name) + " in " + pCase.language + ", quitting by " +
         (pCase.quit == Quit::Exit ? "File Exit" : "the main window's close box");
}

void PrintTo(const RoadCase& pCase, std::ostream* pOut) { *pOut << Described(pCase); }

// The frame the document window stands in.
QMdiSubWindow& FrameOf(cDocument& pDocument) {
  auto* window = dynamic_cast<QWidget*>(pDocument.ofrmDocument());
  return *qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

// The shapes of the document's nets as its file holds them.
size_t ShapesInFile(const std::string& pPath) {
  xml::Document file;
  if (!file.load(pPath)) return 0;
  return file.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net/Entities/Entity").size();
}

size_t ShapesInDocument(const cDocument& pDocument) {
  xml::Document held;
  if (!held.loadXML(pDocument.GetDocumentAsXML())) return 0;
  return held.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net/Entities/Entity").size();
}

class CloseRoads : public studio_test::ProgramWindow, public testing::WithParamInterface<RoadCase> {
 public:
  using ProgramWindow::action;
  using ProgramWindow::app;
  using ProgramWindow::window;
  using ServicesHome::ui;

 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    UseLanguage(GetParam().language, testkit::DataPath("languages"));
    for (const char* name : {"Claims.wfz", "Claims copy.wfz"}) {
      std::filesystem::copy_file(testkit::DataPath("examples/Claims.wfz"), home.file(name));
      files.push_back(home.file(name));
    }
  }

  std::vector<std::string> files;
  cDocument* first = nullptr;
  cDocument* second = nullptr;

  QMdiArea& area() { return *window().findChild<QMdiArea*>("MDIClient"); }

 public:
  // The main window active, as the desktop makes the window the user works in.
  void ActivateMain() {
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    QApplication::processEvents();
  }

  void Show(cDocument& pDocument) {
    pDocument.ofrmDocument()->ShowWindow();
    Settle();
  }

  // What the event loop does between two of the user's gestures, objects deleted later included.
  static void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A shape of no link copied and pasted in the document through the Edit commands.
  void PasteIn(cDocument& pDocument) {
    Show(pDocument);
    diagram::FlowDiagram& diagram = pDocument.ofrmDocument()->Diagram();
    diagram.deselectAll();
    for (diagram::FlowNode& node : diagram.nodes())
      if (node.Tag() == "Activity" && node.InLinks().Count() == 0 && node.OutLinks().Count() == 0) {
        diagram.setSelectedNode(&node);
        break;
      }
    ASSERT_NE(diagram.SelectedNode(), nullptr);
    action("ID_Copy")->trigger();
    diagram.deselectAll();
    action("ID_Paste")->trigger();
  }

  // The close box of the frame: in the menu bar's corner while the frame is maximised, else in
  // its own title bar. The press and release reach the frame as the user's click does.
  void ClickCloseBox(QMdiSubWindow& pFrame) {
    if (pFrame.isMaximized()) {
      QWidget* controls = window().menuBar()->cornerWidget(Qt::TopRightCorner);
      ASSERT_NE(controls, nullptr);
      QStyleOptionComplex option;
      option.initFrom(controls);
      option.subControls = QStyle::SC_All;
      const QRect box = controls->style()->subControlRect(QStyle::CC_MdiControls, &option,
                                                          QStyle::SC_MdiCloseButton, controls);
      QTest::mouseClick(controls, Qt::LeftButton, {}, box.center());
      return;
    }
    QStyleOptionTitleBar option;
    option.initFrom(&pFrame);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = pFrame.windowFlags();
    option.titleBarState = pFrame.windowState();
    const int border = pFrame.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &pFrame);
    const int height = pFrame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &pFrame);
    option.rect = QRect(border, border, pFrame.width() - 2 * border, height - border);
    const QRect box =
        pFrame.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, &pFrame);
    ASSERT_FALSE(box.isEmpty());
    // The frame acts on the button the pointer came over.
    QTest::mouseMove(&pFrame, box.center());
    QTest::mouseClick(&pFrame, Qt::LeftButton, {}, box.center());
  }

  // The Close entry of the frame's own window menu.
  void ChooseCloseFromWindowMenu(QMdiSubWindow& pFrame) {
    QAction* close = nullptr;
    for (QAction* entry : pFrame.systemMenu()->actions())
      if (!entry->isSeparator()) close = entry;
    ASSERT_NE(close, nullptr);
    close->trigger();
  }

  // The questions asked about the document of `pPath`.
  int QuestionsAbout(const std::string& pPath) {
    const std::string named = "'" + pPath + "'";
    int asked = 0;
    for (const ui::Message& message : ui.messages)
      if (message.text.find(named) != std::string::npos) ++asked;
    return asked;
  }

  cDocument& First() { return *first; }
};

TEST_P(CloseRoads, TheProgramGoesOnAndSavesTheOtherDocumentWhenTold) {
  ASSERT_TRUE(Start());
  const std::string firstBefore = testkit::ReadAll(files[0]);
  app().AppDocOpen(files[0]);
  first = app().ActiveDocument();
  app().AppDocOpen(files[1]);
  second = app().ActiveDocument();
  ASSERT_NE(first, second);
  PasteIn(*first);
  PasteIn(*second);
  ASSERT_TRUE(first->DocumentChanged());
  ASSERT_TRUE(second->DocumentChanged());
  Show(*first);
  ASSERT_EQ(app().ActiveDocument(), first);

  // The first document's changes are let go, the second's saved.
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  size_t secondShapes = ShapesInDocument(*second);
  GetParam().road.close(*this);
  Settle();
  const Road& road = GetParam().road;
  EXPECT_EQ(QuestionsAbout(files[0]), road.questionsAboutFirst);
  ASSERT_EQ(app().Documents().size(), road.closesBoth ? 0u : 1u);
  if (!road.closesBoth) {
    EXPECT_EQ(app().ActiveDocument(), second);
  }

  // New, Paste, About and Exit, as the user gives them next.
  bool newAsked = false;
  AnswerNext<frmNewProcess>([&](frmNewProcess& dialog) {
    newAsked = true;
    dialog.reject();
  });
  action("ID_New")->trigger();
  Settle();
  EXPECT_TRUE(newAsked);
  // The closed document's window and frame are gone, once.
  EXPECT_EQ(area().subWindowList().size(), road.closesBoth ? 0 : 1);
  ActivateMain();
  QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
  if (!road.closesBoth) {
    EXPECT_EQ(ShapesInDocument(*second), secondShapes + 1);
    secondShapes = ShapesInDocument(*second);
  }
  bool aboutShown = false;
  AnswerNext<QDialog>([&](QDialog& about) {
    aboutShown = dynamic_cast<frmAbout*>(&about) != nullptr;
    about.reject();
  });
  action("ID_About")->trigger();
  EXPECT_TRUE(aboutShown);
  if (GetParam().quit == Quit::Exit)
    action("ID_Exit")->trigger();
  else
    window().close();
  Settle();

  EXPECT_TRUE(app().Documents().empty());
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(QuestionsAbout(files[1]), 1);
  EXPECT_EQ(ui.messages.size(), size_t(road.questionsAboutFirst + 1));
  EXPECT_EQ(ShapesInFile(files[1]), secondShapes);
  EXPECT_EQ(testkit::ReadAll(files[0]), firstBefore);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().description;
}

const Road kRoads[] = {
    {"the frame's close box, maximised",
     [](CloseRoads& t) {
       ASSERT_TRUE(FrameOf(t.First()).isMaximized());
       t.ClickCloseBox(FrameOf(t.First()));
     }},
    {"the frame's close box, tiled",
     [](CloseRoads& t) {
       t.action("ID_TileHorizontally")->trigger();
       ASSERT_FALSE(FrameOf(t.First()).isMaximized());
       t.ClickCloseBox(FrameOf(t.First()));
     }},
    {"the frame's close box, cascaded",
     [](CloseRoads& t) {
       t.action("ID_Cascade")->trigger();
       ASSERT_FALSE(FrameOf(t.First()).isMaximized());
       t.ClickCloseBox(FrameOf(t.First()));
     }},
    {"the frame's close box, cancelled once",
     [](CloseRoads& t) {
       t.ui.answers.push_front(ui::Answer::Cancel);
       t.ClickCloseBox(FrameOf(t.First()));
       CloseRoads::Settle();
       ASSERT_TRUE(FrameOf(t.First()).isVisible());
       ASSERT_EQ(t.app().Documents().size(), 2u);
       t.ClickCloseBox(FrameOf(t.First()));
     },
     false, 2},
    {"the frame's window menu",
     [](CloseRoads& t) {
       t.action("ID_Cascade")->trigger();
       t.ChooseCloseFromWindowMenu(FrameOf(t.First()));
     }},
    {"Ctrl W",
     [](CloseRoads& t) {
       t.ActivateMain();
       QTest::keyClick(&t.window(), Qt::Key_W, Qt::ControlModifier);
     }},
    {"File Close", [](CloseRoads& t) { t.action("ID_Close")->trigger(); }},
    {"File Close All", [](CloseRoads& t) { t.action("ID_CloseAll")->trigger(); }, true},
};

std::vector<RoadCase> Cases() {
  std::vector<RoadCase> cases;
  for (const char* language : {"Spanish", "English"})
    for (const Quit quit : {Quit::Exit, Quit::CloseBox})
      for (const Road& road : kRoads) cases.push_back({road, language, quit});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, CloseRoads, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RoadCase>& info) {
                           return testkit::CaseName(Described(info.param));
                         });

}  // namespace
