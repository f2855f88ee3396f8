#pragma once

#include <cstdint>
#include <string>

// The errors the system-call wrappers raise: numbers of the application range that callers
// compare, and the refusal of members that would act on the whole machine.
namespace syscalls {

// The first application error number plus 1000: a call of the platform that failed.
inline constexpr int32_t kFunctionFault = int32_t(0x80040000u + 1000);
// The first application error number plus 15: a file operation that could not be set up.
inline constexpr int32_t kShellOperationFailed = int32_t(0x80040000u + 15);

inline constexpr const char* kFunctionFaultText = "Function Fault";
// The source of the errors about the machine's and the user's names.
inline constexpr const char* kNamesSource = "Brindle ActiveX";

// Raises kFunctionFault with `source`.
[[noreturn]] void RaiseFunctionFault(const std::string& source);

// Raises "not supported" (438) for `member`, a call this program never carries out.
[[noreturn]] void RaiseNotSupported(const std::string& member);

}  // namespace syscalls
