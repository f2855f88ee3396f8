// The statements of the VBScript check: the code, blocks, procedures, declarations and the
// control statements.

#include "vbs_errors.h"
#include "vbs_parser.h"

namespace script {

// The outer level ends only with the code: a closing word there is read as a statement, which
// reports it.
void VbsParser::program() {
  block();
  // Whatever `block` leaves before the end is a closing word, and `keywordStatement` fails on each
  // of those, so this call does not return normally.
  if (peek().kind != TokenKind::End) statement();
}

// Statements up to the end of the code or a word that closes a block, which the caller judges.
void VbsParser::block() {
  enter();
  // The outer level counts as 1, so a value above 1 means the reading is inside some block.
  ++blocks_;
  for (;;) {
    while (atLineEnd() || peek().kind == TokenKind::Colon) {
      // The end of the code also counts as a line end and `take` does not move past it, so without
      // this the loop would never finish.
      if (peek().kind == TokenKind::End) break;
      take();
    }
    if (peek().kind == TokenKind::End || atTerminator()) break;
    statement();
    // Keeps two statements from standing side by side without a line break or colon, and refuses
    // anything left over after a complete one.
    requireStatementEnd();
  }
  --blocks_;
  --depth_;
}

void VbsParser::statement() {
  const Token& first = peek();
  // Blank lines and comments are passed over in `block` and do not count, so Option may follow
  // them but no other statement.
  const bool wasFirst = !statementSeen_;
  statementSeen_ = true;
  if (isWord(first, "option")) {
    if (!wasFirst) fail(kVbsExpectedStatement);
    return optionStatement();
  }
  // `Me` is reserved but starts a reference, so it has to go past the keyword statements.
  if (first.kind == TokenKind::Keyword && first.reserved && !isWord(first, "me"))
    return keywordStatement(first);
  // `Let` is dropped only when a name follows: in `Let x = 1` it is the keyword, in `let = 1` it
  // is itself the name.
  if (isWord(first, "let") && isName(peekNext())) take();
  if (atReference()) return callOrAssignment();
  fail(kVbsExpectedStatement);
}

void VbsParser::keywordStatement(const Token& word) {
  if (isWord(word, "sub") || isWord(word, "function")) return procedure();
  if (isWord(word, "public") || isWord(word, "private")) return modifiedDeclaration();
  if (isWord(word, "dim")) return take(), declarations(true);
  if (isWord(word, "redim")) return redim();
  if (isWord(word, "const")) return constants();
  if (isWord(word, "erase")) return take(), void(expectName());
  if (isWord(word, "if")) return ifStatement();
  if (isWord(word, "select")) return selectStatement();
  if (isWord(word, "for")) return forStatement();
  if (isWord(word, "do")) return doStatement();
  if (isWord(word, "while")) return whileStatement();
  if (isWord(word, "with")) return withStatement();
  if (isWord(word, "set")) return setStatement();
  if (isWord(word, "call")) {
    take();
    if (!atReference()) fail(kVbsExpectedIdentifier);
    return void(reference());
  }
  if (isWord(word, "exit")) return exitStatement();
  if (isWord(word, "on")) return onErrorStatement();
  if (isWord(word, "stop")) return void(take());
  // `block` stops at closing words, so `Next` or `Loop` arrives here only where a statement was
  // required, as after a one-line `Then` or at the outer level.
  if (isWord(word, "next")) fail(kVbsUnexpectedNext);
  if (isWord(word, "loop")) fail(kVbsLoopWithoutDo);
  fail(kVbsExpectedStatement);
}

// Sub or Function: only at the outer level of the code, never inside another procedure or a block.
void VbsParser::procedure() {
  if (procedure_ != Procedure::None || blocks_ > 1) fail(kVbsSyntaxError);
  const bool isSub = atWord("sub");
  take();
  // Declared while `procedure_` is still None, so the procedure's name joins the global names and
  // clashes with a global variable of the same name.
  declare(expectName());
  procedure_ = isSub ? Procedure::Sub : Procedure::Function;
  // Each procedure starts with no local names, so two of them may both declare `i`. Parameters are
  // added after this, so `Dim a` inside `Sub f(a)` is a redefinition.
  localNames_.clear();
  if (atOperator('(')) parameters();
  requireStatementEnd();
  block();
  closeBlock(isSub ? "sub" : "function", isSub ? kVbsExpectedSub : kVbsExpectedFunction);
  procedure_ = Procedure::None;
}

void VbsParser::parameters() {
  take();
  if (atOperator(')')) return void(take());
  for (;;) {
    if (atWord("byval") || atWord("byref")) take();
    declare(expectName());
    // An empty pair of parentheses after the name, as in `a()`, is allowed; bounds are not.
    if (atOperator('(')) {
      take();
      expectOperator(')', kVbsExpectedCloseParen);
    }
    if (!atOperator(',')) break;
    take();
  }
  expectOperator(')', kVbsExpectedCloseParen);
}

// Names with optional bounds: `a`, `b()`, `c(2, 3)`.
void VbsParser::declarations(bool withBounds) {
  for (;;) {
    declare(expectName());
    if (withBounds && atOperator('(')) {
      take();
      if (!atOperator(')')) arguments();
      expectOperator(')', kVbsExpectedCloseParen);
    }
    if (!atOperator(',')) return;
    take();
  }
}

void VbsParser::redim() {
  take();
  if (atWord("preserve")) take();
  for (;;) {
    // The name is not passed to `declare`, so the same array can be resized repeatedly without a
    // redefinition error.
    expectName();
    expectOperator('(', kVbsExpectedOpenParen);
    arguments();
    expectOperator(')', kVbsExpectedCloseParen);
    if (!atOperator(',')) return;
    take();
  }
}

void VbsParser::constants() {
  take();
  for (;;) {
    declare(expectName());
    expectOperator('=', kVbsExpectedEquals);
    expression();
    if (!atOperator(',')) return;
    take();
  }
}

// Public or Private before a procedure, a constant or variables; only at the outer level.
void VbsParser::modifiedDeclaration() {
  if (procedure_ != Procedure::None || blocks_ > 1) fail(kVbsSyntaxError);
  const bool isPublic = atWord("public");
  take();
  // `Default` has this meaning only after Public; after Private it is read as a variable's name.
  if (isPublic && atWord("default")) {
    take();
    if (!atWord("sub") && !atWord("function")) fail(kVbsSyntaxError);
  }
  if (atWord("sub") || atWord("function")) return procedure();
  if (atWord("const")) return constants();
  declarations(true);
}

void VbsParser::ifStatement() {
  take();
  expression();
  expectWord("then", kVbsExpectedThen);
  // A comment counts as a line end, so `If x Then ' note` still opens the block form.
  if (!atLineEnd()) return inlineStatements();
  // Comes on top of the level that `block` takes, so each nested block If uses two levels of the
  // depth limit. One level is held across all branches, and each branch's own is given back when
  // its block ends.
  enter();
  block();
  while (atWord("elseif")) {
    take();
    expression();
    expectWord("then", kVbsExpectedThen);
    block();
  }
  if (atWord("else")) {
    take();
    block();
  }
  // After Else no further branch is looked for, so an ElseIf or second Else there fails for lack
  // of `End`.
  closeBlock("if", kVbsExpectedIf);
  --depth_;
}

// The one-line form: statements separated by colons, then perhaps Else and more, up to the line end.
void VbsParser::inlineStatements() {
  enter();
  // Lets `atStatementEnd` accept `Else`, so in `If a Then x = 1 Else x = 2` the first assignment
  // can end without a colon.
  ++inlineIfs_;
  for (bool inElse = false;;) {
    statement();
    requireStatementEnd();
    while (peek().kind == TokenKind::Colon) take();
    // Checked after the colons, so the line may end in one.
    if (atLineEnd()) break;
    if (atWord("else")) {
      if (inElse) fail(kVbsExpectedEndOfStatement);
      inElse = true;
      take();
      // An `Else` with nothing behind it on the line is accepted.
      if (atLineEnd()) break;
    }
  }
  --inlineIfs_;
  --depth_;
}

void VbsParser::selectStatement() {
  take();
  expectWord("case", kVbsExpectedCase);
  expression();
  requireStatementEnd();
  enter();
  for (;;) {
    while (atLineEnd() || peek().kind == TokenKind::Colon) {
      if (peek().kind == TokenKind::End) fail(kVbsExpectedEnd);
      take();
    }
    // Reached without a Case when the Select is empty, which is allowed.
    if (atWord("end")) break;
    expectWord("case", kVbsExpectedCase);
    if (atWord("else"))
      take();
    else
      arguments();
    requireStatementEnd();
    block();
    // Any other closing word, or the end of the code, is left for `closeBlock` to accept or
    // refuse.
    if (!atWord("case")) break;
  }
  closeBlock("select", kVbsExpectedSelect);
  --depth_;
}

void VbsParser::forStatement() {
  take();
  if (atWord("each")) {
    take();
    expectName();
    expectWord("in", kVbsExpectedIn);
    expression();
  } else {
    expectName();
    expectOperator('=', kVbsExpectedEquals);
    expression();
    expectWord("to", kVbsExpectedTo);
    expression();
    if (atWord("step")) take(), expression();
  }
  requireStatementEnd();
  // Raised only around the body, so `Exit For` is accepted there and refused once the loop is
  // closed.
  ++loopsFor_;
  block();
  --loopsFor_;
  // Nothing after `Next` is read here, so `Next i` fails when the enclosing block asks for the end
  // of the statement.
  expectWord("next", kVbsExpectedNext);
}

void VbsParser::doStatement() {
  take();
  const bool headed = atWord("while") || atWord("until");
  if (headed) take(), expression();
  // After a bare `Do` a condition was still possible, so the error names it; after a condition
  // only the end of the statement is missing.
  if (!atStatementEnd()) fail(headed ? kVbsExpectedEndOfStatement : kVbsExpectedWhileUntilOrEnd);
  ++loopsDo_;
  block();
  --loopsDo_;
  expectWord("loop", kVbsExpectedLoop);
  if (!atWord("while") && !atWord("until")) {
    if (!atStatementEnd()) fail(kVbsExpectedWhileUntilOrEnd);
    return;
  }
  // The condition may stand at the top or the bottom but not both, so `Do While a` closed by `Loop
  // Until b` fails at `Until`.
  if (headed) fail(kVbsExpectedEndOfStatement);
  take();
  expression();
}

void VbsParser::whileStatement() {
  take();
  expression();
  requireStatementEnd();
  block();
  expectWord("wend", kVbsExpectedWend);
}

void VbsParser::withStatement() {
  take();
  expression();
  requireStatementEnd();
  ++withs_;
  block();
  --withs_;
  closeBlock("with", kVbsExpectedWith);
}

void VbsParser::setStatement() {
  take();
  if (!atReference()) fail(kVbsExpectedIdentifier);
  reference();
  expectOperator('=', kVbsExpectedEquals);
  if (atWord("new")) {
    take();
    expectName();
    return;
  }
  expression();
}

void VbsParser::exitStatement() {
  take();
  // Asks whether such a loop is open at all, not whether it is the innermost: in a For inside a
  // Do, both `Exit For` and `Exit Do` pass. Sub and Function must match the procedure being read.
  const bool allowed = (atWord("do") && loopsDo_ > 0) || (atWord("for") && loopsFor_ > 0) ||
                       (atWord("sub") && procedure_ == Procedure::Sub) ||
                       (atWord("function") && procedure_ == Procedure::Function);
  if (!allowed) fail(kVbsInvalidExit);
  take();
}

// `On Error Resume Next` or `On Error GoTo 0`, the only two forms the language has.
void VbsParser::onErrorStatement() {
  take();
  expectWord("error", kVbsSyntaxError);
  if (atWord("resume")) {
    take();
    return expectWord("next", kVbsSyntaxError);
  }
  expectWord("goto", kVbsSyntaxError);
  const Token& target = peek();
  // Compares the spelling, not the value, so `00` and `&h0` are refused.
  if (target.kind != TokenKind::Number || code_.substr(target.offset, target.length) != "0")
    fail(kVbsSyntaxError);
  take();
}

void VbsParser::optionStatement() {
  take();
  expectWord("explicit", kVbsSyntaxError);
}

// `End` and the word of the block it closes; the end of the code before it is a missing `End`.
void VbsParser::closeBlock(std::string_view word, int number) {
  if (!atWord("end")) fail(kVbsExpectedEnd);
  take();
  // `End` followed by the wrong word is reported at that word with the caller's number: `End Sub`
  // closing an If gives kVbsExpectedIf at `Sub`.
  expectWord(word, number);
}

}  // namespace script
