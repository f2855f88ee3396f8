#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QSizeF>
#include <cstdint>
#include <memory>
#include <string>

#include "page_layout.h"

class QPainter;
class QWidget;

namespace diagram {
class FlowDiagram;
}

// The print control of the flow diagram: it paginates the diagram it is bound to with the six
// margins (in twips, 1440 to the inch), a page border of style 0 (none) to 8, and a header and a
// footer, each "left|middle|right", and either shows one page on screen at a zoom or prints every
// page. The diagram is painted only by the one render function, without grid, marks or handles.
//
// In a layout text "<PAGE>" stands for the number of the page drawn and "<<" for one literal "<";
// any other text prints as it reads.
//
// Before it draws a header, a footer or a border the control raises BeforeHeader, BeforeFooter
// or BeforeBorder; a handler sets `ForeColor` and `Font`, which that drawing then uses.
namespace print {

class FlowPrintControl : public QObject {
  Q_OBJECT

 public:
  explicit FlowPrintControl(QObject* pParent = nullptr);
  ~FlowPrintControl() override;

  // The diagram printed; none draws empty pages.
  void SetDiagramWindow(const diagram::FlowDiagram* pDiagram);
  const diagram::FlowDiagram* DiagramWindow() const;

  // True: Render repaints the page shown on screen. False: Render prints every page to the
  // printer of the printer source.
  bool PreviewOnScreen = true;
  // The name of the print job.
  std::string DocumentTitle;
  // Not empty: a print goes into this PDF file through Qt's own PDF printer (A4, as the pages
  // are laid out without a printer) instead of to the printer source's printer.
  std::string OutputFile;
  std::string HeaderLayout;
  std::string FooterLayout;
  int32_t TopMargin = 720;
  int32_t BottomMargin = 720;
  int32_t LeftMargin = 720;
  int32_t RightMargin = 720;
  int32_t HeaderMargin = 0;
  int32_t FooterMargin = 0;
  int32_t PageBorderStyle = 0;
  // Set by the drawing events' handlers; the header, footer or border drawn next uses them.
  QColor ForeColor = Qt::black;
  QFont Font;

  // The number of pages the bound diagram takes with the settings in force (at least 1).
  int32_t TotalPages() const;
  // The page shown on screen, 1 to TotalPages; setting it or the zoom repaints the page on screen.
  int32_t ShownPage() const;
  void SetShownPage(int32_t pPage);
  // The zoom of the page shown on screen, in percent of its printed size.
  int32_t ZoomFactor() const;
  void SetZoomFactor(int32_t pPercent);
  // The colour around the page on screen.
  void SetBackColor(const QColor& pColor);

  // Preview: repaints the page shown. Print: prints every page; false when no printer could be
  // opened or a page could not be started.
  bool Render();

  // The on-screen page: a scrollable widget the preview window places. The control deletes it
  // while it has no parent; once placed, its parent does.
  QWidget* View();

  // The paper the pages are laid out on, in points: that of the printer of the printer source
  // (read once, and again at each print), or A4 portrait when no printer is installed.
  QSizeF PaperSize() const;
  // Paints page `pPage` onto `pPainter`, whose units are printer points from the paper's corner:
  // the diagram's part, then the header, the footer and the border, each after its event.
  void PaintPage(QPainter& pPainter, int32_t pPage);

 signals:
  void BeforeHeader();
  void BeforeFooter();
  void BeforeBorder();

 private:
  PageLayout currentLayout() const;
  void drawBand(QPainter& pPainter, const diagram::Rect& pBand, const std::string& pLayout, int32_t pPage,
                Qt::Alignment pVertical);
  bool printAll();

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace print
