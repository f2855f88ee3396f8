#pragma once

#include <QPoint>
#include <cstdint>

class QPaintDevice;

// Drawing surfaces named by 32-bit handles, as the drawing calls take them. A device context
// stands for a paint device (an image, a pixmap, or a widget while it paints) together with the
// current pen position and the text colour, which the calls change. Used on the thread of the
// windows only.
namespace syscalls {

struct DeviceContext {
  QPaintDevice* device = nullptr;
  QPoint position;        // where the next line starts
  int32_t textColor = 0;  // 0x00BBGGRR, black at first
};

// A new handle for drawing on `device`, which must outlive it (until ReleaseDeviceContext).
int32_t OpenDeviceContext(QPaintDevice& device);
// Gives the handle up; false when it names no device context.
bool ReleaseDeviceContext(int32_t hDC);
// The device context of the handle, or nullptr.
DeviceContext* FindDeviceContext(int32_t hDC);

}  // namespace syscalls
