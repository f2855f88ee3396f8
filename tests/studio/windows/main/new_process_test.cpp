/*
 * Exercises the dialog that names a business process and picks its type, first opened directly,
 * then through the modal call that returns name and type markup, and last through the New command
 * of the running program. One fixture prepares settings, templates and icons on disk before a
 * dialog is built, and its tests then drive the widgets by object name. Where the code under test
 * opens the dialog modally, the answer has to be queued beforehand, because the call returns only
 * once the dialog is closed. Messages end up in the shared `ui.messages`, which the tests read to
 * tell a refusal from a silent success or cancel.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "frmNewProcess.h"
#include "list_view.h"
#include "main_toolbar.h"
#include "qt_app.h"
#include "qt_new_process_dialog.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

using VireoStudio::ListView;

// The dialog over the test types (tests/fixtures/studio/verticals/dialog) in English, with an
// icons folder that holds the icons of "Insurance" only, and messages answered by the recording
// services.
class NewProcess : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    studio_test::App();
    UseLanguage("English", testkit::DataPath("languages"));
    const cCustomize settings;
    // The settings outlive the object that sets them: tests write through a temporary
    // `cCustomize()` and dialogs built later see the new path. A path therefore has to be set
    // before Open, as it is here.
    settings.SetTemplatesPath(testkit::Fixture("studio/verticals/dialog"));
    // Nothing imported into the config folder: the types come from the templates of the settings.
    std::filesystem::remove(home.file("templates/Verticals.xml"));
    settings.SetImagesVerticalsPath(icons.path());
    // Files are named by type and size, one for each icon size the views use. Plain red makes the
    // type's own icon recognisable from a single pixel.
    for (const auto& [name, size] : {std::pair{"Insurance 16.ico", 16}, std::pair{"Insurance 32.ico", 32}}) {
      QImage red(size, size, QImage::Format_ARGB32);
      red.fill(Qt::red);
      ASSERT_TRUE(red.save(QString::fromStdString(icons.file(name)), "ICO"));
    }
  }

  // Shows the dialog without a modal loop, so control returns to the test, which can then press
  // keys and trigger actions itself. A second call replaces the dialog, and references taken from
  // the first one are dead after that.
  frmNewProcess& Open(const std::string& name = "New Business Process") {
    dialog = std::make_unique<frmNewProcess>();
    dialog->Prepare(name);
    dialog->show();
    return *dialog;
  }

  // This and the two lookups below need Open to have run. They find children by object name, which
  // stays the same whatever language the dialog shows.
  QLineEdit& Name() const { return *dialog->findChild<QLineEdit*>("txtBusinessProcessName"); }
  ListView& List() const { return *dialog->findChild<ListView*>("lstViewTypeProcess"); }
  QAction& Action(const char* key) const {
    QAction* action = dialog->findChild<QAction*>(key);
    EXPECT_NE(action, nullptr) << key;
    return *action;
  }
  // The item's icon in the view shown, as an image of its size there.
  QImage Icon(int row) const {
    // Asks the view on display, not the ListView, so the same row yields a 16 or a 32 pixel image
    // depending on the view chosen before.
    QAbstractItemView* view = List().Shown();
    const QIcon icon = view->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
    return icon.pixmap(view->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
  }
  // Brought to the same size and pixel format as the result of Icon, since QImage compares as
  // equal only when both agree.
  static QImage Picture(const std::string& path, int size) {
    return QImage(QString::fromStdString(path)).scaled(size, size).convertToFormat(QImage::Format_ARGB32);
  }
  // Joins caption and text, so one comparison covers both and also proves how many messages there
  // were.
  std::vector<std::string> Texts() const {
    std::vector<std::string> messages;
    for (const ui::Message& message : ui.messages) messages.push_back(message.caption + ": " + message.text);
    return messages;
  }

  testkit::TempDir icons;
  // Empty until Open. Declared after the icons folder, so it is destroyed before that folder is.
  std::unique_ptr<frmNewProcess> dialog;
};

TEST_F(NewProcess, ListsTheTypesWithTheirIconsAndProposesTheName) {
  Open();
  EXPECT_EQ(dialog->windowTitle(), "New Business Process");
  EXPECT_EQ(dialog->findChild<QLabel*>("lblNameProcess")->text(), "Business process name:");
  EXPECT_EQ(Action("Aceptar").text(), "OK");
  EXPECT_EQ(Action("Cancelar").toolTip(), "Close without creating a process");
  EXPECT_EQ(Action("Vistas").text(), "Views");
  EXPECT_NE(dialog->findChild<QToolBar*>("tbActions"), nullptr);
  // Fatal on a mismatch, because the checks below address rows up to 3.
  ASSERT_EQ(List().Count(), 4);
  EXPECT_EQ(List().Text(1).toStdString(), "Insurance");
  EXPECT_EQ(List().Key(3).toStdString(), "retail");
  // The report shows each type's text beside it.
  ASSERT_EQ(List().CurrentView(), ListView::Report);
  EXPECT_EQ(List().Shown()->model()->index(1, 1).data().toString().toStdString(), "Claims and policies");
  EXPECT_EQ(List().Shown()->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Product Type");
  // With several types to choose from, none is selected in advance.
  EXPECT_FALSE(List().SelectedRow());

  // Icons that cannot be loaded give way to the default ones; the icons folder gives Insurance its own.
  const std::string placeholder = cCustomize().GetPathApplication() + "/Default.ico";
  EXPECT_EQ(Icon(0), Picture(placeholder, 16));
  EXPECT_EQ(Icon(2), Picture(placeholder, 16));
  EXPECT_EQ(Icon(1).pixelColor(8, 8), QColor(Qt::red));
  // Switches to large icons, so the same rows must now give their 32 pixel images.
  Action("Mosaicos").trigger();
  EXPECT_EQ(Icon(0), Picture(cCustomize().GetPathApplication() + "/Default32.ico", 32));
  EXPECT_EQ(Icon(1).size(), QSize(32, 32));
  EXPECT_EQ(Icon(1).pixelColor(16, 16), QColor(Qt::red));

  EXPECT_EQ(Name().text().toStdString(), "New Business Process");
  // A dialog counts as cancelled from the start, and only an accepted OK changes that.
  EXPECT_TRUE(dialog->Cancelado());
}

// The selection starts at the first character and is as long as the name without its outer blanks:
// " Claims " has 8 characters, 6 without them, so the first six, " Claim", are selected.
TEST_F(NewProcess, TheProposedNameIsSelectedForOvertyping) {
  for (const auto& [proposed, selected] :
       {std::pair{"New Business Process", "New Business Process"}, std::pair{" Claims ", " Claim"}}) {
    SCOPED_TRACE(proposed);
    Open(proposed);
    // Focus is dropped first so that setting it really is a change and the field receives a focus
    // event, as if reached with Tab.
    Name().clearFocus();
    Name().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!Name().hasFocus()) GTEST_SKIP() << "the platform gives no keyboard focus";
    EXPECT_EQ(Name().selectedText().toStdString(), selected);
  }
}

TEST_F(NewProcess, OkNeedsANameAndATypeAndKeepsTheDialogOpenUntilThen) {
  Open("");
  // Without a type OK cannot act, and neither can Enter.
  EXPECT_FALSE(List().SelectedRow().has_value());
  EXPECT_FALSE(Action("Aceptar").isEnabled());
  // Triggering a disabled QAction does nothing, so neither this nor Return in the name field may
  // produce a message or close the dialog.
  Action("Aceptar").trigger();
  QTest::keyClick(&Name(), Qt::Key_Return);
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(dialog->isVisible());

  // The selected type alone enables OK. The empty name is found only when OK is pressed, and then
  // answered with a message.
  List().Select(1);
  EXPECT_TRUE(Action("Aceptar").isEnabled());
  Action("Aceptar").trigger();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Korvan: Enter the name of the new process."}));
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(dialog->EnteredName(), "");

  // A name of blanks is a name.
  Name().setText("   ");
  // Key_Enter is the keypad key, where the earlier check used Key_Return, and it is sent to the
  // list instead of the name field.
  QTest::keyClick(List().Shown(), Qt::Key_Enter);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(dialog->EnteredName(), "   ");
  EXPECT_EQ(dialog->ChosenTypeId(), "Insurance");
  // Still the one message about the empty name: the accepted OK added none.
  EXPECT_EQ(ui.messages.size(), 1u);
}

// OK follows the selection both ways, in every view, and so does Enter.
TEST_F(NewProcess, OkIsEnabledExactlyWhileATypeIsSelected) {
  Open();
  for (const char* view : {"Mosaicos", "Detalles"}) {
    SCOPED_TRACE(view);
    Action(view).trigger();
    List().Select(2);
    EXPECT_TRUE(Action("Aceptar").isEnabled());
    // Cleared through the view's own selection model, past the ListView, so OK has to follow the
    // view's selection itself.
    List().Shown()->selectionModel()->clearSelection();
    EXPECT_FALSE(List().SelectedRow().has_value());
    EXPECT_FALSE(Action("Aceptar").isEnabled());
    QTest::keyClick(List().Shown(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
  }
  // A click on a type, as the user makes it, enables OK.
  QAbstractItemView& shown = *List().Shown();
  // The rectangle of an item is in viewport coordinates, so the click goes to the viewport and not
  // to the view around it.
  QTest::mouseClick(shown.viewport(), Qt::LeftButton, {},
                    shown.visualRect(shown.model()->index(3, 0)).center());
  EXPECT_EQ(List().SelectedRow(), 3);
  EXPECT_TRUE(Action("Aceptar").isEnabled());
  EXPECT_TRUE(ui.messages.empty());
}

// The only type of a template of one is selected from the start: OK makes the process at once.
TEST_F(NewProcess, TheOnlyTypeIsSelectedAndOkActsAtOnce) {
  // Replaces the fixture's templates, which hold four types, before the dialog reads them.
  cCustomize().SetTemplatesPath(testkit::DataPath("templates"));
  Open("Claims intake");
  ASSERT_EQ(List().Count(), 1);
  EXPECT_EQ(List().SelectedRow(), 0);
  EXPECT_TRUE(Action("Aceptar").isEnabled());
  Action("Aceptar").trigger();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(dialog->ChosenTypeId(), List().Key(0).toStdString());
  EXPECT_TRUE(ui.messages.empty());

  // Opened again, the one type is selected again.
  Open("Claims intake");
  EXPECT_EQ(List().SelectedRow(), 0);
  EXPECT_TRUE(Action("Aceptar").isEnabled());
}

// A name with a control character cannot be kept in the document: OK says which one and where,
// in the language shown, and the dialog stays open on the name.
TEST_F(NewProcess, ANameWithAControlCharacterIsRefusedNamingIt) {
  // `told` is the end of the expected message. Positions count characters from 1, not bytes: in
  // the third case the accented letter takes two bytes, yet U+007F is character 10, not 11. A hex
  // escape takes in every hex digit after it, so a changed name must not put a digit or a letter
  // from a to f right behind one.
  struct Case {
    const char* language;
    std::string name;
    const char* told;
  };
  for (const Case& c : {Case{"English", "Claims\tintake", "Found: U+0009 (character 7)"},
                        Case{"English", "Claims\nintake", "Found: U+000A (character 7)"},
                        Case{"Spanish", "Sini\xC3\xA9stro\x7f", "Se encontró: U+007F (carácter 10)"},
                        Case{"Spanish", "\xC2\x85Siniestros", "Se encontró: U+0085 (carácter 1)"}}) {
    SCOPED_TRACE(c.name);
    // The language is set before Open so that the dialog and its message use it. The messages are
    // cleared so that the first one belongs to this round.
    UseLanguage(c.language, testkit::DataPath("languages"));
    ui.messages.clear();
    Open();
    Name().setText(QString::fromStdString(c.name));
    List().Select(1);
    Action("Aceptar").trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(testkit::EndsWith(ui.messages[0].text, c.told)) << ui.messages[0].text;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Cancelado());
  }
  // Without it the same name is taken.
  Name().setText("Claims intake");
  // The dialog of the last round is still open with its type selected, so the name is the only
  // thing that changed.
  Action("Aceptar").trigger();
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(dialog->EnteredName(), "Claims intake");
}

TEST_F(NewProcess, EscapeCancelAndTheFrameCancel) {
  // The lambdas capture the fixture, not a dialog, so each acts on the one opened in its own
  // round.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Escape in the name", [this] { QTest::keyClick(&Name(), Qt::Key_Escape); }},
      {"Escape in the list", [this] { QTest::keyClick(List().Shown(), Qt::Key_Escape); }},
      {"Cancel", [this] { Action("Cancelar").trigger(); }},
      {"the frame", [this] { dialog->close(); }},
  };
  for (const auto& [name, cancel] : ways) {
    SCOPED_TRACE(name);
    Open("Claims intake");
    // With a name and a type in place OK would succeed, so the outcome depends on the way of
    // cancelling alone.
    List().Select(0);
    cancel();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->Cancelado());
    // The typed text stays in the field, but a cancelled dialog reports no name.
    EXPECT_EQ(dialog->EnteredName(), "");
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NewProcess, TheViewsMenuChangesTheViewAndKeepsTheChoice) {
  Open();
  List().Select(2);
  const std::vector<std::pair<const char*, ListView::View>> views = {{"Mosaicos", ListView::LargeIcons},
                                                                     {"Iconos", ListView::SmallIcons},
                                                                     {"Lista", ListView::List},
                                                                     {"Detalles", ListView::Report}};
  for (const auto& [key, view] : views) {
    SCOPED_TRACE(key);
    Action(key).trigger();
    EXPECT_EQ(List().CurrentView(), view);
    EXPECT_TRUE(List().Shown()->isVisible());
    // Large icons are the one view with 32 pixel icons; the others use 16.
    EXPECT_EQ(List().Shown()->iconSize(), view == ListView::LargeIcons ? QSize(32, 32) : QSize(16, 16));
    EXPECT_EQ(List().SelectedRow(), 2);
  }
  // One QListView serves both the icon and the list views, so the same pointer is checked after
  // each switch. The local name hides the fixture's folder of icons.
  auto* icons = List().findChild<QListView*>();
  ASSERT_NE(icons, nullptr);
  Action("Mosaicos").trigger();
  EXPECT_EQ(icons->viewMode(), QListView::IconMode);
  Action("Lista").trigger();
  EXPECT_EQ(icons->viewMode(), QListView::ListMode);
  EXPECT_EQ(icons->flow(), QListView::TopToBottom);
  // The button itself changes nothing.
  Action("Vistas").trigger();
  EXPECT_EQ(List().CurrentView(), ListView::List);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NewProcess, CreateNewProcessGivesTheNameAndTheChosenTypesMarkup) {
  VireoStudio::QtNewProcessDialog seam;
  // Queued before the call below, which does not return until the dialog is closed.
  studio_test::AnswerNext<frmNewProcess>([](frmNewProcess& shown) {
    shown.findChild<QLineEdit*>("txtBusinessProcessName")->setText(" Claims intake ");
    shown.findChild<ListView*>("lstViewTypeProcess")->Select(3);
    shown.findChild<QAction*>("Aceptar")->trigger();
  });
  // The name goes in as the proposal and comes out as typed, blanks included. The type starts with
  // a leftover value to prove that it is overwritten, on success with the markup of the chosen
  // type.
  std::string name = "New Business Process";
  std::string type = "left over";
  EXPECT_TRUE(seam.CreateNewProcess(name, type));
  EXPECT_EQ(name, " Claims intake ");
  EXPECT_EQ(type,
            "<Vertical><Id>retail</Id><Text>Shops, in small letters</Text><Icon16>/s/16.ico</Icon16>"
            "<Icon32>/s/32.ico</Icon32></Vertical>");

  // Closed by its frame: nothing comes back.
  studio_test::AnswerNext<frmNewProcess>([](frmNewProcess& shown) {
    shown.findChild<ListView*>("lstViewTypeProcess")->Select(0);
    shown.close();
  });
  // Cancelling empties both strings, even though they still held the results of the call before.
  EXPECT_FALSE(seam.CreateNewProcess(name, type));
  EXPECT_EQ(name, "");
  EXPECT_EQ(type, "");
}

TEST_F(NewProcess, ATemplateThatCannotBeReadShowsNoDialog) {
  // This folder holds just the two icons, so there is no template to read.
  cCustomize().SetTemplatesPath(icons.path());
  VireoStudio::QtNewProcessDialog seam;
  std::string name = "New Business Process";
  std::string type;
  const com::ComError error = testkit::Catch([&] { seam.CreateNewProcess(name, type); });
  // The error source lists the methods it passed through, innermost first.
  EXPECT_TRUE(
      testkit::EndsWith(error.source(), " cDocument.DocGetTypes()  frmNuevoProceso.CreateNewProcess() "))
      << error.source();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The program's own New command: its dialog, then the new document in a window of its own.
class NewProcessInTheProgram : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    studio_test::App();
    StudioHome::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
  }
  void TearDown() override {
    // The application is global and would otherwise live on into the next test. It goes before the
    // home is torn down and before the shell it was started with, a member, is destroyed.
    VireoStudio::General::oApplication.reset();
    StudioHome::TearDown();
  }
  // Valid only after General::Main has succeeded, which the tests assert first.
  cApplication& app() { return *VireoStudio::General::oApplication; }
  frmMain& window() { return *dynamic_cast<frmMain*>(app().ofrmMain()); }
  // New, answered with a name and the first type.
  void New(const std::string& name) {
    // The name is captured by value, so the queued answer does not depend on the caller's string.
    studio_test::AnswerNext<frmNewProcess>([name](frmNewProcess& shown) {
      shown.findChild<QLineEdit*>("txtBusinessProcessName")->setText(QString::fromStdString(name));
      shown.findChild<ListView*>("lstViewTypeProcess")->Select(0);
      shown.findChild<QAction*>("Aceptar")->trigger();
    });
    window().ssToolMain().Action("ID_New")->trigger();
    // Lets events still waiting after the command run before the test looks at the windows.
    QApplication::processEvents();
  }

  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

TEST_F(NewProcessInTheProgram, TheNewDocumentOpensInItsWindow) {
  ASSERT_TRUE(VireoStudio::General::Main(shell));
  New("Claims intake");
  ASSERT_EQ(app().Documents().size(), 1u);
  cDocument& document = *app().ActiveDocument();
  // The caption is not the name typed into the dialog.
  EXPECT_EQ(document.Caption(), "Process1");
  EXPECT_EQ(document.ObtenerTipoVertical(), "KORVAN BPM Suite");
  auto* documentWindow = dynamic_cast<frmDocument*>(document.ofrmDocument());
  ASSERT_NE(documentWindow, nullptr);
  EXPECT_TRUE(documentWindow->isVisible());
  EXPECT_EQ(document.DocHwnd(), std::uintptr_t(documentWindow->winId()));
  EXPECT_NE(document.DocHwnd(), 0u);
  // The root net is drawn with its title.
  ASSERT_EQ(document.ofrmDocument()->Diagram().nodes().Count(), 1);
  EXPECT_EQ(window().findChild<QMdiArea*>("MDIClient")->subWindowList().size(), 1);
  // A new document has nothing to undo yet, but can be saved at once.
  EXPECT_FALSE(window().ssToolMain().Action("ID_Undo")->isEnabled());
  EXPECT_TRUE(window().ssToolMain().Action("ID_Save")->isEnabled());
}

// The shipped template holds one type: the user names the process and presses OK, no more.
TEST_F(NewProcessInTheProgram, WithTheOneShippedTypeOkNeedsNoClickOnIt) {
  ASSERT_TRUE(VireoStudio::General::Main(shell));
  // Does not use the fixture's New, which selects a type itself and would hide a missing
  // preselection.
  studio_test::AnswerNext<frmNewProcess>([](frmNewProcess& shown) {
    shown.findChild<QLineEdit*>("txtBusinessProcessName")->setText("Claims intake");
    shown.findChild<QAction*>("Aceptar")->trigger();
  });
  window().ssToolMain().Action("ID_New")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(app().Documents().size(), 1u);
  EXPECT_EQ(app().ActiveDocument()->ObtenerTipoVertical(), "KORVAN BPM Suite");
  EXPECT_TRUE(ui.messages.empty());
}

// Run by hand to look at the program with a new document, shown for five seconds.
TEST_F(NewProcessInTheProgram, DISABLED_ShowsANewDocumentForAWhile) {
  ASSERT_TRUE(VireoStudio::General::Main(shell));
  window().resize(1100, 700);
  New("Claims intake");
  // Set before the event loop starts, since `exec` returns only when something quits it.
  QTimer::singleShot(5000, &studio_test::App(), &QApplication::quit);
  QApplication::exec();
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the dialog over the shipped types,
// the only one selected, shown for five seconds.
TEST_F(NewProcess, DISABLED_ShowsTheDialogForAWhile) {
  cCustomize().SetTemplatesPath(testkit::DataPath("templates"));
  Open();
  QTimer::singleShot(5000, &studio_test::App(), &QApplication::quit);
  QApplication::exec();
}

}  // namespace
