#include "cProcesses.h"

#include "answer_document.h"

void cProcesses::SetProcessesXML(const std::string& pText) { mRoot = repo::AnswerRoot(pText); }
