#pragma once

#include <QByteArray>
#include <QImage>
#include <QPalette>
#include <string>

#include "diagram/flow_diagram.h"

// Pictures of a whole diagram, as the picture export and the Word documentation take them: the
// diagram's bounds (DiagramBounds) at one pixel per diagram unit, painted by the one render
// function with the selection marks, the handles and the grid switched off, so a picture shows
// the net alone whatever the view shows around it. Both forms declare the screen's resolution,
// so the SVG shows as large as the PNG.
namespace diagram_view {

// The picture as an image.
QImage DiagramImage(const diagram::FlowDiagram& diagram, const QPalette& palette);
// The picture as an SVG document titled `title`.
QByteArray DiagramSvg(const diagram::FlowDiagram& diagram, const QPalette& palette, const QString& title);
// Writes the picture to `path` in the form its extension names: SVG for ".svg" (any letter
// case) titled `title`, PNG for every other name. The file is replaced atomically; a file that
// cannot be written raises (70 permission denied, 76 path not found, 75 otherwise) and leaves
// what was there.
void SaveDiagramPicture(const diagram::FlowDiagram& diagram, const std::string& path, const QPalette& palette,
                        const QString& title);
// The image as the bytes of a PNG file.
QByteArray PngBytes(const QImage& image);
// Puts the picture on the system clipboard, as an image and as "image/svg+xml" titled `title`.
void CopyDiagramPicture(const diagram::FlowDiagram& diagram, const QPalette& palette, const QString& title);

}  // namespace diagram_view
