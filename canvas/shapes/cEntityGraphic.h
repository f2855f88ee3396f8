#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
class FlowLink;
class FlowNode;
}  // namespace diagram

class cLinkGraphic;

// The shape interface: everything the net object does with one entity of a net through the
// object of the entity's kind. Objects keep nothing between calls; `Create` and `Draw` are the
// only operations that pass the kind on. A node or link of the control given as null stands for
// none.
class cEntityGraphic {
 public:
  virtual ~cEntityGraphic() = default;

  // Merges a description block into the entity; true when the net this shape refines must be
  // retitled too.
  virtual bool ChangeDescription(const xml::Node& oEntityXml, const xml::Node& oNodeTextXML,
                                 diagram::FlowNode* oNodeFlow = nullptr) const = 0;
  // The same for the entity's out-link `pLinkId`; always false.
  virtual bool ChangeLinkDescription(const xml::Node& oEntityXml, const xml::Node& oNodeTextXML,
                                     int32_t pLinkId, const std::string& pLinkType,
                                     diagram::FlowLink* oLinkFlow = nullptr) const = 0;
  virtual void Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                    bool pUseDiagramSettings = false) const = 0;
  virtual void DrawLinks(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                         bool pUseDiagramSettings = false) const = 0;
  virtual void AddOutputLink(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                             diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                             bool pUseDiagramSettings = false) const = 0;
  virtual void AddOutputLinkByPaste(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                                    diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                                    bool pUseDiagramSettings = false) const = 0;
  virtual xml::Node GetDescription(const xml::Node& oEntityXml) const = 0;
  virtual xml::Node GetDocumentation(const xml::Node& oEntityXml) const = 0;
  virtual xml::Node GetExtendedDocumentation(const xml::Node& oEntityXml) const = 0;
  virtual xml::Node GetLinkDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                         const std::string& pTypeLink) const = 0;
  virtual xml::Node GetLinkExtendedDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                                 const std::string& pTypeLink) const = 0;
  virtual xml::Node GetLinkDescription(const xml::Node& oEntityXml, int32_t pLinkId,
                                       const std::string& pTypeLink) const = 0;
  virtual std::string GetLinkType(const xml::Node& pEntityXML, int32_t pLinkId) const = 0;
  virtual int32_t GetLinkStateId(const xml::Node& pEntityXML, int32_t pLinkId,
                                 const std::string& pLinkType) const = 0;
  virtual int32_t GetLinkConditionId(const xml::Node& pEntityXML, int32_t pLinkId,
                                     const std::string& pLinkType) const = 0;
  virtual void SetLinkShowTextStatus(const xml::Node& pEntityXML, int32_t pLinkId,
                                     const std::string& pLinkType, int32_t pShowStatus) const = 0;
  virtual int32_t GetLinkShowTextStatus(const xml::Node& pEntityXML, int32_t pLinkId,
                                        const std::string& pLinkType) const = 0;
  virtual int32_t GetSubProId(const xml::Node& pEntityXML) const = 0;
  virtual int32_t GetActId(const xml::Node& pEntityXML) const = 0;
  virtual int32_t GetStateId(const xml::Node& pEntityXML) const = 0;
  virtual std::string GetToolTipText(const xml::Node& oEntityXml) const = 0;
  virtual int32_t GetSubNetId(const xml::Node& pEntity) const = 0;
  virtual void RemoveOutputLink(const xml::Node& pEntity, int32_t plId) const = 0;
  // A new entity of the kind, placed from the drop point by the kind's rule; not yet in a net.
  virtual xml::Node Create(const std::string& pEntitiesPath, int32_t pId, int32_t px, int32_t py,
                           const xml::Node& pDocLangs,
                           const std::string& pTakeTextFromGraphic = "") const = 0;
  virtual std::unique_ptr<cLinkGraphic> MakeNewGraphicLink(const std::string& pType) const = 0;
  virtual void SaveChanges(const xml::Node& pEntity, const diagram::FlowDiagram& pAddflow,
                           const std::string& pEntitiesPatternPath) const = 0;
  // A negative id leaves its element unchanged.
  virtual void SetEntityBusinessProcessData(const xml::Node& pEntityXML, int32_t pSubProId = -1,
                                            int32_t pActId = -1, int32_t pSttId = -1) const = 0;
  virtual void SetLinkBusinessProcessData(const xml::Node& pEntityXML, int32_t pLinkId,
                                          const std::string& pLinkType, int32_t pSttId,
                                          int32_t pConditionId) const = 0;
  virtual void SetIndex(const xml::Node& pEntity, int32_t pIndex) const = 0;
  virtual void SetSubNetId(const xml::Node& pEntity, int32_t pSubNetId) const = 0;
  virtual void SetEntityParentId(const xml::Node& pEntity, int32_t pEntityParentId) const = 0;
  virtual void SetShowTextValue(const xml::Node& pEntity, int32_t pShowText) const = 0;
  virtual int32_t GetShowTextValue(const xml::Node& pEntity) const = 0;
  virtual int32_t GetEntityParentId(const xml::Node& pEntity) const = 0;
};
