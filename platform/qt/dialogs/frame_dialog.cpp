/*
 * Gives frameless modal dialogs their common life: construction of the caption and edge, placement
 * on showing, loading of colours, texts and data, and closing with an optional effect. Form_Load
 * drives the loading steps, and derived dialogs supply the items, data and checks it calls for.
 * The close speed and the look are shared by every dialog, and an empty callback in the look
 * simply leaves its step out.
 */
#include "frame_dialog.h"

#include <QShowEvent>
#include <optional>
#include <utility>

#include "FormEx.h"
#include "caption_bar.h"
#include "dialog_place.h"
#include "dialog_ui.h"
#include "fadeable_widget.h"

namespace dialogs {

namespace {

int32_t& Speed() {
  static int32_t speed = 250;
  return speed;
}

// Built on first use, so the look can be set or read at any point of program start.
ui::FrameLook& CurrentLook() {
  static ui::FrameLook look;
  return look;
}

}  // namespace

int32_t FrameDialog::CloseSpeed() { return Speed(); }

void FrameDialog::SetCloseSpeed(int32_t pMilliseconds) { Speed() = pMilliseconds; }

const ui::FrameLook& FrameDialog::Look() { return CurrentLook(); }

void FrameDialog::SetLook(ui::FrameLook pLook) { CurrentLook() = std::move(pLook); }

FrameDialog::FrameDialog(const char* pName, const QString& pCaption, QSize pClientSize, Options pOptions,
                         QWidget* pParent)
    : QDialog(pParent), options_(pOptions) {
  setObjectName(pName);
  setWindowFlag(Qt::FramelessWindowHint);
  setModal(true);
  setWindowTitle(pCaption);
  picCaption_ = new VireoStudio::CaptionBar(*this, options_.captionEdge);
  // Created after the caption bar, so the edge layer lies above it; the dialog owns both as
  // children.
  new FormEx(*this);
  resize(pClientSize);
}

FrameDialog::~FrameDialog() = default;

void FrameDialog::resizeEvent(QResizeEvent* event) {
  picCaption_->setGeometry(0, 0, width(), VireoStudio::CaptionBar::kHeight);
  QDialog::resizeEvent(event);
}

void FrameDialog::setVisible(bool pVisible) {
  // A dialog the user or its caller has moved stays where it is.
  if (pVisible && !isVisible() && !testAttribute(Qt::WA_Moved)) CentreOverOwner(*this);
  QDialog::setVisible(pVisible);
}

void FrameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show that the window system sends (a restore) is not a new modal run.
  if (isModal() && !event->spontaneous()) AnnounceModalWindow(*this);
}

void FrameDialog::Form_Load() {
  Reporting("Form_Load", options_.loadShowsErrors, [&] { ChangeSettings(); });
  Reporting("Form_Load", options_.loadShowsErrors, [&] { ChangeLanguage(); });
  // Comes after ChangeLanguage, because a caption text read there replaces the title and would
  // drop the leading space.
  setWindowTitle(" " + windowTitle());
  Reporting("Form_Load", options_.loadShowsErrors, [&] { LoadData(); });
}

void FrameDialog::ChangeLanguage() {
  if (options_.languageReportsErrors)
    Reporting("ChangeLanguage", false, [&] { ApplyLanguage(); });
  else
    Raising("ChangeLanguage", [&] { ApplyLanguage(); });
}

void FrameDialog::ApplyLanguage() {
  const std::optional<lang::WindowTexts> texts = ReadTexts();
  if (!texts) return;
  // The window caption is put in front here, so TextItems need not list it.
  std::vector<TextItem> items = {{TextKind::Caption, {}}};
  for (TextItem& item : TextItems()) items.push_back(std::move(item));
  ApplyTexts(*this, *texts, items);
}

std::optional<lang::WindowTexts> FrameDialog::ReadTexts() const {
  if (!Look().texts) return std::nullopt;
  return Look().texts(objectName().toStdString());
}

void FrameDialog::ChangeSettings() {
  Reporting("ChangeSettings", false, [&] {
    if (!Look().colours) return;
    std::optional<ui::SkinColours> colours = Look().colours();
    if (!colours) return;
    // Replaced before ApplyColours, which takes the window's back colour from the form entry; an
    // unset button colour then leaves the window unchanged too.
    if (options_.formTakesButtonColour) colours->form = colours->button;
    // Errors met while reading the skin are reported, yet the colours that came with them are
    // still applied.
    for (const com::ComError& error : colours->errors)
      Report(error, error.source() + At("ChangeSettings"), windowTitle().toStdString(), false);
    ApplyColours(*this, *colours, ColourItems());
  });
}

void FrameDialog::Ok() {
  Reporting("cmdOk_Click", true, [&] {
    // A refused check leaves the dialog open with its entries.
    if (CheckAndWrite()) Close(false);
  });
}

void FrameDialog::Cancel() { Close(true); }

void FrameDialog::Close(bool pCancelled) {
  // Set before the effect runs, so code reached during the fade already sees how the dialog was
  // closed.
  cancelado_ = pCancelled;
  Reporting(pCancelled ? "cmdCancel_Click" : "cmdOk_Click", true, [&] {
    if (!Look().close) return;
    VireoStudio::FadeableWidget fade(*this);
    Look().close(fade, CloseSpeed());
  });
  // Stands outside the block because the early return there leaves only the lambda: without a
  // close effect the modal run must still end with its result.
  done(pCancelled ? QDialog::Rejected : QDialog::Accepted);
}

}  // namespace dialogs
