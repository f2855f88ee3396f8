#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "../../../platform/qt/view_support.h"
#include "../../studio_home.h"
#include "General.h"
#include "TabDock.h"
#include "ThumbNetBws.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "config_folder.h"
#include "diagram/hit_test.h"
#include "document_diagram.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "frmMsgBox.h"
#include "frmNewProcess.h"
#include "frmTrees.h"
#include "fs/files.h"
#include "main_toolbar.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "qt_translations.h"
#include "qt_ui_services.h"
#include "testkit.h"
#include "tool_states.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::AnswerNext;
using studio_test::App;
using studio_test::TopLevel;

// What the start looked like at the moment the main window was shown.
class ShowWatch : public QObject {
 public:
  bool mainShown = false;
  bool splashThere = false;
  bool splashVisible = false;
  bool splashOnTop = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == "frmMain" && !mainShown) {
      mainShown = true;
      if (QWidget* splash = TopLevel("frmSplash")) {
        splashThere = true;
        splashVisible = splash->isVisible();
        splashOnTop = splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      }
    }
    return false;
  }
};

class MainWindow : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
    UseLanguage("Spanish", testkit::DataPath("languages"));
  }

  bool Start() { return General::Main(shell); }
  frmMain& window() { return *dynamic_cast<frmMain*>(General::oApplication->ofrmMain()); }
  template <class T = QAction>
  T* find(const char* name) {
    return window().findChild<T*>(name);
  }
  QAction* action(const char* id) { return window().ssToolMain().Action(id); }
  // Every caption the main window and its document windows show, by what shows it.
  std::map<QString, QString> Captions() {
    std::map<QString, QString> shown{{"window", window().windowTitle()}};
    for (QAction* tool : window().findChildren<QAction*>())
      if (!tool->objectName().isEmpty()) shown["tool " + tool->objectName()] = tool->text();
    for (QMenu* menu : window().findChildren<QMenu*>()) shown["menu " + menu->objectName()] = menu->title();
    for (QToolBar* toolbar : window().findChildren<QToolBar*>()) {
      shown["toolbar " + toolbar->objectName()] = toolbar->windowTitle();
      for (QWidget* field : toolbar->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(field) || qobject_cast<QLineEdit*>(field))
          shown["field " + field->objectName()] = field->toolTip();
    }
    for (QDockWidget* pane : window().findChildren<QDockWidget*>())
      shown["pane " + pane->objectName()] = pane->windowTitle();
    for (const char* panel : {"frmTrees", "frmDocumentation", "frmTasks"})
      for (QWidget* form : window().findChildren<QWidget*>(panel))
        shown["panel " + form->objectName()] = form->windowTitle();
    for (QTabWidget* tabs : window().findChildren<QTabWidget*>("ssTrees"))
      for (int tab = 0; tab < tabs->count(); ++tab) shown["tab " + QString::number(tab)] = tabs->tabText(tab);
    return shown;
  }
  // Closes the window as the user does and runs the event loop until the program ends.
  int CloseAndRun() {
    QTimer::singleShot(0, &window(), [this] { window().close(); });
    return QApplication::exec();
  }

  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

TEST_F(MainWindow, TheSplashStaysOnTopUntilTheMainWindowIsShown) {
  UseLanguage("Testing");
  ShowWatch watch;
  App().installEventFilter(&watch);
  ASSERT_TRUE(Start());
  App().removeEventFilter(&watch);
  EXPECT_TRUE(watch.mainShown);
  EXPECT_TRUE(watch.splashThere);
  EXPECT_TRUE(watch.splashVisible);
  EXPECT_TRUE(watch.splashOnTop);
  EXPECT_EQ(TopLevel("frmSplash"), nullptr);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle(), "Caption from file");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Test title");
}

TEST_F(MainWindow, StartsWithoutALanguageFile) {
  UseLanguage("Klingon");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle(), "Flowquill");
  EXPECT_EQ(action("ID_New")->text(), "New");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainWindow, WithoutADocumentTheDocumentToolsAreDisabledAndTheFileToolsEnabled) {
  ASSERT_TRUE(Start());
  for (const std::string& id : VireoStudio::DocumentTools()) {
    ASSERT_NE(action(id.c_str()), nullptr) << id;
    EXPECT_FALSE(action(id.c_str())->isEnabled()) << id;
  }
  for (const char* id : {"ID_File", "ID_New", "ID_Open", "ID_Exit", "ID_Templates", "ID_Options"})
    EXPECT_TRUE(action(id)->isEnabled()) << id;
  // Commands the program does not have yet stay disabled.
  for (const char* id : {"ID_Print"}) EXPECT_FALSE(action(id)->isEnabled()) << id;
  EXPECT_FALSE(find<QComboBox>("ID_Font")->isEnabled());
  EXPECT_FALSE(find<QLineEdit>("ID_ZoomLevel")->isEnabled());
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
  for (QAction* menu : window().menuBar()->actions()) menus << menu->objectName();
  EXPECT_EQ(menus,
            (QStringList{"ID_File", "ID_Edit", "ID_View", "ID_Shapes", "ID_Lines", "ID_Text", "ID_Diagram",
                         "ID_BusinessProcess", "ID_Reports", "ID_Tools", "ID_Window", "ID_Help"}));
  EXPECT_EQ(find<QMenu>("ID_Window")->actions().size(), 4);
  QStringList toolbars;
  for (QToolBar* toolbar : window().ssToolMain().Toolbars()) toolbars << toolbar->objectName();
  EXPECT_EQ(toolbars, (QStringList{"tbStandard", "tbBusinessProcess", "tbFormat", "tbDiagram", "tbDrawing",
                                   "tbOffice"}));
  EXPECT_EQ(window().ssToolMain().Toolbars().front()->windowTitle(), "Estándar");

  // Drop-down buttons open their menus beside the button.
  QToolBar* format = window().findChild<QToolBar*>("tbFormat");
  auto* shape = qobject_cast<QToolButton*>(format->widgetForAction(action("ID_Shape")));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(action("ID_Shape")->menu(), find<QMenu>("ID_ShapeStyle"));

  // Pictures by tool id; a tool without one shows its caption.
  EXPECT_FALSE(action("ID_New")->icon().isNull());
  EXPECT_TRUE(action("ID_SaveAs")->icon().isNull());
  EXPECT_FALSE(action("ID_Lock_UnlockDrawing")->icon().isNull());

  EXPECT_EQ(find<QLabel>("ConnectText")->text(), "Sin conexión");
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
  General::oApplication->oNotifier().ChangeLanguageNow();
  EXPECT_EQ(action("ID_New")->text(), "&New...");
  EXPECT_EQ(find<QMenu>("ID_File")->title(), "&File");
  EXPECT_EQ(find<QComboBox>("ID_Font")->toolTip(), "Font");
  EXPECT_EQ(window().findChild<QToolBar*>("tbStandard")->windowTitle(), "Standard");
  EXPECT_EQ(find<QDockWidget>("TabDockMain")->windowTitle(), "Templates");
  UseLanguage("Spanish", testkit::DataPath("languages"));
  General::oApplication->oNotifier().ChangeLanguageNow();
  EXPECT_EQ(action("ID_New")->text(), "&Nuevo...");
  EXPECT_EQ(find<QMenu>("ID_File")->title(), "&Archivo");
}

TEST_F(MainWindow, SwitchingTheSkinRecoloursTheWindows) {
  ASSERT_TRUE(Start());
  const QColor shippedBack(0x80, 0x8C, 0xA0);
  EXPECT_EQ(find<QMdiArea>("MDIClient")->background().color(), shippedBack);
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
  QApplication::processEvents();
  const QRect pane = find<QDockWidget>("TabDockMain")->geometry();
  const QRect documents = find<QMdiArea>("MDIClient")->geometry();
  ASSERT_LT(pane.right() + 1, documents.left());
  const QImage picture = window().grab().toImage();
  EXPECT_EQ(picture.pixelColor((pane.right() + documents.left()) / 2, documents.center().y()),
            QColor(0xFF, 0, 0));
  EXPECT_EQ(find<QWidget>("frmTemplatesNavigator")->palette().color(QPalette::Window),
            QColor(0xE0, 0xFF, 0xE0));
}

TEST_F(MainWindow, TheCloseBoxSavesTheLayoutAndExitsZeroAndTheLayoutComesBack) {
  ASSERT_TRUE(Start());
  window().findChild<QToolBar*>("tbOffice")->hide();
  window().ToolMain().SetVisible("ID_Find", false);
  window().ToolMain().SetState("ID_Templates", 0);
  EXPECT_EQ(CloseAndRun(), 0);
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(fs::FileExists(prefs::ToolbarLayoutPath()));
  EXPECT_TRUE(ui.messages.empty());

  General::oApplication.reset();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(window().findChild<QToolBar*>("tbOffice")->isHidden());
  EXPECT_FALSE(window().findChild<QToolBar*>("tbFormat")->isHidden());
  EXPECT_FALSE(action("ID_Find")->isVisible());
  EXPECT_FALSE(action("ID_Templates")->isChecked());
  EXPECT_FALSE(find<QDockWidget>("TabDockMain")->isVisible());
}

// The pane the saved layout shows is shown before the window is first activated: it lists the
// patterns of the folder all the same.
TEST_F(MainWindow, ThePatternsPaneOfASavedLayoutListsThePatterns) {
  const auto listed = [this] { return find<ThumbNetBws>("NetBws")->NetsShown(); };
  ASSERT_TRUE(Start());
  const int patterns = listed();
  ASSERT_GT(patterns, 0);
  EXPECT_EQ(CloseAndRun(), 0);
  ASSERT_TRUE(fs::FileExists(prefs::ToolbarLayoutPath()));

  General::oApplication.reset();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(find<QDockWidget>("TabDockMain")->isVisible());
  EXPECT_EQ(listed(), patterns);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainWindow, AnUnreadableLayoutIsLoggedAndTheBuiltLayoutStays) {
  testkit::WriteAll(prefs::ToolbarLayoutPath(), "not a layout");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(logger.calls.size(), 2u);
  EXPECT_EQ(logger.calls[0].source, " MainToolbar.LoadLayout() ");
  EXPECT_FALSE(window().findChild<QToolBar*>("tbOffice")->isHidden());
}

TEST_F(MainWindow, ToolClicksReachTheApplication) {
  ASSERT_TRUE(Start());
  auto* pane = find<QDockWidget>("TabDockMain");
  action("ID_Templates")->trigger();
  EXPECT_FALSE(action("ID_Templates")->isChecked());
  EXPECT_EQ(window().ToolMain().Get("ID_Templates").state, 0);
  EXPECT_FALSE(pane->isVisible());
  action("ID_Templates")->trigger();
  EXPECT_TRUE(pane->isVisible());
  // Setting a state from the program does not run the command.
  window().ToolMain().SetState("ID_Templates", 0);
  EXPECT_FALSE(action("ID_Templates")->isChecked());
  EXPECT_TRUE(pane->isVisible());

  QTimer::singleShot(0, &window(), [this] { action("ID_Exit")->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(MainWindow, ToolsAddedLaterJoinTheirMenus) {
  ASSERT_TRUE(Start());
  VireoStudio::Tool entry;
  entry.id = "/home/ana/Sales.wfz";
  entry.caption = "Sales.wfz";
  entry.type = VireoStudio::ToolType::StateButton;
  entry.group = "WindowList";
  window().ToolMain().Add(entry);
  window().ToolMain().InsertEntry("ID_Window", 5, entry.id);
  ASSERT_EQ(find<QMenu>("ID_Window")->actions().size(), 5);
  EXPECT_EQ(find<QMenu>("ID_Window")->actions().back()->text(), "Sales.wfz");
  window().ToolMain().Remove(entry.id);
  EXPECT_EQ(find<QMenu>("ID_Window")->actions().size(), 4);
  EXPECT_EQ(window().ssToolMain().Action(entry.id), nullptr);
}

TEST_F(MainWindow, TheExampleOnTheCommandLineOpensInItsWindow) {
  const std::string example = testkit::DataPath("examples/Claims.wfz");
  VireoStudio::QtProgramShell withExample{QStringList{"VireoStudio", QString::fromStdString(example)}};
  ASSERT_TRUE(General::Main(withExample));
  const QList<QMdiSubWindow*> documents = find<QMdiArea>("MDIClient")->subWindowList();
  ASSERT_EQ(documents.size(), 1);
  // The title holds the place of the mark of an unsaved change, shown only while there is one.
  EXPECT_EQ(documents[0]->widget()->windowTitle().toStdString(), example + "[*]");
  EXPECT_FALSE(documents[0]->widget()->isWindowModified());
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
    const int32_t id = General::GetNumberFromKey((*it)->data(0, Qt::UserRole).toString().toStdString());
    tree->setCurrentItem(*it);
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
  diagram.setSelectedNode(refined);
  diagram.DblClickEvent.Raise();
  EXPECT_EQ(document.CurrentNetId(), 2);
  EXPECT_EQ(diagram.nodes().Count(), shapesOf(2));
  EXPECT_TRUE(action("ID_ParentNet")->isEnabled());
  action("ID_ParentNet")->trigger();
  EXPECT_EQ(document.CurrentNetId(), document.RootNetId());
  EXPECT_EQ(diagram.nodes().Count(), shapesOf(document.RootNetId()));
  General::oApplication.reset();
}

// A shape dragged with the mouse on the example's diagram is a change the user can undo, back to
// the state of the file, and redo; quitting then asks about it, and Cancel on that question keeps
// everything open.
TEST_F(MainWindow, AShapeDraggedWithTheMouseCanBeUndoneAndQuittingAsksAboutIt) {
  const std::string example = home.file("Claims.wfz");
  testkit::WriteAll(example, testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  VireoStudio::QtProgramShell withExample{QStringList{"VireoStudio", QString::fromStdString(example)}};
  ASSERT_TRUE(General::Main(withExample));
  cDocument& document = *General::oApplication->ActiveDocument();
  auto* view = window().findChild<diagram_view::FlowDiagramView*>("AddFlow");
  ASSERT_NE(view, nullptr);
  QCoreApplication::processEvents();
  diagram::FlowDiagram& diagram = view->diagram();

  // A shape whose middle is in sight and is not the rim that draws links.
  diagram::FlowNode* shape = nullptr;
  for (diagram::FlowNode& node : diagram.nodes()) {
    const diagram::Point middle = node.bounds().center();
    if (diagram::HitTest(diagram, middle).code == diagram::kHitShape &&
        view->viewport()->rect().contains(view->toWindow(middle).toPoint())) {
      shape = &node;
      break;
    }
  }
  ASSERT_NE(shape, nullptr);
  const std::string key = shape->Key();
  const diagram::Rect before = shape->bounds();
  QAction* undo = action("Id_Undo");
  ASSERT_NE(undo, nullptr);
  EXPECT_FALSE(undo->isEnabled());

  const QPointF from = view->toWindow(before.center());
  view_support::Input(*view).drag(from, from + QPointF(60, 40));
  EXPECT_NE(diagram.nodes().find(key)->bounds(), before);
  EXPECT_TRUE(document.DocumentChanged());
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_EQ(diagram.nodes().find(key)->bounds(), before);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(document.DocumentChanged());
  action("Id_Redo")->trigger();
  EXPECT_NE(diagram.nodes().find(key)->bounds(), before);
  EXPECT_TRUE(document.DocumentChanged());

  // The real question box, with Yes, No and Cancel, answered with Cancel.
  VireoStudio::QtUiServices boxes;
  General::SetServices({nullptr, &boxes, &logger});
  QString asked;
  QStringList shown;
  AnswerNext<frmMsgBox>([&](frmMsgBox& box) {
    asked = box.findChild<QLabel*>("panelMsg")->text();
    for (const char* name : {"cmdYes", "cmdNo", "cmdCancel1"})
      if (box.findChild<QPushButton*>(name)->isVisible()) shown << name;
    box.findChild<QPushButton*>("cmdCancel1")->click();
  });
  window().close();
  General::SetServices({nullptr, &ui, &logger});
  EXPECT_TRUE(asked.contains(QString::fromStdString(example))) << asked.toStdString();
  EXPECT_EQ(shown, (QStringList{"cmdYes", "cmdNo", "cmdCancel1"}));
  EXPECT_TRUE(window().isVisible());
  ASSERT_EQ(General::oApplication->Documents().size(), 1u);
  EXPECT_EQ(General::oApplication->ActiveDocument(), &document);
  EXPECT_TRUE(document.DocumentChanged());
  EXPECT_EQ(find<QMdiArea>("MDIClient")->subWindowList().size(), 1);
  EXPECT_EQ(testkit::ReadAll(example), testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  General::oApplication.reset();
}

// A document whose file name looks like markup: the question on quitting shows the name as typed,
// tags and ampersand included, as plain text.
TEST_F(MainWindow, TheQuestionShowsAFileNameThatLooksLikeMarkupAsTyped) {
  const std::string named = home.file("Alta <b>& cliente.wfz");
  testkit::WriteAll(named, testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  VireoStudio::QtProgramShell withFile{QStringList{"VireoStudio", QString::fromStdString(named)}};
  ASSERT_TRUE(General::Main(withFile));
  diagram_view::FlowDiagramView* view = studio_test::ActiveDiagramView();
  ASSERT_NE(view, nullptr);
  // The first shape whose middle is in sight, dragged with the mouse.
  std::optional<QPointF> from;
  for (diagram::FlowNode& node : view->diagram().nodes()) {
    try {
      from = view->toWindow(studio_test::InsideOf(view->diagram(), node));
      break;
    } catch (const std::runtime_error&) {
    }
  }
  ASSERT_TRUE(from);
  view_support::Input(*view).drag(*from, *from + QPointF(60, 40));
  ASSERT_TRUE(General::oApplication->ActiveDocument()->DocumentChanged());

  VireoStudio::QtUiServices boxes;
  General::SetServices({nullptr, &boxes, &logger});
  QString asked;
  Qt::TextFormat format = Qt::AutoText;
  AnswerNext<frmMsgBox>([&](frmMsgBox& box) {
    const auto* message = box.findChild<QLabel*>("panelMsg");
    asked = message->text();
    format = message->textFormat();
    box.findChild<QPushButton*>("cmdCancel1")->click();
  });
  window().close();
  General::SetServices({nullptr, &ui, &logger});
  EXPECT_TRUE(asked.contains(QString::fromStdString(named))) << asked.toStdString();
  EXPECT_EQ(format, Qt::PlainText);
  General::oApplication.reset();
}

// A language file that lacks most texts changes the captions it has texts for; every other
// caption, menu titles included, keeps what it showed.
TEST_F(MainWindow, ALanguageFileMissingTextsKeepsEveryOtherCaption) {
  VireoStudio::QtProgramShell withExample{
      QStringList{"VireoStudio", QString::fromStdString(testkit::DataPath("examples/Claims.wfz"))}};
  ASSERT_TRUE(General::Main(withExample));
  std::map<QString, QString> before = Captions();
  int captioned = 0;
  for (const auto& [where, text] : before) captioned += text.isEmpty() ? 0 : 1;
  EXPECT_GT(captioned, 250);

  UseLanguage("Partial", testkit::Fixture("lang/partial"));
  General::oApplication->oNotifier().ChangeLanguageNow();
  std::map<QString, QString> after = Captions();
  // The fixture names the program otherwise, so the window's own caption, which it keeps, now
  // differs from the program's name and stands in the title before the document's.
  EXPECT_TRUE(after["window"].startsWith("Flowquill - [")) << after["window"].toStdString();
  before.erase("window");
  const std::map<QString, QString> changed = {{"tool ID_New", "Partial new"},
                                              {"tool ID_File", "Partial file"},
                                              {"menu ID_File", "Partial file"},
                                              {"toolbar tbStandard", "Partial standard"},
                                              {"tab 0", "Partial nets"}};
  for (const auto& [where, text] : before) {
    const auto it = changed.find(where);
    EXPECT_EQ(after[where], it == changed.end() ? text : it->second) << where.toStdString();
  }
  EXPECT_EQ(after["tool ID_Open"], "&Abrir...");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Partial title");
  General::oApplication.reset();
}

TEST(QtLocaleName, FromTheNameOfTheLanguageFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"Spanish", "es_ES"}, {" english ", "en_US"}, {"Klingon", ""}, {"", ""}, {"Testing", ""}};
  for (const auto& [language, locale] : cases)
    EXPECT_EQ(VireoStudio::QtLocaleName(language).toStdString(), locale) << language;
}

// Qt's own texts speak the interface language: the standard buttons of a question, the file
// dialog, and the ones already open follow a change of language.
TEST_F(MainWindow, QtsOwnTextsFollowTheInterfaceLanguage) {
  ASSERT_TRUE(Start());
  QMessageBox open(QMessageBox::Question, "Flowquill", "?",
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  const auto buttons = [](QMessageBox& box) {
    return (QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                        box.button(QMessageBox::Cancel)->text()})
        .join('|')
        .toStdString();
  };
  EXPECT_EQ(buttons(open), "&Sí|&No|Cancelar");
  // Dates follow the language from the start, and a text Qt's translation lacks comes from the
  // language file.
  EXPECT_EQ(QLocale().name(), "es_ES");
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Carpeta");

  VireoStudio::QtUiServices services;
  testkit::TempDir folder;
  std::string labels;
  bool native = true;
  studio_test::AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    native = !dialog.testOption(QFileDialog::DontUseNativeDialog);
    labels = dialog.labelText(QFileDialog::FileName).toStdString() + "|" +
             dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text().toStdString();
    dialog.reject();
  });
  EXPECT_EQ(services.ChooseSaveFile({"Guardar como", folder.path(), "Claims.wfz", {{"", {"*.wfz"}}}}),
            std::nullopt);
  EXPECT_FALSE(native);
  EXPECT_EQ(labels, "&Nombre de fichero:|Cancelar");

  UseLanguage("English", testkit::DataPath("languages"));
  General::oApplication->oNotifier().ChangeLanguageNow();
  // The windows hear of the new translation through the event loop.
  QApplication::processEvents();
  EXPECT_EQ(buttons(open), "&Yes|&No|Cancel");
  QMessageBox fresh(QMessageBox::Question, "Flowquill", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(buttons(fresh), "&Yes|&No|Cancel");
  EXPECT_EQ(QLocale().name(), "en_US");
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Folder");
  // A language Qt has no texts for shows Qt's built-in English, and the user's dates.
  UseLanguage("Testing");
  General::oApplication->oNotifier().ChangeLanguageNow();
  EXPECT_EQ(buttons(fresh), "&Yes|&No|Cancel");
  EXPECT_EQ(QLocale().name(), QLocale::system().name());
}

// The example opened on the command line, in its maximized document window.
class MainWindowWithExample : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    ASSERT_TRUE(General::Main(withExample));
    document = dynamic_cast<frmDocument*>(General::oApplication->ActiveDocument()->ofrmDocument());
    ASSERT_NE(document, nullptr);
  }
  void TearDown() override {
    General::oApplication.reset();
    MainWindow::TearDown();
  }
  // Lets the window lay itself out after a change.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  QRect OnScreen(const QWidget& widget) const { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }
  QDockWidget& pane() { return *find<QDockWidget>("TabDockMain"); }
  QWidget& treesPanel() { return *document->dock()->findChild<QWidget*>("Panel3"); }

  VireoStudio::QtProgramShell withExample{
      QStringList{"VireoStudio", QString::fromStdString(testkit::DataPath("examples/Claims.wfz"))}};
  frmDocument* document = nullptr;
};

// With the templates pane and the trees panel open, the diagram keeps at least a third of the
// main window's width; the panels give way in a small window and keep their sizes in a large one.
TEST_F(MainWindowWithExample, TheDiagramKeepsAThirdOfTheWindowBesideThePanels) {
  struct Case {
    QSize size;
    bool panelsAtTheirOwnSizes;
  };
  for (const Case& c : {Case{{800, 600}, false}, Case{{520, 400}, false}, Case{{1600, 1000}, true}}) {
    window().resize(c.size);
    Settle();
    const std::string name = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height());
    ASSERT_TRUE(pane().isVisible()) << name;
    ASSERT_TRUE(document->trees()->isVisible()) << name;
    EXPECT_GE(document->AddFlow()->width(), c.size.width() / 3) << name;
    EXPECT_GE(document->AddFlow()->height(), document->height() / 2 - document->PanelNet()->height()) << name;
    EXPECT_GT(pane().width(), 100) << name;
    EXPECT_GT(treesPanel().width(), 100) << name;
    // Side by side: the pane, the trees panel, the diagram.
    EXPECT_LE(OnScreen(pane()).right(), OnScreen(treesPanel()).left()) << name;
    EXPECT_LE(OnScreen(treesPanel()).right(), OnScreen(*document->AddFlow()).left()) << name;
    if (c.panelsAtTheirOwnSizes) {
      EXPECT_EQ(treesPanel().width(), document->dock()->PanelSize(3)) << name;
      EXPECT_LT(pane().width(), pane().maximumWidth()) << name;
    }
  }
}

// The pane's own close and float buttons: closing it unchecks the Templates command, which shows
// it again; floated, it opens beside the window, clear of the document's panels, and docks back.
TEST_F(MainWindowWithExample, TheTemplatesPaneClosesAndFloatsFromItsOwnButtons) {
  window().resize(800, 600);
  Settle();
  ASSERT_TRUE(pane().features().testFlag(QDockWidget::DockWidgetClosable));
  pane().findChild<QAbstractButton*>("qt_dockwidget_closebutton")->click();
  EXPECT_FALSE(pane().isVisible());
  EXPECT_FALSE(action("ID_Templates")->isChecked());
  EXPECT_EQ(window().ToolMain().Get("ID_Templates").state, 0);
  action("ID_Templates")->trigger();
  EXPECT_TRUE(pane().isVisible());
  EXPECT_TRUE(action("ID_Templates")->isChecked());

  pane().findChild<QAbstractButton*>("qt_dockwidget_floatbutton")->click();
  Settle();
  ASSERT_TRUE(pane().isFloating());
  EXPECT_TRUE(pane().isVisible());
  EXPECT_FALSE(pane().frameGeometry().intersects(OnScreen(treesPanel())));
  const QRect screen = window().screen()->availableGeometry();
  EXPECT_GE(pane().frameGeometry().left(), screen.left());
  EXPECT_LE(pane().frameGeometry().right(), screen.right());
  EXPECT_EQ(pane().maximumWidth(), QWIDGETSIZE_MAX);
  // The document area takes the room the pane left.
  EXPECT_LE(OnScreen(treesPanel()).left(), OnScreen(window()).left() + 10);

  pane().setFloating(false);
  Settle();
  EXPECT_EQ(pane().maximumWidth(), 800 / 3);
  EXPECT_LE(OnScreen(pane()).right(), OnScreen(treesPanel()).left());
  EXPECT_TRUE(ui.messages.empty());
}

// A document's panel floats from its own button; the diagram takes the panel's place and gives
// it back when the panel docks again.
TEST_F(MainWindowWithExample, ADocumentPanelFloatsAndTheDiagramTakesItsPlace) {
  window().resize(1000, 700);
  Settle();
  const int diagramWidth = document->AddFlow()->width();
  std::vector<std::string> shown;
  document->HideFormEvent.Subscribe([&](std::string name) { shown.push_back("hide " + name); });
  treesPanel().findChild<QToolButton*>("cmdFloat")->click();
  Settle();
  EXPECT_TRUE(document->dock()->FormFloating("frmTrees"));
  EXPECT_EQ(document->diagramPlace().Left, 0);
  EXPECT_GT(document->AddFlow()->width(), diagramWidth);
  QWidget* floating = document->trees()->window();
  ASSERT_NE(floating, &window());
  EXPECT_TRUE(floating->isVisible());
  EXPECT_TRUE(action("ID_ProjectWindow")->isChecked());
  EXPECT_TRUE(shown.empty());

  floating->findChild<QToolButton*>("cmdDock")->click();
  Settle();
  EXPECT_FALSE(document->dock()->FormFloating("frmTrees"));
  EXPECT_EQ(document->trees()->window(), &window());
  EXPECT_EQ(document->AddFlow()->width(), diagramWidth);
  EXPECT_TRUE(ui.messages.empty());
}

// The pointer's position shows while it moves over a diagram, and goes with the last document.
TEST_F(MainWindowWithExample, WithNoDocumentLeftTheStatusBarShowsNoCoordinates) {
  auto* position = find<QLabel>("XY");
  ASSERT_NE(position, nullptr);
  EXPECT_TRUE(position->text().trimmed().isEmpty()) << position->text().toStdString();
  diagram_view::FlowDiagramView* view = studio_test::ActiveDiagramView();
  ASSERT_NE(view, nullptr);
  QTest::mouseMove(view->viewport(), QPoint(120, 90));
  // The shipped settings speak Spanish.
  EXPECT_TRUE(position->text().startsWith("Coord. X: ")) << position->text().toStdString();

  // A second document closing leaves the first one's position.
  testkit::WriteAll(home.file("Second.wfz"), testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  General::oApplication->AppDocOpen(home.file("Second.wfz"));
  ASSERT_EQ(General::oApplication->Documents().size(), 2u);
  QTest::mouseMove(studio_test::ActiveDiagramView()->viewport(), QPoint(140, 100));
  action("ID_Close")->trigger();
  EXPECT_TRUE(position->text().startsWith("Coord. X: ")) << position->text().toStdString();
  action("ID_Close")->trigger();
  ASSERT_EQ(General::oApplication->ActiveDocument(), nullptr);
  EXPECT_TRUE(position->text().trimmed().isEmpty()) << position->text().toStdString();
}

// The program's own pictures in both sizes, as images to compare.
QImage ProgramPicture(int size) {
  const std::string file = size == 16 ? "Default.ico" : "Default32.ico";
  return QImage(QString::fromStdString(testkit::DataPath(file))).convertToFormat(QImage::Format_ARGB32);
}

// What a window shows as its icon in one size.
QImage IconOf(const QWidget& window, int size) {
  return window.windowIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every window carries the program's icon: the main window, the document windows in their
// frames, a panel floating on its own, and the dialogs opened later.
TEST_F(MainWindowWithExample, EveryWindowCarriesTheProgramsIcon) {
  ASSERT_FALSE(ProgramPicture(16).isNull());
  ASSERT_FALSE(ProgramPicture(32).isNull());
  const auto carries = [](const QWidget& window) {
    for (int size : {16, 32}) EXPECT_EQ(IconOf(window, size), ProgramPicture(size)) << size;
  };
  treesPanel().findChild<QToolButton*>("cmdFloat")->click();
  Settle();
  std::vector<QWidget*> windows{&window(), document, document->trees()->window()};
  for (QMdiSubWindow* frame : find<QMdiArea>("MDIClient")->subWindowList()) windows.push_back(frame);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible()) windows.push_back(top);
  ASSERT_GE(windows.size(), 5u);
  for (const QWidget* shown : windows) {
    SCOPED_TRACE(shown->objectName().toStdString() + " " + shown->metaObject()->className());
    carries(*shown);
  }

  bool asked = false;
  AnswerNext<frmNewProcess>([&](frmNewProcess& dialog) {
    asked = true;
    carries(dialog);
    dialog.reject();
  });
  action("ID_New")->trigger();
  EXPECT_TRUE(asked);

  // A frameless dialog paints the icon in its own caption bar.
  asked = false;
  AnswerNext<QDialog>([&](QDialog& dialog) {
    asked = true;
    carries(dialog);
    QWidget* caption = dialog.findChild<QWidget*>("picCaption");
    ASSERT_NE(caption, nullptr);
    const QImage painted = caption->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage icon = ProgramPicture(16);
    const int top = (caption->height() - 16) / 2;
    // The opaque pixels of the icon show as they are; the others blend into the bar.
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (qAlpha(icon.pixel(x, y)) == 255) {
          ++opaque;
          EXPECT_EQ(painted.pixel(3 + x, top + y), icon.pixel(x, y)) << x << "," << y;
        }
    EXPECT_GT(opaque, 64);
    dialog.reject();
  });
  action("ID_About")->trigger();
  EXPECT_TRUE(asked);
}

}  // namespace
