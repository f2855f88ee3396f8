/*
 * Holds one shared cancel flag per thread; a scope swaps its own in, keeps the replaced one alive
 * meanwhile and restores it on ending.
 */
#include "cancel_flag.h"

#include <utility>

namespace soap {
namespace {

std::shared_ptr<const CancelFlag>& ThreadFlag() {
  thread_local std::shared_ptr<const CancelFlag> flag;
  return flag;
}

}  // namespace

CancelScope::CancelScope(std::shared_ptr<const CancelFlag> pFlag)
    : previous_(std::exchange(ThreadFlag(), std::move(pFlag))) {}

CancelScope::~CancelScope() { ThreadFlag() = std::move(previous_); }

std::shared_ptr<const CancelFlag> ThreadCancelFlag() { return ThreadFlag(); }

}  // namespace soap
