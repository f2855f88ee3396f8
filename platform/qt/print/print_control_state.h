#pragma once

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <optional>

#include "flow_print_control.h"
#include "page_view.h"
#include "qt/diagram/paint_index.h"

namespace print {

// What the print control keeps besides its public settings; shared by its source files.
struct FlowPrintControl::State {
  const diagram::FlowDiagram* diagram = nullptr;
  // While a print runs, the index of what each item of the diagram paints: each page paints only
  // the items that reach it.
  diagram_view::PaintIndex* printIndex = nullptr;
  // While a print runs, the bounds of the diagram, which every page is laid out in.
  std::optional<diagram::Rect> printBounds;
  int32_t shownPage = 1;
  int32_t zoom = 100;
  QColor backColor = Qt::darkGray;
  std::optional<QSizeF> paper;
  QPointer<PageView> view;
};

}  // namespace print
