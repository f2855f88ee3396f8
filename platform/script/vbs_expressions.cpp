// The expressions of the VBScript check. Only whether an expression is well formed matters here,
// not how its operators group, so an expression is read as a flat row of operands joined by
// binary operators, each with any number of prefix operators; only parentheses nest.

#include "vbs_errors.h"
#include "vbs_parser.h"

namespace script {

namespace {

constexpr std::string_view kBinaryWords[] = {"and", "or", "xor", "eqv", "imp", "mod", "is"};

}  // namespace

bool VbsParser::atBinaryOperator() const {
  const Token& token = peek();
  if (token.kind == TokenKind::Operator) {
    const std::string_view text = code_.substr(token.offset, token.length);
    return text != "(" && text != ")" && text != "," && text != ".";
  }
  for (std::string_view word : kBinaryWords)
    if (isWord(token, word)) return true;
  return false;
}

void VbsParser::expression() {
  for (;;) {
    while (atWord("not") || atOperator('-') || atOperator('+')) take();
    operand();
    if (!atBinaryOperator()) return;
    take();
  }
}

void VbsParser::operand() {
  const Token& token = peek();
  switch (token.kind) {
    case TokenKind::Number:
    case TokenKind::String:
    case TokenKind::Date:
      take();
      return;
    default:
      break;
  }
  for (std::string_view literal : {"true", "false", "nothing", "null", "empty"})
    if (isWord(token, literal)) return void(take());
  if (isWord(token, "new")) {
    take();
    return void(expectName());
  }
  if (atOperator('(')) {
    enter();
    take();
    expression();
    expectOperator(')', kVbsExpectedCloseParen);
    --depth_;
    return void(postfix({}));
  }
  if (atReference()) {
    return void(reference());
  }
  fail(kVbsExpectedExpression);
}

// A name, `Me` or (inside With) a leading `.member`, followed by any row of `.member` and
// argument lists. Tells whether the last part was an argument list, where it began and how many
// arguments it held.
VbsParser::ReferenceEnd VbsParser::reference() {
  if (!atOperator('.'))
    take();
  else if (withs_ == 0)
    fail(kVbsSyntaxError);
  return postfix({});
}

VbsParser::ReferenceEnd VbsParser::postfix(ReferenceEnd end) {
  for (;;) {
    if (atOperator('.')) {
      take();
      const Token& member = peek();
      if (member.kind != TokenKind::Identifier && member.kind != TokenKind::Keyword)
        fail(kVbsExpectedIdentifier);
      take();
      end.inParens = false;
    } else if (atOperator('(')) {
      end.parenStart = current_;
      enter();
      take();
      end.arguments = atOperator(')') ? 0 : arguments();
      expectOperator(')', kVbsExpectedCloseParen);
      --depth_;
      end.inParens = true;
    } else {
      return end;
    }
  }
}

// Arguments separated by commas, any of them left out (`f(1, , 3)`); answers how many.
int VbsParser::arguments() {
  int count = 1;
  for (;;) {
    if (!atOperator(',') && !atOperator(')')) expression();
    if (!atOperator(',')) return count;
    take();
    ++count;
  }
}

void VbsParser::argumentsWithoutParens() {
  for (;;) {
    if (!atOperator(',')) expression();
    if (!atOperator(',')) return;
    take();
  }
}

// A statement that starts with a reference: an assignment, a call with its arguments in
// parentheses of one argument at most, or a call with its arguments after the name.
void VbsParser::callOrAssignment() {
  const ReferenceEnd end = reference();
  if (atOperator('=')) {
    take();
    return expression();
  }
  if (atStatementEnd()) {
    if (end.inParens && end.arguments > 1) failAt(kVbsParenthesesOnSubCall, tokens_[end.parenStart].offset);
    return;
  }
  // The last argument list belongs to the first argument: `Foo (1) + 2, 3`.
  if (end.inParens) current_ = end.parenStart;
  argumentsWithoutParens();
}

}  // namespace script
