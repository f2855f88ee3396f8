/*
 * Builds the trees panel's window: three tab pages under a set of toolbars, with the nets page
 * filled here from the document's XML. The constructor creates the toolbars, then the pages, then
 * loads pictures, colours and texts, since the load works on both. Keys, double clicks and toolbar
 * callbacks are turned into calls of the panel's operations, many inside ReportingErrors so that a
 * failure ends at the handler. The nets tree and currentNetId_ go together: FillNets rebuilds the
 * tree and sets the id, SelectNet moves the bold mark, and ChangeNet announces the user's choice
 * before marking it.
 */
#include "frmTrees.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "General.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "graph_lookup.h"
#include "lang/LanguageCatalog.h"
#include "plugin_host.h"
#include "tree_node_images.h"
#include "trees_images.h"
#include "trees_toolbar.h"
#include "widget_colours.h"

namespace {

constexpr const char* kSection = "frmTrees";
// Name of the dynamic property that holds a page's key. The tab's title cannot serve as the key,
// because ApplyTexts replaces it with the text of the current language.
constexpr const char* kTabKey = "TabKey";
const char* const kTabKeys[] = {"Nets", "Attributes", "Profiles"};

// A net's description as the tree shows it: trimmed, then without line breaks and tabs.
QString NetText(const xml::Node& net) {
  // A net without a Description gives an empty text rather than an error.
  xml::Node description = net.selectSingleNode("Description");
  std::string text = com::Trim(description ? description.text() : std::string());
  // The characters are removed, not replaced by a space, so "Sales\r\nOrders" becomes
  // "SalesOrders".
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return QString::fromStdString(text);
}

// Raises error 91 when the net has no NetId, so callers need not test the answer.
int32_t NetId(const xml::Node& net) {
  xml::Node id = net.selectSingleNode("NetId");
  if (!id) com::Raise(91);
  return com::ToLong(id.text());
}

// A page of the tab control: the control filling it, the page carrying its tab key.
QWidget* Page(const char* key, QWidget* control) {
  auto* page = new QWidget;
  page->setObjectName(QString("ssTreesTab") + key);
  page->setProperty(kTabKey, QString(key));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  // The layout makes the page the parent of the control, so the control is destroyed with its
  // page.
  layout->addWidget(control);
  return page;
}

}  // namespace

frmTrees::frmTrees(QWidget* parent)
    : QWidget(parent),
      imgTrees_(std::make_unique<VireoStudio::TreesImages>(*style())),
      imgTreex_(std::make_unique<VireoStudio::TreeNodeImages>()),
      connection_(&VireoStudio::ProgramConnection()) {
  setObjectName("frmTrees");
  setWindowTitle("Trees");
  ssToolTrees_ = new VireoStudio::TreesToolbar(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolBar* toolbar : ssToolTrees_->Toolbars()) layout->addWidget(toolbar);
  BuildPages();
  layout->addWidget(ssTrees_);
  ssToolTrees_->OnToolClick = [this](const std::string& id) { ssToolTrees_ToolClick(id); };
  ssToolTrees_->OnComboChoice = [this](const std::string& id) { ssToolTrees_CtlClick(id); };
  ssToolTrees_->OnComboCloseUp = [this](const std::string&) {
    VireoStudio::General::ReportingErrors(" frmTrees.ssToolTrees_ComboCloseUp() ",
                                          [&] { ssToolTrees_ComboCloseUp(); });
  };
  // Comes last because the load uses both the toolbars and the pages, and ends by showing the
  // toolbar of the first page.
  Form_Load();
}

// Defined here, not in the header, because the header only declares TreesImages and
// TreeNodeImages, and unique_ptr needs the complete types to delete them.
frmTrees::~frmTrees() = default;

void frmTrees::BuildPages() {
  ssTrees_ = new QTabWidget(this);
  ssTrees_->setObjectName("ssTrees");
  tvwNets_ = new QTreeWidget;
  tvwNets_->setObjectName("tvwNets");
  tvwNets_->setHeaderHidden(true);
  tvwNets_->installEventFilter(this);
  dtAttributes_ = new QTableWidget(0, 2);
  dtAttributes_->setObjectName("dtAttributes");
  // This also creates the header items that ApplyTexts later changes through horizontalHeaderItem,
  // which answers null for a column without one.
  dtAttributes_->setHorizontalHeaderLabels({"Id", "Description"});
  dtAttributes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dtAttributes_->setSelectionMode(QAbstractItemView::SingleSelection);
  dtAttributes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dtAttributes_->verticalHeader()->hide();
  dtAttributes_->installEventFilter(this);
  TreeProfile_ = new QTreeWidget;
  TreeProfile_->setObjectName("TreeProfile");
  TreeProfile_->setHeaderHidden(true);
  // Without this policy the tree would not emit customContextMenuRequested, which is connected
  // below.
  TreeProfile_->setContextMenuPolicy(Qt::CustomContextMenu);
  TreeProfile_->installEventFilter(this);
  QWidget* controls[] = {tvwNets_, dtAttributes_, TreeProfile_};
  // Keys and controls are matched by position, so a new page needs an entry at the same place in
  // both arrays and a higher loop bound.
  for (int i = 0; i < 3; ++i) ssTrees_->addTab(Page(kTabKeys[i], controls[i]), kTabKeys[i]);
  connect(tvwNets_, &QTreeWidget::itemDoubleClicked, this, [this] {
    VireoStudio::General::ReportingErrors(" frmTrees.tvwNets_DblClick() ", [&] { ChangeNet(); });
  });
  // Connected after the pages are added, so the page change that the first addTab causes is not
  // heard here; Form_Load calls ssTrees_TabClick("Nets") itself for that reason. An index of -1,
  // sent when no page is left, finds no widget and is ignored.
  connect(ssTrees_, &QTabWidget::currentChanged, this, [this](int page) {
    if (QWidget* shown = ssTrees_->widget(page))
      ssTrees_TabClick(shown->property(kTabKey).toString().toStdString());
  });
  connect(dtAttributes_, &QTableWidget::itemSelectionChanged, this, &frmTrees::dtAttributes_RowSel);
  connect(dtAttributes_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { dtAttributes_LfDblClick(row); });
  connect(TreeProfile_, &QTreeWidget::itemSelectionChanged, this, [this] {
    // Selection changes made while the panel loads are not choices of the user and leave the
    // toolbar state alone.
    if (loading_) return;
    VireoStudio::General::ReportingErrors(" frmTrees.TreeProfile_NodeClick() ",
                                          [&] { ToolbarChangeStatus(); });
  });
  connect(TreeProfile_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    VireoStudio::General::ReportingErrors(" frmTrees.TreeProfile_MouseUp() ",
                                          [&] { TreeProfile_MouseUp(at); });
  });
}

void frmTrees::Form_Load() {
  VireoStudio::General::ReportingErrors(" frmTrees.Form_Load() ", [&] {
    // The flag goes down however the load ends, so a failed load does not leave the combos dead.
    struct Loading {
      // A reference to loading_, so the destructor clears the member itself, also when an
      // exception leaves the block.
      bool& flag;
      explicit Loading(bool& f) : flag(f) { flag = true; }
      ~Loading() { flag = false; }
    } loading(loading_);
    {
      VireoStudio::RedrawOff quiet([this](bool on) { ssToolTrees_->SetRedraw(on); });
      for (const std::string& id : ssToolTrees_->ToolIds()) {
        // The try stands inside the loop so that one failing tool does not keep the others from
        // getting their pictures.
        try {
          ssToolTrees_->ShowAsProgramTool(id);
          if (imgTrees_->Contains(id)) ssToolTrees_->Action(id)->setIcon(imgTrees_->Icon(id));
        } catch (...) {
          // A picture that cannot be given leaves the tool showing its caption.
        }
      }
    }
    ChangeSettings();
    ChangeLanguage();
  });
  // The first page's toolbar is shown even when the colours or the texts failed.
  VireoStudio::General::ReportingErrors(" frmTrees.Form_Load() ", [&] { ssTrees_TabClick("Nets"); });
}

// ---- Nets tree

void frmTrees::FillNets(const xml::Node& pNets, int32_t pCurrentNetId) {
  // Replaces the whole tree. Nets are reached from the top net downwards, so a net whose parents
  // do not lead up to it is not shown. A negative pCurrentNetId marks nothing and leaves
  // currentNetId_ as it was.
  com::WithLocation(" frmTrees.FillNets() ", [&] {
    nets_ = pNets;
    xml::Node top = VireoStudio::Graph::RootNet(pNets);
    if (!top) com::Raise(91);
    NetId(top);  // a bad top net leaves the tree as it was
    tvwNets_->clear();
    // One set serves the whole fill, so a repeated id is noticed at whatever depth it turns up.
    std::set<int32_t> seen;
    QTreeWidgetItem* root = AddNetNode(top, nullptr, seen);
    FillSubNets(pNets, NetId(top), root, seen);
    if (pCurrentNetId >= 0) {
      // Set before SelectNet, which first takes the bold off the net in currentNetId_. The former
      // net may be missing from the new tree, and looking it up would raise an error. With 7
      // given, net 7 is made plain and then bold.
      currentNetId_ = pCurrentNetId;
      SelectNet(pCurrentNetId);
    }
  });
}

QTreeWidgetItem* frmTrees::AddNetNode(const xml::Node& pNet, QTreeWidgetItem* pParent,
                                      std::set<int32_t>& pSeen) {
  const int32_t id = NetId(pNet);
  // Every net appears once: a net met again lies on a loop of parents.
  if (!pSeen.insert(id).second)
    throw com::ComError(5, "The parent nets of net " + std::to_string(id) + " form a loop");
  auto* node = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(tvwNets_);
  node->setText(0, NetText(pNet));
  // NodeOf and ChangeNet identify a net by this key, not by its text, which may be empty or shared
  // by several nets.
  node->setData(0, Qt::UserRole, QString::fromStdString(VireoStudio::General::MakeKey(id)));
  node->setIcon(0, imgTrees_->Icon("NET"));
  node->setExpanded(true);
  return node;
}

void frmTrees::FillSubNets(const xml::Node& pNets, int32_t pParentId, QTreeWidgetItem* pParent,
                           std::set<int32_t>& pSeen) {
  com::WithLocation(" frmTrees.FillSubNets() ", [&] {
    // For parent 5 the path is "Net[NetParentId=5]", which picks the direct children. The
    // recursion ends at a net for which it finds nothing.
    for (const xml::Node& net : pNets.selectNodes("Net[NetParentId=" + std::to_string(pParentId) + "]")) {
      QTreeWidgetItem* node = AddNetNode(net, pParent, pSeen);
      FillSubNets(pNets, NetId(net), node, pSeen);
    }
  });
}

// Walks the whole tree comparing keys. It throws instead of answering null, so callers use the
// node without a check.
QTreeWidgetItem* frmTrees::NodeOf(int32_t pNetId) const {
  const QString key = QString::fromStdString(VireoStudio::General::MakeKey(pNetId));
  for (QTreeWidgetItemIterator it(tvwNets_); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
  throw com::ComError(35601, "Element not found");  // the tree's error for a key it does not hold
}

// Both the net marked so far and the new one must be in the tree, otherwise NodeOf raises error
// 35601. Selecting the net already marked is harmless: its bold goes off and on again.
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
  // Enter can be pressed with no current node, as in an empty tree; nothing is raised then.
  if (!node) return;
  const int32_t id =
      VireoStudio::General::GetNumberFromKey(node->data(0, Qt::UserRole).toString().toStdString());
  // The id is read out before the event because a handler that refills the tree deletes its nodes.
  // After this line the node pointer must not be used; SelectNet finds the node again by id.
  ChangeNetEvent.Raise(id);
  SelectNet(id);
}

void frmTrees::ExpandNets() { tvwNets_->expandAll(); }
void frmTrees::CollapseNets() { tvwNets_->collapseAll(); }

// ---- Window events

bool frmTrees::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tvwNets_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      VireoStudio::General::ReportingErrors(" frmTrees.tvwNets_KeyPress() ", [&] { ChangeNet(); });
      // Answering true consumes the key, so the tree does not handle Enter a second time.
      return true;
    }
  }
  if (watched == TreeProfile_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    VireoStudio::General::ReportingErrors(" frmTrees.TreeProfile_KeyDown() ", [&] { DeleteItem(); });
    return true;
  }
  // Keys that are not commands of the grid fall through, so arrows and the like still reach the
  // table.
  if (watched == dtAttributes_ && event->type() == QEvent::KeyPress &&
      dtAttributes_KeyDown(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QWidget::eventFilter(watched, event);
}

void frmTrees::changeEvent(QEvent* event) {
  // Qt sends the same event for gaining and losing activation, so isActiveWindow tells the two
  // apart.
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      VireoStudio::General::ReportingErrors(" frmTrees.Form_Activate() ", [&] { Form_Activate(); });
    else
      VireoStudio::General::ReportingErrors(" frmTrees.Form_Deactivate() ", [&] { Form_Deactivate(); });
  }
  QWidget::changeEvent(event);
}

void frmTrees::Form_Activate() {
  // Cleared on activation, so Form_Deactivate reports only changes noted since then. Clearing
  // before the event keeps a change that a handler notes while it runs.
  changed_ = false;
  ActivateEvent.Raise();
}

void frmTrees::Form_Deactivate() { InformarCambioEvent.Raise(changed_); }

void frmTrees::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  VireoStudio::General::ReportingErrors(" frmTrees.Form_Resize() ", [&] { ResizeColumnasAttributes(); });
}

void frmTrees::closeEvent(QCloseEvent* event) {
  if (unloading_) return QWidget::closeEvent(event);
  // Refusing the close and hiding keeps the panel with its contents, ready to be shown again.
  event->ignore();
  hide();
}

void frmTrees::Unload() {
  // Must be set before close(), which runs closeEvent at once; otherwise the panel would only be
  // hidden.
  unloading_ = true;
  close();
}

// ---- Texts and colours

void frmTrees::ChangeLanguage() {
  com::WithLocation(" frmTrees.ChangeLanguage() ", [&] {
    LanguageCatalog catalog;
    // When no catalog can be loaded the texts stay as they are, but the two steps below still run.
    if (VireoStudio::General::LoadCurrentLanguage(catalog)) ApplyTexts(catalog);
    FollowInterfaceLanguage();
    // Last, because the new headings and descriptions change the widths the columns need.
    ResizeColumnasAttributes();
  });
}

void frmTrees::ApplyTexts(const LanguageCatalog& pCatalog) {
  const auto apply = [&](const std::string& key, const std::function<void(const std::string&)>& put) {
    ApplyText(pCatalog, kSection, key, put);
  };
  const auto shown = [](const std::string& text) { return QString::fromStdString(text); };
  apply("Caption", [&](const std::string& text) { setWindowTitle(shown(text)); });
  // Pairs a catalog key with the member that receives its text. A new message needs its field in
  // the class and a row here, or the field is never filled by this method.
  static const std::pair<const char*, std::string frmTrees::*> messages[] = {
      {"MsgDeleteAttribute", &frmTrees::MsgDeleteAttribute},
      {"MsgNotDeleteAttribute", &frmTrees::MsgNotDeleteAttribute},
      {"MsgMaxAddAttributes", &frmTrees::MsgMaxAddAttributes},
      {"MsgNotConnected", &frmTrees::MsgNotConnected},
      {"MsgRemoveActivity", &frmTrees::MsgRemoveActivity},
      {"MsgRemoveItem", &frmTrees::MsgRemoveItem},
      {"MsgRemoveProfile", &frmTrees::MsgRemoveProfile},
      {"MsgDuplicateProfile", &frmTrees::MsgDuplicateProfile},
      {"MsgDuplicateProfileCaption", &frmTrees::MsgDuplicateProfileCaption},
      {"MsgProfileExist", &frmTrees::MsgProfileExist},
      {"MsgEditProfile", &frmTrees::MsgEditProfile},
      {"MsgEditProfileCaption", &frmTrees::MsgEditProfileCaption},
      {"MsgNewProfile", &frmTrees::MsgNewProfile},
      {"MsgNewProfileServer", &frmTrees::MsgNewProfileServer},
      {"MsgNewProfileCaption", &frmTrees::MsgNewProfileCaption},
  };
  for (const auto& [key, field] : messages) apply(key, [&](const std::string& text) { this->*field = text; });
  for (int column = 0; column < dtAttributes_->columnCount(); ++column)
    apply("dtAttributesHeading" + std::to_string(column), [&](const std::string& text) {
      dtAttributes_->horizontalHeaderItem(column)->setText(shown(text));
    });
  for (int tab = 0; tab < ssTrees_->count(); ++tab)
    apply("ssTreesTab" + ssTrees_->widget(tab)->property(kTabKey).toString().toStdString(),
          [&](const std::string& text) { ssTrees_->setTabText(tab, shown(text)); });
  VireoStudio::RedrawOff quiet([this](bool on) { ssToolTrees_->SetRedraw(on); });
  // A tool's id is itself its catalog key, so renaming a tool also means renaming its entry in the
  // language texts.
  for (const std::string& id : ssToolTrees_->ToolIds())
    apply(id, [&](const std::string& text) { ssToolTrees_->SetCaption(id, text); });
}

void frmTrees::ChangeSettings() {
  com::WithLocation(" frmTrees.ChangeSettings() ", [&] {
    const cCustomize settings;
    // Without a skin the colours stay as they are, and only the toolbar settings below are
    // applied. A negative colour means none is set, while 0 is a valid colour.
    if (const std::optional<cSkin> skin = settings.GetSkin()) {
      using VireoStudio::SetWidgetColour;
      if (const int32_t font = skin->GetColorFont(); font > -1) {
        SetWidgetColour(*ssTrees_, {QPalette::WindowText, QPalette::ButtonText}, font);
        SetWidgetColour(*dtAttributes_, {QPalette::Text}, font);
      }
      if (const int32_t back = skin->GetFormBackColor(); back > -1) {
        SetWidgetColour(*this, {QPalette::Window}, back);
        SetWidgetColour(*dtAttributes_, {QPalette::Base}, back);
      }
      // Must follow the form colour, as both set the grid's Base and the later one wins. With a
      // form colour of 100 and a tab colour of 200 the grid ends at 200; with a tab colour of -1
      // it keeps 100.
      if (const int32_t tab = skin->GetTabBackColor(); tab > -1) {
        SetWidgetColour(*ssTrees_, {QPalette::Window, QPalette::Button}, tab);
        SetWidgetColour(*dtAttributes_, {QPalette::Base}, tab);
      }
    }
    settings.ToolbarChangeSettings(*ssToolTrees_);
  });
}

// Fits the columns to their contents, not to the panel's width, so a resize alone does not stretch
// them.
void frmTrees::ResizeColumnasAttributes() {
  com::WithLocation(" frmTrees.ResizeColumnasAttributes() ",
                    [&] { dtAttributes_->resizeColumnsToContents(); });
}
