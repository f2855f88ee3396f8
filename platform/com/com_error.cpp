/*
 * Builds the errors that the conversion, stream and plug-in code throws. Raise goes through
 * ComError::Platform, which looks up the fixed English description for the number; code with its
 * own wording, such as the byte stream, calls the constructor directly.
 */
#include "com_error.h"

namespace com {

std::string PlatformDescription(int32_t number) {
  switch (number) {
    case kInvalidProcedureCall: return "Invalid procedure call or argument";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kTypeMismatch: return "Type mismatch";
    case kFileNotFound: return "File not found";
    case kPermissionDenied: return "Permission denied";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    case kObjectNotSet: return "Object variable or With block variable not set";
    case kObjectRequired: return "Object required";
    case kCannotCreateComponent: return "ActiveX component can't create object";
    case kMethodNotSupported: return "Object doesn't support this property or method";
    case kArgumentNotOptional: return "Argument not optional";
    case kWrongArgumentCount: return "Wrong number of arguments or invalid property assignment";
    // An unlisted number is no failure here: the error still carries the number, with an empty
    // description.
    default: return {};
  }
}

// The strings are taken by value and moved into place, so a caller's temporary is not copied
// again.
ComError::ComError(int32_t number, std::string description, std::string source,
                   std::string helpFile, int32_t helpContext)
    : number_(number),
      description_(std::move(description)),
      source_(std::move(source)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext) {}

ComError ComError::Platform(int32_t number, std::string source) {
  return ComError(number, PlatformDescription(number), std::move(source));
}

// Throws by value, so handlers can catch by reference and extend the source on the way up.
void Raise(int32_t number, const std::string& source) { throw ComError::Platform(number, source); }

}  // namespace com
