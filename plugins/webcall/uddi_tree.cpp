#include "uddi_tree.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>
#include <map>

namespace VireoWebCall::uddi_tree {

namespace {

using uddi::Description;
using uddi::KeyedReference;

// The picture of each image key: the standard icons nearest to what each node stands for.
QIcon Image(const std::string& pImage) {
  static const std::map<std::string, QStyle::StandardPixmap> pictures{
      {"description", QStyle::SP_FileDialogDetailedView},
      {"business", QStyle::SP_DirHomeIcon},
      {"service", QStyle::SP_DirOpenIcon},
      {"servicesin", QStyle::SP_DirClosedIcon},
      {"binding", QStyle::SP_DriveNetIcon},
      {"urlType", QStyle::SP_FileLinkIcon},
      {"signature", QStyle::SP_DialogApplyButton},
      {"magnify", QStyle::SP_FileDialogContentsView},
      {"category", QStyle::SP_FileDialogListView},
      {"tModel", QStyle::SP_FileIcon},
      {"overviewDoc", QStyle::SP_FileDialogInfoView},
      {"tModelType", QStyle::SP_FileIcon}};
  const auto found = pictures.find(pImage);
  return found == pictures.end() ? QIcon() : QApplication::style()->standardIcon(found->second);
}

QTreeWidgetItem* Make(const std::string& pKey, const std::string& pText, const std::string& pImage) {
  auto* node = new QTreeWidgetItem(QStringList{QString::fromStdString(pText)});
  node->setData(0, kKeyRole, QString::fromStdString(pKey));
  SetImage(*node, pImage);
  return node;
}

QTreeWidgetItem* Add(QTreeWidgetItem& pParent, const std::string& pKey, const std::string& pText,
                     const std::string& pImage) {
  QTreeWidgetItem* node = Make(pKey, pText, pImage);
  pParent.addChild(node);
  return node;
}

std::string DescriptionText(const Description& pDescription) {
  return "[" + pDescription.lang + "]  " + pDescription.text;
}

// The descriptions folder keyed `pKey` with one node per description that has a text; no folder
// when there is no description.
void AddDescriptions(QTreeWidgetItem& pParent, const std::string& pKey,
                     const std::vector<Description>& pList) {
  if (pList.empty()) return;
  QTreeWidgetItem* folder = Add(pParent, pKey, "Descriptions", "description");
  for (const Description& description : pList)
    if (!description.text.empty()) Add(*folder, {}, DescriptionText(description), "description");
}

void AddCategories(QTreeWidgetItem& pParent, const std::vector<KeyedReference>& pBag) {
  if (pBag.empty()) return;
  QTreeWidgetItem* folder = Add(pParent, Key(pParent) + "-cat", "Categories", "category");
  for (const KeyedReference& reference : pBag)
    Add(*folder, {}, reference.keyName + " (" + reference.keyValue + ")", "category");
}

void AddAccessPoint(QTreeWidgetItem& pBinding, const uddi::BindingTemplate& pTemplate,
                    const std::string& pServiceKey) {
  const std::string& key = pTemplate.bindingKey;
  QTreeWidgetItem* urlType = Add(pBinding, key + "-urltype", pTemplate.urlType, "urlType");
  Add(*urlType, key + "-access", pTemplate.accessPoint, "urlType");
  QTreeWidgetItem* signature = Add(pBinding, key + "-sig-" + pServiceKey, "Binding Signature", "signature");
  int n = 0;
  for (const uddi::TModelInstanceInfo& info : pTemplate.tModelInstanceInfos) {
    QTreeWidgetItem* instance =
        Add(*signature, info.tModelKey + "-tmodel-" + std::to_string(++n) + key, info.tModelKey, "magnify");
    for (const Description& description : info.descriptions)
      Add(*instance, {}, description.text, "description");
    SetTag(*instance, "tModel");
  }
}

}  // namespace

std::string Key(const QTreeWidgetItem& pNode) { return pNode.data(0, kKeyRole).toString().toStdString(); }
std::string Tag(const QTreeWidgetItem& pNode) { return pNode.data(0, kTagRole).toString().toStdString(); }

void SetTag(QTreeWidgetItem& pNode, const std::string& pTag) {
  pNode.setData(0, kTagRole, QString::fromStdString(pTag));
}

void SetImage(QTreeWidgetItem& pNode, const std::string& pImage) {
  pNode.setData(0, kImageRole, QString::fromStdString(pImage));
  pNode.setIcon(0, Image(pImage));
}

void AddBusinessList(QTreeWidget& pTree, const uddi::BusinessList& pList) {
  for (const uddi::BusinessInfo& business : pList.businessInfos) {
    QTreeWidgetItem* node = Make(business.businessKey, business.name, "business");
    pTree.addTopLevelItem(node);
    AddDescriptions(*node, business.businessKey + "-Desc", business.descriptions);
    QTreeWidgetItem* group =
        Add(*node, business.businessKey + "-Svc",
            "Service Groups (" + std::to_string(business.serviceInfos.size()) + ")", "service");
    for (const uddi::ServiceInfo& service : business.serviceInfos)
      SetTag(*Add(*group, service.serviceKey, service.name, "servicesin"), "businessService");
  }
  if (pList.businessInfos.empty()) pTree.addTopLevelItem(Make({}, kNoMatches, {}));
}

void AddServiceDetail(QTreeWidgetItem& pNode, const uddi::BusinessService& pService) {
  const std::string serviceKey = Key(pNode);
  SetImage(pNode, "service");
  AddDescriptions(pNode, serviceKey + "-desc", pService.descriptions);
  AddCategories(pNode, pService.categoryBag);
  QTreeWidgetItem* bindings =
      Add(pNode, serviceKey + "-bind", "Bindings (" + std::to_string(pService.bindingTemplates.size()) + ")",
          "binding");
  for (const uddi::BindingTemplate& binding : pService.bindingTemplates) {
    const std::string text = binding.descriptions.empty() ? std::string() : binding.descriptions.front().text;
    QTreeWidgetItem* node = Add(*bindings, binding.bindingKey, text, "binding");
    if (binding.choiceIsAccessPoint) {
      AddAccessPoint(*node, binding, serviceKey);
    } else {
      QTreeWidgetItem* redirector = Add(*node, {}, "Redirector", {});
      Add(*redirector, binding.bindingKey + "-redirect", binding.hostingRedirector, {});
    }
  }
}

void AddTModelDetail(QTreeWidgetItem& pNode, const uddi::TModel& pModel) {
  SetTag(pNode, {});
  SetImage(pNode, "signature");
  const std::string key = pModel.tModelKey + Key(pNode);
  QTreeWidgetItem* model = Add(pNode, key, pModel.name, "tModel");
  AddDescriptions(*model, key + "-desc", pModel.descriptions);
  QTreeWidgetItem* overview = Add(*model, key + "-ovr", "Overview", "overviewDoc");
  Add(*overview, {}, pModel.overviewURL, "overviewDoc");
  AddCategories(*model, pModel.categoryBag);
}

}  // namespace VireoWebCall::uddi_tree
