#pragma once

#include <QIcon>
#include <map>
#include <string>

namespace VireoStudio {

// Pictures of the entries of the format drop-downs whose values can be drawn: the text
// positions, the picture positions, the border widths and styles, the line styles and the grid
// styles. A drop-down button shows the picture of the entry chosen last.
void AddEntryPictures(std::map<std::string, QIcon>& icons);

}  // namespace VireoStudio
