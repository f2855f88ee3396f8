// The net object's drawing again, on a control that shows a net, of what changes of the net's
// XML touched; what ReDraw would show, drawn where it changed.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <unordered_set>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cLinkGraphic.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "net/drawable_net.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "shapes/cEntityGraphic.h"
#include "xml/changes.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::EntityById;
using VireoCanvas::ReadText;
using VireoCanvas::General::gIdFromKey;
using VireoCanvas::General::gKeyFromId;

namespace {

bool Named(const xml::Node& node, const char* name) {
  return node && node.nodeType() == xml::NodeType::Element && node.nodeName() == name;
}

std::optional<int32_t> IdOf(const xml::Node& element, const char* path) {
  return VireoCanvas::IdNumber(element, path);
}

// Whether the node is an entity's `Index` or its text: its place in the drawing order, which the
// control keeps itself as shapes come and go (and ReDraw does not read), so that a change of it
// alone leaves the shape as it is drawn.
bool IsDrawingIndex(const xml::Node& node) {
  const xml::Node index = node.nodeType() == xml::NodeType::Text ? node.parentNode() : node;
  const xml::Node properties = Named(index, "Index") ? index.parentNode() : xml::Node();
  return Named(properties, "Properties") && Named(properties.parentNode(), "Entity");
}

}  // namespace

namespace VireoCanvas {

namespace {

// Notes what one changed node touches of the net.
class Toucher {
 public:
  explicit Toucher(const xml::Node& net) : net_(net), entities_(net.selectSingleNode("Entities")) {}

  void touch(const xml::Node& node) {
    if (!node || touched_.whole || IsDrawingIndex(node)) return;
    if (node == net_) {
      // One of the net's own parts put in or taken out: only a whole drawing tells what changed.
      touched_.whole = true;
      return;
    }
    for (xml::Node at = node; at; at = at.parentNode()) {
      if (at == net_) return;
      if (Named(at, "Graphic") && at.parentNode() && at.parentNode().parentNode() == net_) {
        touched_.pictures = true;
        return;
      }
      // An entity, wherever it stands now: one taken out of the net counts as well.
      if (Named(at, "Entity") && (!at.parentNode() || at.parentNode() == entities_)) {
        if (const std::optional<int32_t> id = IdOf(at, "EntityId")) touched_.entities.insert(*id);
        return;
      }
    }
  }

  NetChanges touched() const { return touched_; }

 private:
  xml::Node net_;
  xml::Node entities_;
  NetChanges touched_;
};

}  // namespace

NetChanges ChangesInNet(const xml::Node& pNet, const std::vector<const xml::ChangeSet*>& pChanges) {
  Toucher toucher(pNet);
  for (const xml::ChangeSet* changes : pChanges)
    if (changes) changes->forEachNode([&](const xml::Node& node) { toucher.touch(node); });
  return toucher.touched();
}

bool DrawnInDocumentOrder(const xml::Node& pNet) {
  const xml::Node entities = pNet.selectSingleNode("Entities");
  if (!entities) return true;
  std::optional<int32_t> last;
  for (const xml::Node& entity : xml::ChildElements(entities, "Entity")) {
    const std::optional<int32_t> index = DrawingIndex(entity);
    if (!index || (last && *index <= *last)) return false;
    last = index;
  }
  return true;
}

}  // namespace VireoCanvas

namespace {

// The drawing again of the touched entities of one net, and the order put right afterwards. A
// shape still on the control takes its entity's look again in place, as do its links still
// there; a shape or link the control lacks is drawn new, one it holds no longer goes.
class PartialDrawing {
 public:
  PartialDrawing(diagram::FlowDiagram& flow, const xml::Node& net, const std::set<int32_t>& ids)
      : flow_(flow), net_(net), ids_(ids) {}

  // Whether every touched entity still in the net can be drawn as ReDraw would draw it: the
  // first of its id, of a known kind, each link to an entity of the net and under an id no
  // link of an untouched shape holds.
  bool drawable(const std::function<bool(const std::string&)>& knownKind) {
    std::set<int32_t> linkIds;
    for (int32_t id : ids_) {
      const xml::Node entity = EntityById(net_, id);
      if (!entity) continue;
      if (!knownKind(ReadText(entity, "Type"))) return false;
      const xml::Node outLinks = entity.selectSingleNode("OutLinks");
      if (!outLinks || !entity.selectSingleNode("Properties")) return false;
      for (const xml::Node& link : outLinks.childNodes()) {
        if (link.nodeType() != xml::NodeType::Element) continue;
        const std::optional<int32_t> target = IdOf(link, "EntityDstId");
        const std::optional<int32_t> linkId = IdOf(link, "LinkId");
        if (!target || !linkId || !EntityById(net_, *target) || !linkIds.insert(*linkId).second) return false;
        if (!ids_.contains(*target) && !flow_.nodes().find(gKeyFromId(*target))) return false;
        if (const diagram::FlowLink* held = flow_.findLink(gKeyFromId(*linkId)))
          if (!ids_.contains(gIdFromKey(held->Org().Key()))) return false;
      }
      entities_.push_back(entity);
    }
    return true;
  }

  // The shapes: those gone taken off, those still there drawn again in place, the others new.
  template <class ShapeOf>
  void drawShapes(ShapeOf&& shapeOf) {
    std::vector<diagram::FlowNode*> gone;
    std::set<int32_t> present;
    for (const xml::Node& entity : entities_) present.insert(*IdOf(entity, "EntityId"));
    for (int32_t id : ids_)
      if (diagram::FlowNode* node = flow_.nodes().find(gKeyFromId(id)); node && !present.contains(id))
        gone.push_back(node);
    flow_.remove(gone, {});
    for (const xml::Node& entity : entities_) {
      const std::string kind = ReadText(entity, "Type");
      if (diagram::FlowNode* node = this->node(entity)) {
        VireoCanvas::General::gEntityDrawAgain(kind, *node, entity);
        continue;
      }
      shapeOf(kind)->Draw(flow_, entity, false);
      unplacedNodes_.insert(this->node(entity));
    }
  }

  // The out-links of the touched shapes: those still there drawn again in place, the others new,
  // the control's links the XML no longer holds taken off.
  void drawLinks() {
    std::vector<diagram::FlowLink*> gone;
    for (const xml::Node& entity : entities_) {
      diagram::FlowNode& origin = *node(entity);
      std::set<const diagram::FlowLink*> kept;
      const int32_t sourceId = *IdOf(entity, "EntityId");
      for (const xml::Node& link : entity.selectSingleNode("OutLinks").childNodes()) {
        if (link.nodeType() != xml::NodeType::Element) continue;
        const std::string kind = ReadText(link, "Type");
        diagram::FlowLink* drawn = flow_.findLink(gKeyFromId(*IdOf(link, "LinkId")));
        if (drawn && &drawn->Org() == &origin &&
            drawn->Dst().Key() == gKeyFromId(*IdOf(link, "EntityDstId"))) {
          VireoCanvas::General::gLinkDrawAgain(kind, *drawn, link);
        } else {
          if (drawn) gone.push_back(drawn);
          VireoCanvas::Need(VireoCanvas::General::gEntityMakeNewGraphicLink(kind))
              .Draw(sourceId, link, flow_, false);
          drawn = flow_.findLink(gKeyFromId(*IdOf(link, "LinkId")));
          if (drawn) unplacedLinks_.insert(drawn);
        }
        kept.insert(drawn);
      }
      for (diagram::FlowLink& link : origin.OutLinks())
        if (!kept.contains(&link)) gone.push_back(&link);
    }
    flow_.remove({}, gone);
  }

  // The shapes and links drawn new, and every link added since the order was known, go where
  // ReDraw puts them: after the entity (the link) before them in the XML. So do the shapes still
  // there when one of them stands elsewhere among the entities than on the control (the change
  // moved its entity, as an undo of Bring to Front does).
  void placeInOrder(const std::unordered_set<const diagram::FlowLink*>& newLinks) {
    if (std::any_of(entities_.begin(), entities_.end(), [this](const xml::Node& e) { return outOfPlace(e); }))
      for (const xml::Node& entity : entities_)
        if (diagram::FlowNode* own = drawnNode(entity)) unplacedNodes_.insert(own);
    for (const xml::Node& entity : entities_) placeNode(entity);
    for (const diagram::FlowLink* link : newLinks) unplacedLinks_.insert(link);
    std::vector<const diagram::FlowLink*> toPlace(unplacedLinks_.begin(), unplacedLinks_.end());
    for (const diagram::FlowLink* link : toPlace) placeLink(*link);
  }

 private:
  diagram::FlowNode* node(const xml::Node& entity) const {
    const std::optional<int32_t> id = IdOf(entity, "EntityId");
    return id ? flow_.nodes().find(gKeyFromId(*id)) : nullptr;
  }

  // The node ReDraw draws for an entity: only the first entity of an id is drawn.
  diagram::FlowNode* drawnNode(const xml::Node& entity) const {
    const std::optional<int32_t> id = IdOf(entity, "EntityId");
    if (!id || EntityById(net_, *id) != entity) return nullptr;
    return flow_.nodes().find(gKeyFromId(*id));
  }

  // The node drawn before or after the entity's own by the XML: that of the nearest entity that
  // has one.
  const diagram::FlowNode* drawnBeside(const xml::Node& entity, bool after) const {
    for (xml::Node at = after ? entity.nextSibling() : entity.previousSibling(); at;
         at = after ? at.nextSibling() : at.previousSibling())
      if (Named(at, "Entity"))
        if (const diagram::FlowNode* other = drawnNode(at)) return other;
    return nullptr;
  }

  // Whether the entity's node, already on the control, has other neighbours there than its
  // entity has in the XML.
  bool outOfPlace(const xml::Node& entity) const {
    const diagram::FlowNode* own = drawnNode(entity);
    if (!own || unplacedNodes_.contains(own)) return false;
    const int32_t place = own->Index();
    const diagram::FlowNode* before = place > 1 ? &flow_.nodes().Item(place - 1) : nullptr;
    const diagram::FlowNode* after = place < flow_.nodes().Count() ? &flow_.nodes().Item(place + 1) : nullptr;
    return drawnBeside(entity, false) != before || drawnBeside(entity, true) != after;
  }

  void placeNode(const xml::Node& entity) {
    diagram::FlowNode* own = drawnNode(entity);
    if (!own || !unplacedNodes_.erase(own)) return;
    const diagram::FlowNode* before = nullptr;
    for (xml::Node at = entity.previousSibling(); at && !before; at = at.previousSibling()) {
      if (!Named(at, "Entity")) continue;
      diagram::FlowNode* other = drawnNode(at);
      if (other && unplacedNodes_.contains(other)) placeNode(at);
      before = other;
    }
    flow_.placeNodeAfter(*own, before);
  }

  // The XML element of a link of the control, or null.
  xml::Node elementOf(const diagram::FlowLink& link) const {
    const xml::Node origin = EntityById(net_, gIdFromKey(link.Org().Key()));
    const xml::Node outLinks = origin ? origin.selectSingleNode("OutLinks") : xml::Node();
    return outLinks ? xml::FindKeyed(outLinks, "Link", "LinkId", com::ToText(gIdFromKey(link.Key())))
                    : xml::Node();
  }

  // The control's link of a link element of `origin`'s node, placed first when it waits, or null.
  diagram::FlowLink* linkOf(const xml::Node& element, const diagram::FlowNode& origin) {
    const std::optional<int32_t> id = IdOf(element, "LinkId");
    diagram::FlowLink* link = id ? flow_.findLink(gKeyFromId(*id)) : nullptr;
    if (!link || &link->Org() != &origin) return nullptr;
    if (unplacedLinks_.contains(link)) placeLink(*link);
    return link;
  }

  // The last link drawn for the links of `entity` before `upTo` (all of them when null), or null.
  const diagram::FlowLink* lastLinkOf(const xml::Node& entity, const xml::Node& upTo) {
    const diagram::FlowNode* origin = drawnNode(entity);
    const xml::Node outLinks = origin ? entity.selectSingleNode("OutLinks") : xml::Node();
    if (!outLinks) return nullptr;
    for (xml::Node at = upTo ? upTo.previousSibling() : outLinks.lastChild(); at; at = at.previousSibling())
      if (Named(at, "Link"))
        if (const diagram::FlowLink* link = linkOf(at, *origin)) return link;
    return nullptr;
  }

  void placeLink(const diagram::FlowLink& link) {
    if (!unplacedLinks_.erase(&link) || link.Key().empty()) return;
    const xml::Node element = elementOf(link);
    if (!element) return;
    xml::Node entity = element.parentNode().parentNode();
    const diagram::FlowLink* before = lastLinkOf(entity, element);
    for (xml::Node at = entity.previousSibling(); at && !before; at = at.previousSibling())
      if (Named(at, "Entity")) before = lastLinkOf(at, xml::Node());
    if (diagram::FlowLink* own = flow_.findLink(link.Key())) flow_.placeLinkAfter(*own, before);
  }

  diagram::FlowDiagram& flow_;
  xml::Node net_;
  const std::set<int32_t>& ids_;
  std::vector<xml::Node> entities_;
  std::unordered_set<const diagram::FlowNode*> unplacedNodes_;
  std::unordered_set<const diagram::FlowLink*> unplacedLinks_;
};

}  // namespace

bool cNet::ReDrawChanges(diagram::FlowDiagram& pAddflow, const xml::Node& pNet,
                         diagram::FlowDiagram& pAddflowGraficos, VireoCanvas::DiagramChanges& pChanges,
                         const VireoCanvas::NetChanges& pTouched) const {
  return WithLocation(" cNet.ReDraw() ", [&] {
    if (pTouched.whole || pChanges.orderUnknown()) return false;
    PartialDrawing drawing(pAddflow, pNet, pTouched.entities);
    if (!drawing.drawable([this](const std::string& kind) { return MakeNewGraphicEntity(kind) != nullptr; }))
      return false;
    diagram::FlowDiagram::ChangeBatch batch(pAddflow);
    drawing.drawShapes([this](const std::string& kind) { return shapeOf(kind); });
    drawing.drawLinks();
    if (pTouched.pictures) VireoCanvas::RestorePictures(pNet, pAddflow, pAddflowGraficos);
    drawing.placeInOrder(pChanges.newLinks());
    pAddflow.deselectAll();
    batch.finish();
    return true;
  });
}
