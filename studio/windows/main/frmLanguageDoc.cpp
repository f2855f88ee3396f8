/*
 * Builds and runs a modal list editor over a LanguageList, which holds the languages element and
 * is changed at once by each command. Toolbar buttons, a double click and keys pressed in the tree
 * end in the same click handlers, and after a change FillList rebuilds the tree from the list. Row
 * number and entry index are therefore the same number, and the handlers rely on that to find the
 * selected entry. OK, Cancel, Escape and the window's close meet in Close, which records the
 * outcome, plays the fade and ends the dialog.
 */
#include "frmLanguageDoc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <utility>
#include <vector>

#include "FormEx.h"
#include "General.h"
#include "cCustomize.h"
#include "caption_bar.h"
#include "dialog_place.h"
#include "fadeable_widget.h"
#include "lang/LanguageCatalog.h"
#include "ui/ui_services.h"
#include "widget_colours.h"

namespace General = VireoStudio::General;

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

constexpr int kCloseSpeed = 250;

// The object name is also the key under which ChangeLanguage looks up the button's tooltip, so
// renaming a button here cuts it off from its translation.
QToolButton* CommandButton(const char* name, const QIcon& icon, QWidget& parent) {
  auto* button = new QToolButton(&parent);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setAutoRaise(true);
  return button;
}

QFrame* Panel(const char* name, QWidget& parent) {
  auto* panel = new QFrame(&parent);
  panel->setObjectName(name);
  return panel;
}

}  // namespace

// The order matters: FillList, reached through Form_Load, reads list_ and writes to the tree, so
// both must exist by then.
frmLanguageDoc::frmLanguageDoc(xml::Node pLanguages, QWidget* parent) : QDialog(parent) {
  setObjectName("frmLanguageDoc");
  setWindowFlag(Qt::FramelessWindowHint);
  setModal(true);
  setWindowTitle("Languages Manager");
  com::WithLocation(" frmLanguageDoc.Form_Load() ", [&] {
    list_ = std::make_unique<VireoStudio::LanguageList>(std::move(pLanguages));
    BuildControls();
    Form_Load();
  });
}

frmLanguageDoc::~frmLanguageDoc() = default;

void frmLanguageDoc::BuildControls() {
  // Filled before any button is made, because cmdSetAsDefault_ and later FillList read it with
  // operator[], which would quietly insert an empty icon for a missing key.
  imgIconos_["SELECTED"] = style()->standardIcon(QStyle::SP_DialogApplyButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 6);
  layout->setSpacing(4);
  layout->addWidget(new VireoStudio::CaptionBar(*this));

  panelToolBar_ = Panel("panelToolBar", *this);
  auto* tools = new QHBoxLayout(panelToolBar_);
  tools->setContentsMargins(2, 2, 2, 2);
  cmdNew_ = CommandButton("cmdNew", style()->standardIcon(QStyle::SP_FileIcon), *panelToolBar_);
  cmdSetAsDefault_ = CommandButton("cmdSetAsDefault", imgIconos_["SELECTED"], *panelToolBar_);
  cmdDelete_ = CommandButton("cmdDelete", style()->standardIcon(QStyle::SP_TrashIcon), *panelToolBar_);
  for (QToolButton* button : {cmdNew_, cmdSetAsDefault_, cmdDelete_}) tools->addWidget(button);
  tools->addStretch();
  layout->addWidget(panelToolBar_);

  panelLanguage_ = Panel("panelLanguage", *this);
  auto* listLayout = new QVBoxLayout(panelLanguage_);
  listLayout->setContentsMargins(4, 4, 4, 4);
  TreeLanguages_ = new QTreeWidget(panelLanguage_);
  TreeLanguages_->setObjectName("TreeLanguages");
  TreeLanguages_->setHeaderHidden(true);
  TreeLanguages_->setRootIsDecorated(false);
  // Lets eventFilter see the tree's keys before the tree handles them.
  TreeLanguages_->installEventFilter(this);
  listLayout->addWidget(TreeLanguages_);
  layout->addWidget(panelLanguage_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 0, 6, 0);
  buttons->addStretch();
  cmdOk_ = new QPushButton("OK", this);
  cmdOk_->setObjectName("cmdOk");
  cmdCancel_ = new QPushButton("Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");
  buttons->addWidget(cmdOk_);
  buttons->addWidget(cmdCancel_);
  layout->addLayout(buttons);
  new FormEx(*this);
  resize(280, 300);

  connect(cmdNew_, &QToolButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdSetAsDefault_, &QToolButton::clicked, this, [this] { cmdSetAsDefault_Click(); });
  connect(cmdDelete_, &QToolButton::clicked, this, [this] { cmdDelete_Click(); });
  // The first press of a double click has already selected the row, so the handler finds it
  // through SelectedIndex and the signal's own item is not needed.
  connect(TreeLanguages_, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSetAsDefault_Click(); });
  connect(cmdOk_, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// The space goes in front of the title after ChangeLanguage, which replaces the whole title and
// would drop it.
void frmLanguageDoc::Form_Load() {
  ChangeSettings();
  ChangeLanguage();
  setWindowTitle(" " + windowTitle());
  FillList();
}

// Without a catalogue this returns early and the captions set by BuildControls stay. The section
// is the dialog's object name, and each button's text is looked up under that button's object
// name.
void frmLanguageDoc::ChangeLanguage() {
  com::WithLocation(" frmLanguageDoc.ChangeLanguage() ", [&] {
    LanguageCatalog catalog;
    if (!General::LoadCurrentLanguage(catalog)) return;
    const std::string section = objectName().toStdString();
    const auto apply = [&](const std::string& key, const std::function<void(const QString&)>& put) {
      ApplyText(catalog, section, key, [&](const std::string& text) { put(Text(text)); });
    };
    apply("Caption", [&](const QString& text) { setWindowTitle(text); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{cmdOk_, cmdCancel_})
      apply(button->objectName().toStdString(), [&](const QString& text) { button->setText(text); });
    // These buttons show only an icon, so their text becomes a tooltip.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{cmdNew_, cmdDelete_, cmdSetAsDefault_})
      apply(button->objectName().toStdString(), [&](const QString& text) { button->setToolTip(text); });
    // The message texts are written straight into the members, where the click handlers read them
    // later.
    for (auto [key, message] : {std::pair{"MsgDeleteLanguage", &MsgDeleteLanguage_},
                                std::pair{"MsgMustExistOneLanguage", &MsgMustExistOneLanguage_},
                                std::pair{"MsgNoDefaultLanguageSelected", &MsgNoDefaultLanguageSelected_},
                                std::pair{"MsgPromptNewLanguage", &MsgPromptNewLanguage_}})
      ApplyText(catalog, section, key, *message);
  });
}

// Each entry of the table pairs one skin colour with the widgets and palette roles that take it.
// Without a skin nothing is recoloured.
void frmLanguageDoc::ChangeSettings() {
  com::WithLocation(" frmLanguageDoc.ChangeSettings() ", [&] {
    const std::optional<cSkin> skin = cCustomize().GetSkin();
    if (!skin) return;
    using Roles = std::initializer_list<QPalette::ColorRole>;
    const std::vector<std::pair<std::function<int32_t()>, std::vector<std::pair<QWidget*, Roles>>>> colours =
        {
            {[&] { return skin->GetColorFont(); },
             {{cmdOk_, {QPalette::ButtonText}}, {cmdCancel_, {QPalette::ButtonText}}}},
            {[&] { return skin->GetFormBackColor(); }, {{this, {QPalette::Window}}}},
            {[&] { return skin->GetToolbarBackColor(); },
             {{panelToolBar_, {QPalette::Window}},
              {cmdSetAsDefault_, {QPalette::Window, QPalette::Button}},
              {cmdNew_, {QPalette::Window, QPalette::Button}},
              {cmdDelete_, {QPalette::Window, QPalette::Button}}}},
            {[&] { return skin->GetTabBackColor(); }, {{panelLanguage_, {QPalette::Window}}}},
            {[&] { return skin->GetButtonBackColor(); },
             {{cmdOk_, {QPalette::Button}}, {cmdCancel_, {QPalette::Button}}}},
        };
    for (const auto& [colour, targets] : colours) {
      const int32_t value = colour();
      // A negative value leaves the widgets' colours as they are, while 0 is a colour and is
      // applied.
      if (value <= -1) continue;
      for (const auto& [widget, roles] : targets) VireoStudio::SetWidgetColour(*widget, roles, value);
    }
  });
}

// Clearing the tree also loses the selection, so a caller that wants to keep it must pass the row
// in.
void frmLanguageDoc::FillList(std::optional<size_t> pSelect) {
  TreeLanguages_->clear();
  const std::vector<VireoStudio::LanguageList::Entry>& entries = list_->Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    auto* node = new QTreeWidgetItem(TreeLanguages_, QStringList{Text(General::LanguageName(entries[i].id))});
    node->setData(0, Qt::UserRole, Text(entries[i].key));
    // With no default the optional is empty and equals no index, so no row is marked. With a
    // default of 1 among three entries, only the second row is bold and has the picture.
    const bool isDefault = list_->DefaultIndex() == i;
    QFont font = node->font(0);
    font.setBold(isDefault);
    node->setFont(0, font);
    node->setIcon(0, isDefault ? imgIconos_["SELECTED"] : QIcon());
  }
  // An index past the end is ignored and leaves nothing selected.
  if (pSelect && *pSelect < entries.size())
    TreeLanguages_->setCurrentItem(TreeLanguages_->topLevelItem(int(*pSelect)));
}

// Holds only while the tree stays flat, unsorted and in the order of Entries().
std::optional<size_t> frmLanguageDoc::SelectedIndex() const {
  const QList<QTreeWidgetItem*> selected = TreeLanguages_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return size_t(TreeLanguages_->indexOfTopLevelItem(selected.front()));
}

void frmLanguageDoc::Inform(const std::string& pText) const {
  if (ui::UiServices* ui = General::CurrentServices().ui) ui->Inform(windowTitle().toStdString(), pText);
}

void frmLanguageDoc::cmdNew_Click() {
  General::ReportingErrors(" frmLanguageDoc.cmdNew_Click() ", [&] {
    ui::UiServices* ui = General::CurrentServices().ui;
    if (!ui) return;
    const std::optional<std::string> name =
        ui->InputText({windowTitle().toStdString(), MsgPromptNewLanguage_});
    // The argument is evaluated before FillList clears the tree, so the row number selected before
    // is selected again.
    if (name && list_->Add(*name)) FillList(SelectedIndex());
  });
}

void frmLanguageDoc::cmdDelete_Click() {
  General::ReportingErrors(" frmLanguageDoc.cmdDelete_Click() ", [&] {
    // Tested before the selection, so the message appears even when no row is selected.
    if (!list_->CanDelete()) return Inform(MsgMustExistOneLanguage_);
    const std::optional<size_t> index = SelectedIndex();
    ui::UiServices* ui = General::CurrentServices().ui;
    if (!index || !ui) return;
    const std::string question = MsgDeleteLanguage_ + " '" + list_->Entries()[*index].id + "' ?";
    if (ui->Ask(windowTitle().toStdString(), question, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
      return;
    list_->Delete(*index);
    // No row stays selected, so the next deletion needs a fresh choice.
    FillList(std::nullopt);
  });
}

void frmLanguageDoc::cmdSetAsDefault_Click() {
  General::ReportingErrors(" frmLanguageDoc.cmdSetAsDefault_Click() ", [&] {
    const std::optional<size_t> index = SelectedIndex();
    if (!index) return;
    list_->SetAsDefault(*index);
    FillList(index);
  });
}

void frmLanguageDoc::cmdOk_Click() {
  General::ReportingErrors(" frmLanguageDoc.cmdOk_Click() ", [&] {
    // The dialog stays open until a default is set.
    if (!list_->DefaultIndex()) return Inform(MsgNoDefaultLanguageSelected_);
    Close(false);
  });
}

void frmLanguageDoc::cmdCancel_Click() { Close(true); }

// Centring comes before the base call, so the window appears in its place. A window that has
// already been positioned keeps that position.
void frmLanguageDoc::setVisible(bool pVisible) {
  if (pVisible && !isVisible() && !testAttribute(Qt::WA_Moved)) dialogs::CentreOverOwner(*this);
  QDialog::setVisible(pVisible);
}

void frmLanguageDoc::reject() { Close(true); }

// Cancelling undoes nothing in the element, so the caller must go by Cancelado() or the dialog's
// result. This ends in done() and not reject(), which would call back into Close.
void frmLanguageDoc::Close(bool pCancelled) {
  cancelado_ = pCancelled;
  // The fade is only an effect: its failure is reported and the dialog still ends as chosen.
  General::ReportingErrors(
      pCancelled ? " frmLanguageDoc.cmdCancel_Click() " : " frmLanguageDoc.cmdOk_Click() ", [&] {
        VireoStudio::FadeableWidget fade(*this);
        cCustomize().EffectClose(fade, kCloseSpeed);
      });
  done(pCancelled ? QDialog::Rejected : QDialog::Accepted);
}

// Returning true keeps a handled key from going further. Otherwise Enter could also press the
// dialog's default button and close it while the user only meant to mark a language.
bool frmLanguageDoc::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TreeLanguages_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        cmdSetAsDefault_Click();
        return true;
      case Qt::Key_Delete:
        cmdDelete_Click();
        return true;
      case Qt::Key_Insert:
        cmdNew_Click();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}
