#pragma once

#include <functional>
#include <string>

// The program module's helper for opening files with the desktop. Framing and dragging
// borderless windows (PaintForm, MoveForm) live with the dialog frame, in form_frame.h.
namespace VireoStudio::General {

// Opens the file with the desktop's program for it; with parameters, starts the file as a program
// with them, in `pFolder` when one is given, else in the program file's own folder. Never through
// a shell. When nothing could be
// started, shows "Can't Launch File." captioned "Flowquill"; other failures are reported.
void LaunchApp(const std::string& pFile, const std::string& pParameters, const std::string& pFolder);

// Opens the file with the desktop's program for its type through the desktop's opener
// (xdg-open, started without a shell) and calls `pNotOpened` once it is known that no program
// took it: the opener is missing, cannot start, or ends with a failure ("no method available").
// The opener is watched from the event loop, as it may wait while the program has the file open.
void OpenWithDesktop(const std::string& pFile, std::function<void()> pNotOpened);

}  // namespace VireoStudio::General
