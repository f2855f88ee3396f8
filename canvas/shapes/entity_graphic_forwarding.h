#pragma once

#include <string_view>

#include "shapes/cEntityGraphic.h"

namespace VireoCanvas {

// A shape kind and the few places where its class departs from plain forwarding.
struct ShapeKind {
  std::string_view className;   // names the class in error locations
  std::string_view kind;        // the entity `Type`, the template's name and the node's `Tag`
  bool centred = true;          // Create puts the shape's centre on the drop point
  bool blankStartText = false;  // Create with an exactly empty text leaves the default text empty
  bool processIds = true;       // false: the process-model ids read 0 and are never written
  bool refinesNet = false;      // ChangeDescription asks for the refined net to be retitled
  bool ownSubNetId = false;     // GetSubNetId reads `SubNetId` itself, not through the shared routine
};

// What every shape class shares: each operation is one call of the shared shape or link routine
// of the same name, with the kind passed by `Create` and `Draw`, and the kind's departures.
// Errors leave with the class's location (" cEntityGraphicActivity.cEntityGraphic_Create() ").
class EntityGraphicForwarding : public cEntityGraphic {
 public:
  explicit EntityGraphicForwarding(const ShapeKind& kind) : kind_(kind) {}

  const ShapeKind& shapeKind() const { return kind_; }

  bool ChangeDescription(const xml::Node& oEntityXml, const xml::Node& oNodeTextXML,
                         diagram::FlowNode* oNodeFlow) const override;
  bool ChangeLinkDescription(const xml::Node& oEntityXml, const xml::Node& oNodeTextXML, int32_t pLinkId,
                             const std::string& pLinkType, diagram::FlowLink* oLinkFlow) const override;
  void Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
            bool pUseDiagramSettings) const override;
  void DrawLinks(diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                 bool pUseDiagramSettings) const override;
  void AddOutputLink(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                     diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                     bool pUseDiagramSettings) const override;
  void AddOutputLinkByPaste(const xml::Node& pEntitySrc, const xml::Node& pEntityDst, int32_t pLinkId,
                            diagram::FlowDiagram& pAddflow, const std::string& pPatternPath,
                            bool pUseDiagramSettings) const override;
  xml::Node GetDescription(const xml::Node& oEntityXml) const override;
  xml::Node GetDocumentation(const xml::Node& oEntityXml) const override;
  xml::Node GetExtendedDocumentation(const xml::Node& oEntityXml) const override;
  xml::Node GetLinkDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                 const std::string& pTypeLink) const override;
  xml::Node GetLinkExtendedDocumentation(const xml::Node& oEntityXml, int32_t pLinkId,
                                         const std::string& pTypeLink) const override;
  xml::Node GetLinkDescription(const xml::Node& oEntityXml, int32_t pLinkId,
                               const std::string& pTypeLink) const override;
  std::string GetLinkType(const xml::Node& pEntityXML, int32_t pLinkId) const override;
  int32_t GetLinkStateId(const xml::Node& pEntityXML, int32_t pLinkId,
                         const std::string& pLinkType) const override;
  int32_t GetLinkConditionId(const xml::Node& pEntityXML, int32_t pLinkId,
                             const std::string& pLinkType) const override;
  void SetLinkShowTextStatus(const xml::Node& pEntityXML, int32_t pLinkId, const std::string& pLinkType,
                             int32_t pShowStatus) const override;
  int32_t GetLinkShowTextStatus(const xml::Node& pEntityXML, int32_t pLinkId,
                                const std::string& pLinkType) const override;
  int32_t GetSubProId(const xml::Node& pEntityXML) const override;
  int32_t GetActId(const xml::Node& pEntityXML) const override;
  int32_t GetStateId(const xml::Node& pEntityXML) const override;
  std::string GetToolTipText(const xml::Node& oEntityXml) const override;
  int32_t GetSubNetId(const xml::Node& pEntity) const override;
  void RemoveOutputLink(const xml::Node& pEntity, int32_t plId) const override;
  xml::Node Create(const std::string& pEntitiesPath, int32_t pId, int32_t px, int32_t py,
                   const xml::Node& pDocLangs, const std::string& pTakeTextFromGraphic) const override;
  std::unique_ptr<cLinkGraphic> MakeNewGraphicLink(const std::string& pType) const override;
  void SaveChanges(const xml::Node& pEntity, const diagram::FlowDiagram& pAddflow,
                   const std::string& pEntitiesPatternPath) const override;
  void SetEntityBusinessProcessData(const xml::Node& pEntityXML, int32_t pSubProId, int32_t pActId,
                                    int32_t pSttId) const override;
  void SetLinkBusinessProcessData(const xml::Node& pEntityXML, int32_t pLinkId, const std::string& pLinkType,
                                  int32_t pSttId, int32_t pConditionId) const override;
  void SetIndex(const xml::Node& pEntity, int32_t pIndex) const override;
  void SetSubNetId(const xml::Node& pEntity, int32_t pSubNetId) const override;
  void SetEntityParentId(const xml::Node& pEntity, int32_t pEntityParentId) const override;
  void SetShowTextValue(const xml::Node& pEntity, int32_t pShowText) const override;
  int32_t GetShowTextValue(const xml::Node& pEntity) const override;
  int32_t GetEntityParentId(const xml::Node& pEntity) const override;

 private:
  template <class Body>
  decltype(auto) run(const char* operation, Body&& body) const;
  std::string kindText() const { return std::string(kind_.kind); }

  ShapeKind kind_;
};

}  // namespace VireoCanvas
