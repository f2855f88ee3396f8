#include "zoom_box.h"

#include <algorithm>
#include <optional>

#include "com/com_error.h"
#include "com/convert.h"

namespace VireoStudio {

namespace {

// The number a text stands for; none when it is not a number.
std::optional<double> NumberIn(const std::string& pText) {
  try {
    return com::ToDouble(pText);
  } catch (const com::ComError& error) {
    if (error.number() != com::kTypeMismatch) throw;
    return std::nullopt;
  }
}

}  // namespace

bool ZoomBoxKey(int16_t pKeyCode) {
  return (pKeyCode >= '0' && pKeyCode <= '9') || pKeyCode == '.' || pKeyCode == 8;
}

std::string ZoomBoxText(const std::string& pTyped) {
  const std::optional<double> number = NumberIn(com::Trim(pTyped));
  if (!number) return "100";
  if (*number < kLowestZoom) return "10";
  return pTyped;
}

int32_t ZoomInStep(int32_t pLevel, int32_t pHighest) { return std::min(pLevel + kZoomToolStep, pHighest); }

int32_t ZoomOutStep(int32_t pLevel) { return std::max(pLevel - kZoomToolStep, kLowestZoom); }

int32_t ZoomWithin(int32_t pLevel) { return std::clamp(pLevel, kLowestZoom, kHighestZoom); }

}  // namespace VireoStudio
