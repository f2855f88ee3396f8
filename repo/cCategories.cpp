#include "cCategories.h"

#include "answer_document.h"

void cCategories::SetCategoriesXML(const std::string& pText) { mRoot = repo::AnswerRoot(pText); }
