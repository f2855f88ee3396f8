#pragma once

#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

class QIcon;

namespace VireoLaunch {

// A tree whose nodes carry a text, a picture and a check box, walked in insertion order (a node,
// then its children, then its following siblings). A hook put in place runs before a node's
// check state changes, whoever changes it (the user's click or the code), while the node still
// shows its old state; a node being added raises no hook.
class CheckTree : public QTreeWidget {
 public:
  using BeforeCheckChange = std::function<void(QTreeWidgetItem& node, Qt::CheckState next)>;

  explicit CheckTree(QWidget* pParent = nullptr);

  // A new unticked node with `pText` and `pPicture`, appended under `pParent` (none: the top).
  QTreeWidgetItem& AddNode(const QString& pText, const QIcon& pPicture, QTreeWidgetItem* pParent = nullptr);

  // Puts `pHook` in place of the one before; an empty one removes it.
  void SetBeforeCheckChange(BeforeCheckChange pHook) { beforeCheckChange_ = std::move(pHook); }

  // Every node in tree order.
  std::vector<QTreeWidgetItem*> Nodes() const;
  // The text of the first ticked node in tree order; "" when none is ticked.
  std::string FirstChecked() const;
  // Unticks every ticked node.
  void ClearChecks();

 private:
  class Node;

  BeforeCheckChange beforeCheckChange_;
};

}  // namespace VireoLaunch
