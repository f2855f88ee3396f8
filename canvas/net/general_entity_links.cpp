// The link routines that start from a link's source entity: the link factory, adding, drawing
// and removing out-links, and the out-links' fields by link id.
#include "com/convert.h"
#include "com/location.h"
#include "net/General.h"
#include "net/cGraphicLinkCommon.h"
#include "net/cGraphicLinkGatewayOut.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoCanvas::General {

using com::WithLocation;

namespace {

// Compared with the `Type` of a destination entity, not with that of a link.
constexpr std::string_view kExternalProcess = "External_Process";

// The entity whose link description was changed last on this thread. gEntityLinkChangeDescription
// sets it, oLinkEntityXml hands it out and ForgetLinkEntityIn clears it; each thread has its own.
thread_local xml::Node tLinkEntity;

// The entity's out-link of the id, or null.
xml::Node OutLink(const xml::Node& entity, int32_t linkId) {
  // Only the links leaving this entity are searched; a link that comes into it is stored with its
  // source and is not found here.
  return xml::FindKeyed(Field(entity, "OutLinks"), "Link", "LinkId", com::ToText(linkId));
}

// Makes the out-link and appends it to the source; draws it first on `drawOn` when given.
void AddOutputLink(const xml::Node& source, const xml::Node& destination, int32_t linkId,
                   diagram::FlowDiagram* drawOn, const std::string& patternPath, bool useDiagramSettings) {
  // The destination alone decides the kind of the link: one into an external process becomes a
  // gateway link, any other a common one.
  bool intoExternal = ReadText(destination, "Type") == kExternalProcess;
  int32_t destinationId = ReadNumber(destination, "EntityId");
  int32_t sourceId = ReadNumber(source, "EntityId");
  std::unique_ptr<cLinkGraphic> link = gEntityMakeNewGraphicLink(
      std::string(intoExternal ? cGraphicLinkGatewayOut::kKind : cGraphicLinkCommon::kKind));
  xml::Node element = Need(link).Create(patternPath, linkId, destinationId);
  // Drawing comes before the append, so if it fails the source entity's `OutLinks` stay as they
  // were.
  if (drawOn) link->Draw(sourceId, element, *drawOn, useDiagramSettings);
  // Appending last keeps the links in the order they were added, which is also the order
  // gEntityDrawLinks draws them in.
  Field(source, "OutLinks").appendChild(element);
}

// Runs `body` with the link object of `kind` and the entity's out-link of the id.
template <class Body>
decltype(auto) WithOutLink(const xml::Node& entity, int32_t linkId, const std::string& kind, Body&& body) {
  // The link object lives only until this call returns, so a body must not return a reference into
  // it.
  std::unique_ptr<cLinkGraphic> link = gEntityMakeNewGraphicLink(kind);
  // When the entity has no link of the id, the body still runs and gets a null element.
  return body(Need(link), OutLink(entity, linkId));
}

}  // namespace

// Null until a link description has been changed on this thread, and again after its document is
// forgotten.
xml::Node oLinkEntityXml() { return tLinkEntity; }

// To be called when a document is given up, so that the remembered entity does not outlive its
// use. An entity from another document stays remembered, as does one held by another thread.
void ForgetLinkEntityIn(const xml::Document& pDocument) {
  // The null test comes first, so the owner document is asked only of a node that is there.
  if (tLinkEntity && tLinkEntity.ownerDocument().asNode() == pDocument.asNode()) tLinkEntity = xml::Node();
}

// Matches the type exactly and gives null for anything else, an empty type included; the callers
// pass the result through Need. A new kind of link must be added here before it can be drawn or
// saved.
std::unique_ptr<cLinkGraphic> gEntityMakeNewGraphicLink(const std::string& pType) {
  return WithLocation(" General.gEntityMakeNewGraphicLink() ", [&]() -> std::unique_ptr<cLinkGraphic> {
    if (pType == cGraphicLinkCommon::kKind) return std::make_unique<cGraphicLinkCommon>();
    if (pType == cGraphicLinkGatewayOut::kKind) return std::make_unique<cGraphicLinkGatewayOut>();
    return nullptr;
  });
}

// pLinkId has to be new in the net, since the control keys every link by its id.
void gEntityAddOutputLink(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                          diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                          bool pUseDiagramSettings) {
  WithLocation(" General.gEntityAddOutputLink() ", [&] {
    AddOutputLink(pEntitySrc, pEntityDst, pLinkId, &pAddflow, pPatternPath, pUseDiagramSettings);
  });
}

void gEntityAddOutputLinkByPaste(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                                 diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                                 bool pUseDiagramSettings) {
  WithLocation(" General.gEntityAddOutputLinkByPaste() ", [&] {
    // With no diagram passed on, the link is made in the XML only; it shows once the source's
    // links are drawn, for instance by gEntityDrawLinks.
    AddOutputLink(pEntitySrc, pEntityDst, pLinkId, nullptr, pPatternPath, pUseDiagramSettings);
  });
}

// gLinkDrawWithText looks up both end nodes by key, so the entities at both ends have to be on the
// control before this runs. Draw a net's entities first and its links after.
void gEntityDrawLinks(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity, bool pUseDiagramSettings) {
  WithLocation(" General.gEntityDrawLinks() ", [&] {
    xml::Node outLinks = Field(pEntity, "OutLinks");
    int32_t sourceId = ReadNumber(pEntity, "EntityId");
    // Each child of `OutLinks` is taken for a link. If one has an unknown type, the loop ends
    // there, with the links before it already drawn.
    for (const xml::Node& link : outLinks.childNodes())
      Need(gEntityMakeNewGraphicLink(ReadText(link, "Type")))
          .Draw(sourceId, link, pAddflow, pUseDiagramSettings);
  });
}

void gEntityRemoveOutputLink(const xml::Node& pEntity, int32_t plId) {
  WithLocation(" General.gEntityRemoveOutputLink() ", [&] {
    // An id that is not found changes nothing. A control link already drawn for the element is not
    // removed here.
    if (xml::Node link = OutLink(pEntity, plId)) Field(pEntity, "OutLinks").removeChild(link);
  });
}

void gEntityLinkChangeDescription(const xml::Node& oEntityXml, int32_t pLinkId, const std::string& pLinkType,
                                  const xml::Node& oNodeTextXML, diagram::FlowLink* oLinkFlow) {
  WithLocation(" General.gEntityLinkChangeDescription() ", [&] {
    // Set before the change, so code that runs during it can reach the source entity through
    // oLinkEntityXml, though it is handed only the link element. It stays set after the call.
    tLinkEntity = oEntityXml;
    WithOutLink(oEntityXml, pLinkId, pLinkType, [&](const cLinkGraphic& link, const xml::Node& element) {
      link.ChangeDescription(element, oNodeTextXML, oLinkFlow);
    });
  });
}

// The one getter here that needs no link type, as the type is what it finds. Its result is what
// the other link routines expect as their type argument.
std::string gEntityGetLinkType(const xml::Node& pEntityXML, int32_t pLinkId) {
  return WithLocation(" General.gEntityGetLinkType() ",
                      [&] { return ReadText(NeedNode(OutLink(pEntityXML, pLinkId)), "Type"); });
}

// The caller's link type picks the class that answers; it is not compared with the element's own
// `Type`, so the two have to agree.
int32_t gEntityGetLinkShowTextValue(const xml::Node& pEntityXML, int32_t pLinkId,
                                    const std::string& pLinkType) {
  return WithLocation(" General.gEntityGetLinkShowTextValue() ", [&] {
    return WithOutLink(
        pEntityXML, pLinkId, pLinkType,
        [](const cLinkGraphic& link, const xml::Node& element) { return link.GetShowTextStatus(element); });
  });
}

int32_t gEntityGetLinkStateId(const xml::Node& pEntityXML, int32_t pLinkId, const std::string& pLinkType) {
  return WithLocation(" General.gEntityGetLinkStateId() ", [&] {
    return WithOutLink(
        pEntityXML, pLinkId, pLinkType,
        [](const cLinkGraphic& link, const xml::Node& element) { return link.GetStateId(element); });
  });
}

int32_t gEntityGetLinkConditionId(const xml::Node& pEntityXML, int32_t pLinkId,
                                  const std::string& pLinkType) {
  return WithLocation(" General.gEntityGetLinkConditionId() ", [&] {
    return WithOutLink(
        pEntityXML, pLinkId, pLinkType,
        [](const cLinkGraphic& link, const xml::Node& element) { return link.GetConditionId(element); });
  });
}

// Goes through the link object and not straight to the XML, so each kind of link can answer in its
// own way.
xml::Node gEntityGetLinkDescription(const xml::Node& oEntityXml, int32_t pLinkId,
                                    const std::string& pTypeLink) {
  return WithLocation(" General.gEntityGetLinkDescription() ", [&] {
    return WithOutLink(
        oEntityXml, pLinkId, pTypeLink,
        [](const cLinkGraphic& link, const xml::Node& element) { return link.GetDescription(element); });
  });
}

xml::Node gEntityGetLinkDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                      const std::string& pTypeLink) {
  return WithLocation(" General.gEntityGetLinkDocumentation() ", [&] {
    return WithOutLink(
        oEntityXml, pLinkId, pTypeLink,
        [](const cLinkGraphic& link, const xml::Node& element) { return link.GetDocumentation(element); });
  });
}

xml::Node gEntityGetLinkExtendedDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                              const std::string& pTypeLink) {
  return WithLocation(" General.gEntityGetLinkExtendedDocumentation() ", [&] {
    return WithOutLink(oEntityXml, pLinkId, pTypeLink,
                       [](const cLinkGraphic& link, const xml::Node& element) {
                         return link.GetExtendedDocumentation(element);
                       });
  });
}

// No control link is passed in, so a label already drawn does not change with this call.
void gEntitySetLinkShowTextValue(const xml::Node& pEntityXML, int32_t pLinkId, const std::string& pLinkType,
                                 int32_t pShowStatus) {
  WithLocation(" General.gEntitySetLinkShowTextValue() ", [&] {
    WithOutLink(pEntityXML, pLinkId, pLinkType, [&](const cLinkGraphic& link, const xml::Node& element) {
      link.SetShowTextStatus(element, pShowStatus);
    });
  });
}

void gEntitySetLinkBusinessProcessData(const xml::Node& pEntityXML, int32_t pLinkId,
                                       const std::string& pLinkType, int32_t pSttId, int32_t pConditionId) {
  WithLocation(" General.gEntitySetLinkBusinessProcessData() ", [&] {
    WithOutLink(pEntityXML, pLinkId, pLinkType, [&](const cLinkGraphic& link, const xml::Node& element) {
      // State first, then condition: both are plain numbers, so the compiler would not notice them
      // swapped.
      link.SetLinkBusinessProcessData(element, pSttId, pConditionId);
    });
  });
}

}  // namespace VireoCanvas::General
