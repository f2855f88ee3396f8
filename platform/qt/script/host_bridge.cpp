#include "host_bridge.h"

#include <QJSEngine>
#include <QVariant>
#include <vector>

#include "com/location.h"
#include "run_watchdog.h"

namespace script {

namespace {

// The proxy maker and its inverse, made once per engine over the bridge's endpoint and kept out
// of the global object. `wrap` makes the proxy of the engine value that holds a host object:
// reading a method gives a function calling it, any other read or write reaches the endpoint,
// and the kit's own symbol reads the held value back. `unwrap` turns a proxy into its held
// value and leaves any other value as it is; it runs as script code before anything reaches
// the host, so a proxy a script made itself is only ever asked in script time.
constexpr char kProxyKit[] = R"((function (endpoint) {
  "use strict";
  const token = Symbol("host object");
  const apply = Reflect.apply;
  const map = Array.prototype.map;
  const unwrap = function (value) {
    if (value === null || (typeof value !== "object" && typeof value !== "function")) return value;
    const held = value[token];
    return held === undefined ? value : held;
  };
  const wrap = function (held) {
    return new Proxy({}, {
      get: function (target, name) {
        if (name === token) return held;
        if (typeof name !== "string") return undefined;
        if (endpoint.isMethod(held, name))
          return function (...args) { return endpoint.call(held, name, apply(map, args, [unwrap])); };
        return endpoint.get(held, name);
      },
      set: function (target, name, value) {
        if (typeof name !== "string") return false;
        endpoint.set(held, name, unwrap(value));
        return true;
      }
    });
  };
  return [wrap, unwrap];
}))";

std::string Utf8(const QString& text) { return text.toStdString(); }

// The host object an engine value holds; null for any other value.
HostObjectPtr Held(const QJSValue& value) {
  if (!value.isVariant()) return nullptr;
  const QVariant held = value.toVariant();
  return held.metaType() == QMetaType::fromType<HostObjectPtr>() ? held.value<HostObjectPtr>() : nullptr;
}

// The held host object of a call from a proxy; raises 91 for anything else.
HostObjectPtr Require(const QJSValue& value) {
  HostObjectPtr object = Held(value);
  if (!object) com::Raise(com::kObjectNotSet);
  return object;
}

}  // namespace

HostBridge::HostBridge(QJSEngine& engine, RunWatchdog& watchdog)
    : engine_(engine), watchdog_(watchdog), endpoint_(std::make_unique<HostEndpoint>(*this)) {
  QJSEngine::setObjectOwnership(endpoint_.get(), QJSEngine::CppOwnership);
  const QJSValue kit =
      engine_.evaluate(QString::fromLatin1(kProxyKit)).call({engine_.newQObject(endpoint_.get())});
  wrap_ = kit.property(0);
  unwrap_ = kit.property(1);
}

HostBridge::~HostBridge() = default;

QJSValue HostBridge::ToScript(const HostValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return QJSValue(*flag);
  if (const auto* number = std::get_if<double>(&value)) return QJSValue(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return QJSValue(QString::fromStdString(*text));
  const auto* object = std::get_if<HostObjectPtr>(&value);
  if (!object || !*object) return QJSValue(QJSValue::NullValue);
  return wrap_.call({engine_.toScriptValue(*object)});
}

HostValue HostBridge::ToHost(const QJSValue& value) {
  if (value.isUndefined() || value.isNull()) return std::monostate{};
  if (value.isBool()) return value.toBool();
  if (value.isNumber()) return value.toNumber();
  if (value.isString()) return Utf8(value.toString());
  if (HostObjectPtr object = Held(value)) return object;
  throw com::ComError(com::kTypeMismatch,
                      com::PlatformDescription(com::kTypeMismatch) +
                          ": a script value that is no text, number, switch or host object");
}

QJSValue HostBridge::HostCall(const std::function<QJSValue()>& body) {
  watchdog_.Pause();
  QJSValue result;
  try {
    result = body();
  } catch (const std::exception& e) {
    ThrowIntoScript(com::ToComError(e));
  }
  watchdog_.Resume();
  return result;
}

void HostBridge::ThrowIntoScript(const com::ComError& error) {
  const QString description = QString::fromStdString(error.description());
  QJSValue thrown = engine_.newErrorObject(QJSValue::GenericError, description);
  thrown.setProperty(QStringLiteral("number"), error.number());
  thrown.setProperty(QStringLiteral("description"), description);
  thrown.setProperty(QStringLiteral("source"), QString::fromStdString(error.source()));
  engine_.throwError(thrown);
}

bool HostEndpoint::isMethod(const QJSValue& held, const QString& name) {
  // No exception may leave through the engine: a member that cannot be told is no method.
  try {
    const HostObjectPtr object = Held(held);
    return object && object->HasMethod(Utf8(name));
  } catch (...) {
    return false;
  }
}

QJSValue HostEndpoint::get(const QJSValue& held, const QString& name) {
  return bridge_.HostCall([&] { return bridge_.ToScript(Require(held)->Get(Utf8(name))); });
}

QJSValue HostEndpoint::set(const QJSValue& held, const QString& name, const QJSValue& value) {
  return bridge_.HostCall([&] {
    Require(held)->Set(Utf8(name), bridge_.ToHost(value));
    return QJSValue();
  });
}

QJSValue HostEndpoint::call(const QJSValue& held, const QString& name, const QJSValue& arguments) {
  return bridge_.HostCall([&] {
    const HostObjectPtr object = Require(held);
    std::vector<HostValue> values;
    const int count = arguments.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i)
      values.push_back(bridge_.ToHost(arguments.property(static_cast<quint32>(i))));
    return bridge_.ToScript(object->Call(Utf8(name), values));
  });
}

}  // namespace script
