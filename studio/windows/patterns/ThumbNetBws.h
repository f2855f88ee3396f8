#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/event.h"
#include "diagram/diagram_clipboard.h"

class QScrollArea;
class StatusPanel;
class ThumbNet;

// The pattern browser: the pattern files (".wft", in any letter case) of one folder, in name
// order, as a vertical strip of thumbnails twenty a page, over a status line that shows the
// folder, a missing folder's text or the progress of a page being built. Its host drives it
// through the operations below and follows its events: a thumbnail that takes the focus becomes
// the selected one (NetClick with its zoom), a double click asks for an insertion
// (NetDoubleClick), ShowPreview names the selected file (NetPreview). Every page change
// destroys the previous page's thumbnails and clears the selection.
class ThumbNetBws : public QWidget {
 public:
  static constexpr int32_t kNetsPerPage = 20;

  // The thumbnails copy to `pClipboard`; without one, to the system clipboard.
  explicit ThumbNetBws(QWidget* pParent = nullptr,
                       std::shared_ptr<diagram::DiagramClipboard> pClipboard = nullptr);
  ~ThumbNetBws() override;

  // The prompt of the folder choice, the status text of a missing folder and the one shown
  // while a page loads; set by the host.
  std::string msgSelectPatternPath;
  std::string msgPathNotFound;
  std::string msgStatusLoadingPatterns;
  // What a thumbnail of a file over the document open limit shows (ThumbNet::SetTooLargeText).
  std::string msgPatternTooLarge;

  // The folder of the last LoadNets, whether it exists or not.
  std::string ActualPath() const;
  // Asks for a folder under msgSelectPatternPath and loads it; a cancelled choice changes nothing.
  void ChangePath();
  // The selected thumbnail's pattern onto the clipboard; nothing without a selection.
  void CopyToClipboard();
  // The selected thumbnail's zoom; 0 without a selection.
  int32_t GetZoomValue() const;
  void GoFirstPage();
  void GoLastPage();
  void GoNextPage();
  void GoPreviousPage();
  // One Down (Next) or Up (Previous) keystroke to the window with the focus, handled after the
  // call returns: it moves the selection only when a thumbnail has the focus.
  void GoNextNet();
  void GoPreviousNet();
  // Takes the pattern files of the folder and shows page 1 (or, without any, no page); a
  // missing folder only shows msgPathNotFound and leaves the page shown.
  void LoadNets(const std::string& pPath);
  // Shows again what the status line says of the folder loaded (its path, or msgPathNotFound for
  // a missing one) and what the thumbnails of files over the open limit say, so that a change of
  // the texts shows at once; the status line is left alone while a page loads.
  void ShowStatus();
  // The width the status line's text takes whole.
  int StatusWidth() const;
  int32_t PagesCount() const;
  int32_t PageSelected() const;
  void RefreshNets();
  // The zoom of every thumbnail of the page (pApplyToAll) or of the selected one.
  void SetZoomValue(int32_t pZoom, bool pApplyToAll = false);
  // Raises NetPreview with the selected thumbnail's file.
  void ShowPreview();
  // The status line's back colour, as the settings write colours (0xBBGGRR); light grey first.
  int32_t BackColor() const { return backColor_; }
  void SetBackColor(int32_t pColour);

  // Key down, key press and key up on the strip, with the key code (or the character) and the
  // shift state.
  com::Event<int16_t&, int16_t&> KeyDownEvent;
  com::Event<int16_t&> KeyPressEvent;
  com::Event<int16_t&, int16_t&> KeyUpEvent;
  // A thumbnail became the selected one; its zoom.
  com::Event<int32_t> NetClickEvent;
  // The full path of the selected file, from ShowPreview.
  com::Event<const std::string&> NetPreviewEvent;
  // A thumbnail was double-clicked (it is the selected one by then).
  com::Event<> NetDoubleClickEvent;

  // What the page shows: the selected thumbnail's place (1 to 20, 0 for none), the number of
  // thumbnails shown, the one at a place (1 to NetsShown), and the number of files on the last
  // page.
  int32_t SelectedNet() const { return selectedNet_; }
  int32_t NetsShown() const { return static_cast<int32_t>(nets_.size()); }
  ThumbNet* Net(int32_t pIndex) const;
  int32_t LastPageCount() const { return lastPageCount_; }
  const StatusPanel& Status() const { return *PanelStatus_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void Start();
  void ShowPage(int32_t pPage);
  void ClearPage();
  void AddNet(int32_t pIndex, const std::string& pPath);
  void LayoutStrip();
  void ListPatterns(const std::string& pFolder);
  // The number of thumbnails page `pPage` holds.
  int32_t NetsOnPage(int32_t pPage) const;
  void Net_GotFocus(int32_t pIndex);
  void BringIntoView(const ThumbNet& pNet);
  void Net_KeyDown(int16_t& pKeyCode);
  void FocusNextControl();
  // The page shown and the nets on it; the paging calls do nothing on an empty page.
  bool PageHasNets() const { return !nets_.empty(); }
  void SizeNets();
  void RelayKey(QEvent& pEvent);

  std::shared_ptr<diagram::DiagramClipboard> clipboard_;
  StatusPanel* PanelStatus_ = nullptr;
  QScrollArea* ssScroll_ = nullptr;
  QWidget* picNets_ = nullptr;
  std::vector<ThumbNet*> nets_;
  // The size every thumbnail takes: the template's.
  QSize netSize_;
  std::vector<std::string> NetPaths_;
  std::string ActualPath_;
  int32_t selectedNet_ = 0;
  bool Busy_ = false;
  // The folder of the last LoadNets did not exist.
  bool folderMissing_ = false;
  int32_t PagesCount_ = 0;
  int32_t PageSelected_ = 0;
  int32_t lastPageCount_ = 20;
  int32_t backColor_ = 12632256;
};
