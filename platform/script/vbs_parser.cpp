#include "vbs_parser.h"

#include <algorithm>

#include "vbs_errors.h"

namespace script {

namespace {

// Deeper nesting of blocks and parentheses than this is refused: no real script comes near it,
// and it keeps the reading's recursion well inside any stack.
constexpr int kMaxDepth = 256;

// How a fault leaves the reading: thrown at the first error, caught by Check.
struct Stop {
  VbsFault fault;
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return lowered;
}

}  // namespace

std::optional<VbsFault> VbsParser::Check(std::string_view code) {
  VbsParser parser(code);
  try {
    parser.program();
  } catch (const Stop& stop) {
    return stop.fault;
  }
  return std::nullopt;
}

// Line continuations only join lines, so the reading never sees them.
VbsParser::VbsParser(std::string_view code) : code_(code) {
  for (const Token& token : VbsLexer::Tokenize(code))
    if (token.kind != TokenKind::Continuation || token.error) tokens_.push_back(token);
}

// The token at hand; reaching a faulty one stops the reading with its error, so errors come in
// the order of the text.
const Token& VbsParser::peek() const {
  const Token& token = tokens_[current_];
  if (token.error) failAt(token.error, token.errorOffset);
  return token;
}

const Token& VbsParser::peekNext() const {
  peek();
  return tokens_[std::min(current_ + 1, tokens_.size() - 1)];
}

const Token& VbsParser::take() {
  const Token& token = peek();
  if (token.kind != TokenKind::End) ++current_;
  return token;
}

bool VbsParser::isWord(const Token& token, std::string_view lowered) const {
  return token.kind == TokenKind::Keyword && SameWord(code_.substr(token.offset, token.length), lowered);
}

bool VbsParser::atOperator(char symbol) const {
  const Token& token = peek();
  return token.kind == TokenKind::Operator && token.length == 1 && code_[token.offset] == symbol;
}

bool VbsParser::isName(const Token& token) const {
  return token.kind == TokenKind::Identifier || (token.kind == TokenKind::Keyword && !token.reserved);
}

// What a reference starts with: a name, `Me` or the `.` of a member inside With.
bool VbsParser::atReference() const { return isName(peek()) || atWord("me") || atOperator('.'); }

bool VbsParser::atLineEnd() const {
  const TokenKind kind = peek().kind;
  return kind == TokenKind::Newline || kind == TokenKind::Comment || kind == TokenKind::End;
}

bool VbsParser::atStatementEnd() const {
  return atLineEnd() || peek().kind == TokenKind::Colon || (inlineIfs_ > 0 && atWord("else"));
}

// The words that close a block, which end the statements of any block they stand in.
bool VbsParser::atTerminator() const {
  for (std::string_view word : {"end", "next", "loop", "wend", "else", "elseif", "case"})
    if (atWord(word)) return true;
  return false;
}

void VbsParser::fail(int number) const { failAt(number, tokens_[current_].offset); }

void VbsParser::failAt(int number, size_t offset) const { throw Stop{{number, offset}}; }

void VbsParser::expectWord(std::string_view lowered, int number) {
  if (!atWord(lowered)) fail(number);
  take();
}

void VbsParser::expectOperator(char symbol, int number) {
  if (!atOperator(symbol)) fail(number);
  take();
}

const Token& VbsParser::expectName() {
  if (!isName(peek())) fail(kVbsExpectedIdentifier);
  return take();
}

// Records a name declared in the scope at hand; a second declaration of it there is an error.
void VbsParser::declare(const Token& name) {
  std::set<std::string>& names = procedure_ == Procedure::None ? globalNames_ : localNames_;
  if (!names.insert(Lowered(code_.substr(name.offset, name.length))).second)
    failAt(kVbsNameRedefined, name.offset);
}

void VbsParser::requireStatementEnd() const {
  if (!atStatementEnd()) fail(kVbsExpectedEndOfStatement);
}

// One level deeper into blocks or parentheses; the caller restores `depth_` on the way out.
void VbsParser::enter() {
  if (++depth_ > kMaxDepth) fail(kVbsOutOfMemory);
}

}  // namespace script
