// What the model objects and shapes a paste gives back refer to by name, and what the profiles
// held of them: the attributes they name, the rights on the shapes and the menu items of the
// activities.
#include <functional>
#include <optional>
#include <string_view>

#include "cBusinessProcess.h"
#include "carried_kinds.h"
#include "carried_model.h"
#include "carried_restore.h"
#include "com/convert.h"
#include "menu_tree.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

using VireoCanvas::NumberOrNone;
using VireoCanvas::ReadText;
using VireoCanvas::WriteNumber;

// The process's child of that name, made last where it has none.
xml::Node ProcessPart(cBusinessProcess& pProcess, const char* pName) {
  const xml::Node process = pProcess.GetBPXml();
  if (const xml::Node part = process.selectSingleNode(pName)) return part;
  return process.appendChild(process.ownerDocument().createElement(pName));
}

// A menu item that a deletion of its activity reset: a plain item of no activity, without
// functions or filters.
bool IsReset(const xml::Node& pItem) {
  // A missing ActId reads as no value, which does not equal 0, so an item without that element
  // does not count as reset.
  return ReadText(pItem, "Type") == "MenuItem" &&
         NumberOrNone(pItem, "BusinessProcessProperties/ActId") == 0 &&
         !pItem.selectSingleNode("BusinessProcessProperties/Functions/Function") &&
         !pItem.selectSingleNode("BusinessProcessProperties/Filters/Filter");
}

}  // namespace

// Rights are matched against the pasted entities and the nets given back, so those must be in
// place before this phase runs.
void CarriedRestore::RestoreReferences() {
  for (const auto& [container, object] : objects_) BringAttributes(object);
  RestoreRights();
  if (sameDocument_) RestoreMenuItems();
}

void CarriedRestore::BringAttributes(const xml::Node& pObject) {
  const xml::Node carried = carried_.Container("Attributes");
  if (!carried) return;
  // Attributes are named at many depths of a model object, hence the search through all its
  // descendants.
  for (const xml::Node& named : pObject.selectNodes(".//AtrId")) {
    const std::string name = named.text();
    const xml::Node definition =
        name.empty() ? xml::Node() : xml::FindKeyed(carried, "Attribute", "AtrId", name);
    // A name that the copy has no definition for is passed over, and the object keeps the name as
    // it is.
    if (!definition) continue;
    const xml::Node attributes = ProcessPart(process_, "Attributes");
    // The document's own definition wins over the carried one. The check is made for each name, so
    // an attribute named twice is added once.
    if (!xml::FindKeyed(attributes, "Attribute", "AtrId", name))
      attributes.appendChild(definition.cloneNode(true));
  }
}

// Shapes of the net copied from may have new entity ids, while those in the nets below keep theirs
// and only the net id changes. With entity 4 of net 5 pasted into net 3 as 11, (5, 4) gives (3,
// 11); with carried net 7 now 12, (7, 2) gives (12, 2).
std::optional<std::pair<int32_t, int32_t>> CarriedRestore::PastedEntity(int32_t pNetId,
                                                                        int32_t pEntityId) const {
  if (pNetId == carried_.NetId()) {
    const auto pasted = pastedById_.find(pEntityId);
    if (pasted == pastedById_.end()) return std::nullopt;
    return std::pair{netId_, VireoCanvas::ReadNumber(pasted->second, "EntityId")};
  }
  const std::optional<int32_t> net = ids_.NetOf(pNetId);
  if (!net) return std::nullopt;
  // A mapped net id is not enough: a connector taken out of the net is no longer found in it, so
  // the rights on it are not brought back.
  for (const xml::Node& restored : restoredNets_)
    if (NumberOrNone(restored, "NetId") == net && VireoCanvas::EntityById(restored, pEntityId))
      return std::pair{*net, pEntityId};
  return std::nullopt;
}

// Records are matched to the document's profiles by PrfId, and a record whose profile is not there
// is skipped with all its items. Nothing happens when either side has no container.
void CarriedRestore::ForEachProfileRecord(
    std::string_view pContainer, std::string_view pItem,
    const std::function<void(const xml::Node&, const xml::Node&)>& pTake) const {
  const xml::Node records = carried_.Container(pContainer);
  const xml::Node profiles = process_.GetBPXml().selectSingleNode("Profiles");
  if (!records || !profiles) return;
  for (const xml::Node& record : xml::ChildElements(records, "Profile"))
    if (const xml::Node profile = xml::FindKeyed(profiles, "Profile", "PrfId", ReadText(record, "PrfId")))
      for (const xml::Node& item : xml::ChildElements(record, pItem)) pTake(profile, item);
}

void CarriedRestore::RestoreRights() {
  ForEachProfileRecord("Rights", "Entity", [&](const xml::Node& profile, const xml::Node& right) {
    const std::optional<std::pair<int32_t, int32_t>> pasted =
        PastedEntity(NumberOrNone(right, "NetId").value_or(0), NumberOrNone(right, "EntityId").value_or(0));
    // Leaving before the container is made keeps a profile from getting an empty Entities element
    // for a shape that did not come.
    if (!pasted) return;
    xml::Node entities = profile.selectSingleNode("Entities");
    if (!entities) entities = profile.appendChild(profile.ownerDocument().createElement("Entities"));
    const std::string net = com::ToText(pasted->first);
    const std::string entity = com::ToText(pasted->second);
    // A right the profile already holds on that entity stays as it is, neither doubled nor
    // overwritten.
    if (xml::FindKeyed(entities, "Entity", {{"NetId", net}, {"EntityId", entity}})) return;
    const xml::Node copy = right.cloneNode(true);
    WriteNumber(copy, "NetId", pasted->first);
    WriteNumber(copy, "EntityId", pasted->second);
    // The right also names the sub-net of a refined activity, which has to follow the same
    // renumbering; 0 stands where there is none to name.
    if (const std::optional<int32_t> subNet = NumberOrNone(copy, "SubNetId"); subNet && *subNet != 0)
      WriteNumber(copy, "SubNetId", ids_.NetOf(*subNet).value_or(0));
    entities.appendChild(copy);
  });
}

void CarriedRestore::RestoreMenuItems() {
  ForEachProfileRecord("MenuItems", "MenuItem", [&](const xml::Node& profile, const xml::Node& item) {
    // An activity that maps to 0 has no place in the document, and its menu item is then left
    // untouched.
    const int32_t activity = Mapped(item, "BusinessProcessProperties/ActId");
    const xml::Node reset = model::MenuItemByKey(profile, ReadText(item, "Key"));
    const xml::Node properties = item.selectSingleNode("BusinessProcessProperties");
    // Only an item still in its reset state is filled again, so one that was given another use
    // since the cut keeps it.
    if (activity == 0 || !reset || !IsReset(reset) || !properties) return;
    VireoCanvas::WriteFreeText(reset, "Type", ReadText(item, "Type"));
    const xml::Node copy = properties.cloneNode(true);
    WriteNumber(copy, "ActId", activity);
    // The id is mapped from the carried properties, not from the clone that is being rewritten.
    if (copy.selectSingleNode("SubProId")) WriteNumber(copy, "SubProId", Mapped(properties, "SubProId"));
    if (const xml::Node own = reset.selectSingleNode("BusinessProcessProperties"))
      reset.replaceChild(copy, own);
    else
      reset.appendChild(copy);
  });
}

}  // namespace VireoStudio
