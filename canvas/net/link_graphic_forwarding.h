#pragma once

#include <string>
#include <string_view>

#include "net/cLinkGraphic.h"

namespace VireoCanvas {

// What both link classes share: every operation is one call of the shared link routine of the
// same name, with the class's kind string passed by `Create` and `Draw`. Errors leave with the
// class's location (" cGraphicLinkCommon.cLinkGraphic_Create() ").
class LinkGraphicForwarding : public cLinkGraphic {
 public:
  void ChangeDescription(const xml::Node& pLink, const xml::Node& pTextXML,
                         diagram::FlowLink* oLinkFlow) const override;
  xml::Node Create(const std::string& pEntitiesPath, int32_t pId, int32_t pDstId) const override;
  void Draw(int32_t pEntityId, const xml::Node& pLink, diagram::FlowDiagram& pAddflow,
            bool pUseDiagramSettings) const override;
  int32_t GetStateId(const xml::Node& pLink) const override;
  int32_t GetConditionId(const xml::Node& pLink) const override;
  void SaveChanges(const xml::Node& pLink, const diagram::FlowLink& pLinkFlow,
                   const std::string& pEntitiesPatternPath) const override;
  xml::Node GetDocumentation(const xml::Node& pLink) const override;
  xml::Node GetExtendedDocumentation(const xml::Node& pLink) const override;
  xml::Node GetDescription(const xml::Node& pLink) const override;
  int32_t GetShowTextStatus(const xml::Node& pLink) const override;
  void SetShowTextStatus(const xml::Node& pLink, int32_t pShowText) const override;
  void SetLinkBusinessProcessData(const xml::Node& pLink, int32_t pSttId,
                                  int32_t pConditionId) const override;

 protected:
  LinkGraphicForwarding(std::string_view className, std::string_view kind)
      : className_(className), kind_(kind) {}

 private:
  template <class Body>
  decltype(auto) run(const char* operation, Body&& body) const;

  std::string_view className_;
  std::string_view kind_;
};

}  // namespace VireoCanvas
