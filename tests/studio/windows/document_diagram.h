#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>

#include "../diagram_mouse.h"
#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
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

}  // namespace studio_test
