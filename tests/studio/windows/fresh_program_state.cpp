// Every case of the window tests starts from a fresh program state, whatever the cases before it
// left behind, so that the whole program of tests passes as one process as each case does alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include "settings_access.h"

namespace {

class FreshProgramState : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override {
    // The settings are the file's again, should a case have run the program on settings in memory.
    prefs::UseSettingsFile();
    // Dates follow the user's locale again, should a case have set the interface language's.
    QLocale::setDefault(QLocale::system());
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application) return;
    // A case that closed the program outside the event loop left a request to end the loop that no
    // loop took; the next modal window would take it and close at once. A loop of its own takes it
    // now, and with it what the case left for the loop (windows to delete, timers due).
    QTimer::singleShot(0, application, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // The windows a case left open, the clipboard it filled and the pointer where it left it.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible()) widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::clipboard()->clear();
    QCursor::setPos(-10000, -10000);
  }
};

// Registered with the test program before its cases run.
const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramState);
  return true;
}();

}  // namespace
