#include "location.h"

namespace com {

ComError ToComError(const std::exception& e) {
  if (const auto* error = dynamic_cast<const ComError*>(&e)) return *error;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return ComError::Platform(kOutOfMemory);
  return ComError(kInvalidProcedureCall, e.what());
}

}  // namespace com
