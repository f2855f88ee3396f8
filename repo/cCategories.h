#pragma once

#include <string>

#include "answer_view.h"

class cCategory;

// A read-only view of the categories of the function library: the root element of the
// server's answer, held live; its `Category` children are the categories.
class cCategories : public repo::AnswerView {
 public:
  // One new view for each `Category` child, in document order; 91 when the answer did not parse.
  model::Collection<cCategory> GetCategoriesAsCollection() const;
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetCategoriesXML(const std::string& pText);
};
