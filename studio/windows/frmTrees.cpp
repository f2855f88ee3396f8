/*
 * Shows the nets of an XML document as a tree and lets the user open one. FillNets rebuilds the
 * tree through AddNetNode and FillSubNets, storing each net's key in its item's user data; NodeOf
 * later finds items by that key, and ChangeNet turns it back into an id for the event. SelectNet
 * moves the bold mark from the net in currentNetId_ to the new one, so the tree must be filled
 * before it is called. The other two pages are blank widgets.
 */
#include "frmTrees.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "General.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace {

// A net's description as the tree shows it: trimmed, then without line breaks and tabs.
QString NetText(const xml::Node& net) {
  xml::Node description = net.selectSingleNode("Description");
  std::string text = com::Trim(description ? description.text() : std::string());
  // Line breaks inside the text are dropped without a blank in their place, so two words parted
  // only by a break run together.
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return QString::fromStdString(text);
}

int32_t NetId(const xml::Node& net) {
  xml::Node id = net.selectSingleNode("NetId");
  // A net without an id cannot be keyed, so it ends the whole fill with an error instead of being
  // skipped.
  if (!id) com::Raise(91);
  return com::ToLong(id.text());
}

}  // namespace

frmTrees::frmTrees(QWidget* parent) : QWidget(parent) {
  setObjectName("frmTrees");
  setWindowTitle("Trees");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  netsToolbar_ = new QToolBar("Nets", this);
  netsToolbar_->addAction("Expand", this, [this] { VireoStudio::General::ReportingErrors(" frmTrees.ssToolTrees_ToolClick() ", [&] { ExpandNets(); }); })
      ->setObjectName("ID_Expand");
  netsToolbar_->addAction("Collapse", this, [this] { VireoStudio::General::ReportingErrors(" frmTrees.ssToolTrees_ToolClick() ", [&] { CollapseNets(); }); })
      ->setObjectName("ID_Collapse");
  layout->addWidget(netsToolbar_);
  ssTrees_ = new QTabWidget(this);
  tvwNets_ = new QTreeWidget;
  tvwNets_->setObjectName("tvwNets");
  tvwNets_->setHeaderHidden(true);
  // Enter reaches the tree widget, not this panel, so its key events are watched from here by
  // eventFilter.
  tvwNets_->installEventFilter(this);
  ssTrees_->addTab(tvwNets_, "Nets");
  ssTrees_->addTab(new QWidget, "Attributes");
  ssTrees_->addTab(new QWidget, "Profiles");
  layout->addWidget(ssTrees_);
  connect(tvwNets_, &QTreeWidget::itemDoubleClicked, this, [this] {
    VireoStudio::General::ReportingErrors(" frmTrees.tvwNets_DblClick() ", [&] { ChangeNet(); });
  });
  connect(ssTrees_, &QTabWidget::currentChanged, this, [this](int page) { ShowToolbarOf(page); });
  // The first tab was already current when the signal was connected, so the toolbar's state is set
  // once by hand.
  ShowToolbarOf(0);
}

frmTrees::~frmTrees() = default;

void frmTrees::ShowToolbarOf(int page) { netsToolbar_->setVisible(page == 0); }

void frmTrees::FillNets(const xml::Node& pNets, int32_t pCurrentNetId) {
  com::WithLocation(" frmTrees.FillNets() ", [&] {
    nets_ = pNets;
    xml::Node top = pNets.selectSingleNode("Net[NetParentId=0]");
    if (!top) com::Raise(91);
    NetId(top);  // a bad top net leaves the tree as it was
    tvwNets_->clear();
    // One set serves the whole walk, so a repeated id is caught wherever in the tree it turns up.
    std::set<int32_t> seen;
    QTreeWidgetItem* root = AddNetNode(top, nullptr, seen);
    FillSubNets(pNets, NetId(top), root, seen);
    if (pCurrentNetId >= 0) {
      // Set before SelectNet, which first looks up the old current net to clear its bold: the old
      // id may be gone from the rebuilt tree, and NodeOf raises an error for an id it cannot find.
      currentNetId_ = pCurrentNetId;
      SelectNet(pCurrentNetId);
    }
  });
}

QTreeWidgetItem* frmTrees::AddNetNode(const xml::Node& pNet, QTreeWidgetItem* pParent, std::set<int32_t>& pSeen) {
  const int32_t id = NetId(pNet);
  // Every net appears once: a net met again lies on a loop of parents.
  if (!pSeen.insert(id).second)
    throw com::ComError(5, "The parent nets of net " + std::to_string(id) + " form a loop");
  auto* node = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(tvwNets_);
  node->setText(0, NetText(pNet));
  node->setData(0, Qt::UserRole, QString::fromStdString(VireoStudio::General::MakeKey(id)));
  node->setExpanded(true);
  return node;
}

void frmTrees::FillSubNets(const xml::Node& pNets, int32_t pParentId, QTreeWidgetItem* pParent,
                           std::set<int32_t>& pSeen) {
  com::WithLocation(" frmTrees.FillSubNets() ", [&] {
    // With nets 1 (parent 0), 2 (parent 1) and 3 (parent 2), the root 1 leads to 2, 2 leads to 3,
    // and the query for parent 3 finds nothing, which ends the recursion. A net 0 with parent 0
    // would find itself here, and AddNetNode then throws.
    for (const xml::Node& net : pNets.selectNodes("Net[NetParentId=" + std::to_string(pParentId) + "]")) {
      QTreeWidgetItem* node = AddNetNode(net, pParent, pSeen);
      FillSubNets(pNets, NetId(net), node, pSeen);
    }
  });
}

QTreeWidgetItem* frmTrees::NodeOf(int32_t pNetId) const {
  const QString key = QString::fromStdString(VireoStudio::General::MakeKey(pNetId));
  for (QTreeWidgetItemIterator it(tvwNets_); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
  throw com::ComError(35601, "Element not found");  // the tree's error for a key it does not hold
}

void frmTrees::SelectNet(int32_t pNetId) {
  com::WithLocation(" frmTrees.SelectNet() ", [&] {
    auto bold = [](QTreeWidgetItem* node, bool on) {
      QFont font = node->font(0);
      font.setBold(on);
      node->setFont(0, font);
    };
    bold(NodeOf(currentNetId_), false);
    currentNetId_ = pNetId;
    QTreeWidgetItem* node = NodeOf(pNetId);
    bold(node, true);
    node->setExpanded(true);
  });
}

void frmTrees::ChangeNet() {
  QTreeWidgetItem* node = tvwNets_->currentItem();
  if (!node) return;
  const int32_t id = VireoStudio::General::GetNumberFromKey(node->data(0, Qt::UserRole).toString().toStdString());
  // Only the id is used from here on: a handler may refill the tree, which deletes the node.
  // SelectNet looks the item up again.
  ChangeNetEvent.Raise(id);
  SelectNet(id);
}

void frmTrees::ExpandNets() { tvwNets_->expandAll(); }
void frmTrees::CollapseNets() { tvwNets_->collapseAll(); }

bool frmTrees::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tvwNets_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      VireoStudio::General::ReportingErrors(" frmTrees.tvwNets_KeyPress() ", [&] { ChangeNet(); });
      // Marks the key as handled, so the tree does not act on it as well; other keys pass on to
      // it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmTrees::changeEvent(QEvent* event) {
  // Qt sends this event both when the window gains and when it loses activation; only the gain is
  // announced.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ActivateEvent.Raise();
  QWidget::changeEvent(event);
}

// ---- Pages filled by later windows: for now they keep what they are given.

void frmTrees::AddRootItem() {}
void frmTrees::RefreshMenuItemsByDelete() {}
void frmTrees::RefreshTextMenuItems() {}
void frmTrees::SelectedActivityForAssign(int32_t, const std::string&) {}
void frmTrees::CancelAssign() {}
void frmTrees::ChangeLanguage() {}
void frmTrees::ChangeSettings() {}
void frmTrees::EditProfile() {}
void frmTrees::FillProfiles(const std::shared_ptr<cProfiles>& pProfiles) { oProfiles = pProfiles; }
void frmTrees::InitAttributes(const xml::Node& pLanguages, const std::shared_ptr<cAttributes>& pAttributes) {
  oLanguages = pLanguages;
  oAttributes = pAttributes;
}
void frmTrees::RefreshLanguages(const xml::Node& pLanguages) { oLanguages = pLanguages; }
void frmTrees::AddRootItemFromActivity(const std::string&, const std::string&, int32_t, const std::string&) {}
bool frmTrees::VerificarExisteProfile(const std::string&, const std::string&, const std::string&) { return true; }
void frmTrees::ActualizarTipoVertical(const std::string&) {}
