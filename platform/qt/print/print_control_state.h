#pragma once

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <optional>

#include "flow_print_control.h"
#include "page_view.h"

namespace print {

// What the print control keeps besides its public settings; shared by its source files.
struct FlowPrintControl::State {
  const diagram::FlowDiagram* diagram = nullptr;
  int32_t shownPage = 1;
  int32_t zoom = 100;
  QColor backColor = Qt::darkGray;
  std::optional<QSizeF> paper;
  QPointer<PageView> view;
};

}  // namespace print
