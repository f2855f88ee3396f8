#pragma once

#include <gtest/gtest.h>

#include <QTreeWidget>
#include <string>

#include "frmTrees.h"

namespace studio_test {

// The trees panel's profiles tree.
inline QTreeWidget& ProfilesTree(const frmTrees& panel) {
  return *panel.findChild<QTreeWidget*>("TreeProfile");
}

// The node of the profiles tree whose key is `key`, anywhere in the tree; a failure when none is.
inline QTreeWidgetItem* ProfileNode(const frmTrees& panel, const std::string& key) {
  for (QTreeWidgetItemIterator it(&ProfilesTree(panel)); *it; ++it)
    if ((*it)->data(0, frmTrees::kNodeKeyRole).toString().toStdString() == key) return *it;
  ADD_FAILURE() << "no node " << key;
  return nullptr;
}

}  // namespace studio_test
