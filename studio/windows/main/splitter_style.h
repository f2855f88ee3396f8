#pragma once

#include <QColor>
#include <QProxyStyle>

namespace VireoStudio {

// The window's style with the bars between its docking panes and its document area filled in a
// colour of the skin. Set on the main window alone, it leaves the look of every other control to
// the application's style.
class SplitterStyle : public QProxyStyle {
 public:
  SplitterStyle();

  void setSplitterColor(const QColor& color) { splitter_ = color; }
  const QColor& splitterColor() const { return splitter_; }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  QColor splitter_;
};

}  // namespace VireoStudio
