/*
 * Manages the links from one activity to the sub-processes that follow it, passing each call to
 * items_ with the sub-process id converted to text as the key. SetPosSubProcessesXML supplies the
 * container, so it comes before the lookups and edits.
 */
#include "cPosSubProcesses.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cPosSubProcesses::ExistSubProcess(int32_t pSubProId) {
  return WithLocation(" cPosSubProcesses.ExistSubProcess() ",
                      [&] { return items_.exists(com::ToText(pSubProId)); });
}

model::Collection<cPosSubProcess> cPosSubProcesses::GetPosSubProcessAsCollection() {
  return WithLocation(" cPosSubProcesses.GetPosSubProcessAsCollection() ", [&] { return items_.all(); });
}

bool cPosSubProcesses::AddPosSubProcess(const std::shared_ptr<cPosSubProcess>& pPosSubProcess) {
  return WithLocation(" cPosSubProcesses.AddPosSubProcess() ", [&] {
    // Need rejects a null pointer before its node is read. The link should already carry its
    // SubProId, the field later lookups match on.
    items_.add(model::Need(pPosSubProcess).GetXMLNode());
    return true;
  });
}

bool cPosSubProcesses::DeletePosSubProcess(int32_t pSubProId) {
  return WithLocation(" cPosSubProcesses.DeletePosSubProcess() ", [&] {
    items_.removeFirst(com::ToText(pSubProId));
    return true;
  });
}

std::shared_ptr<cPosSubProcess> cPosSubProcesses::GetPosSubProcess(int32_t pSprId) {
  return WithLocation(" cPosSubProcesses.GetPosSubProcess() ",
                      [&] { return items_.get(com::ToText(pSprId)); });
}

void cPosSubProcesses::SetPosSubProcessesXML(const xml::Node& pXmlPosSubProcesses) {
  WithLocation(" cPosSubProcesses.SetPosSubProcessesXML() ",
               [&] { items_.setContainer(pXmlPosSubProcesses); });
}

bool cPosSubProcesses::DeleteAllPosSubProcess() {
  return WithLocation(" cPosSubProcesses.DeleteAllPosSubProcess() ", [&] {
    // Clears the content but keeps the container, so links can be added again without another
    // SetPosSubProcessesXML.
    items_.removeAll();
    return true;
  });
}
