#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "vbs_lexer.h"

// The compile-only VBScript check: a recursive-descent reading of one piece of code that runs
// nothing and stops at the first compile error. Nesting is bounded, so hostile input ends with
// an error instead of exhausting the stack, and the work grows with the length of the code.
namespace script {

// A compile error: its number (see vbs_errors.h) and the byte offset it is reported at.
struct VbsFault {
  int number = 0;
  size_t offset = 0;
};

class VbsParser {
 public:
  // The first compile error of `code`, or none when it compiles.
  static std::optional<VbsFault> Check(std::string_view code);

 private:
  enum class Procedure { None, Sub, Function };

  explicit VbsParser(std::string_view code);

  // Tokens.
  const Token& peek() const;
  const Token& peekNext() const;
  const Token& take();
  bool isWord(const Token& token, std::string_view lowered) const;
  bool atWord(std::string_view lowered) const { return isWord(peek(), lowered); }
  bool atOperator(char symbol) const;
  bool isName(const Token& token) const;
  bool atReference() const;
  bool atLineEnd() const;
  bool atStatementEnd() const;
  bool atTerminator() const;
  [[noreturn]] void fail(int number) const;
  [[noreturn]] void failAt(int number, size_t offset) const;
  void expectWord(std::string_view lowered, int number);
  void expectOperator(char symbol, int number);
  const Token& expectName();
  void declare(const Token& name);
  void requireStatementEnd() const;
  void enter();

  // Statements (vbs_statements.cpp).
  void program();
  void block();
  void statement();
  void keywordStatement(const Token& word);
  void procedure();
  void parameters();
  void declarations(bool withBounds);
  void redim();
  void constants();
  void modifiedDeclaration();
  void ifStatement();
  void inlineStatements();
  void selectStatement();
  void forStatement();
  void doStatement();
  void whileStatement();
  void withStatement();
  void setStatement();
  void exitStatement();
  void onErrorStatement();
  void optionStatement();
  void closeBlock(std::string_view word, int number);

  // Expressions and references (vbs_expressions.cpp).
  void expression();
  void operand();
  // How a reference ended: with an argument list or not, where that list began and how many
  // arguments it held.
  struct ReferenceEnd {
    bool inParens = false;
    size_t parenStart = 0;
    int arguments = 0;
  };
  ReferenceEnd reference();
  ReferenceEnd postfix(ReferenceEnd end);
  int arguments();
  void argumentsWithoutParens();
  bool atBinaryOperator() const;
  void callOrAssignment();

  std::string_view code_;
  std::vector<Token> tokens_;
  size_t current_ = 0;
  int depth_ = 0;
  Procedure procedure_ = Procedure::None;
  int loopsFor_ = 0;
  int loopsDo_ = 0;
  int withs_ = 0;
  int inlineIfs_ = 0;
  int blocks_ = 0;
  bool statementSeen_ = false;
  std::set<std::string> globalNames_;
  std::set<std::string> localNames_;
};

}  // namespace script
