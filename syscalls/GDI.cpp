/*
 * Reads and sets pixels and draws lines and text on the surface behind a device context handle.
 * Each call looks the handle up afresh; an unknown one gives -1 from the colour functions and 0
 * from the drawing ones. What lasts between calls is kept in the device context: LineTo moves its
 * position, and SetTextColor sets the colour that PrintText later uses.
 */
#include "GDI.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "device_context.h"

namespace {

// Lies outside the range IsColor accepts, so it cannot be mistaken for a colour.
constexpr int32_t kNoColor = -1;

bool IsColor(int32_t color) { return color >= 0 && color <= 0xFFFFFF; }

// Red is the low byte: 0x0080FF gives red 255, green 128, blue 0.
QColor ToQColor(int32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

int32_t FromQColor(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

// The pixels of the surface as they are now, when the surface keeps them.
std::optional<QImage> PixelsOf(QPaintDevice& device) {
  if (device.devType() == QInternal::Image) return *static_cast<QImage*>(&device);
  if (device.devType() == QInternal::Pixmap) return static_cast<QPixmap*>(&device)->toImage();
  return std::nullopt;
}

bool Inside(const QPaintDevice& device, int32_t x, int32_t y) {
  // The far edges are excluded: a surface 10 pixels wide takes X from 0 to 9.
  return x >= 0 && y >= 0 && x < device.width() && y < device.height();
}

// A painter on the device context's surface, or none when the surface cannot be painted now: a
// widget takes painting only while it handles its paint event.
class Painting {
 public:
  explicit Painting(syscalls::DeviceContext& dc) {
    auto* widget = dc.device->devType() == QInternal::Widget ? static_cast<QWidget*>(dc.device) : nullptr;
    // Returning here leaves the painter inactive, which callers must test through active() before
    // they draw.
    if (widget && !widget->testAttribute(Qt::WA_WState_InPaintEvent)) return;
    if (painter_.begin(dc.device)) painter_.setRenderHint(QPainter::Antialiasing, false);
  }
  bool active() const { return painter_.isActive(); }
  QPainter& painter() { return painter_; }

 private:
  QPainter painter_;
};

}  // namespace

int32_t GDI::GetPixel(int32_t hDC, int32_t X, int32_t Y) const {
  syscalls::DeviceContext* dc = syscalls::FindDeviceContext(hDC);
  if (!dc || !Inside(*dc->device, X, Y)) return kNoColor;
  const std::optional<QImage> pixels = PixelsOf(*dc->device);
  return pixels ? FromQColor(pixels->pixelColor(X, Y)) : kNoColor;
}

int32_t GDI::SetPixel(int32_t hDC, int32_t X, int32_t Y, int32_t Color) const {
  syscalls::DeviceContext* dc = syscalls::FindDeviceContext(hDC);
  if (!dc || !IsColor(Color) || !Inside(*dc->device, X, Y)) return kNoColor;
  {
    // The inner block ends the painter before the pixels are read back below.
    Painting painting(*dc);
    if (!painting.active()) return kNoColor;
    // Source mode replaces the pixel outright instead of blending with what was there.
    painting.painter().setCompositionMode(QPainter::CompositionMode_Source);
    painting.painter().fillRect(X, Y, 1, 1, ToQColor(Color));
  }
  const std::optional<QImage> pixels = PixelsOf(*dc->device);
  // The surface may not hold the exact colour asked for, so the stored one is returned where it
  // can be read; otherwise the requested colour is.
  return pixels ? FromQColor(pixels->pixelColor(X, Y)) : Color;
}

int32_t GDI::LineTo(int32_t hDC, int32_t X, int32_t Y) const {
  syscalls::DeviceContext* dc = syscalls::FindDeviceContext(hDC);
  if (!dc) return 0;
  Painting painting(*dc);
  if (!painting.active()) return 0;
  painting.painter().setPen(QPen(Qt::black, 1));
  painting.painter().drawLine(dc->position, QPoint(X, Y));
  // The end point becomes the start of the next line, so successive calls draw a connected path; a
  // call that fails leaves the position alone.
  dc->position = QPoint(X, Y);
  return 1;
}

int32_t GDI::PrintText(int32_t hDC, int32_t X, int32_t Y, const std::string& Text) const {
  syscalls::DeviceContext* dc = syscalls::FindDeviceContext(hDC);
  if (!dc) return 0;
  Painting painting(*dc);
  if (!painting.active()) return 0;
  QPainter& painter = painting.painter();
  painter.setPen(ToQColor(dc->textColor));
  // Qt places text by its baseline, so adding the ascent makes Y the top of the text: with Y 10
  // and an ascent of 12, the baseline is at 22.
  painter.drawText(QPoint(X, Y + painter.fontMetrics().ascent()), QString::fromStdString(Text));
  return 1;
}

int32_t GDI::SetTextColor(int32_t hDC, int32_t Color) const {
  syscalls::DeviceContext* dc = syscalls::FindDeviceContext(hDC);
  if (!dc || !IsColor(Color)) return kNoColor;
  const int32_t previous = dc->textColor;
  dc->textColor = Color;
  return previous;
}
