#include "answer_document.h"

namespace repo {

xml::Node AnswerRoot(const std::string& pText) {
  xml::Document document;
  if (!document.loadXML(pText)) return {};
  return document.documentElement();
}

}  // namespace repo
