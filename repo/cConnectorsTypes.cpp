#include "cConnectorsTypes.h"

#include "answer_document.h"

void cConnectorsTypes::SetConnectorsTypesXML(const std::string& pText) { mRoot = repo::AnswerRoot(pText); }
