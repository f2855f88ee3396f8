#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the print preview keeps between its page view and its two labels: the page shown out
// of the page count, and the zoom, 10 to 400 percent in steps of 10. Each move says whether it
// changed anything, so that the window passes only a real change on to the print control.
namespace VireoStudio {

class PreviewCounters {
 public:
  static constexpr int32_t kHighestZoom = 400;
  static constexpr int32_t kNormalZoom = 100;

  // Page 1 of `pPageTotal`; the zoom stays.
  void Restart(int32_t pPageTotal);
  // The zoom back at 100 percent.
  void ResetZoom() { zoomPercent_ = kNormalZoom; }

  // The paging moves: first and last always move there; next and previous only within the
  // pages. Each returns whether the current page changed.
  bool MoveFirstPage();
  bool MoveLastPage();
  bool MoveNextPage();
  bool MovePreviousPage();
  // The zoom steps: in below 400, out above 10. Each returns whether the zoom changed.
  bool ZoomIn();
  bool ZoomOut();

  int32_t CurrentPage() const { return currentPage_; }
  int32_t PageTotal() const { return pageTotal_; }
  int32_t ZoomPercent() const { return zoomPercent_; }
  // The labels' texts: "1 - 3" and "100%".
  std::string PagesText() const;
  std::string ZoomText() const;

 private:
  // Sets `pCounter` to `pValue`; whether that changed it.
  static bool Change(int32_t& pCounter, int32_t pValue);
  bool MoveTo(int32_t pPage);

  int32_t currentPage_ = 0;
  int32_t pageTotal_ = 0;
  int32_t zoomPercent_ = kNormalZoom;
};

// The commands of the preview's keys, taken on release.
enum class PreviewCommand {
  Close,
  PreviousPage,
  NextPage,
  FirstPage,
  LastPage,
  ZoomIn,
  ZoomOut,
  Print,
  PageSetup
};

// The command of a released key (`pKeyCode` a virtual-key number, `pShift` the shift state,
// 1 Shift, 2 Ctrl, 4 Alt added up): Escape and the keypad's plus and minus whatever the shift
// state; the arrows with Alt alone; P with Ctrl alone prints and with Alt alone sets up the
// page. None for any other key or shift state.
std::optional<PreviewCommand> PreviewKeyCommand(int16_t pKeyCode, int16_t pShift);

}  // namespace VireoStudio
