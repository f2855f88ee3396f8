#pragma once

#include <exception>
#include <new>
#include <string>
#include <utility>

#include "com_error.h"

namespace com {

// The travelling error itself, or any other exception turned into one, so the chain of
// locations survives it.
ComError ToComError(const std::exception& e);

// Runs `body`; an error leaving it carries `location` (" cActivity.Create() ") appended to its
// source. Every procedure that owns a location runs its body through this one helper.
template <class Body>
decltype(auto) WithLocation(const char* location, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (ComError& e) {
    e.appendSource(location);
    throw;
  } catch (const std::exception& e) {
    ComError converted = ToComError(e);
    converted.appendSource(location);
    throw converted;
  }
}

}  // namespace com
