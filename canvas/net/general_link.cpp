// The link routines that work on one link element: making, drawing, saving, relabelling and
// the link's own fields.
#include <functional>

#include "cCustomize.h"
#include "cPatternEngine.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/description_text.h"
#include "net/item_look.h"
#include "net/link_points.h"
#include "net/net_values.h"

namespace VireoCanvas::General {

using com::WithLocation;

namespace {

// Compared with a node's tag, which drawing an entity sets to its kind.
constexpr std::string_view kRefinedActivity = "Refined_Activity";

// The label rule of a control link: no label while the link shows no text; a link into a
// refined activity keeps the label the control gave it; otherwise the text when the link stands
// for a state and a condition, else no label.
void ApplyLabel(diagram::FlowLink& flowLink, const xml::Node& pLink,
                const std::function<std::string()>& text) {
  // This test comes first, so switching the text off clears the label even on a link into a
  // refined activity.
  if (gLinkGetShowTextValue(pLink) == 0) {
    flowLink.setText("");
    return;
  }
  if (flowLink.Dst().Tag() == kRefinedActivity) return;
  // Both ids are needed: state 3 with condition 7 shows the text, state 3 with condition 0 shows
  // none. The text function is called only in the first case, so the description is not read for
  // nothing.
  bool named = ReadNumber(pLink, "SttId") != 0 && ReadNumber(pLink, "ConditionId") != 0;
  flowLink.setText(named ? text() : "");
}

}  // namespace

// Returns the link element without attaching it to an entity. Neither id is checked here.
xml::Node gLinkCreate(const std::string& pKind, const std::string& pEntitiesPath, int32_t pId,
                      int32_t pDstId) {
  return WithLocation(" General.gLinkCreate() ", [&] {
    cPatternEngine patterns;
    xml::Node link = patterns.GetPattern(pKind, pEntitiesPath);
    WriteNumber(link, "LinkId", pId);
    WriteNumber(link, "EntityDstId", pDstId);
    // A new link gets one empty entry, in the default documentation language, whereas
    // gEntityCreate adds one for each language of the document.
    std::string language = cCustomize().GetDocDefaultLanguage();
    xml::Node entry = patterns.GetPattern("DocLanguage");
    WriteFreeText(entry, "Description", "");
    WriteFreeText(entry, "LanguageId", language);
    // Marks the entry as the default language.
    Field(entry, "Default").setText("1");
    Field(link, "Properties/Description/Languages").appendChild(entry);
    return link;
  });
}

void gLinkDraw(const std::string& pKind, int32_t pEntityId, const xml::Node& pLink,
               diagram::FlowDiagram& pAddflow, bool pUseDiagramSettings) {
  WithLocation(" General.gLinkDraw() ", [&] {
    // A function and not a finished text is passed, since ApplyLabel may decide that none is
    // needed.
    gLinkDrawWithText(pKind, pEntityId, pLink, pAddflow, [&] { return DefaultDescriptionText(pLink); });
  });
}

namespace {

// Everything but the points that drawing the link gives its control link.
void ApplyLink(diagram::FlowLink& flowLink, const std::string& kind, const xml::Node& link,
               const std::function<std::string()>& text) {
  xml::Node properties = Field(link, "Properties");
  // The points are left to the callers: a new link restores them, while a link drawn again has its
  // old ones replaced.
  flowLink.setTag(kind);
  flowLink.setKey(gKeyFromId(ReadNumber(link, "LinkId")));
  flowLink.setLinkStyle(ReadNumber(properties, "LinkStyle"));
  // Reads the tag of the destination node, so that node must already have been drawn with its
  // kind.
  ApplyLabel(flowLink, link, text);
  flowLink.setToolTip(ReadText(properties, "ToolTip"));
  ApplyFontAndPen(flowLink, properties);
}

}  // namespace

// Joins two nodes that are already on the control and returns the new link, so that a caller can
// go on working with it. Each call adds another link; use gLinkDrawAgain for one that exists.
diagram::FlowLink& gLinkDrawWithText(const std::string& pKind, int32_t pEntityId, const xml::Node& pLink,
                                     diagram::FlowDiagram& pAddflow,
                                     const std::function<std::string()>& pText) {
  diagram::FlowNode& destination = pAddflow.nodes().Item(gKeyFromId(ReadNumber(pLink, "EntityDstId")));
  diagram::FlowNode& origin = pAddflow.nodes().Item(gKeyFromId(pEntityId));
  // The link belongs to its origin's out-links, where gEntitySaveChanges later looks it up by key.
  diagram::FlowLink& flowLink = origin.OutLinks().Add(destination);
  ApplyLink(flowLink, pKind, pLink, pText);
  // Follows ApplyLink, as in gLinkDrawAgain, so the points are laid on a link that already has its
  // stored style.
  RestoreLinkPoints(flowLink, pLink);
  // The link drawn last ends up as the selected one.
  if (diagram::FlowLink* selected = pAddflow.SelectedLink()) selected->setSelected(false);
  flowLink.setSelected(true);
  return flowLink;
}

// Refreshes the given control link and leaves the selection alone. The ends stay as they are: a
// changed `EntityDstId` is not followed here.
void gLinkDrawAgain(const std::string& pKind, diagram::FlowLink& pLinkFlow, const xml::Node& pLink) {
  WithLocation(" General.gLinkDraw() ", [&] {
    ApplyLink(pLinkFlow, pKind, pLink, [&] { return DefaultDescriptionText(pLink); });
    // assign replaces the whole list, so bends that are no longer stored disappear.
    pLinkFlow.ExtraPoints().assign(StoredLinkPoints(pLinkFlow, pLink));
  });
}

// Writes back the style, font, pen and points. Label, tooltip and ids are not read from the
// control, so changes to them have to be made in the XML.
void gLinkSaveChanges(const xml::Node& pLink, const diagram::FlowLink& pLinkFlow,
                      const std::string& pEntitiesPatternPath) {
  WithLocation(" General.gLinkSaveChanges() ", [&] {
    xml::Node properties = Field(pLink, "Properties");
    WriteNumber(properties, "LinkStyle", pLinkFlow.LinkStyle());
    SaveFontAndPen(properties, pLinkFlow);
    SaveLinkPoints(pLink, pLinkFlow, pEntitiesPatternPath);
  });
}

// A block without any language has no text to give: the link keeps its own texts and shows them,
// as it does when it is drawn.
void gLinkChangeDescription(const xml::Node& pLink, const xml::Node& pTextXML, diagram::FlowLink* oLinkFlow) {
  WithLocation(" General.gLinkChangeDescription() ", [&] {
    if (BlockIsEmpty(pTextXML)) {
      if (oLinkFlow) ApplyLabel(*oLinkFlow, pLink, [&] { return DefaultDescriptionText(pLink); });
      return;
    }
    // The merge runs even without a control link, so the XML gets the new texts when the link is
    // not drawn.
    std::string label = MergeDescription(pLink, pTextXML);
    // The merged text is still subject to the label rule: it stays hidden with `ShowText` 0 or
    // without both a state and a condition.
    if (oLinkFlow) ApplyLabel(*oLinkFlow, pLink, [&] { return label; });
  });
}

int32_t gLinkGetShowTextValue(const xml::Node& pLink) {
  return WithLocation(" General.gLinkGetShowTextValue() ",
                      [&] { return ReadNumber(pLink, "Properties/ShowText"); });
}

// Zero counts as no state in the label rule.
int32_t gLinkGetStateId(const xml::Node& pLink) {
  return WithLocation(" General.gLinkGetStateId() ", [&] { return ReadNumber(pLink, "SttId"); });
}

int32_t gLinkGetConditionId(const xml::Node& pLink) {
  return WithLocation(" General.gLinkGetConditionId() ", [&] { return ReadNumber(pLink, "ConditionId"); });
}

// Null when the link has no such block; a caller has to test for that before reading texts from
// it.
xml::Node gLinkGetDescription(const xml::Node& pLink) {
  return WithLocation(" General.gLinkGetDescription() ",
                      [&] { return NeedNode(pLink).selectSingleNode("Properties/Description"); });
}

xml::Node gLinkGetDocumentation(const xml::Node& pLink) {
  return WithLocation(" General.gLinkGetDocumentation() ",
                      [&] { return NeedNode(pLink).selectSingleNode("Documentation"); });
}

xml::Node gLinkGetExtendedDocumentation(const xml::Node& pLink) {
  return WithLocation(" General.gLinkGetExtendedDocumentation() ",
                      [&] { return NeedNode(pLink).selectSingleNode("ExtendedDocumentation"); });
}

// The label on the control follows only when the link is drawn again or its description is
// changed.
void gLinkSetShowTextValue(const xml::Node& pLink, int32_t pShowText) {
  WithLocation(" General.gLinkSetShowTextValue() ",
               [&] { WriteNumber(pLink, "Properties/ShowText", pShowText); });
}

// Both values are written as given, zero and negative ones included. A zero in either takes the
// label away the next time the label rule is applied, except on a link into a refined activity.
void gLinkSetBusinessProcessData(const xml::Node& pLink, int32_t pSttId, int32_t pConditionId) {
  WithLocation(" General.gLinkSetBusinessProcessData() ", [&] {
    WriteNumber(pLink, "SttId", pSttId);
    WriteNumber(pLink, "ConditionId", pConditionId);
  });
}

}  // namespace VireoCanvas::General
