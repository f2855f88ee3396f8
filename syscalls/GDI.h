#pragma once

#include <cstdint>
#include <string>

// Single pixels, lines and text on a device context (see syscalls::OpenDeviceContext). Colours
// are 32-bit values 0x00BBGGRR (red in the low byte); -1 stands for no colour. The class keeps
// no state between calls; the pen position and the text colour belong to the device context.
class GDI {
 public:
  // The colour of the pixel; -1 outside the surface, for a handle that names no device context
  // and for a surface whose pixels cannot be read back (a widget).
  int32_t GetPixel(int32_t hDC, int32_t X, int32_t Y) const;
  // Paints the pixel and answers the colour it now has (the nearest the surface can show); -1
  // outside the surface, for a colour outside 0 to 0xFFFFFF, or when the surface cannot be
  // painted now (a widget outside its painting).
  int32_t SetPixel(int32_t hDC, int32_t X, int32_t Y, int32_t Color) const;
  // A black line one pixel wide from the current position to (X, Y), which becomes the current
  // position; 1 when it was drawn, 0 otherwise.
  int32_t LineTo(int32_t hDC, int32_t X, int32_t Y) const;
  // `Text` in the text colour and the surface's font, its top left corner at (X, Y); 1 when it
  // was drawn, 0 otherwise.
  int32_t PrintText(int32_t hDC, int32_t X, int32_t Y, const std::string& Text) const;
  // Sets the text colour; the colour it had before, or -1 (and no change) for a bad handle or
  // colour.
  int32_t SetTextColor(int32_t hDC, int32_t Color) const;
};
