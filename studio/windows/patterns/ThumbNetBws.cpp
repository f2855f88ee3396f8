/*
 * Shows the pattern files of one folder page by page as a scrolling strip of ThumbNet widgets
 * above a status panel. LoadNets lists the files and counts the pages, and ShowPage then deletes
 * the old thumbnails and creates those of the new page. Selection follows the keyboard focus: a
 * click or an arrow key moves the focus, and Net_GotFocus marks the thumbnail, scrolls to it and
 * tells the host. Pages and thumbnails count from 1, with 0 for none, while the vectors behind
 * them count from 0. Busy_ holds off focus handling and status changes while a page is being
 * built.
 */
#include "ThumbNetBws.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "General.h"
#include "Misc.h"
#include "ThumbNet.h"
#include "Window.h"
#include "com/convert.h"
#include "com/location.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/input_codes.h"
#include "status_panel.h"

using com::WithLocation;
using VireoStudio::General::ReportingErrors;

namespace {

// Lengths of the layout, given in twips (1/1440 inch) and shown at 15 twips a pixel.
constexpr int Px(int pTwips) { return (pTwips + 7) / 15; }
// The gap above each thumbnail, and half of it as the margin of a thumbnail scrolled into view.
constexpr int kNetGap = Px(75);
// 75 / 2 is 37 in whole numbers, and (37 + 7) / 15 gives 2 pixels; the full gap is (75 + 7) / 15 =
// 5.
constexpr int kScrollMargin = Px(75 / 2);
// Below this width of the browser the strip is not stretched.
constexpr int kMinWidth = Px(3915);
constexpr int kInitialScrollHeight = Px(2670);
// What the vertical scroll bar takes of the browser's width.
constexpr int kScrollBarRoom = Px(175);
constexpr int kStatusHeight = Px(375);
// Comes to 311 by 160 pixels. The width equals what SizeNets computes for the initial browser
// width of 328: 328 - 5 - 12.
constexpr QSize kTemplateSize(Px(4920 - 175 - 75), Px(2400));

constexpr int16_t kKeyTab = 9;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyDown = 40;

// The share of `pValue` in `pTotal` in whole percent, halves to even.
int32_t GetPercent(int32_t pTotal, int32_t pValue) {
  // Under the default rounding mode, 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
  // 38. pTotal must not be 0; the page loop calls this only when the page has at least one
  // thumbnail.
  return WithLocation(" NetBws.GetPercent() ",
                      [&] { return static_cast<int32_t>(std::nearbyint(pValue * 100.0 / pTotal)); });
}

// Compares the last four characters without regard to case, so "Plan.WFT" matches.
bool IsPatternFile(const std::filesystem::path& pFile) {
  const std::string name = pFile.filename().string();
  return name.size() >= 4 && com::LCase(name.substr(name.size() - 4)) == ".wft";
}

}  // namespace

ThumbNetBws::ThumbNetBws(QWidget* pParent, std::shared_ptr<diagram::DiagramClipboard> pClipboard)
    : QWidget(pParent), clipboard_(std::move(pClipboard)) {
  ReportingErrors(" ThumbNetBws.UserControl_Initialize() ", [&] { Start(); });
}

ThumbNetBws::~ThumbNetBws() = default;

void ThumbNetBws::Start() {
  setObjectName("NetBws");
  setFocusPolicy(Qt::StrongFocus);
  // Qt holds back the resize event of a widget not yet shown, so resizeEvent first runs when the
  // scroll area and the status panel exist.
  resize(Px(4920), Px(4140));
  ssScroll_ = new QScrollArea(this);
  ssScroll_->setObjectName("ssScroll");
  ssScroll_->setFocusPolicy(Qt::NoFocus);
  ssScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ssScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The strip keeps the size that LayoutStrip and SizeNets give it; a resizable widget would be
  // fitted to the viewport instead.
  ssScroll_->setWidgetResizable(false);
  picNets_ = new QWidget;
  picNets_->setObjectName("picNets");
  picNets_->resize(kMinWidth, kInitialScrollHeight);
  // Lets the browser see keys that reach the strip, mainly those the thumbnails leave unhandled.
  picNets_->installEventFilter(this);
  // The scroll area takes ownership of the strip, which was made without a parent.
  ssScroll_->setWidget(picNets_);
  picNets_->hide();
  PanelStatus_ = new StatusPanel(this);
  PanelStatus_->setObjectName("PanelStatus");
  netSize_ = kTemplateSize;
  // Needs PanelStatus_, so it has to come after the panel is created.
  SetBackColor(backColor_);
}

std::string ThumbNetBws::ActualPath() const {
  return WithLocation(" ThumbNetBws.ActualPath() ", [&] { return ActualPath_; });
}

void ThumbNetBws::ChangePath() {
  WithLocation(" NetBws.ChangePath() ", [&] {
    const Misc misc(*VireoStudio::General::CurrentServices().ui);
    const std::string folder = misc.BrowseForFolder(Window::HandleOf(*window()), msgSelectPatternPath);
    // An empty result means no folder was chosen, and the present page stays.
    if (!folder.empty()) LoadNets(folder);
  });
}

void ThumbNetBws::CopyToClipboard() {
  WithLocation(" ThumbNetBws.CopyToClipboard() ", [&] {
    if (selectedNet_ >= 1) Net(selectedNet_)->CopyNet();
  });
}

int32_t ThumbNetBws::GetZoomValue() const {
  // 0 stands for no selection.
  return WithLocation(" ThumbNetBws.GetZoomValue() ",
                      [&] { return selectedNet_ >= 1 ? Net(selectedNet_)->GetZoom() : 0; });
}

void ThumbNetBws::GoFirstPage() {
  WithLocation(" ThumbNetBws.GoFirstPage() ", [&] {
    // Staying on the same page is skipped because ShowPage would read its files again and drop the
    // selection.
    if (PageHasNets() && PageSelected_ != 1) ShowPage(1);
  });
}

void ThumbNetBws::GoLastPage() {
  WithLocation(" ThumbNetBws.GoLastPage() ", [&] {
    if (PageHasNets() && PagesCount_ != PageSelected_) ShowPage(PagesCount_);
  });
}

void ThumbNetBws::GoNextPage() {
  WithLocation(" ThumbNetBws.GoNextPage() ", [&] {
    if (PageHasNets() && PageSelected_ < PagesCount_) ShowPage(PageSelected_ + 1);
  });
}

void ThumbNetBws::GoPreviousPage() {
  WithLocation(" ThumbNetBws.GoPreviousPage() ", [&] {
    if (PageHasNets() && PageSelected_ > 1) ShowPage(PageSelected_ - 1);
  });
}

// Posts a Down key to the widget that has the focus, so the move takes the same path as a real key
// press. It happens later, from the event loop, and Qt deletes the posted event. If the focus is
// outside the browser, that other widget gets the key.
void ThumbNetBws::GoNextNet() {
  WithLocation(" ThumbNetBws.GoNextNet() ", [&] {
    if (QWidget* focus = QApplication::focusWidget())
      QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
  });
}

void ThumbNetBws::GoPreviousNet() {
  WithLocation(" ThumbNetBws.GoPreviousNet() ", [&] {
    if (QWidget* focus = QApplication::focusWidget())
      QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
  });
}

// Starts again at page 1 with nothing selected. For a missing folder the new path is kept but only
// the status text changes; the thumbnails and the page list stay as they were.
void ThumbNetBws::LoadNets(const std::string& pPath) {
  WithLocation(" NetBws.LoadNets() ", [&] {
    ActualPath_ = pPath;
    std::error_code failure;
    // The overload with an error code reports failure as false instead of throwing, so an
    // unreachable path counts as missing.
    folderMissing_ = !std::filesystem::is_directory(pPath, failure);
    if (folderMissing_) {
      ShowStatus();
      return;
    }
    ListPatterns(pPath);
    const auto n = static_cast<int32_t>(NetPaths_.size());
    // Whole pages first, then one more for a remainder. If a page held 10, 23 files would give 3
    // pages with 3 thumbnails on the last, and 20 files would give 2 full pages.
    PagesCount_ = n / kNetsPerPage;
    lastPageCount_ = kNetsPerPage;
    if (n % kNetsPerPage != 0) {
      ++PagesCount_;
      lastPageCount_ = n % kNetsPerPage;
    }
    PanelStatus_->SetCaption(QString::fromStdString("Path: " + pPath));
    if (n >= 1) {
      ShowPage(1);
    } else {
      // Page 0 holds no thumbnails, so this only clears the old ones and resets the status panel.
      ShowPage(0);
      PagesCount_ = 0;
      selectedNet_ = 0;
    }
  });
}

// The pattern files of the folder by name, letter case aside, so that the pages do not depend on the order
// the file system happens to list them in.
void ThumbNetBws::ListPatterns(const std::string& pFolder) {
  NetPaths_.clear();
  for (const auto& entry : std::filesystem::directory_iterator(pFolder))
    if (IsPatternFile(entry.path())) NetPaths_.push_back(entry.path().string());
  std::sort(NetPaths_.begin(), NetPaths_.end(), [](const std::string& a, const std::string& b) {
    const std::string lowerA = com::LCase(a);
    const std::string lowerB = com::LCase(b);
    // Names that differ only in case compare equal in lower case; the exact comparison then
    // settles their order, so the sort gives the same result each time.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
  });
}

int32_t ThumbNetBws::PagesCount() const {
  return WithLocation(" ThumbNetBws.PagesCount() ", [&] { return PagesCount_; });
}

int32_t ThumbNetBws::PageSelected() const {
  return WithLocation(" ThumbNetBws.PageSelected() ", [&] { return PageSelected_; });
}

// Lists the folder again, so added or deleted files show up, but the page and the selection are
// lost.
void ThumbNetBws::RefreshNets() {
  WithLocation(" ThumbNetBws.RefreshNets() ", [&] { LoadNets(ActualPath_); });
}

// Reaches only the thumbnails that exist now. Another page creates new ones, which start at
// ThumbNet's default of 50 percent.
void ThumbNetBws::SetZoomValue(int32_t pZoom, bool pApplyToAll) {
  WithLocation(" ThumbNetBws.SetZoomValue() ", [&] {
    if (!PageHasNets()) return;
    if (pApplyToAll) {
      for (ThumbNet* net : nets_) net->SetZoom(pZoom);
    } else if (selectedNet_ >= 1) {
      Net(selectedNet_)->SetZoom(pZoom);
    }
  });
}

void ThumbNetBws::ShowPreview() {
  WithLocation(" ThumbNetBws.ShowPreview() ", [&] {
    if (!PageHasNets() || selectedNet_ < 1) return;
    // Turns page and position into an index from 0. If a page held 10, the third thumbnail of page
    // 2 would be 10 + 3 - 1 = 12, the thirteenth file.
    NetPreviewEvent.Raise(NetPaths_.at((PageSelected_ - 1) * kNetsPerPage + selectedNet_ - 1));
  });
}

// Colours only the status panel; the value is also stored, and Start applies it once the panel
// exists.
void ThumbNetBws::SetBackColor(int32_t pColour) {
  backColor_ = pColour;
  QPalette colours = PanelStatus_->palette();
  colours.setColor(QPalette::Window, diagram_view::ToQColor(pColour, colours));
  PanelStatus_->setPalette(colours);
}

// Takes an index from 1 and gives null outside the page. Net_GotFocus relies on this when nothing
// was selected before and selectedNet_ is 0.
ThumbNet* ThumbNetBws::Net(int32_t pIndex) const {
  if (pIndex < 1 || pIndex > NetsShown()) return nullptr;
  return nets_[pIndex - 1];
}

// Only the last page can be shorter; page 0 is the empty one.
int32_t ThumbNetBws::NetsOnPage(int32_t pPage) const {
  if (pPage < 1) return 0;
  return pPage == PagesCount_ ? lastPageCount_ : kNetsPerPage;
}

void ThumbNetBws::ShowStatus() {
  // Hands the current message text to the thumbnails shown, which repaint only if it has changed.
  for (ThumbNet* net : nets_) net->SetTooLargeText(msgPatternTooLarge);
  // While a page loads, the panel shows the progress text, which must not be overwritten.
  if (Busy_) return;
  PanelStatus_->SetCaption(QString::fromStdString(folderMissing_ ? msgPathNotFound : ActualPath_));
}

// The width the status text needs: the caption, the panel's left and right margins and 8 pixels to
// spare.
int ThumbNetBws::StatusWidth() const {
  const QMargins frame = PanelStatus_->contentsMargins();
  return PanelStatus_->fontMetrics().horizontalAdvance(PanelStatus_->Caption()) + frame.left() +
         frame.right() + 8;
}

void ThumbNetBws::ShowPage(int32_t pPage) {
  WithLocation(" NetBws.ShowPage() ", [&] {
    PageSelected_ = pPage;
    Busy_ = true;
    // Reset before the thumbnails are deleted, so the number cannot point at one of the new page
    // by accident.
    selectedNet_ = 0;
    PanelStatus_->SetTextColour(Qt::white);
    PanelStatus_->SetCaption(QString::fromStdString(msgStatusLoadingPatterns));
    PanelStatus_->SetPercent(0);
    PanelStatus_->SetFillShown(true);
    picNets_->hide();
    ssScroll_->verticalScrollBar()->setValue(0);
    ClearPage();
    const int32_t k = NetsOnPage(pPage);
    for (int32_t i = 1; i <= k; ++i) {
      PanelStatus_->SetPercent(GetPercent(k, i));
      // Painted at once, because the loop does not return to the event loop, where an ordinary
      // update would wait. With 4 thumbnails the bar shows 25, 50, 75 and 100 percent, each step
      // set before its file is read.
      PanelStatus_->repaint();
      AddNet(i, NetPaths_.at((pPage - 1) * kNetsPerPage + i - 1));
    }
    // Has to follow the loop, since the height of the strip depends on how many thumbnails were
    // added.
    LayoutStrip();
    Busy_ = false;
    // An empty page leaves the strip hidden.
    if (k >= 1) picNets_->show();
    PanelStatus_->SetFillShown(false);
    PanelStatus_->SetTextColour(Qt::black);
    PanelStatus_->SetCaption(QString::fromStdString(ActualPath_));
    PanelStatus_->repaint();
  });
}

// Deletes the widgets at once and not through deleteLater, so a page change must not be started
// from inside an event of one of these thumbnails.
void ThumbNetBws::ClearPage() {
  while (!nets_.empty()) {
    delete nets_.back();
    nets_.pop_back();
  }
}

void ThumbNetBws::AddNet(int32_t pIndex, const std::string& pPath) {
  auto* net = new ThumbNet(picNets_, clipboard_);
  net->setObjectName("Net");
  net->Index = pIndex;
  // Each thumbnail sits one height and one gap below the previous one: with height 160 and gap 5,
  // the first is at 5 and the second at 170.
  net->setGeometry(0, kNetGap + (pIndex - 1) * (netSize_.height() + kNetGap), netSize_.width(),
                   netSize_.height());
  // ClickEvent is not subscribed, because a click sets the focus and the selection comes from
  // that.
  net->GotFocusEvent.Subscribe(
      [this](int32_t index) { ReportingErrors(" NetBws.Net_GotFocus() ", [&] { Net_GotFocus(index); }); });
  net->DblClickEvent.Subscribe(
      [this](int32_t) { ReportingErrors(" NetBws.Net_DblClick() ", [&] { NetDoubleClickEvent.Raise(); }); });
  net->KeyDownEvent.Subscribe([this](int32_t, int16_t& keyCode, int16_t&) {
    ReportingErrors(" NetBws.Net_KeyDown() ", [&] { Net_KeyDown(keyCode); });
  });
  nets_.push_back(net);
  // Set before the file is opened, so an over-limit file shows the host's wording from the first
  // paint.
  net->SetTooLargeText(msgPatternTooLarge);
  net->OpenNet(pPath, true);
  net->show();
}

// The strip holds the thumbnails shown one under the other, each with the gap above it, and
// the viewport scrolls by one or two thumbnails.
void ThumbNetBws::LayoutStrip() {
  const int step = netSize_.height() + kNetGap;
  // A browser narrower than kMinWidth leaves the strip at the width it had, and the excess is cut
  // off.
  const int innerWidth = width() >= kMinWidth ? width() - kScrollBarRoom : picNets_->width();
  // Three thumbnails of height 160 need 5 + 3 * 165 = 500 pixels.
  picNets_->setGeometry(0, 0, innerWidth, kNetGap + NetsShown() * step);
  ssScroll_->verticalScrollBar()->setSingleStep(step);
  ssScroll_->verticalScrollBar()->setPageStep(2 * step);
}

void ThumbNetBws::Net_GotFocus(int32_t pIndex) {
  // Focus changes during page building must not select anything, as the page is incomplete.
  if (Busy_) return;
  // The old mark is removed first, so a thumbnail that regains the focus ends up selected.
  if (ThumbNet* before = Net(selectedNet_)) before->SetSelected(false);
  selectedNet_ = pIndex;
  ThumbNet* net = Net(pIndex);
  if (!net) return;
  net->SetSelected(true);
  // Repainting is off while the strip scrolls, so the new position appears in one step.
  setUpdatesEnabled(false);
  BringIntoView(*net);
  setUpdatesEnabled(true);
  NetClickEvent.Raise(net->GetZoom());
}

// Scrolls the least that shows the whole thumbnail, with half a gap's margin.
void ThumbNetBws::BringIntoView(const ThumbNet& pNet) {
  QScrollBar& bar = *ssScroll_->verticalScrollBar();
  // Goes to the very top, so the gap above the first thumbnail shows too.
  if (pNet.Index == 1) {
    bar.setValue(0);
    return;
  }
  const int top = bar.value();
  const int bottom = top + ssScroll_->viewport()->height();
  const int t = pNet.y();
  const int b = pNet.y() + pNet.height();
  if (t >= top && b <= bottom) return;
  // Scrolling down, a viewport 300 high at position 0 and a thumbnail from 170 to 330 give 0 + 30
  // + 2 = 32. Scrolling up from 200 to the same thumbnail gives 170 - 2 = 168.
  bar.setValue(t < top ? t - kScrollMargin : bar.value() + (b - bottom) + kScrollMargin);
}

// Up and Down only move the focus; the selection and scrolling follow in Net_GotFocus. At either
// end of the page the key does nothing, as it does not turn pages.
void ThumbNetBws::Net_KeyDown(int16_t& pKeyCode) {
  if (selectedNet_ == 0) return;
  if (pKeyCode == kKeyTab) {
    // Marks the key as used for the caller before the focus leaves the browser.
    pKeyCode = 0;
    FocusNextControl();
  } else if (pKeyCode == kKeyDown && selectedNet_ < NetsShown()) {
    Net(selectedNet_ + 1)->setFocus(Qt::OtherFocusReason);
  } else if (pKeyCode == kKeyUp && selectedNet_ >= 2) {
    Net(selectedNet_ - 1)->setFocus(Qt::OtherFocusReason);
  }
}

// The first control after the browser in the host's tab order that takes the focus by Tab.
void ThumbNetBws::FocusNextControl() {
  // The focus chain is a ring, so coming back to this widget means that no other control takes the
  // focus, and it stays where it is.
  for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
    // The browser's own children are passed over; otherwise Tab could stop at a widget inside it.
    if (isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() ||
        !next->isEnabled())
      continue;
    next->setFocus(Qt::TabFocusReason);
    return;
  }
}

void ThumbNetBws::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  ReportingErrors(" NetBws.UserControl_GotFocus() ", [&] {
    // Passes the focus on to the selected thumbnail. With none selected the browser keeps it
    // itself.
    if (selectedNet_ >= 1 && PageHasNets()) Net(selectedNet_)->setFocus(Qt::OtherFocusReason);
  });
}

// Serves keys that reach the browser itself and treats them like those of a thumbnail; without a
// selection they have no effect.
void ThumbNetBws::keyPressEvent(QKeyEvent* event) {
  ReportingErrors(" NetBws.UserControl_KeyDown() ", [&] {
    std::optional<int16_t> code = diagram_view::KeyCodeOf(event->key(), event->modifiers());
    if (!code) return;
    int16_t keyCode = *code;
    Net_KeyDown(keyCode);
  });
}

void ThumbNetBws::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReportingErrors(" NetBws.UserControl_Resize() ", [&] {
    // The status panel keeps its 25 pixels at the bottom and the strip gets the rest, never below
    // 0. A height of 276 gives 251 and 25.
    ssScroll_->setGeometry(0, 0, width(), std::max(0, height() - kStatusHeight));
    PanelStatus_->setGeometry(0, std::max(0, height() - kStatusHeight), width(), kStatusHeight);
    SizeNets();
  });
}

// A browser at least MinWidth wide stretches the strip and its thumbnails to its width.
void ThumbNetBws::SizeNets() {
  if (width() < kMinWidth) return;
  picNets_->resize(width() - kScrollBarRoom, picNets_->height());
  // Kept for thumbnails created later, while the loop below adjusts those on screen. A browser 400
  // wide gives a strip of 388 and thumbnails of 383.
  netSize_.setWidth(width() - kNetGap - kScrollBarRoom);
  // Only the width changes, so the vertical positions and the height of the strip stay valid
  // without a new layout.
  for (ThumbNet* net : nets_) net->resize(netSize_.width(), net->height());
}

bool ThumbNetBws::eventFilter(QObject* pWatched, QEvent* pEvent) {
  // Thumbnails do not handle key releases, so Qt passes these up to the strip, where they are seen
  // here. The base class result is returned, so the strip still receives the event.
  if (pWatched == picNets_ && (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease))
    RelayKey(*pEvent);
  return QWidget::eventFilter(pWatched, pEvent);
}

// The strip's keys reach the host as the strip's own events.
void ThumbNetBws::RelayKey(QEvent& pEvent) {
  // The cast is valid because eventFilter passes only key presses and releases.
  auto& key = static_cast<QKeyEvent&>(pEvent);
  int16_t shift = diagram_view::ShiftState(key.modifiers());
  if (const std::optional<int16_t> code = diagram_view::KeyCodeOf(key.key(), key.modifiers())) {
    int16_t keyCode = *code;
    (pEvent.type() == QEvent::KeyPress ? KeyDownEvent : KeyUpEvent).Raise(keyCode, shift);
  }
  // Follows the key-down event and is raised only for keys that yield exactly one character: "a"
  // gives 97, while an arrow key has no text and raises nothing.
  if (pEvent.type() == QEvent::KeyPress && key.text().size() == 1) {
    int16_t ascii = static_cast<int16_t>(key.text().at(0).unicode());
    KeyPressEvent.Raise(ascii);
  }
}
