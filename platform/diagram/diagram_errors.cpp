/*
 * Turns failures into thrown exceptions that carry an error number. The key or reason passed in
 * becomes part of the message as it stands, while an out-of-range position hands on only its code.
 */
#include "diagram_errors.h"

#include "com/com_error.h"

namespace diagram {

void RaiseMissingKey(const std::string& key) {
  throw com::ComError(com::kInvalidProcedureCall, "No item of the diagram has the key '" + key + "'");
}

void RaiseOutOfRange() { com::Raise(com::kSubscriptOutOfRange); }

void RaiseDuplicateKey(const std::string& key) {
  throw com::ComError(kDuplicateKey,
                      "The key '" + key + "' is already associated with an item of the diagram");
}

void RaiseBadFormat(const std::string& why) {
  throw com::ComError(kInvalidFileFormat, "Invalid diagram file: " + why);
}

void RaiseBadArgument(const std::string& why) { throw com::ComError(com::kInvalidProcedureCall, why); }

}  // namespace diagram
