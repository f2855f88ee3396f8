// The model side of a copy: gathered from the document when shapes are copied, and carried in
// the clipboard payload to the paste.
#include "carried_model.h"

#include <set>
#include <utility>

#include "cBusinessProcess.h"
#include "carried_kinds.h"
#include "com/convert.h"
#include "diagram/flow_diagram.h"
#include "menu_tree.h"
#include "net/General.h"
#include "net/cNet.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

// Gather creates the element under this name, Of finds it and Into replaces it, so all three have
// to agree on it.
constexpr std::string_view kPart = "ModelPart";

xml::Node AddContainer(xml::Document& pDocument, const xml::Node& pParent, std::string_view pName) {
  return pParent.appendChild(pDocument.createElement(pName));
}

// A missing element and an empty one both give an empty string.
std::string TextOf(const xml::Node& pParent, std::string_view pPath) {
  const xml::Node found = pParent.selectSingleNode(pPath);
  return found ? found.text() : std::string();
}

// Gathers the part, each model object and attribute once.
class Gathering {
 public:
  // Creates all the containers up front, even those that stay empty, so that Take can append
  // without a null test. A name passed to Take has to be in this list.
  Gathering(xml::Document& pDocument, const xml::Node& pPart, const xml::Node& pProcess)
      : document_(pDocument), part_(pPart), process_(pProcess) {
    for (std::string_view name :
         {"Entities", "Nets", "Activities", "States", "SubProcesses", "Attributes", "Rights", "MenuItems"})
      AddContainer(document_, part_, name);
  }

  void Shape(const xml::Node& pEntity, int32_t pNetId) {
    Take("Entities", pEntity);
    Entity(pEntity, pNetId);
  }
  // The net is copied whole, so its entities are not added to the Entities container, which is for
  // the copied shapes. They still go through Entity, so that their model objects, rights and menu
  // items come along. A net without a numeric NetId counts as net 0.
  void Net(const xml::Node& pNet) {
    Take("Nets", pNet);
    const int32_t netId = VireoCanvas::NumberOrNone(pNet, "NetId").value_or(0);
    for (const xml::Node& entity : pNet.selectNodes("Entities/Entity")) Entity(entity, netId);
  }
  // The profiles' rights on the entities met, and their menu items of the activities met.
  void Profiles() {
    // Has to run after the Shape and Net calls, because it filters by the entities and activities
    // they collected; anything met later would lose its rights and menu items.
    const xml::Node profiles = process_.selectSingleNode("Profiles");
    if (!profiles) return;
    for (const xml::Node& profile : xml::ChildElements(profiles, "Profile")) {
      // ForProfile copies the PrfId into its record without testing it, so a profile lacking one
      // is passed over here.
      if (!profile.selectSingleNode("PrfId")) continue;
      std::vector<xml::Node> rights;
      // Net and entity are compared together and as text: a right on entity 7 of net 3 matches
      // only the pair "3" and "7", not entity 7 of another net.
      for (const xml::Node& right : profile.selectNodes("Entities/Entity"))
        if (entities_.contains({TextOf(right, "NetId"), TextOf(right, "EntityId")})) rights.push_back(right);
      ForProfile("Rights", profile, rights);
      if (activities_.empty()) continue;
      // An item comes without the items below it, which stand for other activities.
      for (const xml::Node& item :
           ForProfile("MenuItems", profile, model::MenuItemsOfActivities(profile, activities_)))
        if (const xml::Node below = item.selectSingleNode("MenuItems")) item.removeChild(below);
    }
  }

 private:
  void Take(std::string_view pContainer, const xml::Node& pItem) {
    part_.selectSingleNode(pContainer).appendChild(document_.importNode(pItem, true));
  }
  // Notes the entity for the rights filter first, even when its kind stands for no model object.
  // After that it takes the object and, for an activity, remembers the id for the menu items.
  void Entity(const xml::Node& pEntity, int32_t pNetId) {
    entities_.insert({com::ToText(pNetId), TextOf(pEntity, "EntityId")});
    const std::optional<StoodFor> stood = StoodForBy(TextOf(pEntity, "Type"));
    if (!stood) return;
    const xml::Node object = ModelObject(*stood, TextOf(pEntity, stood->idPath));
    if (!object) return;
    if (std::string_view(stood->container) == kActivityStoodFor.container)
      if (const std::optional<int32_t> id = VireoCanvas::NumberOrNone(object, "ActId"))
        activities_.push_back(*id);
    // Called for its effect of taking the state, which may have no shape of its own among those
    // copied; the returned node is not needed.
    if (std::string_view(stood->container) == kSubProcessStoodFor.container)
      ModelObject(kStateStoodFor, TextOf(object, "SubProcessStateId"));
  }
  // The model object of the id, taken once with the attributes it names; null when the process
  // holds none.
  xml::Node ModelObject(const StoodFor& pStood, const std::string& pId) {
    const xml::Node container = process_.selectSingleNode(pStood.container);
    const xml::Node object =
        container ? xml::FindKeyed(container, pStood.item, pStood.key, pId) : xml::Node();
    // An object that two shapes share is copied once but returned both times, so the caller can
    // still read its ids. The container is part of the mark, so activity 5 and state 5 are not
    // confused.
    if (!object || !taken_.insert({pStood.container, pId}).second) return object;
    Take(pStood.container, object);
    const xml::Node attributes = process_.selectSingleNode("Attributes");
    for (const xml::Node& named : object.selectNodes(".//AtrId")) {
      const std::string name = named.text();
      // The names are remembered across all objects, so an attribute that two activities name is
      // copied once.
      if (name.empty() || !attributes || !attributeNames_.insert(name).second) continue;
      if (const xml::Node attribute = xml::FindKeyed(attributes, "Attribute", "AtrId", name))
        Take("Attributes", attribute);
    }
    return object;
  }
  // The copies of `pItems` under a record of the profile in the container, as they now stand.
  std::vector<xml::Node> ForProfile(std::string_view pContainer, const xml::Node& pProfile,
                                    const std::vector<xml::Node>& pItems) {
    // A profile with nothing to carry gets no record. The nodes returned are those inside the
    // part, which lets Profiles strip nested menu items without touching the process.
    std::vector<xml::Node> copies;
    if (pItems.empty()) return copies;
    xml::Node record = AddContainer(document_, part_.selectSingleNode(pContainer), "Profile");
    record.appendChild(document_.importNode(pProfile.selectSingleNode("PrfId"), true));
    for (const xml::Node& item : pItems)
      copies.push_back(record.appendChild(document_.importNode(item, true)));
    return copies;
  }

  xml::Document& document_;
  xml::Node part_;
  xml::Node process_;
  std::set<std::pair<std::string, std::string>> entities_;
  std::set<std::pair<std::string, std::string>> taken_;
  std::set<std::string> attributeNames_;
  std::vector<int32_t> activities_;
};

}  // namespace

CarriedModel::CarriedModel(xml::Document pDocument) : document_(std::move(pDocument)) {
  const xml::Node part = document_.documentElement();
  source_ = part.getAttribute("Source");
  // A NetId that is missing or is no number becomes 0.
  netId_ = int32_t(VireoCanvas::NumberOfText(part.getAttribute("NetId")).value_or(0));
}

CarriedModel CarriedModel::Gather(const xml::Node& pNets, const xml::Node& pNet, cBusinessProcess& pProcess,
                                  const std::vector<diagram::FlowNode*>& pShapes,
                                  const std::string& pSource) {
  xml::Document document;
  xml::Node part = document.setDocumentElement(document.createElement(kPart));
  const int32_t netId = VireoCanvas::ReadNumber(pNet, "NetId");
  part.setAttribute("Source", pSource);
  part.setAttribute("NetId", com::ToText(netId));
  Gathering gathering(document, part, pProcess.GetBPXml());
  const cNet net;
  for (const diagram::FlowNode* shape : pShapes) {
    const xml::Node entity = VireoCanvas::EntityById(pNet, VireoCanvas::General::gIdFromKey(shape->Key()));
    // A shape without an entity in the net carries nothing, and its sub-nets are not looked for
    // either.
    if (!entity) continue;
    gathering.Shape(entity, netId);
    if (shape->Tag() == "Refined_Activity")
      for (const xml::Node& below : net.SubNetsGoingWith(pNets, pNet, *shape)) gathering.Net(below);
  }
  gathering.Profiles();
  return CarriedModel(document);
}

std::optional<CarriedModel> CarriedModel::Of(std::string_view pPayload) {
  xml::Document payload;
  if (!payload.loadXML(pPayload)) return std::nullopt;
  const xml::Node part = payload.documentElement().selectSingleNode(kPart);
  if (!part) return std::nullopt;
  // The part moves into a document of its own, so Container can start from the document element
  // just as it does after Gather.
  xml::Document document;
  document.setDocumentElement(document.importNode(part, true));
  return CarriedModel(document);
}

std::string CarriedModel::Into(std::string_view pPayload) const {
  xml::Document payload;
  if (!payload.loadXML(pPayload)) return std::string(pPayload);
  const xml::Node root = payload.documentElement();
  // Of reads the first part it finds, so an older one left here would win over the one appended
  // below.
  if (const xml::Node before = root.selectSingleNode(kPart)) root.removeChild(before);
  root.appendChild(payload.importNode(document_.documentElement(), true));
  return payload.xml();
}

xml::Node CarriedModel::Container(std::string_view pName) const {
  return document_.documentElement().selectSingleNode(pName);
}

// Searches the copied shapes only. Entities inside the carried nets are left out, since their ids
// are told apart by net and may equal that of a copied shape.
xml::Node CarriedModel::Entity(int32_t pEntityId) const {
  const xml::Node entities = Container("Entities");
  return entities ? xml::FindKeyed(entities, "Entity", "EntityId", com::ToText(pEntityId)) : xml::Node();
}

// A null entity and a kind that stands for nothing both give null. Entities of the carried nets
// work too, because their model objects lie in the same containers as those of the copied shapes.
xml::Node CarriedModel::ModelObjectOf(const xml::Node& pEntity) const {
  const std::optional<StoodFor> stood = pEntity ? StoodForBy(TextOf(pEntity, "Type")) : std::nullopt;
  const xml::Node container = stood ? Container(stood->container) : xml::Node();
  return container ? xml::FindKeyed(container, stood->item, stood->key, TextOf(pEntity, stood->idPath))
                   : xml::Node();
}

}  // namespace VireoStudio
