#pragma once

#include "diagram/picture.h"

namespace VireoStudio {

// The document window's dispatcher image (`ImgProcess`): the 16 by 16 picture an activity with
// dispatchers shows in its corner, a small gear, as a PNG picture.
diagram::Picture ProcessImage();

}  // namespace VireoStudio
