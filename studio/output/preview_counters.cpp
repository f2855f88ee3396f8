/*
 * Holds the page and zoom state of a preview and, apart from it, maps released keys to commands.
 * The moves store their new value through Change, while a next or previous move refused at a bound
 * returns false before reaching it. Restart has to supply the page total before paging, as both
 * page counters begin at 0. PreviewKeyCommand touches no counter; its caller has to turn the
 * command into a move.
 */
#include "preview_counters.h"

#include "zoom_box.h"

namespace VireoStudio {

namespace {

constexpr int16_t kKeyEscape = 27;
constexpr int16_t kKeyLeft = 37;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyRight = 39;
constexpr int16_t kKeyDown = 40;
constexpr int16_t kKeyP = 80;
constexpr int16_t kKeypadPlus = 107;
constexpr int16_t kKeypadMinus = 109;
constexpr int16_t kShiftCtrl = 2;
constexpr int16_t kShiftAlt = 4;

std::optional<PreviewCommand> AltCommand(int16_t pKeyCode) {
  switch (pKeyCode) {
    case kKeyLeft:
      return PreviewCommand::PreviousPage;
    case kKeyRight:
      return PreviewCommand::NextPage;
    case kKeyUp:
      return PreviewCommand::FirstPage;
    case kKeyDown:
      return PreviewCommand::LastPage;
    case kKeyP:
      return PreviewCommand::PageSetup;
    default:
      return std::nullopt;
  }
}

}  // namespace

void PreviewCounters::Restart(int32_t pPageTotal) {
  pageTotal_ = pPageTotal;
  currentPage_ = 1;
}

bool PreviewCounters::Change(int32_t& pCounter, int32_t pValue) {
  // Compared before the assignment, because pCounter refers to the stored member itself.
  const bool changed = pValue != pCounter;
  pCounter = pValue;
  return changed;
}

bool PreviewCounters::MoveTo(int32_t pPage) { return Change(currentPage_, pPage); }

bool PreviewCounters::MoveFirstPage() { return MoveTo(1); }

bool PreviewCounters::MoveLastPage() { return MoveTo(pageTotal_); }

// On page 3 of 3 the bound test fails, so MoveTo is not called and the page stays 3.
bool PreviewCounters::MoveNextPage() { return currentPage_ < pageTotal_ && MoveTo(currentPage_ + 1); }

bool PreviewCounters::MovePreviousPage() { return currentPage_ > 1 && MoveTo(currentPage_ - 1); }

bool PreviewCounters::ZoomIn() { return Change(zoomPercent_, ZoomInStep(zoomPercent_, kHighestZoom)); }

bool PreviewCounters::ZoomOut() { return Change(zoomPercent_, ZoomOutStep(zoomPercent_)); }

std::string PreviewCounters::PagesText() const {
  return std::to_string(currentPage_) + " - " + std::to_string(pageTotal_);
}

std::string PreviewCounters::ZoomText() const { return std::to_string(zoomPercent_) + "%"; }

std::optional<PreviewCommand> PreviewKeyCommand(int16_t pKeyCode, int16_t pShift) {
  if (pKeyCode == kKeyEscape) return PreviewCommand::Close;
  if (pKeyCode == kKeypadPlus) return PreviewCommand::ZoomIn;
  if (pKeyCode == kKeypadMinus) return PreviewCommand::ZoomOut;
  // The shift state must match exactly: Alt with Shift gives 4 + 1 = 5, which selects nothing here
  // or below.
  if (pShift == kShiftAlt) return AltCommand(pKeyCode);
  if (pShift == kShiftCtrl && pKeyCode == kKeyP) return PreviewCommand::Print;
  return std::nullopt;
}

}  // namespace VireoStudio
