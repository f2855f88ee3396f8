#pragma once

#include <cstdint>
#include <memory>

#include "cPosSubProcess.h"
#include "keyed_items.h"

// The post-sub-processes of an activity: the `SubProcess` links of its `PosSubProcesses`
// element, keyed by `SubProId`.
class cPosSubProcesses {
 public:
  bool ExistSubProcess(int32_t pSubProId);
  model::Collection<cPosSubProcess> GetPosSubProcessAsCollection();
  bool AddPosSubProcess(const std::shared_ptr<cPosSubProcess>& pPosSubProcess);
  bool DeletePosSubProcess(int32_t pSubProId);
  std::shared_ptr<cPosSubProcess> GetPosSubProcess(int32_t pSprId);
  void SetPosSubProcessesXML(const xml::Node& pXmlPosSubProcesses);
  // Empties the container: every child node goes, of any kind.
  bool DeleteAllPosSubProcess();

 private:
  model::KeyedItems<cPosSubProcess, &cPosSubProcess::SetPosSubProcessXML> items_{"SubProcess", "SubProId"};
};
