/*
 * Shows the processes published on the repository server as a tree and lets the user copy,
 * activate or delete their versions. Requests go through Ask, which turns the window busy, has
 * server_ run the work on oSinchronize and, on the answer, ends the busy state and either reports
 * the stored error or updates the tree. One request runs at a time, and closing the window gives
 * it up. Nodes carry their state in data roles: kTagRole the kind or the version id, kDataRole
 * whether a folder is loaded or a version active. oSinchronize must be set before the first show.
 */
#include "frmManageProcess.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <cctype>
#include <optional>

#include "General.h"
#include "answer_check.h"
#include "cBPOrganization.h"
#include "cBPOrganizations.h"
#include "cCustomize.h"
#include "cProcess.h"
#include "cProcesses.h"
#include "cProfile.h"
#include "cSinchronize.h"
#include "cUser.h"
#include "cVersion.h"
#include "cVersions.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "dialog_place.h"
#include "dialog_settings.h"
#include "fadeable_widget.h"
#include "frame_dialog.h"
#include "moment_text.h"
#include "pictograms.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_look.h"
#include "qt/dialogs/dialog_ui.h"
#include "qt/dialogs/frame_errors.h"
#include "soap/http_transport.h"
#include "ui/ui_services.h"
#include "xml/xml.h"

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kWindow = "frmManageProcess";
constexpr const char* kLoading = "Loading Versions ...";

// A text of the process tree in the current language, its English form without one.
std::string TreeText(const char* pKey, const char* pEnglish) {
  return VireoStudio::General::LanguageText("frmManageProcess", pKey, pEnglish);
}
constexpr int kToolbarHeight = 46;
// The text colour of the active version's node.
const QColor kActiveColour(255, 0, 0);

// The version tools, enabled together on a version node.
constexpr const char* kVersionTools[] = {"ID_DeleteVersion", "ID_LocalCopy", "ID_SetVersionAsActive"};

// The pictures of the tree nodes and of the tools, by key.
class TreeImages : public VireoStudio::ImageList {
 public:
  TreeImages() {
    using VireoStudio::Letter;
    struct Picture {
      const char* key;
      const char* letter;
      QColor tile;
    };
    const Picture pictures[] = {{"Active", "A", QColor(200, 40, 40)},
                                {"Date", "D", QColor(70, 120, 170)},
                                {"Description", "d", QColor(90, 140, 90)},
                                {"Languages", "L", QColor(60, 120, 60)},
                                {"Organization", "O", QColor(180, 70, 60)},
                                {"Process", "P", QColor(40, 80, 160)},
                                {"Profile", "R", QColor(150, 80, 160)},
                                {"User", "U", QColor(120, 100, 40)},
                                {"Version", "V", QColor(60, 130, 150)},
                                {"Close", "+", QColor(190, 150, 60)},
                                {"Open", "-", QColor(210, 170, 70)},
                                {"Organizations", "G", QColor(120, 60, 50)},
                                {"Loading", "…", QColor(140, 140, 140)},
                                {"ID_LocalCopy", "C", QColor(60, 110, 60)},
                                {"ID_RefreshVersions", "r", QColor(60, 90, 150)},
                                {"ID_RefreshProcess", "R", QColor(40, 70, 140)},
                                {"ID_DeleteVersion", "X", QColor(170, 40, 40)},
                                {"ID_SetVersionAsActive", "!", QColor(200, 120, 30)}};
    for (const Picture& picture : pictures) icons_[picture.key] = Letter(picture.letter, picture.tile);
  }
};

// Built on first use, because pictures need the running application object, which a constant at
// namespace level would come before.
const TreeImages& imgTree() {
  static const TreeImages images;
  return images;
}

// A new node under `pParent`, or at the top of `pTree` without one.
QTreeWidgetItem* AddNode(QTreeWidget& pTree, QTreeWidgetItem* pParent, const std::string& pText,
                         const char* pPicture) {
  auto* node = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(&pTree);
  node->setText(0, QString::fromStdString(pText));
  node->setIcon(0, imgTree().Icon(pPicture));
  // The key is kept beside the icon because an icon does not tell which picture it was made from.
  node->setData(0, frmManageProcess::kPictureRole, QString(pPicture));
  return node;
}

void SetPicture(QTreeWidgetItem& pNode, const char* pPicture) {
  pNode.setIcon(0, imgTree().Icon(pPicture));
  pNode.setData(0, frmManageProcess::kPictureRole, QString(pPicture));
}

int Level(const QTreeWidgetItem* pNode) {
  // Counts the ancestors: a process is on level 0, its versions folder on 1 and a version on 2.
  int level = 0;
  for (const QTreeWidgetItem* up = pNode->parent(); up; up = up->parent()) ++level;
  return level;
}

// A version node: on the third level with a version id as its tag (the placeholder of a folder
// not yet loaded has none).
bool IsVersionNode(const QTreeWidgetItem* pNode) {
  // The type of the tag decides, not its value. AddVersion therefore has to keep storing the id as
  // an int; a text there would turn off the version tools.
  return pNode && Level(pNode) == 2 && pNode->data(0, frmManageProcess::kTagRole).typeId() == QMetaType::Int;
}

bool IsVersionsFolder(const QTreeWidgetItem* pNode) {
  // The tag is compared and not the caption, which changes with the language.
  return pNode && Level(pNode) == 1 && pNode->data(0, frmManageProcess::kTagRole).toString() == "VERSIONS";
}

// The number a text starts with: leading blanks skipped, an optional sign, digits and a decimal
// part; reading stops at the first character that is not part of the number. No digits give 0.
double LeadingNumber(const std::string& pText) {
  // With "  -12.5kg" the number starts at position 2, the scan stops at 7, and "-12.5" is
  // converted.
  size_t at = pText.find_first_not_of(" \t");
  if (at == std::string::npos) return 0;
  size_t end = at;
  if (pText[end] == '+' || pText[end] == '-') ++end;
  const size_t digits = end;
  while (end < pText.size() && std::isdigit(static_cast<unsigned char>(pText[end]))) ++end;
  // One decimal point is taken and a second ends the number, so "1.2.3" gives 1.2.
  if (end < pText.size() && pText[end] == '.') {
    ++end;
    while (end < pText.size() && std::isdigit(static_cast<unsigned char>(pText[end]))) ++end;
  }
  const std::string number = pText.substr(at, end - at);
  // Looks for a digit behind the sign. "+abc" and "-." leave only "+" and "-." here and give 0
  // without going to the conversion.
  if (number.find_first_of("0123456789", digits - at) == std::string::npos) return 0;
  return com::ToDouble(number);
}

// The description the process node shows: the default one of the last version listed.
std::string LastVersionDescription(const cProcess& pProcess) {
  const model::Collection<cVersion> versions = pProcess.GetVersions()->GetVersionsAsCollection();
  // Without versions the description is empty, so the process node shows its id and " - " alone.
  return versions.empty() ? std::string() : versions.back()->GetDefaultDescription();
}

}  // namespace

frmManageProcess::frmManageProcess(QWidget* pParent) : QDialog(pParent) {
  setObjectName(kWindow);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(" Manage Process");
  // The toolbar's height is added to the window and to the position of each control below it: 514
  // + 46 = 560 pixels.
  setFixedSize(646, 514 + kToolbarHeight);
  BuildToolbar();
  BuildPanel();
  cmdCancel = MakeControl<QPushButton>("cmdCancel", *this, QRect(556, 467 + kToolbarHeight, 86, 25));
  cmdCancel->setText("&Close");
  PanelProgress = VireoStudio::MakeProgressBar(*this, QRect(3, 462 + kToolbarHeight, 307, 19));
  tmrSyncro = VireoStudio::MakeProgressTimer(*this, *PanelProgress);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    // A call still on its way is given up before the window fades out.
    const std::string notice = GiveUpCall();
    // The notice is taken before this point because done gives the call up again and by then finds
    // none running. Read any later, it would be lost.
    dialogs::Reporting(At("cmdCancel_Click"), Caption(), true, [&] {
      VireoStudio::FadeableWidget fade(*this);
      cCustomize().EffectClose(fade, dialogs::FrameDialog::CloseSpeed());
    });
    done(QDialog::Rejected);
    // Told after the window has closed, as in done.
    TellGivenUp(notice);
  });
  Form_Load();
}

frmManageProcess::~frmManageProcess() = default;

void frmManageProcess::done(int pResult) {
  // Escape and the title bar's close button end here as well, so a running call is given up
  // whichever way the window closes.
  const std::string notice = GiveUpCall();
  QDialog::done(pResult);
  TellGivenUp(notice);
}

std::string frmManageProcess::GiveUpCall() {
  // Read before Abandon, while Busy still tells whether a call was out. The text is set only by
  // DeleteVersion and SetActiveVersion, so giving up a mere listing yields "" and no message.
  const std::string notice = server_.Busy() ? changeNotice_ : std::string();
  server_.Abandon();
  // Cleared so that the text cannot be shown for a later call that changes nothing.
  changeNotice_.clear();
  EndBusy();
  return notice;
}

void frmManageProcess::TellGivenUp(const std::string& pNotice) {
  // An empty notice means no change was on its way. Otherwise the user is told, as the server may
  // still carry out a request whose answer nobody waits for.
  if (pNotice.empty()) return;
  if (ui::UiServices* ui = dialogs::CurrentUiServices())
    ui->Inform(Caption(), pNotice, ui::Icon::Information);
}

void frmManageProcess::BuildToolbar() {
  ssToolbarManage = MakeControl<QToolBar>("ssToolbarManage", *this, QRect(0, 0, 646, kToolbarHeight));
  ssToolbarManage->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  const std::pair<const char*, const char*> tools[] = {{"ID_LocalCopy", "Local Copy"},
                                                       {"ID_SetVersionAsActive", "Set Version As Active"},
                                                       {"ID_DeleteVersion", "Delete Version"},
                                                       {"ID_RefreshVersions", "Refresh Versions"},
                                                       {"ID_RefreshProcess", "Refresh Process"}};
  for (const auto& [id, text] : tools) {
    auto* action = new QAction(QString(text), this);
    // This name ties the action to its picture, its language text and its branch in ToolClick, and
    // Tool finds it by the same name.
    action->setObjectName(id);
    connect(action, &QAction::triggered, this, [this, tool = std::string(id)] { ToolClick(tool); });
    if (std::string(id) == "ID_RefreshVersions") ssToolbarManage->addSeparator();
    ssToolbarManage->addAction(action);
  }
  mnuVersions_ = new QMenu("Versions", this);
  mnuVersions_->setObjectName("ID_Versions");
  // The menus share the toolbar's own actions, so switching a tool on or off in SelectionChanged
  // works in both places.
  mnuVersions_->addAction(Tool("ID_RefreshVersions"));
  mnuVersion_ = new QMenu("Version", this);
  mnuVersion_->setObjectName("ID_Version");
  for (const char* id : {"ID_LocalCopy", "ID_SetVersionAsActive", "ID_DeleteVersion"})
    mnuVersion_->addAction(Tool(id));
}

void frmManageProcess::BuildPanel() {
  panelSplitter = MakeControl<QFrame>("panelSplitter", *this, QRect(3, 2 + kToolbarHeight, 640, 457));
  panelSplitter->setFrameShape(QFrame::Panel);
  panelSplitter->setFrameShadow(QFrame::Raised);
  panelSplitter->setAutoFillBackground(true);
  lblConnection = MakeControl<QLabel>("lblConnection", *panelSplitter, QRect(4, 4, 632, 20));
  lblConnection->setText("Active Connection:");
  lblBusinessProcess = MakeControl<QLabel>("lblBusinessProcess", *panelSplitter, QRect(4, 28, 632, 20));
  lblBusinessProcess->setText("Business Processes:");
  for (QLabel* label : {lblConnection, lblBusinessProcess}) {
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    label->setIndent(4);
  }
  TreeProcess = MakeControl<QTreeWidget>("TreeProcess", *panelSplitter, QRect(4, 52, 632, 401));
  TreeProcess->setHeaderHidden(true);
  TreeProcess->setColumnCount(1);
  TreeProcess->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeProcess->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TreeProcess, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { SelectionChanged(current); });
  connect(TreeProcess, &QTreeWidget::itemExpanded, this, &frmManageProcess::NodeExpanded);
  connect(TreeProcess, &QTreeWidget::customContextMenuRequested, this, &frmManageProcess::ContextMenu);
}

// Answers null for an unknown id, and the callers use the result untested, so an id must be one
// made in BuildToolbar.
QAction* frmManageProcess::Tool(const char* pId) const { return findChild<QAction*>(pId); }

std::string frmManageProcess::At(const char* pRoutine) const { return dialogs::Location(kWindow, pRoutine); }

std::string frmManageProcess::Caption() const { return windowTitle().toStdString(); }

// The tools take their pictures, the version tools start disabled, then the language and skin.
void frmManageProcess::Form_Load() {
  ssToolbarManage->setUpdatesEnabled(false);
  // The list of actions also contains the separator, which has no name and so no picture.
  for (QAction* action : ssToolbarManage->actions())
    if (!action->isSeparator()) action->setIcon(imgTree().Icon(action->objectName().toStdString()));
  for (const char* id : {"ID_DeleteVersion", "ID_LocalCopy", "ID_SetVersionAsActive", "ID_RefreshVersions"})
    Tool(id)->setEnabled(false);
  ssToolbarManage->setUpdatesEnabled(true);
  ChangeSettings();
  dialogs::Reporting(At("Form_Load"), Caption(), false, [&] { ChangeLanguage(); });
  // Arms showEvent. The first listing waits for it because oSinchronize is set only after
  // construction.
  firstActivation_ = true;
}

void frmManageProcess::ChangeLanguage() {
  dialogs::Raising(At("ChangeLanguage"), [&] {
    const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts(kWindow);
    // Without texts for this window the English captions given while building it stay.
    if (!texts) return;
    std::vector<TextItem> items = {{TextKind::Caption, {}}, {TextKind::Text, "cmdCancel"}};
    for (const char* id : {"ID_LocalCopy", "ID_SetVersionAsActive", "ID_DeleteVersion", "ID_RefreshVersions",
                           "ID_RefreshProcess", "ID_Versions", "ID_Version"})
      items.push_back({TextKind::Tool, id});
    const std::pair<const char*, std::string*> messages[] = {
        {"mActiveConnectionCaption", &mActiveConnectionCaption},
        {"mBusinessProcessCaption", &mBusinessProcessCaption},
        {"MsgDeleteVersion", &MsgDeleteVersion},
        {"MsgDeleteMayBeDone", &MsgDeleteMayBeDone},
        {"MsgSetActiveMayBeDone", &MsgSetActiveMayBeDone},
        {"MsgMustSelectVersionForLocalCopy", &MsgMustSelectVersionForLocalCopy},
        {"MsgMustSelectVersionForSetActive", &MsgMustSelectVersionForSetActive},
        {"MsgMustSelectVersionToDelete", &MsgMustSelectVersionToDelete},
        {"msgProgress", &msgProgress}};
    // Each message goes with the address of the member it fills, since no control shows it
    // directly.
    for (const auto& [key, text] : messages) items.push_back({TextKind::Message, key, text});
    ssToolbarManage->setUpdatesEnabled(false);
    dialogs::ApplyTexts(*this, *texts, items);
    ssToolbarManage->setUpdatesEnabled(true);
  });
}

void frmManageProcess::ChangeSettings() {
  dialogs::Reporting(At("ChangeSettings"), Caption(), false, [&] {
    const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
    if (!colours) return;
    std::vector<ColourItem> items;
    for (const char* name : {"cmdCancel", "lblBusinessProcess", "lblConnection"})
      items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Form, "PanelProgress"});
    items.push_back({SkinColour::Toolbar, "ssToolbarManage"});
    for (const char* name : {"lblBusinessProcess", "lblConnection", "panelSplitter"})
      items.push_back({SkinColour::Tab, name});
    items.push_back({SkinColour::Button, "cmdCancel"});
    dialogs::ApplyColours(*this, *colours, items);
  });
}

// The texts that need the synchronisation object, which the caller sets after construction.
void frmManageProcess::ShowConnection() {
  lblBusinessProcess->setText(QString::fromStdString(mBusinessProcessCaption));
  // A missing object gives an empty address here and no error; FillProcess, called next by
  // showEvent, is the one that raises it.
  const std::string url = oSinchronize ? oSinchronize->Url() : std::string();
  lblConnection->setText(QString::fromStdString(mActiveConnectionCaption + " " + soap::UrlForMessages(url)));
  PanelProgress->setFormat(QString::fromStdString(" " + msgProgress));
}

void frmManageProcess::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Showing the window again keeps the tree as it is; Refresh Process is the way to load it anew.
  if (!firstActivation_) return;
  firstActivation_ = false;
  // Over the window it was opened from, as every dialog opens.
  dialogs::CentreOverOwner(*this);
  dialogs::Reporting(At("Form_Load"), Caption(), false, [&] { ShowConnection(); });
  // Reported apart from the caption texts above, so an error there does not keep the processes
  // from being listed.
  dialogs::Reporting(At("Form_Activate"), Caption(), true, [&] { FillProcess(); });
}

// Off: the tree and the tools off and the busy pointer over the window; Close stays on.
void frmManageProcess::EnabledMouse(bool pEnabled) {
  dialogs::Raising(At("EnabledMouse"), [&] {
    waiting_.Set(*this, !pEnabled, {ssToolbarManage, TreeProcess}, cmdCancel);
    ColourActiveVersions(pEnabled);
  });
}

// A colour of its own would stay bright in the greyed tree: while the tree is off the active
// versions take the greyed text's colour.
void frmManageProcess::ColourActiveVersions(bool pEnabled) {
  const QBrush colour =
      pEnabled ? QBrush(kActiveColour) : TreeProcess->palette().brush(QPalette::Disabled, QPalette::Text);
  for (int i = 0; i < TreeProcess->topLevelItemCount(); ++i)
    for (int j = 0; j < TreeProcess->topLevelItem(i)->childCount(); ++j) {
      // The children of a process are its folders, and their children the versions. A version with
      // 1 in kDataRole is active; the same 1 on a folder means loaded, which is why the node is
      // tested for being a version first.
      QTreeWidgetItem* folder = TreeProcess->topLevelItem(i)->child(j);
      for (int k = 0; k < folder->childCount(); ++k)
        if (IsVersionNode(folder->child(k)) && folder->child(k)->data(0, kDataRole).toInt() == 1)
          folder->child(k)->setForeground(0, colour);
    }
}

// Needs EndBusy as its counterpart, called by the answer in Ask or by GiveUpCall.
void frmManageProcess::BeginBusy() {
  EnabledMouse(false);
  VireoStudio::ShowProgress(*PanelProgress, *tmrSyncro);
}

void frmManageProcess::EndBusy() {
  EnabledMouse(true);
  VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
}

void frmManageProcess::ReportStoredError(const char* pRoutine) {
  // The synchronisation object keeps a failed call's error instead of throwing it. The routine's
  // name is added to the source, so the report tells which request failed.
  const com::ComError error = oSinchronize->StoredError();
  dialogs::Report(error, error.source() + At(pRoutine), Caption(), true);
}

// Starts a request and returns at once. pWork is handed the synchronisation object, and in the
// uses below it captures only ids; pThen gets the work's result and may change the tree. Code
// after a call to Ask therefore runs before the answer is there, and anything that needs the
// answer belongs in pThen.
template <class Work, class Then>
void frmManageProcess::Ask(const char* pRoutine, Work pWork, Then pThen) {
  if (!oSinchronize) com::Raise(com::kObjectNotSet);
  // A request made while another is out is dropped without a message; a second one would share its
  // busy state and its notice.
  if (server_.Busy()) return;
  BeginBusy();
  // The open parameter list lets one handler serve both kinds of work: a listing passes its result
  // on, while deleting or activating returns nothing and calls pThen without arguments.
  const auto arrived = [this, pRoutine, then = std::move(pThen)](auto&&... pAnswer) {
    // The answer has come, so there is no doubt left to tell the user about if the window closes
    // now.
    changeNotice_.clear();
    // Must come before pThen, which may start the next request: after a delete, ShowFolderAgain
    // leads back into Ask, and ending the busy state afterwards would switch the window on while
    // that request is out.
    EndBusy();
    // With a stored error the answer is not used: pThen does not run, and the tree keeps the nodes
    // it has.
    if (oSinchronize->ExistsErrors()) return ReportStoredError(pRoutine);
    dialogs::Reporting(At(pRoutine), Caption(), true, [&] { then(pAnswer...); });
  };
  server_.Ask(*oSinchronize, std::move(pWork), arrived);
}

void frmManageProcess::ToolClick(const std::string& pId) {
  // While the server is asked no tool acts.
  if (server_.Busy()) return;
  // The tool-click handler reports with an empty title, so the program's title is used.
  dialogs::Reporting(At("ssToolbarManage_ToolClick"), "", true, [&] {
    if (pId == "ID_LocalCopy") {
      LocalCopy();
    } else if (pId == "ID_SetVersionAsActive") {
      SetActiveVersion();
    } else if (pId == "ID_DeleteVersion") {
      DeleteVersion();
    } else if (pId == "ID_RefreshVersions") {
      // The current node is the versions folder itself, as this tool is enabled only while one is
      // selected.
      FillVersions(TreeProcess->currentItem());
    } else if (pId == "ID_RefreshProcess") {
      FillProcess();
    }
  });
}

// Refresh Versions follows a versions folder, the version tools a real version node.
void frmManageProcess::SelectionChanged(QTreeWidgetItem* pNode) {
  ssToolbarManage->setUpdatesEnabled(false);
  // Clearing the tree reports a null node. Both tests answer false for it, so no version tool
  // stays on without a selection.
  Tool("ID_RefreshVersions")->setEnabled(IsVersionsFolder(pNode));
  for (const char* id : kVersionTools) Tool(id)->setEnabled(IsVersionNode(pNode));
  ssToolbarManage->setUpdatesEnabled(true);
}

void frmManageProcess::ContextMenu(const QPoint& pWhere) {
  QTreeWidgetItem* node = TreeProcess->itemAt(pWhere);
  if (!node) return;
  // The tools act on the current node, so the clicked one is made current first. SelectionChanged
  // then sets the tools before the menu opens.
  if (!node->isSelected()) TreeProcess->setCurrentItem(node);
  const QPoint at = TreeProcess->viewport()->mapToGlobal(pWhere);
  // A process node and the details below a version get no menu. The loading placeholder is on the
  // version level too, but its menu opens with the tools disabled.
  if (Level(node) == 1)
    mnuVersions_->popup(at);
  else if (Level(node) == 2)
    mnuVersion_->popup(at);
}

// A versions folder is loaded the first time it is expanded.
void frmManageProcess::NodeExpanded(QTreeWidgetItem* pNode) {
  // The tag is tested together with the state because 0 in kDataRole means "not loaded" on a
  // folder but "not active" on a version.
  if (pNode->data(0, kTagRole).toString() != "VERSIONS" || pNode->data(0, kDataRole).toInt() != 0) return;
  dialogs::Reporting(At("TreeProcess_Expand"), Caption(), true, [&] { FillVersions(pNode); });
}

void frmManageProcess::FillProcess() {
  dialogs::Raising(At("FillProcess"), [&] {
    if (!oSinchronize) com::Raise(com::kObjectNotSet);
    // Emptied before the request, so a failed refresh leaves an empty tree and not the old list.
    TreeProcess->clear();
    Ask(
        "FillProcess", [](cSinchronize& pServer) { return pServer.GetBusinessProcessAll45(); },
        [this](const std::shared_ptr<cProcesses>& pProcesses) {
          if (!pProcesses) com::Raise(com::kObjectNotSet);
          for (const std::shared_ptr<cProcess>& process : pProcesses->GetProcessesAsCollection()) {
            // The text has to start with the process id followed by a dash, because
            // GetPngIdFromNode reads the id back from it. A changed format here needs the same
            // change there.
            const std::string text =
                com::ToText(process->GetPngId()) + " - " + LastVersionDescription(*process);
            QTreeWidgetItem* node = AddNode(*TreeProcess, nullptr, text, "Process");
            node->setData(0, kTagRole, QString("PROCESS"));
            QTreeWidgetItem* folder =
                AddNode(*TreeProcess, node, TreeText("TreeVersions", "Versions"), "Close");
            folder->setData(0, kTagRole, QString("VERSIONS"));
            // 0 marks a folder whose versions have not been asked for; FillVersions turns it into
            // 1.
            folder->setData(0, kDataRole, 0);
            // This placeholder gives the folder something to expand. Without a child Qt would show
            // no arrow, and NodeExpanded, which loads the versions, would not be reached.
            // FillVersions deletes it with the other children.
            AddNode(*TreeProcess, folder, TreeText("TreeLoading", kLoading), "Loading");
          }
        });
  });
}

// The folder and its nodes stay while the server is asked: the tree is off until the answer.
void frmManageProcess::FillVersions(QTreeWidgetItem* pFolder) {
  dialogs::Raising(At("FillVersions"), [&] {
    if (!pFolder) com::Raise(com::kObjectNotSet);
    if (!oSinchronize) com::Raise(com::kObjectNotSet);
    const int32_t pngId = GetPngIdFromNode(pFolder);
    // A node text without a usable number gives 0. There is no process to ask for, so the folder
    // is just opened as it is.
    if (pngId <= 0) return pFolder->setExpanded(true);
    Ask(
        "FillVersions",
        [pngId](cSinchronize& pServer) { return pServer.GetBusinessProcessAllVersions(pngId); },
        [this, pFolder](const std::shared_ptr<cProcesses>& pProcesses) {
          if (!pProcesses) com::Raise(com::kObjectNotSet);
          // Marked as loaded before the folder is expanded below: expanding a closed folder calls
          // NodeExpanded, which would otherwise send the same request again.
          pFolder->setData(0, kDataRole, 1);
          SetPicture(*pFolder, "Open");
          while (QTreeWidgetItem* child = pFolder->child(0)) delete child;
          const model::Collection<cProcess> answer = pProcesses->GetProcessesAsCollection();
          if (answer.empty()) {
            // No versions are left, for instance after the last one was deleted, so the whole
            // process leaves the tree. That deletes pFolder as its child, hence the return before
            // the folder is used again.
            delete pFolder->parent();
            return;
          }
          for (const std::shared_ptr<cProcess>& process : answer)
            for (const std::shared_ptr<cVersion>& version : process->GetVersions()->GetVersionsAsCollection())
              AddVersion(*pFolder, *version);
          pFolder->setExpanded(true);
        });
  });
}

void frmManageProcess::AddVersion(QTreeWidgetItem& pFolder, const cVersion& pVersion) {
  const std::string text =
      "Version: " + com::ToText(pVersion.GetVersionId()) + " - " + pVersion.GetDefaultDescription();
  QTreeWidgetItem* node = AddNode(*TreeProcess, &pFolder, text, "Version");
  // An int on purpose: IsVersionNode recognises a version by this type, and the tools read the id
  // from here and not from the text.
  node->setData(0, kTagRole, static_cast<int>(pVersion.GetVersionId()));
  const bool active = pVersion.GetActiveValue() == 1;
  // ColourActiveVersions finds the active version by this 1 when it changes the colour for the
  // busy state and back.
  node->setData(0, kDataRole, active ? 1 : 0);
  if (active) {
    SetPicture(*node, "Active");
    QFont font = TreeProcess->font();
    font.setBold(true);
    node->setFont(0, font);
    node->setForeground(0, kActiveColour);
    // For display only, as in "(ACTIVE) Version: 3 - Sales". The id is held in the tag, so the
    // prefix disturbs nothing.
    node->setText(0, "(ACTIVE) " + node->text(0));
  }
  QTreeWidgetItem* descriptions =
      AddNode(*TreeProcess, node, TreeText("TreeDescriptions", "Descriptions"), "Languages");
  for (const std::string& entry : pVersion.GetDescriptionsWithLanguages())
    AddNode(*TreeProcess, descriptions, entry, "Description");
  // The server's date and time of the last update come as two values and are joined into one
  // moment before being written in the local form.
  const double moment =
      VireoStudio::General::MergeDateTime(pVersion.GetLastUpdate(), pVersion.GetLastUpdateTime());
  AddNode(*TreeProcess, node,
          TreeText("TreeLastUpdate", "Last Update: ") + VireoStudio::MomentInLocale(moment), "Date");
  // A version can come without a user; the node then shows only its label.
  const std::shared_ptr<cUser> user = pVersion.GetUserProperties();
  AddNode(*TreeProcess, node,
          TreeText("TreeUser", "User: ") + (user ? user->GetCompleteUserName() : std::string()), "User");
  QTreeWidgetItem* organizations =
      AddNode(*TreeProcess, node, TreeText("TreeOrganizations", "Organizations"), "Organizations");
  // A version without assignments keeps its empty organisations node, so each version shows the
  // same branches.
  if (!pVersion.GetBPOrganizations()) return;
  cBPOrganizations list;
  // The list works on a deep copy, which leaves the version's own document untouched.
  list.SetOrganizationsXML(pVersion.GetBPOrganizations().cloneNode(true));
  for (const std::shared_ptr<cBPOrganization>& organization : list.GetOrganizationAsCollection()) {
    const std::string line = organization->GetDescription() + " - OrgId: " + organization->GetOrgId() +
                             " - UOId: " + organization->GetUoId();
    QTreeWidgetItem* orgNode = AddNode(*TreeProcess, organizations, line, "Organization");
    for (const auto& profile : organization->GetProfilesAsCollection())
      AddNode(*TreeProcess, orgNode, profile->GetProfileId(), "Profile");
  }
}

int32_t frmManageProcess::GetPngIdFromNode(const QTreeWidgetItem* pNode) {
  return dialogs::Raising(dialogs::Location(kWindow, "GetPngIdFromNode"), [&] {
    if (!pNode) com::Raise(com::kObjectNotSet);
    while (pNode->parent()) pNode = pNode->parent();
    const std::string text = pNode->text(0).toStdString();
    // With "12 - Sales - North" the first dash is at position 3, "12 " is cut out and the result
    // is 12; dashes in the description do not matter. A text that starts with a dash leaves
    // nothing before it and gives 0, which FillVersions treats as no process.
    return com::RoundToLong(LeadingNumber(text.substr(0, text.find('-'))));
  });
}

QTreeWidgetItem* frmManageProcess::SelectedVersion(const std::string& pMessage) {
  QTreeWidgetItem* node = TreeProcess->currentItem();
  if (IsVersionNode(node)) return node;
  // The user has been told by the time null is returned, so a caller just leaves.
  VireoStudio::InformOver(*this, Caption(), pMessage, ui::Icon::Information);
  return nullptr;
}

void frmManageProcess::DeleteVersion() {
  dialogs::Raising(At("DeleteVersion"), [&] {
    QTreeWidgetItem* node = SelectedVersion(MsgMustSelectVersionToDelete);
    if (!node) return;
    const int32_t versionId = node->data(0, kTagRole).toInt();
    ui::UiServices* ui = dialogs::CurrentUiServices();
    // No is the preset answer, so that confirming without reading does not delete a version.
    const ui::Message question{ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, Caption(),
                               MsgDeleteVersion};
    // Without the user-interface services nobody can confirm, and then nothing is deleted.
    if (!ui || ui->ShowMessage(question) != ui::Answer::Yes) return;
    const int32_t pngId = GetPngIdFromNode(node);
    // The folder is remembered and not the version node, which is gone once the folder is filled
    // again. The folder itself stays valid, because tree and tools are off while the server is
    // asked.
    QTreeWidgetItem* folder = node->parent();
    // Set before the request, so that the text is there if the window closes while the call is
    // out. Ask clears it when the answer arrives.
    changeNotice_ = MsgDeleteMayBeDone;
    Ask(
        "DeleteVersion",
        [pngId, versionId](cSinchronize& pServer) { pServer.BusinessProcessDelete(pngId, versionId); },
        [this, folder] { ShowFolderAgain(folder); });
  });
}

void frmManageProcess::SetActiveVersion() {
  dialogs::Raising(At("SetActiveVersion"), [&] {
    QTreeWidgetItem* node = SelectedVersion(MsgMustSelectVersionForSetActive);
    // From here it goes as in DeleteVersion, but without a question first.
    if (!node) return;
    const int32_t versionId = node->data(0, kTagRole).toInt();
    const int32_t pngId = GetPngIdFromNode(node);
    QTreeWidgetItem* folder = node->parent();
    changeNotice_ = MsgSetActiveMayBeDone;
    Ask(
        "SetActiveVersion",
        [pngId, versionId](cSinchronize& pServer) {
          // 1 is the value that AddVersion tests for when it marks a version as active.
          pServer.SetBusinessProcessActiveStatus(pngId, versionId, 1);
        },
        [this, folder] { ShowFolderAgain(folder); });
  });
}

void frmManageProcess::ShowFolderAgain(QTreeWidgetItem* pFolder) {
  // The selection moves to the folder first, because filling it deletes the version nodes, the
  // current one among them. Loading the whole folder again also shows what the change did to the
  // other versions.
  TreeProcess->setCurrentItem(pFolder);
  FillVersions(pFolder);
}

void frmManageProcess::LocalCopy() {
  dialogs::Reporting(At("LocalCopy"), Caption(), true, [&] {
    if (QTreeWidgetItem* node = SelectedVersion(MsgMustSelectVersionForLocalCopy)) SaveLocalCopy(*node);
  });
}

void frmManageProcess::SaveLocalCopy(QTreeWidgetItem& pNode) {
  const int32_t versionId = pNode.data(0, kTagRole).toInt();
  // Both ids are read before the request, so the work needs neither the node nor the tree.
  const int32_t pngId = GetPngIdFromNode(&pNode);
  Ask(
      "LocalCopy",
      [pngId, versionId](cSinchronize& pServer) { return pServer.GetBusinessProcessOne(pngId, versionId); },
      [this](const std::shared_ptr<cProcesses>& pProcesses) {
        if (!pProcesses) com::Raise(com::kObjectNotSet);
        const model::Collection<cProcess> processes = pProcesses->GetProcessesAsCollection();
        const model::Collection<cVersion> versions =
            processes.empty() ? model::Collection<cVersion>()
                              : processes.front()->GetVersions()->GetVersionsAsCollection();
        // An answer without the version holds nothing to copy.
        if (versions.empty())
          repo::AnswerCheck("BusinessProcessGetOne", oSinchronize->Url()).Missing("Process/Versions/Version");
        // The request named one process and one version, so the first of each is the one asked
        // for.
        SaveVersion(*versions.front());
      });
}

void frmManageProcess::SaveVersion(const cVersion& pVersion) {
  xml::Document document;
  // Checked before a file is chosen, so the user does not pick a name for a document that cannot
  // be saved.
  if (!document.loadXML(pVersion.GetDefinition()))
    throw com::ComError(com::kInvalidProcedureCall,
                        "The published process document does not load: " + document.parseError().reason);
  ui::UiServices* ui = dialogs::CurrentUiServices();
  if (!ui) return;
  ui::FileChoice choice{
      Caption(),
      "",
      pVersion.GetDefaultDescription(),
      {{VireoStudio::General::LanguageText("CommonControls", "FilterProcessFiles", "KORVAN Files (*.wfz)"),
        {"*.wfz"}}},
      "wfz"};
  const std::optional<std::string> chosen = ui->ChooseSaveFile(choice);
  // The user gave up choosing a file; nothing is written and no message follows.
  if (!chosen) return;
  // Made absolute because the path is also written into the document below, where a relative one
  // would depend on the current directory.
  const std::string path =
      QFileInfo(QString::fromStdString(VireoStudio::General::WithExtension(*chosen, ".wfz")))
          .absoluteFilePath()
          .toStdString();
  // The copy records its own place, so this has to happen before the save. A document without that
  // element is saved as it came.
  if (const xml::Node fileName = document.selectSingleNode("/BPDefinition/Properties/FileName"))
    fileName.setText(path);
  document.save(path);
}
