#pragma once

#include <string>

#include "answer_view.h"

// A read-only view of one category of the function library (a `Category` element, held live):
// the element's own text is the category.
class cCategory : public repo::AnswerView {
 public:
  void SetCategoryXML(const xml::Node& pCategoryXML) { bind(pCategoryXML); }
  // The text content of the `Category` element.
  std::string GetDescription() const;
};
