// The trace drawing of one shape or one link onto the control.
#include "General.h"

#include "cCustomize.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cLinkGraphic.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace replay::General {

using com::WithLocation;
using VireoCanvas::Field;
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::General::gKeyFromId;

namespace {

// The first element child of `parent`, or null.
xml::Node FirstElement(const xml::Node& parent) {
  // Whitespace text and comments are child nodes too, so the first child as such need not be an
  // element.
  for (const xml::Node& child : parent.childNodes())
    if (child.nodeType() == xml::NodeType::Element) return child;
  return {};
}

// The entry of the description list that a viewer in `language` is shown, or null.
xml::Node ShownEntry(const xml::Node& languages, const std::string& language, bool fallBack) {
  // The asked language wins when it has an entry. Say language "3" is missing and another entry
  // has Default 1: with fallBack that default entry comes back, without it a null node does, which
  // the caller turns into an empty text.
  if (!language.empty()) {
    if (xml::Node entry = xml::FindKeyed(languages, "Language", "LanguageId", language)) return entry;
    return fallBack ? xml::FindKeyed(languages, "Language", "Default", "1") : xml::Node();
  }
  // Without a language fallBack plays no part: the default entry is taken, else the first element
  // whatever its language, and an empty list ends in NeedNode.
  if (xml::Node entry = xml::FindKeyed(languages, "Language", "Default", "1")) return entry;
  return VireoCanvas::NeedNode(FirstElement(languages));
}

}  // namespace

int32_t GetLongColor(const std::string& pColor) {
  return WithLocation(" General.GetLongColor() ", [&] { return cCustomize().GetLongColor(pColor); });
}

std::string DescriptionText(const xml::Node& pOwner, const std::string& pLanguageId, bool pFallBack) {
  xml::Node languages = Field(pOwner, "Properties/Description/Languages");
  xml::Node entry = ShownEntry(languages, pLanguageId, pFallBack);
  return entry ? ReadText(entry, "Description") : std::string();
}

void gEntityDraw(const std::string& pKind, diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                 const std::string& pLanguageId) {
  WithLocation(" General.gEntityDraw() ", [&] {
    // The text goes in as a callable, so the shared routine decides when it is looked up; true
    // lets a shape fall back to the default language.
    VireoCanvas::General::gEntityDrawWithText(pKind, pAddflow, pEntity,
                                              [&] { return DescriptionText(pEntity, pLanguageId, true); });
  });
}

void gEntityDrawLinks(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                      const std::string& pLanguageId) {
  WithLocation(" General.gEntityDrawLinks() ", [&] {
    int32_t source = ReadNumber(pEntity, "EntityId");
    for (const xml::Node& link : Field(pEntity, "OutLinks").childNodes()) {
      if (link.nodeType() != xml::NodeType::Element) continue;
      std::string kind = ReadText(link, "Type");
      // The new link object is dropped: the call only checks that the kind has a class before this
      // link is drawn. Links drawn earlier in the loop stay on the control.
      VireoCanvas::Need(VireoCanvas::General::gEntityMakeNewGraphicLink(kind));
      gLinkDraw(kind, source, link, pAddflow, pLanguageId);
    }
  });
}

void gLinkDraw(const std::string& pKind, int32_t pEntityId, const xml::Node& pLink,
               diagram::FlowDiagram& pAddflow, const std::string& pLanguageId) {
  WithLocation(" General.gLinkDraw() ", [&] {
    diagram::FlowLink& flowLink = VireoCanvas::General::gLinkDrawWithText(
        pKind, pEntityId, pLink, pAddflow, [&] { return DescriptionText(pLink, pLanguageId, false); });
    // Runs after the shared routine because it works on the drawn link's points. Only exactly one
    // stored child leads here, and the point at index 0 is then copied to index 1.
    if (Field(pLink, "ExtraPoints").childNodes().size() == 1)
      flowLink.ExtraPoints().setItem(1, flowLink.ExtraPoints().Item(0));
  });
}

}  // namespace replay::General
