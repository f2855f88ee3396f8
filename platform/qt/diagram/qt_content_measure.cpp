/*
 * Measures texts through the node painter's layout helpers and pictures through Qt's image reader,
 * so that sizes are found without painting.
 */
#include "qt_content_measure.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "diagram/diagram_codes.h"
#include "node_layout.h"

namespace diagram_view {

namespace {

// Wider and taller than any text a node holds, so that only the text's own line breaks count.
constexpr double kUnboundedRoom = 1e6;

}  // namespace

diagram::Size QtContentMeasure::textSize(const std::string& text, const diagram::ItemFont& font) const {
  if (text.empty()) return {};
  QSizeF size =
      MeasureText(QString::fromStdString(text), ToQFont(font), NodeTextFlags(diagram::kPlaceLeftTop),
                  QRectF(0, 0, kUnboundedRoom, kUnboundedRoom));
  return {size.width(), size.height()};
}

std::optional<diagram::Size> QtContentMeasure::pictureSize(const diagram::Picture& picture) const {
  const std::vector<uint8_t>& bytes = picture.bytes();
  // fromRawData copies nothing: the picture's bytes must stay alive and unchanged while the buffer
  // and reader use them.
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  QSize size = reader.size();
  // Some formats can't tell their size without decoding, so the whole image is read then. A failed
  // read gives a null image of size 0 by 0, which ends as nullopt below.
  if (!size.isValid() || size.isEmpty()) size = reader.read().size();
  if (size.isEmpty()) return std::nullopt;
  return diagram::Size{double(size.width()), double(size.height())};
}

const QtContentMeasure& ProgramContentMeasure() {
  static const QtContentMeasure measure;
  return measure;
}

}  // namespace diagram_view
