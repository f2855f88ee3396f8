#pragma once

#include <QAbstractItemModel>
#include <functional>
#include <memory>
#include <vector>

#include "PublishedProcessBrowser.h"

namespace VireoLaunch {

// The published-process tree shown in a Qt tree view: one row per node of the browser, with the
// node's text, its picture by key, bold red for the active version and the radio-style check
// boxes. A click on a check box is not applied here: it goes to `BeforeCheck`, whose owner runs
// the check rules on the browser and then calls MarksChanged. Changes of the tree's shape go
// through the members below, so that the view keeps its expanded branches.
class ProcessTreeModel : public QAbstractItemModel {
 public:
  ProcessTreeModel(PublishedProcessBrowser& pBrowser, QObject* pParent = nullptr);

  // Called when the user asks to mark an unmarked node.
  std::function<void(ProcessNode&)> BeforeCheck;

  // The node of an index (the root for the invalid index), and the index of a node.
  ProcessNode* Node(const QModelIndex& pIndex) const;
  QModelIndex IndexOf(const ProcessNode* pNode) const;

  // Rebuilds the whole tree from the answer of the process list.
  void FillProcess(const cProcesses* pAnswer);
  // Reloads a versions branch from its answer; false when its process node was removed.
  bool FillVersions(ProcessNode& pBranch, const cProcesses& pAnswer);
  // The marks or their enabled switches changed somewhere in the tree.
  void MarksChanged();

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  void RemoveChildren(ProcessNode& pNode);
  void ChangedBelow(const ProcessNode& pNode);

  PublishedProcessBrowser& browser_;
};

}  // namespace VireoLaunch
