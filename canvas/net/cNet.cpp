/*
 * Reads and writes a net's own ids, makes new nets from the template, keeps the id counter ahead
 * of the ids in use and makes shape objects by kind. Each operation works directly on the Net
 * element it is given and stores nothing in the object. The bodies run inside WithLocation, except
 * shapeOf, which relies on the one in MakeNewGraphicEntity.
 */
#include "net/cNet.h"

#include <algorithm>

#include "cCustomize.h"
#include "com/convert.h"
#include "com/location.h"
#include "net/net_values.h"
#include "net/shape_factory.h"
#include "shapes/cEntityGraphic.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::Field;
using VireoCanvas::NeedNode;
using VireoCanvas::NumberOrNone;
using VireoCanvas::ReadNumber;
using VireoCanvas::WriteNumber;

int32_t cNet::GetId(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetId() ", [&] { return ReadNumber(pNet, "NetId"); });
}

int32_t cNet::GetParentNetId(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetParentNetId() ", [&] { return ReadNumber(pNet, "NetParentId"); });
}

void cNet::SetParentNetId(const xml::Node& pNet, int32_t pNetParentId) const {
  WithLocation(" cNet.SetParentNetId() ", [&] { WriteNumber(pNet, "NetParentId", pNetParentId); });
}

xml::Node cNet::Create(const std::string& pPathNet, int32_t pId) const {
  return WithLocation(" cNet.Create() ", [&] {
    std::string path = cCustomize().GetValidPath(pPathNet + "\\" + "Net" + ".xml");
    xml::Document document;
    if (!document.load(path)) {
      const xml::ParseError& error = document.parseError();
      throw com::ComError(error.errorCode, "DOM : " + error.reason);
    }
    xml::Node net = document.documentElement();
    WriteNumber(net, "NetId", pId);
    // The title goes into the first child of Description, so the template must have one there; pId
    // 7 gives "Net #7".
    NeedNode(Field(net, "Description").firstChild()).setText("Net #" + com::ToText(pId));
    return net;
  });
}

int32_t cNet::GetLastEntityId(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetLastEntityId() ", [&] { return ReadNumber(pNet, "LastEntityId"); });
}

namespace {

// The highest number among the ids of the net's entities and of their out-links; 0 for none.
// The first of the net's entity lists, the first id of each, the first link list of each: what
// the net is drawn from.
int32_t HighestIdInNet(const xml::Node& pNet) {
  // Both paths are needed because links draw on the same counter: with entities up to 9 and a link
  // 12, the result is 12.
  return VireoCanvas::HighestNumberBelow(
      pNet, {"Entities[1]/Entity/EntityId[1]", "Entities[1]/Entity/OutLinks[1]/Link/LinkId[1]"});
}

}  // namespace

int32_t cNet::RaiseLastEntityId(const xml::Node& pNet) const {
  return WithLocation(" cNet.RaiseLastEntityId() ", [&] {
    const xml::Node counter = Field(pNet, "LastEntityId");
    const int32_t last = NumberOrNone(pNet, "LastEntityId").value_or(0);
    const int32_t highest = HighestIdInNet(pNet);
    // The second read tells a stored 0 from text that is no number, which value_or also turned
    // into 0; the latter is overwritten even in a net without ids. A counter of 5 with highest id
    // 8 becomes 8, while 9 with 8 is returned unwritten.
    if (highest <= last && NumberOrNone(pNet, "LastEntityId")) return last;
    const int32_t raised = std::max(last, highest);
    counter.setText(com::ToText(raised));
    return raised;
  });
}

// Stores pId as given, even below ids already in use; RaiseLastEntityId lifts such a counter
// again.
void cNet::SetLastEntityId(const xml::Node& pNet, int32_t pId) const {
  WithLocation(" cNet.SetLastEntityId() ", [&] { WriteNumber(pNet, "LastEntityId", pId); });
}

std::unique_ptr<cEntityGraphic> cNet::MakeNewGraphicEntity(const std::string& pKind) const {
  return WithLocation(" cNet.MakeNewGraphicEntity() ", [&] { return VireoCanvas::MakeShape(pKind); });
}

std::unique_ptr<cEntityGraphic> cNet::shapeOf(const std::string& pKind) const {
  // MakeNewGraphicEntity passes on null for an unknown kind, so the check must come before the
  // return for callers to use the shape directly.
  std::unique_ptr<cEntityGraphic> shape = MakeNewGraphicEntity(pKind);
  VireoCanvas::Need(shape);
  return shape;
}
