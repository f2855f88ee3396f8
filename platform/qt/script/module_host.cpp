#include "module_host.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <map>

#include "com/com_error.h"
#include "com/dispatch.h"
#include "host_bridge.h"
#include "jscript_engine.h"
#include "run_watchdog.h"

namespace script {

namespace {

// An uncaught script exception that carries no number of its own.
constexpr int32_t kScriptRuntimeError = 5022;
constexpr std::chrono::seconds kDefaultTimeLimit{30};

// Calls a function and tells a result from a thrown value: [true, result] or [false, thrown],
// the result as the bridge's `unwrap` gives it for the host. Made over `unwrap` before any
// module code runs, so the code cannot change what it uses.
constexpr char kRunner[] = R"((function (unwrap) {
  "use strict";
  const apply = Reflect.apply;
  return function (callee, instance, args) {
    try {
      return [true, unwrap(apply(callee, instance, args))];
    } catch (thrown) {
      return [false, thrown];
    }
  };
}))";

// Words that cannot name a function; a declaration seemingly found with one of them (inside a
// text or a comment) is passed over.
const QSet<QString>& ReservedWords() {
  static const QSet<QString> words = {
      "await",     "break",  "case",     "catch",  "class",      "const",   "continue",  "debugger",
      "default",   "delete", "do",       "else",   "enum",       "export",  "extends",   "false",
      "finally",   "for",    "function", "if",     "implements", "import",  "in",        "instanceof",
      "interface", "let",    "new",      "null",   "package",    "private", "protected", "public",
      "return",    "static", "super",    "switch", "this",       "throw",   "true",      "try",
      "typeof",    "var",    "void",     "while",  "with",       "yield"};
  return words;
}

// The names of the functions `code` may declare, read from its text: every name after the word
// `function`. A name found inside a text, a comment or a nested function is harmless: the
// module's table gives nothing for it.
QStringList DeclaredNames(const QString& code) {
  static const QRegularExpression declaration(
      QStringLiteral(R"(\bfunction\s*\*?\s*([A-Za-z_$][A-Za-z0-9_$]*)\s*\()"));
  QStringList names;
  for (auto match = declaration.globalMatch(code); match.hasNext();) {
    const QString name = match.next().captured(1);
    if (!ReservedWords().contains(name) && !names.contains(name)) names.append(name);
  }
  return names;
}

// A module's code inside a function of its own, which leaves in `this.table` a getter for each
// declared name giving the function the module holds under it at that moment. The code begins
// on the first line, so lines of errors count as in the module's code.
QString ModuleProgram(const QString& code) {
  QString table = QStringLiteral("{__proto__: null");
  for (const QString& name : DeclaredNames(code))
    table += QStringLiteral(", get %1() { return typeof %1 === \"function\" ? %1 : undefined; }").arg(name);
  return QStringLiteral("(function () { this.table = ") + table + QStringLiteral("}; ") + code +
         QStringLiteral("\n})");
}

std::string Text(const QJSValue& value) { return value.toString().toStdString(); }

// Where in the modules an error passed: " Module.Function() ", or " Module " for its top level.
std::string Location(const std::string& module, const std::string& function) {
  return function.empty() ? " " + module + " " : " " + module + "." + function + "() ";
}

// Raises the compilation error of `code` when it does not compile; `module` names it.
void RefuseFaults(const std::string& code, const std::string& module) {
  JScriptEngine check;
  check.AddCode(code);
  const ScriptError& error = check.Error();
  if (error.Number == 0) return;
  throw com::ComError(static_cast<int32_t>(error.Number), error.Description,
                      error.Source + " in module " + module + ", line " + std::to_string(error.Line));
}

// The error an uncaught exception stands for: a host error, or a script's own thrown value
// carrying a number, keeps its number, description and source; any other gives the script's
// message and where in the module it arose.
com::ComError ScriptFailure(const QJSValue& thrown, const std::string& module, const std::string& function) {
  const QJSValue number = thrown.property(QStringLiteral("number"));
  const QJSValue description = thrown.property(QStringLiteral("description"));
  const QJSValue message = thrown.property(QStringLiteral("message"));
  const QJSValue source = thrown.property(QStringLiteral("source"));
  const int line = thrown.property(QStringLiteral("lineNumber")).toInt();
  std::string text = description.isString() ? Text(description)
                     : message.isString()   ? Text(message)
                                            : Text(thrown);
  std::string where = source.isString() ? Text(source) : "JScript runtime error in module " + module;
  if (!source.isString() && line > 0) where += ", line " + std::to_string(line);
  com::ComError error(number.isNumber() ? number.toInt() : kScriptRuntimeError, std::move(text), where);
  error.appendSource(Location(module, function));
  return error;
}

}  // namespace

struct ModuleHost::Impl {
  struct Module {
    QString code;
    QJSValue table;
    bool built = false;
    bool building = false;
  };

  Impl() : watchdog([this] { engine.setInterrupted(true); }), bridge(engine, watchdog) {
    engine.installExtensions(QJSEngine::ConsoleExtension);
    engine.globalObject().deleteProperty(QStringLiteral("print"));
    runner = engine.evaluate(QString::fromLatin1(kRunner)).call({bridge.Unwrapper()});
    modules[kGlobalModule];
  }

  Module& Find(const std::string& name) {
    const auto found = modules.find(name);
    if (found == modules.end())
      throw com::ComError(com::kSubscriptOutOfRange,
                          com::PlatformDescription(com::kSubscriptOutOfRange) + ": module " + name);
    return found->second;
  }

  QJSValue Execute(const QJSValue& callee, const QJSValue& instance, const QJSValueList& arguments,
                   const std::string& module, const std::string& function);
  void Build(Module& module, const std::string& name);
  QJSValue Lookup(Module& module, const std::string& name, const std::string& function);

  QJSEngine engine;
  RunWatchdog watchdog;
  HostBridge bridge;
  QJSValue runner;
  std::chrono::milliseconds limit = kDefaultTimeLimit;
  std::map<std::string, Module> modules;
  int depth = 0;
};

// Calls `callee` under the watchdog and turns an uncaught exception into the error it stands
// for. The outermost run clears a stop, so the host can run again after it.
QJSValue ModuleHost::Impl::Execute(const QJSValue& callee, const QJSValue& instance,
                                   const QJSValueList& arguments, const std::string& module,
                                   const std::string& function) {
  QJSValue list = engine.newArray(static_cast<uint>(arguments.size()));
  for (qsizetype i = 0; i < arguments.size(); ++i) list.setProperty(static_cast<quint32>(i), arguments[i]);
  watchdog.Begin(limit);
  ++depth;
  const QJSValue outcome = runner.call({callee, instance, list});
  --depth;
  watchdog.End();
  const bool stopped = watchdog.Expired();
  if (engine.hasError()) engine.catchError();
  if (stopped && depth == 0) {
    engine.setInterrupted(false);
    watchdog.Reset();
  }
  if (stopped)
    throw com::ComError(kScriptRuntimeError,
                        "The script ran longer than " + std::to_string(limit.count()) + " ms and was stopped",
                        "JScript runtime error in module " + module + Location(module, function));
  if (!outcome.property(0).toBool()) throw ScriptFailure(outcome.property(1), module, function);
  return outcome.property(1);
}

// Compiles the module's code and runs its top-level statements. Those statements may call the
// host, but a run of the module they are building is refused rather than building it again.
void ModuleHost::Impl::Build(Module& module, const std::string& name) {
  if (module.building)
    throw com::ComError(com::kInvalidProcedureCall,
                        "The module " + name + " is still running its top-level code");
  const QJSValue program = engine.evaluate(ModuleProgram(module.code), QString::fromStdString(name));
  if (program.isError()) {
    com::ComError error = ScriptFailure(program, name, "");
    throw com::ComError(static_cast<int32_t>(kJScriptSyntaxError), error.description(), error.source());
  }
  QJSValue receiver = engine.newObject();
  module.building = true;
  try {
    Execute(program, receiver, {}, name, "");
  } catch (...) {
    module.building = false;
    throw;
  }
  module.building = false;
  module.table = receiver.property(QStringLiteral("table"));
  module.built = true;
}

QJSValue ModuleHost::Impl::Lookup(Module& module, const std::string& name, const std::string& function) {
  if (!module.built) Build(module, name);
  const QString key = QString::fromStdString(function);
  const QJSValue found = module.table.hasOwnProperty(key) ? module.table.property(key) : QJSValue();
  if (!found.isCallable()) com::RaiseMethodNotSupported(name + "." + function);
  return found;
}

ModuleHost::ModuleHost() {
  if (!QCoreApplication::instance())
    throw com::ComError(com::kCannotCreateComponent,
                        com::PlatformDescription(com::kCannotCreateComponent) + ": no Qt application runs");
  impl_ = std::make_unique<Impl>();
}

ModuleHost::~ModuleHost() = default;

void ModuleHost::SetTimeLimit(std::chrono::milliseconds limit) { impl_->limit = limit; }

void ModuleHost::AddModule(const std::string& name, const std::string& language) {
  if (QString::fromStdString(language).compare(QStringLiteral("JScript"), Qt::CaseInsensitive) != 0)
    throw com::ComError(com::kInvalidProcedureCall, "The module " + name + " is written in " +
                                                        (language.empty() ? "no language" : language) +
                                                        "; only JScript modules can be run");
  if (impl_->modules.count(name))
    throw com::ComError(com::kInvalidProcedureCall, "The module " + name + " already exists");
  impl_->modules[name];
}

void ModuleHost::AddCode(const std::string& module, const std::string& code) {
  Impl::Module& target = impl_->Find(module);
  const QString joined = target.code.isEmpty()
                             ? QString::fromStdString(code)
                             : target.code + QLatin1Char('\n') + QString::fromStdString(code);
  // The code on its own, so that a line counts within it; then the whole module, which may
  // still fail where pieces clash (a name declared twice).
  RefuseFaults(code, module);
  RefuseFaults(joined.toStdString(), module);
  target.code = joined;
  target.built = false;
}

void ModuleHost::AddObject(const std::string& name, HostObjectPtr object) {
  impl_->engine.globalObject().setProperty(QString::fromStdString(name), impl_->bridge.ToScript(object));
}

HostValue ModuleHost::Run(const std::string& module, const std::string& function,
                          const std::vector<HostValue>& arguments) {
  Impl::Module& target = impl_->Find(module);
  const QJSValue callee = impl_->Lookup(target, module, function);
  QJSValueList values;
  for (const HostValue& argument : arguments) values.append(impl_->bridge.ToScript(argument));
  const QJSValue result = impl_->Execute(callee, QJSValue(), values, module, function);
  try {
    return impl_->bridge.ToHost(result);
  } catch (com::ComError& e) {
    e.appendSource(Location(module, function));
    throw;
  }
}

}  // namespace script
