#include "program_icon.h"

#include <QApplication>
#include <QPixmap>

#include "new_process_types.h"

namespace VireoStudio {

QIcon ProgramIcon() {
  QIcon icon;
  for (bool large : {false, true}) {
    QPixmap picture;
    if (picture.load(QString::fromStdString(ProgramIconFile(large)))) icon.addPixmap(picture);
  }
  return icon;
}

void UseProgramIcon() {
  const QIcon icon = ProgramIcon();
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace VireoStudio
