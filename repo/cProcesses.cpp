#include "cProcesses.h"

#include "answer_document.h"
#include "cProcess.h"

model::Collection<cProcess> cProcesses::GetProcessesAsCollection() const {
  return viewsOf<cProcess, &cProcess::SetProcessXML>(" cProcesses.GetProcessesAsCollection() ", "Process");
}

void cProcesses::checkNumbers() const { checkEach(GetProcessesAsCollection()); }

void cProcesses::SetProcessesXML(const std::string& pText) { bind(repo::AnswerRoot(pText)); }
