// The shape routines of an entity's descriptions, documentation blocks and single fields.
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_node.h"
#include "net/General.h"
#include "net/description_text.h"
#include "net/net_values.h"

namespace VireoCanvas::General {

using com::WithLocation;

namespace {

// The element at `path` below the entity, or null.
xml::Node Block(const xml::Node& entity, const char* path) { return NeedNode(entity).selectSingleNode(path); }

}  // namespace

// Merges the new texts into the entity first and then relabels the node from the result. oNodeFlow
// may be null, in which case only the XML side is done.
void gEntityChangeDescription(const xml::Node& oEntityXml, const xml::Node& oNodeTextXML,
                              diagram::FlowNode* oNodeFlow) {
  WithLocation(" General.gEntityChangeDescription() ", [&] {
    std::string shown = MergeDescription(oEntityXml, oNodeTextXML);
    // With `ShowText` 0 the node is emptied, although the merge has still taken place, so the text
    // can appear once showing is turned on.
    if (oNodeFlow) oNodeFlow->setText(gEntityGetShowTextValue(oEntityXml) != 0 ? shown : "");
  });
}

// Gives the element inside the entity, not its text: what a caller writes to it lands in the net.
// Null means the entity has no such block.
xml::Node gEntityGetDescription(const xml::Node& oEntityXml) {
  return WithLocation(" General.gEntityGetDescription() ",
                      [&] { return Block(oEntityXml, "Properties/Description"); });
}

// This block lies directly below the entity, not under `Properties` like the description.
xml::Node gEntityGetDocumentation(const xml::Node& oEntityXml) {
  return WithLocation(" General.gEntityGetDocumentation() ",
                      [&] { return Block(oEntityXml, "Documentation"); });
}

xml::Node gEntityGetExtendedDocumentation(const xml::Node& oEntityXml) {
  return WithLocation(" General.gEntityGetExtendedDocumentation() ",
                      [&] { return Block(oEntityXml, "ExtendedDocumentation"); });
}

std::string gEntityGetToolTipText(const xml::Node& oEntityXml) {
  return WithLocation(" General.gEntityGetToolTipText() ",
                      [&] { return ReadText(oEntityXml, "Properties/ToolTip"); });
}

int32_t gEntityGetEntityParentId(const xml::Node& pEntity) {
  return WithLocation(" General.gEntityGetEntityParentId() ",
                      [&] { return ReadNumber(pEntity, "EntityParentId"); });
}

// Writes the number alone; whether an entity of that id exists is not looked up.
void gEntitySetEntityParentId(const xml::Node& pEntity, int32_t pEntityParentId) {
  WithLocation(" General.gEntitySetEntityParentId() ",
               [&] { WriteNumber(pEntity, "EntityParentId", pEntityParentId); });
}

int32_t gEntityGetSubNetId(const xml::Node& pEntity) {
  return WithLocation(" General.gEntityGetSubNetId() ", [&] { return ReadNumber(pEntity, "SubNetId"); });
}

// Stores the reference only; the net of that id is neither opened nor checked here.
void gEntitySetSubNetId(const xml::Node& pEntity, int32_t pSubNetId) {
  WithLocation(" General.gEntitySetSubNetId() ", [&] { WriteNumber(pEntity, "SubNetId", pSubNetId); });
}

int32_t gEntityGetSubProId(const xml::Node& pEntityXML) {
  return WithLocation(" General.gEntityGetSubProId() ", [&] { return ReadNumber(pEntityXML, "SubProId"); });
}

int32_t gEntityGetActId(const xml::Node& pEntityXML) {
  return WithLocation(" General.gEntityGetActId() ", [&] { return ReadNumber(pEntityXML, "ActId"); });
}

// The element is named `SttId`, as it is on links, where the label rule reads it.
int32_t gEntityGetStateId(const xml::Node& pEntityXML) {
  return WithLocation(" General.gEntityGetStateId() ", [&] { return ReadNumber(pEntityXML, "SttId"); });
}

void gSetEntityBusinessProcessData(const xml::Node& pEntityXML, int32_t pSubProId, int32_t pActId,
                                   int32_t pSttId) {
  WithLocation(" General.gSetEntityBusinessProcessData() ", [&] {
    // A negative argument leaves its field as it is, while 0 is written: 5, -1, 0 sets `SubProId`
    // to 5, keeps `ActId` and sets `SttId` to 0. gLinkSetBusinessProcessData has no such rule and
    // writes both of its values.
    if (pSubProId >= 0) WriteNumber(pEntityXML, "SubProId", pSubProId);
    if (pActId >= 0) WriteNumber(pEntityXML, "ActId", pActId);
    if (pSttId >= 0) WriteNumber(pEntityXML, "SttId", pSttId);
  });
}

// Zero means the shape shows no text; drawing and relabelling treat any other number as shown.
int32_t gEntityGetShowTextValue(const xml::Node& pEntity) {
  return WithLocation(" General.gEntityGetShowTextValue() ",
                      [&] { return ReadNumber(pEntity, "Properties/ShowText"); });
}

// Changes the XML only. A node already drawn keeps its text until it is drawn again or its
// description is changed.
void gEntitySetShowTextValue(const xml::Node& pEntity, int32_t pShowText) {
  WithLocation(" General.gEntitySetShowTextValue() ",
               [&] { WriteNumber(pEntity, "Properties/ShowText", pShowText); });
}

// The node's position on the control does not move, and gEntitySaveChanges later replaces this
// value with the node's own index.
void gEntitySetIndex(const xml::Node& pEntity, int32_t pIndex) {
  WithLocation(" General.gEntitySetIndex() ", [&] { WriteNumber(pEntity, "Properties/Index", pIndex); });
}

}  // namespace VireoCanvas::General
