#include "shape_picture_dialog.h"

#include <QPixmap>
#include <vector>

#include "frmSelectPicture.h"
#include "qt/diagram/diagram_picture.h"

namespace VireoStudio {

std::optional<diagram::Picture> ChooseShapePicture(const std::optional<diagram::Picture>& pCurrent,
                                                   QWidget* pParent) {
  frmSelectPicture dialog(pParent);
  dialog.HasPicture = pCurrent && !pCurrent->isEmpty();
  if (dialog.HasPicture) {
    const std::vector<uint8_t>& bytes = pCurrent->bytes();
    dialog.Picture.loadFromData(bytes.data(), uint(bytes.size()));
  }
  dialog.exec();
  if (dialog.Cancelado()) return std::nullopt;
  if (dialog.Picture.isNull()) return diagram::Picture();
  const QByteArray png = diagram_view::PngBytes(dialog.Picture.toImage());
  return diagram::Picture::FromBytes(std::vector<uint8_t>(png.begin(), png.end()));
}

}  // namespace VireoStudio
