#include "answer_view.h"

namespace repo {

std::string AnswerView::textAt(const char* location, std::string_view path) const {
  return com::WithLocation(location, [&] { return getText(path); });
}

int32_t AnswerView::longAt(const char* location, std::string_view path) const {
  return com::WithLocation(location, [&] { return getLong(path); });
}

}  // namespace repo
