// The main window's menus as a user meets them: every enabled command does something, the keys
// reach the commands they name, and the document windows and fields show what is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "doc_engines.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"
#include "tool_layout.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::App;

class MainMenus : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
    UseLanguage("Spanish", testkit::DataPath("languages"));
    // The program saves what it opened: it works on copies.
    for (const char* name : {"Claims.wfz", "Claims copy.wfz"}) {
      std::filesystem::copy_file(testkit::DataPath("examples/Claims.wfz"), home.file(name));
      files.push_back(home.file(name));
    }
  }
  void TearDown() override {
    General::oApplication.reset();
    StudioHome::TearDown();
  }

  bool Start() { return General::Main(shell); }
  frmMain& window() { return *dynamic_cast<frmMain*>(General::oApplication->ofrmMain()); }
  cApplication& app() { return *General::oApplication; }
  QAction* action(const char* id) { return window().ssToolMain().Action(id); }
  QMdiArea& area() { return *window().findChild<QMdiArea*>("MDIClient"); }
  QList<QMdiSubWindow*> shownWindows() {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* frame : area().subWindowList())
      if (frame->isVisible()) shown << frame;
    return shown;
  }
  void Open(const std::string& path) { app().AppDocOpen(path); }
  void OpenBoth() {
    for (const std::string& file : files) Open(file);
  }

  std::vector<std::string> files;
  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

// Every action of the menu bar's menus and their sub-menus, in menu order, once each.
void CollectCommands(QMenu& menu, std::vector<QAction*>& commands) {
  for (QAction* entry : menu.actions()) {
    if (entry->isSeparator()) continue;
    if (entry->menu()) {
      CollectCommands(*entry->menu(), commands);
    } else if (std::find(commands.begin(), commands.end(), entry) == commands.end()) {
      commands.push_back(entry);
    }
  }
}

// Rejects every modal window the program opens (its own dialogs outside the services seam) and
// counts them, so that no test waits on one.
class ModalAnswerer {
 public:
  ModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ++opened;
        // A window that refuses a close while an edit is open (the report filters) has the edit
        // cancelled first, as the user must.
        if (auto* cancel = modal->findChild<QAction*>("ID_Cancel"); cancel && cancel->isVisible())
          cancel->trigger();
        modal->close();
      }
    });
    timer_.start(5);
  }
  int opened = 0;

 private:
  QTimer timer_;
};

// The documentation style wizard as an installed one behaves: a modal window until it is closed.
class ModalStyler : public VireoStudio::DocStylerEngine {
 public:
  void InitWizard() override {
    QDialog wizard;
    wizard.exec();
  }
};

class MenuWalk : public MainMenus {
 protected:
  // What a user can see or find afterwards: the documents and their windows, the shown net, its
  // zoom and selection, the panels, the language, the files on disk, every dialog and question.
  std::string Observed() {
    std::ostringstream seen;
    seen << "documents " << app().Documents().size() << " main " << window().isVisible() << " pane "
         << window().findChild<QDockWidget*>("TabDockMain")->isVisible() << " language "
         << cCustomize().GetCurrentLanguage() << " asked " << ui.messages.size() << ui.openChoices.size()
         << ui.saveChoices.size() << ui.itemChoices.size() << ui.textInputs.size() << ui.colorChoices
         << modals->opened;
    // The toolbar's buttons: their states, the pictures they show and the values they keep.
    for (const VireoStudio::Tool* tool : app().oToolMain().All())
      seen << " " << tool->id << tool->state << tool->picture << tool->tag;
    if (cDocument* document = app().ActiveDocument()) {
      diagram::FlowDiagram& diagram = document->ofrmDocument()->Diagram();
      // Every shape's and link's formatting and the diagram's view.
      seen << " diagram " << std::hash<std::string>()(diagram::WriteDiagram(diagram));
      int selected = 0;
      for (const diagram::FlowNode& node : diagram.nodes()) selected += node.Selected() ? 1 : 0;
      seen << " active " << document->DocKey << " net " << document->CurrentNetId() << " zoom "
           << diagram.xZoom() << " shapes " << diagram.nodes().Count() << " selected " << selected
           << " drawing " << document->CurrentTool() << document->IsDrawing() << document->DrawingLocked();
      auto* documentWindow = dynamic_cast<QWidget*>(document->ofrmDocument());
      for (const char* panel : {"frmTrees", "frmDocumentation", "frmTasks"}) {
        const QWidget* shown = documentWindow->findChild<QWidget*>(panel);
        seen << " " << panel << (shown && shown->isVisible());
      }
    }
    for (QMdiSubWindow* frame : area().subWindowList()) {
      const QRect at = frame->geometry();
      seen << " window " << frame->isVisible() << frame->windowState().toInt() << " " << at.x() << ","
           << at.y() << "," << at.width() << "," << at.height();
    }
    for (const std::string& file : files)
      seen << " saved " << std::filesystem::last_write_time(file).time_since_epoch().count();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    seen << " clipboard " << (clipboard ? clipboard->formats().join(",").toStdString() : "");
    return seen.str();
  }

  // What a command needs to have something to act on.
  void Prepare(QAction& command) {
    const std::string id = command.objectName().toStdString();
    cDocument* active = app().ActiveDocument();
    if (active && id == "ID_ZoomNormal") active->ChangeZoomLevel(150);
    // A drawing tool to go back from.
    if (active && id == "ID_Mouse") active->DiagramToolClick("ID_Activity", true);
    // Shapes to save as a pattern.
    if (active && id == "ID_SaveAsPattern") active->SelectAll();
    // A shape of no link to copy, cut, duplicate or delete; the clipboard empty before a copy,
    // and holding that shape before a paste.
    const std::set<std::string> edits = {"ID_Cut", "ID_Copy", "ID_Paste", "ID_Duplicate", "ID_Delete"};
    if (active && edits.contains(id)) {
      diagram::FlowDiagram& diagram = active->ofrmDocument()->Diagram();
      diagram.deselectAll();
      for (diagram::FlowNode& node : diagram.nodes())
        if (node.Tag() == "Activity" && node.InLinks().Count() == 0 && node.OutLinks().Count() == 0)
          diagram.setSelectedNode(&node);
      if (id == "ID_Copy") QGuiApplication::clipboard()->clear();
      if (id == "ID_Paste") {
        active->Copy();
        diagram.deselectAll();
      }
    }
    // An entry of a drop-down: another entry of it first, so that the button holds another value.
    if (active)
      for (const VireoStudio::Tool* button : app().oToolMain().All()) {
        if (button->type != VireoStudio::ToolType::DropDownButton) continue;
        const std::vector<std::string>& entries = app().oToolMain().Get(button->menu).entries;
        const auto entry = std::find(entries.begin(), entries.end(), id);
        if (entry == entries.end()) continue;
        const std::string& other = entry == entries.begin() ? entries.back() : entries.front();
        if (QAction* sibling = window().ssToolMain().Action(other)) sibling->trigger();
        break;
      }
    // A colour entry applies to the fill colour tool, as after opening its drop-down.
    if (id.rfind("ID_Color", 0) == 0) app().SetColorTarget("ID_ShapeFillColor");
    // A shape of its own colour to take back to the default.
    if (active && id == "ID_ShapeDefaultSettings") {
      diagram::FlowDiagram& diagram = active->ofrmDocument()->Diagram();
      diagram.deselectAll();
      for (diagram::FlowNode& node : diagram.nodes())
        if (node.Tag() == "Activity") {
          node.setFillColor(0x123456);
          diagram.setSelectedNode(&node);
          break;
        }
    }
    // A note, whose property command opens the text editor.
    if (active && id == "ID_BusinessProcessProperties") {
      diagram::FlowDiagram& diagram = active->ofrmDocument()->Diagram();
      diagram.deselectAll();
      for (diagram::FlowNode& node : diagram.nodes())
        if (node.Tag() == "Note") diagram.setSelectedNode(&node);
    }
    // A step to undo; the undo before the redo leaves one to redo.
    if (active && id == "ID_Undo") {
      active->ChangeZoomLevel(150);
      active->SaveNet();
    }
    if (id == "ID_ArrangeIcons" && !shownWindows().isEmpty()) {
      shownWindows().front()->showMinimized();
      shownWindows().front()->move(7, 7);
    }
    // An entry naming the active document would only keep it active: another one goes first.
    const std::string named = command.text().toStdString();
    if (active && named.find(General::ShortenPath(active->Caption())) != std::string::npos)
      for (cDocument* other : app().Documents())
        if (other != active) other->ofrmDocument()->ShowWindow();
  }

  // The ids of the menu bar's commands, in menu order.
  std::vector<std::string> MenuCommands() {
    std::vector<QAction*> actions;
    for (QAction* menu : window().menuBar()->actions())
      if (menu->menu()) CollectCommands(*menu->menu(), actions);
    std::vector<std::string> ids;
    for (QAction* command : actions) ids.push_back(command->objectName().toStdString());
    return ids;
  }

  // Runs the command if it is enabled once prepared. It must change what `Observed` sees or ask
  // the user something, and report no error.
  bool Run(const std::string& id) {
    QAction* command = window().ssToolMain().Action(id);
    if (!command) return false;
    Prepare(*command);
    if (!command->isEnabled() || !command->isVisible()) return false;
    const std::string before = Observed();
    command->trigger();
    QApplication::processEvents();
    // What the event loop would delete by now: the windows of closed documents.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(Observed(), before) << id << " changed nothing";
    for (const ui::Message& message : ui.messages) EXPECT_NE(message.icon, ui::Icon::Critical) << id;
    EXPECT_TRUE(logger.calls.empty())
        << id << ": " << (logger.calls.empty() ? "" : logger.calls[0].description);
    logger.calls.clear();
    return true;
  }

  // Runs every enabled menu command in menu order, then the entries that the window list gained
  // meanwhile (documents opened again get new entries), and the exit last; before each, `restore`
  // brings back what the earlier ones changed. Answers the ids walked.
  std::set<std::string> Walk(const std::function<void()>& restore) {
    std::set<std::string> walked;
    std::vector<std::string> commands = MenuCommands();
    for (int pass = 0; pass < 2; ++pass) {
      for (const std::string& id : commands) {
        if (id == "ID_Exit" || walked.contains(id)) continue;
        restore();
        if (Run(id)) walked.insert(id);
      }
      commands = MenuCommands();
    }
    restore();
    if (Run("ID_Exit")) walked.insert("ID_Exit");
    EXPECT_FALSE(window().isVisible());
    return walked;
  }

  void SetUp() override {
    MainMenus::SetUp();
    modals = std::make_unique<ModalAnswerer>();
    previousStyler_ = VireoStudio::RegisterDocStyler([] { return std::make_unique<ModalStyler>(); });
  }
  void TearDown() override {
    VireoStudio::RegisterDocStyler(previousStyler_);
    modals.reset();
    MainMenus::TearDown();
  }

  std::unique_ptr<ModalAnswerer> modals;

 private:
  VireoStudio::DocStylerFactory previousStyler_;
};

TEST_F(MenuWalk, EveryEnabledCommandWithoutADocumentDoesSomething) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Walk([] {}), (std::set<std::string>{"ID_New", "ID_Open", "ID_Language", "ID_Templates",
                                                "ID_Resources", "ID_Options", "ID_ReportStyles", "ID_About",
                                                "ID_Exit", "ID_ConnectDisconnect"}));
}

TEST_F(MenuWalk, EveryEnabledCommandWithTheExampleOpenDoesSomething) {
  ASSERT_TRUE(Start());
  OpenBoth();
  // One zoom step leaves something to undo and to redo.
  action("ID_ZoomIn")->trigger();
  const std::set<std::string> walked = Walk([this] {
    if (app().Documents().size() < files.size()) OpenBoth();
  });
  for (const char* id : {"ID_New",
                         "ID_Close",
                         "ID_CloseAll",
                         "ID_Save",
                         "ID_SaveAs",
                         "ID_SaveAll",
                         "ID_MRU1",
                         "ID_MRU2",
                         "ID_Undo",
                         "ID_Redo",
                         "ID_SelectAll",
                         "ID_SaveAsPattern",
                         "ID_ProjectWindow",
                         "ID_ZoomNormal",
                         "ID_LanguageDoc",
                         "ID_Resources",
                         "ID_DocumentResources",
                         "ID_ConverttoProcessKorvanBPM",
                         "ID_Cascade",
                         "ID_TileHorizontally",
                         "ID_TileVertically",
                         "ID_ArrangeIcons"})
    EXPECT_TRUE(walked.contains(id)) << id;
  for (const char* id :
       {"ID_Cut", "ID_Copy", "ID_Paste", "ID_Duplicate", "ID_Delete", "ID_Lock_UnlockDrawing", "ID_Mouse"})
    EXPECT_TRUE(walked.contains(id)) << id;
  // The entries of the window list, one per document, were walked too.
  EXPECT_GE(std::count_if(walked.begin(), walked.end(),
                          [](const std::string& id) { return id.rfind("K|", 0) == 0; }),
            2);
}

TEST_F(MainMenus, UndoAndRedoArePlainCommandsOfTheEditMenu) {
  ASSERT_TRUE(Start());
  QMenu* edit = window().findChild<QMenu*>("ID_Edit");
  ASSERT_TRUE(edit->actions().contains(action("ID_Undo")));
  ASSERT_TRUE(edit->actions().contains(action("ID_Redo")));
  EXPECT_EQ(action("ID_Undo")->menu(), nullptr);
  EXPECT_EQ(action("ID_Redo")->menu(), nullptr);
  Open(files[0]);
  cDocument& document = *app().ActiveDocument();
  const int32_t zoom = document.ofrmDocument()->Diagram().xZoom();
  action("ID_ZoomIn")->trigger();
  ASSERT_TRUE(action("ID_Undo")->isEnabled());
  action("ID_Undo")->trigger();
  EXPECT_EQ(document.ofrmDocument()->Diagram().xZoom(), zoom);
  ASSERT_TRUE(action("ID_Redo")->isEnabled());
  action("ID_Redo")->trigger();
  EXPECT_EQ(document.ofrmDocument()->Diagram().xZoom(), zoom + 10);
}

// The layouts are a sub-menu of the Diagram menu and a drop-down of the format toolbar, in the
// interface language, enabled only with a document; an entry arranges the net shown.
TEST_F(MainMenus, TheLayoutsAreOfferedInTheDiagramMenuAndTheFormatToolbar) {
  ASSERT_TRUE(Start());
  QMenu* diagram = action("ID_Diagram")->menu();
  ASSERT_NE(diagram, nullptr);
  QMenu* layouts = nullptr;
  for (QAction* entry : diagram->actions())
    if (entry->objectName() == "ID_Layouts") layouts = entry->menu();
  ASSERT_NE(layouts, nullptr);
  QStringList entries;
  for (QAction* entry : layouts->actions()) entries << entry->objectName() + "=" + entry->text();
  EXPECT_EQ(entries, (QStringList{"ID_LayoutTree=Árbol", "ID_LayoutHierarchical=Jerárquica",
                                  "ID_LayoutSymmetric=Simétrica"}));
  QToolBar* format = window().findChild<QToolBar*>("tbFormat");
  ASSERT_NE(format, nullptr);
  EXPECT_TRUE(format->actions().contains(action("ID_DiagramLayout")));
  EXPECT_FALSE(action("ID_DiagramLayout")->isEnabled());
  EXPECT_FALSE(action("ID_LayoutTree")->isEnabled());

  Open(files[0]);
  cDocument& document = *app().ActiveDocument();
  EXPECT_TRUE(action("ID_DiagramLayout")->isEnabled());
  EXPECT_TRUE(action("ID_LayoutHierarchical")->isEnabled());
  const std::vector<uint8_t> drawn = document.ofrmDocument()->Diagram().saveBytes();
  action("ID_LayoutHierarchical")->trigger();
  EXPECT_NE(document.ofrmDocument()->Diagram().saveBytes(), drawn);
  ASSERT_TRUE(action("ID_Undo")->isEnabled());
  action("ID_Undo")->trigger();
  EXPECT_EQ(document.ofrmDocument()->Diagram().saveBytes(), drawn);
}

// The windows' arrangements with two documents: each window stays usable, its diagram shown.
TEST_F(MainMenus, TheArrangementsGiveUsableDocumentWindows) {
  ASSERT_TRUE(Start());
  window().resize(1000, 700);
  OpenBoth();
  QApplication::processEvents();
  const QSize room = area().viewport()->size();
  struct Case {
    const char* command;
    std::function<void(const QRect&, const QRect&)> check;
  };
  const std::vector<Case> cases = {
      {"ID_Cascade",
       [&](const QRect& first, const QRect& second) {
         EXPECT_GE(first.width(), room.width() * 2 / 3);
         EXPECT_GE(first.height(), room.height() * 2 / 3);
         EXPECT_EQ(second.size(), first.size());
         // The second lies a title bar lower and to the right, inside the area.
         EXPECT_GT(second.top(), first.top());
         EXPECT_GT(second.left(), first.left());
         EXPECT_LE(second.bottom(), room.height());
       }},
      {"ID_TileHorizontally",
       [&](const QRect& first, const QRect& second) {
         EXPECT_EQ(first.width(), room.width());
         EXPECT_EQ(first.height(), room.height() / 2);
         EXPECT_EQ(second.top(), first.bottom() + 1);
       }},
      {"ID_TileVertically",
       [&](const QRect& first, const QRect& second) {
         EXPECT_EQ(first.height(), room.height());
         EXPECT_EQ(first.width(), room.width() / 2);
         EXPECT_EQ(second.left(), first.right() + 1);
       }},
  };
  for (const Case& c : cases) {
    action(c.command)->trigger();
    QApplication::processEvents();
    const QList<QMdiSubWindow*> windows = area().subWindowList();
    ASSERT_EQ(windows.size(), 2);
    for (QMdiSubWindow* frame : windows) {
      EXPECT_FALSE(frame->isMaximized()) << c.command;
      EXPECT_GE(frame->width(), room.width() / 2) << c.command;
      EXPECT_GE(frame->height(), room.height() / 2) << c.command;
      auto* view = frame->findChild<diagram_view::FlowDiagramView*>();
      ASSERT_NE(view, nullptr);
      EXPECT_FALSE(view->viewport()->size().isEmpty()) << c.command;
    }
    c.check(windows[0]->geometry(), windows[1]->geometry());
  }

  // Minimised windows moved away are lined up along the bottom again.
  for (QMdiSubWindow* frame : area().subWindowList()) {
    frame->showMinimized();
    frame->move(40, 40);
  }
  action("ID_ArrangeIcons")->trigger();
  const QList<QMdiSubWindow*> icons = area().subWindowList();
  EXPECT_EQ(icons[0]->geometry().bottom(), room.height() - 1);
  EXPECT_EQ(icons[1]->geometry().bottom(), room.height() - 1);
  EXPECT_EQ(icons[0]->x() == 0 ? icons[1]->x() : icons[0]->x(), icons[0]->width());
}

// The window menu ticks the active document's entry alone, as the user switches documents from
// it, also when the entry of the active one is picked again.
TEST_F(MainMenus, TheWindowMenuTicksOnlyTheActiveDocument) {
  ASSERT_TRUE(Start());
  OpenBoth();
  QApplication::processEvents();
  std::vector<QAction*> entries;
  for (QAction* entry : window().ssToolMain().Menu("ID_Window")->actions())
    if (!entry->isSeparator() && app().oToolMain().Get(entry->objectName().toStdString()).group ==
                                     VireoStudio::kWindowListGroup)
      entries.push_back(entry);
  ASSERT_EQ(entries.size(), 2u);
  const auto shown = [](QAction* entry) {
    return entry->icon().pixmap(16, QIcon::Normal, entry->isChecked() ? QIcon::On : QIcon::Off).toImage();
  };
  // The entry of a document, and whether it alone is ticked and alone shows the tick.
  const auto ticked = [&](size_t active) {
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i]->isChecked(), i == active) << i;
      EXPECT_EQ(shown(entries[i]) == shown(entries[active]), i == active) << i;
    }
  };
  ASSERT_EQ(app().ActiveDocument()->Caption(), files[1]);
  ticked(1);
  entries[0]->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app().ActiveDocument()->Caption(), files[0]);
  ticked(0);
  entries[0]->trigger();
  QApplication::processEvents();
  ticked(0);
  entries[1]->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app().ActiveDocument()->Caption(), files[1]);
  ticked(1);
}

TEST_F(MainMenus, TheZoomAndGridFieldsShowTheActiveDocument) {
  ASSERT_TRUE(Start());
  auto* zoom = window().findChild<QLineEdit*>("ID_ZoomLevel");
  auto* grid = window().findChild<QComboBox*>("ID_GridSize");
  EXPECT_EQ(zoom->text(), "");
  EXPECT_EQ(grid->currentText(), "");
  Open(files[0]);
  cDocument& first = *app().ActiveDocument();
  const diagram::FlowDiagram& diagram = first.ofrmDocument()->Diagram();
  EXPECT_EQ(zoom->text(), QString::number(diagram.xZoom()));
  EXPECT_EQ(grid->currentText(), QString::number(diagram.xGrid()));
  EXPECT_NE(grid->currentText(), "555");
  action("ID_ZoomIn")->trigger();
  EXPECT_EQ(zoom->text(), QString::number(diagram.xZoom()));

  // The other document shows its own values, and the first gets them back when it is active again.
  Open(files[1]);
  EXPECT_EQ(zoom->text(), QString::number(app().ActiveDocument()->ofrmDocument()->Diagram().xZoom()));
  first.ofrmDocument()->ShowWindow();
  EXPECT_EQ(zoom->text(), QString::number(diagram.xZoom()));

  action("ID_CloseAll")->trigger();
  ASSERT_TRUE(app().Documents().empty());
  EXPECT_EQ(zoom->text(), "");
  EXPECT_EQ(grid->currentText(), "");
}

TEST_F(MainMenus, TheRootAndParentCommandsAreOnlyEnabledBelowTheRoot) {
  ASSERT_TRUE(Start());
  Open(files[0]);
  cDocument& document = *app().ActiveDocument();
  EXPECT_FALSE(action("ID_RootNet")->isEnabled());
  EXPECT_FALSE(action("ID_ParentNet")->isEnabled());
  dynamic_cast<frmDocument*>(document.ofrmDocument())->ChangeNetEvent.Raise(2);
  EXPECT_TRUE(action("ID_RootNet")->isEnabled());
  EXPECT_TRUE(action("ID_ParentNet")->isEnabled());
  action("ID_ParentNet")->trigger();
  EXPECT_EQ(document.CurrentNetId(), document.RootNetId());
  EXPECT_FALSE(action("ID_ParentNet")->isEnabled());
}

// The panel commands are ticked while their panel is shown, so that one click shows a hidden one.
TEST_F(MainMenus, ThePanelCommandsFollowTheActiveDocumentsPanels) {
  ASSERT_TRUE(Start());
  Open(files[0]);
  auto* documentWindow = dynamic_cast<QWidget*>(app().ActiveDocument()->ofrmDocument());
  for (const auto& [command, panel] :
       {std::pair{"ID_ProjectWindow", "frmTrees"}, std::pair{"ID_DocumentationWindow", "frmDocumentation"},
        std::pair{"ID_TasksWindow", "frmTasks"}}) {
    const QWidget* shown = documentWindow->findChild<QWidget*>(panel);
    ASSERT_NE(shown, nullptr) << panel;
    const bool visible = shown->isVisible();
    EXPECT_EQ(action(command)->isChecked(), visible) << command;
    action(command)->trigger();
    EXPECT_EQ(shown->isVisible(), !visible) << command;
    EXPECT_EQ(action(command)->isChecked(), !visible) << command;
  }
}

TEST_F(MainMenus, TheTitleNamesTheProgramOnce) {
  ASSERT_TRUE(Start());
  const QString name = QGuiApplication::applicationDisplayName();
  ASSERT_EQ(name, "Flowquill");
  // The desktop adds the name after a title that does not end with it.
  EXPECT_FALSE(window().windowTitle().contains(name));
  Open(files[0]);
  ASSERT_TRUE(area().subWindowList().front()->isMaximized());
  EXPECT_FALSE(window().windowTitle().contains(name)) << window().windowTitle().toStdString();
  EXPECT_TRUE(window().windowTitle().contains("Claims.wfz")) << window().windowTitle().toStdString();
}

TEST_F(MainMenus, TheInterfaceLanguageIsChosenFromItsCommand) {
  ASSERT_TRUE(Start());
  Open(files[0]);
  // The languages are offered by their names in the interface language.
  ui.chosenItems = {std::string("Inglés")};
  action("ID_Language")->trigger();
  ASSERT_EQ(ui.itemChoices.size(), 1u);
  EXPECT_EQ(ui.itemChoices[0].caption, "Idioma de la interfaz");
  EXPECT_EQ(ui.itemChoices[0].items, (std::vector<std::string>{"Inglés", "Español"}));
  EXPECT_EQ(ui.itemChoices[0].current, "Español");
  // At once: the menus, the templates pane and the open document's panels.
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "English");
  EXPECT_EQ(window().findChild<QMenu*>("ID_File")->title(), "&File");
  EXPECT_EQ(window().findChild<QDockWidget*>("TabDockMain")->windowTitle(), "Templates");
  auto* documentWindow = dynamic_cast<QWidget*>(app().ActiveDocument()->ofrmDocument());
  EXPECT_EQ(documentWindow->findChild<QWidget*>("frmTrees")->windowTitle(), "Trees");

  // Cancelling the choice changes nothing.
  action("ID_Language")->trigger();
  EXPECT_EQ(ui.itemChoices.size(), 2u);
  EXPECT_EQ(ui.itemChoices[1].items, (std::vector<std::string>{"English", "Spanish"}));
  EXPECT_EQ(ui.itemChoices[1].current, "English");
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "English");
  EXPECT_EQ(window().findChild<QMenu*>("ID_File")->title(), "&File");
}

// The main window made active, as the desktop does for the window the user works in.
void Activate(QWidget& window) {
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
}

TEST_F(MainMenus, TheStandardKeysRunTheirCommandsAndTheMenusShowThem) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* command;
    QKeySequence key;
  };
  const std::vector<Case> cases = {
      {"ID_Open", QKeySequence("Ctrl+O")},         {"ID_Save", QKeySequence("Ctrl+S")},
      {"ID_SaveAs", QKeySequence("Ctrl+Shift+S")}, {"ID_Close", QKeySequence("Ctrl+W")},
      {"ID_Undo", QKeySequence("Ctrl+Z")},         {"ID_Redo", QKeySequence("Ctrl+Y")},
      {"ID_Redo", QKeySequence("Ctrl+Shift+Z")},   {"ID_ZoomIn", QKeySequence("Ctrl++")},
      {"ID_ZoomOut", QKeySequence("Ctrl+-")},      {"ID_ZoomNormal", QKeySequence("Ctrl+0")},
      {"ID_Cut", QKeySequence("Ctrl+X")},          {"ID_Copy", QKeySequence("Ctrl+C")},
      {"ID_Paste", QKeySequence("Ctrl+V")},
  };
  for (const Case& c : cases) EXPECT_TRUE(action(c.command)->shortcuts().contains(c.key)) << c.command;
  // The menu entry shows the first key beside its caption.
  EXPECT_EQ(action("ID_SaveAs")->shortcut(), QKeySequence("Ctrl+Shift+S"));

  Activate(window());
  // Without a document the document commands are off, and so are their keys.
  QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&window(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(ui.saveChoices.empty());
  QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(ui.openChoices.size(), 1u);

  Open(files[0]);
  Activate(window());
  const diagram::FlowDiagram& diagram = app().ActiveDocument()->ofrmDocument()->Diagram();
  const int32_t zoom = diagram.xZoom();
  QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(diagram.xZoom(), zoom + 10);
  QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(diagram.xZoom(), zoom);
  QTest::keyClick(&window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(diagram.xZoom(), zoom + 10);
  QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(diagram.xZoom(), zoom - 10);
  QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(diagram.xZoom(), 100);
  QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ui.saveChoices.size(), 1u);
  // With the diagram in focus the document window's own menu does not compete for the keys.
  auto* view = dynamic_cast<QWidget*>(app().ActiveDocument()->ofrmDocument())
                   ->findChild<diagram_view::FlowDiagramView*>();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(app().Documents().empty());
}

TEST_F(MainMenus, TheWheelWithCtrlZoomsTheDocumentWithinItsBounds) {
  ASSERT_TRUE(Start());
  Open(files[0]);
  cDocument& document = *app().ActiveDocument();
  auto* view = dynamic_cast<QWidget*>(document.ofrmDocument())->findChild<diagram_view::FlowDiagramView*>();
  ASSERT_NE(view, nullptr);
  auto turn = [&](int angle, Qt::KeyboardModifiers modifiers) {
    const QPointF at(view->viewport()->width() / 2.0, view->viewport()->height() / 2.0);
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
  };
  diagram::FlowDiagram& diagram = document.ofrmDocument()->Diagram();
  struct Case {
    int32_t from;
    int angle;
    int32_t to;
  };
  const std::vector<Case> cases = {
      {100, 120, 110},
      {100, -120, 90},
      {100, 240, 120},
      {995, 120, 999},
      {15, -120, 10},
      {10, -120, 10},
      // Half a notch does nothing yet; the second half makes the step.
      {100, 60, 100},
  };
  for (const Case& c : cases) {
    action("ID_ZoomNormal")->trigger();
    document.ChangeZoomLevel(c.from);
    turn(c.angle, Qt::ControlModifier);
    EXPECT_EQ(diagram.xZoom(), c.to) << c.from << " " << c.angle;
  }
  turn(60, Qt::ControlModifier);
  EXPECT_EQ(diagram.xZoom(), 110);
  // Without Ctrl the wheel scrolls and leaves the zoom.
  turn(-120, Qt::NoModifier);
  EXPECT_EQ(diagram.xZoom(), 110);
}

// What a menu or toolbar holds, by tool id, with "|" for each separator line.
QStringList Shown(const QWidget& bar) {
  QStringList shown;
  for (const QAction* entry : bar.actions()) shown << (entry->isSeparator() ? "|" : entry->objectName());
  return shown;
}

// The same for entries of the layout table or the tool model.
QStringList Laid(const std::vector<std::string>& entries) {
  QStringList laid;
  for (const std::string& entry : entries)
    laid << (entry == VireoStudio::kSeparatorTool ? QString("|") : QString::fromStdString(entry));
  return laid;
}

// Each place of the layout table that holds a separator shows a line of its own, in every menu
// and toolbar: so many lines, each a separate object, each where the table puts it.
TEST_F(MainMenus, EveryMenuAndToolbarShowsEachSeparatorOfItsLayout) {
  ASSERT_TRUE(Start());
  std::set<const QAction*> lines;
  int laidLines = 0;
  const auto check = [&](const QWidget* bar, const std::string& name,
                         const std::vector<std::string>& entries) {
    ASSERT_NE(bar, nullptr) << name;
    const QStringList shown = Shown(*bar);
    const QStringList laid = Laid(entries);
    EXPECT_EQ(shown.count("|"), laid.count("|")) << name;
    EXPECT_EQ(shown, laid) << name;
    laidLines += int(laid.count("|"));
    for (const QAction* entry : bar->actions())
      if (entry->isSeparator()) lines.insert(entry);
  };
  for (const VireoStudio::MenuLayout& menu : VireoStudio::MainMenus())
    check(window().ssToolMain().Menu(menu.id), menu.id, menu.entries);
  for (const VireoStudio::ToolbarLayout& toolbar : VireoStudio::MainToolbars())
    check(window().findChild<QToolBar*>(QString::fromStdString(toolbar.name)), toolbar.name, toolbar.tools);
  EXPECT_GT(laidLines, 40);
  EXPECT_EQ(int(lines.size()), laidLines) << "no line is shared";
}

// What the user sees of the Diagram menu: a line between the grid entries and Automatic Layout
// and one after it, each drawn where it stands.
TEST_F(MainMenus, TheDiagramMenuDrawsBothItsLinesAroundTheLayouts) {
  ASSERT_TRUE(Start());
  Open(files[0]);
  QMenu* diagram = window().ssToolMain().Menu("ID_Diagram");
  ASSERT_NE(diagram, nullptr);
  diagram->popup(QPoint(0, 0));
  QApplication::processEvents();
  const auto top = [&](const char* id) { return diagram->actionGeometry(action(id)).top(); };
  std::vector<QRect> drawn;
  for (QAction* entry : diagram->actions())
    if (entry->isSeparator()) drawn.push_back(diagram->actionGeometry(entry));
  ASSERT_EQ(drawn.size(), 2u);
  for (const QRect& line : drawn) EXPECT_GT(line.height(), 0);
  EXPECT_LT(top("ID_BackColors"), drawn[0].top());
  EXPECT_LT(drawn[0].top(), top("ID_Layouts"));
  EXPECT_LT(top("ID_Layouts"), drawn[1].top());
  EXPECT_LT(drawn[1].top(), top("ID_Lock_UnlockDrawing"));
  diagram->close();
}

// A menu filled again (the Window menu as documents open and close) shows the model's entries
// with new lines and keeps none of the lines it showed before.
TEST_F(MainMenus, AMenuFilledAgainKeepsOneLinePerSeparator) {
  ASSERT_TRUE(Start());
  QMenu* windows = window().ssToolMain().Menu("ID_Window");
  ASSERT_NE(windows, nullptr);
  const auto ownLines = [&] {
    int count = 0;
    for (const QAction* child : windows->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
      if (child->isSeparator()) ++count;
    return count;
  };
  const auto matchesTheModel = [&](const char* when) {
    const QStringList laid = Laid(window().ToolMain().Get("ID_Window").entries);
    EXPECT_EQ(Shown(*windows), laid) << when;
    EXPECT_EQ(ownLines(), int(laid.count("|"))) << when;
  };
  matchesTheModel("at the start");
  OpenBoth();
  QApplication::processEvents();
  EXPECT_EQ(Shown(*windows).count("|"), 1);
  matchesTheModel("with two documents");
  action("ID_CloseAll")->trigger();
  QApplication::processEvents();
  matchesTheModel("after closing them");
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the window: two documents cascaded,
// shown for eight seconds.
TEST_F(MainMenus, DISABLED_ShowsTwoDocumentsCascaded) {
  ASSERT_TRUE(Start());
  window().setGeometry(40, 40, 1400, 900);
  OpenBoth();
  action("ID_Cascade")->trigger();
  QTimer::singleShot(8000, &App(), &QApplication::quit);
  QApplication::exec();
}

}  // namespace
