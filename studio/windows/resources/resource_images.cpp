#include "resource_images.h"

#include <QApplication>

namespace VireoStudio {

ResourceImages::ResourceImages() {
  icons_["Resource"] = Drawn(&Person);
  AddStandard(*QApplication::style(),
              {{"Close", QStyle::SP_DirClosedIcon}, {"Open", QStyle::SP_DirOpenIcon}});
}

}  // namespace VireoStudio
