#pragma once

class QWidget;

namespace VireoStudio {

class LayoutRun;

// Shows that a layout runs, in a progress box over `pOwner`'s window and modal to the program,
// with a moving bar and Cancel, until the layout has finished (true) or the user pressed Cancel
// (false). The windows keep painting meanwhile. The texts are the current language's, section
// "LayoutProgress".
bool ShowLayoutProgress(QWidget& pOwner, LayoutRun& pRun);

}  // namespace VireoStudio
