#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "carried_ids.h"
#include "xml/xml.h"

class cBusinessProcess;

namespace VireoStudio {

class CarriedModel;

// Gives the shapes and links that a paste took in from a copy carrying its model side
// (CarriedModel) what they held where they were copied from, once the net has given them their
// entities: their model objects whole (an activity's kind, attributes, dispatchers, due time,
// events, texts and every other part), the sub-net of a refined activity with every net below it
// and the model objects of all their shapes, and the profiles' rights on them. A cut and a paste
// is a move that loses nothing: each model object and net keeps its id where the document uses
// it for nothing, and takes a new one only where it would collide (CarriedIds).
//
// What came along keeps only what it refers to that came along too, so that nothing refers to
// what the document does not hold: a pre-state or post-state stays where the link that justifies
// it came (the condition guarding it with it), a sub-process keeps the members that came, a
// sub-net keeps the connectors of the pasted links at its activity. What objects name by name
// is kept as the document names it: an attribute the document lacks is brought from the copy;
// a resource assignment whose structure and resource the document lacks goes, and so do the
// rights of profiles it lacks. The profiles' menu items of an activity that a cut took away are
// given back to it when it is pasted into the document it was cut from.
class CarriedRestore {
 public:
  // A pasted shape: its entity in the net pasted into and the entity the copy carried for it
  // (null: none).
  struct Shape {
    xml::Node entity;
    xml::Node carried;
  };
  // A pasted link: its origin's entity, its element there, and the one the copy carried (null:
  // none).
  struct Link {
    xml::Node origin;
    xml::Node element;
    xml::Node carried;
  };

  // `pNet` is the net pasted into; `pSameDocument` tells that the copy was made in this document.
  CarriedRestore(const xml::Document& pDom, cBusinessProcess& pProcess, const CarriedModel& pCarried,
                 const xml::Node& pNet, bool pSameDocument);

  void Restore(const std::vector<Shape>& pShapes, const std::vector<Link>& pLinks);

  // What is left for the caller: whether the pasted entity got back the model object it stands
  // for (or stands for none), whether a pasted refined activity got back its sub-net, whether
  // the pasted link between two entities got its connector in the sub-net of the refined
  // activity at one end, and whether a pasted link got back its model side.
  bool Restored(const xml::Node& pEntity) const;
  bool SubNetRestored(const xml::Node& pRefined) const;
  bool ConnectorRestored(const xml::Node& pOrigin, const xml::Node& pDestination) const;
  bool LinkRestored(const xml::Node& pElement) const;
  // Whether nets were added.
  bool AddedNets() const { return !restoredNets_.empty(); }
  // The shapes of the nets given back whose model object the copy did not carry, because none
  // stood behind them where they were copied from: the caller makes theirs as for a shape drawn.
  const std::vector<xml::Node>& UntiedInNets() const { return untiedInNets_; }
  // Gives each connector kept in the nets given back what the pasted shape it stands for stands
  // for now, once the caller has made the model objects that the copy did not carry.
  void RetieConnectors() const;

 private:
  using EntityPair = std::pair<void*, void*>;

  // Phase by phase, in this order.
  void MapIds(const std::vector<Shape>& pShapes);
  void RestoreModelObjects();
  void TieEntities(const std::vector<Shape>& pShapes, const std::vector<Link>& pLinks);
  void RestoreNets(const std::vector<Shape>& pShapes, const std::vector<Link>& pLinks);
  void RestoreReferences();
  void KeepJustifiedLinks();

  // The carried nets below each pasted refined activity, the sub-net first.
  std::vector<xml::Node> CarriedNetsOf(const xml::Node& pCarriedRefined) const;
  void MapEntity(const xml::Node& pCarriedEntity);
  // The entity's and its links' ties to the model and to the nets, in the ids given.
  void TieEntity(const xml::Node& pEntity, const xml::Node& pCarried);
  void TieLink(const xml::Node& pElement, const xml::Node& pCarried);
  // Keeps the connectors of the sub-net (the first of `pNets`, the nets given back below the
  // refined activity `pRefined`) that stand for a pasted shape joined to the activity by a pasted
  // link, standing for that shape now; the others go with their links.
  void KeepConnectors(const std::vector<xml::Node>& pNets, const xml::Node& pRefined,
                      const std::vector<Link>& pLinks);
  int32_t Mapped(const xml::Node& pParent, const char* pPath) const;
  void BringAttributes(const xml::Node& pObject);
  void RestoreRights();
  void RestoreMenuItems();
  // Calls `pTake` with each profile of the document that a record of the carried container
  // names and each item of the record.
  void ForEachProfileRecord(std::string_view pContainer, std::string_view pItem,
                            const std::function<void(const xml::Node&, const xml::Node&)>& pTake) const;
  // The net and entity id a carried entity record names, in the document; none when the paste
  // did not bring that entity.
  std::optional<std::pair<int32_t, int32_t>> PastedEntity(int32_t pNetId, int32_t pEntityId) const;

  xml::Document dom_;
  cBusinessProcess& process_;
  const CarriedModel& carried_;
  xml::Node net_;
  int32_t netId_;
  bool sameDocument_;
  CarriedIds ids_;
  // The model objects given back, by the container they went to.
  std::vector<std::pair<std::string, xml::Node>> objects_;
  // The entities (pasted and in the nets given back) and links that got their ties.
  std::set<void*> restored_;
  std::vector<xml::Node> entities_;
  std::set<void*> restoredLinks_;
  std::vector<xml::Node> links_;
  std::set<void*> subNetsRestored_;
  std::set<EntityPair> connectors_;
  // The connectors kept, each with the pasted shape it stands for.
  std::vector<std::pair<xml::Node, xml::Node>> keptConnectors_;
  std::vector<xml::Node> restoredNets_;
  std::vector<xml::Node> untiedInNets_;
  // The pasted entities by the id their copies had.
  std::map<int32_t, xml::Node> pastedById_;
};

}  // namespace VireoStudio
