// Every window of the program in each shipped language, as a new user meets it on a fresh
// config folder: the designer is started on the shipped example, every command of its menus is
// given, every shape of every net is double-clicked, and each window that opens is read whole
// (every tab brought forward) before it is cancelled. No window may show a text of the other
// language or the mark of a missing text, cut a caption, or open anywhere but over its owner.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../repository_session.h"
#include "../../studio_home.h"
#include "General.h"
#include "ThumbNet.h"
#include "ThumbNetBws.h"
#include "cApplication.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "find_control.h"
#include "frmDisplayProfilesOrgs.h"
#include "frmDocument.h"
#include "frmGenerationMethod.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "qt_ui_services.h"
#include "repository_test_server.h"
#include "testkit.h"
#include "window_walk.h"
#include "xml/xml.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::App;
using studio_test::LanguageTexts;
using studio_test::WindowWalk;

// The folders of the shipped language files: the program's and each plug-in's.
std::vector<std::string> LanguageFolders() {
  std::vector<std::string> folders{testkit::DataPath("languages")};
  for (const auto& plugin : std::filesystem::directory_iterator(testkit::DataPath("plugins")))
    if (std::filesystem::is_directory(plugin.path() / "languages"))
      folders.push_back((plugin.path() / "languages").string());
  return folders;
}

// Commands that leave the program, close the document walked, or start another program.
const std::set<std::string> kLeftOut = {
    "ID_ConnectDisconnect", "ID_Exit",     "ID_Close",        "ID_CloseAll",    "ID_MSWord", "ID_MSExcel",
    "ID_MSOutlook",         "ID_MSAccess", "ID_MSPowerPoint", "ID_MSFrontPage", "ID_Delete", "ID_Cut"};

// What the example's author wrote, in whichever language; not the ids of the shipped languages,
// which every window names in the language of the walk.
std::set<QString> AuthorsTexts() {
  std::set<QString> texts =
      studio_test::DocumentTexts(QString::fromStdString(testkit::DataPath("examples/Claims.wfz")));
  for (const char* id : {"English", "Spanish"}) texts.erase(id);
  return texts;
}

std::string Report(const WindowWalk::Seen& pWindow, const QString& pWhere, const QString& pText) {
  return (pWindow.name + ": " + pWhere + " \"" + pText + "\"").toStdString();
}

class LanguageWalk : public studio_test::StudioHome, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
    // The program's own boxes and file dialogs, so that they are read as the user sees them.
    General::SetServices({nullptr, &boxes, &logger});
    std::filesystem::copy_file(testkit::DataPath("examples/Claims.wfz"), example);
    studio_test::UseTestServersDirectly();
    // An attribute used for a grid opens the grid's columns too.
    walk.AnswerEach("frmEditAttribute", [](QWidget& editor) {
      auto& grid = testkit::FindControl<QCheckBox>(editor, "chkUseItForGrid");
      auto& tabs = testkit::FindControl<QTabWidget>(editor, "ssTabProperties");
      for (int tab = 0; tab < tabs.count(); ++tab)
        if (tabs.widget(tab)->isAncestorOf(&grid)) tabs.setCurrentIndex(tab);
      if (!grid.isVisible() || !grid.isEnabled()) return;
      if (!grid.isChecked()) grid.click();
      auto& columns = testkit::FindControl<QToolButton>(editor, "btnEditGrid");
      if (columns.isVisible() && columns.isEnabled()) columns.click();
    });
    // A new dispatcher is asked for with the catalogue's next entry each time, so that every
    // dispatcher's editor opens in turn.
    walk.AnswerEach("frmDispatcherSelector", [this](QWidget& selector) {
      auto& list = testkit::FindControl<QTableWidget>(selector, "dtDispatchers");
      if (list.rowCount() == 0) return;
      list.setCurrentCell(nextDispatcher++ % list.rowCount(), 0);
      testkit::FindControl<QPushButton>(selector, "cmdOk").click();
    });
  }
  void TearDown() override {
    General::oApplication.reset();
    dialogs::FrameDialog::SetCloseSpeed(250);
    StudioHome::TearDown();
  }

  frmMain& window() { return *dynamic_cast<frmMain*>(General::oApplication->ofrmMain()); }

  void Start() {
    shell = std::make_unique<VireoStudio::QtProgramShell>(
        QStringList{"VireoStudio", QString::fromStdString(example)});
    ASSERT_TRUE(General::Main(*shell));
    document = General::oApplication->ActiveDocument();
    ASSERT_NE(document, nullptr);
    view = studio_test::ActiveDiagramView();
    ASSERT_NE(view, nullptr);
  }

  // Every command of the menus, sub-menus included, in menu order.
  std::vector<QAction*> Commands() {
    std::vector<QAction*> commands;
    std::function<void(QMenu&)> add = [&](QMenu& menu) {
      for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
          add(*action->menu());
        else
          commands.push_back(action);
      }
    };
    for (QAction* top : window().menuBar()->actions())
      if (top->menu()) add(*top->menu());
    return commands;
  }

  // Works the panes of the main window as the user does: on each tab the first entry of each
  // list is picked, then each tool of the pane's bars that opens more is given.
  void WorkEveryPane() {
    for (const char* name : {"frmTrees", "frmTasks", "frmTemplatesNavigator", "frmDocumentation"}) {
      const QPointer<QWidget> pane = window().findChild<QWidget*>(name);
      if (!pane || !pane->isVisible()) continue;
      SCOPED_TRACE(name);
      studio_test::EveryTab(*pane, [&] {
        if (!pane) return;
        for (QTreeWidget* tree : pane->findChildren<QTreeWidget*>()) {
          if (!tree->isVisible() || tree->topLevelItemCount() == 0) continue;
          QTreeWidgetItem* item = tree->topLevelItem(0);
          if (item->childCount() > 0) item = item->child(0);
          tree->setCurrentItem(item);
        }
        // Each cell of a list's first row is clicked, as the user starts editing an entry.
        const auto clickFirstRow = [&] {
          if (!pane) return;
          for (QTableWidget* table : pane->findChildren<QTableWidget*>()) {
            if (!table->isVisible() || table->rowCount() == 0) continue;
            for (int column = 0; column < table->columnCount(); ++column) {
              if (table->isColumnHidden(column)) continue;
              table->setCurrentCell(0, column);
              emit table->cellClicked(0, column);
              QApplication::processEvents();
              if (!pane) return;
              emit table->cellDoubleClicked(0, column);
              QApplication::processEvents();
            }
          }
        };
        clickFirstRow();
        const auto pickThumbnail = [&] {
          if (!pane) return;
          // A thumbnail is picked by the focus it takes, which only an active window gives.
          QApplication::setActiveWindow(&window());
          if (auto* thumbnails = dynamic_cast<ThumbNetBws*>(pane->findChild<QWidget*>("NetBws"));
              thumbnails && thumbnails->NetsShown() > 0)
            QTest::mouseClick(thumbnails->Net(1), Qt::LeftButton);
          QApplication::processEvents();
        };
        std::vector<QPointer<QAction>> tools;
        for (QToolBar* bar : pane->findChildren<QToolBar*>())
          if (bar->isVisible())
            for (QAction* tool : bar->actions()) tools.emplace_back(tool);
        for (const QPointer<QAction>& tool : tools) {
          if (!pane || !tool) continue;
          if (tool->isSeparator() || !tool->isEnabled() || !tool->isVisible() || tool->menu()) continue;
          if (tool->objectName().isEmpty() || Ends(tool->objectName())) continue;
          SCOPED_TRACE(tool->objectName().toStdString());
          pickThumbnail();
          if (!tool) continue;
          tool->trigger();
          QApplication::processEvents();
        }
        clickFirstRow();
      });
    }
  }

  // Gives every enabled command of the menus once, but those that end the walk.
  void GiveEveryCommand() {
    for (QAction* command : Commands()) {
      const std::string id = command->objectName().toStdString();
      if (kLeftOut.count(id) || !command->isEnabled() || !command->isVisible()) continue;
      SCOPED_TRACE(id);
      // Nothing picked: each command acts on the process as a whole.
      view->diagram().deselectAll();
      command->trigger();
      QApplication::processEvents();
      if (General::oApplication->ActiveDocument() != document) {
        ADD_FAILURE() << id << " left the document walked";
        return;
      }
    }
  }

  // Draws one shape of each kind the palette offers below the example's shapes, as the user
  // draws them: the tool, then a click. Each new shape must be named by a text of `pLanguage`.
  void DrawEveryShape(const std::string& pLanguage) {
    std::set<std::string> before;
    for (diagram::FlowNode& node : view->diagram().nodes()) before.insert(node.Key());
    const char* const tools[] = {
        "ID_Activity",   "ID_ExternalProcess",    "ID_InitialActivity", "ID_FinalActivity",
        "ID_State",      "ID_Subprocess",         "ID_RefinedActivity", "ID_Note",
        "ID_FreeEntity", "ID_OrganizationalFrame"};
    int place = 0;
    for (const char* tool : tools) {
      window().ssToolMain().Action(tool)->trigger();
      // Beside the example's shapes, three to a row.
      const QPoint at(720 + (place % 3) * 130, 90 + (place / 3) * 110);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                        view->toWindow(diagram::Point{double(at.x()), double(at.y())}).toPoint());
      QApplication::processEvents();
      ++place;
    }
    const LanguageTexts own(LanguageFolders(), pLanguage);
    const LanguageTexts other(LanguageFolders(), pLanguage == "Spanish" ? "English" : "Spanish");
    int drawnShapes = 0;
    for (diagram::FlowNode& node : view->diagram().nodes()) {
      if (before.count(node.Key())) continue;
      ++drawnShapes;
      // The example's own names do not excuse a new shape's: it must be the language's.
      const QString name = QString::fromStdString(node.Text());
      EXPECT_TRUE(own.Holds(name) && studio_test::ForeignPart(name, own, other).isEmpty())
          << pLanguage << " new shape " << node.Key() << " named \"" << node.Text() << "\"";
    }
    EXPECT_EQ(drawnShapes, int(std::size(tools)));
  }

  // The texts the diagram shown paints on its shapes and links.
  WindowWalk::Seen DiagramTexts() {
    WindowWalk::Seen seen{"AddFlow", {}, {}, {}, {}, std::nullopt};
    for (diagram::FlowNode& node : view->diagram().nodes())
      seen.texts.push_back({QString::fromStdString(node.Key()), QString::fromStdString(node.Text())});
    for (diagram::FlowLink& link : view->diagram().links())
      seen.texts.push_back({QString::fromStdString(link.Key()), QString::fromStdString(link.Text())});
    return seen;
  }

  // Presses every button of a window that opens more (not OK, Cancel and the like), on every
  // tab, so that the windows it opens are read too; two windows deep.
  void PressEveryButton(QWidget& pWindow) {
    // A window shown again (a wizard's page after Back) is only read again.
    if (depth >= 2 || std::any_of(worked.begin(), worked.end(),
                                  [&](const QPointer<QWidget>& done) { return done == &pWindow; }))
      return;
    worked.emplace_back(&pWindow);
    ++depth;
    const QPointer<QWidget> window(&pWindow);
    std::set<QString> pressed;
    studio_test::EveryTab(pWindow, [&] {
      if (!window) return;
      // The first entry of each list is picked, one level down where it has one, as the user
      // picks what the buttons are to act on.
      for (QTreeWidget* tree : window->findChildren<QTreeWidget*>()) {
        if (!tree->isVisible() || tree->topLevelItemCount() == 0) continue;
        QTreeWidgetItem* item = tree->topLevelItem(0);
        if (item->childCount() > 0) item = item->child(0);
        tree->setCurrentItem(item);
        emit tree->itemClicked(item, 0);
      }
      for (QTableWidget* table : window->findChildren<QTableWidget*>())
        if (table->isVisible() && table->rowCount() > 0) table->selectRow(0);
      QApplication::processEvents();
      std::vector<QPointer<QAbstractButton>> buttons;
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) buttons.emplace_back(button);
      for (const QPointer<QAbstractButton>& button : buttons) {
        if (!window || !window->isVisible()) return;
        if (!button || !button->isVisible() || !button->isEnabled() || button->window() != window) continue;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) continue;
        QString name = button->objectName();
        // A tool bar's button goes by its tool's name.
        if (auto* tool = qobject_cast<QToolButton*>(button.data());
            name.isEmpty() && tool && tool->defaultAction())
          name = tool->defaultAction()->objectName();
        if (name.isEmpty() || pressed.count(name) || Ends(name)) continue;
        pressed.insert(name);
        button->click();
        QApplication::processEvents();
      }
      // The window's own menus (a tree's context menu) are worked as well.
      if (!window) return;
      std::vector<QPointer<QAction>> entries;
      for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->window() == menu && menu->parentWidget() && menu->parentWidget()->window() == window)
          for (QAction* entry : menu->actions()) entries.emplace_back(entry);
      for (const QPointer<QAction>& entry : entries) {
        if (!window || !window->isVisible()) return;
        if (!entry || entry->isSeparator() || entry->menu() || !entry->isEnabled()) continue;
        const QString name = entry->objectName();
        if (name.isEmpty() || pressed.count(name) || Ends(name)) continue;
        pressed.insert(name);
        entry->trigger();
        QApplication::processEvents();
      }
    });
    --depth;
  }

  // A button that ends the window, or takes something away, is left alone (some windows name
  // their OK and Cancel "Aceptar" and "Cancelar").
  static bool Ends(const QString& pName) {
    for (const char* part :
         {"ok",      "aceptar", "cancelar", "cancel",  "close",    "delete", "remove", "clear", "exit",
          "quit",    "apply",   "finish",   "yes",     "no",       "accept", "save",   "run",   "execute",
          "connect", "launch",  "test",     "publish", "generate", "import", "export", "print"})
      if (pName.contains(part, Qt::CaseInsensitive)) return true;
    return false;
  }

  // Double-clicks every shape of every net of the example, each net shown in turn.
  void EditEveryShape() {
    for (int net = 1; net <= 6; ++net) {
      ShowNet(net);
      view = studio_test::ActiveDiagramView();
      std::vector<std::string> keys;
      for (diagram::FlowNode& node : view->diagram().nodes()) keys.push_back(node.Key());
      for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        studio_test::DoubleClickShape(*view, key.c_str());
        QApplication::processEvents();
        // The properties command opens the editors of the shapes a double-click opens into.
        ShowNet(net);
        view->diagram().deselectAll();
        if (diagram::FlowNode* node = view->diagram().nodes().find(key)) {
          node->setSelected(true);
          window().ssToolMain().Action("ID_BusinessProcessProperties")->trigger();
          QApplication::processEvents();
        }
        ShowNet(net);
      }
    }
    ShowNet(1);
  }

  // Shows the net as picking it in the nets tree does.
  void ShowNet(int pNet) {
    dynamic_cast<frmDocument*>(document->ofrmDocument())->ChangeNetEvent.Raise(pNet);
    QApplication::processEvents();
    view = studio_test::ActiveDiagramView();
  }

  // The windows the walk cannot reach by the user's road, read over the main window all the same:
  // no command opens the generation method yet, and a version's organisations show only for a
  // process published before.
  void OpenWindowsOffTheRoad() {
    frmGenerationMethod method(&window());
    method.exec();
    xml::Document organizations;
    ASSERT_TRUE(organizations.loadXML(
        "<Organizations><Organization><OrgId>1</OrgId><UOId>2</UOId><OrgDescription>Claims "
        "office</OrgDescription>"
        "<Profiles><Profile><PrfId>Clerk</PrfId></Profile></Profiles></Organization></Organizations>"));
    frmDisplayProfilesOrgs display(&window());
    display.xmlOrganizations = organizations.documentElement();
    display.exec();
  }

  // Opens the editor of an activity that has dispatchers once for every entry of the dispatcher
  // catalogue: each time its new-dispatcher button takes the next entry, whose editor opens.
  void EditEveryDispatcher() {
    ShowNet(1);
    for (int entry = 0; entry < 9; ++entry) {
      SCOPED_TRACE(entry);
      studio_test::DoubleClickShape(*view, "K|2");
      QApplication::processEvents();
      ShowNet(1);
    }
  }

  // Logs on to the test repository as the user does, in the connect window.
  void LogOn() {
    walk.AnswerNext("frmConnect", [&](QWidget& connect) {
      testkit::FindControl<QComboBox>(connect, "cmbURL").setEditText(QString::fromStdString(server.Url()));
      testkit::FindControl<QLineEdit>(connect, "txtUser").setText("ana");
      testkit::FindControl<QLineEdit>(connect, "txtPassword").setText("s3cret");
      testkit::FindControl<QPushButton>(connect, "cmdOk").click();
      // The log-on runs off the window's thread: the window closes once the server answered.
      QDeadlineTimer answered(10000);
      while (connect.isVisible() && !answered.hasExpired()) QTest::qWait(10);
    });
    window().ssToolMain().Action("ID_ConnectDisconnect")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(General::oApplication->GetSynchronize().IsConnected());
  }

  // Switches the interface language as the user does, in the options window.
  void SwitchTo(const QString& pLanguage) {
    walk.AnswerNext("frmOptions", [&](QWidget& options) {
      // The languages are listed by their names, each keeping its id.
      auto& languages = testkit::FindControl<QTableWidget>(options, "dtLanguages");
      int row = 0;
      while (row < languages.rowCount() && languages.item(row, 0)->data(Qt::UserRole).toString() != pLanguage)
        ++row;
      ASSERT_LT(row, languages.rowCount()) << pLanguage.toStdString();
      languages.setCurrentCell(row, 0);
      testkit::FindControl<QPushButton>(options, "cmdSelectLanguage").click();
      testkit::FindControl<QPushButton>(options, "cmdApplyLanguage").click();
      // The options window itself speaks the new language at once.
      walk.Clear();
      walk.Read(options);
      ExpectOneLanguage(pLanguage.toStdString());
      testkit::FindControl<QPushButton>(options, "cmdOk").click();
    });
    window().ssToolMain().Action("ID_Options")->trigger();
    QApplication::processEvents();
  }

  // Reads the main window and its panes as they are now.
  void ReadMainWindow() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    for (QDockWidget* pane : window().findChildren<QDockWidget*>())
      if (pane->isFloating() && pane->isVisible()) walk.Read(*pane);
    walk.Read(window());
  }

  // Every window read shows only texts of `pLanguage`, every caption whole, and each opened
  // over its owner.
  void ExpectOneLanguage(const std::string& pLanguage) {
    const LanguageTexts own(LanguageFolders(), pLanguage);
    const LanguageTexts other(LanguageFolders(), pLanguage == "Spanish" ? "English" : "Spanish");
    ASSERT_FALSE(own.Texts().empty());
    for (const WindowWalk::Seen& seen : walk.seen()) {
      for (const studio_test::ShownText& shown : seen.texts) {
        // The font dialog lists the machine's fonts and their styles by their own names.
        if (shown.where.contains("QFontListView")) continue;
        if (const QString foreign = studio_test::ForeignPart(shown.text, own, other, documentTexts);
            !foreign.isEmpty())
          ADD_FAILURE() << pLanguage << " foreign " << Report(seen, shown.where, shown.text);
      }
      for (const studio_test::CutCaption& cut : seen.cuts)
        ADD_FAILURE() << pLanguage << " cut " << Report(seen, cut.where, cut.text) << " needs " << cut.needed
                      << " has " << cut.room;
      if (seen.centred && (seen.place.center() - seen.centred->center()).manhattanLength() > 4)
        ADD_FAILURE() << pLanguage << " " << seen.name.toStdString() << " opens at (" << seen.place.x()
                      << ", " << seen.place.y() << "), not centred at (" << seen.centred->x() << ", "
                      << seen.centred->y() << ")";
    }
    for (const ui::Message& message : ui.messages)
      for (const std::string& text : {message.caption, message.text})
        if (const QString foreign =
                studio_test::ForeignPart(QString::fromStdString(text), own, other, documentTexts);
            !foreign.isEmpty())
          ADD_FAILURE() << pLanguage << " message \"" << text << "\"";
    for (const std::vector<ui::FileChoice>* choices : {&ui.openChoices, &ui.saveChoices})
      for (const ui::FileChoice& choice : *choices) {
        std::vector<std::string> texts{choice.caption};
        for (const ui::FileFilter& filter : choice.filters) texts.push_back(filter.name);
        for (const std::string& text : texts)
          if (!studio_test::ForeignPart(QString::fromStdString(text), own, other, documentTexts).isEmpty())
            ADD_FAILURE() << pLanguage << " file choice \"" << text << "\"";
      }
    for (const QString& name : walk.Names()) walked.insert(name);
    walk.Clear();
    ui.messages.clear();
    ui.openChoices.clear();
    ui.saveChoices.clear();
  }

  // The walk presses every button of the file dialogs too ("New Folder" among them): they open
  // in the documents folder of a home of the test's own. The desktop's settings stay the user's,
  // so the windows keep their fonts.
  testkit::TempDir user;
  testkit::ScopedEnv userHome{"HOME", user.path()};
  const std::string example = home.file("Claims.wfz");
  const std::set<QString> documentTexts = AuthorsTexts();
  std::unique_ptr<VireoStudio::QtProgramShell> shell;
  cDocument* document = nullptr;
  diagram_view::FlowDiagramView* view = nullptr;
  VireoStudio::QtUiServices boxes;
  WindowWalk walk;
  int depth = 0;
  // The windows whose buttons were pressed.
  std::vector<QPointer<QWidget>> worked;
  int nextDispatcher = 0;
  repotest::RepositoryTestServer server;
  // The names of the shapes the walk drew.
  std::set<QString> drawn;
  // The names of every window read.
  std::set<QString> walked;
};

TEST_P(LanguageWalk, EveryWindowShowsOneLanguageAndWholeCaptions) {
  const std::string language = GetParam();
  const std::string other = language == std::string("Spanish") ? "English" : "Spanish";
  Start();
  if (language != "Spanish") SwitchTo(QString::fromStdString(language));
  walk.OnEachWindow([this](QWidget& opened) { PressEveryButton(opened); });
  // The example's names, and those of the shapes the walk draws, are the user's.
  walk.SetUsersTexts(
      [this](const QString& pText) { return documentTexts.count(pText) > 0 || drawn.count(pText) > 0; });
  walk.SetShotPrefix(QString::fromStdString(language));
  // Shapes drawn now are named in the language of the walk.
  DrawEveryShape(language);
  walk.Add(DiagramTexts());
  for (const studio_test::ShownText& shape : walk.seen().back().texts) drawn.insert(shape.text);
  ReadMainWindow();
  ExpectOneLanguage(language);

  EditEveryShape();
  ExpectOneLanguage(language);
  // Logged on to a repository, the tools and commands that reach it work too.
  LogOn();
  EditEveryDispatcher();
  WorkEveryPane();
  ExpectOneLanguage(language);
  GiveEveryCommand();
  // The commands show the panes that were hidden (and hide the others): those are worked now.
  WorkEveryPane();
  OpenWindowsOffTheRoad();
  ExpectOneLanguage(language);

  // The windows that stay open follow a change of language at once, and back again.
  for (const std::string& next : {other, language}) {
    SwitchTo(QString::fromStdString(next));
    walk.Clear();
    ReadMainWindow();
    ExpectOneLanguage(next);
  }

  // Every window that has texts of its own in the language files was read (the new-process
  // window reads the texts of its old name), but those that need what the shipped example does
  // not hold: a menu item's filters (a menu item), the resources of a structure (a resource
  // structure), the launched process's activities (a process chosen on the server) and the web
  // service wizard of an existing web-service dispatcher.
  if (walked.count("frmNewProcess")) walked.insert("frmNuevoProceso");
  for (const char* needsMore : {"frmEditFilters", "frmResourcesSelector", "frmPreviewProcess", "frmWizard"})
    walked.insert(needsMore);
  std::set<QString> unread;
  const LanguageTexts texts(LanguageFolders(), language);
  for (const QString& section : texts.Sections())
    if (section.startsWith("frm") && !walked.count(section)) unread.insert(section);
  std::ostringstream names;
  for (const QString& name : unread) names << " " << name.toStdString();
  EXPECT_TRUE(unread.empty()) << "never opened:" << names.str();
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, LanguageWalk, testing::Values("Spanish", "English"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
