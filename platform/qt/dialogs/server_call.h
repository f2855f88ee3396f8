#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "repository_call.h"

namespace VireoStudio {

// The one way the repository windows (the designer's and the plug-ins') ask their server: one
// call at a time, run off the user-interface thread over a twin of the window's connection
// (its Twin()), which belongs to the worker alone while the call runs; what the call reads from
// the server comes back as new views of their own. When the answer arrives the window's
// connection takes the twin's stored error (TakeErrorOf; an error raised on the way is stored
// with StoreCallError), so the window reads the outcome from its connection as if it had made
// the call itself. A call the window abandons leaves the connection as it was, its answer is
// dropped, and neither abandoning it nor destroying the call object waits for it.
class ServerCall {
 public:
  explicit ServerCall(QObject& pReceiver) : call_(pReceiver) {}

  bool Busy() const { return call_.Busy(); }
  void Abandon() {
    call_.Abandon();
    refused_ = nullptr;
  }
  // Lets the running call go on without the window (RepositoryCall::Detach): when it ends,
  // `pLate` runs on the user-interface thread with true when the server did what was asked (no
  // error raised or stored), false otherwise. The window's connection is not touched.
  void Detach(std::function<void(bool pDone)> pLate) {
    if (!call_.Busy()) return;
    call_.Detach(
        [refused = std::move(refused_), late = std::move(pLate)](const RepositoryCall::Outcome& pOutcome) {
          late(!pOutcome && !(refused && refused()));
        });
    refused_ = nullptr;
  }

  // Runs `pWork` over the twin on a worker, then `pThen` with what it returned on the window's
  // thread. False, running nothing, while a call is busy.
  template <class Connection, class Work, class Then>
  bool Ask(Connection& pConnection, Work pWork, Then pThen) {
    using Result = std::invoke_result_t<Work, Connection&>;
    if (call_.Busy()) return false;
    const std::shared_ptr<Connection> twin = pConnection.Twin();
    if constexpr (requires { twin->ExistsErrors(); }) refused_ = [twin] { return twin->ExistsErrors(); };
    if constexpr (std::is_void_v<Result>) {
      return call_.Run(
          [twin, work = std::move(pWork)] { work(*twin); },
          [&pConnection, twin, then = std::move(pThen)](const RepositoryCall::Outcome& pOutcome) {
            Arrived(pConnection, *twin, pOutcome);
            then();
          });
    } else {
      auto result = std::make_shared<Result>();
      return call_.Run(
          [twin, result, work = std::move(pWork)] { *result = work(*twin); },
          [&pConnection, twin, result, then = std::move(pThen)](const RepositoryCall::Outcome& pOutcome) {
            Arrived(pConnection, *twin, pOutcome);
            then(std::move(*result));
          });
    }
  }

 private:
  template <class Connection>
  static void Arrived(Connection& pConnection, const Connection& pTwin,
                      const RepositoryCall::Outcome& pOutcome) {
    if (pOutcome)
      pConnection.StoreCallError(*pOutcome);
    else
      pConnection.TakeErrorOf(pTwin);
  }

  RepositoryCall call_;
  // Whether the running call's twin holds a stored error, for a call let go on without the
  // window; none for connections that store no errors.
  std::function<bool()> refused_;
};

}  // namespace VireoStudio
