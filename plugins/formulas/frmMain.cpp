/*
 * Builds the picker's window in code and ties its controls to the class's methods. The constructor
 * makes the controls, connects them and runs Form_Load; the first show event after that queues
 * ConnectAndLoad, which fills the lists and grids. Adding, deleting, filtering, refreshing, Ok and
 * Cancel run their work inside ShowingErrors. Ok and Cancel report 1 or 0 through buttonClick_ and
 * do not close the window themselves; Unload ends the dialog. Longer work brackets itself with
 * SetBusy and the progress timer, which keep plain on/off state and so must not be nested.
 */
#include "frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <utility>

#include "cSinchronize.h"
#include "config_folder.h"
#include "dialog_controls.h"
#include "dialog_look.h"
#include "dialog_ui.h"
#include "filter_expression.h"
#include "kit/ErrorBoxes.h"
#include "kit/General.h"
#include "kit/NumericOnly.h"
#include "kit/PluginState.h"
#include "repository_busy.h"

namespace VireoFormulas {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

namespace {

constexpr const char* kWindowName = "frmMain";
// Room for the five filter rows: the last starts at 107 and is 21 high, so it ends at 128.
constexpr int kFiltersHeight = 133;

// The format of what the available grid hands over when its rows are dragged; the chosen grid
// takes only drops of this format, so drops from any other control are ignored.
constexpr const char* kDraggedFunctions = "application/x-vireoformulas-functions";

// A grid whose Insert or Delete key, pressed with a row selected, runs `pAction`.
class KeyGrid : public QTableWidget {
 public:
  KeyGrid(int pKey, std::function<void()> pAction) : key_(pKey), action_(std::move(pAction)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // With a selection the key is consumed here; without one it goes on to the table's own
    // handling like any other key.
    if (event->key() == key_ && selectionModel()->hasSelection()) {
      action_();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }

 private:
  int key_;
  std::function<void()> action_;
};

// The available grid: its selected rows can be dragged to the chosen grid.
class AvailableGrid : public KeyGrid {
 public:
  using KeyGrid::KeyGrid;

 protected:
  QStringList mimeTypes() const override { return {kDraggedFunctions}; }
  QMimeData* mimeData(const QList<QTableWidgetItem*>&) const override {
    auto* data = new QMimeData;
    // The payload is only a marker. Take tests the format alone and the drop action receives no
    // data, so that action has to find the dragged rows by itself.
    data->setData(kDraggedFunctions, "rows");
    return data;
  }
};

// The chosen grid: a drop of rows of the available grid runs `pDrop`.
class ChosenGrid : public KeyGrid {
 public:
  ChosenGrid(int pKey, std::function<void()> pAction, std::function<void()> pDrop)
      : KeyGrid(pKey, std::move(pAction)), drop_(std::move(pDrop)) {
    setAcceptDrops(true);
    // DropOnly also keeps this grid's own rows from being dragged.
    setDragDropMode(QAbstractItemView::DropOnly);
  }

 protected:
  // The three drag handlers replace the table's own, so a drop is taken anywhere on the grid,
  // whatever cell is under the pointer, and the table inserts no cells itself.
  void dragEnterEvent(QDragEnterEvent* event) override { Take(*event); }
  void dragMoveEvent(QDragMoveEvent* event) override { Take(*event); }
  void dropEvent(QDropEvent* event) override {
    if (Take(*event)) drop_();
  }

 private:
  // Gives the same answer at enter, move and drop. Qt delivers a drop only to a widget that
  // accepted the drag before it, so accepting in dropEvent alone would not be enough.
  static bool Take(QDropEvent& event) {
    const bool ours = event.mimeData() && event.mimeData()->hasFormat(kDraggedFunctions);
    if (ours)
      event.acceptProposedAction();
    else
      event.ignore();
    return ours;
  }

  std::function<void()> drop_;
};

// A grid of whole-row, multi-row selection that the user does not edit.
void SetUpGrid(QTableWidget& pGrid, int pColumns) {
  // The count must be set before headings are given, because setHorizontalHeaderLabels labels
  // existing columns only. Later refills change the rows and rely on this count.
  pGrid.setColumnCount(pColumns);
  pGrid.setSelectionBehavior(QAbstractItemView::SelectRows);
  pGrid.setSelectionMode(QAbstractItemView::ExtendedSelection);
  pGrid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  pGrid.verticalHeader()->hide();
}

}  // namespace

frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent)
    : FrameDialog(kWindowName, "Functions", QSize(680, 520), pParent),
      state_(pState),
      buttonClick_(std::move(pButtonClick)) {
  // The control pointers are null until MakeControls has run, and ConnectControls uses them
  // without a check, so this order must stay.
  MakeControls();
  ConnectControls();
  Form_Load();
}

// Defined here rather than in the header, where cSinchronize is only declared: the unique_ptr
// member needs the complete type to delete it.
frmMain::~frmMain() = default;

void frmMain::MakeControls() {
  panelToolbar = MakeControl<QFrame>("panelToolbar", *this, QRect(4, 24, 672, 30));
  cmdRefreshFunctions =
      MakeCaptioned<QPushButton>("cmdRefreshFunctions", "Refresh", *panelToolbar, QRect(2, 2, 80, 26));
  cmdViewFilters =
      MakeCaptioned<QPushButton>("cmdViewFilters", "Filters", *panelToolbar, QRect(86, 2, 80, 26));
  cmdDoFilter = MakeCaptioned<QPushButton>("cmdDoFilter", "Filter", *panelToolbar, QRect(170, 2, 80, 26));
  cmdAddToSelected =
      MakeCaptioned<QPushButton>("cmdAddToSelected", ">>", *panelToolbar, QRect(254, 2, 60, 26));
  cmdDeleteSelected =
      MakeCaptioned<QPushButton>("cmdDeleteSelected", "<<", *panelToolbar, QRect(318, 2, 60, 26));
  splitterFunctions = MakeControl<QSplitter>("splitterFunctions", *this, QRect(4, 58, 420, 418));
  splitterFunctions->setOrientation(Qt::Vertical);
  // Hiding the filters means giving their pane size 0; a pane that is not collapsible would be
  // held at its minimum size instead.
  splitterFunctions->setChildrenCollapsible(true);
  // The filter pane must be made before panelFunctions. The splitter keeps its panes in the order
  // they are added, and the setSizes calls take the first number as the filter height.
  panelFilters = MakeControl<QFrame>("panelFilters", *splitterFunctions, QRect(0, 0, 420, kFiltersHeight));
  lblFilters = dialogs::MakeCaptioned<QLabel>("lblFilters", "Filters", *panelFilters, QRect(0, 0, 420, 20));
  MakeFilterRows();
  panelFunctions = MakeControl<QFrame>("panelFunctions", *splitterFunctions, QRect(0, 0, 420, 280));
  panelDetailFunctions = MakeControl<QFrame>("panelDetailFunctions", *panelFunctions, QRect(0, 0, 420, 418));
  lblFunctions =
      MakeCaptioned<QLabel>("lblFunctions", "Functions", *panelDetailFunctions, QRect(0, 0, 420, 20));
  lblAssignedTo = MakeCaptioned<QLabel>("lblAssignedTo", "Assigned to", *this, QRect(430, 58, 246, 20));
  lblSelectedFunctions =
      MakeCaptioned<QLabel>("lblSelectedFunctions", "Selected functions", *this, QRect(430, 80, 246, 20));
  // Needs panelDetailFunctions, which becomes the parent of the available grid.
  MakeGrids();
  PanelProgress = VireoStudio::MakeProgressBar(*this, QRect(4, 486, 300, 20));
  PanelProgress->setRange(0, 50);
  tmrSyncro = new QTimer(this);
  tmrSyncro->setObjectName("tmrSyncro");
  // One sweep of the bar is 50 steps of 25 ms, about 1.25 seconds. The timer stays stopped until
  // EnabledTimer.
  tmrSyncro->setInterval(25);
  cmdOk = MakeCaptioned<QPushButton>("cmdOk", "&Ok", *this, QRect(504, 484, 80, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(592, 484, 80, 25));
}

// Five rows, each a check box, an operator list and a value control, in tab order row by row.
void frmMain::MakeFilterRows() {
  const int tops[] = {23, 44, 65, 86, 107};
  auto row = [&](int index, const char* check, const char* caption, const char* op) {
    QCheckBox* box = MakeCaptioned<QCheckBox>(check, caption, *panelFilters, QRect(4, tops[index], 120, 21));
    QComboBox* list = MakeControl<QComboBox>(op, *panelFilters, QRect(126, tops[index], 54, 21));
    return std::pair{box, list};
  };
  // The top is 0 so that translating by a row's entry in tops places the control: row 2 gives 65,
  // level with its check box. Each value control is made right after its row because Qt's tab
  // order follows creation order.
  const QRect value(182, 0, 232, 21);
  std::tie(chkFieldFunId, cmbOperatorId) = row(0, "chkFieldFunId", "Id", "cmbOperatorId");
  txtFieldId = MakeControl<QLineEdit>("txtFieldId", *panelFilters, value.translated(0, tops[0]));
  std::tie(chkFieldDescription, cmbOperatorDescription) =
      row(1, "chkFieldDescription", "Description", "cmbOperatorDescription");
  txtFieldDescription =
      MakeControl<QLineEdit>("txtFieldDescription", *panelFilters, value.translated(0, tops[1]));
  std::tie(chkFieldType, cmbOperatorType) = row(2, "chkFieldType", "Type", "cmbOperatorType");
  cmbFieldType = MakeControl<QComboBox>("cmbFieldType", *panelFilters, value.translated(0, tops[2]));
  std::tie(chkFieldCategory, cmbOperatorCategory) =
      row(3, "chkFieldCategory", "Category", "cmbOperatorCategory");
  cmbFieldCategory = MakeControl<QComboBox>("cmbFieldCategory", *panelFilters, value.translated(0, tops[3]));
  std::tie(chkFieldVersion, cmbOperatorVersion) = row(4, "chkFieldVersion", "Version", "cmbOperatorVersion");
  txtFieldVersion = MakeControl<QLineEdit>("txtFieldVersion", *panelFilters, value.translated(0, tops[4]));
  // Editable, so that a type or category absent from the server's lists can still be typed.
  for (QComboBox* list : {cmbFieldType, cmbFieldCategory}) list->setEditable(true);
}

void frmMain::MakeGrids() {
  // Insert and a drop on the chosen grid both end in AddToSelected, as does the >> button.
  dtFunctions = new AvailableGrid(Qt::Key_Insert,
                                  [this] { ShowingErrors("dtFunctions_KeyDown", [&] { AddToSelected(); }); });
  dtFunctions->setDragEnabled(true);
  dtFunctions->setDragDropMode(QAbstractItemView::DragOnly);
  dtFunctions->setObjectName("dtFunctions");
  // The grid is made without a parent; from here the panel owns and deletes it.
  dtFunctions->setParent(panelDetailFunctions);
  dtFunctions->setGeometry(0, 20, 420, 398);
  // Columns 0 to 5 match the row set's fields in FillAvailable; ShowRows hides column 5, the
  // process type.
  SetUpGrid(*dtFunctions, 6);
  dtFunctionsSelected = new ChosenGrid(
      Qt::Key_Delete, [this] { ShowingErrors("dtFunctionsSelected_KeyDown", [&] { DeleteSelected(); }); },
      [this] { ShowingErrors("dtFunctionsSelected_DragDrop", [&] { AddToSelected(); }); });
  dtFunctionsSelected->setObjectName("dtFunctionsSelected");
  dtFunctionsSelected->setParent(this);
  dtFunctionsSelected->setGeometry(430, 102, 246, 374);
  // One column more than the available grid: the process type sits in column 6 here, not 5, so
  // column numbers cannot be carried from one grid to the other.
  SetUpGrid(*dtFunctionsSelected, 7);
}

void frmMain::ConnectControls() {
  ConnectFilterRow(chkFieldFunId, cmbOperatorId, txtFieldId);
  ConnectFilterRow(chkFieldDescription, cmbOperatorDescription, txtFieldDescription);
  ConnectFilterRow(chkFieldType, cmbOperatorType, cmbFieldType);
  ConnectFilterRow(chkFieldCategory, cmbOperatorCategory, cmbFieldCategory);
  ConnectFilterRow(chkFieldVersion, cmbOperatorVersion, txtFieldVersion);
  // The id box takes digits only, typed or pasted.
  kit::General::SetNumericOnly(*txtFieldId);
  connect(cmdAddToSelected, &QPushButton::clicked, this,
          [this] { ShowingErrors("cmdAddToSelected_Click", [&] { AddToSelected(); }); });
  connect(cmdDeleteSelected, &QPushButton::clicked, this,
          [this] { ShowingErrors("cmdDeleteSelected_Click", [&] { DeleteSelected(); }); });
  connect(cmdDoFilter, &QPushButton::clicked, this,
          [this] { ShowingErrors("cmdDoFilter_Click", [&] { DoFilter(); }); });
  connect(cmdViewFilters, &QPushButton::clicked, this, &frmMain::cmdViewFilters_Click);
  connect(cmdRefreshFunctions, &QPushButton::clicked, this, &frmMain::cmdRefreshFunctions_Click);
  connect(cmdOk, &QPushButton::clicked, this, [this] { ShowingErrors("cmdOk_Click", [&] { SaveCode(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, &frmMain::reject);
  connect(tmrSyncro, &QTimer::timeout, this, &frmMain::tmrSyncro_Timer);
}

void frmMain::ConnectFilterRow(QCheckBox* pCheck, QWidget* pOperator, QWidget* pValue) {
  // The boxes start unticked and toggled fires only on a change, so the starting state has to be
  // set by hand.
  pOperator->setEnabled(false);
  pValue->setEnabled(false);
  connect(pCheck, &QCheckBox::toggled, this, [pOperator, pValue](bool ticked) {
    pOperator->setEnabled(ticked);
    pValue->setEnabled(ticked);
  });
}

// The window starts before its first activation with the filter pane closed.
void frmMain::Load() {
  // Makes the next show connect and load again.
  firstActivation_ = true;
  filtersShown_ = false;
  splitterFunctions->setSizes({0, splitterFunctions->height()});
}

void frmMain::Unload() {
  // QDialog's done() ends a running exec() without calling reject(), so unloading does not report
  // a 0. ShowModal drops the result code; the outcome travels through buttonClick_ alone.
  done(QDialog::Rejected);
  hide();
}

void frmMain::Hide() { hide(); }

void frmMain::ShowModal() { exec(); }

// The first activation runs once the window is up, so that a cancel on the way ends its modal run.
void frmMain::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (!firstActivation_) return;
  // Cleared before the load is queued, since showing the window again raises another show event,
  // which must not start a second load.
  firstActivation_ = false;
  // A zero timer fires once control is back in the event loop. With this window as its context,
  // the call is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, [this] { ConnectAndLoad(); });
}

void frmMain::SaveCode() {
  // When Validate returns false nothing is reported and the window stays open. The test of
  // buttonClick_ matters because calling an empty std::function throws.
  if (Validate() && buttonClick_) buttonClick_(1);
}

// Overrides QDialog's slot, so Escape comes here as well as the Cancel button. The base version is
// not called: the host is told 0, and the dialog ends only when done() is called, as in Unload.
void frmMain::reject() {
  ShowingErrors("cmdCancel_Click", [&] {
    if (buttonClick_) buttonClick_(0);
  });
}

void frmMain::cmdViewFilters_Click() {
  filtersShown_ = !filtersShown_;
  const int total = splitterFunctions->height();
  const int filters = filtersShown_ ? kFiltersHeight : 0;
  // With a splitter 418 high this asks for 133 and 285 when the filters open, and for 0 and 418
  // when they close.
  splitterFunctions->setSizes({filters, total - filters});
  // These controls are placed by hand, from the outside in, each step using the size just set. In
  // a pane 285 high, the label keeps its 20 and the grid gets the 265 below it.
  panelDetailFunctions->setGeometry(0, 0, panelFunctions->width(), panelFunctions->height());
  lblFunctions->setGeometry(0, 0, panelDetailFunctions->width(), lblFunctions->height());
  dtFunctions->setGeometry(0, lblFunctions->height(), panelDetailFunctions->width(),
                           panelDetailFunctions->height() - lblFunctions->height());
}

void frmMain::ChangeInterfaceLanguage(const std::string& pLanguageId) {
  Raising("ChangeInterfaceLanguage", [&] {
    // Set first, because ReadTexts looks the texts up by this id.
    state_.strLanguageId = pLanguageId;
    const std::optional<prefs::WindowTexts> texts = ReadTexts();
    // Runs even when no texts were found. The code after it shows message fields that TextItems
    // hands out for filling, so it has to follow.
    ChangeLanguage();
    if (!texts) return;
    // A caption from the language file is shown after two blanks.
    const QString caption = QString::fromStdString(texts->Text("Caption"));
    // The title is rebuilt, not prefixed, so a second call adds no more blanks: "X" becomes "  X"
    // and then stays "  X". A title that ends differently is left alone.
    if (windowTitle().endsWith(caption)) setWindowTitle("  " + caption);
    PanelProgress->setFormat(QString::fromStdString(" " + msgProgressConnecting_));
    // The buttons' short captions; their tips say what they do.
    for (const auto& [button, caption] :
         {std::pair{cmdRefreshFunctions, &refreshCaption_}, std::pair{cmdViewFilters, &filtersCaption_},
          std::pair{cmdDoFilter, &filterCaption_}})
      button->setText(QString::fromStdString(*caption));
    // Seven headings for seven columns; the blank one is column 5, which AppendSelectedRow leaves
    // unfilled.
    dtFunctionsSelected->setHorizontalHeaderLabels(
        {QString::fromStdString(fieldFunId_), QString::fromStdString(fieldFunDescription_),
         QString::fromStdString(fieldFunType_), QString::fromStdString(fieldFunCategory_),
         QString::fromStdString(fieldFunVersion_), QString(), QStringLiteral("TipoVertical")});
    dialogs::WidenToHeadings(*dtFunctionsSelected->horizontalHeader());
  });
}

// The texts come from the plug-in's own data folder, whatever folder the host gave the engine.
std::optional<prefs::WindowTexts> frmMain::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, prefs::DataFolder() + "/plugins/VireoFormulas",
                                       kWindowName);
}

std::vector<dialogs::TextItem> frmMain::TextItems() {
  using dialogs::TextKind;
  std::vector<dialogs::TextItem> items = {{TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}};
  for (const char* name :
       {"cmdRefreshFunctions", "cmdAddToSelected", "cmdDeleteSelected", "cmdViewFilters", "cmdDoFilter"})
    items.push_back({TextKind::ToolTip, name});
  for (const char* name : {"lblFunctions", "lblSelectedFunctions", "lblAssignedTo", "lblFilters"})
    items.push_back({TextKind::Text, name});
  // Each message carries the address of a member, so the items must not outlive the window. The
  // three toolbar captions need keys of their own because the plain button names already stand for
  // tool tips.
  const std::pair<const char*, std::string*> messages[] = {
      {"FieldFunId", &fieldFunId_},
      {"FieldFunDescription", &fieldFunDescription_},
      {"FieldFunType", &fieldFunType_},
      {"FieldFunCategory", &fieldFunCategory_},
      {"FieldFunVersion", &fieldFunVersion_},
      {"MsgDeleteFunctions", &msgDeleteFunctions_},
      {"MsgMissingFunctions", &msgMissingFunctions_},
      {"MsgProgressFilters", &msgProgressFilters_},
      {"MsgProgressFunctions", &msgProgressFunctions_},
      {"MsgProgressConnecting", &msgProgressConnecting_},
      {"cmdRefreshFunctionsCaption", &refreshCaption_},
      {"cmdViewFiltersCaption", &filtersCaption_},
      {"cmdDoFilterCaption", &filterCaption_},
  };
  for (const auto& [key, text] : messages) items.push_back({TextKind::Message, key, text});
  return items;
}

std::vector<dialogs::ColourItem> frmMain::ColourItems() {
  using dialogs::SkinColour;
  // A control may stand in several lists, one for each colour it takes: cmdOk has a Font entry and
  // a Button entry.
  std::vector<dialogs::ColourItem> items;
  for (const char* name : {"dtFunctions", "dtFunctionsSelected", "cmdOk", "cmdCancel", "chkFieldCategory",
                           "chkFieldDescription", "chkFieldType", "chkFieldFunId", "chkFieldVersion",
                           "lblFunctions", "lblSelectedFunctions", "lblAssignedTo", "lblFilters"})
    items.push_back({SkinColour::Font, name});
  for (const char* name :
       {"panelToolbar", "cmdRefreshFunctions", "cmdAddToSelected", "cmdDeleteSelected", "cmdViewFilters"})
    items.push_back({SkinColour::Toolbar, name});
  for (const char* name : {"dtFunctions", "dtFunctionsSelected", "chkFieldFunId", "chkFieldDescription",
                           "chkFieldType", "chkFieldCategory", "chkFieldVersion", "lblFunctions",
                           "panelDetailFunctions", "splitterFunctions", "lblSelectedFunctions", "lblFilters",
                           "lblAssignedTo", "panelFunctions", "panelFilters", "cmdDoFilter"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : {"cmdOk", "cmdCancel"}) items.push_back({SkinColour::Button, name});
  return items;
}

// The colours of the engine's skin; a colour the skin cannot give leaves its controls as they are.
void frmMain::ChangeSettings(std::shared_ptr<const cSkin> pSkin) {
  // Kept even when null, which then leaves the present colours. The parameter is a copy, so
  // ConnectAndLoad can pass state_.oSkin itself, and the stored pointer keeps the skin alive for
  // the raw pointer below.
  state_.oSkin = std::move(pSkin);
  if (!state_.oSkin) return;
  const cSkin* skin = state_.oSkin.get();
  prefs::SkinColours colours;
  const std::pair<int32_t*, int32_t (*)(const cSkin*)> reads[] = {
      {&colours.font, kit::General::SkinColorFont},
      {&colours.form, kit::General::SkinFormBackColor},
      {&colours.toolbar, kit::General::SkinToolbarBackColor},
      {&colours.tab, kit::General::SkinTabBackColor},
      {&colours.button, kit::General::SkinButtonBackColor},
  };
  // Each read is guarded separately, so one colour that fails does not cost the others.
  for (const auto& [target, read] : reads) dialogs::Skipping([&] { *target = read(skin); });
  dialogs::ApplyColours(*this, colours, ColourItems());
}

std::string frmMain::GetCaption() { return windowTitle().toStdString(); }

// Asking for winId() makes Qt create the native window if there is none yet.
std::intptr_t frmMain::GetHandle() { return static_cast<std::intptr_t>(winId()); }

// The progress bar runs from 1 to 50 and again while the window is visible.
void frmMain::tmrSyncro_Timer() {
  if (!isVisible()) return;
  const int next = PanelProgress->value() + 1;
  // 49 goes to 50, then 51 wraps to 1; the 0 set by EnabledTimer is not shown again during a run.
  PanelProgress->setValue(next > 50 ? 1 : next);
}

void frmMain::EnabledTimer() {
  PanelProgress->setValue(0);
  PanelProgress->show();
  tmrSyncro->start();
}

// Starts are not counted, so one call stops the bar however often EnabledTimer ran.
void frmMain::DisabledTimer() {
  tmrSyncro->stop();
  PanelProgress->hide();
  PanelProgress->setValue(0);
}

// While busy the window is disabled and the hourglass shown.
void frmMain::SetBusy(bool pBusy) {
  // Enabling the window again does not enable filter controls that ConnectFilterRow disabled; Qt
  // remembers an explicit disable for each widget.
  setEnabled(!pBusy);
  busy_.Show(pBusy);
}

// The window stays busy with the progress running while `pBody` runs, however it ends.
void frmMain::WhileBusy(const std::function<void()>& pBody) {
  SetBusy(true);
  EnabledTimer();
  try {
    pBody();
  } catch (...) {
    DisabledTimer();
    SetBusy(false);
    throw;
  }
  DisabledTimer();
  SetBusy(false);
}

void frmMain::ShowingErrors(const char* pRoutine, const std::function<void()>& pBody) {
  // The title is read before the body runs, so a caption changed by the body does not reach this
  // call.
  kit::ShowingErrors(state_, At(pRoutine), GetCaption(), pBody);
}

void frmMain::Inform(const std::string& pText, ui::Icon pIcon) const {
  // Without UI services the message is dropped silently, so callers must not rely on the user
  // having seen it.
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(windowTitle().toStdString(), pText, pIcon);
}

}  // namespace VireoFormulas
