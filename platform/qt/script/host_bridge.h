#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "com/com_error.h"
#include "script/host_object.h"

class QJSEngine;

namespace script {

class RunWatchdog;
class HostEndpoint;

// Carries values between an engine's scripts and the host objects: a host object reaches the
// script as a proxy whose member reads, writes and calls come back to the object, and a proxy
// handed back to the host is its object again. A host error becomes a script exception with
// the error's number, description and source, which scripts may catch. Time spent in the host
// does not count against the script's budget.
//
// Who owns what: the engine owns every proxy and, inside it, the engine's own value that holds
// the host object's pointer, so a host object lives as long as any script value refers to it and
// is let go when the collector frees the last one. The host owns the one endpoint object the
// proxies call and the kit functions it keeps. Nothing crosses a call into the engine as a raw
// pointer: a proxy is turned back into its host object by the kit's own script code, in script
// time, before the host sees it. The last reference going inside a collection, a host object's
// destructor may run there: it must not call back into the scripts.
class HostBridge {
 public:
  HostBridge(QJSEngine& engine, RunWatchdog& watchdog);
  ~HostBridge();
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  QJSValue ToScript(const HostValue& value);
  // A value that the kit's `unwrap` gave (proxies already turned into their host objects'
  // values). Raises 13 for a value that no host value stands for (arrays, plain objects, ...).
  HostValue ToHost(const QJSValue& value);
  // The kit's function that turns a proxy into the engine value holding its host object and
  // leaves any other value as it is; a value meant for ToHost passes through it first.
  const QJSValue& Unwrapper() const { return unwrap_; }

  // Runs `body` as a call of the host: the watchdog paused, an error thrown into the script.
  QJSValue HostCall(const std::function<QJSValue()>& body);

 private:
  void ThrowIntoScript(const com::ComError& error);

  QJSEngine& engine_;
  RunWatchdog& watchdog_;
  std::unique_ptr<HostEndpoint> endpoint_;
  QJSValue wrap_;
  QJSValue unwrap_;
};

// The one object the proxies of a bridge call, owned by the bridge: each member takes the
// engine value holding the host object (`held`) as its first argument.
class HostEndpoint : public QObject {
  Q_OBJECT

 public:
  explicit HostEndpoint(HostBridge& bridge) : bridge_(bridge) {}

  Q_INVOKABLE bool isMethod(const QJSValue& held, const QString& name);
  Q_INVOKABLE QJSValue get(const QJSValue& held, const QString& name);
  Q_INVOKABLE QJSValue set(const QJSValue& held, const QString& name, const QJSValue& value);
  Q_INVOKABLE QJSValue call(const QJSValue& held, const QString& name, const QJSValue& arguments);

 private:
  HostBridge& bridge_;
};

}  // namespace script
