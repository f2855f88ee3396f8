/*
 * Keeps the text box and TaskText in step. Activation clips the caller's text and puts it in the
 * box; after that each change of the box comes back through TextChanged, which clips it into
 * TaskText and rewrites the box when something was cut. Close therefore has nothing left to copy.
 */
#include "frmTaskEntryText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "General.h"
#include "lang/LanguageCatalog.h"
#include "popup_skin.h"
#include "task_list_editing.h"

namespace {

constexpr int kMinWidth = 259;
constexpr int kMinHeight = 146;

}  // namespace

frmTaskEntryText::frmTaskEntryText(QWidget* parent)
    : EntryPopup("frmTaskEntryText", kMinWidth, kMinHeight, parent) {
  setMinimumSize(kMinWidth, kMinHeight);
  rtfText_ = new QPlainTextEdit(this);
  rtfText_->setObjectName("rtfText");
  cmdClose_ = new QPushButton("Close", this);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setAutoDefault(false);
  connect(cmdClose_, &QPushButton::clicked, this, [this] { Accept(); });
  connect(rtfText_, &QPlainTextEdit::textChanged, this, &frmTaskEntryText::TextChanged);
  ChangeSettings();
  ChangeLanguage();
}

void frmTaskEntryText::ChangeLanguage() {
  VireoStudio::General::LoggingErrors(" frmTaskEntryText.ChangeLanguage() ", [&] {
    LanguageCatalog catalog;
    if (VireoStudio::General::LoadCurrentLanguage(catalog))
      ApplyText(catalog, objectName().toStdString(), "cmdClose",
                [&](const std::string& text) { cmdClose_->setText(QString::fromStdString(text)); });
  });
}

void frmTaskEntryText::ChangeSettings() {
  VireoStudio::ApplyPopupSkin(*this, " frmTaskEntryText.ChangeSettings() ", {nullptr, cmdClose_});
}

void frmTaskEntryText::Activated() {
  VireoStudio::General::ReportingErrors(" frmTaskEntryText.Form_Activate() ", [&] {
    const QString text = QString::fromStdString(VireoStudio::ClipTaskText(TaskText, TaskTextMaxLength));
    // An equal text is not set again, because setPlainText would discard the box's undo history.
    if (rtfText_->toPlainText() != text) rtfText_->setPlainText(text);
    rtfText_->moveCursor(QTextCursor::End);
    rtfText_->setFocus();
  });
}

// A text past the limit (typed or pasted) is cut back to it, the cursor at its end.
void frmTaskEntryText::TextChanged() {
  VireoStudio::General::ReportingErrors(" frmTaskEntryText.rtfText_Change() ", [&] {
    const std::string typed = rtfText_->toPlainText().toStdString();
    TaskText = VireoStudio::ClipTaskText(typed, TaskTextMaxLength);
    if (TaskText.size() == typed.size()) return;
    // Without the blocker, setPlainText would raise textChanged and enter this method again from
    // within itself.
    const QSignalBlocker quiet(rtfText_);
    rtfText_->setPlainText(QString::fromStdString(TaskText));
    rtfText_->moveCursor(QTextCursor::End);
  });
}

void frmTaskEntryText::resizeEvent(QResizeEvent* event) {
  EntryPopup::resizeEvent(event);
  const int buttonHeight = cmdClose_->sizeHint().height();
  // A one-pixel margin stays around both controls. At height 146 with a button 24 high, the box is
  // 120 high and covers rows 1 to 120, the button covers 121 to 144, and row 145 stays free.
  rtfText_->setGeometry(1, 1, width() - 2, height() - 2 - buttonHeight);
  cmdClose_->setGeometry(1, rtfText_->height() + 1, width() - 2, buttonHeight);
}
