#include "syscall_errors.h"

#include "com/com_error.h"

namespace syscalls {

void RaiseFunctionFault(const std::string& source) {
  throw com::ComError(kFunctionFault, kFunctionFaultText, source);
}

void RaiseNotSupported(const std::string& member) {
  throw com::ComError(com::kMethodNotSupported, "not supported", member);
}

}  // namespace syscalls
