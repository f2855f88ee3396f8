#include "cOrganizations.h"

#include "answer_document.h"

void cOrganizations::SetOrganizationsXML(const std::string& pText) { mRoot = repo::AnswerRoot(pText); }
