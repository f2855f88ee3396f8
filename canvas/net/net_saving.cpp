// The net object's writing of what changed on the control into the net, and the check that it
// leaves the net as a whole save would.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "com/convert.h"
#include "com/location.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cLinkGraphic.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "net/drawable_net.h"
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

// The net as a whole save of the control would leave it, the picture store aside, and the store
// holding the picture of every shape by its key.
void CheckAgainstWholeSave(const cNet& net, const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                           const std::string& pEntitiesPatternPath) {
  xml::Document scratch;
  const xml::Node copy = scratch.importNode(pNet, true);
  scratch.setDocumentElement(copy);
  net.SaveChanges(copy, pAddflow, pEntitiesPatternPath);
  const std::string written = WithoutPictureStore(pNet), whole = WithoutPictureStore(copy);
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

void cNet::SavePictureStore(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                            VireoCanvas::DiagramChanges& pChanges) const {
  WithLocation(" cNet.SaveGraphic() ", [&] {
    if (pChanges.writing().pictureStore) return;
    SaveGraphic(pNet, pAddflow);
    VireoCanvas::DiagramChanges::Writing writing = pChanges.writing();
    writing.pictureStore = true;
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
    const bool whole = pChanges.wholeDue() ||
                       !saveChangedItems(pNet, pAddflow, pEntitiesPatternPath, pChanges, storeWritten);
    if (whole) SaveChanges(pNet, pAddflow, pEntitiesPatternPath);
    pChanges.forget();
    if (!whole && !storeWritten) pChanges.storeLeft();
    if (gChecks) CheckAgainstWholeSave(*this, pNet, pAddflow, pEntitiesPatternPath);
  });
}

bool cNet::saveChangedItems(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                            const std::string& pEntitiesPatternPath, VireoCanvas::DiagramChanges& pChanges,
                            bool& pStoreWritten) const {
  saveViewSettings(pNet, pAddflow);
  // A store never written yet lacks its data type, which only writing it whole gives it.
  if (pChanges.picturesChanged() || Field(pNet, "Properties/Graphic").dataType() != "bin.base64") {
    SaveGraphic(pNet, pAddflow);
    pStoreWritten = true;
  }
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
  if (const std::optional<int32_t> from = pChanges.renumberedFrom()) {
    for (int32_t index = *from; index <= pAddflow.nodes().Count(); ++index) {
      const diagram::FlowNode& node = pAddflow.nodes().Item(index);
      if (pChanges.holds(node)) continue;
      if (const xml::Node entity = VireoCanvas::EntityById(pNet, gIdFromKey(node.Key())))
        VireoCanvas::General::gEntitySaveIndex(entity, node);
    }
  }
  return true;
}
