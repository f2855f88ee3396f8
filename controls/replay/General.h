#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
}

// The trace drawing's shared module: one shape or one link of a net onto the flow-diagram
// control, with the texts in the language the viewer asks for. It only draws; the XML is never
// changed. Every routine keeps nothing between calls.
namespace replay::General {

// The 32-bit value of a colour stored as hexadecimal digits without prefix ("FF" is 255).
int32_t GetLongColor(const std::string& pColor);

// The text of the entity's or link's description in `pLanguageId`. A shape falls back to the
// default language and shows nothing when neither is there; a link shows nothing when the
// language is missing. With no language the default entry is shown, or else the first one.
std::string DescriptionText(const xml::Node& pOwner, const std::string& pLanguageId, bool pFallBack);

// Adds the node of one entity, tagged `pKind`, keyed by its id and styled from its properties,
// and makes it the selected node in place of the one selected before.
void gEntityDraw(const std::string& pKind, diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                 const std::string& pLanguageId);
// Draws the entity's out-links, in document order, between nodes already on the control; a
// link kind without a class raises 91.
void gEntityDrawLinks(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                      const std::string& pLanguageId);
// Adds one link from the node of `pEntityId` to the node of the link's destination, tagged
// `pKind`, styled, labelled and with its bend points, and makes it the selected link.
void gLinkDraw(const std::string& pKind, int32_t pEntityId, const xml::Node& pLink,
               diagram::FlowDiagram& pAddflow, const std::string& pLanguageId);

}  // namespace replay::General
