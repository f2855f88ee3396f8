#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cSubProcess.h"
#include "keyed_items.h"

// The sub-processes of a business process: the `SubProcess` items of its `SubProcesses`
// element, keyed by `SubProId`. New ids come from the process's entity counter, not from here.
class cSubProcesses {
 public:
  bool ExistSubProcess(const std::string& pSubProId);
  model::Collection<cSubProcess> GetSubProcessesAsCollection();
  bool AddSubProcess(const std::shared_ptr<cSubProcess>& pSubProcess);
  bool DeleteSubProcess(int32_t pSubProId);
  std::shared_ptr<cSubProcess> GetSubProcess(const std::string& pSubProId);
  // The first sub-process whose `SubProcessStateId` is the text of `pSttId`, or none. The items
  // stay indexed by that id, so asking costs the same however many sub-processes there are.
  std::shared_ptr<cSubProcess> GetSubProcessOfState(int32_t pSttId);
  bool ModifySubProcess(const std::shared_ptr<cSubProcess>& pSubProcess);
  void SetSubProcessesXML(const xml::Node& pXmlSubProcesses);

 private:
  model::KeyedItems<cSubProcess, &cSubProcess::SetSubProcessXML> items_{"SubProcess", "SubProId"};
};
