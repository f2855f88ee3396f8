#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/xml.h"

class cBusinessProcess;
namespace diagram {
class FlowNode;
}

namespace VireoStudio {

// What a copy of shapes carries on the clipboard beside the diagram's items, so that a paste
// gives them back whole: one `ModelPart` element of the diagram payload, which the diagram's own
// reader passes over.
//
//   <ModelPart Source="(the copying document's mark)" NetId="(the net copied from)">
//     <Entities>  the copied shapes' entities as the net holds them
//     <Nets>      the sub-net of each copied refined activity that a deletion takes with it, and
//                 every net below it
//     <Activities> <States> <SubProcesses>  the model objects those entities stand for (a
//                 sub-process with the state that stands for it)
//     <Attributes>  the process's attributes those model objects name
//     <Rights>    <Profile><PrfId/><Entity/>...</Profile>: each profile's rights on those entities
//     <MenuItems> <Profile><PrfId/><MenuItem/>...</Profile>: each profile's menu items of those
//                 activities, without the items below them
//   </ModelPart>
class CarriedModel {
 public:
  // What `pShapes` of the net `pNet` carry; `pSource` marks the document they come from.
  static CarriedModel Gather(const xml::Node& pNets, const xml::Node& pNet, cBusinessProcess& pProcess,
                             const std::vector<diagram::FlowNode*>& pShapes, const std::string& pSource);
  // The part a clipboard payload carries; none when it carries none or is no XML.
  static std::optional<CarriedModel> Of(std::string_view pPayload);
  // `pPayload` with this part in it, in place of one it carried before; the payload itself when
  // it is no XML.
  std::string Into(std::string_view pPayload) const;

  const std::string& Source() const { return source_; }
  int32_t NetId() const { return netId_; }
  // The container of the layout above of that name (`Entities`, `Nets`, `Activities`, ...).
  xml::Node Container(std::string_view pName) const;
  // The copied shape's entity of the id; null when the part holds none.
  xml::Node Entity(int32_t pEntityId) const;
  // The model object the part holds for an entity it carries; null for none.
  xml::Node ModelObjectOf(const xml::Node& pEntity) const;

 private:
  explicit CarriedModel(xml::Document pDocument);

  xml::Document document_;
  std::string source_;
  int32_t netId_ = 0;
};

}  // namespace VireoStudio
