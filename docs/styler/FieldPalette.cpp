/*
 * Lets the user pick a field function and a paragraph and writes the matching field into the
 * template file. LoadWord must succeed before the palette can be shown, and SetDocument names the
 * file to work on. The rows of both lists serve as indexes, into functions_ and into the
 * document's paragraphs, so the lists must keep the order of their sources.
 */
#include "FieldPalette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "WordHost.h"

namespace styler {

namespace {

// How much of a paragraph's text its row shows.
constexpr int kParagraphPreview = 60;

// Line breaks and runs of blanks become single spaces to keep the row on one line. Index 0 with a
// text of 75 characters gives "1: ", the first 60 characters and an ellipsis.
QString ParagraphRow(int pIndex, const std::string& pText) {
  QString text = QString::fromStdString(pText).simplified();
  if (text.size() > kParagraphPreview) text = text.left(kParagraphPreview) + QChar(0x2026);
  return QString::number(pIndex + 1) + ": " + text;
}

}  // namespace

FieldPalette::FieldPalette(WordHost& pWord, QWidget* pParent) : QWidget(pParent, Qt::Tool), word_(pWord) {
  setObjectName("Korvan");
  setWindowTitle("Korvan");
  objCmbFunctions = new QComboBox(this);
  objCmbFunctions->setObjectName("objCmbFunctions");
  objCmbFunctions->setFixedWidth(300);
  objBtSetCode = new QToolButton(this);
  objBtSetCode->setObjectName("objBtSetCode");
  objBtSetCode->setIconSize(QSize(16, 16));
  lstParagraphs = new QListWidget(this);
  lstParagraphs->setObjectName("lstParagraphs");
  auto* bar = new QHBoxLayout;
  bar->addWidget(objCmbFunctions);
  bar->addWidget(objBtSetCode);
  bar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(lstParagraphs);
  resize(360, 260);
  // The callback is looked up at each click, so it may be set after construction; without one a
  // click does nothing.
  connect(objBtSetCode, &QToolButton::clicked, this, [this] {
    if (SetCodeClicked) SetCodeClicked();
  });
  EnabledCommandBar(false);
}

bool FieldPalette::LoadWord(const xml::Node& pDefinitionsRoot, const LanguageCatalog& pTexts,
                            const std::string& pMissingText, const std::string& pIconsFolder) {
  std::optional<std::vector<FieldFunction>> functions =
      LoadFieldFunctions(pDefinitionsRoot, pTexts, pMissingText);
  // The face is set from the file itself: the clipboard is never used for it.
  const QPixmap face(QString::fromStdString(pIconsFolder + "/Write.bmp"));
  // Both sources are checked before any member changes, so a failed reload keeps the earlier
  // functions and icon.
  if (!functions || face.isNull()) return false;
  functions_ = std::move(*functions);
  objCmbFunctions->clear();
  for (const FieldFunction& function : functions_)
    objCmbFunctions->addItem(QString::fromStdString(function.label));
  objCmbFunctions->setCurrentIndex(functions_.empty() ? -1 : 0);
  objBtSetCode->setIcon(QIcon(face));
  loaded_ = true;
  return true;
}

void FieldPalette::SetDocument(const std::string& pPath) {
  if (pPath == document_) return;
  document_ = pPath;
  // Clearing first drops the current row; otherwise RefreshParagraphs would carry the old
  // document's row number over to the new one.
  lstParagraphs->clear();
  RefreshParagraphs();
}

void FieldPalette::EnabledCommandBar(bool pEnabled) {
  const bool on = pEnabled && loaded_;
  setEnabled(on);
  objCmbFunctions->setEnabled(on);
  objBtSetCode->setEnabled(on);
  setVisible(on);
}

void FieldPalette::RefreshParagraphs() {
  const int chosen = lstParagraphs->currentRow();
  lstParagraphs->clear();
  if (document_.empty()) return;
  const std::vector<std::string> paragraphs = word_.Paragraphs(document_);
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    lstParagraphs->addItem(ParagraphRow(static_cast<int>(i), paragraphs[i]));
  }
  const int count = lstParagraphs->count();
  // The choice is kept by position, not by text: row 4 stays chosen while it exists and falls back
  // to row 0 when only three rows are left.
  if (count > 0) lstParagraphs->setCurrentRow(chosen >= 0 && chosen < count ? chosen : 0);
}

Outcome FieldPalette::InsertFunctionField() {
  const int entry = objCmbFunctions->currentIndex();
  const int paragraph = lstParagraphs->currentRow();
  if (entry < 0 || entry >= static_cast<int>(functions_.size()) || paragraph < 0 || document_.empty()) {
    return Outcome::cancelled();
  }
  if (!word_.InsertField(document_, paragraph, FieldCode(functions_[entry].wordFieldName))) {
    return Outcome::refused("MsgCloseWord");
  }
  // The paragraphs are read back from the file, so the list shows what was actually saved.
  RefreshParagraphs();
  return Outcome::done();
}

}  // namespace styler
