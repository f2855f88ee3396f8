/*
 * Converts ids to the prefixed text keys of diagram items and back, each conversion running under
 * its own location name.
 */
#include "net/General.h"

#include "com/convert.h"
#include "com/location.h"

namespace VireoCanvas::General {

namespace {
constexpr std::string_view kKeyPrefix = "K|";
}

std::string gKeyFromId(int32_t pId) {
  return com::WithLocation(" General.gKeyFromId() ",
                           [&] { return std::string(kKeyPrefix) + com::ToText(pId); });
}

int32_t gIdFromKey(const std::string& pKey) {
  return com::WithLocation(" General.gIdFromKey() ", [&] {
    // Drops the prefix by length alone: "K|12" leaves "12", while "K|" or anything shorter leaves
    // an empty text.
    std::string_view rest = pKey.size() > kKeyPrefix.size() ? std::string_view(pKey).substr(kKeyPrefix.size())
                                                            : std::string_view();
    return com::ToLong(rest);
  });
}

}  // namespace VireoCanvas::General
