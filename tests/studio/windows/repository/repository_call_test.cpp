// The worker that runs a repository operation for a window: the outcome back on the window's
// thread, an operation given up at once, and what its end waits for.
#include "repository_call.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "com/com_error.h"
#include "qt_app.h"
#include "soap/cancel_flag.h"

namespace {

using Clock = std::chrono::steady_clock;
using VireoStudio::RepositoryCall;

// A gate the work waits at until the test opens it; it records whether the work's exchanges
// were told to stop by then.
struct Gate {
  void Open() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    changed.notify_all();
  }
  // Waits until open, or until the thread's exchanges are told to stop.
  void Pass() {
    std::unique_lock lock(mutex);
    reached = true;
    changed.notify_all();
    while (!open) {
      const std::shared_ptr<const soap::CancelFlag> cancel = soap::ThreadCancelFlag();
      if (cancel && cancel->Cancelled()) {
        toldToStop = true;
        break;
      }
      changed.wait_for(lock, std::chrono::milliseconds(5));
    }
  }
  bool WaitUntilReached() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(5), [&] { return reached; });
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  bool reached = false;
  std::atomic<bool> toldToStop{false};
};

class RepositoryCallTest : public testing::Test {
 protected:
  void SetUp() override { studio_test::App(); }
  void TearDown() override { RepositoryCall::WaitForAbandoned(); }
  QObject window;
};

TEST_F(RepositoryCallTest, TheOutcomeArrivesOnTheWindowsThreadAfterTheWorkRanElsewhere) {
  RepositoryCall call(window);
  QThread* worker = nullptr;
  std::optional<RepositoryCall::Outcome> arrived;
  QThread* deliveredOn = nullptr;
  ASSERT_TRUE(call.Run([&] { worker = QThread::currentThread(); },
                       [&](const RepositoryCall::Outcome& outcome) {
                         arrived = outcome;
                         deliveredOn = QThread::currentThread();
                       }));
  EXPECT_TRUE(call.Busy());
  // One operation at a time.
  EXPECT_FALSE(call.Run([] {}, [](const RepositoryCall::Outcome&) {}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return arrived.has_value(); }, 5000));
  EXPECT_FALSE(*arrived);
  EXPECT_NE(worker, QThread::currentThread());
  EXPECT_EQ(deliveredOn, QThread::currentThread());
  EXPECT_FALSE(call.Busy());

  // An error the work raises is the outcome.
  arrived.reset();
  ASSERT_TRUE(call.Run([] { throw com::ComError(91, "no object", "Work"); },
                       [&](const RepositoryCall::Outcome& outcome) { arrived = outcome; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return arrived.has_value(); }, 5000));
  ASSERT_TRUE(*arrived);
  EXPECT_EQ((*arrived)->number(), 91);
  EXPECT_EQ((*arrived)->source(), "Work");
}

// An abandoned operation is given up at once: no outcome, not busy, a new operation may start,
// and the running work is told to stop its exchanges; neither abandoning nor destroying the
// call object waits for it.
TEST_F(RepositoryCallTest, AnAbandonedOperationIsGivenUpAtOnceAndToldToStop) {
  for (const bool byDestruction : {false, true}) {
    SCOPED_TRACE(byDestruction ? "the call object destroyed" : "Abandon");
    auto gate = std::make_shared<Gate>();
    auto call = std::make_unique<RepositoryCall>(window);
    bool delivered = false;
    ASSERT_TRUE(
        call->Run([gate] { gate->Pass(); }, [&](const RepositoryCall::Outcome&) { delivered = true; }));
    ASSERT_TRUE(gate->WaitUntilReached());
    const Clock::time_point start = Clock::now();
    if (byDestruction) {
      call.reset();
    } else {
      call->Abandon();
      EXPECT_FALSE(call->Busy());
      bool next = false;
      ASSERT_TRUE(call->Run([] {}, [&](const RepositoryCall::Outcome&) { next = true; }));
      ASSERT_TRUE(QTest::qWaitFor([&] { return next; }, 5000));
    }
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->toldToStop.load(); }, 5000));
    RepositoryCall::WaitForAbandoned();
    QTest::qWait(20);
    EXPECT_FALSE(delivered);
  }
}

}  // namespace
