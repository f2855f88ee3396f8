#include "text_block.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace diagram_view {

namespace {

// The flags drawText lays a text out with: its alignment made absolute for the direction (left
// and right swap for right-to-left), with the left taken when none is given.
int VisualFlags(Qt::LayoutDirection direction, int flags) {
  if (!(flags & Qt::AlignHorizontal_Mask)) flags |= Qt::AlignLeft;
  if (!(flags & Qt::AlignAbsolute) && (flags & (Qt::AlignLeft | Qt::AlignRight))) {
    if (direction == Qt::RightToLeft) flags ^= (Qt::AlignLeft | Qt::AlignRight);
    flags |= Qt::AlignAbsolute;
  }
  return flags;
}

// The text as drawText lays it out: a line feed breaks the line, a carriage return and a tab
// are spaces.
QString LaidOutText(QString text) {
  for (QChar& c : text) {
    if (c == u'\r' || c == u'\t') c = u' ';
    if (c == u'\n') c = QChar::LineSeparator;
  }
  return text;
}

// The flags laid out here; drawText itself serves the others (justifying, mnemonics, tabs, ...).
constexpr int kLaidOutFlags =
    (Qt::AlignHorizontal_Mask & ~Qt::AlignJustify) | Qt::AlignVertical_Mask | Qt::TextWordWrap;

// drawText tries the variants of a text with several (parted by U+009C) in turn; such texts
// are left to it too.
bool HasLengthVariants(const QString& text) { return text.contains(QChar(0x9c)); }

bool IsRightToLeft(const QString& text, Qt::LayoutDirection direction) {
  return direction == Qt::RightToLeft || (direction == Qt::LayoutDirectionAuto && text.isRightToLeft());
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QRectF& rect, int flags)
    : text_(text), rect_(rect), flags_(flags) {}

bool TextBlock::holds(const QFont& font, int dpi, Qt::LayoutDirection direction) const {
  return lines_ && lines_->dpi == dpi && lines_->direction == direction && lines_->font == font;
}

void TextBlock::layOut(const QFont& font, int dpi, Qt::LayoutDirection direction) const {
  lines_ = std::make_unique<Lines>(Lines{font, dpi, direction, nullptr, {}, false});
  const int flags = VisualFlags(direction, flags_);
  const QString text = LaidOutText(text_);
  // A right-aligned line of right-to-left text moves by the width of its trailing spaces.
  if ((flags_ & ~kLaidOutFlags) || HasLengthVariants(text) ||
      ((flags & Qt::AlignRight) && IsRightToLeft(text, direction)))
    return;
  auto layout = std::make_unique<QTextLayout>(text, font);
  layout->setCacheEnabled(true);
  QTextOption option;
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft);
  layout->setTextOption(option);
  const QRectF& r = rect_;
  const qreal lineWidth = (flags & Qt::TextWordWrap) ? std::max<qreal>(0, r.width()) : 0x01000000;
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading, width = 0;
  layout->beginLayout();
  // Each line starts on a whole unit; the lines that start below the rectangle are left out.
  while (true) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(lineWidth);
    height += leading;
    height = std::ceil(height);
    line.setPosition(QPointF(0., height));
    height += line.ascent() + line.descent();
    width = std::max(width, line.naturalTextWidth());
    if (height >= r.height()) break;
  }
  layout->endLayout();
  qreal yoff = 0, xoff = 0;
  if (flags & Qt::AlignBottom)
    yoff = r.height() - height;
  else if (flags & Qt::AlignVCenter)
    yoff = (r.height() - height) / 2;
  if (flags & Qt::AlignRight)
    xoff = r.width() - width;
  else if (flags & Qt::AlignHCenter)
    xoff = (r.width() - width) / 2;
  lines_->clipped = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
  for (int i = 0; i < layout->lineCount(); ++i) {
    qreal advance = layout->lineAt(i).horizontalAdvance();
    xoff = 0;
    if (flags & Qt::AlignRight)
      xoff = r.width() - advance;
    else if (flags & Qt::AlignHCenter)
      xoff = (r.width() - advance) / 2;
    lines_->origins.emplace_back(r.x() + xoff, r.y() + yoff);
  }
  lines_->layout = std::move(layout);
}

void TextBlock::draw(QPainter& painter, const QFont& font) const {
  // A painter that holds this font already, resolved alike (the last text drawn had it), keeps
  // it: setting it again would only make a new copy of it.
  const QFont& held = painter.font();
  if (held.resolveMask() != font.resolveMask() || !(held == font)) painter.setFont(font);
  if (text_.isEmpty() || painter.pen().style() == Qt::NoPen) return;
  if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster)
    return painter.drawText(rect_, flags_, text_);
  const QFont& used = painter.font();
  const int dpi = painter.device()->logicalDpiY();
  if (!holds(used, dpi, painter.layoutDirection())) layOut(used, dpi, painter.layoutDirection());
  if (!lines_->layout) return painter.drawText(rect_, flags_, text_);
  if (lines_->clipped) {
    painter.save();
    painter.setClipRect(rect_, Qt::IntersectClip);
  }
  for (int i = 0; i < lines_->layout->lineCount(); ++i)
    lines_->layout->lineAt(i).draw(&painter, lines_->origins[size_t(i)]);
  if (lines_->clipped) painter.restore();
}

}  // namespace diagram_view
