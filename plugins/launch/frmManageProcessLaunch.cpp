/*
 * Shows published processes as a tree, loads their versions on demand and collects one marked
 * choice for the caller. Questions to the server go through Ask, which runs one at a time, keeps
 * the window busy meanwhile and passes the answer to a callback on arrival. The callbacks fill
 * model_, which stands over the nodes in browser_; marks are set in browser_, and the model is
 * then told through MarksChanged. Code that runs after a wait tests browser_.Contains before it
 * uses a node pointer it kept. OK copies the choice into the inherited fields.
 */
#include "frmManageProcessLaunch.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <utility>

#include "cProcesses.h"
#include "cSinchronize.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "process_tree_model.h"
#include "stored_error.h"
#include "ui/ui_services.h"

namespace VireoLaunch {

namespace {

using dialogs::ColourItem;
using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kWindowName = "frmManageProcess";
constexpr int kVersionsLevel = 1;

QAction* Tool(QWidget& pOwner, const char* pId, const char* pCaption, QStyle::StandardPixmap pPicture) {
  auto* action = new QAction(pOwner.style()->standardIcon(pPicture), pCaption, &pOwner);
  action->setObjectName(pId);
  return action;
}

}  // namespace

frmManageProcess::frmManageProcess(cSinchronize& pLaunchConnection, const kit::PluginState& pState,
                                   ui::UiServices* pUi, QWidget* pParent)
    : FrameDialog(kWindowName, "Manage Process", QSize(520, 470), pParent),
      LaunchConnection_(pLaunchConnection),
      state_(pState),
      ui_(pUi ? pUi : dialogs::CurrentUiServices()) {
  BuildToolbar();
  BuildTree();
  panelSplitter = MakeControl<QFrame>("panelSplitter", *this, QRect(4, 402, 512, 64));
  panelSplitter->setFrameShape(QFrame::StyledPanel);
  panelSplitter->setAutoFillBackground(true);
  lblConnection =
      VireoStudio::LabelPanel("lblConnection", "Active Connection:", *panelSplitter, QRect(4, 4, 504, 22));
  PanelProgress = VireoStudio::MakeProgressBar(*panelSplitter, QRect(4, 34, 322, 22));
  tmrSyncro = VireoStudio::MakeProgressTimer(*this, *PanelProgress);
  cmdOk = MakeCaptioned<QPushButton>("cmdOk", "&Ok", *panelSplitter, QRect(340, 32, 80, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *panelSplitter, QRect(426, 32, 80, 25));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmManageProcess::reject);
  // Comes last, because LoadData and the names in TextItems and ColourItems refer to controls that
  // must already exist.
  Form_Load();
}

frmManageProcess::~frmManageProcess() = default;

void frmManageProcess::BuildToolbar() {
  ssToolbarManage = MakeControl<QToolBar>("ssToolbarManage", *this, QRect(4, 24, 512, 28));
  ssToolbarManage->setAutoFillBackground(true);
  ssToolbarManage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  ID_RefreshVersions = Tool(*this, "ID_RefreshVersions", "Refresh Versions", QStyle::SP_BrowserReload);
  ID_RefreshProcess = Tool(*this, "ID_RefreshProcess", "Refresh Process", QStyle::SP_FileDialogDetailedView);
  ID_RefreshVersions->setEnabled(false);
  ssToolbarManage->addAction(ID_RefreshVersions);
  ssToolbarManage->addAction(ID_RefreshProcess);
  ID_Versions = new QMenu("Versions", this);
  ID_Versions->setObjectName("ID_Versions");
  ID_Versions->addAction(ID_RefreshVersions);
  for (QAction* tool : {ID_RefreshVersions, ID_RefreshProcess}) {
    // Each handler holds its own copy of the identifier, by which ssToolbarManage_ToolClick picks
    // the work.
    const std::string id = tool->objectName().toStdString();
    connect(tool, &QAction::triggered, this, [this, id] { ssToolbarManage_ToolClick(id); });
  }
}

void frmManageProcess::BuildTree() {
  lblBusinessProcess =
      VireoStudio::LabelPanel("lblBusinessProcess", "Business Processes:", *this, QRect(4, 56, 512, 22));
  TreeProcess = MakeControl<QTreeView>("TreeProcess", *this, QRect(4, 80, 512, 318));
  TreeProcess->header()->hide();
  TreeProcess->setContextMenuPolicy(Qt::CustomContextMenu);
  model_ = new ProcessTreeModel(browser_, this);
  model_->BeforeCheck = [this](ProcessNode& node) { TreeProcess_BeforeCheckBoxStateChange(node); };
  TreeProcess->setModel(model_);
  connect(TreeProcess, &QTreeView::expanded, this, &frmManageProcess::TreeProcess_AfterExpand);
  connect(TreeProcess, &QTreeView::collapsed, this,
          [this](const QModelIndex& index) { TreeProcess->setCurrentIndex(index); });
  // setModel gives the view a new selection model, so this connection has to follow it.
  connect(TreeProcess->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { TreeProcess_AfterSelChange(current); });
  connect(TreeProcess, &QWidget::customContextMenuRequested, this, &frmManageProcess::TreeProcess_RButtonUp);
}

std::optional<prefs::WindowTexts> frmManageProcess::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kWindowName);
}

// The connection label names the server the wizard connected to.
void frmManageProcess::LoadData() {
  // Appends to the caption, so it must run once and after the language text is in place; a second
  // run would add the address twice.
  lblConnection->setText(lblConnection->text() + " " + QString::fromStdString(LaunchConnection_.Url()));
  PanelProgress->setFormat(QString::fromStdString(" " + msgProgress));
}

std::vector<TextItem> frmManageProcess::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : {"cmdOk", "cmdCancel", "lblBusinessProcess", "lblConnection"})
    items.push_back({TextKind::Text, name});
  for (const char* tool : {"ID_RefreshVersions", "ID_RefreshProcess", "ID_Versions"})
    items.push_back({TextKind::Tool, tool});
  items.push_back({TextKind::Message, "msgProgress", &msgProgress});
  items.push_back({TextKind::Message, "msgSelectPngOrgProf", &msgSelectPngOrgProf});
  items.push_back({TextKind::Message, "msgTitle", &msgTitle});
  return items;
}

std::vector<ColourItem> frmManageProcess::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name :
       {"panelSplitter", "PanelProgress", "ssToolbarManage", "lblBusinessProcess", "lblConnection"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : {"lblBusinessProcess", "lblConnection", "cmdCancel", "cmdOk"})
    items.push_back({SkinColour::Font, name});
  for (const char* name : {"cmdCancel", "cmdOk"}) items.push_back({SkinColour::Button, name});
  return items;
}

void frmManageProcess::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (firstActivation_) Form_Activate();
}

void frmManageProcess::Form_Activate() {
  // Cleared before the server is asked, so later showings, even during the wait, keep the tree and
  // ask nothing.
  firstActivation_ = false;
  Reporting("Form_Activate", true, [&] { FillProcess(); });
}

void frmManageProcess::FillProcess() {
  model_->FillProcess(nullptr);
  Ask(
      "FillProcess", [](cSinchronize& connection) { return connection.GetBusinessProcessAll(); },
      [this](const cProcesses& answer) { model_->FillProcess(&answer); });
}

void frmManageProcess::FillVersions(ProcessNode* pBranch, std::function<void()> pThen) {
  // Membership is tested before the node is read, because the pointer may be older than the
  // present tree.
  if (!pBranch || !browser_.Contains(pBranch)) return;
  const int32_t pngId = PublishedProcessBrowser::GetPngIdFromNode(*pBranch);
  // A branch without a positive process identifier is opened without asking, and pThen does not
  // run; an identifier of 17 asks for the versions of process 17.
  if (pngId <= 0) return TreeProcess->expand(model_->IndexOf(pBranch));
  Ask(
      "FillVersions",
      [pngId](cSinchronize& connection) { return connection.GetBusinessProcessAllVersions(pngId); },
      [this, pBranch, pThen](const cProcesses& answer) { VersionsArrived(pBranch, answer, pThen); });
}

void frmManageProcess::VersionsArrived(ProcessNode* pBranch, const cProcesses& pAnswer,
                                       const std::function<void()>& pThen) {
  // The branch is looked up again, since time has passed since the question. A branch that is
  // gone, or an answer the model does not take, ends here, and pThen is not run.
  if (!browser_.Contains(pBranch) || !model_->FillVersions(*pBranch, pAnswer)) return;
  TreeProcess->expand(model_->IndexOf(pBranch));
  if (pThen) pThen();
}

void frmManageProcess::Ask(const char* pRoutine, Answer pWork, std::function<void(const cProcesses&)> pDone) {
  // A question put while another is out is dropped, not queued, and its pDone never runs.
  if (server_.Busy()) return;
  SetBusy(true);
  const auto arrived = [this, pRoutine, pDone](const std::shared_ptr<cProcesses>& pAnswer) {
    SetBusy(false);
    // The connection's stored error is looked at first; without an error, a null answer leaves the
    // tree as it is.
    if (LaunchConnection_.ExistsErrors()) {
      const com::ComError error = StoredError(LaunchConnection_);
      return dialogs::Report(error, error.source() + At(pRoutine), windowTitle().toStdString(), true);
    }
    // This runs after the caller's own Reporting has returned, so errors from pDone need one of
    // their own.
    if (pAnswer) Reporting(pRoutine, true, [&] { pDone(*pAnswer); });
  };
  server_.Ask(LaunchConnection_, std::move(pWork), arrived);
}

// Busy: the tree, the tools and OK off, the progress moving and the wait pointer over the
// window; Cancel stays on.
void frmManageProcess::SetBusy(bool pBusy) {
  waiting_.Set(*this, pBusy, {ssToolbarManage, TreeProcess, cmdOk}, cmdCancel);
  if (pBusy)
    VireoStudio::ShowProgress(*PanelProgress, *tmrSyncro);
  else
    VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
}

void frmManageProcess::TreeProcess_AfterExpand(const QModelIndex& pIndex) {
  TreeProcess->setCurrentIndex(pIndex);
  ProcessNode* node = model_->Node(pIndex);
  // The validity test comes before the node is dereferenced. A branch whose versions are loaded is
  // not asked for again, so reopening it costs no call.
  if (pIndex.isValid() && PublishedProcessBrowser::NeedsVersions(*node)) FillVersions(node);
}

void frmManageProcess::TreeProcess_AfterSelChange(const QModelIndex& pIndex) {
  // Without a current row the tool goes off, as it does on every other level.
  ID_RefreshVersions->setEnabled(pIndex.isValid() && model_->Node(pIndex)->Level() == kVersionsLevel);
}

void frmManageProcess::TreeProcess_RButtonUp(const QPoint& pWhere) {
  const QModelIndex index = TreeProcess->indexAt(pWhere);
  if (!index.isValid()) return;
  // The row under the pointer becomes current before the menu opens, because the refresh works on
  // the current row and the change of row sets whether the action is enabled.
  if (TreeProcess->currentIndex() != index) TreeProcess->setCurrentIndex(index);
  if (model_->Node(index)->Level() == kVersionsLevel)
    ID_Versions->popup(TreeProcess->viewport()->mapToGlobal(pWhere));
}

// Marking a process loads its versions first when they are not loaded yet, so that they can be
// enabled.
void frmManageProcess::TreeProcess_BeforeCheckBoxStateChange(ProcessNode& pNode) {
  Reporting("TreeProcess_BeforeCheckBoxStateChange", true, [&] {
    if (pNode.key.empty()) return;
    const std::string kind = pNode.Kind();
    // The whole kind is handled first and this node marked after it, and the model is told at
    // once, so the mark does not wait for the versions.
    browser_.DeshabilitarRadioButons(kind);
    PublishedProcessBrowser::SetMark(pNode);
    model_->MarksChanged();
    ProcessNode* node = &pNode;
    // May run at once or after the server has answered, so it holds copies of the kind and the
    // pointer and checks that the node is still in the tree.
    auto enable = [this, kind, node] {
      if (!browser_.Contains(node)) return;
      browser_.HabilitarRadioButons(kind, *node);
      model_->MarksChanged();
    };
    ProcessNode* branch = PublishedProcessBrowser::VersionsBranch(pNode);
    if (branch && PublishedProcessBrowser::NeedsVersions(*branch)) return FillVersions(branch, enable);
    enable();
  });
}

void frmManageProcess::ssToolbarManage_ToolClick(const std::string& pId) {
  // Turned away before the work starts, since FillProcess hands the model a null answer before it
  // reaches Ask's own test.
  if (server_.Busy()) return;
  Reporting("ssToolbarManage_ToolClick", true, [&] {
    if (pId == "ID_RefreshVersions") FillVersions(model_->Node(TreeProcess->currentIndex()));
    if (pId == "ID_RefreshProcess") FillProcess();
  });
}

bool frmManageProcess::CheckAndWrite() {
  return Raising("SetInfo", [&] {
    const std::optional<ProcessChoice> choice = browser_.SetInfo();
    if (!choice) {
      Critical(msgSelectPngOrgProf);
      return false;
    }
    // Only the ProcessChoice part of the window is assigned; OkActions follows once the fields are
    // filled.
    static_cast<ProcessChoice&>(*this) = *choice;
    OkActions = true;
    return true;
  });
}

void frmManageProcess::reject() {
  // The waiting call is given up before the window is released and closed; Qt also sends the
  // Escape key here.
  server_.Abandon();
  SetBusy(false);
  Cancel();
}

// Without a user-interface service the text is dropped silently.
void frmManageProcess::Critical(const std::string& pText) const {
  if (ui_) ui_->Inform(msgTitle, pText, ui::Icon::Critical);
}

}  // namespace VireoLaunch
