/*
 * Starts the program through its real entry point with a Qt shell and checks the main window from
 * the outside: splash, captions, menus, toolbars, skin, saved layout and opened documents. The
 * tests act through the tools' actions, through the tool model behind them or through the
 * notifier, and then read the widgets. The running program is the global oApplication, which each
 * helper looks up anew, so a test can reset it and start again. Starting does not enter the event
 * loop; tests that end the program queue the closing step first and then run the loop themselves.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <string>

#include "../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "config_folder.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "fs/files.h"
#include "main_toolbar.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"
#include "tool_states.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::App;
using studio_test::TopLevel;

// What the start looked like at the moment the main window was shown.
class ShowWatch : public QObject {
 public:
  // Set at the first show of the main window; the splash fields keep their false unless a splash
  // exists at that very moment.
  bool mainShown = false;
  bool splashThere = false;
  bool splashVisible = false;
  bool splashOnTop = false;

 protected:
  // Installed on the application, it sees the events of all its objects and picks the main window
  // by name. The splash has to be examined here, inside the start, because it is gone when Start
  // returns.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == "frmMain" && !mainShown) {
      mainShown = true;
      if (QWidget* splash = TopLevel("frmSplash")) {
        splashThere = true;
        splashVisible = splash->isVisible();
        splashOnTop = splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      }
    }
    // False passes the event on, so watching does not alter the start.
    return false;
  }
};

// Runs each test in a fresh studio home with the shipped Spanish captions, unless the test picks
// another language before it starts the program.
class MainWindow : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    // Comes first because Qt needs its application object before any widget is made.
    App();
    StudioHome::SetUp();
    UseLanguage("Spanish", testkit::DataPath("languages"));
  }

  bool Start() { return General::Main(shell); }
  // Usable only after a successful Start. The pointer is fetched on each call, so it is right for
  // a second program in the same test too.
  frmMain& window() { return *dynamic_cast<frmMain*>(General::oApplication->ofrmMain()); }
  template <class T = QAction>
  T* find(const char* name) {
    return window().findChild<T*>(name);
  }
  // Asks the toolbar layer by tool id, not the widget tree; the result is null for a tool that has
  // been removed.
  QAction* action(const char* id) { return window().ssToolMain().Action(id); }
  // Closes the window as the user does and runs the event loop until the program ends.
  int CloseAndRun() {
    // Queued so that it runs inside the loop: a quit that comes before exec() has no effect, and
    // the loop would then not end.
    QTimer::singleShot(0, &window(), [this] { window().close(); });
    return QApplication::exec();
  }

  // A member, so that one shell can serve two starts within a test.
  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

TEST_F(MainWindow, TheSplashStaysOnTopUntilTheMainWindowIsShown) {
  UseLanguage("Testing");
  ShowWatch watch;
  // In place before the start, since the show event comes while Start is still running.
  App().installEventFilter(&watch);
  ASSERT_TRUE(Start());
  App().removeEventFilter(&watch);
  EXPECT_TRUE(watch.mainShown);
  EXPECT_TRUE(watch.splashThere);
  EXPECT_TRUE(watch.splashVisible);
  EXPECT_TRUE(watch.splashOnTop);
  EXPECT_EQ(TopLevel("frmSplash"), nullptr);
  EXPECT_TRUE(window().isVisible());
  // The window's caption and the application's display name are two separate texts of the language
  // file.
  EXPECT_EQ(window().windowTitle(), "Caption from file");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Test title");
}

TEST_F(MainWindow, StartsWithoutALanguageFile) {
  // There is no file for this language, so the tools keep the captions they were built with, and
  // the user gets no message about it.
  UseLanguage("Klingon");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle(), "Flowquill");
  EXPECT_EQ(action("ID_New")->text(), "New");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainWindow, WithoutADocumentTheDocumentToolsAreDisabledAndTheFileToolsEnabled) {
  ASSERT_TRUE(Start());
  // Goes through the program's own list, so a tool added to it is covered here without a change to
  // the test.
  for (const std::string& id : VireoStudio::DocumentTools()) {
    ASSERT_NE(action(id.c_str()), nullptr) << id;
    EXPECT_FALSE(action(id.c_str())->isEnabled()) << id;
  }
  for (const char* id : {"ID_File", "ID_Open", "ID_Exit", "ID_Templates"})
    EXPECT_TRUE(action(id)->isEnabled()) << id;
  // Commands the program does not have yet stay disabled.
  for (const char* id : {"ID_New", "ID_Options", "ID_About"}) EXPECT_FALSE(action(id)->isEnabled()) << id;
  EXPECT_FALSE(find<QComboBox>("ID_Font")->isEnabled());
  EXPECT_FALSE(find<QLineEdit>("ID_ZoomLevel")->isEnabled());
  // A menu is enabled through the action that stands for it in the menu bar.
  EXPECT_FALSE(find<QMenu>("ID_Shapes")->menuAction()->isEnabled());
  // The controls carry the names of the tools.
  EXPECT_EQ(find("ID_Save"), action("ID_Save"));
  EXPECT_EQ(find<QComboBox>("ID_Font")->currentText(), "Times New Roman");
  EXPECT_GT(find<QComboBox>("ID_Font")->count(), 0);
  // Without a document the fields show no values.
  EXPECT_EQ(find<QLineEdit>("ID_ZoomLevel")->text(), "");
  EXPECT_EQ(find<QComboBox>("ID_GridSize")->currentText(), "");
}

TEST_F(MainWindow, MenusToolbarsStatusBarAndPane) {
  ASSERT_TRUE(Start());
  QStringList menus;
  // Object names are compared, which stay the same in any language, unlike the titles.
  for (QAction* menu : window().menuBar()->actions()) menus << menu->objectName();
  EXPECT_EQ(menus,
            (QStringList{"ID_File", "ID_Edit", "ID_View", "ID_Shapes", "ID_Lines", "ID_Text", "ID_Diagram",
                         "ID_BusinessProcess", "ID_Reports", "ID_Tools", "ID_Window", "ID_Help"}));
  // The fixed entries only; open documents are listed after these four.
  EXPECT_EQ(find<QMenu>("ID_Window")->actions().size(), 4);
  QStringList toolbars;
  for (QToolBar* toolbar : window().ssToolMain().Toolbars()) toolbars << toolbar->objectName();
  EXPECT_EQ(toolbars, (QStringList{"tbStandard", "tbBusinessProcess", "tbFormat", "tbDiagram", "tbDrawing",
                                   "tbOffice"}));
  EXPECT_EQ(window().ssToolMain().Toolbars().front()->windowTitle(), "Estándar");

  // Drop-down buttons open their menus beside the button.
  QToolBar* format = window().findChild<QToolBar*>("tbFormat");
  // The button is made by the toolbar for the action, so it can only be reached through
  // widgetForAction.
  auto* shape = qobject_cast<QToolButton*>(format->widgetForAction(action("ID_Shape")));
  ASSERT_NE(shape, nullptr);
  // In this mode only the arrow opens the menu; a click on the button itself still runs the tool.
  EXPECT_EQ(shape->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(action("ID_Shape")->menu(), find<QMenu>("ID_ShapeStyle"));

  // Pictures by tool id; a tool without one shows its caption.
  EXPECT_FALSE(action("ID_New")->icon().isNull());
  EXPECT_TRUE(action("ID_SaveAs")->icon().isNull());
  EXPECT_FALSE(action("ID_Lock_UnlockDrawing")->icon().isNull());

  EXPECT_EQ(find<QLabel>("ConnectText")->text(), "Offline");
  EXPECT_FALSE(find<QLabel>("ConnectPicture")->pixmap().isNull());
  auto* pane = find<QDockWidget>("TabDockMain");
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(pane->widget()->objectName(), "frmTemplatesNavigator");
  EXPECT_EQ(pane->windowTitle(), "Plantillas");
}

TEST_F(MainWindow, SwitchingTheLanguageRecaptionsTheTools) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(action("ID_New")->text(), "&Nuevo...");
  UseLanguage("English", testkit::DataPath("languages"));
  // UseLanguage only makes the choice; the window that is already open takes the new captions at
  // this notice.
  General::oApplication->oNotifier().ChangeLanguageNow();
  EXPECT_EQ(action("ID_New")->text(), "&New...");
  EXPECT_EQ(find<QMenu>("ID_File")->title(), "&File");
  // A combo box has no caption of its own to show, so the tool's text appears as its tooltip.
  EXPECT_EQ(find<QComboBox>("ID_Font")->toolTip(), "Font");
  EXPECT_EQ(window().findChild<QToolBar*>("tbStandard")->windowTitle(), "Standard");
  EXPECT_EQ(find<QDockWidget>("TabDockMain")->windowTitle(), "Templates");
  // Switching back shows that captions are looked up by tool each time and not replaced just once.
  UseLanguage("Spanish", testkit::DataPath("languages"));
  General::oApplication->oNotifier().ChangeLanguageNow();
  EXPECT_EQ(action("ID_New")->text(), "&Nuevo...");
  EXPECT_EQ(find<QMenu>("ID_File")->title(), "&Archivo");
}

TEST_F(MainWindow, SwitchingTheSkinRecoloursTheWindows) {
  ASSERT_TRUE(Start());
  const QColor shippedBack(0x80, 0x8C, 0xA0);
  EXPECT_EQ(find<QMdiArea>("MDIClient")->background().color(), shippedBack);
  // Skin colours are written blue first, then green and red: 203040 becomes red 40, green 30, blue
  // 20, and 0000FF is pure red. The application and form colours read the same both ways, so the
  // toolbar and splitter are what test the order.
  testkit::WriteAll(
      home.file("Night.sk"),
      "<Skin><ToolbarBackColor>203040</ToolbarBackColor><ToolbarForeColor>F0F0F0</ToolbarForeColor>"
      "<ApplicationBackColor>101010</ApplicationBackColor><SplitterBackColor>0000FF</SplitterBackColor>"
      "<FormBackColor>E0FFE0</FormBackColor></Skin>");
  const cCustomize settings;
  settings.SetSkinsPath(home.path());
  settings.SetCurrentSkin("Night");
  General::oApplication->oNotifier().ChangeSkinNow();
  EXPECT_EQ(find<QMdiArea>("MDIClient")->background().color(), QColor(0x10, 0x10, 0x10));
  for (QToolBar* toolbar : window().ssToolMain().Toolbars()) {
    EXPECT_EQ(toolbar->palette().color(QPalette::Window), QColor(0x40, 0x30, 0x20));
    EXPECT_EQ(toolbar->palette().color(QPalette::ButtonText), QColor(0xF0, 0xF0, 0xF0));
  }
  EXPECT_EQ(window().menuBar()->palette().color(QPalette::Window), QColor(0x40, 0x30, 0x20));
  // The bar between the pane and the document area shows the splitter colour.
  EXPECT_EQ(window().SplitterColor(), QColor(0xFF, 0, 0));
  // Pending layout and paint events must be done before geometry is read and the window is
  // grabbed.
  QApplication::processEvents();
  const QRect pane = find<QDockWidget>("TabDockMain")->geometry();
  const QRect documents = find<QMdiArea>("MDIClient")->geometry();
  // right() is the pane's last pixel, so right() + 1 equal to the left edge of the documents would
  // mean no bar at all between them.
  ASSERT_LT(pane.right() + 1, documents.left());
  const QImage picture = window().grab().toImage();
  // Samples the middle of the gap. With the pane ending at 199 and the documents starting at 204
  // this is pixel 201, inside the bar's 200 to 203.
  EXPECT_EQ(picture.pixelColor((pane.right() + documents.left()) / 2, documents.center().y()),
            QColor(0xFF, 0, 0));
  EXPECT_EQ(find<QWidget>("frmTemplatesNavigator")->palette().color(QPalette::Window),
            QColor(0xE0, 0xFF, 0xE0));
}

TEST_F(MainWindow, TheCloseBoxSavesTheLayoutAndExitsZeroAndTheLayoutComesBack) {
  ASSERT_TRUE(Start());
  window().findChild<QToolBar*>("tbOffice")->hide();
  window().ToolMain().SetVisible("ID_Find", false);
  // Changes the state only and does not run the command. The hidden pane after the restart
  // therefore comes from the saved state, not from a pane that was closed before.
  window().ToolMain().SetState("ID_Templates", 0);
  EXPECT_EQ(CloseAndRun(), 0);
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(fs::FileExists(prefs::ToolbarLayoutPath()));
  EXPECT_TRUE(ui.messages.empty());

  // Ends the first program, so that the next Start builds a new window and has to read the layout
  // from the file.
  General::oApplication.reset();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(window().findChild<QToolBar*>("tbOffice")->isHidden());
  // A toolbar that was not touched, to show that the restore does not hide them all.
  EXPECT_FALSE(window().findChild<QToolBar*>("tbFormat")->isHidden());
  EXPECT_FALSE(action("ID_Find")->isVisible());
  EXPECT_FALSE(action("ID_Templates")->isChecked());
  EXPECT_FALSE(find<QDockWidget>("TabDockMain")->isVisible());
}

TEST_F(MainWindow, AnUnreadableLayoutIsLoggedAndTheBuiltLayoutStays) {
  // Written before the start, since the layout is loaded during it.
  testkit::WriteAll(prefs::ToolbarLayoutPath(), "not a layout");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(ui.messages.empty());
  // The failure goes to the log and not to the user; the first of the two entries names the method
  // that could not read the file.
  ASSERT_EQ(logger.calls.size(), 2u);
  EXPECT_EQ(logger.calls[0].source, " MainToolbar.LoadLayout() ");
  EXPECT_FALSE(window().findChild<QToolBar*>("tbOffice")->isHidden());
}

TEST_F(MainWindow, ToolClicksReachTheApplication) {
  ASSERT_TRUE(Start());
  auto* pane = find<QDockWidget>("TabDockMain");
  // The pane starts open and its tool checked, so the first click turns both off and the second
  // turns them on again.
  action("ID_Templates")->trigger();
  EXPECT_FALSE(action("ID_Templates")->isChecked());
  // The click has to reach the tool model as well as the button, since other code reads the state
  // there.
  EXPECT_EQ(window().ToolMain().Get("ID_Templates").state, 0);
  EXPECT_FALSE(pane->isVisible());
  action("ID_Templates")->trigger();
  EXPECT_TRUE(pane->isVisible());
  // Setting a state from the program does not run the command.
  window().ToolMain().SetState("ID_Templates", 0);
  EXPECT_FALSE(action("ID_Templates")->isChecked());
  EXPECT_TRUE(pane->isVisible());

  // Queued for the same reason as in CloseAndRun: the exit must happen inside the loop to end it.
  QTimer::singleShot(0, &window(), [this] { action("ID_Exit")->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(MainWindow, ToolsAddedLaterJoinTheirMenus) {
  ASSERT_TRUE(Start());
  VireoStudio::Tool entry;
  // The id of a window entry is the document's path, not an "ID_" name, so actions must be found
  // by ids of any form.
  entry.id = "/home/ana/Sales.wfz";
  entry.caption = "Sales.wfz";
  entry.type = VireoStudio::ToolType::StateButton;
  entry.group = "WindowList";
  window().ToolMain().Add(entry);
  // Positions count from 1: the menu has four entries, so 5 puts the new one at the end.
  window().ToolMain().InsertEntry("ID_Window", 5, entry.id);
  ASSERT_EQ(find<QMenu>("ID_Window")->actions().size(), 5);
  EXPECT_EQ(find<QMenu>("ID_Window")->actions().back()->text(), "Sales.wfz");
  // Takes the tool out altogether, both its menu entry and the action behind it.
  window().ToolMain().Remove(entry.id);
  EXPECT_EQ(find<QMenu>("ID_Window")->actions().size(), 4);
  EXPECT_EQ(window().ssToolMain().Action(entry.id), nullptr);
}

TEST_F(MainWindow, TheExampleOnTheCommandLineOpensInItsWindow) {
  const std::string example = testkit::DataPath("examples/Claims.wfz");
  // The first argument stands for the program itself; the one after it is the document to open.
  VireoStudio::QtProgramShell withExample{QStringList{"VireoStudio", QString::fromStdString(example)}};
  ASSERT_TRUE(General::Main(withExample));
  const QList<QMdiSubWindow*> documents = find<QMdiArea>("MDIClient")->subWindowList();
  ASSERT_EQ(documents.size(), 1);
  EXPECT_EQ(documents[0]->widget()->windowTitle().toStdString(), example);
  cDocument* document = General::oApplication->ActiveDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->CurrentNetId(), document->RootNetId());
  // The window list names it, and the document tools are on.
  QStringList entries;
  for (QAction* entry : find<QMenu>("ID_Window")->actions()) entries << entry->text();
  EXPECT_TRUE(entries.contains(QString::fromStdString(General::ShortenPath(example))))
      << entries.join("|").toStdString();
  EXPECT_TRUE(action("ID_Save")->isEnabled());
  EXPECT_TRUE(action("ID_Close")->isEnabled());
  action("ID_Close")->trigger();
  EXPECT_EQ(General::oApplication->ActiveDocument(), nullptr);
  EXPECT_FALSE(action("ID_Close")->isEnabled());
  // The closed window is deleted later, by an event that is delivered here by hand because no
  // event loop is running. Until then it would still be in the list.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(find<QMdiArea>("MDIClient")->subWindowList().isEmpty());
  // The program goes before the shell it was started with.
  General::oApplication.reset();
}

// The example opened on the command line, walked through its nets with the real nets tree, the
// diagram's double click and the root and parent commands.
TEST_F(MainWindow, TheExamplesNetsAreWalkedFromTheTreeAndTheDiagram) {
  VireoStudio::QtProgramShell withExample{
      QStringList{"VireoStudio", QString::fromStdString(testkit::DataPath("examples/Claims.wfz"))}};
  ASSERT_TRUE(General::Main(withExample));
  cDocument& document = *General::oApplication->ActiveDocument();
  auto* window = dynamic_cast<frmDocument*>(document.ofrmDocument());
  ASSERT_NE(window, nullptr);
  // Counts a net's entities in the document's XML, which gives an expected number that does not
  // depend on the drawing.
  auto shapesOf = [&](int32_t netId) {
    return int32_t(
        document.Nets().selectNodes("Net[NetId=" + std::to_string(netId) + "]/Entities/Entity").size());
  };
  diagram::FlowDiagram& diagram = window->Diagram();
  EXPECT_EQ(diagram.nodes().Count(), shapesOf(document.RootNetId()));

  // Every net of the tree, opened as a user does, is drawn on the diagram.
  auto* tree = window->findChild<QTreeWidget*>("tvwNets");
  ASSERT_NE(tree, nullptr);
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    // The tree item carries the net's key as user data, and the net's number is taken out of that
    // key.
    const int32_t id = General::GetNumberFromKey((*it)->data(0, Qt::UserRole).toString().toStdString());
    tree->setCurrentItem(*it);
    // Emitting the signal does not move the selection as a real double click does, so the item is
    // made current first.
    emit tree->itemDoubleClicked(*it, 0);
    EXPECT_EQ(document.CurrentNetId(), id);
    EXPECT_EQ(diagram.nodes().Count(), shapesOf(id)) << "net " << id;
  }

  // Down into the refined activity "Handle", then back to its parent and to the root.
  action("ID_RootNet")->trigger();
  ASSERT_EQ(document.CurrentNetId(), document.RootNetId());
  diagram::FlowNode* refined = nullptr;
  for (diagram::FlowNode& node : diagram.nodes())
    if (node.Tag() == "Refined_Activity" && node.Text() == "Handle") refined = &node;
  ASSERT_NE(refined, nullptr);
  // The double click event carries no shape, so the shape to open must be the selected one
  // beforehand.
  diagram.setSelectedNode(refined);
  diagram.DblClickEvent.Raise();
  // Net 2 is the one that refines "Handle"; its parent is the root, which the parent command
  // returns to.
  EXPECT_EQ(document.CurrentNetId(), 2);
  EXPECT_EQ(diagram.nodes().Count(), shapesOf(2));
  EXPECT_TRUE(action("ID_ParentNet")->isEnabled());
  action("ID_ParentNet")->trigger();
  EXPECT_EQ(document.CurrentNetId(), document.RootNetId());
  EXPECT_EQ(diagram.nodes().Count(), shapesOf(document.RootNetId()));
  // withExample is local and is destroyed when this body ends, so the program that uses it has to
  // go first.
  General::oApplication.reset();
}

}  // namespace
