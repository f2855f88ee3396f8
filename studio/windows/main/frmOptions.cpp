/*
 * Builds the options dialog at fixed positions in code, connects its controls, and on OK checks
 * the entered values and stores them. The constructor's order matters: controls, then connections,
 * then loading, and last the widening for the tab captions. Control names are more than labels,
 * since TextItems and ColourItems list the controls by them for language and skin. CheckAndWrite
 * reads the controls once through Values() and passes that copy to both the check and the storing.
 * The notifier serves either a successful OK or a cancel, and is dropped after the first of them.
 */
#include "frmOptions.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "VireoHerald.h"
#include "application_helpers.h"
#include "com/convert.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/popups/time_field.h"
#include "side_tabs.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The inner measures of a tab page. A tree that fills its page starts at 4, 4 and is 290 - 8 = 282
// high, which leaves a margin of 4 above and below.
constexpr int kPageWidth = 464;
constexpr int kPageHeight = 290;

// Names given to MakeLabel and MakeButton appear again in TextItems and ColourItems, so a control
// renamed in one place has to be renamed in all of them.
QLabel* MakeLabel(const char* pName, const char* pText, QWidget& pParent, const QRect& pPlace) {
  auto* label = MakeControl<QLabel>(pName, pParent, pPlace);
  label->setText(pText);
  return label;
}

QPushButton* MakeButton(const char* pName, const char* pText, QWidget& pParent, const QRect& pPlace) {
  auto* button = MakeControl<QPushButton>(pName, pParent, pPlace);
  button->setText(pText);
  return button;
}

// A table of one column of names, one row selected at a time, edited only by code.
QTableWidget* MakeTable(const char* pName, QWidget& pParent, const QRect& pPlace) {
  auto* table = MakeControl<QTableWidget>(pName, pParent, pPlace);
  table->setColumnCount(1);
  table->horizontalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return table;
}

QTreeWidget* MakeTree(const char* pName, QWidget& pParent, const QRect& pPlace) {
  auto* tree = MakeControl<QTreeWidget>(pName, pParent, pPlace);
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  // The trees' own editing is off. On the paths tree, a double click and Enter go to
  // EditLabelPaths instead.
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return tree;
}

QLineEdit* MakeLine(const char* pName, QWidget& pParent, const QRect& pPlace) {
  return MakeControl<QLineEdit>(pName, pParent, pPlace);
}

QSpinBox* MakeNumber(const char* pName, QWidget& pParent, const QRect& pPlace, int pMaximum, int pValue) {
  auto* number = MakeControl<QSpinBox>(pName, pParent, pPlace);
  // The minimum hangs on the first letter of the control's name, case included: "PVNumCantidad"
  // runs from 1 to 25, "pvTimeOut" from 0 to 1000. Renaming a number box can therefore change its
  // range. The range must also be set before the value: a new QSpinBox ends at 99 and would cut
  // 1000 down to that.
  number->setRange(pName[0] == 'P' ? 1 : 0, pMaximum);
  number->setSingleStep(1);
  number->setValue(pValue);
  return number;
}

}  // namespace

frmOptions::frmOptions(VireoHerald* pNotifier, std::function<bool()> pIsConnected, QWidget* pParent)
    : FrameDialog("frmOptions", "Options", QSize(480, 360), pParent),
      oNotifier(pNotifier),
      isConnected_(std::move(pIsConnected)) {
  // Connect needs the controls to exist, and it comes before Form_Load so that signals raised
  // while loading reach their handlers; a proxy box ticked then enables its frame through
  // ShowProxy. FitTabs is last because it measures the captions.
  BuildControls();
  Connect();
  Form_Load();
  FitTabs();
}

// The dialog grows by what the column of tabs takes with the language's captions, so that every
// page keeps its width; OK and Cancel stay at the right edge.
void frmOptions::FitTabs() {
  // A page and its margins need 464 + 8 = 472, the width the tab widget starts with. If the widget
  // with its column of captions needs 600, grow is 128: the widget and the dialog both widen by
  // 128 and OK moves from x 300 to 428. The difference is taken before the first resize, which
  // would change it.
  const int grow = dialogs::AsideTabsWidth(*ssOptions_, kPageWidth + 8) - ssOptions_->width();
  // The dialog only ever widens here; captions that fit leave the designed size as it is.
  if (grow <= 0) return;
  ssOptions_->resize(ssOptions_->width() + grow, ssOptions_->height());
  resize(width() + grow, height());
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->move(button->x() + grow, button->y());
}

frmOptions::~frmOptions() = default;

void frmOptions::BuildControls() {
  // Comes first because AddTab puts each page into this widget.
  ssOptions_ = MakeControl<QTabWidget>("ssOptions", *this, QRect(4, 24, 472, 300));
  BuildPaths();
  BuildLanguagesAndSkins();
  BuildListsTabs();
  BuildConnection();
  BuildOthers();
  // Eight pages: their captions go in a column beside them, each whole in any language.
  dialogs::PutTabsAside(*ssOptions_);
  cmdOk_ = MakeButton("cmdOk", "&Ok", *this, QRect(300, 330, 85, 25));
  cmdCancel_ = MakeButton("cmdCancel", "&Cancel", *this, QRect(390, 330, 85, 25));
}

QWidget* frmOptions::AddTab(const char* pPage, const char* pKey, const char* pCaption) {
  // The page is made without a parent; addTab hands it to the tab widget, which then owns it. Its
  // object name is how CheckAndWrite finds a page again.
  auto* page = new QWidget;
  page->setObjectName(pPage);
  const int index = ssOptions_->addTab(page, pCaption);
  // The key travels with the tab, so the tab can be told apart whatever its caption says in the
  // current language.
  ssOptions_->tabBar()->setTabData(index, QString(pKey));
  return page;
}

void frmOptions::BuildPaths() {
  QWidget* page = AddTab("SSActiveTabPanel1", "Paths", "Paths");
  treePaths_ = MakeTree("treePaths", *page, QRect(4, 4, kPageWidth, kPageHeight - 8));
}

void frmOptions::BuildLanguagesAndSkins() {
  QWidget* languages = AddTab("SSActiveTabPanel5", "Languages", "Application Languages");
  dtLanguages_ = MakeTable("dtLanguages", *languages, QRect(4, 4, 340, kPageHeight - 8));
  cmdSelectLanguage_ = MakeButton("cmdSelectLanguage", "Select Language", *languages, QRect(350, 4, 112, 25));
  cmdApplyLanguage_ = MakeButton("cmdApplyLanguage", "Apply", *languages, QRect(350, 34, 112, 25));
  QWidget* skins = AddTab("SSActiveTabPanel2", "Skins", "Skins");
  dtSkins_ = MakeTable("dtSkins", *skins, QRect(4, 4, 340, kPageHeight - 8));
  cmdSelectSkin_ = MakeButton("cmdSelectSkin", "Select Skin", *skins, QRect(350, 4, 112, 25));
  cmdApply_ = MakeButton("cmdApply", "Apply", *skins, QRect(350, 34, 112, 25));
}

void frmOptions::BuildListsTabs() {
  QWidget* recent = AddTab("SSActiveTabPanel7", "RecentUsed", "Recent Used Files");
  lstvMRU_ = MakeControl<QListWidget>("lstvMRU", *recent, QRect(4, 4, 370, kPageHeight - 8));
  cmdDeleteMRU_ = MakeButton("cmdDeleteMRU", "Delete", *recent, QRect(380, 4, 82, 25));
  QWidget* servers = AddTab("SSActiveTabPanel3", "Servers", "Synchronization Servers");
  dtServers_ = MakeTable("dtServers", *servers, QRect(4, 4, 370, kPageHeight - 8));
  cmdDeleteServer_ = MakeButton("cmdDeleteServer", "Delete", *servers, QRect(380, 4, 82, 25));
  QWidget* dispatchers = AddTab("SSActiveTabPanel4", "Dispatchers", "Dispatchers Installed");
  treeDispatchers_ = MakeTree("treeDispatchers", *dispatchers, QRect(4, 4, kPageWidth, kPageHeight - 8));
}

void frmOptions::BuildConnection() {
  QWidget* page = AddTab("SSActiveTabPanel8", "Connection", "Connection");
  MakeLabel("lblTimeOut", "Time Out", *page, QRect(8, 10, 120, 20));
  pvTimeOut_ = MakeNumber("pvTimeOut", *page, QRect(132, 8, 70, 22), 1000, 1000);
  MakeLabel("lblTimeOut2", "(Seconds, 0: Default Server Value)", *page, QRect(208, 10, 252, 20));
  chkUseSSL_ = MakeControl<QCheckBox>("chkUseSSL", *page, QRect(8, 40, 200, 20));
  chkUseSSL_->setText("Use SSL");
  MakeControl<QLabel>("imgSSL", *page, QRect(212, 40, 20, 20));
  chkUseProxy_ = MakeControl<QCheckBox>("chkUseProxy", *page, QRect(8, 66, 200, 20));
  chkUseProxy_->setText("Use Proxy");
  MakeControl<QLabel>("imgProxy", *page, QRect(212, 66, 20, 20));
  fraProxy_ = MakeControl<QGroupBox>("fraProxy", *page, QRect(8, 94, 448, 150));
  fraProxy_->setTitle("Proxy Settings");
  // Each row holds the label's name, its text and the name of its box. The array of boxes below
  // must keep the same order, since the loop pairs them by index. Row 2, the user, puts its label
  // at 24 + 60 = 84 and stores its box in txtProxyUser_.
  const char* rows[][3] = {{"lblProxyServer", "Server", "txtProxyServer"},
                           {"lblProxyPort", "Port", "txtProxyPort"},
                           {"lblProxyUser", "User", "txtProxyUser"},
                           {"lblProxyPassword", "Password", "txtProxyPassword"}};
  QLineEdit** boxes[] = {&txtProxyServer_, &txtProxyPort_, &txtProxyUser_, &txtProxyPassword_};
  for (int row = 0; row < 4; ++row) {
    MakeLabel(rows[row][0], rows[row][1], *fraProxy_, QRect(10, 24 + 30 * row, 100, 20));
    *boxes[row] = MakeLine(rows[row][2], *fraProxy_, QRect(114, 22 + 30 * row, 320, 22));
  }
  txtProxyPassword_->setEchoMode(QLineEdit::Password);
  // Matches the check box, which starts unticked. Its toggled signal comes only with a change, so
  // without this line the proxy fields would be open to typing until the first toggle. Disabling
  // the group box disables the fields inside it.
  fraProxy_->setEnabled(false);
}

void frmOptions::BuildOthers() {
  QWidget* page = AddTab("SSActiveTabPanel6", "General", "Others");
  MakeLabel("lblDocDefaultLang", "Documentation Initial Default Language", *page, QRect(8, 10, 320, 20));
  txtDocLang_ = MakeLine("txtDocLang", *page, QRect(332, 8, 124, 22));
  MakeLabel("lblDueStartWorkTime", "Default Due Start Work Time", *page, QRect(8, 42, 320, 20));
  pvTimeStart_ = new popups::TimeField("pvTimeStart", "HH:mm", page);
  pvTimeStart_->setGeometry(332, 40, 70, 22);
  MakeLabel("lblDueEndWorkTime", "Default Due End Work Time", *page, QRect(8, 74, 320, 20));
  pvTimeEnd_ = new popups::TimeField("pvTimeEnd", "HH:mm", page);
  pvTimeEnd_->setGeometry(332, 72, 70, 22);
  // Both fields get a valid time at once, which stays until another one is set.
  for (popups::TimeField* field : {pvTimeStart_, pvTimeEnd_}) field->SetTime("12:00");
  MakeLabel("lblCantidadUndo", "Cantidad    Permitida de undo (Entre 1 y 100) ", *page,
            QRect(8, 106, 320, 20));
  PVNumCantidad_ = MakeNumber("PVNumCantidad", *page, QRect(332, 104, 70, 22), 25, 1);
}

void frmOptions::Connect() {
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  // The button goes through reject and not straight to Cancel, so that the notifier is told before
  // the dialog closes.
  connect(cmdCancel_, &QPushButton::clicked, this, &frmOptions::reject);
  // The button, a double click and Enter in the table all make this same SelectRow call; the skins
  // have the same three ways.
  connect(cmdSelectLanguage_, &QPushButton::clicked, this,
          [this] { SelectRow(*dtLanguages_, sLanguageSelected); });
  connect(dtLanguages_, &QTableWidget::cellDoubleClicked, this,
          [this] { SelectRow(*dtLanguages_, sLanguageSelected); });
  connect(cmdApplyLanguage_, &QPushButton::clicked, this, &frmOptions::ApplyLanguage);
  connect(cmdSelectSkin_, &QPushButton::clicked, this, [this] { SelectRow(*dtSkins_, sSkinSelected); });
  connect(dtSkins_, &QTableWidget::cellDoubleClicked, this, [this] { SelectRow(*dtSkins_, sSkinSelected); });
  connect(cmdApply_, &QPushButton::clicked, this, &frmOptions::ApplySkin);
  connect(cmdDeleteServer_, &QPushButton::clicked, this, &frmOptions::DeleteServer);
  connect(cmdDeleteMRU_, &QPushButton::clicked, this, &frmOptions::DeleteMRU);
  connect(treePaths_, &QTreeWidget::itemDoubleClicked, this, &frmOptions::EditLabelPaths);
  connect(chkUseProxy_, &QCheckBox::toggled, this, &frmOptions::ShowProxy);
  ConnectFieldChecks();
}

void frmOptions::ConnectFieldChecks() {
  // The element type is written out because the controls are of different classes, from which a
  // plain braced list could not deduce one. A control missing from this list gets neither the keys
  // nor the refilling in eventFilter.
  for (QWidget* watched : std::initializer_list<QWidget*>{dtLanguages_, dtSkins_, dtServers_, lstvMRU_,
                                                          treePaths_, txtDocLang_, pvTimeStart_, pvTimeEnd_})
    watched->installEventFilter(this);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // A field left empty shows again what it held when the dialog opened.
    if (watched == txtDocLang_ && com::Trim(txtDocLang_->text().toStdString()).empty())
      txtDocLang_->setText(QString::fromStdString(sDocLanguageLoaded));
    // A start time that is cleared and then left goes back to sStartTimeLoaded, and an end time to
    // sEndTimeLoaded, so an emptied field does not stay empty once the focus moves on.
    for (popups::TimeField* field : {pvTimeStart_, pvTimeEnd_})
      if (watched == field && field->Time().empty())
        field->SetTime(field == pvTimeStart_ ? sStartTimeLoaded : sEndTimeLoaded);
    // The event is passed on even after a refill, because the control still has to handle losing
    // its focus.
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (enter && watched == dtLanguages_) SelectRow(*dtLanguages_, sLanguageSelected);
  if (enter && watched == dtSkins_) SelectRow(*dtSkins_, sSkinSelected);
  if (enter && watched == treePaths_) EditLabelPaths();
  if (key == Qt::Key_Delete && watched == dtServers_) DeleteServer();
  if (key == Qt::Key_Delete && watched == lstvMRU_) DeleteMRU();
  // Enter is swallowed where it has acted on a table or the tree; passed on, it could reach the
  // dialog and press its default button. Delete is acted on too, but still goes on to the control.
  return enter && (watched == dtLanguages_ || watched == dtSkins_ || watched == treePaths_);
}

std::vector<TextItem> frmOptions::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : {"cmdOk",
                           "cmdCancel",
                           "cmdSelectSkin",
                           "cmdApply",
                           "cmdApplyLanguage",
                           "cmdSelectLanguage",
                           "cmdDeleteServer",
                           "cmdDeleteMRU",
                           "lblDocDefaultLang",
                           "lblDueStartWorkTime",
                           "lblDueEndWorkTime",
                           "lblTimeOut",
                           "lblTimeOut2",
                           "chkUseSSL",
                           "chkUseProxy",
                           "fraProxy",
                           "lblProxyServer",
                           "lblProxyPort",
                           "lblProxyUser",
                           "lblProxyPassword",
                           "lblCantidadUndo"})
    items.push_back({TextKind::Text, name});
  // These texts belong to no control, so each item carries the address of the member that receives
  // it. The items must therefore not be used after the dialog is gone.
  const std::pair<const char*, std::string*> held[] = {
      {"DispatcherType", &DispatcherType}, {"DispatcherInterface", &DispatcherInterface},
      {"DispatcherPath", &DispatcherPath}, {"MsgDeleteServer", &MsgDeleteServer},
      {"MsgDeleteMRU", &MsgDeleteMRU},     {"MsgWorkDays", &MsgWorkDays}};
  for (const auto& [key, text] : held) items.push_back({TextKind::Message, key, text});
  // One entry covers the captions of all the pages.
  items.push_back({TextKind::Tabs, "ssOptions"});
  return items;
}

// Gives two items for each name, one for the font and one for the surface: 22 names make 44 items.
// OK and Cancel stand on the dialog itself and take the button colour; the others take that of the
// tabs.
std::vector<ColourItem> frmOptions::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"cmdOk",
                           "cmdCancel",
                           "cmdApply",
                           "cmdSelectSkin",
                           "cmdSelectLanguage",
                           "cmdDeleteServer",
                           "cmdDeleteMRU",
                           "cmdApplyLanguage",
                           "lblDocDefaultLang",
                           "lblDueEndWorkTime",
                           "lblDueStartWorkTime",
                           "lblProxyPassword",
                           "lblProxyServer",
                           "lblProxyPort",
                           "lblProxyUser",
                           "lblTimeOut",
                           "lblTimeOut2",
                           "fraProxy",
                           "chkUseProxy",
                           "chkUseSSL",
                           "ssOptions",
                           "lblCantidadUndo"}) {
    items.push_back({SkinColour::Font, name});
    // Copied into a string so that the comparison below is of the text and not of two pointers.
    const std::string control = name;
    items.push_back(
        {control == "cmdOk" || control == "cmdCancel" ? SkinColour::Button : SkinColour::Tab, name});
  }
  return items;
}

void frmOptions::ShowProxy(bool pEnabled) { fraProxy_->setEnabled(pEnabled); }

bool frmOptions::CheckAndWrite() {
  // Read once, so that what is stored is exactly what was checked.
  const OptionsValues values = Values();
  if (!OptionsStoring::Check(values).empty()) {
    app_detail::Ui().Inform(windowTitle().toStdString(), MsgWorkDays, ui::Icon::Information);
    // The page with the time fields is brought to the front before the focus is set, because a
    // field on a hidden page cannot take it. The dialog stays open, nothing has been stored, and
    // the notifier is kept for the next attempt.
    ssOptions_->setCurrentWidget(findChild<QWidget*>("SSActiveTabPanel6"));
    pvTimeStart_->setFocus();
    return false;
  }
  // OptionsStoring takes a reference, so a dialog opened without a notifier lends it this local
  // one. It is declared before storing and so outlives it.
  VireoHerald unheard;
  const OptionsStoring storing(
      oNotifier ? *oNotifier : unheard, isConnected_,
      [this](const std::function<void()>& step) { Reporting("cmdOk_Click", true, step); });
  storing.Store(values, filled_);
  // With the notifier cleared, a reject that follows a successful OK no longer calls
  // ChangeSkin(false).
  oNotifier = nullptr;
  return true;
}

void frmOptions::reject() {
  Reporting("cmdCancel_Click", true, [&] {
    // Only a dialog that still has its notifier makes this call; clearing the pointer afterwards
    // keeps a second reject from repeating it.
    if (oNotifier) oNotifier->ChangeSkin(false);
  });
  oNotifier = nullptr;
  Cancel();
}

}  // namespace VireoStudio
