#pragma once

#include <QString>
#include <string>

#include "uddi_messages.h"

class QTreeWidget;
class QTreeWidgetItem;

// The UDDI explorer's answer tree: the nodes of businesses, services, bindings and tModels, each
// carrying its key, its image key and its tag in item data roles.
namespace VireoWebCall::uddi_tree {

inline constexpr int kKeyRole = Qt::UserRole;
inline constexpr int kTagRole = Qt::UserRole + 1;
inline constexpr int kImageRole = Qt::UserRole + 2;

inline constexpr const char* kNoMatches = "No matches found.";

std::string Key(const QTreeWidgetItem& pNode);
std::string Tag(const QTreeWidgetItem& pNode);
void SetTag(QTreeWidgetItem& pNode, const std::string& pTag);
void SetImage(QTreeWidgetItem& pNode, const std::string& pImage);

// Fills the empty tree with one business node (and its descriptions, service group and
// services) per business in answer order, or with the no-result node when there is none.
void AddBusinessList(QTreeWidget& pTree, const uddi::BusinessList& pList);
// Adds the details of the service below its node.
void AddServiceDetail(QTreeWidgetItem& pNode, const uddi::BusinessService& pService);
// Adds the tModel below the tModel instance node it was fetched for.
void AddTModelDetail(QTreeWidgetItem& pNode, const uddi::TModel& pModel);

}  // namespace VireoWebCall::uddi_tree
