/*
 * Implements the whole shape interface once for all kinds by passing each operation to a shared
 * function in General. The concrete shape classes differ only in the kind_ record they hand to the
 * constructor, whose switches are consulted in a few places: description changes, process ids, the
 * sub-net id and creation. Each operation runs inside run(), which ties it to a location text
 * naming the class and the operation. The methods are const because the object itself does not
 * change; the entity XML and the diagram passed in may well do so.
 */
#include "shapes/entity_graphic_forwarding.h"

#include "com/location.h"
#include "net/General.h"
#include "net/cLinkGraphic.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoCanvas {

namespace G = General;

namespace {

// An entity created without a text of its own starts with an empty default-language text.
void BlankDefaultDescription(const xml::Node& entity) {
  // An entity without a language list, or without an entry marked as default, is left as it is.
  // Once a default entry is found, its Description must exist and have a child node, otherwise
  // error 91 is raised.
  xml::Node languages = entity.selectSingleNode("Properties/Description/Languages");
  if (!languages) return;
  xml::Node entry = xml::FindKeyed(languages, "Language", "Default", "1");
  // The empty text goes into the existing child node, not into the Description element, so the
  // child that holds the template's text is the one emptied.
  if (entry) NeedNode(Field(entry, "Description").firstChild()).setText("");
}

}  // namespace

// Must stay above the methods that use it: its return type is deduced from the body, so the
// compiler needs the definition first. It passes on whatever the operation's lambda returns,
// including nothing.
template <class Body>
decltype(auto) EntityGraphicForwarding::run(const char* operation, Body&& body) const {
  // For a note being drawn this gives " cEntityGraphicNote.cEntityGraphic_Draw() ", blanks at both
  // ends included. The operation name is typed by hand in each method, so renaming a method means
  // changing its string as well.
  std::string location = " " + std::string(kind_.className) + ".cEntityGraphic_" + operation + "() ";
  // The string is a local variable, so the pointer is good only until this call returns.
  return com::WithLocation(location.c_str(), std::forward<Body>(body));
}

bool EntityGraphicForwarding::ChangeDescription(const xml::Node& oEntityXml, const xml::Node& oNodeTextXML,
                                                diagram::FlowNode* oNodeFlow) const {
  return run("ChangeDescription", [&] {
    G::gEntityChangeDescription(oEntityXml, oNodeTextXML, oNodeFlow);
    // The answer depends on the kind alone, not on whether the text really changed; it is reached
    // only when the change went through without an exception.
    return kind_.refinesNet;
  });
}

// The shared function takes the link id and type before the text node, unlike this method. The
// result is false even for a kind with refinesNet, since a link's text is not the title of a net.
bool EntityGraphicForwarding::ChangeLinkDescription(const xml::Node& oEntityXml,
                                                    const xml::Node& oNodeTextXML, int32_t pLinkId,
                                                    const std::string& pLinkType,
                                                    diagram::FlowLink* oLinkFlow) const {
  return run("ChangeLinkDescription", [&] {
    G::gEntityLinkChangeDescription(oEntityXml, pLinkId, pLinkType, oNodeTextXML, oLinkFlow);
    return false;
  });
}

void EntityGraphicForwarding::Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                                   bool pUseDiagramSettings) const {
  // The kind goes along because the shared function serves all shapes and is not told the class in
  // any other way.
  run("Draw", [&] { G::gEntityDraw(kindText(), pAddflow, pEntity); });
}

void EntityGraphicForwarding::DrawLinks(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                                        bool pUseDiagramSettings) const {
  run("DrawLinks", [&] { G::gEntityDrawLinks(pAddflow, pEntity, pUseDiagramSettings); });
}

void EntityGraphicForwarding::AddOutputLink(const xml::Node& pEntitySrc, const xml::Node& pEntityDst,
                                            int32_t pLinkId, diagram::FlowDiagram& pAddflow,
                                            const std::string& pPatternPath, bool pUseDiagramSettings) const {
  run("AddOutputLink", [&] {
    G::gEntityAddOutputLink(pEntitySrc, pEntityDst, pLinkId, pAddflow, pPatternPath, pUseDiagramSettings);
  });
}

void EntityGraphicForwarding::AddOutputLinkByPaste(const xml::Node& pEntitySrc, const xml::Node& pEntityDst,
                                                   int32_t pLinkId, diagram::FlowDiagram& pAddflow,
                                                   const std::string& pPatternPath,
                                                   bool pUseDiagramSettings) const {
  run("AddOutputLinkByPaste", [&] {
    G::gEntityAddOutputLinkByPaste(pEntitySrc, pEntityDst, pLinkId, pAddflow, pPatternPath,
                                   pUseDiagramSettings);
  });
}

xml::Node EntityGraphicForwarding::GetDescription(const xml::Node& oEntityXml) const {
  return run("GetDescription", [&] { return G::gEntityGetDescription(oEntityXml); });
}

xml::Node EntityGraphicForwarding::GetDocumentation(const xml::Node& oEntityXml) const {
  return run("GetDocumentation", [&] { return G::gEntityGetDocumentation(oEntityXml); });
}

xml::Node EntityGraphicForwarding::GetExtendedDocumentation(const xml::Node& oEntityXml) const {
  return run("GetExtendedDocumentation", [&] { return G::gEntityGetExtendedDocumentation(oEntityXml); });
}

xml::Node EntityGraphicForwarding::GetLinkDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                                        const std::string& pTypeLink) const {
  return run("GetLinkDocumentation",
             [&] { return G::gEntityGetLinkDocumentation(oEntityXml, pLinkId, pTypeLink); });
}

xml::Node EntityGraphicForwarding::GetLinkExtendedDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                                                const std::string& pTypeLink) const {
  return run("GetLinkExtendedDocumentation",
             [&] { return G::gEntityGetLinkExtendedDocumentation(oEntityXml, pLinkId, pTypeLink); });
}

xml::Node EntityGraphicForwarding::GetLinkDescription(const xml::Node& oEntityXml, int32_t pLinkId,
                                                      const std::string& pTypeLink) const {
  return run("GetLinkDescription",
             [&] { return G::gEntityGetLinkDescription(oEntityXml, pLinkId, pTypeLink); });
}

std::string EntityGraphicForwarding::GetLinkType(const xml::Node& pEntityXML, int32_t pLinkId) const {
  return run("GetLinkType", [&] { return G::gEntityGetLinkType(pEntityXML, pLinkId); });
}

// Link data does not depend on processIds: a refined activity, whose own ids read 0, still has its
// links' state and condition ids looked up.
int32_t EntityGraphicForwarding::GetLinkStateId(const xml::Node& pEntityXML, int32_t pLinkId,
                                                const std::string& pLinkType) const {
  return run("GetLinkStateId", [&] { return G::gEntityGetLinkStateId(pEntityXML, pLinkId, pLinkType); });
}

int32_t EntityGraphicForwarding::GetLinkConditionId(const xml::Node& pEntityXML, int32_t pLinkId,
                                                    const std::string& pLinkType) const {
  return run("GetLinkConditionId",
             [&] { return G::gEntityGetLinkConditionId(pEntityXML, pLinkId, pLinkType); });
}

// The interface speaks of a status where the shared functions speak of a value; the location text
// uses the interface's name.
void EntityGraphicForwarding::SetLinkShowTextStatus(const xml::Node& pEntityXML, int32_t pLinkId,
                                                    const std::string& pLinkType, int32_t pShowStatus) const {
  run("SetLinkShowTextStatus",
      [&] { G::gEntitySetLinkShowTextValue(pEntityXML, pLinkId, pLinkType, pShowStatus); });
}

int32_t EntityGraphicForwarding::GetLinkShowTextStatus(const xml::Node& pEntityXML, int32_t pLinkId,
                                                       const std::string& pLinkType) const {
  return run("GetLinkShowTextStatus",
             [&] { return G::gEntityGetLinkShowTextValue(pEntityXML, pLinkId, pLinkType); });
}

// For a kind without process ids the entity is not touched at all, so 0 comes back even when the
// node is null or lacks the element. GetActId and GetStateId work the same way.
int32_t EntityGraphicForwarding::GetSubProId(const xml::Node& pEntityXML) const {
  return run("GetSubProId", [&] { return kind_.processIds ? G::gEntityGetSubProId(pEntityXML) : 0; });
}

int32_t EntityGraphicForwarding::GetActId(const xml::Node& pEntityXML) const {
  return run("GetActId", [&] { return kind_.processIds ? G::gEntityGetActId(pEntityXML) : 0; });
}

int32_t EntityGraphicForwarding::GetStateId(const xml::Node& pEntityXML) const {
  return run("GetStateId", [&] { return kind_.processIds ? G::gEntityGetStateId(pEntityXML) : 0; });
}

std::string EntityGraphicForwarding::GetToolTipText(const xml::Node& oEntityXml) const {
  return run("GetToolTipText", [&] { return G::gEntityGetToolTipText(oEntityXml); });
}

int32_t EntityGraphicForwarding::GetSubNetId(const xml::Node& pEntity) const {
  return run("GetSubNetId", [&] {
    // The direct read is strict: it raises 91 when the entity is null or has no SubNetId child,
    // and 13 when the text is not a number. SetSubNetId has no such switch and uses the shared
    // function for every kind.
    return kind_.ownSubNetId ? ReadNumber(pEntity, "SubNetId") : G::gEntityGetSubNetId(pEntity);
  });
}

void EntityGraphicForwarding::RemoveOutputLink(const xml::Node& pEntity, int32_t plId) const {
  run("RemoveOutputLink", [&] { G::gEntityRemoveOutputLink(pEntity, plId); });
}

// Builds the entity from the kind and the template path, then adjusts its start text. The centred
// switch is handed on, so the placement itself is worked out in the shared function.
xml::Node EntityGraphicForwarding::Create(const std::string& pEntitiesPath, int32_t pId, int32_t px,
                                          int32_t py, const xml::Node& pDocLangs,
                                          const std::string& pTakeTextFromGraphic) const {
  return run("Create", [&] {
    xml::Node entity = G::gEntityCreate(kindText(), pEntitiesPath, pId, px, py, pDocLangs, kind_.centred,
                                        pTakeTextFromGraphic);
    // Runs after creation because it edits the text the new entity already has. An input created
    // with an empty pTakeTextFromGraphic is blanked; one created with "Order" is not, and a note
    // keeps its start text in both cases.
    if (kind_.blankStartText && pTakeTextFromGraphic.empty()) BlankDefaultDescription(entity);
    return entity;
  });
}

// The caller owns the new link object. Passing it on by unique_ptr needs the complete cLinkGraphic
// type, hence the include above.
std::unique_ptr<cLinkGraphic> EntityGraphicForwarding::MakeNewGraphicLink(const std::string& pType) const {
  return run("MakeNewGraphicLink", [&] { return G::gEntityMakeNewGraphicLink(pType); });
}

// The opposite direction to Draw: the diagram is const here and acts as the source, while the
// entity takes the changes.
void EntityGraphicForwarding::SaveChanges(const xml::Node& pEntity, const diagram::FlowDiagram& pAddflow,
                                          const std::string& pEntitiesPatternPath) const {
  run("SaveChanges", [&] { G::gEntitySaveChanges(pEntity, pAddflow, pEntitiesPatternPath); });
}

void EntityGraphicForwarding::SetEntityBusinessProcessData(const xml::Node& pEntityXML, int32_t pSubProId,
                                                           int32_t pActId, int32_t pSttId) const {
  run("SetEntityBusinessProcessData", [&] {
    // For kinds without process ids the call does nothing and raises nothing, so a caller need not
    // check the kind first. This matches the getters, which report 0 for them.
    if (kind_.processIds) G::gSetEntityBusinessProcessData(pEntityXML, pSubProId, pActId, pSttId);
  });
}

// Forwarded for every kind, unlike the entity's own ids above, because a link can carry a state
// and a condition even when the shape it leaves has no ids.
void EntityGraphicForwarding::SetLinkBusinessProcessData(const xml::Node& pEntityXML, int32_t pLinkId,
                                                         const std::string& pLinkType, int32_t pSttId,
                                                         int32_t pConditionId) const {
  run("SetLinkBusinessProcessData",
      [&] { G::gEntitySetLinkBusinessProcessData(pEntityXML, pLinkId, pLinkType, pSttId, pConditionId); });
}

// From here to the end the methods consult none of the kind's switches; a rule for a single kind
// would need a new switch in kind_ or an override.
void EntityGraphicForwarding::SetIndex(const xml::Node& pEntity, int32_t pIndex) const {
  run("SetIndex", [&] { G::gEntitySetIndex(pEntity, pIndex); });
}

void EntityGraphicForwarding::SetSubNetId(const xml::Node& pEntity, int32_t pSubNetId) const {
  run("SetSubNetId", [&] { G::gEntitySetSubNetId(pEntity, pSubNetId); });
}

void EntityGraphicForwarding::SetEntityParentId(const xml::Node& pEntity, int32_t pEntityParentId) const {
  run("SetEntityParentId", [&] { G::gEntitySetEntityParentId(pEntity, pEntityParentId); });
}

void EntityGraphicForwarding::SetShowTextValue(const xml::Node& pEntity, int32_t pShowText) const {
  run("SetShowTextValue", [&] { G::gEntitySetShowTextValue(pEntity, pShowText); });
}

int32_t EntityGraphicForwarding::GetShowTextValue(const xml::Node& pEntity) const {
  return run("GetShowTextValue", [&] { return G::gEntityGetShowTextValue(pEntity); });
}

int32_t EntityGraphicForwarding::GetEntityParentId(const xml::Node& pEntity) const {
  return run("GetEntityParentId", [&] { return G::gEntityGetEntityParentId(pEntity); });
}

}  // namespace VireoCanvas
