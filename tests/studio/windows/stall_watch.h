#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialog_settings.h"
#include "repository_call.h"
#include "repository_test_server.h"

// What the tests of the windows that wait for a call the test repository server holds share:
// watching a window while it waits, leaving and destroying it, and letting the server go.
namespace studio_test {

// What counts as at once for a window that must not wait for the server: far below any time-out
// of a call, with room for a machine busy with other test programs.
constexpr std::chrono::milliseconds kAtOnce{1000};

// Counts the paint events of a window and of everything in it (a window of its own, as a
// dialog over it, is not counted).
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& pWindow) : window_(pWindow) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pEvent->type() == QEvent::Paint && pWatched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(pWatched);
      if (widget == &window_ || window_.isAncestorOf(widget)) ++count;
    }
    return false;
  }

 private:
  QWidget& window_;
};

// Watches a window that waits for the server for 300 ms: it must paint at least five times, its
// progress bar must move and the wait pointer must lie over it, with none over the whole
// screen. The paints counted.
inline int ExpectAnsweringWhileWaiting(QWidget& pWindow, QProgressBar& pBar) {
  PaintCounter paints(pWindow);
  const int before = pBar.value();
  QTest::qWait(300);
  EXPECT_GE(paints.count, 5);
  EXPECT_TRUE(pBar.isVisible());
  EXPECT_NE(pBar.value(), before);
  EXPECT_EQ(pWindow.cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  return paints.count;
}

// Leaves the window as `pLeave` does; it must be gone at once. The microseconds it took.
inline int ExpectGoneAtOnce(QWidget& pWindow, const std::function<void()>& pLeave) {
  const auto start = std::chrono::steady_clock::now();
  pLeave();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !pWindow.isVisible(); }, 10000));
  const auto left =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(left, std::chrono::microseconds(kAtOnce).count());
  return static_cast<int>(left);
}

// Destroys the window; it must go at once, whatever server call it still waits for.
template <class Window>
void ExpectDestroyedAtOnce(std::unique_ptr<Window>& pWindow) {
  const auto start = std::chrono::steady_clock::now();
  pWindow.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, kAtOnce);
}

// The server answers what it holds; then every call a window gave up has ended, and any answer
// that still arrived has had its time.
inline void ReleaseAndSettle(repotest::RepositoryTestServer& pServer) {
  pServer.Release();
  VireoStudio::RepositoryCall::WaitForAbandoned();
  QTest::qWait(50);
}

// How many requests of `pOperation` reached the server.
inline size_t CallsOf(const repotest::RepositoryTestServer& pServer, const std::string& pOperation) {
  size_t count = 0;
  for (const repotest::ReceivedCall& call : pServer.Calls()) count += call.operation == pOperation;
  return count;
}

// The text of `pKey` in the section `pWindow` of the current language.
inline std::string LanguageText(const char* pWindow, const char* pKey) {
  const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts(pWindow);
  return texts ? texts->Text(pKey) : std::string();
}

}  // namespace studio_test
