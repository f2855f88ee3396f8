/*
 * Ties a Qt dialog to the engine that drives it as an editor. Load arms a fill that runs when the
 * window is shown, since the engine can hand over its document between the two. OK and Cancel
 * close nothing here: they pass 1 or 0 to the callback, and the engine answers with Unload or
 * Hide. Handlers run inside ShowingErrors, so their errors end in a box.
 */
#include "kit/EditorFrame.h"

#include <QPushButton>
#include <functional>
#include <utility>

#include "com/com_error.h"
#include "frame_errors.h"
#include "kit/ErrorBoxes.h"
#include "kit/General.h"
#include "widget_colours.h"

namespace kit {

EditorFrame::EditorFrame(PluginState& pState, std::function<void(int32_t)> pButtonClick,
                         const char* pWindowName, const char* pDesignCaption, const char* pActivationLocation,
                         QSize pSize, QWidget* pParent)
    : FrameDialog(pWindowName, pDesignCaption, pSize, pParent),
      state_(pState),
      buttonClick_(std::move(pButtonClick)),
      windowName_(pWindowName),
      designCaption_(pDesignCaption),
      activationLocation_(pActivationLocation) {}

void EditorFrame::Load() { firstFill_ = true; }

void EditorFrame::Unload() {
  // done() ends a running exec() without passing through the overridden reject(), so unloading
  // from the engine's click handler raises no second ButtonClick(0).
  done(QDialog::Rejected);
  hide();
}

void EditorFrame::Hide() { hide(); }

// exec() shows the window, which triggers showEvent and so the first fill, and returns once Unload
// or Hide ends it.
void EditorFrame::ShowModal() { exec(); }

void EditorFrame::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (!firstFill_) return;
  // ShowingErrors swallows the exception, so this flag is the one sign that the fill ran to its
  // end.
  bool filled = false;
  ShowingErrors(activationLocation_, [&] {
    FillDataToProcess();
    filled = true;
  });
  if (filled) {
    firstFill_ = false;
  } else if (auto* ok = findChild<QPushButton*>("cmdOk")) {
    ok->setEnabled(false);
  }
}

std::optional<prefs::WindowTexts> EditorFrame::ReadTexts() const {
  return General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, windowName_);
}

// Takes the same path as a click on OK, so Validate can still stop the save.
void EditorFrame::SaveCode() { cmdOk_Click(); }

// A failure of Validate or of the engine's handling of the click keeps the window open and is
// reported.
void EditorFrame::cmdOk_Click() {
  ShowingErrors(At("cmdOk_Click"), [&] {
    if (Validate() && buttonClick_) buttonClick_(1);
  });
}

void EditorFrame::reject() {
  // The base reject() is not called: the window stays open until the callback's receiver closes
  // it.
  ShowingErrors(At("cmdCancel_Click"), [&] {
    if (buttonClick_) buttonClick_(0);
  });
}

std::string EditorFrame::GetCaption() { return windowTitle().toStdString(); }

std::intptr_t EditorFrame::GetHandle() { return static_cast<std::intptr_t>(winId()); }

// The log names the window by its design caption, whatever caption a language gave it.
void EditorFrame::ShowingErrors(const std::string& pLocation, const std::function<void()>& pBody) {
  // The qualifier is needed, as the plain name would find this member again. The caption is read
  // before the body runs.
  kit::ShowingErrors(state_, pLocation, GetCaption(), pBody, designCaption_);
}

void EditorFrame::ApplySkin(const cSkin& pSkin, QWidget& pOk, QWidget& pCancel,
                            const SkinnedControls& pControls) {
  const auto colour = [&](int32_t (*pColour)(const cSkin*), const std::function<void(int32_t)>& pApply) {
    // Each colour has its own Skipping call, so one that fails does not hold up the next. A value
    // of -1 applies nothing, while 0 is a colour and is applied.
    dialogs::Skipping([&] {
      if (const int32_t value = pColour(&pSkin); value >= 0) pApply(value);
    });
  };
  colour(General::SkinFormBackColor,
         [&](int32_t value) { VireoStudio::SetWidgetColour(*this, {QPalette::Window}, value); });
  colour(General::SkinColorFont, [&](int32_t value) {
    for (QWidget* control : pControls.fonts) {
      if (pControls.fontsAsText)
        VireoStudio::SetWidgetColour(*control, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text},
                                     value);
      else
        VireoStudio::SetWidgetColour(*control, {QPalette::WindowText, QPalette::ButtonText}, value);
    }
  });
  colour(General::SkinTabBackColor, [&](int32_t value) {
    for (QWidget* control : pControls.tabs)
      VireoStudio::SetWidgetColour(*control, {QPalette::Window, QPalette::Button}, value);
  });
  colour(General::SkinButtonBackColor, [&](int32_t value) {
    for (QWidget* button : {&pOk, &pCancel}) VireoStudio::SetWidgetColour(*button, {QPalette::Button}, value);
  });
}

}  // namespace kit
