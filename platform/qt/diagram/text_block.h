#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

// A text placed in a rectangle the way QPainter::drawText(rect, flags, text) places it, laid out
// once and drawn as often as it is painted.
namespace diagram_view {

// Draws what painter.drawText(rect, flags, text) draws with the painter's font set to the given
// one, for flags made of alignments and Qt::TextWordWrap: the same lines of the same glyphs at
// the same places, clipped to the rectangle where drawText clips them. drawText breaks the text
// into lines and shapes its glyphs on every call; here the lines and where each one goes are kept
// from the last paint and worked out again only when the font, the device's resolution or the
// painter's layout direction differ from the ones they were made for. Painters that are not
// raster ones, and texts that drawText treats specially (length variants, a right alignment of
// right-to-left text), are handed to drawText itself.
class TextBlock {
 public:
  TextBlock(const QString& text, const QRectF& rect, int flags);
  TextBlock(TextBlock&&) = default;
  TextBlock& operator=(TextBlock&&) = default;

  // Sets the painter's font to `font` and draws the text in the painter's pen.
  void draw(QPainter& painter, const QFont& font) const;

 private:
  // The lines laid out for one font, resolution and direction, each with where it is drawn.
  struct Lines {
    QFont font;
    int dpi = 0;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    std::unique_ptr<QTextLayout> layout;  // none: drawText draws this text itself
    std::vector<QPointF> origins;
    bool clipped = false;  // the lines reach out of the rectangle
  };

  bool holds(const QFont& font, int dpi, Qt::LayoutDirection direction) const;
  void layOut(const QFont& font, int dpi, Qt::LayoutDirection direction) const;

  QString text_;
  QRectF rect_;
  int flags_;
  mutable std::unique_ptr<Lines> lines_;
};

}  // namespace diagram_view
