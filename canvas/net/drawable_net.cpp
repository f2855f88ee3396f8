/*
 * Finds the entities and links of a net that cannot be drawn and keeps them out of its XML while a
 * DrawableNet lives. One scan serves both the fault list and the removal. The destructor puts the
 * elements back beside their noted siblings, which must still be in place by then.
 */
#include "net/drawable_net.h"

#include <set>

#include "com/com_error.h"
#include "com/convert.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoCanvas {

namespace {

// What a walk over the net found: its faults and the elements that cannot be drawn.
struct Scan {
  std::vector<DrawingFault> faults;
  std::vector<xml::Node> undrawable;

  void fault(const xml::Node& element, DrawingFault::Kind kind, const std::string& id) {
    // Noted for each element, while an equal fault is listed once: two links to a missing entity 7
    // give two elements and one fault.
    undrawable.push_back(element);
    DrawingFault found{kind, id};
    for (const DrawingFault& known : faults)
      if (known == found) return;
    faults.push_back(std::move(found));
  }
};

// Every element of the net that cannot be drawn, in document order.
Scan ScanNet(const xml::Node& net) {
  Scan scan;
  const xml::Node entities = net ? net.selectSingleNode("Entities") : xml::Node();
  if (!entities) return scan;
  std::set<int32_t> entityIds;
  std::vector<xml::Node> drawn;
  for (const xml::Node& entity : xml::ChildElements(entities, "Entity")) {
    const std::optional<int32_t> id = NumberOrNone(entity, "EntityId");
    // An entity without a readable id does not count as a duplicate. The links of a duplicate are
    // not scanned, as they leave with it.
    if (id && !entityIds.insert(*id).second) {
      scan.fault(entity, DrawingFault::Kind::DuplicateId, com::ToText(*id));
      continue;
    }
    drawn.push_back(entity);
  }
  // Links need a second pass because one may lead to an entity further down.
  std::set<int32_t> linkIds;
  for (const xml::Node& entity : drawn) {
    const xml::Node outLinks = entity.selectSingleNode("OutLinks");
    if (!outLinks) continue;
    for (const xml::Node& link : xml::ChildElements(outLinks, "Link")) {
      const std::optional<int32_t> destination = NumberOrNone(link, "EntityDstId");
      // Checked before the LinkId is claimed, so a link 5 without a target does not make a later
      // sound link 5 a duplicate.
      if (!destination || !entityIds.contains(*destination)) {
        const xml::Node text = link.selectSingleNode("EntityDstId");
        scan.fault(link, DrawingFault::Kind::MissingEntity,
                   destination ? com::ToText(*destination) : com::Trim(text ? text.text() : ""));
        continue;
      }
      const std::optional<int32_t> id = NumberOrNone(link, "LinkId");
      if (id && !linkIds.insert(*id).second)
        scan.fault(link, DrawingFault::Kind::DuplicateId, com::ToText(*id));
    }
  }
  return scan;
}

}  // namespace

std::vector<DrawingFault> DrawingFaults(const xml::Node& pNet) { return ScanNet(pNet).faults; }

std::optional<int32_t> DrawingIndex(const xml::Node& pEntity) {
  return NumberOrNone(pEntity, "Properties/Index");
}

DrawableNet::DrawableNet(const xml::Node& pNet) {
  for (const xml::Node& element : ScanNet(pNet).undrawable) {
    const xml::Node parent = element.parentNode();
    // Neighbours are read while the element is still attached. With B and C set aside before D, B
    // notes C and C notes D.
    aside_.push_back({element, parent, element.nextSibling()});
    parent.removeChild(element);
  }
}

// Put back last first: each piece's next sibling is then in place again before it is needed.
DrawableNet::~DrawableNet() {
  for (auto piece = aside_.rbegin(); piece != aside_.rend(); ++piece)
    piece->parent.insertBefore(piece->node, piece->next);
}

}  // namespace VireoCanvas
