#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "cSinchronize.h"
#include "repository_call.h"

namespace VireoStudio {

// The one way the designer's repository windows ask their server: one call at a time, run off
// the user-interface thread over a twin of the window's connection (cSinchronize::Twin), which
// belongs to the worker alone while the call runs; what the call reads from the server comes
// back as new views of their own. When the answer arrives the window's connection takes the
// twin's stored error (an error raised on the way is stored the same way), so the window reads
// the outcome from its connection as if it had made the call itself. A call the window abandons
// leaves the connection as it was and its answer is dropped.
class ServerCall {
 public:
  explicit ServerCall(QObject& pReceiver) : call_(pReceiver) {}

  bool Busy() const { return call_.Busy(); }
  void Abandon() { call_.Abandon(); }

  // Runs `pWork` over the twin on a worker, then `pThen` with what it returned on the window's
  // thread. False, running nothing, while a call is busy.
  template <class Work, class Then>
  bool Ask(cSinchronize& pConnection, Work pWork, Then pThen) {
    using Result = std::invoke_result_t<Work, cSinchronize&>;
    if (call_.Busy()) return false;
    const std::shared_ptr<cSinchronize> twin = pConnection.Twin();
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
  static void Arrived(cSinchronize& pConnection, const cSinchronize& pTwin,
                      const RepositoryCall::Outcome& pOutcome) {
    if (pOutcome)
      pConnection.StoreCallError(*pOutcome);
    else
      pConnection.TakeErrorOf(pTwin);
  }

  RepositoryCall call_;
};

}  // namespace VireoStudio
