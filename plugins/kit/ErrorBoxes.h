#pragma once

#include <functional>
#include <string>

namespace kit {

class PluginState;

// Runs an event handler of a plug-in window: an error that leaves it is logged twice and shown in
// the plug-in's error box (General::ShowErrorBox, through the user-interface seam) with `pLocation`
// added to its source, titled `pTitle`, and goes no further, so the window stays as it was.
// A failure of the box itself is dropped: the handler returns to the window's event loop.
// With `pLoggedTitle` the log always names that title (the window's design caption), whatever
// the box is titled.
void ShowingErrors(const PluginState& pState, const std::string& pLocation, const std::string& pTitle,
                   const std::function<void()>& pBody, const std::string& pLoggedTitle = {}) noexcept;

}  // namespace kit
