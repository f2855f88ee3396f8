#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
class FlowLink;
}  // namespace diagram

// The link interface: what the net library does with one link of a net (an `OutLinks/Link`
// element of its source entity) through the object of the link's kind. Objects keep nothing;
// `Create` and `Draw` are the only operations in which the kind matters.
class cLinkGraphic {
 public:
  virtual ~cLinkGraphic() = default;

  // Merges a description block into the link; the control link, when given, shows the new label.
  virtual void ChangeDescription(const xml::Node& pLink, const xml::Node& pTextXML,
                                 diagram::FlowLink* oLinkFlow) const = 0;
  // A new link element of this kind with the id and the destination's id.
  virtual xml::Node Create(const std::string& pEntitiesPath, int32_t pId, int32_t pDstId) const = 0;
  // Draws the link from the node of its source `pEntityId` onto the control.
  virtual void Draw(int32_t pEntityId, const xml::Node& pLink, diagram::FlowDiagram& pAddflow,
                    bool pUseDiagramSettings) const = 0;
  virtual int32_t GetStateId(const xml::Node& pLink) const = 0;
  virtual int32_t GetConditionId(const xml::Node& pLink) const = 0;
  // Writes the control link's style and points back into the link.
  virtual void SaveChanges(const xml::Node& pLink, const diagram::FlowLink& pLinkFlow,
                           const std::string& pEntitiesPatternPath) const = 0;
  virtual xml::Node GetDocumentation(const xml::Node& pLink) const = 0;
  virtual xml::Node GetExtendedDocumentation(const xml::Node& pLink) const = 0;
  virtual xml::Node GetDescription(const xml::Node& pLink) const = 0;
  virtual int32_t GetShowTextStatus(const xml::Node& pLink) const = 0;
  virtual void SetShowTextStatus(const xml::Node& pLink, int32_t pShowText) const = 0;
  virtual void SetLinkBusinessProcessData(const xml::Node& pLink, int32_t pSttId,
                                          int32_t pConditionId) const = 0;
};
