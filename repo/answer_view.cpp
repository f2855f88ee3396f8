#include "answer_view.h"

#include "com/convert.h"

namespace repo {

void AnswerView::CheckAnswer(std::shared_ptr<const AnswerCheck> pCheck) {
  check_ = std::move(pCheck);
  checkNumbers();
}

void AnswerView::missing(std::string_view path) const {
  if (check_) check_->Missing(path);
  com::Raise(com::kObjectNotSet);
}

const xml::Node& AnswerView::held() const {
  if (!node()) missing(name_);
  return node();
}

xml::Node AnswerView::fieldAt(std::string_view path) const {
  const xml::Node found = path.empty() ? held() : held().selectSingleNode(path);
  if (!found) missing(path);
  return found;
}

std::string AnswerView::textAt(const char* location, std::string_view path) const {
  return com::WithLocation(location, [&] { return fieldAt(path).text(); });
}

int32_t AnswerView::longAt(const char* location, std::string_view path) const {
  return com::WithLocation(location, [&] {
    const std::string text = fieldAt(path).text();
    return check_ ? check_->Whole(path, text) : com::ToLong(text);
  });
}

std::string AnswerView::numberTextAt(const char* location, std::string_view path) const {
  return com::WithLocation(location, [&] {
    std::string text = fieldAt(path).text();
    if (check_) check_->Number(path, text);
    return text;
  });
}

void AnswerView::checkPresent(std::initializer_list<Typed> values) const {
  for (const Typed& value : values) {
    if (!optionalField(value.path)) continue;
    if (value.kind == Kind::Whole)
      longAt("", value.path);
    else
      numberTextAt("", value.path);
  }
}

void AnswerView::checkBelow(const AnswerView* pView) {
  if (pView) pView->checkNumbers();
}

}  // namespace repo
