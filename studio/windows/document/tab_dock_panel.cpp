/*
 * Builds one docking panel: a caption bar with float and close buttons, a tab widget holding the
 * docked forms, and a drag handle on one edge. Forms enter hidden through Hold, are shown or
 * hidden by SetShown and leave through Release, and the caption follows whichever visible tab is
 * in front. The panel decides nothing about its own size, floating or closing: it reports these
 * wishes through the callbacks onResize, onFloat and onClose, and does nothing where a callback is
 * not set.
 */
#include "tab_dock_panel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace VireoStudio {

namespace {

// Thickness of the handle in pixels; a panel is never dragged below it.
constexpr int kHandleThickness = 5;

void FillWith(QWidget& widget, const QColor& colour) {
  QPalette colours = widget.palette();
  colours.setColor(QPalette::Window, colour);
  widget.setPalette(colours);
  // A plain child widget does not paint its palette's Window colour unless auto fill is on.
  widget.setAutoFillBackground(true);
}

}  // namespace

// The bar on the panel's inner edge. Dragging it by the left button reports the panel size that
// follows the pointer: the edge moves with it.
class TabDockPanel::Handle : public QWidget {
 public:
  explicit Handle(TabDockPanel& panel) : QWidget(&panel), panel_(panel) {
    setObjectName("Handle");
    const bool horizontal = panel.sizedByHeight();
    setCursor(horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    if (horizontal)
      setFixedHeight(kHandleThickness);
    else
      setFixedWidth(kHandleThickness);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // Global coordinates are needed because the handle itself moves while the panel is resized,
    // which would shift positions local to it.
    pressedAt_ = event->globalPosition().toPoint();
    startSize_ = panel_.sizedByHeight() ? panel_.height() : panel_.width();
    dragging_ = true;
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint moved = event->globalPosition().toPoint() - pressedAt_;
    // The inner edge of panels 1 and 3 is their far edge, that of panels 2 and 4 their near one.
    const int along = panel_.sizedByHeight() ? moved.y() : moved.x();
    // A panel started at 200 with the pointer moved by -30 reports 170 if its number is odd and
    // 230 if it is even. Each move is measured from the press, so rounding or clamping in earlier
    // moves does not add up.
    const int grows = panel_.panel() % 2 == 1 ? along : -along;
    if (panel_.onResize) panel_.onResize(std::max(kHandleThickness, startSize_ + grows));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) dragging_ = false;
  }

 private:
  TabDockPanel& panel_;
  QPoint pressedAt_;
  int startSize_ = 0;
  bool dragging_ = false;
};

TabDockPanel::TabDockPanel(int32_t pPanel, QWidget* parent) : QWidget(parent), panel_(pPanel) {
  setObjectName(QString("Panel%1").arg(pPanel));
  caption_ = new QLabel(this);
  caption_->setObjectName("Caption");
  // The caption is the front window's title, which may hold an element's name as typed.
  caption_->setTextFormat(Qt::PlainText);
  float_ = new QToolButton(this);
  float_->setObjectName("cmdFloat");
  float_->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
  float_->setAutoRaise(true);
  close_ = new QToolButton(this);
  close_->setObjectName("cmdClose");
  close_->setText(QString::fromUtf8("\u00D7"));
  close_->setAutoRaise(true);
  tabs_ = new QTabWidget(this);
  tabs_->setTabBarAutoHide(true);
  tabs_->setTabPosition(QTabWidget::South);
  handle_ = new Handle(*this);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 0, 0, 0);
  bar->addWidget(caption_, 1);
  bar->addWidget(float_);
  bar->addWidget(close_);
  auto* content = new QVBoxLayout;
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);
  content->addLayout(bar);
  content->addWidget(tabs_, 1);
  auto* outer = new QBoxLayout(sizedByHeight() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  // Even panels get the handle before the content, odd ones after it; this must agree with the
  // sign chosen in the handle's mouseMoveEvent, or dragging would run backwards.
  const bool handleFirst = panel_ % 2 == 0;
  if (handleFirst) outer->addWidget(handle_);
  outer->addLayout(content, 1);
  if (!handleFirst) outer->addWidget(handle_);

  connect(tabs_, &QTabWidget::currentChanged, this, &TabDockPanel::ShowCaptionOf);
  connect(close_, &QToolButton::clicked, this, [this] {
    if (QWidget* front = Front(); front && onClose) onClose(front);
  });
  connect(float_, &QToolButton::clicked, this, [this] {
    if (QWidget* front = Front(); front && onFloat) onFloat(front);
  });
}

void TabDockPanel::Hold(QWidget* pForm) {
  // The tab widget becomes the form's parent here. The tab stays invisible until SetShown, and the
  // event filter keeps its text in step with the form's title.
  const int index = tabs_->addTab(pForm, pForm->windowTitle());
  tabs_->setTabVisible(index, false);
  pForm->installEventFilter(this);
}

void TabDockPanel::Release(QWidget* pForm) {
  const int index = tabs_->indexOf(pForm);
  if (index < 0) return;
  pForm->removeEventFilter(this);
  // Removing the tab does not delete the form, which lives on for the caller to place elsewhere.
  tabs_->removeTab(index);
  ShowCaptionOf(tabs_->currentIndex());
}

bool TabDockPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowTitleChange) {
    // The cast holds because Hold installs this filter on widgets only.
    if (const int index = tabs_->indexOf(static_cast<QWidget*>(watched)); index >= 0) {
      tabs_->setTabText(index, tabs_->widget(index)->windowTitle());
      ShowCaptionOf(tabs_->currentIndex());
    }
  }
  // The title change is only observed, so the event still goes on to the form.
  return QWidget::eventFilter(watched, event);
}

void TabDockPanel::SetShown(QWidget* pForm, bool pShown) {
  const int index = tabs_->indexOf(pForm);
  if (index < 0) return;
  tabs_->setTabText(index, pForm->windowTitle());
  tabs_->setTabVisible(index, pShown);
  if (pShown) tabs_->setCurrentIndex(index);
  // Showing or hiding a tab can leave the current index unchanged, in which case currentChanged
  // does not fire and the caption has to be refreshed here.
  ShowCaptionOf(tabs_->currentIndex());
}

QWidget* TabDockPanel::Front() const {
  const int index = tabs_->currentIndex();
  // The current index may still point to a hidden tab when no form is shown, so visibility is
  // checked too; the buttons then find null and do nothing.
  return index >= 0 && tabs_->isTabVisible(index) ? tabs_->widget(index) : nullptr;
}

void TabDockPanel::SetColour(const QColor& pColour) {
  FillWith(*this, pColour);
  FillWith(*handle_, pColour);
}

void TabDockPanel::ShowCaptionOf(int pIndex) {
  QWidget* front = pIndex >= 0 && tabs_->isTabVisible(pIndex) ? tabs_->widget(pIndex) : nullptr;
  caption_->setText(front ? front->windowTitle() : QString());
}

}  // namespace VireoStudio
