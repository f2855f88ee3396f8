/*
 * Turns the program's plain requests for messages, files, folders, items, text and colours into Qt
 * dialogs. The helpers convert std::string texts and ui enumerations to Qt's types, and each
 * result is converted back before it is returned. Leaving a file, folder, item or colour dialog
 * without a choice gives an empty optional, whereas a message box gives an answer in every case.
 */
#include "qt_ui_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "text_prompt.h"

namespace VireoStudio {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Line breaks of every form as Qt shows them.
QString Lines(const std::string& text) {
  QString lines = Text(text);
  // Pairs go first: replacing lone carriage returns first would turn one CR LF into two line
  // breaks.
  lines.replace("\r\n", "\n");
  lines.replace('\r', '\n');
  return lines;
}

QMessageBox::Icon BoxIcon(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::None:
      return QMessageBox::NoIcon;
    case ui::Icon::Information:
      return QMessageBox::Information;
    case ui::Icon::Warning:
      return QMessageBox::Warning;
    case ui::Icon::Critical:
      return QMessageBox::Critical;
    case ui::Icon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Each answer and the standard button that gives it.
const std::vector<std::pair<ui::Answer, QMessageBox::StandardButton>>& ButtonsOfAnswers() {
  // The table is read in both directions, so an answer added to it works for the default button
  // and for the result alike.
  static const std::vector<std::pair<ui::Answer, QMessageBox::StandardButton>> buttons = {
      {ui::Answer::Ok, QMessageBox::Ok},         {ui::Answer::Cancel, QMessageBox::Cancel},
      {ui::Answer::Yes, QMessageBox::Yes},       {ui::Answer::No, QMessageBox::No},
      {ui::Answer::Retry, QMessageBox::Retry},   {ui::Answer::Abort, QMessageBox::Abort},
      {ui::Answer::Ignore, QMessageBox::Ignore},
  };
  return buttons;
}

QMessageBox::StandardButton ButtonOf(ui::Answer answer) {
  for (const auto& [a, button] : ButtonsOfAnswers())
    if (a == answer) return button;
  return QMessageBox::NoButton;
}

// A button value outside the table yields the caller's fallback, so the caller decides what an
// unmatched result means.
ui::Answer AnswerOf(int button, ui::Answer fallback) {
  for (const auto& [answer, b] : ButtonsOfAnswers())
    if (b == button) return answer;
  return fallback;
}

QMessageBox::StandardButtons BoxButtons(ui::Buttons buttons) {
  switch (buttons) {
    case ui::Buttons::Ok:
      return QMessageBox::Ok;
    case ui::Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case ui::Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case ui::Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case ui::Buttons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
    case ui::Buttons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

// Where a dialog opens: the proposed name inside the folder.
QString StartPath(const ui::FileChoice& choice) {
  // The folder C:/docs and the name a.txt give C:/docs/a.txt; when one part is empty the other
  // stands alone, without a stray slash.
  if (choice.fileName.empty()) return Text(choice.folder);
  if (choice.folder.empty()) return Text(choice.fileName);
  return Text(choice.folder + "/" + choice.fileName);
}

std::optional<std::string> Chosen(const QString& file) {
  // Qt returns an empty name when the user cancels.
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

// Qt's own file dialog, whose texts follow the interface language (a desktop's native dialog
// would speak the desktop's language instead).
constexpr QFileDialog::Options kDialogOptions = QFileDialog::DontUseNativeDialog;

}  // namespace

QString QtFileFilter(const std::vector<ui::FileFilter>& filters) {
  QStringList parts;
  for (const ui::FileFilter& filter : filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << Text(pattern);
    const QString list = "(" + patterns.join(' ') + ")";
    const QString name = Text(filter.name).trimmed();
    // The name Text with the patterns *.txt and *.log becomes Text (*.txt *.log). A name that
    // already ends in that list is kept, so the patterns are not shown twice, and a blank name
    // leaves the list alone.
    parts << (name.isEmpty() ? list : name.endsWith(list) ? name : name + " " + list);
  }
  return parts.join(";;");
}

ui::Answer QtUiServices::ShowMessage(const ui::Message& message) {
  QMessageBox box(BoxIcon(message.icon), Text(message.caption), Lines(message.text),
                  BoxButtons(message.buttons), QApplication::activeWindow());
  // Without a proposed default, Qt chooses the button itself.
  if (message.defaultButton) box.setDefaultButton(ButtonOf(*message.defaultButton));
  const int chosen = box.exec();
  // A result that is no button of the table counts as the declining answer: No for a Yes/No box
  // and Cancel for the others, even where the box has no Cancel button.
  return AnswerOf(chosen, message.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel);
}

std::optional<std::string> QtUiServices::ChooseOpenFile(const ui::FileChoice& choice) {
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), Text(choice.caption),
                                             StartPath(choice), QtFileFilter(choice.filters), nullptr,
                                             kDialogOptions));
}

// The dialog adds the default suffix to a typed name without one before it asks whether an
// existing file may be replaced, so the question names the file that will be written.
std::optional<std::string> QtUiServices::ChooseSaveFile(const ui::FileChoice& choice) {
  QFileDialog dialog(QApplication::activeWindow(), Text(choice.caption), StartPath(choice),
                     QtFileFilter(choice.filters));
  dialog.setOptions(kDialogOptions);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile lets the user name a file that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(Text(choice.defaultSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().constFirst());
}

// Opened in front of the window the handle names, else of the active window.
std::optional<std::string> QtUiServices::ChooseFolder(const ui::FolderChoice& choice) {
  // QWidget::find knows only widgets of this program, so the handle of another program's window
  // gives null and the active window is used.
  QWidget* owner = choice.ownerWindow ? QWidget::find(WId(uint32_t(choice.ownerWindow))) : nullptr;
  return Chosen(QFileDialog::getExistingDirectory(owner ? owner->window() : QApplication::activeWindow(),
                                                  Text(choice.prompt), QString(),
                                                  kDialogOptions | QFileDialog::ShowDirsOnly));
}

std::optional<std::string> QtUiServices::ChooseItem(const ui::ItemChoice& choice) {
  QStringList items;
  for (const std::string& item : choice.items) items << Text(item);
  // getItem returns text even when cancelled, so this flag tells a real choice from a cancel. A
  // current item missing from the list has index -1, which std::max raises to 0, the first entry.
  bool chosen = false;
  const QString item =
      QInputDialog::getItem(QApplication::activeWindow(), Text(choice.caption), Text(choice.prompt), items,
                            std::max(0, int(items.indexOf(Text(choice.current)))), false, &chosen);
  if (!chosen) return std::nullopt;
  return item.toStdString();
}

std::optional<std::string> QtUiServices::InputText(const ui::TextInput& input) {
  return AskText(input.prompt, input.caption);
}

std::optional<int32_t> QtUiServices::ChooseColor() {
  const QColor color = QColorDialog::getColor(Qt::white, QApplication::activeWindow(), QString(),
                                              QColorDialog::DontUseNativeDialog);
  // The colour is invalid when the dialog was cancelled.
  if (!color.isValid()) return std::nullopt;
  // Red goes in the low byte: red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023. Alpha is
  // dropped.
  return int32_t(color.red() | color.green() << 8 | color.blue() << 16);
}

}  // namespace VireoStudio
