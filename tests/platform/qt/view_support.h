/*
 * Builds small diagrams and pictures, renders a diagram to an image, plays mouse and key input
 * into a view and records what the diagram reports back. Input remembers the held buttons between
 * calls and delivers its events synchronously, so a test can read the effects as soon as a call
 * returns. EventLog subscribes in its constructor and turns the events it listens to into lines of
 * text. Both refer to objects they do not own, so the view must outlive its Input and the diagram
 * its EventLog.
 */
#pragma once

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/flow_diagram.h"
#include "qt/diagram/diagram_render.h"
#include "qt/diagram/flow_diagram_view.h"

// Helpers shared by the tests of the diagram view.
namespace view_support {

using diagram::FlowDiagram;
using diagram::FlowLink;
using diagram::FlowNode;

// Returns the diagram's own node, so a caller can change it further or keep its address, as the
// scroll bounds fixture does while it adds more.
inline FlowNode& AddNode(FlowDiagram& d, const std::string& key, diagram::Rect r, int32_t fill = 0xFFFFFF) {
  FlowNode& n = d.nodes().Add(r.left, r.top, r.width, r.height);
  n.setKey(key);
  n.setFillColor(fill);
  return n;
}

// A colour number (red in the low byte) of a Qt colour.
inline int32_t ColourNumber(QColor c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// A picture of one colour, as PNG bytes.
inline diagram::Picture PngPicture(QColor colour, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer must be open before the save, which writes through it into `bytes`. PNG is
  // lossless, so the colour survives exactly.
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return diagram::Picture::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// The region from the origin rendered at one pixel per diagram unit.
inline QImage Render(const FlowDiagram& d, QSize size, diagram_view::RenderOptions options = {},
                     const QPalette& palette = QPalette()) {
  QImage image(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels. The magenta makes any spot the renderer leaves unpainted
  // stand out in a colour check.
  image.fill(Qt::magenta);
  QPainter painter(&image);
  diagram::Rect region{0, 0, double(size.width()), double(size.height())};
  diagram_view::RenderDiagram(painter, d,
                              {region, QRectF(QPointF(0, 0), QSizeF(size)), options, palette, nullptr});
  return image;
}

// toPoint() rounds to the nearest pixel: (10.6, 3.2) reads pixel (11, 3).
inline QColor Pixel(const QImage& image, QPointF at) { return image.pixelColor(at.toPoint()); }

// Synthetic input sent straight to the view's viewport, positions in window units.
class Input {
 public:
  explicit Input(diagram_view::FlowDiagramView& view) : target_(view.viewport()) {}

  void press(QPointF at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
    // Qt counts the pressed button among the held ones in its own press event, and no longer in
    // its release event, so both methods update held_ before they send.
    held_ |= button;
    send(QEvent::MouseButtonPress, at, button, mods);
  }
  // A move names no button of its own; held_ is what tells the view that it is part of a drag.
  void move(QPointF at, Qt::KeyboardModifiers mods = {}) { send(QEvent::MouseMove, at, Qt::NoButton, mods); }
  void release(QPointF at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
    held_ &= ~button;
    send(QEvent::MouseButtonRelease, at, button, mods);
  }
  void click(QPointF at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
    press(at, mods, button);
    release(at, mods, button);
  }
  void doubleClick(QPointF at) {
    // Qt sends the second press of a double click as MouseButtonDblClick, so the order is press,
    // release, double click, release.
    click(at);
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, {});
    held_ = Qt::NoButton;
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
  }
  // Press, four moves on the way, release.
  void drag(QPointF from, QPointF to, Qt::KeyboardModifiers mods = {}) {
    press(from, mods);
    // From (0, 0) to (100, 40) the moves land on (25, 10), (50, 20), (75, 30) and (100, 40). The
    // last one is at `to` itself, so the release adds no movement.
    for (int step = 1; step <= 4; ++step) move(from + (to - from) * step / 4.0, mods);
    release(to, mods);
  }
  void key(int key, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(target_, &e);
  }

 private:
  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    QMouseEvent e(type, at, target_->mapToGlobal(at), button, held_, mods);
    QCoreApplication::sendEvent(target_, &e);
  }

  QWidget* target_;
  Qt::MouseButtons held_;
};

// The control's events as lines of text, in the order they came.
class EventLog {
 public:
  explicit EventLog(FlowDiagram& d) : d_(d) {
    listen(d.MouseDownEvent, [this](int16_t b, int16_t s, float x, float y) { mouse("down", b, s, x, y); });
    listen(d.MouseUpEvent, [this](int16_t b, int16_t s, float x, float y) {
      mouse("up", b, s, x, y);
      // The action is read while the event is being raised, so the line holds what a handler of
      // this event would see.
      lines.back() += " action=" + std::to_string(d_.lastAction());
    });
    listen(d.MouseMoveEvent, [this](int16_t b, int16_t s, float x, float y) { mouse("move", b, s, x, y); });
    listen(d.DblClickEvent, [this] { lines.push_back("dblclick"); });
    listen(d.KeyDownEvent, [this](int16_t k, int16_t s) {
      lines.push_back("key " + std::to_string(k) + " " + std::to_string(s));
    });
    listen(d.SelectionChangedEvent, [this] { lines.push_back("selection"); });
    listen(d.NodeChangedEvent, [this](FlowNode& n, diagram::ItemChange c) {
      if (c == diagram::ItemChange::Geometry) lines.push_back("geometry " + n.Key());
    });
    listen(d.LinkChangedEvent, [this](FlowLink& l, diagram::ItemChange c) {
      if (c == diagram::ItemChange::Points) lines.push_back("points " + l.Key());
    });
    listen(d.LinkAddedEvent, [this](FlowLink&) { lines.push_back("link added"); });
  }

  // The handlers capture `this`, so they must be gone before the log is.
  ~EventLog() {
    for (const auto& stop : stops_) stop();
  }
  // A copy would share the subscriptions: its handlers would still write to the first log, and
  // each token would be unsubscribed twice.
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // The lines that start with `prefix`.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start of a line, so "up" finds "up 1 0 40 30"
    // but no line with "up" further in.
    for (const std::string& line : lines)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
  bool has(const std::string& line) const {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }

  std::vector<std::string> lines;

 private:
  void mouse(const char* what, int16_t b, int16_t s, float x, float y) {
    // Default stream formatting drops trailing zeros: 1, 0, 40.0 and 12.5 after "down" give "down
    // 1 0 40 12.5", the form that has() must be given in full.
    std::ostringstream out;
    out << what << " " << b << " " << s << " " << x << " " << y;
    lines.push_back(out.str());
  }
  template <class... Args, class Handler>
  void listen(com::Event<Args...>& event, Handler handler) {
    // Each subscription leaves its own undo step, which keeps the event by reference and the token
    // by value.
    int token = event.Subscribe(std::move(handler));
    stops_.push_back([&event, token] { event.Unsubscribe(token); });
  }

  FlowDiagram& d_;
  std::vector<std::function<void()>> stops_;
};

}  // namespace view_support
