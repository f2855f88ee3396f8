#include "cCategories.h"

#include "answer_document.h"
#include "cCategory.h"

model::Collection<cCategory> cCategories::GetCategoriesAsCollection() const {
  return viewsOf<cCategory, &cCategory::SetCategoryXML>(" cCategories.GetCategoriesAsCollection() ",
                                                        "Category");
}

void cCategories::SetCategoriesXML(const std::string& pText) { bind(repo::AnswerRoot(pText)); }
