#pragma once

#include <cstdint>
#include <memory>

#include "cReportEntities.h"
#include "node_wrapper.h"

// One net chosen for a report filter: a wrapper over a `Net` row with the shapes chosen in it
// (`Entities`), its position in the generated document (`Order`) and the graph's `NetId`.
class cReportNet : public model::NodeWrapper {
 public:
  // The shapes of the bound net; replaced at every binding.
  std::shared_ptr<cReportEntities> oEntities;

  // Binds to a new `Net` (`Entities` empty, `Order` 0, `NetId` empty), outside any document
  // tree.
  void Create();
  int32_t GetNetId();
  xml::Node GetNetXML();
  int32_t GetOrder();
  void SetNetId(int32_t pNetId);
  void SetNetXML(const xml::Node& pXmlNet);
  void SetOrder(int32_t pOrder);

 private:
  void MakeCollections();
};
