#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>

#include "plain_text_labels.h"
#include "test_font.h"

namespace studio_test {

// The one application object of the window tests, made on first use, offscreen unless the
// environment names another platform.
inline QApplication& App() {
  static int argc = 1;
  static char name[] = "studio_window_tests";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* application = [] {
    auto* made = new QApplication(argc, argv);
    // As the program's start does.
    dialogs::ShowLabelsAsPlainText(*made);
    // Windows show their captions in the font the tests ship, whatever fonts the machine holds.
    testkit::UseTestFont();
    return made;
  }();
  return *application;
}

// The top-level widget of that name, or nullptr.
inline QWidget* TopLevel(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == name) return widget;
  return nullptr;
}

// Answers the next modal window as soon as it is up, from inside its own event loop.
template <class Modal>
void AnswerNext(const std::function<void(Modal&)>& answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    if (auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(*modal);
    }
  });
  poll->start(5);
}

// Answers the next modal dialog named `name` as soon as it is up, from inside its own loop.
inline void AnswerWindow(const QString& name, const std::function<void(QDialog&)>& answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, name, answer] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || modal->objectName() != name) return;
    poll->stop();
    poll->deleteLater();
    answer(*modal);
  });
  poll->start(5);
}

// With FLOWQUILL_SHOTS naming a folder, saves the whole screen there as `name`.png, popups
// included: the screenshots of a test run under a virtual display with QT_QPA_PLATFORM=xcb.
inline void ShotIfAsked(const char* name) {
  const char* folder = std::getenv("FLOWQUILL_SHOTS");
  if (!folder || !*folder) return;
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    screen->grabWindow(0).save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

}  // namespace studio_test
