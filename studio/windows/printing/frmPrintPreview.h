#pragma once

#include <exception>
#include <string>
#include <vector>

#include "preview_counters.h"
#include "print_page_setup.h"
#include "qt/dialogs/frame_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace diagram {
class FlowDiagram;
}

namespace print {
class FlowPrintControl;
}

// The print preview: the current net of a document page by page as the printer will give it,
// with the stored page settings (margins, border, header and footer with their fields), paged
// and zoomed from its toolbar or its keys, set up again through the page setup dialog and
// printed. Pagination, drawing and printing are the print control's; the window feeds it the
// settings, answers its drawing events with the header's and footer's fonts and the border's
// colour, and keeps the page and zoom counters its two labels show.
//
// The caller sets the four inputs and runs ShowModal. The window opens maximised. With no printer
// installed the pages are laid out on A4 paper and a print goes into a PDF file the user names,
// the net name and ".pdf" proposed.
class frmPrintPreview : public dialogs::FrameDialog {
 public:
  explicit frmPrintPreview(QWidget* pParent = nullptr);
  ~frmPrintPreview() override;

  // The diagram whose net is previewed and printed.
  diagram::FlowDiagram* FlowHandle = nullptr;
  // The document's caption: the print job's title and the "{FILENAME}" field.
  std::string DocumentCaption;
  // The "{BUSINESS PROCESS NAME}" and "{NET NAME}" fields.
  std::string BusinessProcessName;
  std::string NetName;

  // Shows the window modally until it closes; an error that stopped the first activation is
  // raised again here, after the window closed.
  void ShowModal();
  // The skin's colours: the window, the page view's surround, the toolbar and its buttons.
  void ChangeSettings();

  print::FlowPrintControl& PrnFlow() const { return *PrnFlow_; }
  // Closes the window without the closing fade; Escape and the window's close do the same.
  void reject() override { ClosePreview(); }

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildToolBar();
  void ConnectControls();
  QPushButton* ToolButton(const char* pName, const QIcon& pIcon);

  void Form_Activate();
  void SetSettings();
  // The stored page settings put on the holders and the control, the pages counted again from
  // page 1 and the page drawn; the zoom stays.
  void ApplyPageSettings();
  void ShowCounters();
  // The current page or the zoom passed on to the control and shown.
  void ShowPage();
  void ShowZoom();
  bool Form_KeyUp(const QKeyEvent& pEvent);
  void Form_Resize();

  void MoveFirstPage();
  void MovePreviousPage();
  void MoveNextPage();
  void MoveLastPage();
  void ZoomIn();
  void ZoomOut();
  void OpenPageSetup();
  void PrintDocument();
  void ClosePreview();
  // Runs a toolbar or key command, its error reported.
  void RunCommand(VireoStudio::PreviewCommand pCommand);

  bool bFirstActivation = true;
  // The name of the file type of a print without a printer.
  std::string PdfFilesText;
  VireoStudio::PreviewCounters counters_;
  std::exception_ptr activationError_;

  QFrame* panelToolBar_ = nullptr;
  QLabel* lblPages_ = nullptr;
  QLabel* lblZoomValue_ = nullptr;
  print::FlowPrintControl* PrnFlow_ = nullptr;
  VireoStudio::PrintHolders printHolders_;
};
