#include "splitter_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace VireoStudio {

SplitterStyle::SplitterStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void SplitterStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (element == PE_IndicatorDockWidgetResizeHandle && splitter_.isValid())
    painter->fillRect(option->rect, splitter_);
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace VireoStudio
