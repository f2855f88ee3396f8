/*
 * Reads a pattern file into an XML document, draws its net into a diagram and paints that diagram,
 * scaled, above a caption band. OpenNet sets the state that painting, copying and the notice
 * depend on: the parsed document, the loaded flag, the drawing and the over-limit size. The
 * setters change one value and ask for a repaint. Mouse, focus and key input is turned into events
 * that carry Index, so a host can tell its thumbnails apart.
 */
#include "ThumbNet.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "net/cNet.h"
#include "open_limit.h"
#include "pattern_drawing.h"
#include "qt/diagram/diagram_render.h"
#include "qt/diagram/input_codes.h"
#include "qt/diagram/system_clipboard.h"

namespace {

// The space between the frame and the drawing, in pixels.
constexpr int kMargin = 4;
constexpr int kFrameWidth = 2;

}  // namespace

// With click focus only, Tab does not land on a thumbnail; the host moves the focus by code.
ThumbNet::ThumbNet(QWidget* pParent, std::shared_ptr<diagram::DiagramClipboard> pClipboard)
    : QWidget(pParent),
      clipboard_(pClipboard ? std::move(pClipboard) : std::make_shared<diagram_view::SystemClipboard>()) {
  setFocusPolicy(Qt::ClickFocus);
  // Qt no longer clears the background, so paintEvent has to fill the whole widget itself, which
  // its first fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The old drawing and pictures are dropped before the new file is read, so a failed load leaves an
// empty drawing and not the previous pattern.
void ThumbNet::OpenNet(const std::string& pPath, bool pShow) {
  path_ = pPath;
  caption_ = std::filesystem::path(pPath).stem().string();
  drawn_.nodes().Clear();
  pictures_.clear();
  tooLarge_ = prefs::FileOverOpenLimit(pPath);
  // Since load is skipped for such a file, the document of the previous one is replaced here by an
  // empty one.
  if (tooLarge_) pattern_ = xml::Document();
  loaded_ = !tooLarge_ && pattern_.load(pPath) && pattern_.selectSingleNode("/Net");
  if (loaded_) {
    // A fault while drawing leaves loaded_ true, so CopyNet still copies from the parsed document
    // even if the picture is incomplete.
    try {
      diagram::FlowDiagram store;
      cNet().Draw(drawn_, pattern_.selectSingleNode("/Net"), store);
    } catch (const std::exception&) {
      // A pattern the net library cannot draw shows what was drawn before the fault.
    }
  }
  if (pShow) update();
}

void ThumbNet::SetTooLargeText(const std::string& pText) {
  // An unchanged text returns early and so costs no repaint.
  if (pText.empty() || pText == tooLargeText_) return;
  tooLargeText_ = pText;
  update();
}

std::string ThumbNet::Notice() const {
  return tooLarge_ ? VireoStudio::OverOpenLimitText(tooLargeText_, *tooLarge_) : std::string();
}

void ThumbNet::SetSelected(bool pState) {
  if (selected_ == pState) return;
  selected_ = pState;
  update();
}

void ThumbNet::CopyNet() {
  if (!loaded_) {
    clipboard_->clear();
    return;
  }
  VireoStudio::CopyPattern(pattern_.selectSingleNode("/Net"), clipboard_);
}

// The value is stored as given and GetZoom returns it unchanged; only the painting raises anything
// below 1 to 1 percent.
void ThumbNet::SetZoom(int32_t pZoom) {
  zoom_ = pZoom;
  update();
}

// The caption band is taken from the bottom and the drawing gets the rest inside the frame. At 311
// by 160 pixels with a font 16 high, the band is 24 high and starts at 134, and the drawing area
// is 307 by 132.
void ThumbNet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.base());
  const int band = fontMetrics().height() + 2 * kMargin;
  const QRect drawing = rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth - band);
  PaintDrawing(painter, drawing);

  const QRect caption(kFrameWidth, height() - kFrameWidth - band, width() - 2 * kFrameWidth, band);
  painter.fillRect(caption, selected_ ? colours.highlight() : colours.button());
  painter.setPen(selected_ ? colours.highlightedText().color() : colours.buttonText().color());
  painter.drawText(caption.adjusted(kMargin, 0, -kMargin, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(QString::fromStdString(caption_), Qt::ElideRight,
                                            caption.width() - 2 * kMargin));
  // The pen is centred on the rectangle's edge, so a frame 2 pixels wide is inset by 1 to stay
  // wholly inside the widget.
  painter.setPen(QPen(selected_ ? colours.highlight().color() : colours.mid().color(), kFrameWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

// The drawing from its origin at the thumbnail's zoom, cut at the edge of the area; or the
// notice that takes its place, wrapped within the area.
void ThumbNet::PaintDrawing(QPainter& pPainter, const QRect& pArea) {
  if (const std::string notice = Notice(); !notice.empty()) {
    pPainter.setPen(palette().text().color());
    pPainter.drawText(pArea.adjusted(kMargin, kMargin, -kMargin, -kMargin),
                      Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(notice));
    return;
  }
  if (drawn_.nodes().Count() == 0 || pArea.isEmpty()) return;
  // At zoom 50 a drawing 600 by 400 units gets a target of 300 by 200 pixels; what exceeds the
  // area is cut off, not shrunk.
  const double scale = std::max(zoom_, 1) / 100.0;
  const diagram::Rect region = diagram_view::DiagramBounds(drawn_);
  diagram_view::RenderRequest request;
  request.region = region;
  request.target =
      QRectF(pArea.left() + kMargin, pArea.top() + kMargin, region.width * scale, region.height * scale);
  request.options = {false, false, false};
  request.palette = palette();
  request.pictures = &pictures_;
  // Without the matching restore the clip would stay in force, and the caption and frame painted
  // next lie outside it.
  pPainter.save();
  pPainter.setClipRect(pArea);
  diagram_view::RenderDiagram(pPainter, drawn_, request);
  pPainter.restore();
}

void ThumbNet::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  GotFocusEvent.Raise(Index);
}

// The focus is taken first, so when it moves here the host hears GotFocusEvent before ClickEvent.
void ThumbNet::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  ClickEvent.Raise(Index);
  event->accept();
}

// Qt sends the second press of a double click here and not to mousePressEvent, so ClickEvent is
// raised once for the pair.
void ThumbNet::mouseDoubleClickEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  DblClickEvent.Raise(Index);
  event->accept();
}

void ThumbNet::keyPressEvent(QKeyEvent* event) {
  const std::optional<int16_t> code = diagram_view::KeyCodeOf(event->key(), event->modifiers());
  // The base class ignores the event, and Qt then offers it to the parent widget.
  if (!code || !KeyDownEvent.HasSubscribers()) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Handlers take both values by reference, so they work on local copies.
  int16_t keyCode = *code;
  int16_t shift = diagram_view::ShiftState(event->modifiers());
  KeyDownEvent.Raise(Index, keyCode, shift);
  event->accept();
}

// Returning false makes QWidget pass Tab on to keyPressEvent, from where it reaches KeyDownEvent.
bool ThumbNet::focusNextPrevChild(bool) { return false; }
