/*
 * Keeps one cancel test per thread; scopes swap theirs in and restore the previous one, so they
 * must end innermost first.
 */
#include "cancel_check.h"

#include <utility>

namespace soap {
namespace {

CancelTest& ThreadTest() {
  thread_local CancelTest test;
  return test;
}

}  // namespace

CancelScope::CancelScope(CancelTest pCancelled)
    : previous_(std::exchange(ThreadTest(), std::move(pCancelled))) {}

CancelScope::~CancelScope() { ThreadTest() = std::move(previous_); }

const CancelTest& CurrentCancelTest() { return ThreadTest(); }

}  // namespace soap
