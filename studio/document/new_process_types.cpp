/*
 * Turns the template's Vertical elements into dialog entries and finds one again by its id. Both
 * walks go through ChildElements, so the first child means the same in the list and in the
 * look-up.
 */
#include "new_process_types.h"

#include "cCustomize.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

std::vector<xml::Node> ChildElements(const xml::Node& pNode) {
  std::vector<xml::Node> elements;
  // Text and comment nodes are left out, since they would shift the positions the callers index
  // by.
  for (const xml::Node& child : pNode.childNodes())
    if (child.nodeType() == xml::NodeType::Element) elements.push_back(child);
  return elements;
}

std::string TextAt(const std::vector<xml::Node>& pChildren, size_t pIndex) {
  return pIndex < pChildren.size() ? pChildren[pIndex].text() : std::string();
}

}  // namespace

std::vector<ProcessTypeEntry> ListProcessTypes(const xml::Node& pTypes, const std::string& pIconsFolder) {
  std::vector<ProcessTypeEntry> entries;
  for (const xml::Node& vertical : xml::ChildElements(pTypes, "Vertical")) {
    const std::vector<xml::Node> children = ChildElements(vertical);
    ProcessTypeEntry entry{TextAt(children, 0), TextAt(children, 1), {}, {}};
    // With exactly three children the third is icon16 and icon32 stays empty; the folder serves
    // only for two or fewer, where id "A" gives "A 16.ico" and "A 32.ico" in it.
    if (children.size() > 2) {
      entry.icon16 = TextAt(children, 2);
      entry.icon32 = TextAt(children, 3);
    } else {
      entry.icon16 = pIconsFolder + "/" + entry.id + " 16.ico";
      entry.icon32 = pIconsFolder + "/" + entry.id + " 32.ico";
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string SetTypeProcess(const xml::Node& pTypes, const std::string& pTypeId) {
  for (const xml::Node& vertical : xml::ChildElements(pTypes, "Vertical")) {
    const std::vector<xml::Node> children = ChildElements(vertical);
    // A Vertical without child elements is passed over, even when pTypeId is empty.
    if (!children.empty() && children.front().text() == pTypeId) return vertical.xml();
  }
  return std::string();
}

std::string ProgramIconFile(bool pLarge) {
  return cCustomize().GetPathApplication() + (pLarge ? "/Default32.ico" : "/Default.ico");
}

std::string DefaultProcessTypeIcon(bool pLarge) { return ProgramIconFile(pLarge); }

}  // namespace VireoStudio
