// Stopping an HTTP exchange from outside the thread that runs it, against a peer on 127.0.0.1
// that holds its answer until the test lets it go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "com/com_error.h"
#include "soap/cancel_flag.h"
#include "soap/http_transport.h"
#include "soap/soap_error.h"
#include "soap_test_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// A peer whose POSTs wait until Release, or answer at once when not holding.
class HoldingPeer {
 public:
  HoldingPeer() {
    server_.Answer([this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      ++arrived_;
      changed_.notify_all();
      changed_.wait(lock, [&] { return !holding_; });
      response.set_content("answered", "text/plain");
    });
  }
  ~HoldingPeer() { Release(); }

  void Hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      holding_ = false;
    }
    changed_.notify_all();
  }
  bool WaitUntilArrived(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return arrived_ >= count; });
  }
  soap::HttpRequest Request() const { return {server_.Url("/held"), "<x/>", {"Content-Type: text/xml"}}; }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  int arrived_ = 0;
  soaptest::SoapTestServer server_;
};

// What one exchange ended with: the error's description ("" for an answer) and how long it took.
struct Ended {
  std::string error;
  std::string body;
  Clock::duration took{};
};

Ended Exchanged(const soap::HttpRequest& request, std::shared_ptr<const soap::CancelFlag> own = {}) {
  Ended ended;
  soap::HttpSettings settings;
  settings.cancel = std::move(own);
  const Clock::time_point start = Clock::now();
  try {
    ended.body = soap::Exchange(request, settings).body;
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), soap::kSoapClientError);
    ended.error = e.description();
  }
  ended.took = Clock::now() - start;
  return ended;
}

// Where the flag that is raised reaches the exchange: with its settings, through the thread's
// scope, or through the scope while the exchange carries a flag of its own that stays down.
enum class Carried { kSettings, kThreadScope, kScopeBesideOwnFlag };

// A held exchange stops soon after its flag is raised, however the flag reaches it; the peer's
// answer, released later, is never read.
TEST(HttpCancel, AHeldExchangeStopsSoonAfterItsFlagIsRaised) {
  for (const Carried carried : {Carried::kSettings, Carried::kThreadScope, Carried::kScopeBesideOwnFlag}) {
    SCOPED_TRACE(carried == Carried::kSettings      ? "the settings' flag"
                 : carried == Carried::kThreadScope ? "the thread's scope"
                                                    : "the thread's scope beside a flag of its own");
    HoldingPeer peer;
    peer.Hold();
    auto cancel = std::make_shared<soap::CancelFlag>();
    Ended ended;
    std::thread worker([&] {
      if (carried == Carried::kSettings) {
        ended = Exchanged(peer.Request(), cancel);
        return;
      }
      const soap::CancelScope scope(cancel);
      ended =
          Exchanged(peer.Request(),
                    carried == Carried::kScopeBesideOwnFlag ? std::make_shared<soap::CancelFlag>() : nullptr);
    });
    ASSERT_TRUE(peer.WaitUntilArrived(1));
    const Clock::time_point asked = Clock::now();
    cancel->Cancel();
    worker.join();
    const auto stopped = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    EXPECT_NE(ended.error.find("was cancelled"), std::string::npos) << ended.error;
    EXPECT_NE(ended.error.find(peer.Request().url), std::string::npos) << ended.error;
    EXPECT_LT(stopped.count(), 2000);
    EXPECT_EQ(ended.body, "");
  }
}

// A flag raised before the exchange ends it before anything is sent, through the thread's scope
// as through the settings.
TEST(HttpCancel, AFlagRaisedBeforehandSendsNothing) {
  HoldingPeer peer;
  auto raised = std::make_shared<soap::CancelFlag>();
  raised->Cancel();
  const soap::CancelScope scope(raised);
  const Ended ended = Exchanged(peer.Request());
  EXPECT_NE(ended.error.find("was cancelled"), std::string::npos) << ended.error;
  EXPECT_FALSE(peer.WaitUntilArrived(1, std::chrono::milliseconds(200)));
}

// A flag that stays down, or a scope that has ended, leaves the exchange alone.
TEST(HttpCancel, AnExchangeNotCancelledAnswersAsBefore) {
  HoldingPeer peer;
  {
    const soap::CancelScope scope(std::make_shared<soap::CancelFlag>());
    EXPECT_EQ(Exchanged(peer.Request()).body, "answered");
  }
  {
    auto raised = std::make_shared<soap::CancelFlag>();
    raised->Cancel();
    const soap::CancelScope ended(raised);
  }
  EXPECT_EQ(soap::ThreadCancelFlag(), nullptr);
  EXPECT_EQ(Exchanged(peer.Request()).body, "answered");
}

TEST(HttpCancel, ScopesNestAndPutTheOuterFlagBack) {
  const auto outerFlag = std::make_shared<soap::CancelFlag>();
  const auto innerFlag = std::make_shared<soap::CancelFlag>();
  innerFlag->Cancel();
  const soap::CancelScope outer(outerFlag);
  {
    const soap::CancelScope inner(innerFlag);
    EXPECT_EQ(soap::ThreadCancelFlag(), innerFlag);
  }
  EXPECT_EQ(soap::ThreadCancelFlag(), outerFlag);
  // Another thread has no flag of its own.
  bool other = true;
  std::thread([&] { other = soap::ThreadCancelFlag() != nullptr; }).join();
  EXPECT_FALSE(other);
}

}  // namespace
