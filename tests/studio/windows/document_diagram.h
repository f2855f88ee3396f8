#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>

#include "../diagram_mouse.h"
#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "diagram/hit_test.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "qt/diagram/flow_diagram_view.h"

namespace studio_test {

// The diagram view of the started program's active document, with the main window made large
// enough to show every shape of the example; null when the program has no document window.
inline diagram_view::FlowDiagramView* ActiveDiagramView() {
  cDocument* document = VireoStudio::General::oApplication->ActiveDocument();
  if (document == nullptr) return nullptr;
  auto* window = dynamic_cast<frmDocument*>(document->ofrmDocument());
  if (window == nullptr) return nullptr;
  auto* view = window->findChild<diagram_view::FlowDiagramView*>("AddFlow");
  dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain())->resize(1600, 1000);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  return view;
}

// Clicks and double-clicks inside the shape `key`, as a user opens its editor.
inline void DoubleClickShape(diagram_view::FlowDiagramView& view, const char* key) {
  diagram::FlowDiagram& flow = view.diagram();
  const QPoint at = view.toWindow(InsideOf(flow, flow.nodes().Item(key))).toPoint();
  ASSERT_TRUE(view.viewport()->rect().contains(at)) << key;
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
}

// The first point of the view, row by row from `fromY` pixels down, where the diagram has no
// shape and no link.
inline QPoint EmptyPoint(const diagram_view::FlowDiagramView& view, int fromY = 0) {
  const QRect area = view.viewport()->rect();
  for (int y = area.top() + 5 + fromY; y < area.bottom(); y += 10)
    for (int x = area.left() + 5; x < area.right(); x += 10)
      if (diagram::HitCodeAt(view.diagram(), view.toDiagram(QPointF(x, y))) == diagram::kHitDiagram)
        return {x, y};
  ADD_FAILURE() << "the diagram has no empty point";
  return {};
}

}  // namespace studio_test
