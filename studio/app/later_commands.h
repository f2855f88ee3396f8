#pragma once

#include <set>
#include <string>

namespace VireoStudio {

// The tools of the main window whose commands are not part of the program yet: shape pictures,
// grouping, search, pictures for the clipboard or a file, page setup and printing, the
// repository, the import of other tools' processes, reports and
// documentation, resources, options, the profile tools and the about box. Their tools stay
// disabled, also while documents are open. The ids are in small letters (tools are looked up
// without regard to case).
std::set<std::string> LaterCommands();

}  // namespace VireoStudio
