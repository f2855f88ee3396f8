#include "com/errno_number.h"

#include <cerrno>

#include "com/com_error.h"

namespace com {

int32_t ErrorNumberOfErrno(int pErrno) {
  switch (pErrno) {
    case ENOENT:
    case ENOTDIR:
      return kFileNotFound;
    case EACCES:
    case EPERM:
      return kPermissionDenied;
    default:
      return kPathFileAccessError;
  }
}

}  // namespace com
