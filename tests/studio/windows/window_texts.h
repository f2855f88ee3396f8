#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "status_panel.h"

// What a window shows its user in words: every text of every control that is on screen, and
// whether each caption fits its control. Generic over widgets, so that a window added to the
// program is read the same way as the ones there now.
namespace studio_test {

// A text as the user reads it: mnemonic marks dropped ("&&" stays one "&"), rich text as its
// plain words, blanks trimmed.
inline QString Readable(const QString& pText) {
  QString text = pText;
  if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      plain += text[i];
    } else if (text[i] != '&') {
      plain += text[i];
    }
  }
  return plain.trimmed();
}

// One text on screen and the control that shows it ("frmEditAttribute/cmdOkNew").
struct ShownText {
  QString where;
  QString text;
};

// A caption wider than the room its control gives it.
struct CutCaption {
  QString where;
  QString text;
  int needed = 0;
  int room = 0;
};

inline QString Where(const QWidget& pWindow, const QWidget& pControl) {
  QString name = pControl.objectName();
  if (name.isEmpty()) name = pControl.metaObject()->className();
  return pWindow.objectName() + "/" + name;
}

// Whether the control shows on its window: itself and every parent up to the window visible.
inline bool OnScreen(const QWidget& pControl) { return pControl.isVisible() && pControl.width() > 0; }

// The texts of a view's column headings and its first rows (a tree's items two levels down).
inline void ViewTexts(const QAbstractItemView& pView, const QString& pWhere, std::vector<ShownText>& pTexts) {
  const QAbstractItemModel* model = pView.model();
  if (!model) return;
  if (auto* table = qobject_cast<const QTableView*>(&pView); table && table->horizontalHeader()->isVisible())
    for (int column = 0; column < model->columnCount(); ++column)
      if (!table->isColumnHidden(column))
        pTexts.push_back({pWhere, model->headerData(column, Qt::Horizontal).toString()});
  if (auto* tree = qobject_cast<const QTreeView*>(&pView); tree && !tree->isHeaderHidden())
    for (int column = 0; column < model->columnCount(); ++column)
      if (!tree->isColumnHidden(column))
        pTexts.push_back({pWhere, model->headerData(column, Qt::Horizontal).toString()});
  const std::function<void(const QModelIndex&, int)> rows = [&](const QModelIndex& parent, int depth) {
    for (int row = 0; row < std::min(model->rowCount(parent), 200); ++row)
      for (int column = 0; column < model->columnCount(parent); ++column) {
        const QModelIndex index = model->index(row, column, parent);
        pTexts.push_back({pWhere, index.data(Qt::DisplayRole).toString()});
        pTexts.push_back({pWhere, index.data(Qt::ToolTipRole).toString()});
        if (column == 0 && depth < 2) rows(index, depth + 1);
      }
  };
  rows(QModelIndex(), 0);
}

// Every text the window shows now: its caption, and the captions, tool tips, list entries,
// headings and tabs of the controls on screen; menus and tool bars with every entry. Texts a
// user types (the text of an edit box) are the user's, not the program's, and are left out.
inline std::vector<ShownText> ShownTexts(QWidget& pWindow) {
  std::vector<ShownText> texts{{pWindow.objectName(), pWindow.windowTitle()}};
  QList<QWidget*> controls = pWindow.findChildren<QWidget*>();
  for (QWidget* control : controls) {
    const bool menu = qobject_cast<QMenu*>(control) != nullptr;
    // A window of its own (a dialog the window owns) is read when it is shown.
    if (!menu && (!OnScreen(*control) || control->window() != &pWindow)) continue;
    const QString where = Where(pWindow, *control);
    texts.push_back({where, control->toolTip()});
    if (auto* label = qobject_cast<QLabel*>(control)) texts.push_back({where, label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(control)) texts.push_back({where, button->text()});
    if (auto* box = qobject_cast<QGroupBox*>(control)) texts.push_back({where, box->title()});
    if (auto* dock = qobject_cast<QDockWidget*>(control)) texts.push_back({where, dock->windowTitle()});
    if (auto* edit = qobject_cast<QLineEdit*>(control)) texts.push_back({where, edit->placeholderText()});
    if (auto* panel = dynamic_cast<StatusPanel*>(control)) texts.push_back({where, panel->Caption()});
    if (auto* tabs = qobject_cast<QTabBar*>(control))
      for (int tab = 0; tab < tabs->count(); ++tab) {
        texts.push_back({where, tabs->tabText(tab)});
        texts.push_back({where, tabs->tabToolTip(tab)});
      }
    if (auto* combo = qobject_cast<QComboBox*>(control))
      for (int item = 0; item < combo->count(); ++item) texts.push_back({where, combo->itemText(item)});
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) ViewTexts(*view, where, texts);
    if (auto* menu = qobject_cast<QMenu*>(control)) texts.push_back({where, menu->title()});
  }
  for (QAction* action : pWindow.findChildren<QAction*>()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const bool shown = std::any_of(action->associatedObjects().begin(), action->associatedObjects().end(),
                                   [](QObject* holder) { return qobject_cast<QWidget*>(holder) != nullptr; });
    if (!shown) continue;
    texts.push_back({pWindow.objectName() + "/" + action->objectName(), action->text()});
    texts.push_back({pWindow.objectName() + "/" + action->objectName(), action->toolTip()});
  }
  std::vector<ShownText> readable;
  for (ShownText& shown : texts)
    if (QString text = Readable(shown.text); !text.isEmpty()) readable.push_back({shown.where, text});
  return readable;
}

// Runs `pLook` once with the window as it is and once more with each tab of each tab control on
// screen brought to the front, nested tabs included; the first tab is current again afterwards.
inline void EveryTab(QWidget& pRoot, const std::function<void()>& pLook) {
  pLook();
  std::vector<QPointer<QTabWidget>> all;
  for (QTabWidget* tabs : pRoot.findChildren<QTabWidget*>()) all.emplace_back(tabs);
  for (const QPointer<QTabWidget>& tabs : all) {
    if (!tabs || !OnScreen(*tabs)) continue;
    const int current = tabs->currentIndex();
    for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
      if (tab == current || !tabs->isTabEnabled(tab) || !tabs->isTabVisible(tab)) continue;
      tabs->setCurrentIndex(tab);
      if (QWidget* page = tabs->widget(tab)) EveryTab(*page, pLook);
    }
    if (tabs) tabs->setCurrentIndex(current);
  }
}

// The room a caption has inside a check box or a radio button, the indicator taken away.
inline int CheckRoom(QAbstractButton& pButton) {
  QStyleOptionButton option;
  option.initFrom(&pButton);
  option.text = pButton.text();
  option.icon = pButton.icon();
  option.iconSize = pButton.iconSize();
  const QStyle::SubElement element =
      qobject_cast<QRadioButton*>(&pButton) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
  int room = pButton.style()->subElementRect(element, &option, &pButton).width();
  if (!pButton.icon().isNull()) room -= pButton.iconSize().width() + 4;
  return room;
}

// The room a caption has on a push button or a tool button that shows its text: the button less
// its frame and margins, and less its picture beside the text.
inline int ButtonRoom(QAbstractButton& pButton) {
  const QStyle& style = *pButton.style();
  int frame = 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &pButton) + 2;
  int room = pButton.width() - frame;
  // A tool button that shows its picture above its caption leaves the caption the whole width.
  const auto* tool = qobject_cast<const QToolButton*>(&pButton);
  const bool beside = !tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
  if (!pButton.icon().isNull() && beside) room -= pButton.iconSize().width() + 4;
  return room;
}

// The widest line of a caption in the control's font.
inline int TextWidth(const QWidget& pControl, const QString& pText) {
  const QFontMetrics metrics = pControl.fontMetrics();
  int widest = 0;
  for (const QString& line : pText.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The label's text cut: too wide for one line, too many lines, or wrapped beyond its height.
inline void LabelCut(const QWidget& pWindow, const QLabel& pLabel, std::vector<CutCaption>& pCuts) {
  if (pLabel.text().isEmpty() || Qt::mightBeRichText(pLabel.text())) return;
  const QString text = Readable(pLabel.text());
  const QRect room =
      pLabel.contentsRect().adjusted(pLabel.margin(), pLabel.margin(), -pLabel.margin(), -pLabel.margin());
  const QFontMetrics metrics = pLabel.fontMetrics();
  if (pLabel.wordWrap()) {
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | pLabel.alignment(), text);
    if (needed.height() > room.height() + 2)
      pCuts.push_back({Where(pWindow, pLabel), text, needed.height(), room.height()});
    return;
  }
  const int width = TextWidth(pLabel, text);
  if (width > room.width()) pCuts.push_back({Where(pWindow, pLabel), text, width, room.width()});
  const int height = int(text.count('\n') + 1) * metrics.lineSpacing() - metrics.leading();
  if (height > room.height() + 1) pCuts.push_back({Where(pWindow, pLabel), text, height, room.height()});
}

// Every tab of the row shows whole: the row fits its bar (no scroll arrows), and no tab is
// shortened below its caption.
// A column of tabs down the side of its pages must fit the column's height the same way.
inline void TabsCut(const QWidget& pWindow, const QTabBar& pTabs, std::vector<CutCaption>& pCuts) {
  const bool column = pTabs.shape() == QTabBar::RoundedWest || pTabs.shape() == QTabBar::RoundedEast ||
                      pTabs.shape() == QTabBar::TriangularWest || pTabs.shape() == QTabBar::TriangularEast;
  int row = 0;
  QStringList captions;
  for (int tab = 0; tab < pTabs.count(); ++tab) {
    if (!pTabs.isTabVisible(tab)) continue;
    const QString text = Readable(pTabs.tabText(tab));
    const int needed = TextWidth(pTabs, text) + 8;
    if (pTabs.tabRect(tab).width() < needed)
      pCuts.push_back(
          {Where(pWindow, pTabs) + "#" + QString::number(tab), text, needed, pTabs.tabRect(tab).width()});
    row += column ? pTabs.tabRect(tab).height() : pTabs.tabRect(tab).width();
    captions << text;
  }
  const int room = column ? pTabs.height() : pTabs.width();
  if (row > room) pCuts.push_back({Where(pWindow, pTabs), captions.join(" | "), row, room});
}

// The headings of a table's columns on screen, each within its column.
inline void HeadingsCut(const QWidget& pWindow, const QHeaderView& pHeader, std::vector<CutCaption>& pCuts) {
  if (!OnScreen(pHeader) || pHeader.orientation() != Qt::Horizontal || !pHeader.model()) return;
  for (int section = 0; section < pHeader.count(); ++section) {
    if (pHeader.isSectionHidden(section)) continue;
    const QString text = Readable(pHeader.model()->headerData(section, Qt::Horizontal).toString());
    const int needed = TextWidth(pHeader, text) + 8;
    // A column the view has scrolled partly out of sight is not cut: the user scrolls to it.
    const int room = pHeader.sectionSize(section);
    if (!text.isEmpty() && needed > room)
      pCuts.push_back({Where(pWindow, pHeader) + "#" + QString::number(section), text, needed, room});
  }
}

// The program's own captions in a table's cells (a catalogue's names), each within its column.
inline void CellsCut(const QWidget& pWindow, const QTableWidget& pTable, std::vector<CutCaption>& pCuts,
                     const std::function<bool(const QString&)>& pUsers) {
  for (int row = 0; row < pTable.rowCount(); ++row)
    for (int column = 0; column < pTable.columnCount(); ++column) {
      const QTableWidgetItem* cell = pTable.item(row, column);
      if (!cell || pTable.isColumnHidden(column) || pTable.cellWidget(row, column)) continue;
      const QString text = cell->text();
      if (text.isEmpty() || (cell->flags() & Qt::ItemIsEditable) || (pUsers && pUsers(text))) continue;
      // A cell's text has the focus frame's margin on either side.
      int needed = TextWidth(pTable, text) +
                   2 * (pTable.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &pTable) + 1);
      if (!cell->icon().isNull()) needed += pTable.iconSize().isValid() ? pTable.iconSize().width() + 4 : 20;
      const int room = pTable.columnWidth(column);
      if (needed > room)
        pCuts.push_back(
            {Where(pWindow, pTable) + QString("[%1,%2]").arg(row).arg(column), text, needed, room});
    }
}

// A caption that a control stacked above it (a later sibling) covers in part.
inline void CoveredCut(const QWidget& pWindow, const QWidget& pControl, const QString& pText,
                       std::vector<CutCaption>& pCuts) {
  const QWidget* parent = pControl.parentWidget();
  if (!parent || pText.isEmpty()) return;
  const QObjectList& siblings = parent->children();
  const qsizetype own = siblings.indexOf(const_cast<QWidget*>(&pControl));
  for (qsizetype i = own + 1; i < siblings.size(); ++i) {
    const auto* above = qobject_cast<const QWidget*>(siblings[i]);
    // The frame's edge painted over everything lets everything through; a control put exactly in
    // another's place stands in for it.
    if (!above || !above->isVisible() || above->isWindow() ||
        above->testAttribute(Qt::WA_TransparentForMouseEvents) || above->geometry() == pControl.geometry())
      continue;
    const QRect covered = above->geometry() & pControl.geometry();
    // Hidden whole behind another, a caption is not shown at all rather than cut.
    const bool whole = covered.width() * covered.height() * 10 >= pControl.width() * pControl.height() * 9;
    if (covered.width() >= 3 && covered.height() >= 3 && !whole)
      pCuts.push_back({Where(pWindow, pControl) + " under " + Where(pWindow, *above), pText, covered.height(),
                       pControl.height()});
  }
}

// A field or button that reaches out of the tab page it stands on, so that the user sees only
// part of it.
inline void OutsideCut(const QWidget& pWindow, const QWidget& pControl, std::vector<CutCaption>& pCuts) {
  const bool field =
      qobject_cast<const QLineEdit*>(&pControl) || qobject_cast<const QComboBox*>(&pControl) ||
      qobject_cast<const QAbstractSpinBox*>(&pControl) || qobject_cast<const QPushButton*>(&pControl) ||
      qobject_cast<const QCheckBox*>(&pControl) || qobject_cast<const QRadioButton*>(&pControl);
  const QWidget* parent = pControl.parentWidget();
  if (!field || !parent || pControl.isWindow()) return;
  // The pages of a tab control, whose size the control gives them.
  const QWidget* stack = parent->parentWidget();
  if (!stack || !qobject_cast<const QTabWidget*>(stack->parentWidget())) return;
  const QRect room = parent->rect();
  const QRect place = pControl.geometry();
  if (room.contains(place)) return;
  const int needed = std::max(place.right() - room.right(), place.bottom() - room.bottom());
  pCuts.push_back({Where(pWindow, pControl) + " outside " + Where(pWindow, *parent), QString(), needed, 0});
}

// Every caption of the window's controls on screen that its control cannot show whole: labels,
// buttons, check boxes, frames' titles, tab rows, column headings, the current entry of a list
// box, and the caption of a window that draws its own caption strip.
// The cells whose text `pUsers` says the user wrote (a name in the document) may be as long as
// the user made them.
inline std::vector<CutCaption> CutCaptions(QWidget& pWindow,
                                           const std::function<bool(const QString&)>& pUsers = {}) {
  std::vector<CutCaption> cuts;
  // A window that draws its own caption strip shows its icon, then the caption in bold.
  if (const QWidget* strip = pWindow.findChild<QWidget*>("picCaption");
      strip && OnScreen(*strip) && !pWindow.windowTitle().trimmed().isEmpty()) {
    QFont bold = strip->font();
    bold.setBold(true);
    const QString title = pWindow.windowTitle();
    const int needed = QFontMetrics(bold).horizontalAdvance(title) + 4 + 18 + 2;
    if (needed > strip->width())
      cuts.push_back({pWindow.objectName() + "/picCaption", title.trimmed(), needed, strip->width()});
  }
  for (QWidget* control : pWindow.findChildren<QWidget*>()) {
    if (!OnScreen(*control) || control->window() != &pWindow) continue;
    OutsideCut(pWindow, *control, cuts);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      LabelCut(pWindow, *label, cuts);
      if (!Qt::mightBeRichText(label->text())) CoveredCut(pWindow, *label, Readable(label->text()), cuts);
    }
    if (auto* tabs = qobject_cast<QTabBar*>(control)) TabsCut(pWindow, *tabs, cuts);
    if (auto* header = qobject_cast<QHeaderView*>(control)) HeadingsCut(pWindow, *header, cuts);
    if (auto* table = qobject_cast<QTableWidget*>(control)) CellsCut(pWindow, *table, cuts, pUsers);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      const QString text = Readable(button->text());
      if (text.isEmpty()) continue;
      auto* tool = qobject_cast<QToolButton*>(button);
      if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
      const bool check = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
      const int room = check ? CheckRoom(*button) : ButtonRoom(*button);
      const int needed = TextWidth(*button, text);
      if (needed > room) cuts.push_back({Where(pWindow, *button), text, needed, room});
      CoveredCut(pWindow, *button, text, cuts);
    }
    if (auto* box = qobject_cast<QGroupBox*>(control); box && !box->title().isEmpty()) {
      const QString text = Readable(box->title());
      int needed = TextWidth(*box, text) + 16;
      if (box->isCheckable()) needed += box->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
      if (needed > box->width()) cuts.push_back({Where(pWindow, *box), text, needed, box->width()});
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable()) {
      const QString text = Readable(combo->currentText());
      if (text.isEmpty()) continue;
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const int room = combo->style()
                           ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                           .width();
      int needed = TextWidth(*combo, text);
      if (!combo->itemIcon(combo->currentIndex()).isNull()) needed += combo->iconSize().width() + 4;
      if (needed > room) cuts.push_back({Where(pWindow, *combo), text, needed, room});
    }
  }
  return cuts;
}

// The texts of the language files of one language: the program's and every plug-in's.
class LanguageTexts {
 public:
  // Reads `<folder>/<language>.lng` of every folder given; the texts as the user reads them.
  LanguageTexts(const std::vector<std::string>& pFolders, const std::string& pLanguage) {
    for (const std::string& folder : pFolders)
      Read(QString::fromStdString(folder + "/" + pLanguage + ".lng"));
  }

  bool Holds(const QString& pText) const { return texts_.count(pText) > 0; }
  const std::set<QString>& Texts() const { return texts_; }
  // The sections of the files read, in their order of first appearance.
  const std::vector<QString>& Sections() const { return sections_; }

 private:
  void Read(const QString& pPath) {
    QFile file(pPath);
    if (!file.open(QIODevice::ReadOnly)) return;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      const QString trimmed = line.trimmed();
      if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        const QString section = trimmed.mid(1, trimmed.size() - 2);
        if (std::find(sections_.begin(), sections_.end(), section) == sections_.end())
          sections_.push_back(section);
        continue;
      }
      if (trimmed.startsWith(';') || trimmed.startsWith('#')) continue;
      const qsizetype equals = line.indexOf('=');
      if (equals < 0) continue;
      QString text = line.mid(equals + 1);
      if (text.endsWith('\r')) text.chop(1);
      text.replace("\\n", "\n").replace("\\t", "\t").replace("\\\\", "\\");
      const QString readable = Readable(text);
      if (readable.isEmpty()) continue;
      texts_.insert(readable);
      for (const QString& part : readable.split('\n')) texts_.insert(part.trimmed());
    }
  }

  std::set<QString> texts_;
  std::vector<QString> sections_;
};

// What a text shown in one language has of another: the whole text, or one of its lines, being
// a text of the other language's files that this language's files lack; or the mark of a key
// the language file lacks. The texts of `pDocument` (what the user wrote in the document shown)
// are the user's and never count.
inline QString ForeignPart(const QString& pText, const LanguageTexts& pOwn, const LanguageTexts& pOther,
                           const std::set<QString>& pDocument = {}) {
  for (const char* missing : {"No Definido", "No Tag Define"})
    if (pText.contains(missing)) return missing;
  QStringList parts{pText};
  for (const QString& line : pText.split('\n')) parts << line.trimmed();
  for (const QString& part : parts)
    if (part.size() > 1 && pOther.Holds(part) && !pOwn.Holds(part) && !pDocument.count(part)) return part;
  return {};
}

// Every text of an XML file (its elements' texts and CDATA sections, and their lines), trimmed.
inline std::set<QString> DocumentTexts(const QString& pPath) {
  std::set<QString> texts;
  QFile file(pPath);
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader reader(&file);
  while (!reader.atEnd())
    if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace()) {
      const QString text = reader.text().toString().trimmed();
      texts.insert(text);
      for (const QString& line : text.split('\n')) texts.insert(line.trimmed());
    }
  return texts;
}

}  // namespace studio_test
