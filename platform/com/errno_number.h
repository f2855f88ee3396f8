#pragma once

#include <cstdint>

namespace com {

// The platform error number for a failed system call's `errno`: file not found, permission
// denied, or the general path/file access error for anything else.
int32_t ErrorNumberOfErrno(int pErrno);

}  // namespace com
