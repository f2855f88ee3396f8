#pragma once

#include <QPointer>
#include <QScrollArea>
#include <cstdint>

// The on-screen page of the print control: a scroll area holding one sheet that shows a page at
// a zoom, painted by the same page painter as the print. The zoom is a percentage of the page's
// printed size on this screen.
namespace print {

class FlowPrintControl;

class PageView : public QScrollArea {
 public:
  explicit PageView(FlowPrintControl* pControl);
  // The control is gone: the sheet stays blank from here on.
  void Detach();
  // Sizes the sheet for the page and zoom in force and repaints it.
  void Refresh();

 private:
  class Sheet;
  Sheet* sheet_;
};

}  // namespace print
