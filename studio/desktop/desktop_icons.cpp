// Writes the program's icon, read from the program's pictures, as the PNG files of a desktop
// icon theme, for the desktop entry of the set-up:
//   desktop_icons DATA_FOLDER ICONS_FOLDER NAME
// writes ICONS_FOLDER/hicolor/16x16/apps/NAME.png from Default.ico and
// ICONS_FOLDER/hicolor/32x32/apps/NAME.png from Default32.ico.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <iostream>
#include <utility>

int main(int argc, char* argv[]) {
  // The image plug-ins that read the pictures are found through the application object.
  QCoreApplication application(argc, argv);
  if (argc != 4) {
    std::cerr << "usage: desktop_icons DATA_FOLDER ICONS_FOLDER NAME\n";
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  const QString icons = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (const auto& [picture, size] : {std::pair{"Default.ico", 16}, std::pair{"Default32.ico", 32}}) {
    QImage image(data + "/" + picture);
    if (image.isNull()) {
      std::cerr << "desktop_icons: cannot read " << (data + "/" + picture).toStdString() << "\n";
      return 1;
    }
    if (image.size() != QSize(size, size))
      image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString folder = QString("%1/hicolor/%2x%2/apps").arg(icons).arg(size);
    const QString file = folder + "/" + name + ".png";
    if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
      std::cerr << "desktop_icons: cannot write " << file.toStdString() << "\n";
      return 1;
    }
  }
  return 0;
}
