#include "frmPrintPreview.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "cCustomize.h"
#include "cPageSettings.h"
#include "caption_bar.h"
#include "com/com_error.h"
#include "frmPageSettings.h"
#include "output_folders.h"
#include "print_fields.h"
#include "print_page_setup.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/input_codes.h"
#include "qt/dialogs/dialog_ui.h"
#include "qt/print/flow_print_control.h"
#include "qt/print/printer_source.h"
#include "toolbar_images.h"
#include "ui/ui_services.h"

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;
using VireoStudio::PreviewCommand;

constexpr int kToolBarHeight = 30;
constexpr int kButtonSide = 24;
constexpr int kGap = 4;

// The nine buttons in their order on the toolbar: each one's command, its picture (a tool's of
// the main toolbar, else the style's) and whether a separator goes before it.
struct ButtonRole {
  const char* name;
  PreviewCommand command;
  const char* toolPicture;
  QStyle::StandardPixmap stylePicture;
  bool separatorBefore;
};
constexpr ButtonRole kButtons[] = {
    {"cmdExit", PreviewCommand::Close, "ID_Close", {}, false},
    {"cmdFirstPage", PreviewCommand::FirstPage, nullptr, QStyle::SP_MediaSkipBackward, true},
    {"cmdPreviousPage", PreviewCommand::PreviousPage, nullptr, QStyle::SP_MediaSeekBackward, false},
    {"cmdNextPage", PreviewCommand::NextPage, nullptr, QStyle::SP_MediaSeekForward, false},
    {"cmdLastPage", PreviewCommand::LastPage, nullptr, QStyle::SP_MediaSkipForward, false},
    {"cmdZoomIn", PreviewCommand::ZoomIn, "ID_ZoomIn", {}, true},
    {"cmdZoomOut", PreviewCommand::ZoomOut, "ID_ZoomOut", {}, false},
    {"cmdPageSetup", PreviewCommand::PageSetup, nullptr, QStyle::SP_FileDialogInfoView, true},
    {"cmdPrint", PreviewCommand::Print, "ID_Print", {}, false},
};

// A separator between groups of the toolbar's buttons.
QFrame* Separator(QWidget* pParent) {
  auto* line = new QFrame(pParent);
  line->setObjectName("SSFrame1");
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

frmPrintPreview::frmPrintPreview(QWidget* pParent)
    : FrameDialog("frmPrintPreview", "Print Preview", QSize(649, 454),
                  {VireoStudio::General::Edge::RaisedOuter, true}, pParent) {
  PrnFlow_ = new print::FlowPrintControl(this);
  PrnFlow_->setObjectName("PrnFlow");
  PrnFlow_->View()->setParent(this);
  PrnFlow_->View()->setObjectName("PrnFlow");
  PrnFlow_->View()->hide();
  BuildToolBar();
  printHolders_ = VireoStudio::CreatePrintHolders(*this);
  ConnectControls();
  setWindowState(Qt::WindowMaximized);
  // The texts are loaded at the first activation, not here.
  ChangeSettings();
}

frmPrintPreview::~frmPrintPreview() = default;

QPushButton* frmPrintPreview::ToolButton(const char* pName, const QIcon& pIcon) {
  auto* button = new QPushButton(pIcon, QString(), panelToolBar_);
  button->setObjectName(pName);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  button->setFlat(true);
  button->setFixedSize(kButtonSide, kButtonSide);
  return button;
}

// The toolbar: close | the four paging buttons and the page label | the zoom buttons and the
// zoom label | page setup and print.
void frmPrintPreview::BuildToolBar() {
  panelToolBar_ = new QFrame(this);
  panelToolBar_->setObjectName("panelToolBar");
  panelToolBar_->setAutoFillBackground(true);
  lblPages_ = new QLabel("0 - 0", panelToolBar_);
  lblPages_->setObjectName("lblPages");
  lblZoomValue_ = new QLabel("100 %", panelToolBar_);
  lblZoomValue_->setObjectName("lblZoomValue");
  const VireoStudio::ToolbarImages images(*style());
  int left = kGap;
  auto place = [&](QWidget* widget, int width) {
    widget->setGeometry(left, (kToolBarHeight - kButtonSide) / 2, width, kButtonSide);
    left += width + kGap;
  };
  for (const ButtonRole& role : kButtons) {
    if (role.separatorBefore) place(Separator(panelToolBar_), 2);
    const QIcon picture =
        role.toolPicture ? images.Icon(role.toolPicture) : style()->standardIcon(role.stylePicture);
    place(ToolButton(role.name, picture), kButtonSide);
    if (role.command == PreviewCommand::LastPage) place(lblPages_, 70);
    if (role.command == PreviewCommand::ZoomOut) place(lblZoomValue_, 50);
  }
}

void frmPrintPreview::ConnectControls() {
  for (const ButtonRole& role : kButtons) {
    auto* button = panelToolBar_->findChild<QPushButton*>(role.name);
    connect(button, &QPushButton::clicked, this, [this, command = role.command] { RunCommand(command); });
  }
  VireoStudio::ConnectPrintHolders(*PrnFlow_, printHolders_);
}

std::vector<TextItem> frmPrintPreview::TextItems() {
  std::vector<TextItem> items;
  for (const ButtonRole& role : kButtons) items.push_back({TextKind::ToolTip, role.name});
  items.push_back({TextKind::Message, "MsgPdfFiles", &PdfFilesText});
  return items;
}

std::vector<ColourItem> frmPrintPreview::ColourItems() {
  std::vector<ColourItem> items = {{SkinColour::Toolbar, "panelToolBar"}};
  for (const ButtonRole& role : kButtons) items.push_back({SkinColour::Toolbar, role.name});
  return items;
}

void frmPrintPreview::ChangeSettings() {
  FrameDialog::ChangeSettings();
  Reporting("ChangeSettings", false, [&] {
    const std::optional<cSkin> skin = cCustomize().GetSkin();
    if (!skin) return;
    if (const int32_t back = skin->GetApplicationBackColor(); back > -1)
      PrnFlow_->SetBackColor(diagram_view::ToQColor(back, palette()));
  });
}

void frmPrintPreview::ShowModal() {
  exec();
  if (activationError_) std::rethrow_exception(std::exchange(activationError_, nullptr));
}

// The first activation runs once the window is up, from its own event loop. The window sees
// the keys released in any of its controls.
void frmPrintPreview::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (!bFirstActivation) return;
  // A borderless window is not maximised by every window manager: it takes the screen itself.
  if (isMaximized() && screen()) setGeometry(screen()->availableGeometry());
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
  QTimer::singleShot(0, this, &frmPrintPreview::Form_Activate);
}

// Loads the texts, then prepares the page view and shows it. An error closes the window and
// reaches the opener.
void frmPrintPreview::Form_Activate() {
  if (!bFirstActivation) return;
  bFirstActivation = false;
  try {
    Raising("Form_Activate", [&] {
      ChangeLanguage();
      setWindowTitle(" " + windowTitle());
      SetSettings();
      PrnFlow_->View()->show();
      Form_Resize();
    });
  } catch (...) {
    activationError_ = std::current_exception();
    ClosePreview();
  }
}

void frmPrintPreview::SetSettings() {
  Raising("SetSettings", [&] {
    PrnFlow_->SetDiagramWindow(FlowHandle);
    PrnFlow_->PreviewOnScreen = true;
    PrnFlow_->DocumentTitle = NetName;
    counters_.ResetZoom();
    PrnFlow_->SetZoomFactor(counters_.ZoomPercent());
    ApplyPageSettings();
  });
}

void frmPrintPreview::ApplyPageSettings() {
  cPageSettings settings;
  settings.SetPageSettingsXML(cCustomize().GetPageSettings());
  VireoStudio::PrintFieldValues values;
  const std::time_t now = std::time(nullptr);
  values.date = VireoStudio::LocalTimeText(now, "%x");
  values.time = VireoStudio::LocalTimeText(now, "%X");
  values.businessProcessName = BusinessProcessName;
  values.netName = NetName;
  values.fileName = DocumentCaption;
  VireoStudio::ApplyPageSettings(settings, printHolders_, *PrnFlow_, values);
  counters_.Restart(PrnFlow_->TotalPages());
  PrnFlow_->SetShownPage(counters_.CurrentPage());
  ShowCounters();
  PrnFlow_->Render();
}

void frmPrintPreview::ShowCounters() {
  lblPages_->setText(QString::fromStdString(counters_.PagesText()));
  lblZoomValue_->setText(QString::fromStdString(counters_.ZoomText()));
}

void frmPrintPreview::MoveFirstPage() {
  counters_.MoveFirstPage();
  ShowPage();
}

void frmPrintPreview::MoveLastPage() {
  counters_.MoveLastPage();
  ShowPage();
}

void frmPrintPreview::MoveNextPage() {
  if (counters_.MoveNextPage()) ShowPage();
}

void frmPrintPreview::MovePreviousPage() {
  if (counters_.MovePreviousPage()) ShowPage();
}

void frmPrintPreview::ShowPage() {
  PrnFlow_->SetShownPage(counters_.CurrentPage());
  ShowCounters();
}

void frmPrintPreview::ZoomIn() {
  if (counters_.ZoomIn()) ShowZoom();
}

void frmPrintPreview::ZoomOut() {
  if (counters_.ZoomOut()) ShowZoom();
}

void frmPrintPreview::ShowZoom() {
  PrnFlow_->SetZoomFactor(counters_.ZoomPercent());
  ShowCounters();
}

// The page setup dialog; its OK puts the new settings in force from page 1, the zoom kept.
void frmPrintPreview::OpenPageSetup() {
  VireoStudio::frmPageSettings setup(this);
  setup.exec();
  if (!setup.Cancelado()) ApplyPageSettings();
}

// Prints every page with the settings in force and goes back to the preview; without a printer
// into the PDF file the user names, nothing when the user cancels.
void frmPrintPreview::PrintDocument() {
  std::string pdf;
  if (print::InstalledPrinterCount() == 0) {
    ui::UiServices* services = dialogs::CurrentUiServices();
    const std::optional<std::string> chosen =
        services ? services->ChooseSaveFile(VireoStudio::PdfFileChoice(
                       VireoStudio::ProposedFileName(NetName, ".pdf"), PdfFilesText))
                 : std::nullopt;
    if (!chosen) return;
    pdf = *chosen;
    VireoStudio::RememberOutputFolder(VireoStudio::OutputKind::Print, pdf);
  }
  PrnFlow_->OutputFile = pdf;
  PrnFlow_->PreviewOnScreen = false;
  PrnFlow_->Render();
  PrnFlow_->PreviewOnScreen = true;
  PrnFlow_->OutputFile.clear();
}

void frmPrintPreview::ClosePreview() { done(QDialog::Rejected); }

void frmPrintPreview::RunCommand(PreviewCommand pCommand) {
  Reporting("RunCommand", true, [&] {
    switch (pCommand) {
      case PreviewCommand::Close:
        return ClosePreview();
      case PreviewCommand::FirstPage:
        return MoveFirstPage();
      case PreviewCommand::PreviousPage:
        return MovePreviousPage();
      case PreviewCommand::NextPage:
        return MoveNextPage();
      case PreviewCommand::LastPage:
        return MoveLastPage();
      case PreviewCommand::ZoomIn:
        return ZoomIn();
      case PreviewCommand::ZoomOut:
        return ZoomOut();
      case PreviewCommand::PageSetup:
        return OpenPageSetup();
      case PreviewCommand::Print:
        return PrintDocument();
    }
  });
}

// Escape is taken on its release like the other keys, not on its press.
void frmPrintPreview::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return event->accept();
  FrameDialog::keyPressEvent(event);
}

// The window's keys act on their release; a held key acts once. False for a key the window
// leaves alone.
bool frmPrintPreview::Form_KeyUp(const QKeyEvent& pEvent) {
  if (pEvent.isAutoRepeat()) return false;
  const std::optional<int16_t> code = diagram_view::KeyCodeOf(pEvent.key(), pEvent.modifiers());
  if (!code) return false;
  const std::optional<PreviewCommand> command =
      VireoStudio::PreviewKeyCommand(*code, diagram_view::ShiftState(pEvent.modifiers()));
  if (command) RunCommand(*command);
  return command.has_value();
}

void frmPrintPreview::keyReleaseEvent(QKeyEvent* event) {
  if (!Form_KeyUp(*event)) FrameDialog::keyReleaseEvent(event);
}

// The keys reach the window whichever of its controls has the focus.
bool frmPrintPreview::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pEvent->type() == QEvent::KeyRelease && pWatched != this &&
      Form_KeyUp(static_cast<QKeyEvent&>(*pEvent)))
    return true;
  return FrameDialog::eventFilter(pWatched, pEvent);
}

void frmPrintPreview::resizeEvent(QResizeEvent* event) {
  FrameDialog::resizeEvent(event);
  Form_Resize();
}

// The toolbar spans the window under the caption strip; the page view fills the rest. A
// minimised window leaves them where they are.
void frmPrintPreview::Form_Resize() {
  if (isMinimized()) return;
  const int captionHeight = VireoStudio::CaptionBar::kHeight;
  panelToolBar_->setGeometry(0, captionHeight, width(), kToolBarHeight);
  PrnFlow_->View()->setGeometry(0, kToolBarHeight + captionHeight, width(),
                                std::max(0, height() - captionHeight - kToolBarHeight));
}
