// The net object's writing of what changed on the control into the net, and the check that it
// leaves the net as a whole save would.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "com/convert.h"
#include "com/location.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cLinkGraphic.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "net/drawable_net.h"
#include "net/entity_order.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "shapes/cEntityGraphic.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::Field;
using VireoCanvas::ReadText;
using VireoCanvas::General::gIdFromKey;

namespace {

#ifdef NDEBUG
bool gChecks = false;
#else
bool gChecks = true;
#endif

// Whether every link of the entity is drawn from its node: a net the control cannot show whole
// (a link to no entity, a link id met twice) is left to the whole save, which sets such pieces
// aside.
bool LinksDrawn(const xml::Node& entity, const diagram::FlowNode& node) {
  const xml::Node outLinks = entity.selectSingleNode("OutLinks");
  if (!outLinks) return true;
  for (const xml::Node& link : outLinks.childNodes()) {
    if (link.nodeType() != xml::NodeType::Element) continue;
    const std::optional<int32_t> id = VireoCanvas::IdNumber(link, "LinkId");
    if (!id || !node.OutLinks().find(VireoCanvas::General::gKeyFromId(*id))) return false;
  }
  return true;
}

// The net's markup with the picture store's content left out.
std::string WithoutPictureStore(const xml::Node& net) {
  std::string text = net.xml();
  const size_t start = text.find("<Graphic");
  if (start == std::string::npos) return text;
  const size_t open = text.find('>', start);
  const size_t close = text.find("</Graphic>", open);
  if (open == std::string::npos || close == std::string::npos || text[open - 1] == '/') return text;
  return text.erase(open + 1, close - open - 1);
}

// Where two texts part, with some of each around it.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const size_t from = at > 200 ? at - 200 : 0;
  return "written: ..." + a.substr(from, 400) + "\n whole: ..." + b.substr(from, 400);
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "The changes written into the net differ from a whole save: %s\n", what.c_str());
  std::abort();
}

// The Index of the shape at the place, or none when it has no entity or no number.
std::optional<int32_t> IndexAt(const xml::Node& net, const diagram::FlowDiagram& flow, int32_t place) {
  const xml::Node entity = VireoCanvas::EntityById(net, gIdFromKey(flow.nodes().Item(place).Key()));
  return entity ? VireoCanvas::DrawingIndex(entity) : std::nullopt;
}

// Each shape's place written as its Index from the place `from` on, where it holds another.
void NumberByPlace(const xml::Node& net, const diagram::FlowDiagram& flow, int32_t from) {
  for (int32_t place = from; place <= flow.nodes().Count(); ++place) {
    const diagram::FlowNode& node = flow.nodes().Item(place);
    const xml::Node entity = VireoCanvas::EntityById(net, gIdFromKey(node.Key()));
    if (!entity) continue;
    const xml::Node index = entity.selectSingleNode("Properties/Index");
    if (!index || index.text() != com::ToText(place)) VireoCanvas::General::gEntitySaveIndex(entity, node);
  }
}

// The Index of the shapes just written from the place `from` on, in a net whose shapes from
// there on may hold an Index apart from their place: each run of written shapes takes the
// numbers right above the shape before it (right below the shape after it, for a run that
// starts the drawing), which must stay below the next shape not written, so that the order
// holds without the shapes after them written again. False when a run finds no room or a
// neighbour has no number; the shapes from `from` on are then to be numbered by place.
bool FitIndexes(const xml::Node& net, const diagram::FlowDiagram& flow,
                const std::vector<const diagram::FlowNode*>& written, int32_t from) {
  std::vector<int32_t> places;
  for (const diagram::FlowNode* node : written)
    if (node->Index() >= from) places.push_back(node->Index());
  std::sort(places.begin(), places.end());
  const int32_t count = flow.nodes().Count();
  const auto indexAt = [&](int32_t place) -> std::optional<int32_t> {
    if (place > count) return std::numeric_limits<int32_t>::max();
    return IndexAt(net, flow, place);
  };
  for (size_t run = 0; run < places.size();) {
    size_t end = run + 1;
    while (end < places.size() && places[end] == places[end - 1] + 1) ++end;
    const std::optional<int32_t> above = indexAt(places[end - 1] + 1);
    std::optional<int32_t> below;
    if (places[run] > 1)
      below = indexAt(places[run] - 1);
    else if (above)
      // The shape after the run may hold a number below 1 (one sent to the back).
      below = int32_t(std::min<int64_t>(0, int64_t(*above) - int64_t(end - run) - 1));
    if (!below || !above || int64_t(*below) + int64_t(end - run) >= *above) return false;
    for (size_t k = run; k < end; ++k) {
      const xml::Node entity = VireoCanvas::EntityById(net, gIdFromKey(flow.nodes().Item(places[k]).Key()));
      if (!entity) return false;
      VireoCanvas::WriteNumber(entity, "Properties/Index", ++*below);
    }
    run = end;
  }
  return true;
}

// From the place `from` on, each shape with an entity holds an Index above the one before it
// (those before `from` hold their places).
void CheckRisingIndexes(const xml::Node& net, const diagram::FlowDiagram& flow, int32_t from) {
  int64_t last = from > 1 ? from - 1 : std::numeric_limits<int64_t>::min();
  for (int32_t place = from; place <= flow.nodes().Count(); ++place) {
    const std::string& key = flow.nodes().Item(place).Key();
    if (!VireoCanvas::EntityById(net, gIdFromKey(key))) continue;
    const std::optional<int32_t> index = IndexAt(net, flow, place);
    if (!index || *index <= last) Fail("the Index of " + key + " leaves the drawing order");
    last = *index;
  }
}

// The net as a whole save of the control would leave it, the picture store aside, once the
// shapes from `pGappedFrom` on are numbered by place (their Index rising in the drawing order
// before), and the store holding the picture of every shape by its key.
void CheckAgainstWholeSave(const cNet& net, const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                           const std::string& pEntitiesPatternPath, std::optional<int32_t> pGappedFrom) {
  xml::Document scratch;
  const xml::Node copy = scratch.importNode(pNet, true);
  scratch.setDocumentElement(copy);
  net.SaveChanges(copy, pAddflow, pEntitiesPatternPath);
  std::string written = WithoutPictureStore(pNet);
  if (pGappedFrom) {
    CheckRisingIndexes(pNet, pAddflow, *pGappedFrom);
    xml::Document numbered;
    const xml::Node own = numbered.importNode(pNet, true);
    numbered.setDocumentElement(own);
    NumberByPlace(own, pAddflow, *pGappedFrom);
    written = WithoutPictureStore(own);
  }
  const std::string whole = WithoutPictureStore(copy);
  if (written != whole) Fail(FirstDifference(written, whole));
  diagram::FlowDiagram store;
  const std::vector<uint8_t> bytes = Field(pNet, "Properties/Graphic").nodeTypedValue();
  if (!bytes.empty()) store.loadBytes(bytes);
  for (const diagram::FlowNode& node : pAddflow.nodes()) {
    const diagram::FlowNode* stored = store.nodes().find(node.Key());
    const bool same = stored ? stored->Picture().bytes() == node.Picture().bytes() : node.Picture().isEmpty();
    if (!same) Fail("the picture store holds another picture for " + node.Key());
  }
}

}  // namespace

void cNet::FinishWriting(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                         VireoCanvas::DiagramChanges& pChanges) const {
  WithLocation(" cNet.SaveGraphic() ", [&] {
    VireoCanvas::DiagramChanges::Writing writing = pChanges.writing();
    if (writing.complete()) return;
    if (!writing.pictureStore) SaveGraphic(pNet, pAddflow);
    if (writing.gappedFrom) NumberByPlace(pNet, pAddflow, *writing.gappedFrom);
    writing.pictureStore = true;
    writing.gappedFrom.reset();
    pChanges.setWriting(writing);
  });
}

namespace VireoCanvas {

void SetChangeWiseChecks(bool pOn) { gChecks = pOn; }
bool ChangeWiseChecks() { return gChecks; }

}  // namespace VireoCanvas

void cNet::SaveChangesOf(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                         const std::string& pEntitiesPatternPath,
                         VireoCanvas::DiagramChanges& pChanges) const {
  WithLocation(" cNet.SaveChanges() ", [&] {
    bool storeWritten = false;
    std::optional<int32_t> gappedFrom;
    const bool whole = pChanges.wholeDue() || !saveChangedItems(pNet, pAddflow, pEntitiesPatternPath, pChanges,
                                                                storeWritten, gappedFrom);
    if (whole) SaveChanges(pNet, pAddflow, pEntitiesPatternPath);
    pChanges.forget();
    if (!whole && !storeWritten) pChanges.storeLeft();
    if (!whole && gappedFrom) pChanges.gapsLeft(*gappedFrom);
    if (gChecks) CheckAgainstWholeSave(*this, pNet, pAddflow, pEntitiesPatternPath, pChanges.gappedFrom());
  });
}

bool cNet::saveChangedItems(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                            const std::string& pEntitiesPatternPath, VireoCanvas::DiagramChanges& pChanges,
                            bool& pStoreWritten, std::optional<int32_t>& pGappedFrom) const {
  saveViewSettings(pNet, pAddflow);
  // A store never written yet lacks its data type, which only writing it whole gives it.
  if (pChanges.picturesChanged() || Field(pNet, "Properties/Graphic").dataType() != "bin.base64") {
    SaveGraphic(pNet, pAddflow);
    pStoreWritten = true;
  }
  // A shape moved to the front or the back takes its new place among the entities, so that the
  // net drawn again from its XML shows it there.
  VireoCanvas::PlaceMovedEntities(pNet, pAddflow, pChanges.restacked());
  const std::vector<const diagram::FlowNode*> nodes = pChanges.nodes();
  for (const diagram::FlowNode* node : nodes) {
    const xml::Node entity = VireoCanvas::EntityById(pNet, gIdFromKey(node->Key()));
    if (!entity) continue;
    if (!LinksDrawn(entity, *node)) return false;
    shapeOf(ReadText(entity, "Type"))->SaveChanges(entity, pAddflow, pEntitiesPatternPath);
  }
  for (const diagram::FlowLink* link : pChanges.links()) {
    if (pChanges.holds(link->Org())) continue;
    const xml::Node origin = VireoCanvas::EntityById(pNet, gIdFromKey(link->Org().Key()));
    const xml::Node outLinks = origin ? origin.selectSingleNode("OutLinks") : xml::Node();
    const xml::Node element =
        outLinks ? xml::FindKeyed(outLinks, "Link", "LinkId", com::ToText(gIdFromKey(link->Key())))
                 : xml::Node();
    if (!element) continue;
    VireoCanvas::Need(VireoCanvas::General::gEntityMakeNewGraphicLink(ReadText(element, "Type")))
        .SaveChanges(element, *link, pEntitiesPatternPath);
  }
  // The shapes after one removed keep their Index; after a change of the order (or where the
  // shapes written find no room between their neighbours) they are numbered by place again.
  std::optional<int32_t> from = pChanges.renumberedFrom();
  pGappedFrom = pChanges.gappedFrom();
  if (pGappedFrom && !from && !FitIndexes(pNet, pAddflow, nodes, *pGappedFrom)) from = pGappedFrom;
  if (from) {
    NumberByPlace(pNet, pAddflow, pGappedFrom ? std::min(*from, *pGappedFrom) : *from);
    pGappedFrom.reset();
  }
  return true;
}
