#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "com/com_error.h"
#include "script/host_object.h"

class QJSEngine;

namespace script {

class RunWatchdog;

// Carries values between an engine's scripts and the host objects: a host object reaches the
// script as a proxy whose member reads, writes and calls come back to the object, and a proxy
// handed back to the host is its object again. A host error becomes a script exception with
// the error's number, description and source, which scripts may catch. Time spent in the host
// does not count against the script's budget.
class HostBridge {
 public:
  HostBridge(QJSEngine& engine, RunWatchdog& watchdog);

  QJSValue ToScript(const HostValue& value);
  // Raises 13 for a script value that no host value stands for (arrays, plain objects, ...).
  HostValue ToHost(const QJSValue& value);

  // Runs `body` as a call of the host: the watchdog paused, an error thrown into the script.
  QJSValue HostCall(const std::function<QJSValue()>& body);

 private:
  void ThrowIntoScript(const com::ComError& error);

  QJSEngine& engine_;
  RunWatchdog& watchdog_;
  QJSValue wrap_;
  QJSValue objectOf_;
};

// The engine's view of one host object, owned by the engine's collector; the proxy of
// HostBridge::ToScript forwards to it.
class HostObjectHandle : public QObject {
  Q_OBJECT

 public:
  HostObjectHandle(HostObjectPtr object, HostBridge& bridge);

  const HostObjectPtr& object() const { return object_; }

  Q_INVOKABLE bool isMethod(const QString& name) const;
  Q_INVOKABLE QJSValue get(const QString& name);
  Q_INVOKABLE QJSValue set(const QString& name, const QJSValue& value);
  Q_INVOKABLE QJSValue call(const QString& name, const QJSValue& arguments);

 private:
  HostObjectPtr object_;
  HostBridge& bridge_;
};

}  // namespace script
