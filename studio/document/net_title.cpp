/*
 * Gives a net its title shape and reads the root net's title text back. AddNetTitle adds the shape
 * first and then uses ReplaceLanguages to leave one language entry in it; RootNetTitle only reads.
 */
#include "net_title.h"

#include "graph_lookup.h"
#include "net/cNet.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace VireoStudio {

void ReplaceLanguages(const xml::Node& pLanguages, const xml::Node& pEntry) {
  model::Need(pLanguages);
  while (xml::Node child = pLanguages.firstChild()) pLanguages.removeChild(child);
  // A copy, since appending pEntry itself would take it out of its own tree.
  pLanguages.appendChild(pEntry.cloneNode(true));
}

void AddNetTitle(const cNet& pNetObject, const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                 const xml::Node& pLanguages, const xml::Node& pEntry) {
  pNetObject.AddEntityToSubnet(pNet, 0, 0, "TitleEntity", pEntitiesPatternPath, pLanguages.cloneNode(true));
  // The net's counter still holds the id the new title was given, so no other entity may be added
  // in between.
  const xml::Node title =
      pNetObject.GetEntityDescription(pNet, pNetObject.GetLastEntityId(pNet), "TitleEntity");
  ReplaceLanguages(title.selectSingleNode("Languages"), pEntry);
  pNetObject.ChangeTitleSubNet(pNet, title.cloneNode(true));
}

std::string RootNetTitle(const xml::Node& pNets) {
  const xml::Node root = Graph::RootNet(pNets);
  if (!root) return {};
  const auto child = [](const xml::Node& pParent, const char* pItem, const char* pKey, const char* pValue,
                        const char* pContainer) {
    const xml::Node container = pParent ? pParent.selectSingleNode(pContainer) : xml::Node();
    return container ? xml::FindKeyed(container, pItem, pKey, pValue) : xml::Node();
  };
  const xml::Node title = child(root, "Entity", "Type", "TitleEntity", "Entities");
  const xml::Node entry = child(title, "Language", "Default", "1", "Properties/Description/Languages");
  // An entry marked "1" that has no Description gives empty text; the net's own Description serves
  // only when there is no such entry.
  const xml::Node text = entry ? entry.selectSingleNode("Description") : root.selectSingleNode("Description");
  return text ? text.text() : std::string();
}

}  // namespace VireoStudio
