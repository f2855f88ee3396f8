/*
 * Opens real Qt message boxes, file dialogs and input dialogs through QtUiServices and checks what
 * they show and what comes back. These calls block until their dialog closes, so each test first
 * arranges with `AnswerNext` a handler that inspects the open dialog and then ends it. Handlers
 * copy what they see into local variables, which are compared once the call has returned. A
 * dismissed choice must come back as an empty optional. The text of file filters is also tested by
 * itself, without a dialog.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <string>

#include "qt_app.h"
#include "qt_ui_services.h"
#include "testkit.h"

namespace {

using studio_test::AnswerNext;
using studio_test::App;

// What a message box showed, copied while it was open, because the box can no longer be asked
// after `ShowMessage` returns.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class QtServices : public testing::Test {
 protected:
  // Shows `message`, notes what the box showed and presses `press`.
  ui::Answer Show(const ui::Message& message, QMessageBox::StandardButton press, SeenBox& seen) {
    // Has to be arranged first, since `ShowMessage` does not return before a button is pressed.
    // `press` must be one of the buttons the message offers.
    AnswerNext<QMessageBox>([&seen, press](QMessageBox& box) {
      // A box without a default button gives null here, which is noted as `NoButton`. All fields
      // are replaced, so one SeenBox can serve several calls.
      seen = {box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
              box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton};
      box.button(press)->click();
    });
    return services.ShowMessage(message);
  }

  // Obtained before `services` is constructed and before any test opens a widget, as Qt widgets
  // need an application.
  QApplication& app = App();
  VireoStudio::QtUiServices services;
};

TEST_F(QtServices, MessageBoxesShowWhatTheyAreGivenAndAnswerTheButtonPressed) {
  struct Case {
    ui::Message message;
    QMessageBox::StandardButton press;
    ui::Answer answer;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };
  // Each row pairs a message with the button to press and with the Qt icon and buttons it must
  // turn into. The pressed buttons differ, so an answer that is always the same would fail.
  const Case cases[] = {
      {{ui::Icon::Critical, ui::Buttons::Ok, std::nullopt, "Flowquill - [13]",
        "Error: 13\rDescription: d\rSource: s"},
       QMessageBox::Ok,
       ui::Answer::Ok,
       QMessageBox::Critical,
       QMessageBox::Ok},
      {{ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::No, "Close", "Save the changes?"},
       QMessageBox::Cancel,
       ui::Answer::Cancel,
       QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
      {{ui::Icon::Warning, ui::Buttons::YesNo, std::nullopt, "Warn", "a\r\nb"},
       QMessageBox::No,
       ui::Answer::No,
       QMessageBox::Warning,
       QMessageBox::Yes | QMessageBox::No},
      {{ui::Icon::Information, ui::Buttons::RetryCancel, std::nullopt, "Info", "i"},
       QMessageBox::Retry,
       ui::Answer::Retry,
       QMessageBox::Information,
       QMessageBox::Retry | QMessageBox::Cancel},
  };
  for (const Case& c : cases) {
    // A fresh one for each row, so nothing noted for the previous box can satisfy the checks.
    SeenBox seen;
    EXPECT_EQ(Show(c.message, c.press, seen), c.answer) << c.message.caption;
    EXPECT_EQ(seen.caption.toStdString(), c.message.caption);
    EXPECT_EQ(seen.icon, c.icon) << c.message.caption;
    EXPECT_EQ(seen.buttons, c.buttons) << c.message.caption;
  }
  // Text and default button are checked apart from the loop, since the text shown is not the text
  // given.
  SeenBox seen;
  Show(cases[0].message, QMessageBox::Ok, seen);
  // Carriage returns are shown as line breaks.
  EXPECT_EQ(seen.text, "Error: 13\nDescription: d\nSource: s");
  Show(cases[1].message, QMessageBox::Yes, seen);
  // Yes was pressed, so the No seen here comes from the message and not from the answer.
  EXPECT_EQ(seen.defaultButton, QMessageBox::No);
  Show(cases[2].message, QMessageBox::Yes, seen);
  // "\r\n" becomes one line break, not two.
  EXPECT_EQ(seen.text, "a\nb");
}

// Only an explicit Yes or No acts on a question with Cancel: Escape and the close box cancel,
// whatever the default button.
TEST_F(QtServices, EscapeOrClosingAQuestionWithCancelAnswersCancel) {
  // The default is Yes on purpose: if a dismissal took the default button, the answer would be Yes
  // and the test would fail.
  const ui::Message question{ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Yes, "Close", "Save?"};
  const std::function<void(QMessageBox&)> dismissals[] = {
      [](QMessageBox& box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent straight to the box, so the key arrives without the box having to hold the keyboard
        // focus.
        QApplication::sendEvent(&box, &escape);
      },
      [](QMessageBox& box) { box.close(); },
  };
  for (const auto& dismiss : dismissals) {
    AnswerNext<QMessageBox>(dismiss);
    EXPECT_EQ(services.ShowMessage(question), ui::Answer::Cancel);
  }
}

TEST_F(QtServices, FileChoicesGiveThePathOrNothing) {
  testkit::TempDir dir;
  // The file has to exist, as a dialog for opening does not accept a name that is not there.
  testkit::WriteAll(dir.file("Sales.wfz"), "<BPDefinition/>");
  const ui::FileChoice choice{"Open", dir.path(), "", {{"KORVAN Files", {"*.wfz"}}, {"", {"*.*"}}}};

  QString filter;
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    filter = dialog.nameFilters().join(";;");
    dialog.selectFile(QString::fromStdString(dir.file("Sales.wfz")));
    // `accept` is protected in QFileDialog but public in QDialog. The call is virtual, so
    // QFileDialog's own checks still run.
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseOpenFile(choice), dir.file("Sales.wfz"));
  // A filter with an empty name is shown as its patterns alone, with no blank before them.
  EXPECT_EQ(filter.toStdString(), "KORVAN Files (*.wfz);;(*.*)");

  AnswerNext<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(services.ChooseOpenFile(choice), std::nullopt);

  // New.wfz does not exist yet, so accepting it raises no question about replacing a file.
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
  // Starts as false, so the check below also fails if the handler never ran.
  bool foldersOnly = false;
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    foldersOnly = dialog.fileMode() == QFileDialog::Directory;
    // The folder is both opened and selected, so the accepted choice is the folder itself.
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

// A name typed without an extension gets the default suffix, and the question about replacing an
// existing file is asked for the file that will be written.
TEST_F(QtServices, SaveChoicesAddTheDefaultSuffixBeforeAskingToReplace) {
  testkit::TempDir dir;
  // Exists under the full name only. Typing "Flows" can therefore lead to the question only if the
  // suffix is added before the check.
  testkit::WriteAll(dir.file("Flows.wft"), "<Net/>");
  const ui::FileChoice choice{"Save", dir.path(), "Proposed", {{"Patterns", {"*.wft"}}}, "wft"};
  QStringList proposed;
  QString question;
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    // The proposed name has its suffix before anything is typed: "Proposed" is offered as
    // Proposed.wft.
    proposed = dialog.selectedFiles();
    dialog.selectFile("Flows");
    // Arranged inside the first handler because `accept` opens this box and waits for its answer
    // before the file dialog can close.
    AnswerNext<QMessageBox>([&](QMessageBox& box) {
      question = box.text();
      box.button(QMessageBox::Yes)->click();
    });
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseSaveFile(choice), dir.file("Flows.wft"));
  EXPECT_EQ(proposed, QStringList{QString::fromStdString(dir.file("Proposed.wft"))});
  EXPECT_TRUE(question.contains("Flows.wft")) << question.toStdString();

  // No answer for a message box is arranged, as Other.txt does not exist. Its extension is kept
  // even though the only filter is *.wft.
  AnswerNext<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile("Other.txt");
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(services.ChooseSaveFile(choice), dir.file("Other.txt")) << "a name with an extension keeps it";
}

TEST_F(QtServices, TextInputsGiveTheTypedTextOrNothing) {
  QString title;
  QString prompt;
  AnswerNext<QInputDialog>([&](QInputDialog& dialog) {
    title = dialog.windowTitle();
    prompt = dialog.labelText();
    // The blank at the end has to come back too: the service hands over the text untrimmed, and
    // any trimming is left to the caller.
    dialog.setTextValue("Approval ");
    dialog.accept();
  });
  EXPECT_EQ(services.InputText({"Flowquill", "Description of the new pattern:"}), "Approval ");
  EXPECT_EQ(title, "Flowquill");
  EXPECT_EQ(prompt, "Description of the new pattern:");

  // A text is entered before the dialog is dismissed, to show that Cancel gives nothing rather
  // than the text typed so far.
  AnswerNext<QInputDialog>([](QInputDialog& dialog) {
    dialog.setTextValue("Approval");
    dialog.reject();
  });
  EXPECT_EQ(services.InputText({"Flowquill", "Description:"}), std::nullopt);
}

TEST_F(QtServices, ItemChoicesOpenOnTheCurrentEntryAndGiveTheChosenOneOrNothing) {
  // The current entry is the second of three, so a dialog that simply opened on its first entry
  // would be noticed.
  const ui::ItemChoice choice{"Interface language", "", {"English", "Spanish", "Testing"}, "Spanish"};
  QStringList shown;
  QString selected;
  AnswerNext<QInputDialog>([&](QInputDialog& dialog) {
    shown = dialog.comboBoxItems();
    selected = dialog.textValue();
    EXPECT_EQ(dialog.windowTitle(), "Interface language");
    // Differs from the entry the dialog opened on, so the result must come from the choice made
    // here.
    dialog.setTextValue("Testing");
    dialog.accept();
  });
  EXPECT_EQ(services.ChooseItem(choice), "Testing");
  EXPECT_EQ(shown, (QStringList{"English", "Spanish", "Testing"}));
  EXPECT_EQ(selected, "Spanish");

  AnswerNext<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(services.ChooseItem(choice), std::nullopt);
}

// Needs no fixture, as the function only turns filters into a string. Filters are joined by ";;"
// and the patterns within one by blanks, the form in which QFileDialog takes them.
TEST(QtFileFilter, OneEntryPerFilter) {
  EXPECT_EQ(
      VireoStudio::QtFileFilter({{"KORVAN Files", {"*.wfz"}}, {"Pictures", {"*.bmp", "*.gif", "*.jpg"}}}),
      QString("KORVAN Files (*.wfz);;Pictures (*.bmp *.gif *.jpg)"));
  EXPECT_EQ(VireoStudio::QtFileFilter({{"", {"*.*"}}}).toStdString(), "(*.*)");
  EXPECT_EQ(VireoStudio::QtFileFilter({}).toStdString(), "");
  // A name that already shows its patterns does not show them twice.
  EXPECT_EQ(VireoStudio::QtFileFilter({{"KORVAN Files (*.wfz)", {"*.wfz"}}}).toStdString(),
            "KORVAN Files (*.wfz)");
  // The name shows "(*.wfz)", but the full list is "(*.wfz *.xml)". As the two differ, the list is
  // added after the name.
  EXPECT_EQ(VireoStudio::QtFileFilter({{"Files (*.wfz)", {"*.wfz", "*.xml"}}}).toStdString(),
            "Files (*.wfz) (*.wfz *.xml)");
}

}  // namespace
