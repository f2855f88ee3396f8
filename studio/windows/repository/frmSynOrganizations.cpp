/*
 * Runs a modal dialog in which the user decides which document profiles each server organisation
 * gets. The constructor builds the controls and applies colours and texts; the first showing
 * starts the server call, and OrganizationsArrived takes over when the answer comes, filling the
 * tree first and then the two lists from it. The check states of the tree's profile nodes are the
 * state that counts: the lists are a means of setting many of them at once. OK turns those states
 * into a new content for oOrganizations and a deep copy in xmlOrganizations. Each way of closing
 * runs through Close, which settles cancelado_ and ends the dialog.
 */
#include "frmSynOrganizations.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <optional>
#include <set>

#include "cBPOrganization.h"
#include "cBPOrganizations.h"
#include "cCustomize.h"
#include "cOrganization.h"
#include "cOrganizations.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "dialog_look.h"
#include "dialog_settings.h"
#include "fadeable_widget.h"
#include "frame_dialog.h"
#include "frame_errors.h"
#include "pictograms.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "repository_busy.h"
#include "ui/ui_services.h"

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// One string serves as the object name, the key the language texts are read under and the form
// part of the error locations, so changing it affects all three.
constexpr const char* kName = "frmSynOrganizations";

// What a tree node holds besides its text: an organisation node its description, id and unit
// id; a profile node its organisation's id and unit id and its profile id. Each value is kept
// apart, so a value holding any separator stays whole.
enum Role : int { kDescription = Qt::UserRole, kOrgId, kUoId, kProfileId };

// Twips per pixel on the 96 dots-per-inch screen the design sizes were made for.
constexpr int kTwipsPerPixel = 15;
// The widest a list column gets, in twips: the largest 16-bit width.
constexpr int kMaxColumnTwips = 32767;

// Both helpers convert through UTF-8, so ids and descriptions with accents survive the trip into a
// node and back. S gives an empty string for a role that was not set.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QVariant& value) { return value.toString().toStdString(); }

// The kind of a node follows from its depth alone: organisations are top-level items and profiles
// are their children. A null node is neither kind, so callers may pass currentItem() or itemAt()
// unchecked.
bool IsProfileNode(const QTreeWidgetItem* node) { return node && node->parent(); }
bool IsOrganisationNode(const QTreeWidgetItem* node) { return node && !node->parent(); }
bool IsChecked(const QTreeWidgetItem& item) { return item.checkState(0) == Qt::Checked; }
// Setting a state is also what makes the check box appear, as Qt draws none for an item without a
// check state. That is why new nodes are given an explicit unchecked state.
void SetState(QTreeWidgetItem& item, bool checked) {
  item.setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// The pictures of the tree `imgIconos`: "ORG" and "PROFILE", and those of the picture buttons.
class OrganizationImages : public VireoStudio::ImageList {
 public:
  OrganizationImages() {
    icons_["ORG"] = VireoStudio::Letter("O", QColor(180, 70, 60));
    icons_["PROFILE"] = VireoStudio::Letter("P", QColor(150, 80, 160));
    icons_["CHECK"] = VireoStudio::Letter("+", QColor(60, 140, 70));
    icons_["UNCHECK"] = VireoStudio::Letter("-", QColor(120, 120, 120));
    icons_["APPLY"] = VireoStudio::Letter(">", QColor(60, 140, 70));
    icons_["REMOVE"] = VireoStudio::Letter("<", QColor(180, 70, 60));
  }
};

// The set is made on the first call and then kept, so no picture is drawn during static
// initialisation and every dialog shares the same pictures.
const OrganizationImages& Images() {
  static const OrganizationImages images;
  return images;
}

// Makes a flat list out of a tree widget. The root decoration is off because the items have no
// children to expand, and editing is off because the item texts are what ApplySelections matches
// against the tree.
QTreeWidget* CheckList(const char* pName, const char* pHeading, QWidget& pParent, const QRect& pGeometry) {
  auto* list = MakeControl<QTreeWidget>(pName, pParent, pGeometry);
  list->setColumnCount(1);
  list->setHeaderLabels({pHeading});
  list->setRootIsDecorated(false);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

// The background is filled so that a colour put in the frame's palette shows instead of the
// parent's.
QGroupBox* Frame(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry) {
  auto* frame = MakeControl<QGroupBox>(pName, pParent, pGeometry);
  frame->setTitle(pCaption);
  frame->setAutoFillBackground(true);
  return frame;
}

// The position pAt is relative to pParent, and pPicture must be one of the keys set in
// OrganizationImages.
QToolButton* PictureButton(const char* pName, const char* pPicture, const char* pToolTip, QWidget& pParent,
                           QPoint pAt) {
  auto* button = dialogs::MakeToolButton(pName, pParent, QRect(pAt, QSize(24, 24)), Images().Icon(pPicture));
  button->setToolTip(pToolTip);
  button->setAutoFillBackground(true);
  return button;
}

QFrame* Line(const char* pName, QWidget& pParent, int pTop, QFrame::Shadow pShadow) {
  auto* line = MakeControl<QFrame>(pName, pParent, QRect(4, pTop, 775, 1));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(pShadow);
  return line;
}

// The item is appended by its constructor and owned by the list, so clear() deletes it and the
// returned pointer must not be kept beyond that.
QTreeWidgetItem* AddListItem(QTreeWidget& pList, const std::string& pText) {
  auto* item = new QTreeWidgetItem(&pList, QStringList{Q(pText)});
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, Qt::Unchecked);
  return item;
}

// The list's column as wide as its longest text at 100 twips a character.
void FitColumn(QTreeWidget& pList) {
  int longest = 0;
  for (int i = 0; i < pList.topLevelItemCount(); ++i)
    longest = std::max(longest, static_cast<int>(pList.topLevelItem(i)->text(0).size()));
  // A longest text of 40 characters gives 4000 twips and 266 pixels. From 328 characters on, the
  // product passes the limit and the column stays at 32767 / 15 = 2184 pixels. The product is
  // taken as long long so that a huge length cannot overflow before the limit applies.
  const int twips = static_cast<int>(std::min<long long>(100LL * longest, kMaxColumnTwips));
  pList.setColumnWidth(0, twips / kTwipsPerPixel);
}

// Returns texts rather than items because list and tree share nothing but the displayed text.
// Items of equal text fall together into one entry.
std::set<QString> CheckedTexts(const QTreeWidget& pList) {
  std::set<QString> texts;
  for (int i = 0; i < pList.topLevelItemCount(); ++i)
    if (IsChecked(*pList.topLevelItem(i))) texts.insert(pList.topLevelItem(i)->text(0));
  return texts;
}

}  // namespace

// The caller sets oSinchronize, oOrganizations and oProfiles after construction, so nothing here
// may read them; loading waits for showEvent. The three Build calls come before Form_Load because
// colours and texts are applied to existing controls by their object names.
frmSynOrganizations::frmSynOrganizations(QWidget* pParent) : QDialog(pParent) {
  setObjectName(kName);
  setWindowTitle("Sincronizar Organizaciones");
  setModal(true);
  setFixedSize(783, 449);
  PanelHeader = MakeControl<QFrame>("PanelHeader", *this, QRect(0, 0, 783, 50));
  PanelHeader->setAutoFillBackground(true);
  PanelHeader->setFrameShape(QFrame::StyledPanel);
  lblTitle = MakeControl<QLabel>("lblTitle", *PanelHeader, QRect(10, 6, 760, 18));
  lblTitle->setText("Sincronizar Organizaciones");
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  lblSubTitle = MakeControl<QLabel>("lblSubTitle", *PanelHeader, QRect(24, 26, 746, 18));
  lblSubTitle->setText("Seleccione las Organizaciones y Perfiles que desea sincronizar");
  BuildLists();
  BuildTree();
  BuildButtons();
  Form_Load();
}

frmSynOrganizations::~frmSynOrganizations() = default;

void frmSynOrganizations::BuildLists() {
  fraOrganizaciones = Frame("fraOrganizaciones", "Organizaciones", *this, QRect(4, 56, 250, 330));
  lstOrganizaciones =
      CheckList("lstOrganizaciones", "Organizaciones", *fraOrganizaciones, QRect(8, 20, 234, 268));
  cmdMarcarOrg = PictureButton("cmdMarcarOrg", "CHECK", "Marca todas las Organizaciones", *fraOrganizaciones,
                               QPoint(8, 296));
  cmdDesmarcarOrg = PictureButton("cmdDesmarcarOrg", "UNCHECK", "Desmarca todas las Organizaciones",
                                  *fraOrganizaciones, QPoint(36, 296));
  fraPerfiles = Frame("fraPerfiles", "Perfiles", *this, QRect(258, 56, 180, 330));
  lstPerfiles = CheckList("lstPerfiles", "Perfiles", *fraPerfiles, QRect(8, 20, 164, 268));
  cmdMarcarProfiles =
      PictureButton("cmdMarcarProfiles", "CHECK", "Marca todos los Perfiles", *fraPerfiles, QPoint(8, 296));
  cmdDesmarcarProfiles = PictureButton("cmdDesmarcarProfiles", "UNCHECK", "Desmarca todos los Perfiles",
                                       *fraPerfiles, QPoint(36, 296));
  // These four buttons change the boxes of the lists only. The tree stays as it is until one of
  // the buttons under it calls ApplySelections.
  connect(cmdMarcarOrg, &QToolButton::clicked, this, [this] { SetListChecks(*lstOrganizaciones, true); });
  connect(cmdDesmarcarOrg, &QToolButton::clicked, this, [this] { SetListChecks(*lstOrganizaciones, false); });
  connect(cmdMarcarProfiles, &QToolButton::clicked, this, [this] { SetListChecks(*lstPerfiles, true); });
  connect(cmdDesmarcarProfiles, &QToolButton::clicked, this, [this] { SetListChecks(*lstPerfiles, false); });
}

void frmSynOrganizations::BuildTree() {
  fraOrgYprofiles = Frame("fraOrgYprofiles", "Organizaciones / Perfiles", *this, QRect(442, 56, 337, 330));
  panelSyncro = MakeControl<QFrame>("panelSyncro", *fraOrgYprofiles, QRect(8, 20, 321, 246));
  panelSyncro->setAutoFillBackground(true);
  treeOrgs = MakeControl<QTreeWidget>("treeOrgs", *panelSyncro, QRect(0, 0, 321, 246));
  treeOrgs->setHeaderHidden(true);
  treeOrgs->setColumnCount(1);
  treeOrgs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With this policy Qt emits customContextMenuRequested instead of handling the menu itself,
  // which lets ShowTreeMenu decide by the kind of node.
  treeOrgs->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter sees key presses before the tree does; eventFilter needs that to replace the tree's
  // own handling of the space key.
  treeOrgs->installEventFilter(this);
  connect(treeOrgs, &QTreeWidget::customContextMenuRequested, this, &frmSynOrganizations::ShowTreeMenu);
  PanelProgress = VireoStudio::MakeProgressBar(*fraOrgYprofiles, QRect(8, 270, 321, 18));
  tmrSyncro = VireoStudio::MakeProgressTimer(*this, *PanelProgress);
  cmdAplicarSelecciones = PictureButton("cmdAplicarSelecciones", "APPLY", "Aplica las selecciones realizadas",
                                        *fraOrgYprofiles, QPoint(8, 296));
  cmdDesmarcar = PictureButton("cmdDesmarcar", "REMOVE", "Quita las selecciones realizadas", *fraOrgYprofiles,
                               QPoint(36, 296));
  // Both buttons share one routine and differ in the state it writes, so the remove button also
  // acts on what is checked in the lists, not on what is selected in the tree.
  connect(cmdAplicarSelecciones, &QToolButton::clicked, this, [this] { ApplySelections(true); });
  connect(cmdDesmarcar, &QToolButton::clicked, this, [this] { ApplySelections(false); });
  mnuTree = new QMenu(this);
  mnuTree->setObjectName("mnuTree");
  mnuCheckAll = mnuTree->addAction("Check All");
  mnuCheckAll->setObjectName("mnuCheckAll");
  mnuUnCheckAll = mnuTree->addAction("UnCheck All");
  mnuUnCheckAll->setObjectName("mnuUnCheckAll");
  connect(mnuCheckAll, &QAction::triggered, this, [this] { CheckUnCkeckItems(true); });
  connect(mnuUnCheckAll, &QAction::triggered, this, [this] { CheckUnCkeckItems(false); });
}

void frmSynOrganizations::BuildButtons() {
  Line1 = Line("Line1", *this, 398, QFrame::Sunken);
  Line2 = Line("Line2", *this, 399, QFrame::Plain);
  cmdOk = MakeControl<QPushButton>("cmdOk", *this, QRect(611, 412, 80, 25));
  cmdOk->setText("&Ok");
  // As the default button OK answers the Enter key.
  cmdOk->setDefault(true);
  cmdCancel = MakeControl<QPushButton>("cmdCancel", *this, QRect(699, 412, 80, 25));
  cmdCancel->setText("&Cancel");
  connect(cmdOk, &QPushButton::clicked, this, &frmSynOrganizations::cmdOk_Click);
  // Cancel takes the same way out as Escape and the close box, so a running server call is given
  // up in each case.
  connect(cmdCancel, &QPushButton::clicked, this, &frmSynOrganizations::reject);
}

std::string frmSynOrganizations::At(const char* pRoutine) const { return dialogs::Location(kName, pRoutine); }

std::string frmSynOrganizations::Caption() const { return windowTitle().toStdString(); }

void frmSynOrganizations::Form_Load() {
  // Arms the single load that showEvent performs.
  firstActivation_ = true;
  ChangeSettings();
  dialogs::Reporting(At("Form_Load"), Caption(), true, [&] { ChangeLanguage(); });
  // Added last because ChangeLanguage may replace the whole title, and a space put there earlier
  // would be lost with it.
  setWindowTitle(" " + windowTitle());
}

void frmSynOrganizations::ChangeLanguage() {
  dialogs::Raising(At("ChangeLanguage"), [&] { ApplyLanguage(); });
}

void frmSynOrganizations::ApplyLanguage() {
  const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts(kName);
  // Without texts for this window the captions set by the Build routines remain.
  if (!texts) return;
  // The caption entry has no name because it concerns the window itself and not one of its
  // controls.
  std::vector<TextItem> items = {{TextKind::Caption, {}}};
  for (const char* name : {"cmdOk", "cmdCancel", "lblTitle", "lblSubTitle", "fraOrganizaciones",
                           "fraPerfiles", "fraOrgYprofiles"})
    items.push_back({TextKind::Text, name});
  items.push_back({TextKind::Tool, "mnuCheckAll"});
  items.push_back({TextKind::Tool, "mnuUnCheckAll"});
  // Message entries have no control to write to; they carry the address of the member that
  // receives the text. ProgressText must therefore be filled before StartProgress reads it, which
  // holds because Form_Load runs in the constructor.
  items.push_back({TextKind::Message, "msgProgress", &ProgressText});
  items.push_back({TextKind::Message, "msgboxOrgProfiles", &msgboxOrgProfiles});
  items.push_back({TextKind::Message, "msgboxOrganizations", &msgboxOrganizations});
  items.push_back({TextKind::Message, "msgboxProfiles", &msgboxProfiles});
  dialogs::ApplyTexts(*this, *texts, items);
  // The heading of each list is stored under the list's own object name. Each one is wrapped
  // separately, so trouble with the first does not keep the second from being set.
  for (QTreeWidget* list : {lstOrganizaciones, lstPerfiles})
    dialogs::Skipping(
        [&] { list->headerItem()->setText(0, Q(texts->Text(list->objectName().toStdString()))); });
}

void frmSynOrganizations::ChangeSettings() {
  dialogs::Reporting(At("ChangeSettings"), Caption(), false, [&] {
    const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
    if (!colours) return;
    // Errors met while reading the skin are reported one by one, and the colours that were read
    // are still applied afterwards.
    for (const com::ComError& error : colours->errors)
      dialogs::Report(error, error.source() + At("ChangeSettings"), Caption(), false);
    // A control may be listed under several roles: the two push buttons appear for their font,
    // form and button colours.
    std::vector<ColourItem> items = {{SkinColour::Font, "cmdOk"}, {SkinColour::Font, "cmdCancel"}};
    for (const char* name :
         {"PanelProgress", "panelSyncro", "fraOrganizaciones", "fraPerfiles", "fraOrgYprofiles",
          "cmdMarcarOrg", "cmdDesmarcarOrg", "cmdMarcarProfiles", "cmdDesmarcarProfiles",
          "cmdAplicarSelecciones", "cmdDesmarcar", "cmdOk", "cmdCancel"})
      items.push_back({SkinColour::Form, name});
    items.push_back({SkinColour::Button, "cmdOk"});
    items.push_back({SkinColour::Button, "cmdCancel"});
    dialogs::ApplyColours(*this, *colours, items);
  });
}

void frmSynOrganizations::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  // Cleared before loading starts, so a later show event does not load again, even when this load
  // fails.
  firstActivation_ = false;
  // This catches failures up to the sending of the request. Those that happen once the answer is
  // there are handled in OrganizationsArrived, because FillData has returned by then.
  if (!dialogs::Reporting(At("Form_Activate"), Caption(), true, [&] { FillData(); })) {
    cancelado_ = true;
    cmdOk->setEnabled(false);
  }
}

// The busy state: every control but Cancel off and the hourglass over the window.
void frmSynOrganizations::EnabledMouse(bool pEnabled) {
  dialogs::Raising(At("EnabledMouse"), [&] {
    // The flag is inverted: WaitingWindow is told whether to wait, the caller says whether the
    // controls are enabled. cmdCancel is passed apart from the list so that it stays usable.
    waiting_.Set(*this, !pEnabled,
                 {fraOrganizaciones, fraPerfiles, panelSyncro, cmdAplicarSelecciones, cmdDesmarcar, cmdOk},
                 cmdCancel);
  });
}

void frmSynOrganizations::StartProgress() {
  EnabledMouse(false);
  VireoStudio::ShowProgress(*PanelProgress, *tmrSyncro);
  PanelProgress->setFormat(Q(" " + ProgressText));
}

void frmSynOrganizations::StopProgress() {
  EnabledMouse(true);
  VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
}

void frmSynOrganizations::FillData() {
  dialogs::Raising(At("FillData"), [&] {
    try {
      LoadOrganizations();
    } catch (...) {
      // EnabledMouse can fail as well; skipping its failure lets the original exception reach the
      // caller. HideProgress is called directly and not through StopProgress, which would end at a
      // failing EnabledMouse and leave the bar showing.
      dialogs::Skipping([&] { EnabledMouse(true); });
      VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
      throw;
    }
  });
}

void frmSynOrganizations::LoadOrganizations() {
  // The busy state starts before the check of oSinchronize; if that check raises, the handler in
  // FillData undoes it.
  StartProgress();
  if (!oSinchronize) com::Raise(com::kObjectNotSet);
  // The first function runs away from the user-interface thread and so touches nothing but the
  // server object it is given. The second one receives the answer and may use the controls.
  server_.Ask(
      *oSinchronize, [](cSinchronize& pServer) { return pServer.GetAllOrganizations(); },
      [this](const std::shared_ptr<cOrganizations>& pServerList) { OrganizationsArrived(pServerList); });
}

// A failure on the way is reported as the first activation's, and leaves OK off.
void frmSynOrganizations::OrganizationsArrived(const std::shared_ptr<cOrganizations>& pServerList) {
  // Uses the same two locations as the direct path through showEvent and FillData, so an error
  // reads the same whether it occurs before or after the request.
  const bool shown = dialogs::Reporting(At("Form_Activate"), Caption(), true, [&] {
    dialogs::Raising(At("FillData"), [&] {
      try {
        // The busy state ends before anything else, so the later cmdOk->setEnabled(false) has the
        // last word on the button.
        StopProgress();
        // The stored error is looked at before the list, so a refusal is reported with the
        // server's own reason and not as a missing object.
        if (oSinchronize->ExistsErrors()) {
          cancelado_ = true;
          ReportServerError();
          cmdOk->setEnabled(false);
          // Leaving normally makes Reporting succeed, so the refusal is not reported twice. That
          // is why cancelado_ and OK are set here by hand and not by the test on shown below.
          return;
        }
        if (!pServerList) com::Raise(com::kObjectNotSet);
        // The tree has to be filled first: FillLists copies its organisation texts from the tree
        // nodes.
        FillTree(*pServerList);
        FillLists();
      } catch (...) {
        dialogs::Skipping([&] { EnabledMouse(true); });
        VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
        throw;
      }
    });
  });
  if (!shown) {
    cancelado_ = true;
    cmdOk->setEnabled(false);
  }
}

// The server's stored error, reported with the location of the load after the server's source.
void frmSynOrganizations::ReportServerError() {
  com::ComError error = oSinchronize->StoredError();
  error.appendSource(At("FillData"));
  dialogs::Report(error, error.source(), Caption(), true);
}

void frmSynOrganizations::FillTree(const cOrganizations& pServerList) {
  if (!oProfiles || !oOrganizations) com::Raise(com::kObjectNotSet);
  treeOrgs->clear();
  // Fetched once and used under every organisation, so all of them offer the same profiles in the
  // same order.
  const model::Collection<cProfile> profiles = oProfiles->GetProfilesAsCollection();
  for (const auto& organization : pServerList.GetOrganizationsAsCollection()) {
    const std::string orgId = organization->GetOrgId();
    const std::string uoId = organization->GetUoId();
    const std::string description = organization->GetDescription();
    // Description "Sales", id "7" and unit "2" show as "Sales - ID: 7 - UOId: 2". This text links
    // the tree to the organisation list, while the separate roles below feed WriteOrganizations,
    // so the text is not taken apart again.
    auto* node =
        new QTreeWidgetItem(treeOrgs, QStringList{Q(description + " - ID: " + orgId + " - UOId: " + uoId)});
    node->setIcon(0, Images().Icon("ORG"));
    node->setData(0, kDescription, Q(description));
    node->setData(0, kOrgId, Q(orgId));
    node->setData(0, kUoId, Q(uoId));
    SetState(*node, false);
    for (const auto& profile : profiles) {
      auto* child = new QTreeWidgetItem(node, QStringList{Q(profile->GetProfileId())});
      child->setIcon(0, Images().Icon("PROFILE"));
      child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
      child->setData(0, kOrgId, Q(orgId));
      child->setData(0, kUoId, Q(uoId));
      child->setData(0, kProfileId, Q(profile->GetProfileId()));
      SetState(*child, false);
    }
    node->setExpanded(true);
    // Must follow the loop above, because CheckStoredProfiles looks for nodes that are already in
    // the tree. The organisation's own box stays unchecked even when stored profiles are found.
    if (oOrganizations->ExistOrganization(orgId, uoId)) CheckStoredProfiles(orgId, uoId);
  }
  // Gives the tree a current item from the start. It is an organisation, so the space key has no
  // effect until a profile node becomes current.
  if (treeOrgs->topLevelItemCount() > 0) treeOrgs->setCurrentItem(treeOrgs->topLevelItem(0));
}

// Checks, for each profile the record holds under the organisation, the first profile node in
// display order with the same organisation id, unit id and profile id, all matched literally.
void frmSynOrganizations::CheckStoredProfiles(const std::string& pOrgId, const std::string& pUoId) {
  // The caller has made sure that the organisation exists in oOrganizations. A stored profile that
  // the document no longer has finds no node and checks nothing, so it is absent from what OK
  // writes.
  for (const auto& stored : oOrganizations->GetOrganization(pOrgId, pUoId)->GetProfilesAsCollection()) {
    const std::string prfId = stored->GetProfileId();
    for (QTreeWidgetItemIterator it(treeOrgs); *it; ++it) {
      QTreeWidgetItem* node = *it;
      if (IsProfileNode(node) && S(node->data(0, kOrgId)) == pOrgId && S(node->data(0, kUoId)) == pUoId &&
          S(node->data(0, kProfileId)) == prfId) {
        SetState(*node, true);
        break;
      }
    }
  }
}

void frmSynOrganizations::FillLists() {
  lstOrganizaciones->clear();
  // The text is copied unchanged from the node, since ApplySelections finds the nodes of a checked
  // item by comparing exactly these texts.
  for (int i = 0; i < treeOrgs->topLevelItemCount(); ++i)
    AddListItem(*lstOrganizaciones, treeOrgs->topLevelItem(i)->text(0).toStdString());
  FitColumn(*lstOrganizaciones);
  lstPerfiles->clear();
  for (const auto& profile : oProfiles->GetProfilesAsCollection())
    AddListItem(*lstPerfiles, profile->GetProfileId());
  if (lstPerfiles->topLevelItemCount() > 0) FitColumn(*lstPerfiles);
}

void frmSynOrganizations::SetListChecks(QTreeWidget& pList, bool pChecked) {
  for (int i = 0; i < pList.topLevelItemCount(); ++i) SetState(*pList.topLevelItem(i), pChecked);
}

// True when at least one organisation and one profile are checked in the lists; otherwise the user
// is told what is missing. The boxes in the tree play no part in it.
bool frmSynOrganizations::Validate() {
  return dialogs::Raising(At("Validate"), [&] {
    const bool organisation = !CheckedTexts(*lstOrganizaciones).empty();
    const bool profile = !CheckedTexts(*lstPerfiles).empty();
    if (organisation && profile) return true;
    // With nothing checked the text is msgboxOrgProfiles, with only profiles checked
    // msgboxOrganizations, and with only organisations checked msgboxProfiles.
    const std::string& text =
        !organisation ? (profile ? msgboxOrganizations : msgboxOrgProfiles) : msgboxProfiles;
    VireoStudio::InformOver(*this, Caption(), text, ui::Icon::Information);
    return false;
  });
}

// Gives every organisation node whose text is that of a checked organisation item the state,
// and under it every profile node whose text is that of a checked profile item.
void frmSynOrganizations::ApplySelections(bool pChecked) {
  dialogs::Reporting(At(pChecked ? "cmdAplicarSelecciones_Click" : "cmdDesmarcar_Click"), Caption(), true,
                     [&] {
                       if (!Validate()) return;
                       const std::set<QString> organisations = CheckedTexts(*lstOrganizaciones);
                       const std::set<QString> profiles = CheckedTexts(*lstPerfiles);
                       for (int j = 0; j < treeOrgs->topLevelItemCount(); ++j) {
                         QTreeWidgetItem& node = *treeOrgs->topLevelItem(j);
                         // Nodes that were not chosen keep their state, so repeated use adds up.
                         // Applying A with P1 and then B with P2 leaves P1 checked under A and P2
                         // under B.
                         if (!organisations.contains(node.text(0))) continue;
                         // The organisation's own box is a visual mark: WriteOrganizations does
                         // not read it.
                         SetState(node, pChecked);
                         for (int m = 0; m < node.childCount(); ++m)
                           if (profiles.contains(node.child(m)->text(0))) SetState(*node.child(m), pChecked);
                       }
                     });
}

bool frmSynOrganizations::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == treeOrgs && pEvent->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Space) {
    ToggleSelectedProfile();
    // The key is consumed even when nothing was toggled. If it went on to the tree, Qt's own
    // handling of space on a checkable item would switch the box a second time and undo the
    // change.
    return true;
  }
  return QDialog::eventFilter(pWatched, pEvent);
}

void frmSynOrganizations::ToggleSelectedProfile() {
  QTreeWidgetItem* node = treeOrgs->currentItem();
  // An empty tree has no current item, and the test covers that null as well as organisation
  // nodes.
  if (IsProfileNode(node)) SetState(*node, !IsChecked(*node));
}

void frmSynOrganizations::ShowTreeMenu(const QPoint& pPosition) {
  QTreeWidgetItem* node = treeOrgs->itemAt(pPosition);
  if (!node) return;
  // CheckUnCkeckItems works on the current item, so the node under the pointer is made current
  // before the menu opens. A click on a profile node selects it without a menu.
  treeOrgs->setCurrentItem(node);
  // The position is relative to the viewport and has to be mapped from there. popup returns at
  // once; the chosen action arrives later through its triggered signal.
  if (IsOrganisationNode(node)) mnuTree->popup(treeOrgs->viewport()->mapToGlobal(pPosition));
}

void frmSynOrganizations::CheckUnCkeckItems(bool pChecked) {
  dialogs::Reporting(At("CheckUnCkeckItems"), Caption(), true, [&] {
    QTreeWidgetItem* node = treeOrgs->currentItem();
    if (!IsOrganisationNode(node)) return;
    // Only the profiles below the node change, not the organisation's own box.
    for (int i = 0; i < node->childCount(); ++i) SetState(*node->child(i), pChecked);
  });
}

void frmSynOrganizations::accept() {
  // OK is off while the list is on its way and after a failed load, and the test keeps the
  // keyboard from getting round that. The base class is not called, as cmdOk_Click ends the dialog
  // through Close.
  if (cmdOk->isEnabled()) cmdOk_Click();
}

void frmSynOrganizations::reject() {
  // The call is given up before the dialog closes, so a late answer does not fill controls of a
  // closed dialog.
  server_.Abandon();
  StopProgress();
  Close(true);
}

// A failing OK is reported and closes the dialog as cancelled, so the caller keeps its own
// organisations.
void frmSynOrganizations::cmdOk_Click() {
  const bool written = dialogs::Reporting(At("cmdOk_Click"), Caption(), true, [&] {
    WriteOrganizations();
    // Copied after the rebuild and in depth, so the caller's node is independent of the working
    // copy.
    xmlOrganizations = oOrganizations->GetXMLNode().cloneNode(true);
  });
  Close(!written);
}

// Every organisation node in tree order becomes one organisation of the working copy, whatever
// its own state, holding only its checked profiles. Each organisation is made whole before it
// is added, so two nodes of the same id and unit id each keep their own profiles.
void frmSynOrganizations::WriteOrganizations() {
  if (!oOrganizations) com::Raise(com::kObjectNotSet);
  // The working copy is emptied first and built anew, so an organisation that the server no longer
  // lists disappears from it.
  oOrganizations->DeleteAllOrganizations();
  // With P1 checked under A and nothing checked under B, the result is A with P1 followed by B
  // without profiles.
  for (int i = 0; i < treeOrgs->topLevelItemCount(); ++i) {
    QTreeWidgetItem& node = *treeOrgs->topLevelItem(i);
    auto organization = std::make_shared<cBPOrganization>();
    organization->Create();
    organization->SetDescription(S(node.data(0, kDescription)));
    organization->SetOrgId(S(node.data(0, kOrgId)));
    organization->SetUoId(S(node.data(0, kUoId)));
    // Filling this collection fills the organisation only because GetProfiles is relied on to hand
    // out the organisation's own object.
    const std::shared_ptr<cProfiles> profiles = organization->GetProfiles();
    for (int j = 0; j < node.childCount(); ++j) {
      if (!IsChecked(*node.child(j))) continue;
      auto profile = std::make_shared<cProfile>();
      profile->Create();
      // The text of a profile node is its bare profile id, as FillTree sets it.
      profile->SetProfileId(node.child(j)->text(0).toStdString());
      profiles->AddProfile(profile);
    }
    oOrganizations->AddOrganization(organization);
  }
}

void frmSynOrganizations::Close(bool pCancelled) {
  // Settled before the closing effect, so a failure in the effect cannot change the outcome the
  // caller reads.
  cancelado_ = pCancelled;
  dialogs::Reporting(At(pCancelled ? "cmdCancel_Click" : "cmdOk_Click"), Caption(), true, [&] {
    VireoStudio::FadeableWidget fade(*this);
    cCustomize().EffectClose(fade, dialogs::FrameDialog::CloseSpeed());
  });
  // Stands outside the Reporting call, so the dialog ends even when the effect fails. done is
  // called directly because accept and reject are overridden here and reject would lead back into
  // Close.
  done(pCancelled ? QDialog::Rejected : QDialog::Accepted);
}
