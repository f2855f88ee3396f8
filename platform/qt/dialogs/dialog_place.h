#pragma once

class QWidget;

namespace dialogs {

// Puts a dialog about to be shown centred over the window it belongs to (its parent's window,
// else the application's active window), kept on that window's screen; without either, centred on
// its own screen. A maximised or full-screen window is left where it is. A borderless dialog needs
// this: the window system's guess of a frame that the dialog does not have would put it off the
// middle, or in a corner.
void CentreOverOwner(QWidget& pDialog);

}  // namespace dialogs
