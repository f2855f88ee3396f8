/*
 * Runs the wizard's main window: the selected tree node decides what the list shows, and node and
 * row together decide which commands and which palette document are available. Tools, double
 * clicks and the Enter key all end in ToolBar_ButtonClick, which opens a dialog, changes the store
 * or switches the view. The tree is filled with its signals blocked, so TreeStyles_NodeClick is
 * the one place that reads rows into the list, and it also renews the file watches. Changes on
 * disk come back through the watcher and a short timer to RefreshAfterSave.
 */
#include "frmGeneral.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <filesystem>

#include "FieldPalette.h"
#include "TemplateFiles.h"
#include "WordHost.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "dialog_look.h"
#include "dialog_settings.h"
#include "frame_errors.h"
#include "lang/LanguageCatalog.h"
#include "ui/ui_services.h"
#include "widget_colours.h"
#include "wizard_tools.h"

namespace styler {

namespace {

// Serves both as the window's object name and as the section of the language file its texts are
// read from.
constexpr const char* kWindowName = "frmGeneral";
// How long the list waits after the last change in the style folder before it is read again,
// so that one save of the word processor (temporary file, rename) refreshes it once.
constexpr int kRefreshDelayMs = 150;

// The constructor enters these keys into messages_, and ApplyTexts fills in only keys already
// there; a message missing from this table stays "" in Message().
const char* const kMessageKeys[] = {"MsgTitle",
                                    "MsgEditLanguage",
                                    "MsgDeleteLanguage",
                                    "MsgNewStyleExit",
                                    "MsgNewLanguageExist",
                                    "MsgEditStyle",
                                    "MsgDeleteStyle",
                                    "MsgCloseWord",
                                    "MsgLanguageNameInvalid",
                                    "MsgStyleNameInvalid",
                                    "MsgCloseApplication",
                                    "MsgExit",
                                    "MsgLoadWord"};

QString Text(const std::string& pText) { return QString::fromStdString(pText); }

std::string DataText(const QTreeWidgetItem& pItem, int pRole) {
  return pItem.data(0, pRole).toString().toStdString();
}

}  // namespace

// The order matters: ConnectEvents needs the controls, and Form_Load needs both the controls and
// the connections, because selecting the first node there fills the list through a signal.
frmGeneral::frmGeneral(ui::UiServices& pUi, WordHost& pWord, QWidget* pParent)
    : QDialog(pParent), ui_(pUi), word_(pWord) {
  setObjectName(kWindowName);
  setWindowTitle("Documentation Styles");
  for (const char* key : kMessageKeys) messages_[key];
  BuildControls();
  ConnectEvents();
  ShowDialog = [this](const DialogRequest& pRequest) { RunDialog(pRequest); };
  Form_Load();
}

frmGeneral::~frmGeneral() = default;

void frmGeneral::BuildControls() {
  ToolBar = new QWidget(this);
  ToolBar->setObjectName("ToolBar");
  // Without this the widget would not paint its own background, and a palette colour set on it by
  // the skin would not show.
  ToolBar->setAutoFillBackground(true);
  tools_ = std::make_unique<WizardTools>(*ToolBar);
  auto* toolLayout = new QHBoxLayout(ToolBar);
  toolLayout->setContentsMargins(0, 0, 0, 0);
  toolLayout->addWidget(&tools_->Band());
  Splitter = new QSplitter(Qt::Horizontal, this);
  Splitter->setObjectName("Splitter");
  TreeStyles = new QTreeWidget(Splitter);
  TreeStyles->setObjectName("TreeStyles");
  TreeStyles->setHeaderHidden(true);
  TreeStyles->setContextMenuPolicy(Qt::CustomContextMenu);
  list_ = new WizardList(Splitter);
  ListV = &list_->Details();
  Splitter->setStretchFactor(1, 3);
  cmdFinish = new QPushButton("Finish", this);
  cmdFinish->setObjectName("cmdFinish");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdFinish);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ToolBar);
  layout->addWidget(Splitter, 1);
  layout->addLayout(buttons);
  palette_ = new FieldPalette(word_, this);
  watcher_ = new QFileSystemWatcher(this);
  refresh_ = new QTimer(this);
  // Starting a running timer restarts it, so a burst of changes gives one timeout: changes at 0,
  // 50 and 120 ms lead to a single refresh at 270 ms.
  refresh_->setSingleShot(true);
  refresh_->setInterval(kRefreshDelayMs);
  Splitter->setSizes({220, 880});
  resize(1240, 520);
}

void frmGeneral::ConnectEvents() {
  for (QAction* tool : tools_->Tools()) {
    connect(tool, &QAction::triggered, this,
            [this, tool] { ToolBar_ButtonClick(tool->objectName().toStdString()); });
  }
  // Finish only asks the window to close; the exit question is put in closeEvent, so each way of
  // closing meets it.
  connect(cmdFinish, &QPushButton::clicked, this, &QWidget::close);
  connect(TreeStyles, &QTreeWidget::itemSelectionChanged, this, &frmGeneral::TreeStyles_NodeClick);
  connect(TreeStyles, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    if (QMenu* menu = TreePopup()) menu->popup(TreeStyles->viewport()->mapToGlobal(pos));
  });
  TreeStyles->installEventFilter(this);
  for (QAbstractItemView* view :
       {static_cast<QAbstractItemView*>(ListV), static_cast<QAbstractItemView*>(&list_->Icons())}) {
    connect(view, &QAbstractItemView::doubleClicked, this, &frmGeneral::ListV_DblClick);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& pos) {
      if (QMenu* menu = ListPopup()) menu->popup(view->viewport()->mapToGlobal(pos));
    });
    view->installEventFilter(this);
  }
  // The connection belongs to the selection model ListV has now; giving ListV another model later
  // would leave the commands without updates.
  connect(ListV->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmGeneral::EnabledButtons);
  // The no-argument start is picked by qOverload; the changed path the signal carries is dropped,
  // since a refresh reads the whole list again.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, refresh_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::fileChanged, refresh_, qOverload<>(&QTimer::start));
  connect(refresh_, &QTimer::timeout, this, &frmGeneral::RefreshAfterSave);
  palette_->SetCodeClicked = [this] {
    Trapped("objBtSetCode_Click", [this] { Show(palette_->InsertFunctionField()); });
  };
}

// An error ends the body at the failing step and the later ones do not run, so what others depend
// on comes first: the store before the template files and the tree, the current language before
// ChangeLanguage.
void frmGeneral::Form_Load() {
  Trapped("Form_Load", [this] {
    ChangeSettings();
    const cCustomize settings;
    store_ = std::make_unique<StyleStore>(StylePaths::From(settings.GetWordDocumentationPath()),
                                          [this](const std::string& pPath) { return word_.IsOpen(pPath); });
    // The template files are built on the store object itself. files_ is declared after store_ in
    // the class and is therefore destroyed before it; keep that order.
    files_ = std::make_unique<TemplateFiles>(*store_, word_);
    currentLanguage_ = settings.GetCurrentLanguage();
    store_->LoadFunctionDefinitions();
    LoadTreeStyles();
    ChangeLanguage();
    // Selecting the node emits itemSelectionChanged, which runs TreeStyles_NodeClick and so fills
    // the list for the first time.
    if (TreeStyles->topLevelItemCount() > 0) TreeStyles->setCurrentItem(TreeStyles->topLevelItem(0));
    EnabledButtons();
  });
}

// ---- The tree

void frmGeneral::LoadTreeStyles() {
  Trapped("LoadTreeStyles", [this] {
    // Clearing and filling would otherwise run TreeStyles_NodeClick on a half-built tree. As a
    // result the list does not follow a reload by itself: the caller has to select a node
    // afterwards.
    const QSignalBlocker quiet(TreeStyles);
    TreeStyles->clear();
    QStyle* look = style();
    for (const LanguageNode& language : store_->LoadTreeStyles()) {
      auto* node = new QTreeWidgetItem(TreeStyles, {Text(language.id)});
      // A language's key is its id and a style's key is "language/style", so style "Basic" under
      // "EN" has the key "EN/Basic". The store's load calls and the template dialog's folder both
      // use these keys.
      node->setData(0, kKeyRole, Text(language.id));
      node->setData(0, kTagRole, "FOLDER");
      node->setIcon(0, look->standardIcon(QStyle::SP_DirClosedIcon));
      for (const std::string& styleId : language.styles) {
        auto* child = new QTreeWidgetItem(node, {Text(styleId)});
        child->setData(0, kKeyRole, Text(language.id + "/" + styleId));
        child->setData(0, kTagRole, "STYLE");
        child->setIcon(0, look->standardIcon(QStyle::SP_FileDialogDetailedView));
      }
    }
    TreeStyles->expandAll();
  });
}

// Searches the whole tree, languages and styles alike, for an exact key and selects the first
// match. Returns false and leaves the selection alone when no node has the key.
bool frmGeneral::SelectNode(const std::string& pKey) {
  for (QTreeWidgetItemIterator it(TreeStyles); *it; ++it) {
    if (DataText(**it, kKeyRole) != pKey) continue;
    TreeStyles->setCurrentItem(*it);
    // setCurrentItem signals nothing when the node was already selected, so the list is read
    // explicitly here to show fresh content in that case too.
    TreeStyles_NodeClick();
    return true;
  }
  return false;
}

QTreeWidgetItem* frmGeneral::SelectedNode() const {
  // The selection is asked rather than the current item, because a tree can have a current item
  // while nothing is selected.
  const QList<QTreeWidgetItem*> items = TreeStyles->selectedItems();
  return items.isEmpty() ? nullptr : items.front();
}

std::string frmGeneral::SelectedTag() const {
  const QTreeWidgetItem* node = SelectedNode();
  // Tags are brought to one letter case here, which lets the callers compare with "FOLDER" and
  // "STYLE"; an empty result means no node or a node without a tag.
  return node ? UpperId(DataText(*node, kTagRole)) : std::string();
}

std::string frmGeneral::SelectedNodeText() const {
  const QTreeWidgetItem* node = SelectedNode();
  return node ? node->text(0).toStdString() : std::string();
}

std::string frmGeneral::SelectedNodeKey() const {
  const QTreeWidgetItem* node = SelectedNode();
  return node ? DataText(*node, kKeyRole) : std::string();
}

// A style node lists its templates and a language node its styles; with no node selected the rows
// stay as they are. The list is emptied before the store is asked, so a failing read does not
// leave another node's rows on display. EnabledButtons comes last because it looks at the row
// selection the new content left.
void frmGeneral::TreeStyles_NodeClick() {
  Trapped("TreeStyles_NodeClick", [this] {
    const std::string tag = SelectedTag();
    const std::string key = SelectedNodeKey();
    if (tag == "STYLE") {
      LimpiarListV();
      for (const TemplateRow& row : store_->LoadTemplates(key)) list_->AddTemplateRow(row);
    } else if (tag == "FOLDER") {
      LimpiarListV();
      for (const StyleRow& row : store_->LoadStyles(key)) list_->AddStyleRow(row);
    }
    AjustarColumnasListV();
    WatchStyleFolder();
    EnabledButtons();
  });
}

// Gives keyboard users a starting node when the tree is entered with nothing selected; an existing
// selection is kept.
void frmGeneral::TreeStyles_GotFocus() {
  if (TreeStyles->topLevelItemCount() > 0 && !SelectedNode()) {
    TreeStyles->setCurrentItem(TreeStyles->topLevelItem(0));
  }
}

void frmGeneral::SeleccionarTreeView() { TreeStyles_NodeClick(); }

QMenu* frmGeneral::TreePopup() const {
  const std::string tag = SelectedTag();
  if (tag == "FOLDER") return tools_->Popup("ID_popLanguageStyle");
  if (tag == "STYLE") return tools_->Popup("ID_popStyle");
  // Only empty space in the tree, with no node selected, offers the language menu; a node with any
  // other tag gets no menu.
  return SelectedNode() ? nullptr : tools_->Popup("ID_popLanguage");
}

// ---- The list

void frmGeneral::LimpiarListV() { list_->Clear(); }

void frmGeneral::AjustarColumnasListV() { list_->FitColumns(); }

std::optional<ListRow> frmGeneral::ObtenerItemSeleccionado() const { return list_->Selected(); }

QMenu* frmGeneral::ListPopup() const {
  const std::optional<ListRow> row = ObtenerItemSeleccionado();
  // Rows that stand for styles have no menu. A template row gets the assign menu while it has no
  // file and the edit menu once it has one.
  if (!row || UpperId(row->tag) == "STYLE") return nullptr;
  return tools_->Popup(row->file.empty() ? "ID_popAsignTemplate" : "ID_popEditTemplate");
}

// Also run by Enter in the list. It calls the command directly without looking at whether its tool
// is enabled, so the row is checked here.
void frmGeneral::ListV_DblClick() {
  const std::optional<ListRow> row = ObtenerItemSeleccionado();
  if (!row || UpperId(row->tag) == "STYLE") return;
  ToolBar_ButtonClick(row->file.empty() ? "ID_ASIGNFILETOTEMPLATE" : "ID_EDITFILE");
}

// Valid only while a style node is selected, since language and style are taken from the
// selection; EnabledButtons tests the tag before calling it.
std::string frmGeneral::TemplatePath(const ListRow& pRow) const {
  const auto [language, styleId] = SelectedStyle();
  return store_->StyleFolder(language, styleId) + "/" + pRow.file;
}

void frmGeneral::EnabledButtons() {
  // Everything is switched off first and then only what the selection permits is switched on, so
  // no command stays enabled from an earlier selection.
  for (const std::string& command : WizardTools::Commands()) tools_->Tool(command)->setEnabled(false);
  const std::string tag = SelectedTag();
  const std::optional<ListRow> row = ObtenerItemSeleccionado();
  if (tag.empty() && !SelectedNode()) tools_->Tool("ID_NewLanguage")->setEnabled(true);
  if (tag == "FOLDER") {
    for (const char* id :
         {"ID_NewLanguage", "ID_EditLanguage", "ID_DeleteLanguage", "ID_DuplicateLanguage", "ID_NewStyle"})
      tools_->Tool(id)->setEnabled(true);
  }
  if (tag == "STYLE") {
    tools_->Tool("ID_EditStyle")->setEnabled(true);
    tools_->Tool("ID_DeleteStyle")->setEnabled(true);
  }
  // Assigning needs a template row, and editing needs one that already has a file. A row of a
  // style list satisfies neither.
  const bool templateRow = SelectedNode() && row && UpperId(row->tag) != "STYLE";
  if (templateRow) tools_->Tool("ID_ASIGNFILETOTEMPLATE")->setEnabled(true);
  const bool withFile = templateRow && !row->file.empty();
  if (withFile) tools_->Tool("ID_EDITFILE")->setEnabled(true);
  // The palette gets a path only for a template with a file under a style node; otherwise the
  // empty string takes the previous document away from it.
  palette_->SetDocument(withFile && tag == "STYLE" ? TemplatePath(*row) : std::string());
  palette_->EnabledCommandBar(withFile && tag == "STYLE");
}

// The word processor saves by writing a new file and renaming it over the old one: the style
// folder and its documents are watched, and the list is read again once the saving is over.
void frmGeneral::WatchStyleFolder() {
  // The old watches go first, so only the selected style's folder is followed. The emptiness tests
  // are there because Qt warns when removePaths gets an empty list.
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (SelectedTag() != "STYLE") return;
  const auto [language, styleId] = SelectedStyle();
  const std::string folder = store_->StyleFolder(language, styleId);
  // With the error code a folder that is missing or cannot be read is reported through the value
  // instead of an exception, and simply goes unwatched.
  std::error_code failed;
  if (!std::filesystem::is_directory(folder, failed)) return;
  watcher_->addPath(Text(folder));
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
    // Watching the folder reports files that appear, vanish or are renamed; a document rewritten
    // in place is noticed through its own watch. Qt stops watching a file once it is removed or
    // replaced, which is why each refresh sets the watches anew through TreeStyles_NodeClick.
    if (entry.is_regular_file(failed)) watcher_->addPath(Text(entry.path().string()));
  }
}

void frmGeneral::RefreshAfterSave() {
  // The row has to be remembered before TreeStyles_NodeClick empties the list; it is found again
  // by its key, as its position may have changed.
  const std::optional<ListRow> row = ObtenerItemSeleccionado();
  TreeStyles_NodeClick();
  if (row) list_->Select(row->key);
  palette_->RefreshParagraphs();
}

// ---- Commands

void frmGeneral::ToolBar_ButtonClick(const std::string& pId) {
  Trapped("ToolBar_ButtonClick", [&] {
    // The id is brought to one letter case once, so tool names such as "ID_NewStyle" match these
    // literals. The ids differ from one another, so at most one command runs, and an unknown id
    // does nothing.
    const std::string id = UpperId(pId);
    if (id == "ID_NEWLANGUAGE") OpenDialog("frmLanguage", "NEW");
    if (id == "ID_EDITLANGUAGE") OpenDialog("frmLanguage", "EDIT");
    if (id == "ID_DUPLICATELANGUAGE") OpenDialog("frmLanguage", "DUPLICATE");
    if (id == "ID_DELETELANGUAGE") DeleteLanguage();
    if (id == "ID_NEWSTYLE") OpenDialog("frmStyle", "NEW");
    if (id == "ID_EDITSTYLE") OpenDialog("frmStyle", "EDIT");
    if (id == "ID_DELETESTYLE") DeleteStyle();
    if (id == "ID_ASIGNFILETOTEMPLATE") OpenTemplateDialog();
    if (id == "ID_EDITFILE") EditTemplateFile();
    if (WizardTools::IsViewSwitch(id)) ChangeView(id);
  });
}

void frmGeneral::ChangeView(const std::string& pUpperId) {
  const QAction* tool = tools_->Tool(pUpperId);
  // A click that leaves the tool unchecked is not a request for its view.
  if (!tool || !tool->isChecked()) return;
  static const std::map<std::string, WizardList::View> views = {
      {"ID_ICONOSGRANDES", WizardList::View::LargeIcons},
      {"ID_ICONOSPEQUENOS", WizardList::View::SmallIcons},
      {"ID_LISTA", WizardList::View::List},
      {"ID_DETALLE", WizardList::View::Details}};
  // at() throws for an id without an entry, so an id added to WizardTools::IsViewSwitch needs one
  // in this map as well.
  list_->SetView(views.at(pUpperId));
  RefreshAfterSave();
}

void frmGeneral::OpenDialog(const char* pForm, const char* pMode) {
  // ShowDialog is a replaceable function and may be empty, in which case the command does nothing.
  if (ShowDialog) ShowDialog(DialogRequest{pForm, pMode, {}, {}});
}

void frmGeneral::OpenTemplateDialog() {
  const std::optional<ListRow> row = ObtenerItemSeleccionado();
  if (!row || !ShowDialog) return;
  ShowDialog(DialogRequest{"frmTemplate", "ASIGN", row->file, row->text});
}

// ---- Texts, colours and closing

void frmGeneral::ChangeLanguage() {
  const std::string folder = LanguagesPath();
  LanguageCatalog texts;
  if (!cCustomize().ExistLanguageInDisk(currentLanguage_, folder) ||
      !texts.LoadLanguage(currentLanguage_, folder)) {
    return;
  }
  ApplyTexts(texts);
}

void frmGeneral::ApplyTexts(const LanguageCatalog& pTexts) {
  ApplyText(pTexts, kWindowName, "Caption", [this](const std::string& text) { setWindowTitle(Text(text)); });
  ApplyText(pTexts, kWindowName, "cmdFinish",
            [this](const std::string& text) { cmdFinish->setText(Text(text)); });
  for (QAction* tool : tools_->Tools()) {
    ApplyText(pTexts, kWindowName, tool->objectName().toStdString(), [this, tool](const std::string& text) {
      dialogs::SetToolCaption(*ToolBar, tool->objectName().toStdString(), Text(text));
    });
  }
  // Messages are assigned directly, without ApplyText, so whatever GetText returns replaces the
  // earlier text.
  for (auto& [key, text] : messages_) text = pTexts.GetText(kWindowName, key);
  for (int column = 0; column < ListV->columnCount(); ++column) {
    // The language file counts columns from 1: column 0 takes its header from "ListVHeader1".
    ApplyText(pTexts, kWindowName, "ListVHeader" + std::to_string(column + 1),
              [this, column](const std::string& text) { ListV->headerItem()->setText(column, Text(text)); });
  }
}

void frmGeneral::ChangeSettings() {
  const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
  if (!colours) return;
  dialogs::ApplyColours(*this, *colours,
                        {{dialogs::SkinColour::Font, "cmdFinish"},
                         {dialogs::SkinColour::Toolbar, "ToolBar"},
                         {dialogs::SkinColour::Tab, "Splitter"},
                         {dialogs::SkinColour::Button, "cmdFinish"}});
  // The toolbar's text takes the skin's toolbar font colour, which the dialogs' colours do not hold.
  const std::optional<cSkin> skin = cCustomize().GetSkin();
  // A negative colour, also used here when there is no skin, leaves the toolbar's text colour as
  // it is.
  const int32_t toolbarFont = skin ? skin->GetToolbarColorFont() : -1;
  if (toolbarFont >= 0)
    VireoStudio::SetWidgetColour(*ToolBar, {QPalette::ButtonText, QPalette::WindowText}, toolbarFont);
}

std::string frmGeneral::Message(const std::string& pKey) const {
  const auto found = messages_.find(pKey);
  return found == messages_.end() ? std::string() : found->second;
}

// Asks the exit question once. On any answer but Ok the event is ignored and both window and
// palette stay open. On Ok, QDialog::closeEvent calls reject() on the visible dialog, and exiting_
// is what makes reject() finish there instead of calling close() again.
void frmGeneral::closeEvent(QCloseEvent* event) {
  if (!exiting_) {
    ui::Message question;
    question.icon = ui::Icon::Question;
    question.buttons = ui::Buttons::OkCancel;
    question.caption = Message("MsgTitle");
    question.text = Message("MsgExit");
    if (ui_.ShowMessage(question) != ui::Answer::Ok) {
      event->ignore();
      return;
    }
    exiting_ = true;
  }
  palette_->close();
  QDialog::closeEvent(event);
}

// Escape closes the window the way the Finish button does, through the exit question.
void frmGeneral::reject() {
  if (exiting_) {
    QDialog::reject();
  } else {
    close();
  }
}

bool frmGeneral::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TreeStyles && event->type() == QEvent::FocusIn) TreeStyles_GotFocus();
  // The commands are worked out again when focus leaves the tree, as it does when the user moves
  // on to the list.
  if (watched == TreeStyles && event->type() == QEvent::FocusOut) EnabledButtons();
  if (watched != TreeStyles && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ListV_DblClick();
      // Reporting the key as handled keeps it from reaching the dialog, where Enter would press
      // the default button and could start closing the window.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace styler
