#pragma once

#include <memory>
#include <string>
#include <vector>

class cSinchronize;

namespace VireoLaunch {

// The external-process wizard's own connection to the server that publishes the processes: the
// synchronisation object of the latest attempt, which talks to the server through the
// external-process proxy, and the address, user and password of that attempt. Every attempt
// makes a new object; the pages that read processes and versions use the one held here. The
// password stays in memory: it is never written into the connection log or the settings.
class LaunchConnection {
 public:
  LaunchConnection();
  ~LaunchConnection();
  LaunchConnection(const LaunchConnection&) = delete;
  LaunchConnection& operator=(const LaunchConnection&) = delete;

  // Replaces the held object by a new one set up for `pUrl` (already normalised), `pUser` and
  // `pPassword`, which become the session values; not connected until `Finish` says so. The
  // object is shared so that a connect running off the user-interface thread keeps it alive.
  std::shared_ptr<cSinchronize> BeginAttempt(const std::string& pUrl, const std::string& pUser,
                                             const std::string& pPassword);
  // The outcome of the attempt on `pAttempt`; an attempt replaced meanwhile changes nothing.
  void Finish(const cSinchronize& pAttempt, bool pConnected);

  // Forgets the object and the session values: the wizard is closed or shown anew.
  void Disconnect();
  // An attempt refused before it reached the server: the held object stays, no longer counted
  // as connected.
  void ClearConnected() { IsConnected_ = false; }

  bool IsConnected() const { return IsConnected_; }
  const std::string& SessionUrl() const { return SessionUrl_; }
  const std::string& SessionUser() const { return SessionUser_; }
  const std::string& SessionPassword() const { return SessionPassword_; }
  // The object of the latest attempt; null before the first and after Disconnect.
  cSinchronize* Sinchronize() const { return sinchronize_.get(); }

  // The connection log with the start of another attempt: on an empty (or blank) log the
  // progress text and a line break; otherwise a line break, a separator of 90 "-", a line break,
  // the progress text and a line break appended.
  static std::string LogWithAttempt(const std::string& pLog, const std::string& pProgress);
  // The log block of the failed attempt on `pAttempt`: its stored error number, description
  // and source, one line each.
  static std::string FailureBlock(const cSinchronize& pAttempt);

  // Whether `pUrl` is among `pKnown`, compared trimmed and in lower case.
  static bool ExistServer(const std::vector<std::string>& pKnown, const std::string& pUrl);
  // Adds the session address to the settings' known servers unless `pKnown` lists it already.
  void RememberServer(const std::vector<std::string>& pKnown) const;

 private:
  std::shared_ptr<cSinchronize> sinchronize_;
  std::string SessionUrl_;
  std::string SessionUser_;
  std::string SessionPassword_;
  bool IsConnected_ = false;
};

}  // namespace VireoLaunch
