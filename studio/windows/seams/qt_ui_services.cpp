#include "qt_ui_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <string>

#include "config_folder.h"
#include "file_dialog_dates.h"
#include "frmInputDialog.h"
#include "frmMsgBox.h"
#include "qt/diagram/colour_map.h"

namespace VireoStudio {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Line breaks of every form as Qt shows them.
QString Lines(const std::string& text) {
  QString lines = Text(text);
  lines.replace("\r\n", "\n");
  lines.replace('\r', '\n');
  return lines;
}

// The icon of the message box: information 0, question 1, critical 2 (a warning shows the
// critical picture), none 3.
int32_t BoxIcon(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::Information:
      return 0;
    case ui::Icon::Question:
      return 1;
    case ui::Icon::Warning:
    case ui::Icon::Critical:
      return 2;
    case ui::Icon::None:
      break;
  }
  return 3;
}

// Each set of buttons, the message box's number for it and its answers from left to right.
struct AnswerSet {
  ui::Buttons buttons;
  int32_t number;
  std::vector<ui::Answer> answers;
};

const AnswerSet& SetOf(ui::Buttons buttons) {
  static const std::vector<AnswerSet> sets = {
      {ui::Buttons::Ok, 0, {ui::Answer::Ok}},
      {ui::Buttons::OkCancel, 2, {ui::Answer::Ok, ui::Answer::Cancel}},
      {ui::Buttons::YesNo, 5, {ui::Answer::Yes, ui::Answer::No}},
      {ui::Buttons::YesNoCancel, 6, {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel}},
  };
  for (const AnswerSet& set : sets)
    if (set.buttons == buttons) return set;
  return sets.front();
}

// The position in its set (1 or 2) of the button that takes the focus: the default answer's,
// the first without one; 0 when the default answer is neither, which leaves the focus alone.
int32_t DefaultPosition(const ui::Message& message) {
  if (!message.defaultButton) return 1;
  const std::vector<ui::Answer>& answers = SetOf(message.buttons).answers;
  for (size_t i = 0; i < answers.size() && i < 2; ++i)
    if (answers[i] == *message.defaultButton) return int32_t(i) + 1;
  return 0;
}

ui::Answer AnswerOf(int32_t buttonPress) {
  switch (buttonPress) {
    case frmMsgBox::kCancel:
      return ui::Answer::Cancel;
    case frmMsgBox::kYes:
      return ui::Answer::Yes;
    case frmMsgBox::kNo:
      return ui::Answer::No;
    default:
      return ui::Answer::Ok;
  }
}

// Where a dialog opens: the proposed name inside the folder. A choice that names no folder opens
// in the user's documents folder, never in the folder the program happened to start in.
QString StartPath(const ui::FileChoice& choice) {
  if (!choice.fileName.empty() && choice.fileName.front() == '/') return Text(choice.fileName);
  const std::string folder = choice.folder.empty() ? prefs::DocumentsFolder() : choice.folder;
  if (choice.fileName.empty()) return Text(folder);
  return Text(folder + "/" + choice.fileName);
}

std::optional<std::string> Chosen(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

// Qt's own file dialog, whose texts follow the interface language (a desktop's native dialog
// would speak the desktop's language instead).
constexpr QFileDialog::Options kDialogOptions = QFileDialog::DontUseNativeDialog;

// What a title bar takes beside its caption: the window's picture and its three buttons.
constexpr int kTitleBarRoom = 140;

// Widens every column of the dialog's file list to at least its heading with the sort mark beside
// it, in whichever language the headings are.
void HeadingsWhole(QFileDialog& dialog) {
  for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
    QHeaderView& header = *view->header();
    const int mark = header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
      const QString heading = header.model()->headerData(section, Qt::Horizontal).toString();
      const int needed = header.fontMetrics().horizontalAdvance(heading) + mark + 2 * margins;
      if (header.sectionSize(section) < needed) header.resizeSection(section, needed);
    }
  }
}

// Shows the file dialog, its dates in the interface language and its columns as wide as their
// headings; the first file or folder chosen, none when it was cancelled.
std::optional<std::string> ChosenIn(QFileDialog& dialog) {
  DatesInInterfaceLanguage(dialog);
  HeadingsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().constFirst());
}

}  // namespace

QString QtFileFilter(const std::vector<ui::FileFilter>& filters) {
  QStringList parts;
  for (const ui::FileFilter& filter : filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << Text(pattern);
    const QString list = "(" + patterns.join(' ') + ")";
    const QString name = Text(filter.name).trimmed();
    parts << (name.isEmpty() ? list : name.endsWith(list) ? name : name + " " + list);
  }
  return parts.join(";;");
}

ui::Answer QtUiServices::ShowMessage(const ui::Message& message) {
  frmMsgBox box;
  box.SetMessage(Lines(message.text).toStdString());
  box.SetTitle(message.caption);
  box.SetButtons(SetOf(message.buttons).number);
  box.SetIcon(BoxIcon(message.icon));
  box.SetDefaultButton(DefaultPosition(message));
  box.exec();
  return AnswerOf(box.ButtonPress());
}

std::optional<std::string> QtUiServices::ChooseOpenFile(const ui::FileChoice& choice) {
  QFileDialog dialog(QApplication::activeWindow(), Text(choice.caption), StartPath(choice),
                     QtFileFilter(choice.filters));
  dialog.setOptions(kDialogOptions);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return ChosenIn(dialog);
}

std::optional<std::string> QtUiServices::ChooseSaveFile(const ui::FileChoice& choice) {
  std::optional<ui::SavedFile> chosen = ChooseSaveFileOfType(choice);
  if (!chosen) return std::nullopt;
  return chosen->path;
}

// The dialog adds the default suffix to a typed name without one before it asks whether an
// existing file may be replaced, so the question names the file that will be written. When the
// choice has a default suffix, the suffix follows the type of file chosen in the dialog.
std::optional<ui::SavedFile> QtUiServices::ChooseSaveFileOfType(const ui::FileChoice& choice) {
  QFileDialog dialog(QApplication::activeWindow(), Text(choice.caption), StartPath(choice),
                     QtFileFilter(choice.filters));
  dialog.setOptions(kDialogOptions);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(Text(choice.defaultSuffix));
  const auto filterIndex = [&dialog](const QString& name) {
    return static_cast<size_t>(std::max<qsizetype>(0, dialog.nameFilters().indexOf(name)));
  };
  if (!choice.defaultSuffix.empty() && !choice.filters.empty()) {
    dialog.selectNameFilter(dialog.nameFilters().value(int(ui::FilterOfName(choice, choice.fileName))));
    const auto followType = [&](const QString& name) {
      const std::vector<std::string>& patterns = choice.filters[filterIndex(name)].patterns;
      const std::string first = patterns.empty() ? std::string() : patterns.front();
      if (first.rfind("*.", 0) == 0) dialog.setDefaultSuffix(Text(first.substr(2)));
    };
    followType(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
  }
  std::optional<std::string> path = ChosenIn(dialog);
  if (!path) return std::nullopt;
  return ui::SavedFile{*path, filterIndex(dialog.selectedNameFilter())};
}

// Opened in front of the window the handle names, else of the active window, in the user's
// documents folder.
std::optional<std::string> QtUiServices::ChooseFolder(const ui::FolderChoice& choice) {
  QWidget* owner = choice.ownerWindow ? QWidget::find(WId(uint32_t(choice.ownerWindow))) : nullptr;
  QFileDialog dialog(owner ? owner->window() : QApplication::activeWindow(), Text(choice.prompt),
                     Text(prefs::DocumentsFolder()));
  dialog.setOptions(kDialogOptions | QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  return ChosenIn(dialog);
}

std::optional<std::string> QtUiServices::ChooseItem(const ui::ItemChoice& choice) {
  QStringList items;
  for (const std::string& item : choice.items) items << Text(item);
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(Text(choice.caption));
  dialog.setLabelText(Text(choice.prompt));
  dialog.setComboBoxItems(items);
  dialog.setComboBoxEditable(false);
  dialog.setTextValue(items.value(std::max(0, int(items.indexOf(Text(choice.current))))));
  // Wide enough for its caption beside the title bar's picture and buttons.
  QFont title = dialog.font();
  title.setBold(true);
  dialog.setMinimumWidth(QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + kTitleBarRoom);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtUiServices::InputText(const ui::TextInput& input) { return ShowInputBox(input); }

std::optional<int32_t> QtUiServices::ChooseColor(std::optional<int32_t> pCurrent) {
  const QColor start =
      pCurrent ? diagram_view::ToQColor(*pCurrent, QApplication::palette()) : QColor(Qt::white);
  const QColor color = QColorDialog::getColor(start, QApplication::activeWindow(), QString(),
                                              QColorDialog::DontUseNativeDialog);
  if (!color.isValid()) return std::nullopt;
  return int32_t(color.red() | color.green() << 8 | color.blue() << 16);
}

std::optional<ui::FontChoice> QtUiServices::ChooseFont(const ui::FontChoice& pCurrent) {
  QFont start(Text(pCurrent.name));
  if (pCurrent.size > 0) start.setPointSizeF(pCurrent.size);
  start.setBold(pCurrent.bold);
  start.setItalic(pCurrent.italic);
  start.setUnderline(pCurrent.underline);
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, start, QApplication::activeWindow(), QString(),
                                          QFontDialog::DontUseNativeDialog);
  if (!chosen) return std::nullopt;
  return ui::FontChoice{font.family().toStdString(), font.pointSizeF(), font.bold(), font.italic(),
                        font.underline()};
}

}  // namespace VireoStudio
