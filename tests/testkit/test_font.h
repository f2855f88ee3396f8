#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <string>

#include "testkit.h"

namespace testkit {

// The family of the font the tests ship (tests/fixtures/fonts), its four faces registered with the
// application on first use, so that no bold or slanted text is made up from the plain face.
inline const QString& TestFontFamily() {
  static const QString family = [] {
    QString registered;
    for (const char* face : {"", "-Bold", "-Oblique", "-BoldOblique"}) {
      const int id = QFontDatabase::addApplicationFont(
          QString::fromStdString(Fixture(std::string("fonts/FlowquillTestSans") + face + ".ttf")));
      if (registered.isEmpty()) registered = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return registered;
  }();
  return family;
}

// Makes the test font the application's font, at the size the application's font has, unhinted
// and without subpixel colours whatever the machine's font settings ask for. Every window
// shows its captions in it, and the fonts a render builds take what they leave unset from it, so
// that a test whose verdict hangs on how texts are drawn or measured (a render compared with a
// kept picture, a caption against its room, a pane as wide as its texts) gives the same verdict
// whatever fonts the machine holds.
inline void UseTestFont() {
  QFont drawn = QGuiApplication::font();
  drawn.setFamily(TestFontFamily());
  drawn.setHintingPreference(QFont::PreferNoHinting);
  drawn.setStyleStrategy(QFont::NoSubpixelAntialias);
  QGuiApplication::setFont(drawn);
}

}  // namespace testkit
