#include "host_bridge.h"

#include <QJSEngine>
#include <vector>

#include "com/location.h"
#include "run_watchdog.h"

namespace script {

namespace {

// The proxy maker and its inverse, made once per engine and kept out of the global object:
// the first wraps a handle so that reading a method gives a function calling it and any other
// read or write reaches the handle; the second gives back the handle behind a proxy.
constexpr char kProxyKit[] = R"((function () {
  "use strict";
  const handles = new WeakMap();
  const wrap = function (handle) {
    const proxy = new Proxy({}, {
      get: function (target, name) {
        if (typeof name !== "string") return undefined;
        if (handle.isMethod(name)) return function (...args) { return handle.call(name, args); };
        return handle.get(name);
      },
      set: function (target, name, value) {
        if (typeof name !== "string") return false;
        handle.set(name, value);
        return true;
      }
    });
    handles.set(proxy, handle);
    return proxy;
  };
  return [wrap, function (value) { return handles.get(value); }];
})())";

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

HostBridge::HostBridge(QJSEngine& engine, RunWatchdog& watchdog) : engine_(engine), watchdog_(watchdog) {
  const QJSValue kit = engine_.evaluate(QString::fromLatin1(kProxyKit));
  wrap_ = kit.property(0);
  objectOf_ = kit.property(1);
}

QJSValue HostBridge::ToScript(const HostValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return QJSValue(*flag);
  if (const auto* number = std::get_if<double>(&value)) return QJSValue(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return QJSValue(QString::fromStdString(*text));
  const auto* object = std::get_if<HostObjectPtr>(&value);
  if (!object || !*object) return QJSValue(QJSValue::NullValue);
  return wrap_.call({engine_.newQObject(new HostObjectHandle(*object, *this))});
}

HostValue HostBridge::ToHost(const QJSValue& value) {
  if (value.isUndefined() || value.isNull()) return std::monostate{};
  if (value.isBool()) return value.toBool();
  if (value.isNumber()) return value.toNumber();
  if (value.isString()) return Utf8(value.toString());
  if (auto* handle = qobject_cast<HostObjectHandle*>(objectOf_.call({value}).toQObject()))
    return handle->object();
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

HostObjectHandle::HostObjectHandle(HostObjectPtr object, HostBridge& bridge)
    : object_(std::move(object)), bridge_(bridge) {}

bool HostObjectHandle::isMethod(const QString& name) const { return object_->HasMethod(Utf8(name)); }

QJSValue HostObjectHandle::get(const QString& name) {
  return bridge_.HostCall([&] { return bridge_.ToScript(object_->Get(Utf8(name))); });
}

QJSValue HostObjectHandle::set(const QString& name, const QJSValue& value) {
  return bridge_.HostCall([&] {
    object_->Set(Utf8(name), bridge_.ToHost(value));
    return QJSValue();
  });
}

QJSValue HostObjectHandle::call(const QString& name, const QJSValue& arguments) {
  return bridge_.HostCall([&] {
    std::vector<HostValue> values;
    const int count = arguments.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i)
      values.push_back(bridge_.ToHost(arguments.property(static_cast<quint32>(i))));
    return bridge_.ToScript(object_->Call(Utf8(name), values));
  });
}

}  // namespace script
