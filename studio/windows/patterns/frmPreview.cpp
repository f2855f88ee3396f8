/*
 * Shows one pattern file in a dialog whose only stored zoom is the text of the toolbar's zoom box.
 * The tools and the keypad keys both go through StepZoom, which reads the box, to ChangeZoomValue,
 * which limits the value and writes it to the box and the thumbnail together. Keys arrive by two
 * ways, keyPressEvent and the filter on the zoom box, and both ask Form_KeyDown first. The
 * controls are made before any data is loaded, because the later methods use their pointers
 * without a null test.
 */
#include "frmPreview.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "ThumbNet.h"
#include "Window.h"
#include "cCustomize.h"
#include "caption_bar.h"
#include "com/convert.h"
#include "qt/diagram/input_codes.h"
#include "single_toolbar_control.h"
#include "toolbar_images.h"
#include "zoom_box.h"

namespace {

using dialogs::TextItem;
using dialogs::TextKind;

constexpr int16_t kKeyEscape = 27;
constexpr int16_t kKeypadPlus = 107;
constexpr int16_t kKeypadMinus = 109;
constexpr int kCaptionHeight = 20;
// Placed at y = 1, a button of 18 leaves one pixel above and below it in the 20-pixel caption bar.
constexpr int kGlyphButton = 18;

// A caption-bar button showing the style's picture of that title-bar button (the symbol font the
// window's design names is not found on this system).
QPushButton* GlyphButton(const char* pName, QStyle::StandardPixmap pPicture, QWidget* pParent) {
  auto* button = new QPushButton(pParent);
  button->setObjectName(pName);
  button->setIcon(pParent->style()->standardIcon(pPicture));
  // Without a focus policy a click on the button leaves the keyboard focus where it was, for
  // instance in the zoom box.
  button->setFocusPolicy(Qt::NoFocus);
  button->resize(kGlyphButton, kGlyphButton);
  return button;
}

}  // namespace

frmPreview::frmPreview(std::string pPathNet, QWidget* pParent)
    : FrameDialog("frmPreview", "Preview", QSize(640, 480), pParent), PathNet_(std::move(pPathNet)) {
  BuildControls();
  Form_Load();
}

// Defined here because the header only forward-declares SingleToolbarControl, and the unique_ptr
// needs the complete type to delete it.
frmPreview::~frmPreview() = default;

void frmPreview::BuildControls() {
  cmdMaximized_ = GlyphButton("cmdMaximized", QStyle::SP_TitleBarMaxButton, &picCaption());
  cmdClose_ = GlyphButton("cmdClose", QStyle::SP_TitleBarCloseButton, &picCaption());
  ToolBarNet_ = new QToolBar("General", this);
  ToolBarNet_->setObjectName("ToolBarNet");
  const VireoStudio::ToolbarImages imgIconos(*style());
  for (const auto& [id, caption] : {std::pair{"ID_ZoomIn", "Zoom In"}, std::pair{"ID_ZoomOut", "Zoom Out"}})
    ToolBarNet_->addAction(imgIconos.Icon(id), caption)->setObjectName(id);
  zoomLevel_ = new QLineEdit(ToolBarNet_);
  zoomLevel_->setObjectName("ID_ZoomLevel");
  zoomLevel_->setToolTip("Zoom Level");
  zoomLevel_->setMaximumWidth(60);
  zoomLevel_->installEventFilter(this);
  // The action that wraps the box gets the box's id too, since clicks and toolbar texts go by the
  // action's object name.
  ToolBarNet_->addWidget(zoomLevel_)->setObjectName("ID_ZoomLevel");
  // As a member, the control is destroyed before the base class deletes the child toolbar it was
  // given by reference.
  toolbarControl_ = std::make_unique<VireoStudio::SingleToolbarControl>(*ToolBarNet_);
  ThumbNet_ = new ThumbNet(this);
  ThumbNet_->setObjectName("ThumbNet");
  connect(ToolBarNet_, &QToolBar::actionTriggered, this,
          [this](QAction* tool) { ToolBarNet_ToolClick(tool->objectName().toStdString()); });
  connect(cmdClose_, &QPushButton::clicked, this, &FrameDialog::Cancel);
  connect(cmdMaximized_, &QPushButton::clicked, this, &frmPreview::cmdMaximized_Click);
}

void frmPreview::LoadData() {
  ApplyToolbarSettings();
  // The text is handed over before the file is opened, and the caption is read only after, as it
  // comes from the opened thumbnail.
  ThumbNet_->SetTooLargeText(msgPatternTooLarge_);
  ThumbNet_->OpenNet(PathNet_, true);
  setWindowTitle(QString::fromStdString(ThumbNet_->Caption()));
  ThumbNet_->SetZoom(100);
  // Writes 100 into the zoom box as well, so that the first StepZoom finds a number to start from.
  Raising("ChangeZoomValue", [&] { ChangeZoomValue(100); });
  Window().SetTopPosition(Window::HandleOf(*this), AlwaysOnTopTrue);
}

std::vector<TextItem> frmPreview::TextItems() {
  return {{TextKind::Tool, "ID_ZoomIn"},
          {TextKind::Tool, "ID_ZoomOut"},
          {TextKind::Tool, "ID_ZoomLevel"},
          {TextKind::Message, "msgPatternTooLarge", &msgPatternTooLarge_}};
}

void frmPreview::ChangeSettings() {
  FrameDialog::ChangeSettings();
  ApplyToolbarSettings();
}

void frmPreview::ApplyToolbarSettings() {
  Reporting("ChangeSettings", false, [&] { cCustomize().ToolbarChangeSettings(*toolbarControl_); });
}

void frmPreview::ToolBarNet_ToolClick(const std::string& pToolId) {
  Reporting("ToolBarNet_ToolClick", true, [&] {
    if (pToolId == "ID_ZoomIn") StepZoom(VireoStudio::kZoomToolStep);
    if (pToolId == "ID_ZoomOut") StepZoom(-VireoStudio::kZoomToolStep);
  });
}

void frmPreview::StepZoom(int32_t pStep) {
  // A number typed into the box is the start of the next step, even if the thumbnail still shows
  // another zoom.
  ChangeZoomValue(com::ToLong(zoomLevel_->text().toStdString()) + pStep);
}

void frmPreview::ChangeZoomValue(int32_t pZoom) {
  Raising("ChangeZoomValue", [&] {
    // Limits first, so box and thumbnail get the same number: a request for 5 gives 10 in both,
    // one for 1200 gives 999.
    const int32_t zoom = VireoStudio::ZoomWithin(pZoom);
    zoomLevel_->setText(QString::number(zoom));
    ThumbNet_->SetZoom(zoom);
  });
}

void frmPreview::cmdMaximized_Click() {
  Reporting("cmdMaximized_Click", true, [&] {
    if (isMaximized())
      showNormal();
    else
      showMaximized();
  });
}

// Escape closes the window; the keypad's plus and minus zoom as the tools do.
bool frmPreview::Form_KeyDown(const QKeyEvent& pEvent) {
  // A key without a code gives an empty optional, which equals none of the constants and so ends
  // in the false below.
  const std::optional<int16_t> code = diagram_view::KeyCodeOf(pEvent.key(), pEvent.modifiers());
  if (code == kKeyEscape) {
    Cancel();
    return true;
  }
  if (code != kKeypadPlus && code != kKeypadMinus) return false;
  Reporting("Form_KeyDown", true, [&] {
    StepZoom(code == kKeypadPlus ? VireoStudio::kZoomToolStep : -VireoStudio::kZoomToolStep);
  });
  return true;
}

void frmPreview::keyPressEvent(QKeyEvent* event) {
  if (!Form_KeyDown(*event)) FrameDialog::keyPressEvent(event);
}

// The window sees the keys typed into the zoom box first, so that the keypad's plus and minus
// zoom there too.
bool frmPreview::eventFilter(QObject* pWatched, QEvent* pEvent) {
  // Returning true keeps the key from the box; otherwise the keypad's plus would also be typed
  // into the number that the next step reads.
  if (pWatched == zoomLevel_ && pEvent->type() == QEvent::KeyPress &&
      Form_KeyDown(static_cast<QKeyEvent&>(*pEvent)))
    return true;
  return FrameDialog::eventFilter(pWatched, pEvent);
}

// The thumbnail fills the window under the caption bar and the toolbar; the caption bar's
// buttons sit at its right end.
void frmPreview::resizeEvent(QResizeEvent* event) {
  FrameDialog::resizeEvent(event);
  if (isMinimized()) return;
  const int captionWidth = picCaption().width();
  cmdClose_->move(captionWidth - cmdClose_->width() - 1, 1);
  // With a bar 600 wide and buttons of 18, close sits at 581 and maximise at 563, side by side.
  cmdMaximized_->move(captionWidth - cmdClose_->width() - cmdMaximized_->width() - 1, 1);
  const int top = kCaptionHeight + 2;
  ToolBarNet_->setGeometry(2, top, width() - 4, ToolBarNet_->sizeHint().height());
  // QRect::bottom() is the last row inside, hence the 1: a toolbar 30 high at 22 ends at 51 and
  // the thumbnail starts at 52. In a window 480 high it gets 426; the max keeps a very low window
  // from giving a negative height.
  const int below = ToolBarNet_->geometry().bottom() + 1;
  ThumbNet_->setGeometry(2, below, width() - 4, std::max(0, height() - below - 2));
}
