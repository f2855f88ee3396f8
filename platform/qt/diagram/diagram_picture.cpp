#include "diagram_picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "diagram_render.h"
#include "fs/files.h"
#include "system_clipboard.h"

namespace diagram_view {

namespace {

// Pixels kept beyond the bounds on the right and at the bottom, so the pens and the antialiased
// edges of the outermost items are not cut off.
constexpr double kEdge = 4;

// The part of the diagram a picture holds.
diagram::Rect PictureRegion(const diagram::FlowDiagram& diagram) {
  diagram::Rect region = DiagramBounds(diagram);
  region.width = std::max(1.0, std::ceil(region.width + kEdge));
  region.height = std::max(1.0, std::ceil(region.height + kEdge));
  return region;
}

void Paint(QPainter& painter, const diagram::FlowDiagram& diagram, const diagram::Rect& region,
           const QPalette& palette) {
  RenderOptions options;
  options.selectionMarks = false;
  options.handles = false;
  options.grid = false;
  RenderRequest request{region, QRectF(0, 0, region.width, region.height), options, palette};
  RenderDiagram(painter, diagram, request);
}

// The screen's resolution, in dots per inch, that both pictures declare: an SVG then shows as
// large as the PNG of the same net.
int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

bool NamesSvg(const std::string& path) {
  return QString::fromStdString(path).endsWith(".svg", Qt::CaseInsensitive);
}

}  // namespace

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QImage DiagramImage(const diagram::FlowDiagram& diagram, const QPalette& palette) {
  const diagram::Rect region = PictureRegion(diagram);
  QImage image(int(region.width), int(region.height), QImage::Format_ARGB32_Premultiplied);
  const int dotsPerMeter = qRound(ScreenDpi() / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Paint(painter, diagram, region, palette);
  return image;
}

QByteArray DiagramSvg(const diagram::FlowDiagram& diagram, const QPalette& palette, const QString& title) {
  const diagram::Rect region = PictureRegion(diagram);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setTitle(title);
  generator.setDescription(QString());
  generator.setResolution(ScreenDpi());
  generator.setSize(QSize(int(region.width), int(region.height)));
  generator.setViewBox(QRectF(0, 0, region.width, region.height));
  {
    QPainter painter(&generator);
    Paint(painter, diagram, region, palette);
  }
  return bytes;
}

void SaveDiagramPicture(const diagram::FlowDiagram& diagram, const std::string& path, const QPalette& palette,
                        const QString& title) {
  const QByteArray bytes =
      NamesSvg(path) ? DiagramSvg(diagram, palette, title) : PngBytes(DiagramImage(diagram, palette));
  fs::WriteFileAtomic(path, std::string_view(bytes.constData(), size_t(bytes.size())));
}

void CopyDiagramPicture(const diagram::FlowDiagram& diagram, const QPalette& palette, const QString& title) {
  SystemClipboard().setPicture(DiagramImage(diagram, palette), DiagramSvg(diagram, palette, title));
}

}  // namespace diagram_view
