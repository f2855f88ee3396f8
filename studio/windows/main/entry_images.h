#pragma once

#include <QIcon>
#include <map>
#include <string>

namespace VireoStudio {

// The pictures of the entries of every picture drop-down of the format tools (shapes, text
// alignments, picture positions, rotations, border widths and styles, line and grid styles,
// auto-size modes, the alignments, sizings and order of shapes, and the layouts), keyed by
// entry id. The button of such a drop-down borrows the picture of the entry of its value.
void AddDropDownEntryImages(std::map<std::string, QIcon>& icons);

}  // namespace VireoStudio
