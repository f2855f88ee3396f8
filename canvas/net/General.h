#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
class FlowLink;
class FlowNode;
}  // namespace diagram

class cLinkGraphic;

// The net library's shared module: the conversions between ids and diagram keys, and the shape
// and link behaviour that every shape class and both link classes forward to. Entities and links
// are elements of a net's XML, changed in place; the control is the flow-diagram control that
// shows the net. Every routine keeps nothing between calls, except the entity that the last
// change of an out-link's text was made on (oLinkEntityXml).
namespace VireoCanvas::General {

// ---- Diagram keys

// The diagram key of an entity or link id: "K|" and the id in decimal ("K|12", "K|-3").
std::string gKeyFromId(int32_t pId);
// The id in a diagram key: its characters from the third on, read as every number of a net is;
// the first two are not examined. Raises 13 when the rest is not a number.
int32_t gIdFromKey(const std::string& pKey);

// ---- Shapes between their XML and the control

// A new entity of `pKind` from the kind's template in `pEntitiesPath`, with `EntityId` `pId`.
// With `pCentre` the shape's centre goes on (`px`, `py`), no coordinate below 0; otherwise the
// template's position stays. Each language of `pDocLangs` (may be null) gets a description
// entry: the default one `pTakeTextFromGraphic` trimmed, or the template's `StartUpText` when
// that leaves nothing; the others an empty text. The entity belongs to no net yet.
xml::Node gEntityCreate(const std::string& pKind, const std::string& pEntitiesPath, int32_t pId, int32_t px,
                        int32_t py, const xml::Node& pDocLangs, bool pCentre,
                        const std::string& pTakeTextFromGraphic);
// Adds the entity's node to the control, keyed by its id and tagged with `pKind`, styled from
// its properties, and makes it the selected node in place of the one selected before.
void gEntityDraw(const std::string& pKind, diagram::FlowDiagram& pAddflow, const xml::Node& pEntity);
// The same with the text `pText` gives, asked only when the entity shows its text; for viewers
// that choose the text language themselves.
void gEntityDrawWithText(const std::string& pKind, diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                         const std::function<std::string()>& pText);
// Gives a node of the entity drawn before everything drawing the entity gives a new node, its
// picture and selection aside, as gEntityDraw would.
void gEntityDrawAgain(const std::string& pKind, diagram::FlowNode& pNode, const xml::Node& pEntity);
// Puts the size and look of the entity `pDefault` (a kind's fresh entity) onto a node; its
// position, key, tag, texts and selection stay.
void gChangeEntityToDefault(diagram::FlowNode& pNodoFlow, const xml::Node& pDefault);
// Writes the geometry, drawing order and look of the entity's node, then its out-links with
// their bend points, back into the entity.
void gEntitySaveChanges(const xml::Node& pEntity, const diagram::FlowDiagram& pAddflow,
                        const std::string& pEntitiesPatternPath);
// Writes the place of the entity's node in the drawing order alone, as gEntitySaveChanges does.
void gEntitySaveIndex(const xml::Node& pEntity, const diagram::FlowNode& pNode);

// ---- Shape descriptions, documentation and fields

// Merges a description block (`Languages/Language` entries) into the entity's: entries of the
// same `LanguageId` take the new text, new languages are appended, the block's default becomes
// the default. A node, when given, then shows the new default text trimmed, or "" when the
// entity shows no text. A block without a default language is refused (91) before any change.
void gEntityChangeDescription(const xml::Node& oEntityXml, const xml::Node& oNodeTextXML,
                              diagram::FlowNode* oNodeFlow);
// The live blocks of the entity, or null when it has none.
xml::Node gEntityGetDescription(const xml::Node& oEntityXml);
xml::Node gEntityGetDocumentation(const xml::Node& oEntityXml);
xml::Node gEntityGetExtendedDocumentation(const xml::Node& oEntityXml);
std::string gEntityGetToolTipText(const xml::Node& oEntityXml);
int32_t gEntityGetEntityParentId(const xml::Node& pEntity);
void gEntitySetEntityParentId(const xml::Node& pEntity, int32_t pEntityParentId);
int32_t gEntityGetSubNetId(const xml::Node& pEntity);
void gEntitySetSubNetId(const xml::Node& pEntity, int32_t pSubNetId);
int32_t gEntityGetSubProId(const xml::Node& pEntityXML);
int32_t gEntityGetActId(const xml::Node& pEntityXML);
int32_t gEntityGetStateId(const xml::Node& pEntityXML);
// Writes `SubProId`, `ActId` and `SttId`, each only when its value is 0 or more.
void gSetEntityBusinessProcessData(const xml::Node& pEntityXML, int32_t pSubProId, int32_t pActId,
                                   int32_t pSttId);
int32_t gEntityGetShowTextValue(const xml::Node& pEntity);
void gEntitySetShowTextValue(const xml::Node& pEntity, int32_t pShowText);
void gEntitySetIndex(const xml::Node& pEntity, int32_t pIndex);

// ---- Links, from their source entity

// The link object of a link kind ("Common_Link", "Gateway_Output_Link"); null for any other.
std::unique_ptr<cLinkGraphic> gEntityMakeNewGraphicLink(const std::string& pType);
// Makes the out-link `pLinkId` from `pEntitySrc` to `pEntityDst` (a "Gateway_Output_Link" when
// the destination is an "External_Process", else a "Common_Link"), draws it and only then
// appends it to the source's `OutLinks`.
void gEntityAddOutputLink(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                          diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                          bool pUseDiagramSettings);
// The same for a link already on the control: nothing is drawn.
void gEntityAddOutputLinkByPaste(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                                 diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                                 bool pUseDiagramSettings);
// Draws every out-link of the entity, in document order, between nodes already on the control.
void gEntityDrawLinks(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity, bool pUseDiagramSettings);
// Removes the out-link `plId` from the entity's XML; nothing when it has none. The control's
// link is left to the caller.
void gEntityRemoveOutputLink(const xml::Node& pEntity, int32_t plId);
// Records the entity as oLinkEntityXml, then changes the description of its out-link.
void gEntityLinkChangeDescription(const xml::Node& oEntityXml, int32_t pLinkId, const std::string& pLinkType,
                                  const xml::Node& oNodeTextXML, diagram::FlowLink* oLinkFlow);
std::string gEntityGetLinkType(const xml::Node& pEntityXML, int32_t pLinkId);
// The fields of the entity's out-link `pLinkId` through a link object of `pLinkType`; an id that
// no out-link holds raises 91.
int32_t gEntityGetLinkShowTextValue(const xml::Node& pEntityXML, int32_t pLinkId,
                                    const std::string& pLinkType);
int32_t gEntityGetLinkStateId(const xml::Node& pEntityXML, int32_t pLinkId, const std::string& pLinkType);
int32_t gEntityGetLinkConditionId(const xml::Node& pEntityXML, int32_t pLinkId, const std::string& pLinkType);
xml::Node gEntityGetLinkDescription(const xml::Node& oEntityXml, int32_t pLinkId,
                                    const std::string& pTypeLink);
xml::Node gEntityGetLinkDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                      const std::string& pTypeLink);
xml::Node gEntityGetLinkExtendedDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                              const std::string& pTypeLink);
void gEntitySetLinkShowTextValue(const xml::Node& pEntityXML, int32_t pLinkId, const std::string& pLinkType,
                                 int32_t pShowStatus);
void gEntitySetLinkBusinessProcessData(const xml::Node& pEntityXML, int32_t pLinkId,
                                       const std::string& pLinkType, int32_t pSttId, int32_t pConditionId);

// The entity whose out-link text was changed last on this thread; null until the first change.
xml::Node oLinkEntityXml();
// Forgets that entity when it lies in `pDocument`, so that a document closed is freed with its
// last handle rather than kept until the next change of a link's text.
void ForgetLinkEntityIn(const xml::Document& pDocument);

// ---- Links, on their own element

// A new link of `pKind` from its template in `pEntitiesPath`, with `LinkId` `pId`, destination
// `pDstId` and one description entry: the settings' default documentation language, default,
// with an empty text. It belongs to no entity yet.
xml::Node gLinkCreate(const std::string& pKind, const std::string& pEntitiesPath, int32_t pId,
                      int32_t pDstId);
// Adds the control link from the node of `pEntityId` to the node of the link's destination,
// keyed by its id and tagged with `pKind`, styled, labelled, with its bend points, and makes it
// the selected link in place of the one selected before.
void gLinkDraw(const std::string& pKind, int32_t pEntityId, const xml::Node& pLink,
               diagram::FlowDiagram& pAddflow, bool pUseDiagramSettings);
// The same with the text `pText` gives, asked only when the label rule shows one; returns the
// new link.
diagram::FlowLink& gLinkDrawWithText(const std::string& pKind, int32_t pEntityId, const xml::Node& pLink,
                                     diagram::FlowDiagram& pAddflow,
                                     const std::function<std::string()>& pText);
// Gives a control link of the link drawn before everything drawing the link gives a new
// control link between the same nodes, its selection aside, as gLinkDraw would.
void gLinkDrawAgain(const std::string& pKind, diagram::FlowLink& pLinkFlow, const xml::Node& pLink);
// Writes the control link's style and every one of its points back into the link.
void gLinkSaveChanges(const xml::Node& pLink, const diagram::FlowLink& pLinkFlow,
                      const std::string& pEntitiesPatternPath);
// Merges a description block into the link's (as for entities); the control link, when given,
// then shows the new default text trimmed under the label rule.
void gLinkChangeDescription(const xml::Node& pLink, const xml::Node& pTextXML, diagram::FlowLink* oLinkFlow);
int32_t gLinkGetShowTextValue(const xml::Node& pLink);
int32_t gLinkGetStateId(const xml::Node& pLink);
int32_t gLinkGetConditionId(const xml::Node& pLink);
xml::Node gLinkGetDescription(const xml::Node& pLink);
xml::Node gLinkGetDocumentation(const xml::Node& pLink);
xml::Node gLinkGetExtendedDocumentation(const xml::Node& pLink);
void gLinkSetShowTextValue(const xml::Node& pLink, int32_t pShowText);
void gLinkSetBusinessProcessData(const xml::Node& pLink, int32_t pSttId, int32_t pConditionId);

}  // namespace VireoCanvas::General
