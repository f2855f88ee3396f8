#pragma once

#include <cstdint>
#include <string>

// The errors the flow-diagram control raises, all as com::ComError:
//   5   (com::kInvalidProcedureCall) no item holds the key asked for, a bad argument, or an
//       item of another control;
//   9   (com::kSubscriptOutOfRange) a position outside a collection or a point list;
//   53  (com::kFileNotFound) LoadFile of a file that cannot be read;
//   321 (kInvalidFileFormat) content that is not a diagram file of this control;
//   457 (kDuplicateKey) a key that another node (or another link) of the control holds.
// The source is left empty: callers append their own locations.
namespace diagram {

inline constexpr int32_t kInvalidFileFormat = 321;
inline constexpr int32_t kDuplicateKey = 457;

[[noreturn]] void RaiseMissingKey(const std::string& key);
[[noreturn]] void RaiseOutOfRange();
[[noreturn]] void RaiseDuplicateKey(const std::string& key);
[[noreturn]] void RaiseBadFormat(const std::string& why);
[[noreturn]] void RaiseBadArgument(const std::string& why);

}  // namespace diagram
