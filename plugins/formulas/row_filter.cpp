#include "row_filter.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "com/com_error.h"
#include "com/convert.h"

namespace VireoFormulas {

namespace {

using Op = FilterCondition::Op;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && com::LCase(text.substr(0, prefix.size())) == com::LCase(prefix);
}

// Reads one expression from left to right; every refusal names the place it stopped at.
class FilterParser {
 public:
  FilterParser(std::string_view text, const std::vector<RowField>& fields) : text_(text), fields_(fields) {}

  std::vector<FilterCondition> parse() {
    std::vector<FilterCondition> conditions;
    skipBlanks();
    if (atEnd()) return conditions;
    for (;;) {
      conditions.push_back(condition());
      skipBlanks();
      if (atEnd()) return conditions;
      if (!word("and")) refuse("\"and\" expected");
      skipBlanks();
    }
  }

 private:
  FilterCondition condition() {
    FilterCondition result;
    result.field = field();
    skipBlanks();
    result.op = op();
    skipBlanks();
    const RowField& field = fields_[result.field];
    if (field.type == RowFieldType::BigInt) {
      if (result.op == Op::Like) refuse("\"Like\" needs a text field");
      result.value = number();
    } else if (result.op == Op::Like) {
      likePattern(quoted(), result);
    } else {
      result.value = com::LCase(quoted());
    }
    return result;
  }

  size_t field() {
    if (peek() == '[') {
      const size_t close = text_.find(']', pos_);
      if (close == std::string_view::npos) refuse("\"]\" expected");
      const std::string_view name = text_.substr(pos_ + 1, close - pos_ - 1);
      for (size_t i = 0; i < fields_.size(); ++i)
        if (com::LCase(fields_[i].name) == com::LCase(name)) {
          pos_ = close + 1;
          return i;
        }
      refuse("unknown field");
    }
    std::optional<size_t> best;
    for (size_t i = 0; i < fields_.size(); ++i) {
      const std::string& name = fields_[i].name;
      if (!StartsWithNoCase(text_.substr(pos_), name)) continue;
      const size_t after = pos_ + name.size();
      const bool ends = after == text_.size() || IsBlank(text_[after]) ||
                        std::string_view("=<>").find(text_[after]) != std::string_view::npos;
      if (ends && (!best || name.size() > fields_[*best].name.size())) best = i;
    }
    if (!best) refuse("unknown field");
    pos_ += fields_[*best].name.size();
    return *best;
  }

  Op op() {
    static constexpr std::pair<std::string_view, Op> kSymbols[] = {
        {"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual}, {"<>", Op::NotEqual}, {"=", Op::Equal},
        {"<", Op::Less},         {">", Op::Greater}};
    for (const auto& [symbol, op] : kSymbols)
      if (text_.substr(pos_).starts_with(symbol)) {
        pos_ += symbol.size();
        return op;
      }
    if (word("like")) return Op::Like;
    refuse("operator expected");
  }

  int64_t number() {
    int64_t value = 0;
    const char* begin = text_.data() + pos_;
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
    if (error == std::errc::result_out_of_range) refuse("number too large");
    if (error != std::errc() || end == begin) refuse("number expected");
    pos_ += static_cast<size_t>(end - begin);
    return value;
  }

  std::string quoted() {
    if (peek() != '\'') refuse("quoted text expected");
    std::string value;
    for (++pos_; pos_ < text_.size(); ++pos_) {
      if (text_[pos_] != '\'') {
        value += text_[pos_];
      } else if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
        value += '\'';
        ++pos_;
      } else {
        ++pos_;
        return value;
      }
    }
    refuse("closing quote expected");
  }

  void likePattern(std::string pattern, FilterCondition& result) {
    auto isWildcard = [](char c) { return c == '*' || c == '%'; };
    result.anyBefore = !pattern.empty() && isWildcard(pattern.front());
    if (result.anyBefore) pattern.erase(0, 1);
    result.anyAfter = !pattern.empty() && isWildcard(pattern.back());
    if (result.anyAfter) pattern.pop_back();
    if (pattern.find_first_of("*%") != std::string::npos)
      refuse("wildcards only at the start or the end of a pattern");
    result.value = com::LCase(pattern);
  }

  // Takes `keyword` (any case) when it stands on its own at the current place.
  bool word(std::string_view keyword) {
    if (!StartsWithNoCase(text_.substr(pos_), keyword)) return false;
    const size_t after = pos_ + keyword.size();
    if (after < text_.size() && !IsBlank(text_[after]) && text_[after] != '\'') return false;
    pos_ = after;
    return true;
  }

  void skipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }

  [[noreturn]] void refuse(const std::string& what) const {
    throw com::ComError(com::kInvalidProcedureCall, "Filter: " + what + " at position " +
                                                        std::to_string(pos_ + 1) + " of \"" +
                                                        std::string(text_) + "\"");
  }

  std::string_view text_;
  const std::vector<RowField>& fields_;
  size_t pos_ = 0;
};

template <class T>
bool Compare(const T& left, Op op, const T& right) {
  switch (op) {
    case Op::Equal:
      return left == right;
    case Op::Less:
      return left < right;
    case Op::Greater:
      return left > right;
    case Op::LessOrEqual:
      return left <= right;
    case Op::GreaterOrEqual:
      return left >= right;
    case Op::NotEqual:
      return left != right;
    case Op::Like:
      break;
  }
  return false;
}

bool MatchesLike(const std::string& text, const FilterCondition& condition) {
  const std::string& pattern = std::get<std::string>(condition.value);
  if (condition.anyBefore && condition.anyAfter) return text.find(pattern) != std::string::npos;
  if (condition.anyBefore) return text.ends_with(pattern);
  if (condition.anyAfter) return text.starts_with(pattern);
  return text == pattern;
}

}  // namespace

std::vector<FilterCondition> ParseFilter(const std::string& expression, const std::vector<RowField>& fields) {
  return FilterParser(expression, fields).parse();
}

bool Meets(const FilterCondition& condition, const RowValues& row) {
  const RowValue& cell = row.at(condition.field);
  if (const int64_t* number = std::get_if<int64_t>(&cell))
    return Compare(*number, condition.op, std::get<int64_t>(condition.value));
  const std::string text = com::LCase(std::get<std::string>(cell));
  if (condition.op == Op::Like) return MatchesLike(text, condition);
  return Compare(text, condition.op, std::get<std::string>(condition.value));
}

}  // namespace VireoFormulas
