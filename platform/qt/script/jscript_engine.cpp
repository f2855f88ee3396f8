#include "jscript_engine.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QString>
#include <algorithm>

#include "com/com_error.h"

namespace script {

namespace {

constexpr char kCompileSource[] = "JScript compilation error";

// Compiles `code` as a function body without calling it; the answer is the function or the
// syntax error. A body is read on its own, so no text of it can reach outside the function.
QJSValue CompileBody(QJSEngine& engine, const QString& code) {
  QJSValue compile = engine.evaluate(QStringLiteral("(function (body) { return new Function(body); })"));
  return compile.call({QJSValue(code)});
}

// Where a faulty body fails, as a script: the body inside a function expression on the code's
// own first line, behind a statement that throws before anything else is reached, so even a
// text that closes the function early is only parsed, never run.
QJSValue LocateFault(QJSEngine& engine, const QString& code) {
  return engine.evaluate(QStringLiteral("throw null;(function () {") + code + QStringLiteral("\n})"));
}

QString Message(const QJSValue& error) {
  const QString message = error.property(QStringLiteral("message")).toString();
  return message.isEmpty() ? error.toString() : message;
}

}  // namespace

void JScriptEngine::AddCode(std::string_view code) {
  error_ = {};
  if (!QCoreApplication::instance()) {
    error_.Number = com::kCannotCreateComponent;
    error_.Description = com::PlatformDescription(com::kCannotCreateComponent);
    error_.Source = kCompileSource;
    return;
  }
  const QString text = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
  QJSEngine engine;
  const QJSValue compiled = CompileBody(engine, text);
  if (!compiled.isError()) return;
  QJSValue fault = LocateFault(engine, text);
  if (!fault.isError()) fault = compiled;
  const long line = fault.property(QStringLiteral("lineNumber")).toInt();
  error_.Number = kJScriptSyntaxError;
  error_.Description = Message(fault).toStdString();
  error_.Line = std::clamp(line, 1L, LineCount(code));
  error_.Column = 0;
  error_.Text = std::string(LineOfCode(code, error_.Line));
  error_.Source = kCompileSource;
}

}  // namespace script
