#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "com/com_error.h"
#include "com/location.h"

// The three ways a dialog's routines handle the errors raised in them.
namespace dialogs {

// What reports an error of a dialog: the program puts its central error reporter in place
// (ReportError), which logs the error and, with `show`, tells the user in a box captioned
// `caption`.
using ErrorReporter = std::function<void(const com::ComError& error, const std::string& source,
                                         const std::string& caption, bool show)>;
// Puts `pReporter` in place of the one before.
void SetErrorReporter(ErrorReporter pReporter);
// Hands the error to the reporter in place; without one it is written to the standard error
// stream. Never raises.
void Report(const com::ComError& pError, const std::string& pSource, const std::string& pCaption,
            bool pShow) noexcept;

// The location text of a routine of a window: a blank, the window name, a point, the routine
// name and "() " (" frmCodeScript.ColorizeCode() ").
std::string Location(const std::string& pWindow, const std::string& pRoutine);

// An inner routine: an error leaving `body` is raised again with `location` appended to its
// source, so the source lists the routines it passed through, innermost first.
template <class Body>
decltype(auto) Raising(const std::string& location, Body&& body) {
  return com::WithLocation(location.c_str(), std::forward<Body>(body));
}

// An event routine: an error leaving `body` is reported with `location` appended to its source,
// shown in a box or only logged, and goes no further; what `body` did before it stays done.
// False when `body` failed. A routine that goes on after a failing statement runs each
// statement through its own call.
template <class Body>
bool Reporting(const std::string& location, const std::string& caption, bool show, Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (const com::ComError& e) {
    Report(e, e.source() + location, caption, show);
  } catch (const std::exception& e) {
    const com::ComError error = com::ToComError(e);
    Report(error, error.source() + location, caption, show);
  }
  return false;
}

// A statement of a text block: when it fails the block goes on with the next one.
template <class Body>
void Skipping(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

}  // namespace dialogs
