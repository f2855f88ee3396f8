// Stopping an HTTP exchange from outside the thread that runs it, against a peer on 127.0.0.1
// that holds its answer until the test lets it go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "com/com_error.h"
#include "soap/cancel_check.h"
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
  bool WaitUntilArrived(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return arrived_ >= count; });
  }
  soap::HttpRequest Request() const { return {server_.Url("/held"), "<x/>", {"Content-Type: text/xml"}, {}}; }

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

Ended Exchanged(const soap::HttpRequest& request) {
  Ended ended;
  const Clock::time_point start = Clock::now();
  try {
    ended.body = soap::Exchange(request, soap::HttpSettings{}).body;
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), soap::kSoapClientError);
    ended.error = e.description();
  }
  ended.took = Clock::now() - start;
  return ended;
}

// A held exchange stops soon after its test turns true, whether the test comes with the
// request or with the thread's scope; the peer's answer, released later, is never read.
TEST(HttpCancel, AHeldExchangeStopsSoonAfterItsTestTurnsTrue) {
  for (const bool throughScope : {true, false}) {
    SCOPED_TRACE(throughScope ? "the thread's scope" : "the request's own test");
    HoldingPeer peer;
    peer.Hold();
    std::atomic<bool> cancel{false};
    soap::HttpRequest request = peer.Request();
    if (!throughScope) request.cancelled = [&] { return cancel.load(); };
    Ended ended;
    std::thread worker([&] {
      if (!throughScope) {
        ended = Exchanged(request);
        return;
      }
      const soap::CancelScope scope([&] { return cancel.load(); });
      ended = Exchanged(request);
    });
    ASSERT_TRUE(peer.WaitUntilArrived(1));
    const Clock::time_point asked = Clock::now();
    cancel = true;
    worker.join();
    const auto stopped = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    EXPECT_NE(ended.error.find("was cancelled"), std::string::npos) << ended.error;
    EXPECT_NE(ended.error.find(peer.Request().url), std::string::npos) << ended.error;
    EXPECT_LT(stopped.count(), 2000);
    EXPECT_EQ(ended.body, "");
  }
}

// A test that stays false, or a scope that has ended, leaves the exchange alone.
TEST(HttpCancel, AnExchangeNotCancelledAnswersAsBefore) {
  HoldingPeer peer;
  {
    const soap::CancelScope scope([] { return false; });
    EXPECT_EQ(Exchanged(peer.Request()).body, "answered");
  }
  {
    const soap::CancelScope ended([] { return true; });
  }
  EXPECT_FALSE(soap::CurrentCancelTest());
  EXPECT_EQ(Exchanged(peer.Request()).body, "answered");
}

TEST(HttpCancel, ScopesNestAndPutTheOuterTestBack) {
  const soap::CancelScope outer([] { return false; });
  {
    const soap::CancelScope inner([] { return true; });
    EXPECT_TRUE(soap::CurrentCancelTest()());
  }
  ASSERT_TRUE(soap::CurrentCancelTest());
  EXPECT_FALSE(soap::CurrentCancelTest()());
  // Another thread has no test of its own.
  bool other = true;
  std::thread([&] { other = static_cast<bool>(soap::CurrentCancelTest()); }).join();
  EXPECT_FALSE(other);
}

}  // namespace
