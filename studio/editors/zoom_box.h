#pragma once

#include <cstdint>
#include <string>

// The rules of a zoom box typed into and of the zoom tools beside it, shared by the main
// toolbar, the report filters preview, the templates navigator and the pattern preview.
namespace VireoStudio {

// The step of the zoom tools, in percent, and the levels they stay within.
inline constexpr int32_t kZoomToolStep = 10;
inline constexpr int32_t kLowestZoom = 10;
inline constexpr int32_t kHighestZoom = 999;

// The keys the box takes: the digits, the point and Backspace.
bool ZoomBoxKey(int16_t pKeyCode);
// The text the box keeps when it loses the focus: a text that is no number after trimming (an
// empty one too) becomes "100", a number below 10 becomes "10", any other stays as typed.
std::string ZoomBoxText(const std::string& pTyped);
// One step of the zoom tools from `pLevel`: up by 10 to at most `pHighest` (999 unless a window
// keeps a lower top), down by 10 to at least 10.
int32_t ZoomInStep(int32_t pLevel, int32_t pHighest = kHighestZoom);
int32_t ZoomOutStep(int32_t pLevel);
// A level brought within 10 to 999, for the windows that take no level outside it.
int32_t ZoomWithin(int32_t pLevel);

}  // namespace VireoStudio
