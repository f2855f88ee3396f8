#pragma once

#include <string>

class QPainter;
class QPalette;
class QRect;
class QWidget;

// The program module's helpers for windows: framing and dragging borderless windows and opening
// files with the desktop.
namespace VireoStudio::General {

// Draws a raised inner edge around `area`: light on the top and left, dark on the bottom and
// right, one pixel wide.
void PaintForm(QPainter& pPainter, const QRect& pArea, const QPalette& pPalette);

// Hands the dragging of a borderless window to the window system, as its caption bar asks while
// the left button is down. False when the platform does not move windows itself (the caller then
// moves the window by the mouse).
bool MoveForm(QWidget& pWindow);

// Opens the file with the desktop's program for it; with parameters, starts the file as a program
// with them, in `pFolder` when one is given, else in the program file's own folder. Never through
// a shell. When nothing could be
// started, shows "Can't Launch File." captioned "Flowquill"; other failures are reported.
void LaunchApp(const std::string& pFile, const std::string& pParameters, const std::string& pFolder);

}  // namespace VireoStudio::General
