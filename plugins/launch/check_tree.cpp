/*
 * Builds a checkable tree whose nodes report a coming check change to the tree's hook. Node
 * intercepts the change in setData, and the queries and ClearChecks walk the list made by Nodes.
 */
#include "check_tree.h"

#include <QHeaderView>
#include <QIcon>
#include <QTreeWidgetItemIterator>

namespace VireoLaunch {

// A node that tells its tree's hook of a change of its check state before taking it.
class CheckTree::Node : public QTreeWidgetItem {
 public:
  void setData(int column, int role, const QVariant& value) override {
    // Setting the state a node already has raises no hook.
    if (column == 0 && role == Qt::CheckStateRole && value != data(column, role))
      if (auto* tree = dynamic_cast<CheckTree*>(treeWidget()); tree && tree->beforeCheckChange_)
        tree->beforeCheckChange_(*this, static_cast<Qt::CheckState>(value.toInt()));
    QTreeWidgetItem::setData(column, role, value);
  }
};

CheckTree::CheckTree(QWidget* pParent) : QTreeWidget(pParent) {
  setColumnCount(1);
  header()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
}

QTreeWidgetItem& CheckTree::AddNode(const QString& pText, const QIcon& pPicture, QTreeWidgetItem* pParent) {
  auto* node = new Node;
  node->setText(0, pText);
  node->setIcon(0, pPicture);
  node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
  // Set before the node joins a tree: treeWidget() is still null, so the hook stays silent.
  node->setCheckState(0, Qt::Unchecked);
  // Joining a parent or the tree hands over ownership of the node.
  if (pParent != nullptr)
    pParent->addChild(node);
  else
    addTopLevelItem(node);
  return *node;
}

std::vector<QTreeWidgetItem*> CheckTree::Nodes() const {
  std::vector<QTreeWidgetItem*> nodes;
  for (QTreeWidgetItemIterator it(const_cast<CheckTree*>(this)); *it != nullptr; ++it) nodes.push_back(*it);
  return nodes;
}

std::string CheckTree::FirstChecked() const {
  // A partly checked node does not count as ticked.
  for (const QTreeWidgetItem* node : Nodes())
    if (node->checkState(0) == Qt::Checked) return node->text(0).toStdString();
  return {};
}

void CheckTree::ClearChecks() {
  for (QTreeWidgetItem* node : Nodes())
    if (node->checkState(0) == Qt::Checked) node->setCheckState(0, Qt::Unchecked);
}

}  // namespace VireoLaunch
