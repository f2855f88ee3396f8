#include "cConnectors.h"

#include "answer_document.h"

void cConnectors::SetConnectorsXML(const std::string& pText) { mRoot = repo::AnswerRoot(pText); }
