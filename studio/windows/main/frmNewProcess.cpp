/*
 * Runs the modal dialog that asks for a new process's name and type and hands both back to the
 * caller. CreateNewProcess fills the dialog through Prepare, blocks in exec() and then reads what
 * the last OK or Cancel left in the fields. Aceptar is the only place that sets accepted_ to true,
 * after its checks of name and type have passed; Cancel and reject set it to false. Enter and
 * Escape take the same two routes, through TakeKey, whether a child control or the dialog itself
 * receives the key. The types_ tree read in Prepare serves both to fill the list and to look up
 * the chosen type afterwards.
 */
#include "frmNewProcess.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "com/location.h"
#include "fs/files.h"
#include "lang/LanguageCatalog.h"
#include "list_view.h"
#include "new_process_types.h"
#include "process_name.h"
#include "process_type.h"
#include "ui/ui_services.h"

namespace General = VireoStudio::General;
using VireoStudio::ListView;

namespace {

// The language section of the dialog's texts, and the caption of its messages.
constexpr const char* kSection = "frmNuevoProceso";
constexpr const char* kMessageTitle = "Korvan";
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 32;

// The views of the list, by the keys of the entries of the views menu.
const std::vector<std::pair<const char*, ListView::View>>& Views() {
  // Each key serves three times: as the menu entry's caption, as its object name and as the value
  // tbActions_ButtonMenuClick looks up. Changing one here therefore changes all three together.
  static const std::vector<std::pair<const char*, ListView::View>> views = {
      {"Mosaicos", ListView::LargeIcons},
      {"Iconos", ListView::SmallIcons},
      {"Lista", ListView::List},
      {"Detalles", ListView::Report},
  };
  return views;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The name box selects the proposed name whenever it takes the focus, so that typing replaces it:
// from the start, as far as the name runs without its surrounding blanks.
class NameBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // Done after the base class has handled the focus, because that may set a selection of its
    // own. The length is counted on the QString and not on the UTF-8 bytes, so an accented letter
    // counts once. "Order" followed by two blanks gets its first 5 of 7 characters selected.
    setSelection(0, int(Text(com::Trim(text().toStdString())).size()));
  }
};

}  // namespace

frmNewProcess::frmNewProcess(QWidget* parent) : QDialog(parent) {
  setObjectName("frmNewProcess");
  setModal(true);
  setWindowTitle("New Business Process");
  BuildControls();
}

frmNewProcess::~frmNewProcess() = default;

void frmNewProcess::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  // The toolbar is built before the list, since the handler of the list's selection uses cmdOk_.
  // The event filters come last in this method, because findChildren finds only the controls that
  // exist by then.
  BuildToolbar();
  layout->addWidget(tbActions_);

  auto* nameRow = new QHBoxLayout;
  lblNameProcess_ = new QLabel("Business Process Name:", this);
  lblNameProcess_->setObjectName("lblNameProcess");
  txtBusinessProcessName_ = new NameBox(this);
  txtBusinessProcessName_->setObjectName("txtBusinessProcessName");
  lblNameProcess_->setBuddy(txtBusinessProcessName_);
  nameRow->addWidget(lblNameProcess_);
  nameRow->addWidget(txtBusinessProcessName_, 1);
  layout->addLayout(nameRow);

  lstViewTypeProcess_ = new ListView(this);
  lstViewTypeProcess_->setObjectName("lstViewTypeProcess");
  lstViewTypeProcess_->SetColumns({"Tipo Producto", "Descripción"});
  layout->addWidget(lstViewTypeProcess_, 1);
  // OK can act only with a process type selected.
  connect(lstViewTypeProcess_, &ListView::SelectionChanged, this,
          [this] { cmdOk_->setEnabled(lstViewTypeProcess_->SelectedRow().has_value()); });
  resize(440, 320);

  // The dialog sees Enter and Escape before its controls do; an open menu keeps its own keys.
  for (QWidget* child : findChildren<QWidget*>())
    if (!qobject_cast<QMenu*>(child)) child->installEventFilter(this);
}

void frmNewProcess::BuildToolbar() {
  tbActions_ = new QToolBar(this);
  tbActions_->setObjectName("tbActions");
  tbActions_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The key is the action's first caption and stays its identity: the handler captures it, so a
  // click is still recognised after ChangeLanguage has replaced the caption. Capturing the bare
  // pointer is enough because the keys are string literals.
  const auto button = [&](const char* key, QStyle::StandardPixmap picture) {
    QAction* action = tbActions_->addAction(style()->standardIcon(picture), key);
    action->setObjectName(key);
    connect(action, &QAction::triggered, this, [this, key] { tbActions_ButtonClick(key); });
    return action;
  };
  cmdOk_ = button("Aceptar", QStyle::SP_DialogOkButton);
  tbActions_->addSeparator();
  cmdCancel_ = button("Cancelar", QStyle::SP_DialogCancelButton);
  tbActions_->addSeparator();
  auto* views = new QMenu(this);
  views->setObjectName("mnuVistas");
  for (const auto& [key, view] : Views()) {
    QAction* entry = views->addAction(key);
    entry->setObjectName(key);
    // The capture is written key = key because a structured binding cannot be captured by its
    // plain name before C++20.
    connect(entry, &QAction::triggered, this, [this, key = key] { tbActions_ButtonMenuClick(key); });
  }
  cmdViews_ = button("Vistas", QStyle::SP_FileDialogDetailedView);
  cmdViews_->setMenu(views);
  if (auto* drop = qobject_cast<QToolButton*>(tbActions_->widgetForAction(cmdViews_)))
    drop->setPopupMode(QToolButton::MenuButtonPopup);
}

bool frmNewProcess::CreateNewProcess(std::string& pName, std::string& pType) {
  return com::WithLocation(" frmNuevoProceso.CreateNewProcess() ", [&] {
    Prepare(pName);
    // Blocks until Aceptar or Cancel calls done(). The outcome is then taken from accepted_, not
    // from the value exec() returns.
    exec();
    pName = name_;
    // The markup is looked up only after an accepted dialog, in the same types_ that filled the
    // list, so typeId_ is an id that was offered there.
    pType = accepted_ ? com::WithLocation(" frmNuevoProceso.SetTypeProcess() ",
                                          [&] { return VireoStudio::SetTypeProcess(types_, typeId_); })
                      : std::string();
    return accepted_;
  });
}

void frmNewProcess::Prepare(const std::string& pName) {
  // Reading the template comes first: if it raises, the list, the texts and the name box are still
  // untouched.
  types_ = VireoStudio::DocGetTypes();
  FillTypes();
  ChangeLanguage();
  txtBusinessProcessName_->setText(Text(pName));
  // The text must be in the box before it gets the focus, because NameBox selects on focus-in.
  // While the window is not active yet, Qt keeps the request and gives the focus on activation.
  txtBusinessProcessName_->setFocus();
}

void frmNewProcess::FillTypes() {
  lstViewTypeProcess_->Clear();
  Image16_.clear();
  Image32_.clear();
  const std::vector<VireoStudio::ProcessTypeEntry> entries =
      VireoStudio::ListProcessTypes(types_, cCustomize().GetPathImagesVerticals());
  for (size_t i = 0; i < entries.size(); ++i) {
    // Icon keys count from 1, so the entry at index 0 has its pictures under "K1". The list item
    // itself carries the type's id, which Aceptar reads back as typeId_.
    const std::string key = "K" + std::to_string(i + 1);
    Image16_[key] = LoadIcon(entries[i].icon16, false);
    Image32_[key] = LoadIcon(entries[i].icon32, true);
    // A type the language names ("Type" and its id) is described in the interface's language.
    const std::string description =
        VireoStudio::General::LanguageText("frmNuevoProceso", "Type" + entries[i].id, entries[i].description);
    lstViewTypeProcess_->AddItem(Text(entries[i].id), Text(entries[i].id), {Text(description)},
                                 QIcon(Image16_[key]), QIcon(Image32_[key]));
  }
  // The only type there is needs no choosing.
  if (lstViewTypeProcess_->Count() == 1) lstViewTypeProcess_->Select(0);
  // Set here directly, without relying on the list to have reported a change: an empty template,
  // for one, leaves nothing to select, and OK must then be disabled.
  cmdOk_->setEnabled(lstViewTypeProcess_->SelectedRow().has_value());
}

// A type whose icon cannot be loaded gets the default icon, so that a missing or damaged icon
// file (or a path naming no regular file) never keeps the user from making a process; without a default icon
// it shows none.
QPixmap frmNewProcess::LoadIcon(const std::string& pPath, bool pLarge) const {
  const int size = pLarge ? kLargeIcon : kSmallIcon;
  QPixmap picture;
  // A pipe or a device in an icon's place would keep the picture's reading waiting for ever.
  if (fs::KindOfFile(pPath) != fs::FileKind::Regular || !picture.load(Text(pPath)))
    if (!picture.load(Text(VireoStudio::DefaultProcessTypeIcon(pLarge)))) return QPixmap();
  // The proportions are kept, so a picture of 64 by 32 becomes 32 by 16 as a large icon, not a
  // stretched square.
  if (picture.size() != QSize(size, size))
    picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return picture;
}

void frmNewProcess::ChangeLanguage() {
  com::WithLocation(" frmNuevoProceso.ChangeLanguage() ", [&] {
    LanguageCatalog catalog;
    if (!General::LoadCurrentLanguage(catalog)) return;
    const auto apply = [&](const char* key, const std::function<void(const QString&)>& put) {
      ApplyText(catalog, kSection, key, [&](const std::string& text) { put(Text(text)); });
    };
    apply("Caption", [&](const QString& text) { setWindowTitle(text); });
    apply("lblNameProcess", [&](const QString& text) { lblNameProcess_->setText(text); });
    ApplyText(catalog, kSection, "msgboxSelectProcessType", msgboxSelectProcessType_);
    ApplyText(catalog, kSection, "msgboxInsertProcessName", msgboxInsertProcessName_);
    ApplyText(catalog, kSection, "msgboxProcessNameControl", msgboxProcessNameControl_);
    ApplyText(catalog, kSection, "msgboxProcessNameCharacter", msgboxProcessNameCharacter_);
    for (auto [action, caption, tip] : {std::tuple{cmdOk_, "mnuOk", "mnuOkToolTip"},
                                        std::tuple{cmdCancel_, "mnuCancel", "mnuCancelToolTip"},
                                        std::tuple{cmdViews_, "mnuViews", "mnuViewsTooTip"}}) {
      apply(caption, [&](const QString& text) { action->setText(text); });
      apply(tip, [&](const QString& text) { action->setToolTip(text); });
    }
    apply("lstViewTypeProcessToolTip", [&](const QString& text) { lstViewTypeProcess_->setToolTip(text); });
    QStringList headings{"Tipo Producto", "Descripción"};
    // Builds the keys "lstViewTypeProcessHeading0" and "lstViewTypeProcessHeading1". The list
    // starts with the designed headings and each callback replaces one entry, so SetColumns is
    // given both columns at once.
    for (int column = 0; column < int(headings.size()); ++column)
      apply(("lstViewTypeProcessHeading" + std::to_string(column)).c_str(),
            [&](const QString& text) { headings[column] = text; });
    lstViewTypeProcess_->SetColumns(headings);
  });
}

void frmNewProcess::tbActions_ButtonClick(const std::string& pKey) {
  if (pKey == "Aceptar")
    Aceptar();
  else if (pKey == "Cancelar")
    Cancel();
}

void frmNewProcess::tbActions_ButtonMenuClick(const std::string& pKey) {
  for (const auto& [key, view] : Views())
    if (pKey == key) lstViewTypeProcess_->SetView(view);
}

// Checks the name first, then its characters, then the type. A failed check shows its message and
// returns with the dialog still open and name_ and typeId_ unchanged.
void frmNewProcess::Aceptar() {
  General::ReportingErrors(" frmNuevoProceso.Aceptar() ", [&] {
    accepted_ = false;
    if (txtBusinessProcessName_->text().isEmpty()) {
      Inform(msgboxInsertProcessName_);
      txtBusinessProcessName_->setFocus();
      return;
    }
    const std::string name = txtBusinessProcessName_->text().toStdString();
    if (const std::optional<VireoStudio::ControlCharacter> control =
            VireoStudio::FirstControlCharacter(name)) {
      // With the word "character" and position 3, the message ends in "(character 3)", after the
      // refusal and the code point.
      Inform(msgboxProcessNameControl_ + " " + VireoStudio::CodePointText(control->codePoint) + " (" +
             msgboxProcessNameCharacter_ + " " + std::to_string(control->position) + ")");
      txtBusinessProcessName_->setFocus();
      return;
    }
    const std::optional<int> row = lstViewTypeProcess_->SelectedRow();
    // A selected row whose text is empty is refused like no selection at all.
    if (!row || lstViewTypeProcess_->Text(*row).isEmpty()) {
      Inform(msgboxSelectProcessType_);
      return;
    }
    name_ = name;
    typeId_ = lstViewTypeProcess_->Key(*row).toStdString();
    accepted_ = true;
    done(QDialog::Accepted);
  });
}

void frmNewProcess::Cancel() {
  accepted_ = false;
  done(QDialog::Rejected);
}

// QDialog calls this for its own ways of closing. Cancel ends in done() and not in reject(), so
// the two do not call each other in a circle.
void frmNewProcess::reject() { Cancel(); }

void frmNewProcess::Inform(const std::string& pText) const {
  // Without a UI service the message is dropped, and the caller still returns as after a shown
  // one.
  if (ui::UiServices* ui = General::CurrentServices().ui) ui->Inform(kMessageTitle, pText);
}

bool frmNewProcess::TakeKey(int pKey) {
  switch (pKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter is OK, and does nothing while OK cannot act.
      if (cmdOk_->isEnabled()) Aceptar();
      // Enter counts as handled even while OK is disabled; otherwise it would go on to the focused
      // control or to QDialog's own handling of Enter.
      return true;
    case Qt::Key_Escape:
      Cancel();
      return true;
    default:
      return false;
  }
}

bool frmNewProcess::eventFilter(QObject* watched, QEvent* event) {
  // The event type is tested before the cast, which is valid only for key events. Returning true
  // keeps the key from the control, so it is not acted on twice.
  if (event->type() == QEvent::KeyPress && TakeKey(static_cast<QKeyEvent*>(event)->key())) return true;
  return QDialog::eventFilter(watched, event);
}

void frmNewProcess::keyPressEvent(QKeyEvent* event) {
  // Covers key presses that reach the dialog itself, which the filter on its children does not
  // see.
  if (!TakeKey(event->key())) QDialog::keyPressEvent(event);
}
