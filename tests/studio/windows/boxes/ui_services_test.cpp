/*
 * Checks how QtUiServices turns requests for messages, files, folders, texts and list items into
 * Qt dialogs, and how it turns what the user does into an answer or nothing. The service calls are
 * modal, so each test first hands AnswerNext a callback for the dialog type it expects and then
 * makes the call. The callback runs while the dialog is open, copies what has to be checked into
 * local variables and closes it. Two plain tests at the end need no dialog: they compare the
 * documents folder with Qt's own answer and check the text of file filters.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../studio_home.h"
#include "config_folder.h"
#include "frmInputDialog.h"
#include "frmMsgBox.h"
#include "qt_app.h"
#include "qt_ui_services.h"
#include "testkit.h"

namespace {

using studio_test::AnswerNext;
using studio_test::App;

// What the message box showed: its title, message, icon, buttons from left to right and the
// button with the focus.
struct SeenBox {
  QString caption;
  QString text;
  // Object name of the visible picture, or empty when the box shows none.
  std::string icon;
  std::vector<std::string> buttons;
  std::string focus;
};

// Takes a snapshot by value, so the checks can run after ShowMessage has returned and the box is
// gone. It must be called while the box is still visible, since hidden buttons and pictures are
// left out.
SeenBox Seen(frmMsgBox& box) {
  SeenBox seen{box.windowTitle(), box.findChild<QLabel*>("panelMsg")->text(), "", {}, ""};
  for (const char* name : {"imgInformation", "imgQuestion", "imgCritical"})
    if (box.findChild<QLabel*>(name)->isVisible()) seen.icon = name;
  std::vector<QPushButton*> shown;
  for (QPushButton* button : box.findChildren<QPushButton*>())
    if (button->isVisible()) shown.push_back(button);
  std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  for (QPushButton* button : shown) seen.buttons.push_back(button->objectName().toStdString());
  if (QWidget* focus = box.focusWidget()) seen.focus = focus->objectName().toStdString();
  return seen;
}

// The services over the shipped settings.
class QtServices : public studio_test::StudioHome {
 protected:
  // Shows `message`, notes what the box showed and lets `leave` close it.
  ui::Answer Show(const ui::Message& message, const std::function<void(frmMsgBox&)>& leave, SeenBox& seen) {
    // The snapshot comes before `leave`, which normally hides the box. `seen` is held by reference
    // and must live until ShowMessage returns.
    AnswerNext<frmMsgBox>([&seen, leave](frmMsgBox& box) {
      seen = Seen(box);
      leave(box);
    });
    return services.ShowMessage(message);
  }
  // Leaves the box by clicking the button of this object name, which has to exist in the box
  // because the lookup is not checked.
  ui::Answer Show(const ui::Message& message, const char* press, SeenBox& seen) {
    return Show(
        message, [press](frmMsgBox& box) { box.findChild<QPushButton*>(press)->click(); }, seen);
  }

  // Declared before the services, so the application exists by the time they are built: members
  // are initialised in order of declaration, and that happens before SetUp() runs.
  QApplication& app = App();
  VireoStudio::QtUiServices services;
};

using Names = std::vector<std::string>;

TEST_F(QtServices, MessageBoxesShowWhatTheyAreGivenAndAnswerTheButtonPressed) {
  struct Case {
    ui::Message message;
    const char* press;
    ui::Answer answer;
    std::string icon;
    Names buttons;
    std::string focus;  // "*": the box moves no focus
  };
  // Without a default answer the first button gets the focus, as in the Warning and None rows. A
  // warning shares the critical picture, and no icon means no picture.
  const Case cases[] = {
      {{ui::Icon::Critical, ui::Buttons::Ok, std::nullopt, "Flowquill - [13]",
        "Error: 13\rDescription: d\rSource: s"},
       "cmdOk1",
       ui::Answer::Ok,
       "imgCritical",
       {"cmdOk1"},
       "*"},
      {{ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::No, "Close", "Save the changes?"},
       "cmdCancel1",
       ui::Answer::Cancel,
       "imgQuestion",
       {"cmdYes", "cmdNo", "cmdCancel1"},
       "cmdNo"},
      {{ui::Icon::Warning, ui::Buttons::YesNo, std::nullopt, "Warn", "a\r\nb"},
       "cmdNo2",
       ui::Answer::No,
       "imgCritical",
       {"cmdYes2", "cmdNo2"},
       "cmdYes2"},
      {{ui::Icon::Information, ui::Buttons::OkCancel, ui::Answer::Cancel, "Info", "i"},
       "cmdOk2",
       ui::Answer::Ok,
       "imgInformation",
       {"cmdOk2", "cmdCancel2"},
       "cmdCancel2"},
      {{ui::Icon::None, ui::Buttons::YesNoCancel, std::nullopt, "Plain", "p"},
       "cmdYes",
       ui::Answer::Yes,
       "",
       {"cmdYes", "cmdNo", "cmdCancel1"},
       "cmdYes"},
  };
  for (const Case& c : cases) {
    SeenBox seen;
    EXPECT_EQ(Show(c.message, c.press, seen), c.answer) << c.message.caption;
    // The box puts a blank before the caption, so "Close" is shown as " Close".
    EXPECT_EQ(seen.caption.toStdString(), " " + c.message.caption);
    EXPECT_EQ(seen.icon, c.icon) << c.message.caption;
    EXPECT_EQ(seen.buttons, c.buttons) << c.message.caption;
    if (c.focus != "*") {
      EXPECT_EQ(seen.focus, c.focus) << c.message.caption;
    }
  }
  SeenBox seen;
  Show(cases[0].message, "cmdOk1", seen);
  // Carriage returns are shown as line breaks.
  EXPECT_EQ(seen.text, "Error: 13\nDescription: d\nSource: s");
  // A carriage return followed by a line feed counts as one break, so "a\r\nb" becomes two lines
  // without an empty one between them.
  Show(cases[2].message, "cmdYes2", seen);
  EXPECT_EQ(seen.text, "a\nb");
}

// A default Cancel of a question with three buttons is not one of the two the box can focus: the
// focus stays where the box puts it, never on Cancel.
TEST_F(QtServices, ADefaultCancelOfThreeButtonsLeavesTheFocusAlone) {
  SeenBox seen;
  Show({ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Cancel, "Close", "Save?"}, "cmdNo", seen);
  EXPECT_NE(seen.focus, "cmdCancel1");
}

// Only an explicit Yes or No acts on a question with Cancel: Escape and the window's close
// cancel, whatever the default button. A Yes or No question waits for one of its buttons.
TEST_F(QtServices, EscapeOrClosingAQuestionWithCancelAnswersCancel) {
  const std::function<void(frmMsgBox&)> dismissals[] = {
      [](frmMsgBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
      [](frmMsgBox& box) { box.close(); },
  };
  // Both questions have Yes as their default, so a dismissal that fell through to the default
  // button would answer Yes and fail the test.
  const ui::Message question{ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Yes, "Close", "Save?"};
  const ui::Message yesNo{ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes, "Delete", "Delete?"};
  for (const auto& dismiss : dismissals) {
    SeenBox seen;
    EXPECT_EQ(Show(question, dismiss, seen), ui::Answer::Cancel);
    bool stayed = false;
    // The dismissal is tried first and whether the box survived it is noted. Then No is pressed,
    // because ShowMessage would otherwise keep waiting and the test would hang.
    EXPECT_EQ(Show(
                  yesNo,
                  [&](frmMsgBox& box) {
                    dismiss(box);
                    stayed = box.isVisible();
                    box.findChild<QPushButton*>("cmdNo2")->click();
                  },
                  seen),
              ui::Answer::No);
    EXPECT_TRUE(stayed);
  }
}

TEST_F(QtServices, FileChoicesGiveThePathOrNothing) {
  testkit::TempDir dir;
  // The file has to exist, because a dialog for opening does not accept a name that is not there.
  testkit::WriteAll(dir.file("Sales.wfz"), "<BPDefinition/>");
  const ui::FileChoice choice{"Open", dir.path(), "", {{"KORVAN Files", {"*.wfz"}}, {"", {"*.*"}}}};

  QString filter;
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    filter = dialog.nameFilters().join(";;");
    dialog.selectFile(QString::fromStdString(dir.file("Sales.wfz")));
    // QFileDialog declares accept() protected, while QDialog has it public. The cast makes the
    // call possible, and being virtual it still runs the file dialog's version.
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseOpenFile(choice), dir.file("Sales.wfz"));
  // The second filter has no name, so it appears as its patterns in brackets alone.
  EXPECT_EQ(filter.toStdString(), "KORVAN Files (*.wfz);;(*.*)");

  AnswerNext<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(services.ChooseOpenFile(choice), std::nullopt);

  // "New.wfz" does not exist yet, so no question about replacing it comes up and one callback is
  // enough.
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile(QString::fromStdString(dir.file("New.wfz")));
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseSaveFile({"Save", dir.path(), "New.wfz", {{"KORVAN Files", {"*.wfz"}}}}),
            dir.file("New.wfz"));
}

TEST_F(QtServices, FolderChoicesShowThePromptAndGiveTheFolderOrNothing) {
  testkit::TempDir dir;
  QString title;
  bool foldersOnly = false;
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    // The prompt of the request is shown as the title of the dialog.
    title = dialog.windowTitle();
    foldersOnly = dialog.fileMode() == QFileDialog::Directory;
    dialog.setDirectory(QString::fromStdString(dir.path()));
    dialog.selectFile(QString::fromStdString(dir.path()));
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseFolder({"Pattern files", 0}), dir.path());
  EXPECT_EQ(title, "Pattern files");
  EXPECT_TRUE(foldersOnly);

  AnswerNext<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(services.ChooseFolder({}), std::nullopt);
}

// A dialog given no folder opens in the user's documents folder, not in the folder the program
// was started in, whatever the user then does in it.
TEST_F(QtServices, FileDialogsGivenNoFolderOpenInTheDocumentsFolder) {
  testkit::UserHome user;
  // Without this folder the lookup would fall back to the home folder itself, and the test could
  // not tell the two apart.
  std::filesystem::create_directories(user.file("Documents"));
  const QString documents = QString::fromStdString(user.file("Documents"));
  std::vector<QString> opened;
  // Notes the folder before rejecting, so the answers of the three calls do not matter. AnswerNext
  // is given it again before each call, as one callback serves one dialog.
  const auto note = [&](QFileDialog& dialog) {
    opened.push_back(dialog.directory().absolutePath());
    dialog.reject();
  };
  AnswerNext<QFileDialog>(note);
  services.ChooseSaveFile({"Save", "", "Claims.docx", {{"Word", {"*.docx"}}}});
  AnswerNext<QFileDialog>(note);
  services.ChooseOpenFile({"Open", "", "", {{"", {"*.*"}}}});
  AnswerNext<QFileDialog>(note);
  services.ChooseFolder({"Pattern files", 0});
  EXPECT_EQ(opened, (std::vector<QString>{documents, documents, documents}));
}

// A name typed without an extension gets the default suffix, and the question about replacing an
// existing file is asked for the file that will be written.
TEST_F(QtServices, SaveChoicesAddTheDefaultSuffixBeforeAskingToReplace) {
  testkit::TempDir dir;
  // Typing "Flows" matches this file only once the suffix "wft" has been added, so the question
  // appears only if the suffix comes first.
  testkit::WriteAll(dir.file("Flows.wft"), "<Net/>");
  const ui::FileChoice choice{"Save", dir.path(), "Proposed", {{"Patterns", {"*.wft"}}}, "wft"};
  QStringList proposed;
  QString question;
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    // Read before another name is selected: the proposed name already carries the suffix,
    // "Proposed" having become "Proposed.wft".
    proposed = dialog.selectedFiles();
    dialog.selectFile("Flows");
    // Must be arranged before accept(), which asks the question itself and does not return until
    // it is answered.
    AnswerNext<QMessageBox>([&](QMessageBox& box) {
      question = box.text();
      box.button(QMessageBox::Yes)->click();
    });
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseSaveFile(choice), dir.file("Flows.wft"));
  EXPECT_EQ(proposed, QStringList{QString::fromStdString(dir.file("Proposed.wft"))});
  EXPECT_TRUE(question.contains("Flows.wft")) << question.toStdString();

  // No second callback is needed here: "Other.txt" is not in the folder, so nothing would be
  // replaced.
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile("Other.txt");
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseSaveFile(choice), dir.file("Other.txt")) << "a name with an extension keeps it";
}

TEST_F(QtServices, TextInputsGiveTheTypedTextOrNothing) {
  QString title;
  QString prompt;
  QString opened;
  AnswerNext<frmInputDialog>([&](frmInputDialog& box) {
    title = box.windowTitle();
    prompt = box.findChild<QLabel*>("panelLabel")->text();
    auto* field = box.findChild<QLineEdit*>("txtTexto");
    opened = field->text();
    // The keys replace the selected "Old". The blank and the 2 are not in the allowed set
    // "AaprovlOd" and are dropped, which leaves "Approval".
    QTest::keyClicks(field, "Approval 2");
    box.findChild<QPushButton*>("cmdOk")->click();
  });
  EXPECT_EQ(services.InputText({"Flowquill", "Description of the new pattern:", "Old", "AaprovlOd"}),
            "Approval");
  EXPECT_EQ(title, " Flowquill");
  EXPECT_EQ(prompt, "Description of the new pattern:");
  EXPECT_EQ(opened, "Old");

  AnswerNext<frmInputDialog>([](frmInputDialog& box) {
    QTest::keyClicks(box.findChild<QLineEdit*>("txtTexto"), "Approval");
    box.findChild<QPushButton*>("cmdCancel")->click();
  });
  // The initial text and the allowed characters are left out of this request, and the typed text
  // is discarded by Cancel.
  EXPECT_EQ(services.InputText({"Flowquill", "Description:"}), std::nullopt);
}

TEST_F(QtServices, ItemChoicesOpenOnTheCurrentEntryAndGiveTheChosenOneOrNothing) {
  // The current entry is the second in the list, so a dialog that simply opened on its first entry
  // would show "English" and fail.
  const ui::ItemChoice choice{"Interface language", "", {"English", "Spanish", "Testing"}, "Spanish"};
  QStringList shown;
  QString selected;
  // The entry selected on opening is read before it is changed to "Testing", which keeps the two
  // apart in the checks below.
  AnswerNext<QInputDialog>([&](QInputDialog& dialog) {
    shown = dialog.comboBoxItems();
    selected = dialog.textValue();
    EXPECT_EQ(dialog.windowTitle(), "Interface language");
    dialog.setTextValue("Testing");
    dialog.accept();
  });
  EXPECT_EQ(services.ChooseItem(choice), "Testing");
  EXPECT_EQ(shown, (QStringList{"English", "Spanish", "Testing"}));
  EXPECT_EQ(selected, "Spanish");

  AnswerNext<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(services.ChooseItem(choice), std::nullopt);
}

// Where a first save starts is the folder Qt names the documents folder, when it exists, else
// the home, for the user-dirs files a desktop writes.
TEST(DocumentsFolder, IsQtsDocumentsLocationWhenItExistsElseTheHome) {
  // Pairs the content of the user-dirs file with the folders that exist. In the fourth row the
  // file names Papers but only Documents is there: where Qt follows the file, its location does
  // not exist and the home is expected, not Documents.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {"Documents"}},
      {"", {}},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", {"Papers"}},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", {"Documents"}},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Mis documentos\"\n", {"Mis documentos"}},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", {"Documents"}},
  };
  for (const auto& [userDirs, folders] : cases) {
    SCOPED_TRACE(userDirs + " with " + std::to_string(folders.size()) + " folders");
    // A new home for each case keeps the folders and the user-dirs file of one row from affecting
    // the next.
    testkit::UserHome home;
    if (!userDirs.empty()) testkit::WriteAll(home.file(".config/user-dirs.dirs"), userDirs);
    for (const std::string& folder : folders) std::filesystem::create_directories(home.file(folder));
    // Asked after the file and the folders are in place. The expected value comes from Qt and not
    // from the table, so the test holds whatever rules Qt applies on the platform.
    const QString qt = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = QDir(qt).exists() ? qt : QDir::homePath();
    EXPECT_EQ(prefs::DocumentsFolder(), expected.toStdString());
  }
}

TEST(QtFileFilter, OneEntryPerFilter) {
  // Patterns of one filter are separated by blanks and filters by two semicolons, the form
  // QFileDialog takes.
  EXPECT_EQ(
      VireoStudio::QtFileFilter({{"KORVAN Files", {"*.wfz"}}, {"Pictures", {"*.bmp", "*.gif", "*.jpg"}}}),
      QString("KORVAN Files (*.wfz);;Pictures (*.bmp *.gif *.jpg)"));
  // An empty name adds no blank before the bracket, and an empty list gives an empty text.
  EXPECT_EQ(VireoStudio::QtFileFilter({{"", {"*.*"}}}).toStdString(), "(*.*)");
  EXPECT_EQ(VireoStudio::QtFileFilter({}).toStdString(), "");
  // A name that already shows its patterns does not show them twice.
  EXPECT_EQ(VireoStudio::QtFileFilter({{"KORVAN Files (*.wfz)", {"*.wfz"}}}).toStdString(),
            "KORVAN Files (*.wfz)");
  // The name shows just one of the two patterns, so it does not count as showing them and the full
  // list is added after it.
  EXPECT_EQ(VireoStudio::QtFileFilter({{"Files (*.wfz)", {"*.wfz", "*.xml"}}}).toStdString(),
            "Files (*.wfz) (*.wfz *.xml)");
}

}  // namespace
