// The net object's additions: shapes dropped on the control or added to a net's XML alone,
// links, pasted groups and pattern nets, and the ties of entities and links to the process model.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cNet.h"
#include "net/description_text.h"
#include "net/drawable_net.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "shapes/cEntityGraphic.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::EntityById;
using VireoCanvas::EntityOfKey;
using VireoCanvas::Field;
using VireoCanvas::NeedNode;
using VireoCanvas::NextId;
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::General::gIdFromKey;
using VireoCanvas::General::gKeyFromId;

namespace {

// The highest `Index` among the net's entities, 0 when none holds a number.
int32_t HighestIndex(const xml::Node& entities) {
  // Starting from 0 means that negative indexes never count and that an empty net gives 0.
  int32_t highest = 0;
  for (const xml::Node& entity : xml::ChildElements(entities, "Entity"))
    highest = std::max(highest, VireoCanvas::DrawingIndex(entity).value_or(0));
  return highest;
}

// The destination types that ObtenerLinks counts.
constexpr std::string_view kCountedKinds[] = {"External_Process", "Activity", "FinalActivity"};

// How many nodes and links the control held before an addition, so that a failed one takes off
// what it drew: the control appends what it adds.
class DrawnCount {
 public:
  // Must be built before the drawing starts, since whatever is on the control at this moment
  // counts as old.
  explicit DrawnCount(const diagram::FlowDiagram& pFlow)
      : nodes_(pFlow.nodes().Count()), links_(pFlow.linkCount()) {}

  // Marks what came after and deletes it.
  void takeBackLater(diagram::FlowDiagram& pFlow) const {
    // Positions count from 0: with 5 nodes before and 7 now, those at 5 and 6 are marked. Deletion
    // waits until both loops are done, so that no position shifts during the walk.
    int32_t index = 0;
    for (diagram::FlowNode& node : pFlow.nodes())
      if (index++ >= nodes_) node.setMarked(true);
    // Links are counted apart from nodes, so the position starts again.
    index = 0;
    for (diagram::FlowLink& link : pFlow.links())
      if (index++ >= links_) link.setMarked(true);
    pFlow.DeleteMarked();
  }

 private:
  int32_t nodes_;
  int32_t links_;
};

}  // namespace

// Changes the XML alone and draws nothing, so unlike AddEntity it has no drawing to take back on
// failure.
void cNet::AddEntityToSubnet(const xml::Node& pNet, float px, float py, const std::string& pTypeEntity,
                             const std::string& pEntitiesPatternPath, const xml::Node& pNodeDocLangs,
                             bool pUseDigramaSettings, int32_t pEntityParentId) const {
  WithLocation(" cNet.AddEntityToSubnet() ", [&] {
    std::unique_ptr<cEntityGraphic> shape = shapeOf(pTypeEntity);
    int32_t id = NextId(RaiseLastEntityId(pNet));
    xml::Node entity = shape->Create(pEntitiesPatternPath, id, com::RoundToLong(px), com::RoundToLong(py),
                                     pNodeDocLangs, "");
    xml::Node entities = Field(pNet, "Entities");
    // The highest index is read before the new entity joins the list, so an index that came with
    // its pattern cannot count.
    shape->SetIndex(entity, NextId(HighestIndex(entities)));
    shape->SetEntityParentId(entity, pEntityParentId);
    entities.appendChild(entity);
    // Stored last, so that a failure in the steps above does not record an id that no entity took.
    SetLastEntityId(pNet, id);
  });
}

// An entity that is not in the net is passed over silently. The shape is demanded only once the
// entity is found.
void cNet::SetEntityBusinessProcessData(const xml::Node& pNet, const std::string& pEntityType,
                                        const std::string& pEntityKey, int32_t pSubProId, int32_t pActId,
                                        int32_t pSttId) const {
  WithLocation(" cNet.SetEntityBusinessProcessData() ", [&] {
    std::unique_ptr<cEntityGraphic> shape = MakeNewGraphicEntity(pEntityType);
    if (xml::Node entity = EntityById(pNet, gIdFromKey(pEntityKey)))
      VireoCanvas::Need(shape).SetEntityBusinessProcessData(entity, pSubProId, pActId, pSttId);
  });
}

// `pEntityKey` names the entity whose shape looks after the link. When that entity is missing,
// nothing happens and the link key is not even read.
void cNet::SetLinkBusinessProcessData(const xml::Node& pNet, const std::string& pEntityType,
                                      const std::string& pEntityKey, const std::string& pLinkKey,
                                      const std::string& pLinkType, int32_t pSttId,
                                      int32_t pConditionId) const {
  WithLocation(" cNet.SetLinkBusinessProcessData() ", [&] {
    std::unique_ptr<cEntityGraphic> shape = MakeNewGraphicEntity(pEntityType);
    if (xml::Node entity = EntityById(pNet, gIdFromKey(pEntityKey)))
      VireoCanvas::Need(shape).SetLinkBusinessProcessData(entity, gIdFromKey(pLinkKey), pLinkType, pSttId,
                                                          pConditionId);
  });
}

// Puts the entity into the XML and moves the counter on before drawing it. If drawing fails, all
// three changes are undone, and the error travels on to the caller with this method's location.
void cNet::AddEntity(const xml::Node& pNet, float px, float py, diagram::FlowDiagram& pAddflow,
                     const std::string& pTypeEntity, const std::string& pEntitiesPatternPath,
                     const xml::Node& pNodeDocLangs, bool pUseDigramaSettings,
                     const std::string& pText) const {
  WithLocation(" cNet.AddEntity() ", [&] {
    std::unique_ptr<cEntityGraphic> shape = shapeOf(pTypeEntity);
    // Kept for the failure path, which sets the counter back to it.
    const int32_t last = RaiseLastEntityId(pNet);
    int32_t id = NextId(last);
    xml::Node entity = shape->Create(pEntitiesPatternPath, id, com::RoundToLong(px), com::RoundToLong(py),
                                     pNodeDocLangs, pText);
    xml::Node entities = Field(pNet, "Entities");
    // Counted before Draw, so that a drawing that stops half way can be told from the older items.
    const DrawnCount before(pAddflow);
    entities.appendChild(entity);
    SetLastEntityId(pNet, id);
    try {
      shape->Draw(pAddflow, entity, pUseDigramaSettings);
    } catch (...) {
      entities.removeChild(entity);
      // Frees the id again: the next addition starts from the same counter value.
      SetLastEntityId(pNet, last);
      before.takeBackLater(pAddflow);
      throw;
    }
  });
}

// With no sources given, each pasted item is built from a default PastedFrom.
void cNet::AddEntitiesLinksByPaste(const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                                   diagram::FlowDiagram& pAddflow, const xml::Node& pNodeDocLangs,
                                   bool pUseDigramaSettings) const {
  AddEntitiesLinksByPaste(pNet, pEntitiesPatternPath, pAddflow, pNodeDocLangs, pUseDigramaSettings, {});
}

namespace {

// Whether an entity or a link of the net has the id.
bool IdInUse(const xml::Node& net, int32_t id) {
  // Entities and links draw their ids from one counter, so an id held by either kind is taken.
  return EntityById(net, id) ||
         !xml::SelectKeyedAtPath(net, "Entities/Entity/OutLinks/Link", {{"LinkId", com::ToText(id)}}).empty();
}

// Puts a copy of `copied` in place of the child of its name, or last where there is none.
void PutCopy(const xml::Node& parent, const xml::Node& copied) {
  // Replacing keeps the child's place among its siblings. The copy is deep, so the source element
  // stays whole.
  const xml::Node own = parent.selectSingleNode(copied.nodeName());
  if (own)
    parent.replaceChild(copied.cloneNode(true), own);
  else
    parent.appendChild(copied.cloneNode(true));
}

// The parts of a pasted entity or link that come from the element it was copied from: its
// documentation and every property it holds; a property it lacks keeps the pattern's.
void TakeOver(const xml::Node& pasted, const xml::Node& from, const xml::Node& docLangs) {
  // Without a source the pasted element stays as the pattern made it.
  if (!from) return;
  for (const char* part : {"Documentation", "ExtendedDocumentation"})
    if (const xml::Node copied = from.selectSingleNode(part)) PutCopy(pasted, copied);
  // Only elements are copied; text between them, such as indentation, is skipped.
  if (const xml::Node properties = from.selectSingleNode("Properties"))
    for (const xml::Node& property : properties.childNodes())
      if (property.nodeType() == xml::NodeType::Element) PutCopy(Field(pasted, "Properties"), property);
  // Comes after the copying, because the copied properties may have replaced the pattern's
  // Description and its languages.
  if (docLangs && pasted.selectSingleNode("Properties/Description/Languages"))
    VireoCanvas::FitDescription(pasted, docLangs);
}

// The text the pasted entity shows now, when it shows its text: none when it shows none.
std::optional<std::string> ShownText(const xml::Node& entity) {
  const xml::Node languages = entity.selectSingleNode("Properties/Description/Languages");
  const xml::Node shown = languages ? xml::FindKeyed(languages, "Language", "Default", "1") : xml::Node();
  // A missing ShowText counts as 1, so the text is shown; only a stored 0 hides it. No language
  // marked as default also gives none.
  if (!shown || VireoCanvas::NumberOrNone(entity, "Properties/ShowText").value_or(1) == 0)
    return std::nullopt;
  return ReadText(shown, "Description");
}

}  // namespace

// Works on the control's current selection in three passes: nodes get entities and keys, links are
// tied to the entities found by those keys, and then each node's changes are saved. `pFrom` runs
// parallel to this order, first the selected nodes and then the selected links.
void cNet::AddEntitiesLinksByPaste(const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                                   diagram::FlowDiagram& pAddflow, const xml::Node& pNodeDocLangs,
                                   bool pUseDigramaSettings, const std::vector<PastedFrom>& pFrom) const {
  WithLocation(" cNet.AddEntitiesLinksByPaste() ", [&] {
    std::vector<diagram::FlowNode*> nodes = pAddflow.SelNodes();
    // All old keys go before the first new one is given, so no pasted node still answers to the
    // key it arrived with.
    for (diagram::FlowNode* node : nodes) node->setKey("");
    xml::Node entities = Field(pNet, "Entities");
    RaiseLastEntityId(pNet);
    // Shared by the node and link loops, so links go on in `pFrom` where the nodes stopped.
    size_t place = 0;
    // What the item at the next place was copied from, and its id: the one it had when the net
    // has it free, else the next of the counter.
    auto next = [&] {
      // A list shorter than the selection is allowed: items beyond its end get a default source.
      const PastedFrom from = place < pFrom.size() ? pFrom[place] : PastedFrom{};
      ++place;
      const int32_t last = GetLastEntityId(pNet);
      // Items pasted earlier in this call are already in the net, so two sources with the same id
      // cannot both keep it.
      const int32_t id = from.id > 0 && !IdInUse(pNet, from.id) ? from.id : NextId(last);
      // The counter never goes down: at 20, a kept id of 7 leaves it at 20, while a kept id of 25
      // raises it to 25.
      return std::tuple{id, std::max(last, id), from.element};
    };
    for (diagram::FlowNode* node : nodes) {
      std::unique_ptr<cEntityGraphic> shape = shapeOf(node->Tag());
      const auto [id, last, from] = next();
      xml::Node entity = shape->Create(pEntitiesPatternPath, id, 0, 0, pNodeDocLangs, node->Text());
      TakeOver(entity, from, pNodeDocLangs);
      // A text shown in a language the document lacks gives way to the one of its own language.
      if (const std::optional<std::string> shown = from ? ShownText(entity) : std::nullopt)
        node->setText(*shown);
      // Entity and counter must be in place before the next call of `next`, which reads both to
      // choose an id.
      entities.appendChild(entity);
      SetLastEntityId(pNet, last);
      // The link loop and the final save find the entity through this key.
      node->setKey(gKeyFromId(id));
    }
    // Runs after the nodes because both ends are looked up by key. The origin's type decides which
    // shape adds the link.
    for (diagram::FlowLink* link : pAddflow.SelLinks()) {
      xml::Node origin = EntityOfKey(pNet, link->Org().Key());
      xml::Node destination = EntityOfKey(pNet, link->Dst().Key());
      std::unique_ptr<cEntityGraphic> shape = shapeOf(ReadText(origin, "Type"));
      const auto [id, last, from] = next();
      shape->AddOutputLinkByPaste(origin, destination, id, pAddflow, pEntitiesPatternPath,
                                  pUseDigramaSettings);
      // The new link is found again by its id among the origin's links, so it must have been added
      // before its source's parts can be copied.
      TakeOver(xml::FindKeyed(Field(origin, "OutLinks"), "Link", "LinkId", com::ToText(id)), from,
               pNodeDocLangs);
      link->setKey(gKeyFromId(id));
      SetLastEntityId(pNet, last);
    }
    // A separate last pass, so that every pasted node and link has its new key by the time any
    // entity is saved.
    for (diagram::FlowNode* node : nodes)
      shapeOf(node->Tag())->SaveChanges(EntityOfKey(pNet, node->Key()), pAddflow, pEntitiesPatternPath);
  });
}

// Unlike a paste, this takes the ids from the keys the selected nodes and links already bear, and
// neither reads nor moves the counter. Those keys must therefore hold ids beforehand.
void cNet::AddEntitiesLinksByPattern(const xml::Node& pNet, const std::string& pEntitiesPatternPath,
                                     diagram::FlowDiagram& pAddflow, const xml::Node& pNodeDocLangs,
                                     bool pUseDigramaSettings) const {
  WithLocation(" cNet.AddEntitiesLinksByPattern() ", [&] {
    std::vector<diagram::FlowNode*> nodes = pAddflow.SelNodes();
    xml::Node entities = Field(pNet, "Entities");
    for (diagram::FlowNode* node : nodes) {
      std::unique_ptr<cEntityGraphic> shape = shapeOf(node->Tag());
      int32_t id = gIdFromKey(node->Key());
      entities.appendChild(shape->Create(pEntitiesPatternPath, id, 0, 0, pNodeDocLangs, node->Text()));
    }
    // Needs the entities of the first loop, since both ends are looked up in the net by key.
    for (diagram::FlowLink* link : pAddflow.SelLinks()) {
      xml::Node origin = EntityOfKey(pNet, link->Org().Key());
      xml::Node destination = EntityOfKey(pNet, link->Dst().Key());
      shapeOf(ReadText(origin, "Type"))
          ->AddOutputLinkByPaste(origin, destination, gIdFromKey(link->Key()), pAddflow, pEntitiesPatternPath,
                                 pUseDigramaSettings);
    }
    // Raised before each use, so the first node gets index 2: three nodes get 2, 3 and 4 in
    // selection order.
    int32_t index = 1;
    for (diagram::FlowNode* node : nodes) {
      std::unique_ptr<cEntityGraphic> shape = shapeOf(node->Tag());
      xml::Node entity = EntityOfKey(pNet, node->Key());
      shape->SaveChanges(entity, pAddflow, pEntitiesPatternPath);
      shape->SetIndex(entity, ++index);
    }
    // Follows the loop, so the graphic is saved once every entity has its changes and index.
    SaveGraphic(pNet, pAddflow);
  });
}

// The shape of the origin's type adds the link, and the link is stored under the origin, so both
// ends must already be entities of the net.
void cNet::AddLink(const xml::Node& pNet, const std::string& pOrigenKey, const std::string& pDstKey,
                   diagram::FlowDiagram& pAddflow, const std::string& pEntitiesPatternPath,
                   bool pUseDigramaSettings) const {
  WithLocation(" cNet.AddLink() ", [&] {
    xml::Node origin = EntityOfKey(pNet, pOrigenKey);
    xml::Node destination = EntityOfKey(pNet, pDstKey);
    std::unique_ptr<cEntityGraphic> shape = shapeOf(ReadText(origin, "Type"));
    int32_t id = NextId(RaiseLastEntityId(pNet));
    const DrawnCount before(pAddflow);
    try {
      shape->AddOutputLink(origin, destination, id, pAddflow, pEntitiesPatternPath, pUseDigramaSettings);
    } catch (...) {
      // The link may have reached the XML before the failure, so it is removed by id, and then
      // whatever was drawn is taken off.
      shape->RemoveOutputLink(origin, id);
      before.takeBackLater(pAddflow);
      throw;
    }
    // Reached only on success, which is why the failure path has no counter to set back, unlike in
    // AddEntity.
    SetLastEntityId(pNet, id);
  });
}

// The entity must exist: it passes through NeedNode, whereas SetEntityBusinessProcessData ignores
// a missing one.
int32_t cNet::EntityGetSubNetId(const xml::Node& pNet, const std::string& pEntityKey,
                                const std::string& pEntityType) const {
  return WithLocation(" cNet.EntityGetSubNetId() ", [&] {
    xml::Node entity = EntityById(pNet, gIdFromKey(pEntityKey));
    return shapeOf(pEntityType)->GetSubNetId(NeedNode(entity));
  });
}

// Has the same demand on the entity as EntityGetSubNetId.
void cNet::EntitySetSubNetId(const xml::Node& pNet, const std::string& pEntityKey,
                             const std::string& pEntityType, int32_t pSubNetId) const {
  WithLocation(" cNet.EntitySetSubNetId() ", [&] {
    xml::Node entity = EntityById(pNet, gIdFromKey(pEntityKey));
    shapeOf(pEntityType)->SetSubNetId(NeedNode(entity), pSubNetId);
  });
}

// Counts the out-links of the entity held in General, not of one passed in, so that entity must be
// set before the call. `oNodeEntities` serves only to look up the destinations.
int16_t cNet::ObtenerLinks(const xml::Node& oNodeEntities) const {
  return WithLocation(" cNet.ObtenerLinks() ", [&] {
    xml::Node source = NeedNode(VireoCanvas::General::oLinkEntityXml());
    int16_t count = 0;
    for (const xml::Node& link : source.selectNodes("OutLinks/Link")) {
      // A link whose destination cannot be found goes through NeedNode and is not simply left out
      // of the count.
      xml::Node destination = NeedNode(EntityById(oNodeEntities, ReadNumber(link, "EntityDstId")));
      std::string kind = ReadText(destination, "Type");
      if (std::find(std::begin(kCountedKinds), std::end(kCountedKinds), kind) == std::end(kCountedKinds))
        continue;
      // Tested before the increment: 32767 matches are still returned, and one more raises the
      // overflow error instead of wrapping the 16-bit count.
      if (count == INT16_MAX) com::Raise(com::kOverflow);
      ++count;
    }
    return count;
  });
}
