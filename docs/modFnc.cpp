/*
 * Forwards to com::MergeDateTime and adds this function's name to the location of errors.
 */
#include "modFnc.h"

#include "com/convert.h"
#include "com/location.h"

namespace docs::modFnc {

double DateTimeMerge(const std::string& pDate, const std::string& pTime) {
  return com::WithLocation(" modFnc.DateTimeMerge() ", [&] { return com::MergeDateTime(pDate, pTime); });
}

}  // namespace docs::modFnc
