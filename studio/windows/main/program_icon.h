#pragma once

#include <QIcon>

namespace VireoStudio {

// The program's own icon, in its two sizes, from the program's pictures; empty when neither
// file can be read.
QIcon ProgramIcon();

// Makes the program's icon the icon of every window the program shows: the application's, which
// each window takes unless it sets one of its own.
void UseProgramIcon();

}  // namespace VireoStudio
