/*
 * Passes each request on to one keyed list that works on the SubProcess elements of a container.
 * SetSubProcessesXML hands the list that container, so it comes before the other calls. Numeric
 * ids are turned into text before a lookup, because the list matches keys as text.
 */
#include "cSubProcesses.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cSubProcesses::ExistSubProcess(const std::string& pSubProId) {
  return WithLocation(" cSubProcesses.ExistSubProcess() ", [&] { return items_.exists(pSubProId); });
}

model::Collection<cSubProcess> cSubProcesses::GetSubProcessesAsCollection() {
  return WithLocation(" cSubProcesses.GetSubProcessesAsCollection() ", [&] { return items_.all(); });
}

bool cSubProcesses::AddSubProcess(const std::shared_ptr<cSubProcess>& pSubProcess) {
  return WithLocation(" cSubProcesses.AddSubProcess() ", [&] {
    items_.add(model::Need(pSubProcess).GetXMLNode());
    return true;
  });
}

// Returns true whenever nothing is raised, so the result does not tell whether a sub-process with
// this id was there.
bool cSubProcesses::DeleteSubProcess(int32_t pSubProId) {
  return WithLocation(" cSubProcesses.DeleteSubProcess() ", [&] {
    items_.removeFirst(com::ToText(pSubProId));
    return true;
  });
}

std::shared_ptr<cSubProcess> cSubProcesses::GetSubProcess(const std::string& pSubProId) {
  return WithLocation(" cSubProcesses.GetSubProcess() ", [&] { return items_.get(pSubProId); });
}

std::shared_ptr<cSubProcess> cSubProcesses::GetSubProcessOfState(int32_t pSttId) {
  return WithLocation(" cSubProcesses.GetSubProcessOfState() ", [&] {
    const std::string sttId = com::ToText(pSttId);
    // This lookup names its own key child, so SubProId, the list's usual key, plays no part in it.
    return items_.get({xml::Key{"SubProcessStateId", sttId}});
  });
}

bool cSubProcesses::ModifySubProcess(const std::shared_ptr<cSubProcess>& pSubProcess) {
  return WithLocation(" cSubProcesses.ModifySubProcess() ", [&] {
    cSubProcess& subProcess = model::Need(pSubProcess);
    xml::Node element = subProcess.GetXMLNode();
    // The item to replace is found by the id the object holds now. If an object was read with id 4
    // and then given id 6, item 6 is looked for and not item 4.
    items_.modify(element, com::ToText(subProcess.GetSubProId()));
    return true;
  });
}

void cSubProcesses::SetSubProcessesXML(const xml::Node& pXmlSubProcesses) {
  WithLocation(" cSubProcesses.SetSubProcessesXML() ", [&] { items_.setContainer(pXmlSubProcesses); });
}
