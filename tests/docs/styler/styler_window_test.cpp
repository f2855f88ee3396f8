// The style wizard's window and its field palette, driven offscreen over a copy of the shipped
// documentation folder, with a word host that records what it was asked to open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "config_folder.h"
#include "fake_word_host.h"
#include "styler/Engine.h"
#include "styler/FieldPalette.h"
#include "styler/WordHost.h"
#include "styler/frmGeneral.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"
#include "word/document.h"

namespace {

namespace fsys = std::filesystem;
using styler::frmGeneral;

// Creates the application on the first call and returns the same one afterwards, as Qt allows a
// single instance per process. It is never deleted. The arguments are static because QApplication
// keeps referring to them for as long as it exists.
QApplication& App() {
  static int argc = 1;
  static char name[] = "styler_window_tests";
  static char* argv[] = {name, nullptr};
  // Must come before the constructor, which picks the platform plugin. A value already set in the
  // environment wins, so the tests can also be run on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

class StylerWindow : public testing::Test {
 protected:
  void SetUp() override {
    // Widgets need an application, so it comes before anything else. The settings are written
    // last, once the configuration folder is prepared and the documentation copy they point to
    // exists.
    App();
    prefs::PrepareConfigFolder();
    testkit::CopyTree(SHIPPED_DOCUMENTATION, doc);
    const cCustomize settings;
    settings.SetWordDocumentationPath(doc);
    settings.SetCurrentLanguage("English");
  }

  // Tests put files and settings in place before calling this, because the window reads them while
  // it opens. The dialog hook is replaced by a recorder, so a command that asks for a dialog
  // leaves a request to check instead of showing one.
  frmGeneral& Open() {
    window = std::make_unique<frmGeneral>(ui, word);
    window->ShowDialog = [this](const styler::DialogRequest& pRequest) { dialogs.push_back(pRequest); };
    window->show();
    return *window;
  }

  std::string Templates(const std::string& pRelative = "") const { return doc + "/Templates" + pRelative; }
  std::string Definitions() const { return testkit::ReadAll(doc + "/WordFunctionDefinitions.xml"); }

  // Gathers the enabled actions that have an "ID_" name. Checkable actions, such as the view
  // switches, are left out, since they do not depend on the selected node.
  std::set<std::string> EnabledCommands() const {
    std::set<std::string> enabled;
    for (QAction* action : window->ToolBar->findChildren<QAction*>()) {
      if (action->isEnabled() && action->objectName().startsWith("ID_") && !action->isCheckable())
        enabled.insert(action->objectName().toStdString());
    }
    return enabled;
  }

  std::vector<std::string> TopLevelNodes() const {
    std::vector<std::string> names;
    for (int i = 0; i < window->TreeStyles->topLevelItemCount(); ++i)
      names.push_back(window->TreeStyles->topLevelItem(i)->text(0).toStdString());
    return names;
  }

  // Walks the whole tree and compares the stored key, not the visible text: a style is found as
  // "English/Standard" although its node may show a shorter name. A missing key records a fatal
  // failure but returns to the caller, which goes on.
  void SelectNode(const std::string& pKey) const {
    for (QTreeWidgetItemIterator it(window->TreeStyles); *it; ++it) {
      if ((*it)->data(0, styler::kKeyRole).toString().toStdString() == pKey) {
        window->TreeStyles->setCurrentItem(*it);
        return;
      }
    }
    FAIL() << "no node " << pKey;
  }

  void SelectRow(const std::string& pName) const {
    // findItems searches the first column, which holds the row's name. The exact match keeps a
    // longer name with the same beginning from being counted.
    const QList<QTreeWidgetItem*> rows =
        window->ListV->findItems(QString::fromStdString(pName), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << pName;
    window->ListV->setCurrentItem(rows.front());
  }

  // The texts of the boxes shown so far, then forgets them.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    ui.messages.clear();
    return texts;
  }

  // The order of these members matters. The environment variable and the documentation path are
  // built from this folder, so it comes first. The window comes last and is thus destroyed first,
  // while the services, the word host and the dialog list it uses still exist.
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  std::string doc = home.path() + "/documentation";
  ui::RecordingUiServices ui;
  styler_test::FakeWordHost word;
  std::vector<styler::DialogRequest> dialogs;
  std::unique_ptr<frmGeneral> window;
};

TEST_F(StylerWindow, TheTreeComesFromTheFoldersAloneWithTheFirstLanguageSelected) {
  // Aleman gets a folder and no element, and Ghost below gets an element and no folder; the tree
  // must show the first and not the second.
  fsys::create_directories(Templates("/Aleman/Formal"));
  std::string definitions = Definitions();
  // 11 is the length of "<Languages>", which the new text repeats before adding the Ghost element.
  definitions.replace(definitions.find("<Languages>"), 11,
                      "<Languages><Language><Id>Ghost</Id><Styles/></Language>");
  testkit::WriteAll(doc + "/WordFunctionDefinitions.xml", definitions);
  frmGeneral& wizard = Open();
  EXPECT_EQ(TopLevelNodes(), (std::vector<std::string>{"Aleman", "English"}));
  // Nothing was selected by the test: the window itself picks the first node in name order, and
  // the list then shows that language's styles.
  EXPECT_EQ(wizard.SelectedNodeKey(), "Aleman");
  ASSERT_EQ(wizard.ListV->topLevelItemCount(), 1);
  EXPECT_EQ(wizard.ListV->topLevelItem(0)->text(0).toStdString(), "Formal");
  EXPECT_EQ(wizard.windowTitle().toStdString(), "Documentation Styles");
  EXPECT_EQ(wizard.ListV->headerItem()->text(1).toStdString(), "File");
  EXPECT_EQ(wizard.Message("MsgExit"), "Close the documentation styles?");
}

TEST_F(StylerWindow, CommandsAndPopupsFollowTheSelectedNodeAndRow) {
  // Leaves the NetTemplate row without a file while ActivityTemplate keeps its own, which gives
  // both kinds of row in one list.
  fsys::remove(Templates("/English/Standard/Net.docx"));
  frmGeneral& wizard = Open();
  // The sets expected for a language node, a style node, and a style node with a template row that
  // lacks or has its file. ID_EditFile is offered only in the last case, as there is nothing to
  // edit in the others.
  const std::set<std::string> language = {"ID_NewLanguage", "ID_EditLanguage", "ID_DeleteLanguage",
                                          "ID_DuplicateLanguage", "ID_NewStyle"};
  const std::set<std::string> style = {"ID_EditStyle", "ID_DeleteStyle"};
  const std::set<std::string> withoutFile = {"ID_EditStyle", "ID_DeleteStyle", "ID_AsignFiletoTemplate"};
  const std::set<std::string> withFile = {"ID_EditStyle", "ID_DeleteStyle", "ID_AsignFiletoTemplate",
                                          "ID_EditFile"};
  struct Case {
    const char* node;
    const char* row;
    std::set<std::string> enabled;
    const char* treePopup;
    const char* listPopup;
  };
  // The third case selects a style in the list while the tree stays on the language: neither the
  // commands nor the popups change from the second case, so the tree node decides.
  const Case cases[] = {
      {"", "", {"ID_NewLanguage"}, "ID_popLanguage", ""},
      {"English", "", language, "ID_popLanguageStyle", ""},
      {"English", "Standard", language, "ID_popLanguageStyle", ""},
      {"English/Standard", "", style, "ID_popStyle", ""},
      {"English/Standard", "NetTemplate", withoutFile, "ID_popStyle", "ID_popAsignTemplate"},
      {"English/Standard", "ActivityTemplate", withFile, "ID_popStyle", "ID_popEditTemplate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.node) + " " + c.row);
    if (*c.node) {
      SelectNode(c.node);
    } else {
      // With no node selected the commands are recomputed by an explicit call, so the check does
      // not depend on whether clearing the selection triggers it.
      wizard.TreeStyles->clearSelection();
      wizard.EnabledButtons();
    }
    if (*c.row) SelectRow(c.row);
    EXPECT_EQ(EnabledCommands(), c.enabled);
    QMenu* tree = wizard.TreePopup();
    QMenu* list = wizard.ListPopup();
    // An absent popup is mapped to an empty name, which is how the table marks "no menu".
    EXPECT_EQ(tree ? tree->objectName().toStdString() : "", c.treePopup);
    EXPECT_EQ(list ? list->objectName().toStdString() : "", c.listPopup);
  }
}

TEST_F(StylerWindow, TheBandHoldsTheToolsInOrderAndAViewSwitchActsOnlyWhenPressed) {
  frmGeneral& wizard = Open();
  // The band is flattened into names with "|" for a separator, so order and grouping are checked
  // in one comparison.
  std::vector<std::string> band;
  for (QAction* action : wizard.findChild<QToolBar*>("ToolBarNueva")->actions())
    band.push_back(action->isSeparator() ? "|" : action->objectName().toStdString());
  EXPECT_EQ(band, (std::vector<std::string>{"ID_NewLanguage", "ID_EditLanguage", "ID_DeleteLanguage",
                                            "ID_DuplicateLanguage", "|", "ID_NewStyle", "ID_EditStyle",
                                            "ID_DeleteStyle", "|", "ID_AsignFiletoTemplate", "ID_EditFile",
                                            "|", "ID_IconosGrandes", "ID_IconosPequenos", "ID_Detalle"}));
  EXPECT_EQ(wizard.findChild<QAction*>("ID_AsignFiletoTemplate")->text().toStdString(), "Assign New File");
  // Calling the click handler directly with the name of a view switch leaves the view as it was.
  // Triggering the action, as a press does, changes it.
  wizard.ToolBar_ButtonClick("id_iconosgrandes");
  EXPECT_EQ(wizard.List().CurrentView(), styler::WizardList::View::Details);
  wizard.findChild<QAction*>("ID_IconosGrandes")->trigger();
  EXPECT_EQ(wizard.List().CurrentView(), styler::WizardList::View::LargeIcons);
  wizard.findChild<QAction*>("ID_Detalle")->trigger();
  EXPECT_EQ(wizard.List().CurrentView(), styler::WizardList::View::Details);
}

// The skin's toolbar colours go to the toolbar: its back colour and its text colour, down to the
// band's tool buttons; a skin that leaves the text colour empty keeps the toolbar's own.
TEST_F(StylerWindow, TheToolbarTakesTheSkinsToolbarTextColour) {
  const std::string skins = home.path() + "/skins";
  fsys::create_directories(skins);
  // The colours that this test does not look at are left empty. The two skins share this part and
  // differ in the toolbar text colour alone.
  const std::string colours =
      "<ButtonBackColor/><FormForeColor/><TitleNetForeColor/><SplitterBackColor/><FormBackColor/>"
      "<ApplicationBackColor/><TabBackColor/><ToolbarBackColor>00FFFF</ToolbarBackColor>";
  testkit::WriteAll(skins + "/Marked.sk",
                    "<Skin>" + colours + "<ToolbarForeColor>0000C0</ToolbarForeColor></Skin>");
  testkit::WriteAll(skins + "/Plain.sk", "<Skin>" + colours + "<ToolbarForeColor/></Skin>");
  const cCustomize settings;
  settings.SetSkinsPath(skins);

  settings.SetCurrentSkin("Marked");
  frmGeneral& marked = Open();
  // Skin colours are written with blue first and red last: "0000C0" is a red of 0xC0, and the back
  // colour "00FFFF" comes out as red 255, green 255, blue 0, which is yellow.
  const QColor text(0xC0, 0, 0);
  EXPECT_EQ(marked.ToolBar->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(marked.ToolBar->palette().color(QPalette::ButtonText), text);
  EXPECT_EQ(marked.ToolBar->palette().color(QPalette::WindowText), text);
  // The tool buttons are checked one by one, since a palette set on the toolbar might not reach
  // children that have their own.
  for (QToolButton* tool : marked.findChild<QToolBar*>("ToolBarNueva")->findChildren<QToolButton*>())
    EXPECT_EQ(tool->palette().color(QPalette::Active, QPalette::ButtonText), text)
        << tool->objectName().toStdString();

  settings.SetCurrentSkin("Plain");
  // The first window is destroyed before the next is built. Open() alone would construct the new
  // one while the old still exists, because the pointer is replaced only after construction.
  window.reset();
  frmGeneral& plain = Open();
  // With an empty colour in the skin the toolbar must agree with the application's palette.
  EXPECT_EQ(plain.ToolBar->palette().color(QPalette::ButtonText),
            QApplication::palette().color(QPalette::ButtonText));
}

TEST_F(StylerWindow, ADoubleClickOnATemplateRowAssignsOrEditsItsFile) {
  fsys::remove(Templates("/English/Standard/Net.docx"));
  frmGeneral& wizard = Open();
  SelectNode("English/Standard");
  SelectRow("NetTemplate");
  // Sends the view's own signal for the row just selected, which runs the connected handlers at
  // once without simulating mouse events.
  emit wizard.ListV->doubleClicked(wizard.ListV->currentIndex());
  ASSERT_EQ(dialogs.size(), 1u);
  // A row without a file leads to a request for the assign dialog, naming the template kind and
  // carrying no file name.
  EXPECT_EQ(dialogs[0], (styler::DialogRequest{"frmTemplate", "ASIGN", "", "NetTemplate"}));
  SelectRow("ActivityTemplate");
  emit wizard.ListV->doubleClicked(wizard.ListV->currentIndex());
  // Still the one request from before: a row with a file goes straight to the word host and brings
  // up the field palette.
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(word.opened, (std::vector<std::string>{Templates("/English/Standard/Activity.docx")}));
  EXPECT_TRUE(wizard.Palette().isVisible());
}

// Every rename and delete is refused while a template of the language is open in a word
// processor, whatever the user answers to the question.
TEST_F(StylerWindow, RenamesAndDeletesAreRefusedWhileATemplateIsOpen) {
  // The lock lies in the style's folder, yet it must also stop changes to the language above it.
  testkit::WriteAll(Templates("/English/Standard/.~lock.Activity.docx#"), "lock");
  frmGeneral& wizard = Open();
  const std::string before = Definitions();
  struct Case {
    const char* node;
    std::function<void()> operation;
  };
  const Case cases[] = {
      {"English", [&] { wizard.EditLanguage("Other"); }},
      {"English", [&] { wizard.DeleteLanguage(); }},
      {"English/Standard", [&] { wizard.EditStyle("Other"); }},
      {"English/Standard", [&] { wizard.DeleteStyle(); }},
  };
  for (const Case& c : cases) {
    SelectNode(c.node);
    // Replaces whatever the previous case left over. Agreeing twice makes sure that a refusal
    // comes from the lock and not from the user's answer.
    ui.answers = {ui::Answer::Ok, ui::Answer::Ok};
    c.operation();
    const std::vector<std::string> messages = TakeMessages();
    ASSERT_FALSE(messages.empty()) << c.node;
    // The last message is compared because a question may have been shown before the refusal.
    EXPECT_EQ(messages.back(), wizard.Message("MsgCloseWord")) << c.node;
  }
  EXPECT_EQ(Definitions(), before);
  EXPECT_TRUE(fsys::exists(Templates("/English/Standard/Activity.docx")));
  // Covers the language rename on disk; the unchanged definitions above cover all four operations
  // on the XML side.
  EXPECT_FALSE(fsys::exists(Templates("/Other")));
}

// The tree is rebuilt in name order; the renamed node is found again by its new key.
TEST_F(StylerWindow, ARenamedLanguageOrStyleIsSelectedAgain) {
  fsys::create_directories(Templates("/Aleman"));
  fsys::create_directories(Templates("/English/Alpha"));
  frmGeneral& wizard = Open();
  const std::string before = Definitions();
  SelectNode("English");
  ui.answers = {ui::Answer::Ok};
  // Aleman already has a folder, so this rename is refused after the question. The definitions and
  // the selection must both stay with English.
  wizard.EditLanguage("Aleman");
  EXPECT_EQ(TakeMessages().back(), wizard.Message("MsgCloseApplication"));
  EXPECT_EQ(Definitions(), before);
  EXPECT_EQ(wizard.SelectedNodeKey(), "English");
  SelectNode("English/Standard");
  ui.answers = {ui::Answer::Ok};
  // The new name sorts before Alpha while Standard sorted after it, so the node changes its
  // position. Restoring the selection by row index would end on the wrong style.
  wizard.EditStyle("Aaa");
  EXPECT_EQ(wizard.SelectedNodeKey(), "English/Aaa");
  // The template rows are listed again for the reselected style, so the list has followed the
  // tree.
  EXPECT_EQ(wizard.ListV->topLevelItemCount(), 5);
  SelectNode("English");
  ui.answers = {ui::Answer::Ok};
  // The same check one level up: English stood after Aleman, and Afrikaans stands before it.
  wizard.EditLanguage("Afrikaans");
  EXPECT_EQ(TopLevelNodes(), (std::vector<std::string>{"Afrikaans", "Aleman"}));
  EXPECT_EQ(wizard.SelectedNodeKey(), "Afrikaans");
  // The path contains both new names, so the style renamed earlier moved along with its language.
  EXPECT_TRUE(fsys::exists(Templates("/Afrikaans/Aaa/Activity.docx")));
}

TEST_F(StylerWindow, ANewLanguageIsSelectedAndARefusalIsShownInItsBox) {
  frmGeneral& wizard = Open();
  wizard.NewLanguage("O'Neil");
  EXPECT_EQ(wizard.SelectedNodeKey(), "O'Neil");
  // A new language has no styles yet, so the list is empty, which also shows that it no longer
  // displays the language selected before.
  EXPECT_EQ(wizard.ListV->topLevelItemCount(), 0);
  EXPECT_TRUE(fsys::is_directory(Templates("/O'Neil")));
  // Success is silent; a box appears for the refusal that follows.
  EXPECT_TRUE(ui.messages.empty());
  wizard.NewLanguage("English");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, wizard.Message("MsgNewLanguageExist"));
  EXPECT_EQ(ui.messages[0].caption, "Documentation Styles");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
}

// Without a definitions file every change fails: the error box names the error and the
// routines it passed through.
TEST_F(StylerWindow, AFailingOperationEndsInTheErrorBox) {
  // Removed before the window opens, so the store starts without definitions. The tree still
  // offers English because it is built from the folders.
  fsys::remove(doc + "/WordFunctionDefinitions.xml");
  frmGeneral& wizard = Open();
  SelectNode("English");
  wizard.NewStyle("Plain");
  ASSERT_EQ(ui.messages.size(), 1u);
  const ui::Message& box = ui.messages[0];
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.caption, "Documentation Styles");
  // rfind with position 0 can match only at the start, so this tests that the text begins with the
  // heading. The description in between depends on the system and is left open.
  EXPECT_EQ(box.text.rfind("Error.\r\nDesc: ", 0), 0u) << box.text;
  EXPECT_NE(box.text.find("\r\nSource: "), std::string::npos) << box.text;
  // The routine's name is looked for with its surrounding blanks, which separate the entries of
  // the route.
  EXPECT_NE(box.text.find(" frmGeneral.NewStyle() "), std::string::npos) << box.text;
}

// A definitions file with the modules A and B of two functions and "Index" of one, and the
// extended documentation kinds "X" and one without a name.
void WritePaletteDefinitions(const std::string& pPath) {
  std::string text = testkit::ReadAll(pPath);
  // Both positions are taken before the text is changed. The added 10 is the length of
  // "</Modules>", so the closing tag is replaced too.
  const auto from = text.find("<Modules>");
  const auto to = text.find("</Modules>") + 10;
  // Builds one function element. The description is a key that the palette turns into a text:
  // "ProcessName" is shown as "Process name", while "NoSuchKey" has no text and gives "No Tag
  // Define".
  auto function = [](const char* description, const char* field) {
    return std::string("<Function><Name>F</Name><WordFieldName>") + field + "</WordFieldName><Description>" +
           description + "</Description><Code/></Function>";
  };
  text.replace(from, to - from,
               "<Modules><Module><Name>A</Name><Functions>" + function("ProcessName", "Value.A.One") +
                   function("NoSuchKey", "Value.A.Two") +
                   "</Functions></Module><Module><Name>B</Name><Functions>" +
                   function("NetName", "Value.B.One") + function("NetDescription", "Value.B.Two") +
                   "</Functions></Module><Module><Name>Index</Name><Functions>" +
                   function("StateName", "Value.Index.One") + "</Functions></Module></Modules>");
  // Searched for anew, because the replacement above has shifted everything after it. The 10 is
  // the length of "<ExtDocs/>".
  text.replace(text.find("<ExtDocs/>"), 10,
               "<ExtDocs><ExtDoc><Name>X</Name></ExtDoc><ExtDoc><Name> </Name></ExtDoc></ExtDocs>");
  testkit::WriteAll(pPath, text);
}

TEST_F(StylerWindow, ThePaletteListsTheFunctionsAndWritesTheChosenFieldIntoTheChosenParagraph) {
  WritePaletteDefinitions(doc + "/WordFunctionDefinitions.xml");
  frmGeneral& wizard = Open();
  SelectNode("English/Standard");
  SelectRow("ActivityTemplate");
  wizard.EditTemplateFile();
  styler::FieldPalette& palette = wizard.Palette();
  ASSERT_TRUE(palette.isVisible());
  EXPECT_EQ(palette.objectName().toStdString(), "Korvan");
  std::vector<std::string> entries;
  for (int i = 0; i < palette.objCmbFunctions->count(); ++i)
    entries.push_back(palette.objCmbFunctions->itemText(i).toStdString());
  // Modules A and B each list their two functions followed by one entry for the documentation kind
  // X. The kind with a blank name adds nothing, and the Index module gets no such entry, so 3 + 3
  // + 1 gives seven entries.
  EXPECT_EQ(entries,
            (std::vector<std::string>{"Process name", "No Tag Define", "No Tag Define (X)", "Net title",
                                      "Net description", "No Tag Define (X)", "State name"}));
  EXPECT_FALSE(palette.objBtSetCode->icon().isNull());
  const std::string path = Templates("/English/Standard/Activity.docx");
  // The second paragraph is chosen below, so the document must have at least two.
  ASSERT_GE(palette.lstParagraphs->count(), 2);
  const std::string before = testkit::ReadAll(path);
  // Index 2 is the X entry of module A, the third in the list above. It therefore has to produce a
  // field that names both A and X.
  palette.objCmbFunctions->setCurrentIndex(2);
  palette.lstParagraphs->setCurrentRow(1);
  palette.objBtSetCode->click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NE(testkit::ReadAll(path), before);
  // The document is opened again from disk, so the check covers what was saved and not what the
  // palette holds in memory.
  word::Document document = word::Document::Open(path);
  bool found = false;
  for (const word::Field& field : document.Fields())
    found =
        found || field.code().find("DOCVARIABLE \"Document.A.GetExtDocumentations(X)\"") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(StylerWindow, ThePaletteWritesNothingWhileTheTemplateIsOpen) {
  frmGeneral& wizard = Open();
  SelectNode("English/Standard");
  SelectRow("ActivityTemplate");
  wizard.EditTemplateFile();
  const std::string path = Templates("/English/Standard/Activity.docx");
  // The lock appears after the palette has opened, so the palette must look for it when the button
  // is pressed and not rely on an earlier check.
  testkit::WriteAll(Templates("/English/Standard/~$Activity.docx"), "lock");
  const std::string before = testkit::ReadAll(path);
  wizard.Palette().lstParagraphs->setCurrentRow(0);
  wizard.Palette().objBtSetCode->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, wizard.Message("MsgCloseWord"));
  // This refusal uses the warning icon, whereas the wizard's refusal of an existing language uses
  // the information icon.
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Warning);
  EXPECT_EQ(testkit::ReadAll(path), before);
}

// Waits, handling events, until `pDone` holds or two seconds have passed.
bool WaitFor(const std::function<bool()>& pDone) {
  // Events are handled in slices of up to 20 milliseconds, so timers and file notifications can
  // run between two checks.
  QElapsedTimer clock;
  clock.start();
  while (!pDone() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  // The condition is evaluated once more after the loop, so a change that arrives in the last
  // slice still counts. It may thus be called many times and should have no side effects.
  return pDone();
}

TEST_F(StylerWindow, ASaveInTheStyleFolderRefreshesSizeAndDate) {
  frmGeneral& wizard = Open();
  SelectNode("English/Standard");
  SelectRow("ActivityTemplate");
  const std::string path = Templates("/English/Standard/Activity.docx");
  // The word processor's way: a new file renamed over the old one.
  testkit::WriteAll(path + ".tmp", testkit::ReadAll(path) + std::string(1000, ' '));
  // The rename swaps in a different file under the same name, so a watch tied to the old file
  // alone would miss later changes.
  fsys::rename(path + ".tmp", path);
  // The size expected in the list: the old content plus the 1000 added blanks.
  const QString size = QString::number(fsys::file_size(path));
  EXPECT_TRUE(WaitFor([&] {
    // The row is looked up in every round, because a refresh may rebuild the list and leave an
    // earlier item pointer dangling. Column 3 holds the size.
    const QList<QTreeWidgetItem*> rows = wizard.ListV->findItems("ActivityTemplate", Qt::MatchExactly);
    return rows.size() == 1 && rows[0]->text(3) == size;
  }));
  // The refresh must bring back the selected row; otherwise the user would lose it whenever the
  // word processor saves.
  ASSERT_TRUE(wizard.ObtenerItemSeleccionado());
  EXPECT_EQ(wizard.ObtenerItemSeleccionado()->text, "ActivityTemplate");
}

TEST_F(StylerWindow, ClosingAsksFirstAndCancelKeepsTheWindow) {
  frmGeneral& wizard = Open();
  // The answer is queued before the click, since the question is put while click() is still
  // running.
  ui.answers = {ui::Answer::Cancel};
  wizard.cmdFinish->click();
  EXPECT_TRUE(wizard.isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Close the documentation styles?");
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::OkCancel);
  // A second click has to ask again, and this time the agreement closes the window.
  ui.answers = {ui::Answer::Ok};
  wizard.cmdFinish->click();
  EXPECT_FALSE(wizard.isVisible());
}

TEST_F(StylerWindow, TheEngineShowsOneWizardWhileItIsOpen) {
  styler::Engine engine(ui, word);
  frmGeneral* shown = nullptr;
  // InitWizard holds the wizard open in a modal loop and returns only when it closes. The timer is
  // therefore set beforehand; it fires inside that loop and finds the window there.
  QTimer::singleShot(0, [&] {
    shown = dynamic_cast<frmGeneral*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(styler::objFrmGeneral(), shown);
    // Closing asks for confirmation, so without this answer the wizard might stay open and
    // InitWizard would not return.
    ui.answers = {ui::Answer::Ok};
    shown->cmdFinish->click();
  });
  engine.InitWizard();
  // Fails if the timer never ran or met a different window, which an assertion inside the callback
  // could not report in the first case.
  EXPECT_NE(shown, nullptr);
  // The global pointer is valid while the wizard is open and must be null again afterwards, so
  // that nobody uses a closed window.
  EXPECT_EQ(styler::objFrmGeneral(), nullptr);
}

}  // namespace
