/*
 * Checks the program's window helpers on real Qt widgets by sampled pixels, window positions and
 * flags. The Borderless tests share a frameless dialog whose palette gives the window, light and
 * dark roles distinct colours, so a pixel tells which role painted it; mouse input reaches its
 * caption through Send. The Launch tests build on StudioHome and judge LaunchApp by the URL that
 * reaches a desktop handler, by the messages gathered in `ui`, or by a marker file that the
 * started program leaves behind.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <filesystem>
#include <string>

#include "../../studio_home.h"
#include "FormEx.h"
#include "Window.h"
#include "desktop_catcher.h"
#include "fadeable_widget.h"
#include "form_drag.h"
#include "form_frame.h"
#include "form_helpers.h"
#include "qt_app.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::App;

// A borderless dialog of the kind the program's small dialogs are.
class Borderless : public testing::Test {
 protected:
  void SetUp() override {
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    dialog.resize(200, 120);
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, QColor(200, 200, 200));
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Dark, QColor(80, 80, 80));
    dialog.setPalette(colours);
  }
  // Declared before `dialog` because members are initialised in order, and a QWidget can only be
  // built once a QApplication exists.
  QApplication& app = App();
  QDialog dialog;
};

TEST_F(Borderless, TheFormExtensionDrawsTheRaisedInnerEdgeOverEverything) {
  FormEx frame(dialog);
  // A control added later that covers the whole client area does not hide the edge.
  auto* cover = new QLabel(&dialog);
  // A plain label leaves its background unpainted; filled, it would hide an edge drawn beneath it.
  cover->setAutoFillBackground(true);
  cover->setGeometry(0, 0, 200, 120);
  dialog.show();
  // Growing the dialog after the frame was made checks that the frame follows it. No layout
  // manages the label, so it is resized by hand.
  dialog.resize(240, 150);
  cover->resize(240, 150);
  const QImage picture = dialog.grab().toImage();
  EXPECT_EQ(frame.geometry(), dialog.rect());
  // Light on top and left, dark on right and bottom. Pixels count from 0, so in a 240 by 150
  // picture the last column is 239 and the last row 149.
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(100, 0), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(0, 75), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(239, 75), QColor(80, 80, 80));
  EXPECT_EQ(picture.pixelColor(100, 149), QColor(80, 80, 80));
  EXPECT_NE(picture.pixelColor(100, 75), QColor(Qt::white));
  // The frame lies over the controls, so mouse events have to pass through it to reach them.
  EXPECT_TRUE(frame.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Borderless, PaintFormFramesTheGivenArea) {
  QImage picture(20, 10, QImage::Format_RGB32);
  // Black is neither edge colour: if (10, 5) is still black, the inside was left unpainted.
  picture.fill(Qt::black);
  {
    QPainter painter(&picture);
    General::PaintForm(painter, QRect(0, 0, 20, 10), dialog.palette());
  }
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
  // The corners show where the edges meet: the top row is still light at x = 18, while (0, 9) at
  // the bottom left already belongs to the dark edge.
  EXPECT_EQ(picture.pixelColor(18, 0), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(19, 9), QColor(80, 80, 80));
  EXPECT_EQ(picture.pixelColor(0, 9), QColor(80, 80, 80));
  EXPECT_EQ(picture.pixelColor(10, 5), QColor(Qt::black));
}

// Delivers the event before returning, so its effect can be checked on the next line. A move has
// no button of its own in Qt; `buttons` alone says what is held during it.
void Send(QWidget& target, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons) {
  QMouseEvent event(type, local, target.mapToGlobal(local),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &event);
}

TEST_F(Borderless, TheCaptionDragsTheWindowWhereThePlatformDoesNot) {
  auto* caption = new QLabel("caption", &dialog);
  caption->setObjectName("picCaption");
  caption->setGeometry(0, 0, 200, 20);
  VireoStudio::FormDrag drag(*caption, dialog);
  dialog.move(100, 100);
  dialog.show();
  // Offscreen windows are not moved by the platform.
  EXPECT_FALSE(General::MoveForm(dialog));
  // Read back rather than taken as (100, 100), so the checks below measure only the distance
  // moved.
  const QPoint start = dialog.pos();
  Send(*caption, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
  // From (10, 10) to (40, 30) within the caption is a drag of (30, 20), and the dialog has to move
  // by exactly that.
  Send(*caption, QEvent::MouseMove, QPoint(40, 30), Qt::LeftButton);
  EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));
  Send(*caption, QEvent::MouseButtonRelease, QPoint(40, 30), Qt::NoButton);
  // Without the button down the mouse moves nothing.
  Send(*caption, QEvent::MouseMove, QPoint(80, 30), Qt::NoButton);
  EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));
}

TEST_F(Borderless, TheTopPositionOfAWindow) {
  dialog.show();
  const int32_t handle = Window::HandleOf(dialog);
  const Window window;
  EXPECT_TRUE(window.SetTopPosition(handle, AlwaysOnTopTrue));
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a shown widget when its window flags change, so visibility is checked again after
  // each switch.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(window.SetTopPosition(handle, AlwaysOnTopFalse));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(window.SetTopPosition(handle));
  EXPECT_TRUE(window.SetTopPosition(handle, SendToBack));
  // A handle of no window of the program is refused with False.
  EXPECT_FALSE(window.SetTopPosition(handle + 100000, BringToFront));

  // A position that is not accepted raises an error, unlike the unknown handle above, which only
  // gives False.
  const com::ComError e = testkit::Catch([&] { window.SetTopPosition(handle, 2); });
  EXPECT_EQ(e.number(), -2147221493);
  EXPECT_EQ(e.source(), "SetTopPosition");
  EXPECT_EQ(e.description(), "Win32 API function failed to set TopWindow state on window '" +
                                 std::to_string(handle) + "' due to invalid TopPosition argument.");
}

TEST_F(Borderless, FadingOutEndsHiddenAtFullOpacity) {
  dialog.show();
  VireoStudio::FadeableWidget fade(dialog);
  EXPECT_FALSE(fade.CanFade());
  QElapsedTimer clock;
  clock.start();
  fade.FadeOut(60);
  // FadeOut returns only when its time is over, even though CanFade is false here. The check asks
  // for 50 of the 60 ms, leaving slack for the timer.
  EXPECT_GE(clock.elapsed(), 50);
  EXPECT_FALSE(dialog.isVisible());
  // If the opacity stayed low, the next show of the same dialog would come up transparent.
  EXPECT_EQ(dialog.windowOpacity(), 1.0);
  // A window already hidden is simply left hidden.
  fade.FadeOut(250);
  EXPECT_FALSE(dialog.isVisible());
}

using studio_test::DesktopCatcher;

class Launch : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
  }
};

TEST_F(Launch, FilesOpenWithTheDesktopAndNeverThroughAShell) {
  DesktopCatcher desktop;
  // Sends file URLs to the catcher's `open` slot instead of the desktop. The handler is global to
  // the process, so it is unset before the catcher goes out of scope.
  QDesktopServices::setUrlHandler("file", &desktop, "open");
  // A shell would split this name at its blanks and at the semicolon; it has to arrive as one file
  // URL.
  const std::string file = home.file("report; rm -rf x.docx");
  General::LaunchApp(file, "", "");
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(desktop.opened.size(), 1);
  EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(QString::fromStdString(file)));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Launch, WhatCannotBeStartedIsToldInABox) {
  // The offscreen desktop opens nothing; a program that does not exist does not start.
  General::LaunchApp(home.file("report.docx"), "", "");
  General::LaunchApp(home.file("no-such-program"), "--help", home.path());
  // One box for each failed launch: the document first, then the program.
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const ui::Message& box : ui.messages) {
    // In the shipped Spanish.
    EXPECT_EQ(box.text, "No se puede abrir el archivo.");
    EXPECT_EQ(box.caption, "Flowquill");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
  }
}

TEST_F(Launch, AProgramStartsWithItsParameters) {
  const std::string marker = home.file("started");
  // touch creates the file its parameter names, so the marker proves both the start and the
  // parameter. The program runs on its own, hence the wait of up to 5 seconds.
  General::LaunchApp("/usr/bin/touch", marker, home.path());
  QElapsedTimer clock;
  clock.start();
  while (!std::filesystem::exists(marker) && clock.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_TRUE(std::filesystem::exists(marker));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Launch, AProgramWithoutAFolderStartsInItsOwn) {
  const std::string program = home.file("make marker");
  // The script creates an empty file named by its first argument. "started" is a relative name, so
  // finding it beside the script shows which working folder an empty one was replaced with.
  testkit::WriteAll(program, "#!/bin/sh\n: > \"$1\"\n");
  // Without execute permission the script could not be started as a program.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  General::LaunchApp(program, "started", "");
  QElapsedTimer clock;
  clock.start();
  while (!std::filesystem::exists(home.file("started")) && clock.elapsed() < 5000)
    QCoreApplication::processEvents();
  EXPECT_TRUE(std::filesystem::exists(home.file("started")));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
