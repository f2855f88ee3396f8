#include "net_title.h"

#include "net/cNet.h"
#include "node_wrapper.h"

namespace VireoStudio {

void ReplaceLanguages(const xml::Node& pLanguages, const xml::Node& pEntry) {
  model::Need(pLanguages);
  while (xml::Node child = pLanguages.firstChild()) pLanguages.removeChild(child);
  pLanguages.appendChild(pEntry.cloneNode(true));
}

void AddNetTitle(const cNet& pNetObject, const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                 const xml::Node& pLanguages, const xml::Node& pEntry) {
  pNetObject.AddEntityToSubnet(pNet, 0, 0, "TitleEntity", pEntitiesPatternPath, pLanguages.cloneNode(true));
  const xml::Node title =
      pNetObject.GetEntityDescription(pNet, pNetObject.GetLastEntityId(pNet), "TitleEntity");
  ReplaceLanguages(title.selectSingleNode("Languages"), pEntry);
  pNetObject.ChangeTitleSubNet(pNet, title.cloneNode(true));
}

}  // namespace VireoStudio
