#pragma once

#include <QIcon>
#include <map>
#include <string>

namespace VireoStudio {

// The pictures of the entries of the picture drop-downs that show a place, a turn, a width or a
// style (text alignments, picture positions, rotations, border widths and styles, grid styles,
// auto-size modes), keyed by entry id. The button of such a drop-down borrows the picture of the
// entry of its value.
void AddDropDownEntryImages(std::map<std::string, QIcon>& icons);

}  // namespace VireoStudio
