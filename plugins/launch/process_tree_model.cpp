/*
 * Adapts the node tree owned by the browser to Qt's item model, without keeping a copy of it. Each
 * index carries a raw pointer to its ProcessNode, and the browser's root stands for Qt's invalid
 * index, so Node and IndexOf translate between the two in both directions. Changes of shape are
 * wrapped in Qt's begin and end calls, which must surround the actual change. A click on a check
 * box changes nothing here: setData passes the node to BeforeCheck, and MarksChanged later tells
 * the view to redraw the marks.
 */
#include "process_tree_model.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <map>
#include <string>

#include "cProcesses.h"

namespace VireoLaunch {

namespace {

// The pictures of the tree's nodes by their keys.
QIcon Picture(const std::string& pKey) {
  static const std::map<std::string, QStyle::StandardPixmap> pictures = {
      {"Process", QStyle::SP_FileDialogDetailedView},
      {"Close", QStyle::SP_DirClosedIcon},
      {"Open", QStyle::SP_DirOpenIcon},
      {"Loading", QStyle::SP_BrowserReload},
      {"Version", QStyle::SP_FileIcon},
      {"Active", QStyle::SP_DialogApplyButton},
      {"Languages", QStyle::SP_FileDialogListView},
      {"Description", QStyle::SP_FileDialogInfoView},
      {"Date", QStyle::SP_FileDialogContentsView},
      {"User", QStyle::SP_DirHomeIcon},
      {"Organizations", QStyle::SP_DirIcon},
      {"Organization", QStyle::SP_DriveNetIcon},
      {"Profile", QStyle::SP_FileLinkIcon}};
  const auto found = pictures.find(pKey);
  // An unknown key gives an empty icon, and so does a missing application object, since the style
  // is taken from the application.
  if (found == pictures.end() || !qApp) return {};
  return QApplication::style()->standardIcon(found->second);
}

// The RGB number of the platform's colours (red in the low byte) as a colour.
QColor ColourOf(int32_t pRgb) { return QColor(pRgb & 0xFF, (pRgb >> 8) & 0xFF, (pRgb >> 16) & 0xFF); }

}  // namespace

// Only a reference is kept, so the browser must outlive the model.
ProcessTreeModel::ProcessTreeModel(PublishedProcessBrowser& pBrowser, QObject* pParent)
    : QAbstractItemModel(pParent), browser_(pBrowser) {}

ProcessNode* ProcessTreeModel::Node(const QModelIndex& pIndex) const {
  return pIndex.isValid() ? static_cast<ProcessNode*>(pIndex.internalPointer()) : &browser_.Root();
}

QModelIndex ProcessTreeModel::IndexOf(const ProcessNode* pNode) const {
  // The root has no parent and maps to the invalid index, the inverse of what Node does.
  if (!pNode || !pNode->parent) return {};
  return createIndex(pNode->Row(), 0, const_cast<ProcessNode*>(pNode));
}

void ProcessTreeModel::FillProcess(const cProcesses* pAnswer) {
  // A full reset makes every earlier index invalid, so none may be kept across this call.
  beginResetModel();
  browser_.FillProcess(pAnswer);
  endResetModel();
}

bool ProcessTreeModel::FillVersions(ProcessNode& pBranch, const cProcesses& pAnswer) {
  // The new nodes are built before the tree is touched; if that raises, the old branch is still
  // complete.
  std::optional<std::vector<std::unique_ptr<ProcessNode>>> nodes =
      PublishedProcessBrowser::VersionNodes(pAnswer);
  RemoveChildren(pBranch);
  if (!nodes) {
    // Row and parent are worked out while the process is still attached. The branch lies below
    // this process, so neither reference should be used after RemoveNode.
    ProcessNode& process = *pBranch.parent;
    beginRemoveRows(IndexOf(process.parent), process.Row(), process.Row());
    PublishedProcessBrowser::RemoveNode(process);
    endRemoveRows();
    return false;
  }
  // Rows are inclusive: three versions are announced as 0 to 2. An empty list would give 0 to -1,
  // which Qt does not accept, so no insertion is announced then.
  if (!nodes->empty()) beginInsertRows(IndexOf(&pBranch), 0, static_cast<int>(nodes->size()) - 1);
  // Remembered now because the vector is moved away on the next line, and the end call must match
  // the begin call.
  const bool inserted = !nodes->empty();
  PublishedProcessBrowser::AttachVersions(pBranch, std::move(*nodes));
  if (inserted) endInsertRows();
  const QModelIndex branch = IndexOf(&pBranch);
  emit dataChanged(branch, branch);
  return true;
}

void ProcessTreeModel::RemoveChildren(ProcessNode& pNode) {
  if (pNode.children.empty()) return;
  // The row range has to be taken from the children before they are cleared.
  beginRemoveRows(IndexOf(&pNode), 0, static_cast<int>(pNode.children.size()) - 1);
  pNode.children.clear();
  endRemoveRows();
}

void ProcessTreeModel::MarksChanged() { ChangedBelow(browser_.Root()); }

void ProcessTreeModel::ChangedBelow(const ProcessNode& pNode) {
  if (pNode.children.empty()) return;
  // Both corners of a dataChanged range must share one parent, so each group of siblings gets its
  // own signal before the recursion goes deeper.
  emit dataChanged(IndexOf(pNode.children.front().get()), IndexOf(pNode.children.back().get()),
                   {Qt::CheckStateRole});
  for (const auto& child : pNode.children) ChangedBelow(*child);
}

QModelIndex ProcessTreeModel::index(int row, int column, const QModelIndex& parent) const {
  const ProcessNode* node = Node(parent);
  if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size())) return {};
  return createIndex(row, 0, node->children[row].get());
}

QModelIndex ProcessTreeModel::parent(const QModelIndex& child) const {
  // For a top-level row the parent is the root, which IndexOf turns into the invalid index Qt
  // expects.
  return child.isValid() ? IndexOf(Node(child)->parent) : QModelIndex();
}

int ProcessTreeModel::rowCount(const QModelIndex& parent) const {
  return parent.column() > 0 ? 0 : static_cast<int>(Node(parent)->children.size());
}

int ProcessTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant ProcessTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const ProcessNode& node = *Node(index);
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(node.text);
    case Qt::DecorationRole:
      return Picture(node.picture);
    case Qt::CheckStateRole:
      // An invalid value means no check box at all, which differs from an unchecked one.
      return node.checkable ? QVariant(node.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::FontRole: {
      if (!node.bold) return {};
      QFont font;
      font.setBold(true);
      return font;
    }
    case Qt::ForegroundRole:
      // A negative colour means the default text colour. The number 255 gives red 255, green 0 and
      // blue 0.
      return node.colour >= 0 ? QVariant(QBrush(ColourOf(node.colour))) : QVariant();
    default:
      return {};
  }
}

Qt::ItemFlags ProcessTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const ProcessNode& node = *Node(index);
  if (node.checkable && node.checkEnabled) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

// Radio-style marks: a marked node is unmarked only by marking another.
bool ProcessTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  ProcessNode* node = Node(index);
  if (role != Qt::CheckStateRole || !index.isValid() || !node->checkable || !node->checkEnabled) return false;
  // Unmarking, or marking a node that is already marked, is refused, so BeforeCheck hears only of
  // a real change of choice.
  if (value.toInt() != Qt::Checked || node->checked) return false;
  if (BeforeCheck) BeforeCheck(*node);
  return true;
}

}  // namespace VireoLaunch
