// The net object's deletion: the current shape, the selection, the current link and a net's
// descendant nets. A refined activity's sub-net holds one mirror per link at the activity (the
// entity whose `EntityParentId` is the link's other end); a link may go only while its mirror is
// unconnected inside the sub-net, and the mirror goes with it. Every link of a deletion is
// examined before anything changes, so a refusal leaves every mirror in place.
#include <algorithm>
#include <unordered_set>

#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cNet.h"
#include "net/drawable_net.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "shapes/cEntityGraphic.h"
#include "ui/ui_services.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::EntityById;
using VireoCanvas::EntityOfKey;
using VireoCanvas::Field;
using VireoCanvas::Need;
using VireoCanvas::NeedNode;
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::General::gIdFromKey;

namespace {

// The verdicts of the two checks.
enum Verdict : int32_t {
  kNeverDeleted = 0,     // inputs, outputs and titles: nothing is said
  kLinkRefused = 1,      // one of the entity's links may not go
  kMirrorConnected = 2,  // the link's mirror is connected in its sub-net
  kAskFirst = 3,         // a refined activity with a sub-net
  kDelete = 4,
};

constexpr std::string_view kRefinedActivity = "Refined_Activity";
constexpr std::string_view kNeverDeletedKinds[] = {"InputEntity", "TitleEntity", "OutputEntity"};
constexpr const char* kCaption = "VireoCanvas";

bool IsRefined(const diagram::FlowNode& node) { return node.Tag() == kRefinedActivity; }

bool IsNeverDeleted(const diagram::FlowNode& node) {
  return std::find(std::begin(kNeverDeletedKinds), std::end(kNeverDeletedKinds), node.Tag()) !=
         std::end(kNeverDeletedKinds);
}

// A mirror and the sub-net it lies in.
struct Mirror {
  xml::Node subNet;
  xml::Node entity;
};

// The mirror in `subNet` of the link whose other end is the entity `otherId`; its entity is null
// when the sub-net holds none (there is then nothing of the link to release there).
Mirror MirrorOf(const xml::Node& subNet, int32_t otherId) {
  xml::Node entities = Field(subNet, "Entities");
  return {subNet, xml::FindKeyed(entities, "Entity", "EntityParentId", com::ToText(otherId))};
}

// Whether any entity of the mirror's sub-net has a link into the mirror.
bool IsLinkedInto(const Mirror& mirror) {
  if (!mirror.entity) return false;
  std::string id = com::ToText(ReadNumber(mirror.entity, "EntityId"));
  for (const xml::Node& entity : xml::ChildElements(Field(mirror.subNet, "Entities"), "Entity")) {
    xml::Node outLinks = entity.selectSingleNode("OutLinks");
    if (outLinks && xml::FindKeyed(outLinks, "Link", "EntityDstId", id)) return true;
  }
  return false;
}

// Whether the mirror links to anything in its sub-net.
bool HasOutLinks(const Mirror& mirror) {
  return mirror.entity && Field(mirror.entity, "OutLinks").hasChildNodes();
}

// Takes the mirror out of its sub-net; the entities drawn after it move one place down. A
// mirror without a numbered `Index` is drawn last, and entities without one keep theirs.
void Release(const Mirror& mirror) {
  std::string id = com::ToText(ReadNumber(mirror.entity, "EntityId"));
  std::optional<int32_t> index = VireoCanvas::DrawingIndex(mirror.entity);
  xml::Node entities = Field(mirror.subNet, "Entities");
  for (const xml::Node& entity : xml::ChildElements(entities, "Entity")) {
    xml::Node entityId = entity.selectSingleNode("EntityId");
    if (!index || !entityId || entityId.text() == id) continue;
    std::optional<int32_t> own = VireoCanvas::DrawingIndex(entity);
    if (own && *own > *index) VireoCanvas::WriteNumber(entity, "Properties/Index", *own - 1);
  }
  entities.removeChild(mirror.entity);
}

[[noreturn]] void RaiseLoopingNets() {
  throw com::ComError(com::kInvalidProcedureCall, "The nets of the document refer to each other in a loop");
}

// The nets whose `NetParentId` is the net's `NetId`, in document order.
std::vector<xml::Node> ChildNets(const xml::Node& nets, const xml::Node& net) {
  return xml::SelectKeyed(nets, "Net", {{"NetParentId", ReadText(net, "NetId")}});
}

// Every net below `net` along `NetParentId`, each after its own children, depth first and in
// document order. The walk meets each net once; meeting one again (or `net` itself) means the
// nets refer to each other in a loop, which is refused.
std::vector<xml::Node> DescendantNets(const xml::Node& nets, const xml::Node& net) {
  struct Step {
    xml::Node net;
    std::vector<xml::Node> children;
    size_t next = 0;
  };
  std::vector<xml::Node> order;
  std::unordered_set<void*> met{net.raw()};
  std::vector<Step> path;
  path.push_back({net, ChildNets(nets, net)});
  while (!path.empty()) {
    Step& step = path.back();
    if (step.next == step.children.size()) {
      if (path.size() > 1) order.push_back(step.net);
      path.pop_back();
      continue;
    }
    xml::Node child = step.children[step.next++];
    if (!met.insert(child.raw()).second) RaiseLoopingNets();
    path.push_back({child, ChildNets(nets, child)});
  }
  return order;
}

// Sets selection marks off and tells whether any was set off.
class LeftOut {
 public:
  void leave(diagram::FlowItem& item) {
    item.setSelected(false);
    any_ = true;
  }
  bool any() const { return any_; }

 private:
  bool any_ = false;
};

// Takes refined activities, every link at one and the shapes at those links' other ends out of
// the selection.
bool KeepRefinedOut(diagram::FlowDiagram& flow) {
  LeftOut out;
  for (diagram::FlowNode& node : flow.nodes()) {
    if (!node.Selected()) continue;
    if (IsRefined(node)) {
      out.leave(node);
      for (diagram::FlowLink& link : node.InLinks()) {
        out.leave(link);
        out.leave(link.Org());
      }
      for (diagram::FlowLink& link : node.OutLinks()) {
        out.leave(link);
        out.leave(link.Dst());
      }
      continue;
    }
    for (diagram::FlowLink& link : node.InLinks()) {
      if (!IsRefined(link.Org())) continue;
      out.leave(link);
      out.leave(node);
    }
    for (diagram::FlowLink& link : node.OutLinks()) {
      if (!IsRefined(link.Dst())) continue;
      out.leave(link);
      out.leave(node);
    }
  }
  for (diagram::FlowLink* link : flow.SelLinks())
    if (IsRefined(link->Org()) || IsRefined(link->Dst())) out.leave(*link);
  return out.any();
}

// Removes the out-link of the diagram link from its origin's element, when both are there.
void RemoveSelectedLink(const xml::Node& net, const diagram::FlowLink& link) {
  xml::Node origin = EntityById(net, gIdFromKey(link.Org().Key()));
  xml::Node outLinks = origin ? origin.selectSingleNode("OutLinks") : xml::Node();
  if (!outLinks) return;
  if (xml::Node element = xml::FindKeyed(outLinks, "Link", "LinkId", com::ToText(gIdFromKey(link.Key()))))
    outLinks.removeChild(element);
}

}  // namespace

struct cNet::DeletionCheck {
  int32_t verdict = kDelete;
  std::vector<Mirror> mirrors;
  // A refined activity of the deletion names a sub-net the document no longer has: there is no
  // mirror to release, and the user is told once the deletion is done.
  bool subNetMissing = false;
  // A refined activity of the deletion names as its sub-net a net that is not its own child
  // (another top net, or a net below some other shape): that net stays whole, and the user is
  // told once the deletion is done.
  bool subNetForeign = false;

  // Adds the mirrors and the sub-net notices of another check, each mirror once.
  void take(const DeletionCheck& other) {
    subNetMissing = subNetMissing || other.subNetMissing;
    subNetForeign = subNetForeign || other.subNetForeign;
    for (const Mirror& mirror : other.mirrors)
      if (std::none_of(mirrors.begin(), mirrors.end(),
                       [&](const Mirror& m) { return m.entity == mirror.entity; }))
        mirrors.push_back(mirror);
  }
};

// The notices a deletion owes about the sub-nets it met, found before it changes anything (so
// that a net object without UI services raises 91 first) and told once it is done.
class cNet::SubNetNotices {
 public:
  SubNetNotices(const cNet& pNet, const DeletionCheck& pCheck)
      : net_(pNet), missing_(pCheck.subNetMissing), foreign_(pCheck.subNetForeign) {
    if (missing_ || foreign_) ui_ = &net_.ui();
  }

  void tell() const {
    if (missing_) ui_->Inform(kCaption, net_.msgRemoveSubNetMissing_);
    if (foreign_) ui_->Inform(kCaption, net_.msgRemoveSubNetForeign_);
  }

 private:
  const cNet& net_;
  bool missing_;
  bool foreign_;
  ui::UiServices* ui_ = nullptr;
};

struct cNet::InLinkRemoval {
  std::unique_ptr<cEntityGraphic> shape;
  xml::Node origin;
  int32_t linkId;
};

ui::UiServices& cNet::ui() const { return Need(ui_); }

xml::Node cNet::subNetOf(const xml::Node& pNets, const xml::Node& pNet,
                         const diagram::FlowNode& refined) const {
  const SubNet subNet = foundSubNet(pNets, pNet, refined);
  if (subNet.kind != SubNet::Kind::Own) com::Raise(com::kObjectNotSet);
  return subNet.net;
}

cNet::SubNet cNet::foundSubNet(const xml::Node& pNets, const xml::Node& pNet,
                               const diagram::FlowNode& refined) const {
  xml::Node entity = EntityOfKey(pNet, refined.Key());
  int32_t subNetId = shapeOf(std::string(kRefinedActivity))->GetSubNetId(entity);
  if (subNetId == 0) return {SubNet::Kind::None, {}};
  xml::Node net = VireoCanvas::NetById(pNets, subNetId);
  if (!net) return {SubNet::Kind::Missing, {}};
  // Its own: a child of the net that holds the activity, and named by no other shape.
  const std::optional<int32_t> parent = VireoCanvas::NumberOrNone(net, "NetParentId");
  bool own = parent && parent == VireoCanvas::NumberOrNone(pNet, "NetId") && net != pNet;
  const std::string id = com::ToText(subNetId);
  for (const xml::Node& other : xml::SelectKeyedAtPath(pNets, "Net/Entities/Entity", {{"SubNetId", id}}))
    own = own && other == entity;
  return {own ? SubNet::Kind::Own : SubNet::Kind::Foreign, net};
}

std::vector<xml::Node> cNet::SubNetsGoingWith(const xml::Node& pNets, const xml::Node& pNet,
                                              const diagram::FlowNode& pRefined) const {
  return WithLocation(" cNet.SubNetsGoingWith() ", [&] {
    const SubNet subNet = foundSubNet(pNets, pNet, pRefined);
    std::vector<xml::Node> nets;
    if (subNet.kind != SubNet::Kind::Own) return nets;
    nets.push_back(subNet.net);
    for (const xml::Node& below : DescendantNets(pNets, subNet.net)) nets.push_back(below);
    if (std::find(nets.begin(), nets.end(), pNet) != nets.end()) RaiseLoopingNets();
    return nets;
  });
}

cNet::DeletionCheck cNet::CanDeleteLink(const xml::Node& pNets, const xml::Node& pNet,
                                        const diagram::FlowLink& link,
                                        const diagram::FlowNode* deleting) const {
  return WithLocation(" cNet.CanDeleteLink() ", [&] {
    DeletionCheck check;
    const diagram::FlowNode& origin = link.Org();
    const diagram::FlowNode& destination = link.Dst();
    // The refined end's mirror of the other end, kept for release unless it is connected; a
    // sub-net already missing holds no mirror.
    auto mirrorFree = [&](const diagram::FlowNode& refined, const diagram::FlowNode& other,
                          bool (*connected)(const Mirror&)) {
      const SubNet subNet = foundSubNet(pNets, pNet, refined);
      check.subNetMissing = check.subNetMissing || subNet.kind == SubNet::Kind::Missing;
      check.subNetForeign = check.subNetForeign || subNet.kind == SubNet::Kind::Foreign;
      if (subNet.kind != SubNet::Kind::Own) return true;
      Mirror mirror = MirrorOf(subNet.net, gIdFromKey(other.Key()));
      if (connected(mirror)) return false;
      if (mirror.entity) check.mirrors.push_back(mirror);
      return true;
    };
    if (IsRefined(origin) && &origin != deleting && !mirrorFree(origin, destination, IsLinkedInto))
      return DeletionCheck{kMirrorConnected, {}};
    if (IsRefined(destination) && &destination != deleting && !mirrorFree(destination, origin, HasOutLinks))
      return DeletionCheck{kMirrorConnected, {}};
    return check;
  });
}

cNet::DeletionCheck cNet::CanDeleteEntity(const xml::Node& pNets, const xml::Node& pNet,
                                          const diagram::FlowNode& node) const {
  return WithLocation(" cNet.CanDeleteEntity() ", [&] {
    if (IsNeverDeleted(node)) return DeletionCheck{kNeverDeleted, {}};
    DeletionCheck check;
    auto refused = [&](const diagram::LinkList& links) {
      for (const diagram::FlowLink& link : links) {
        DeletionCheck one = CanDeleteLink(pNets, pNet, link, &node);
        if (one.verdict == kMirrorConnected) return true;
        check.take(one);
      }
      return false;
    };
    if (refused(node.OutLinks()) || refused(node.InLinks())) return DeletionCheck{kLinkRefused, {}};
    if (IsRefined(node)) {
      const SubNet subNet = foundSubNet(pNets, pNet, node);
      if (subNet.kind == SubNet::Kind::Own) check.verdict = kAskFirst;
      check.subNetMissing = check.subNetMissing || subNet.kind == SubNet::Kind::Missing;
      check.subNetForeign = check.subNetForeign || subNet.kind == SubNet::Kind::Foreign;
    }
    return check;
  });
}

std::vector<cNet::InLinkRemoval> cNet::inLinkRemovals(const xml::Node& pNet,
                                                      const diagram::FlowNode& node) const {
  std::vector<InLinkRemoval> removals;
  for (const diagram::FlowLink& link : node.InLinks()) {
    xml::Node origin = EntityOfKey(pNet, link.Org().Key());
    removals.push_back({shapeOf(ReadText(origin, "Type")), origin, gIdFromKey(link.Key())});
  }
  return removals;
}

void cNet::deleteEntity(const xml::Node& pNet, const xml::Node& pNets, diagram::FlowDiagram& pAddflow,
                        diagram::FlowNode& node, const DeletionCheck& check,
                        const std::vector<xml::Node>& nets) const {
  std::vector<InLinkRemoval> removals = inLinkRemovals(pNet, node);
  xml::Node entity = EntityOfKey(pNet, node.Key());
  xml::Node entities = Field(pNet, "Entities");
  for (const Mirror& mirror : check.mirrors) Release(mirror);
  for (const xml::Node& net : nets) pNets.removeChild(net);
  for (const InLinkRemoval& removal : removals)
    removal.shape->RemoveOutputLink(removal.origin, removal.linkId);
  entities.removeChild(entity);
  pAddflow.remove({&node}, {});
}

void cNet::RemoveEntity(const xml::Node& pNet, const xml::Node& pNets, diagram::FlowDiagram& pAddflow) {
  WithLocation(" cNet.RemoveEntity() ", [&] {
    diagram::FlowNode& node = Need(pAddflow.SelectedNode());
    DeletionCheck check = CanDeleteEntity(pNets, pNet, node);
    borroActividadRefinada_ = false;
    bool deleted = false;
    if (check.verdict == kLinkRefused) ui().Inform(kCaption, msgRemoveEntityByRelatedToRefined_);
    if (check.verdict == kAskFirst) {
      xml::Node subNet = subNetOf(pNets, pNet, node);
      std::vector<xml::Node> nets = DescendantNets(pNets, subNet);
      nets.push_back(subNet);
      if (std::find(nets.begin(), nets.end(), pNet) != nets.end()) RaiseLoopingNets();
      ui::Message question{ui::Icon::Warning, ui::Buttons::YesNo, ui::Answer::No, kCaption,
                           msgRemoveEntityByRelatedButAsk_};
      if (ui().ShowMessage(question) == ui::Answer::Yes) {
        deleteEntity(pNet, pNets, pAddflow, node, check, nets);
        borroActividadRefinada_ = deleted = true;
      }
    }
    if (check.verdict == kDelete) {
      const SubNetNotices notices(*this, check);
      deleteEntity(pNet, pNets, pAddflow, node, check, {});
      deleted = true;
      notices.tell();
    }
    // A node that stays ends unselected, so that the deletion of the rest of the selection
    // (RemoveEntities) leaves it out too; the other selected nodes stay selected for it.
    if (!deleted) node.setSelected(false);
  });
}

void cNet::RemoveEntities(const xml::Node& pNet, const xml::Node& pNets,
                          diagram::FlowDiagram& pAddflow) const {
  WithLocation(" cNet.RemoveEntities() ", [&] {
    bool leftOut = KeepRefinedOut(pAddflow);
    for (diagram::FlowNode& node : pAddflow.nodes())
      if (IsNeverDeleted(node)) node.setSelected(false);
    ui::UiServices* notices = leftOut ? &ui() : nullptr;
    std::vector<diagram::FlowNode*> nodes = pAddflow.SelNodes();
    std::vector<diagram::FlowLink*> links = pAddflow.SelLinks();
    std::vector<InLinkRemoval> removals;
    for (diagram::FlowNode* node : nodes)
      for (InLinkRemoval& removal : inLinkRemovals(pNet, *node)) removals.push_back(std::move(removal));
    for (const InLinkRemoval& removal : removals)
      removal.shape->RemoveOutputLink(removal.origin, removal.linkId);
    for (diagram::FlowNode* node : nodes)
      if (xml::Node entity = EntityById(pNet, gIdFromKey(node->Key())))
        Field(pNet, "Entities").removeChild(entity);
    for (diagram::FlowLink* link : links) RemoveSelectedLink(pNet, *link);
    pAddflow.remove(nodes, links);
    if (notices) notices->Inform(kCaption, msgRemoveEntitiesByRelated_);
  });
}

void cNet::RemoveLink(const xml::Node& pNets, const xml::Node& pNet, diagram::FlowDiagram& pAddflow) const {
  WithLocation(" cNet.RemoveLink() ", [&] {
    diagram::FlowLink& link = Need(pAddflow.SelectedLink());
    DeletionCheck check = CanDeleteLink(pNets, pNet, link, nullptr);
    if (check.verdict == kMirrorConnected) {
      ui().Inform(kCaption, msgRemoveLink_);
      return;
    }
    xml::Node origin = EntityOfKey(pNet, link.Org().Key());
    std::unique_ptr<cEntityGraphic> shape = shapeOf(ReadText(origin, "Type"));
    const SubNetNotices notices(*this, check);
    for (const Mirror& mirror : check.mirrors) Release(mirror);
    shape->RemoveOutputLink(origin, gIdFromKey(link.Key()));
    pAddflow.remove({}, {&link});
    notices.tell();
  });
}

void cNet::RemoveChildNets(const xml::Node& pNets, const xml::Node& pNet) const {
  WithLocation(" cNet.RemoveChildNets() ", [&] {
    for (const xml::Node& net : DescendantNets(pNets, pNet)) pNets.removeChild(net);
  });
}
