#pragma once

#include <string>

namespace VireoStudio {

// Starts the program file at `pPath` as a process of its own, with no arguments and the
// program's environment, and returns without waiting for it. The path names the program
// itself: it is never handed to a shell, so blanks and shell characters in it are part of the
// name. An empty path raises 76, a file that cannot be started raises 53 (not there), 70 (not
// allowed) or 75 (any other reason), with the path in the description.
void StartProgram(const std::string& pPath);

}  // namespace VireoStudio
