// The net object's read-only queries: the net's own texts and view settings, and the entities
// and out-links of the net as the shape of the caller's kind answers for them.
#include <functional>

#include "com/convert.h"
#include "com/location.h"
#include "net/cNet.h"
#include "net/net_values.h"
#include "shapes/cEntityGraphic.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::NeedNode;
using VireoCanvas::ReadColour;
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::ReadTrueWhenOne;

namespace {

// The net's first entity of the id; null when there is none, also when the net has no
// `Entities`.
xml::Node QueriedEntity(const xml::Node& net, int32_t id) {
  // A null net raises an error here, whereas a net without `Entities` is let through and answered
  // with a null entity below.
  xml::Node entities = NeedNode(net).selectSingleNode("Entities");
  return entities ? xml::FindKeyed(entities, "Entity", "EntityId", com::ToText(id)) : xml::Node();
}

// A block of the net itself, or null.
xml::Node NetBlock(const xml::Node& net, const char* name) { return NeedNode(net).selectSingleNode(name); }

}  // namespace

// The common path of the entity and link queries: find the entity, make the shape for the caller's
// type, and call one of its methods. `op` is a pointer to that method and `args` are what it takes
// after the entity. The return type follows the method's own, so one template serves nodes,
// numbers and texts.
template <class Op, class... Args>
decltype(auto) cNet::askShape(const char* location, const xml::Node& pNet, int32_t pEntityId,
                              const std::string& pType, Op op, const Args&... args) const {
  return WithLocation(location, [&] {
    // The entity may be null here. It is handed on unchecked, so what an unknown id gives is up to
    // the shape's method.
    xml::Node entity = QueriedEntity(pNet, pEntityId);
    // The kind comes from the caller and is not compared with the entity's own `Type`. The shape
    // lives only for this one call.
    std::unique_ptr<cEntityGraphic> shape = shapeOf(pType);
    // For GetLinkType with link id 7 this amounts to shape->GetLinkType(entity, 7).
    return std::invoke(op, *shape, entity, args...);
  });
}

// Reads the net's own text directly; no shape is involved, as the net itself has no kind to choose
// by.
std::string cNet::GetDescription(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetDescription() ", [&] { return ReadText(pNet, "Description"); });
}

// Gives the element itself rather than its text, and null when the net has no such block, so
// callers must test the result.
xml::Node cNet::GetDocumentation(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetDocumentation() ", [&] { return NetBlock(pNet, "Documentation"); });
}

xml::Node cNet::GetExtendedDocumentation(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetExtendedDocumentation() ",
                      [&] { return NetBlock(pNet, "ExtendedDocumentation"); });
}

// Returns a node, where GetDescription for the net returns text.
xml::Node cNet::GetEntityDescription(const xml::Node& pNet, int32_t pEntityId,
                                     const std::string& pType) const {
  return askShape(" cNet.GetEntityDescription() ", pNet, pEntityId, pType, &cEntityGraphic::GetDescription);
}

xml::Node cNet::GetEntityDocumentation(const xml::Node& pNet, int32_t pEntityId,
                                       const std::string& pType) const {
  return askShape(" cNet.GetEntityDocumentation() ", pNet, pEntityId, pType,
                  &cEntityGraphic::GetDocumentation);
}

xml::Node cNet::GetEntityExtendedDocumentation(const xml::Node& pNet, int32_t pEntityId,
                                               const std::string& pType) const {
  return askShape(" cNet.GetEntityExtendedDocumentation() ", pNet, pEntityId, pType,
                  &cEntityGraphic::GetExtendedDocumentation);
}

// The id queries from here on return plain numbers, so a caller cannot see from the type whether
// the entity was found; the shape's method decides what stands for a missing one.
int32_t cNet::GetEntityParentId(const xml::Node& pNet, int32_t pEntityId,
                                const std::string& pTypeEntity) const {
  return askShape(" cNet.GetEntityParentId() ", pNet, pEntityId, pTypeEntity,
                  &cEntityGraphic::GetEntityParentId);
}

int32_t cNet::GetEntitySubProId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const {
  return askShape(" cNet.GetEntitySubProId() ", pNet, pEntityId, pType, &cEntityGraphic::GetSubProId);
}

int32_t cNet::GetEntityActId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const {
  return askShape(" cNet.GetEntityActId() ", pNet, pEntityId, pType, &cEntityGraphic::GetActId);
}

int32_t cNet::GetEntityStateId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const {
  return askShape(" cNet.GetEntityStateId() ", pNet, pEntityId, pType, &cEntityGraphic::GetStateId);
}

int32_t cNet::GetEntityShowTextStatus(const xml::Node& pNet, int32_t pEntityId,
                                      const std::string& pType) const {
  return askShape(" cNet.GetEntityShowTextStatus() ", pNet, pEntityId, pType,
                  &cEntityGraphic::GetShowTextValue);
}

std::string cNet::GetEntityToolTip(const xml::Node& pNet, int32_t pEntityId, const std::string& pType) const {
  return askShape(" cNet.GetEntityToolTip() ", pNet, pEntityId, pType, &cEntityGraphic::GetToolTipText);
}

// The entity is the one the link starts from, because links are kept under their source entity.
// The link id goes to the shape as the extra argument, and the shape does the search among the
// links.
std::string cNet::GetLinkType(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                              int32_t pLinkId) const {
  return askShape(" cNet.GetLinkType() ", pNet, pEntityId, pType, &cEntityGraphic::GetLinkType, pLinkId);
}

// Two types are needed: `pType` picks the shape that answers, while `pLinkType` is passed through
// to it untouched, after the link id. The other link queries below follow the same pattern.
xml::Node cNet::GetLinkDescription(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                                   int32_t pLinkId, const std::string& pLinkType) const {
  return askShape(" cNet.GetLinkDescription() ", pNet, pEntityId, pType, &cEntityGraphic::GetLinkDescription,
                  pLinkId, pLinkType);
}

xml::Node cNet::GetLinkDocumentation(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                                     int32_t pLinkId, const std::string& pTypeLink) const {
  return askShape(" cNet.GetLinkDocumentation() ", pNet, pEntityId, pType,
                  &cEntityGraphic::GetLinkDocumentation, pLinkId, pTypeLink);
}

xml::Node cNet::GetLinkExtendedDocumentation(const xml::Node& pNet, int32_t pEntityId,
                                             const std::string& pType, int32_t pLinkId,
                                             const std::string& pTypeLink) const {
  return askShape(" cNet.GetLinkExtendedDocumentation() ", pNet, pEntityId, pType,
                  &cEntityGraphic::GetLinkExtendedDocumentation, pLinkId, pTypeLink);
}

// As with the entity queries, a null entity reaches the shape when the id is unknown; the link id
// and link type are passed along regardless.
int32_t cNet::GetLinkShowTextStatus(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                                    int32_t pLinkId, const std::string& pLinkType) const {
  return askShape(" cNet.GetLinkShowTextStatus() ", pNet, pEntityId, pType,
                  &cEntityGraphic::GetLinkShowTextStatus, pLinkId, pLinkType);
}

int32_t cNet::GetLinkStateId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                             int32_t pLinkId, const std::string& pLinkType) const {
  return askShape(" cNet.GetLinkStateId() ", pNet, pEntityId, pType, &cEntityGraphic::GetLinkStateId, pLinkId,
                  pLinkType);
}

int32_t cNet::GetLinkConditionId(const xml::Node& pNet, int32_t pEntityId, const std::string& pType,
                                 int32_t pLinkId, const std::string& pLinkType) const {
  return askShape(" cNet.GetLinkConditionId() ", pNet, pEntityId, pType, &cEntityGraphic::GetLinkConditionId,
                  pLinkId, pLinkType);
}

// The one entity query that needs no type from the caller, so it can supply the type the others
// ask for. It bypasses askShape and is stricter: an unknown id raises an error instead of passing
// a null entity on.
std::string cNet::GetEntityType(const xml::Node& pNet, int32_t pEntityId) const {
  return WithLocation(" cNet.GetEntityType() ",
                      [&] { return ReadText(NeedNode(QueriedEntity(pNet, pEntityId)), "Type"); });
}

// The view settings from here down are read from the net's `Properties`, the same elements
// saveViewSettings writes. They give the last saved state, not what a control shows at the moment.
int32_t cNet::GetNetBackColor(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetNetBackColor() ", [&] { return ReadColour(pNet, "Properties/BackColor"); });
}

int32_t cNet::GetNetGridColor(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetNetGridColor() ", [&] { return ReadColour(pNet, "Properties/GridColor"); });
}

// One number serves both directions of the grid, as saving stores only the horizontal spacing.
int32_t cNet::GetNetGridSize(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetNetGridSize() ", [&] { return ReadNumber(pNet, "Properties/GridSize"); });
}

int32_t cNet::GetNetGridStyle(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetNetGridStyle() ", [&] { return ReadNumber(pNet, "Properties/GridStyle"); });
}

// The element is called `ZoomLevel`, and saving fills it from the control's horizontal zoom.
int32_t cNet::GetNetZoomValue(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetNetZoomValue() ", [&] { return ReadNumber(pNet, "Properties/ZoomLevel"); });
}

// Both flags are read with the same helper, so `SnapToGrid` and `ShowGrid` follow one rule for
// what counts as true.
bool cNet::GetNetSnapToGrid(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetNetSnapToGrid() ",
                      [&] { return ReadTrueWhenOne(pNet, "Properties/SnapToGrid"); });
}

// The stored element is `ShowGrid`; the method's name differs from it, which matters when
// searching for the setting's other uses.
bool cNet::GetNetGridVisible(const xml::Node& pNet) const {
  return WithLocation(" cNet.GetNetGridVisible() ",
                      [&] { return ReadTrueWhenOne(pNet, "Properties/ShowGrid"); });
}
