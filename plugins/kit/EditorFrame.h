#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog_settings.h"
#include "frame_dialog.h"
#include "kit/PluginState.h"
#include "kit/PluginWindows.h"

namespace kit {

// The editor window of a plug-in whose dispatcher has no script (the robot function, the mail
// notification): a frame dialog the engine drives as its editor. It fills itself on its first
// showing (FillDataToProcess); a fill that fails is reported, leaves OK disabled and is tried
// again at the next showing. OK validates and raises ButtonClick(1); Cancel, Escape and the close
// box raise ButtonClick(0) and write nothing. Errors of its handlers are logged under the
// window's design caption and shown in the plug-in's error box.
class EditorFrame : public dialogs::FrameDialog, public EditorWindow {
 public:
  void Load() override;
  void Unload() override;
  void Hide() override;
  // The window fills itself when it is first shown, not when the engine asks.
  void Initialize() override {}
  void ShowModal() override;
  void SaveCode() override;
  // The window has no script: these do nothing.
  void SetScript(const std::string&) override {}
  void ColorizeCode() override {}
  void SetActividadFinal() override {}
  std::string GetCaption() override;
  std::intptr_t GetHandle() override;
  void ResizeForm() override {}
  void UpdateLanguages(const xml::Node&) override {}

  // Cancel, by the button, Escape or the window's close.
  void reject() override;

 protected:
  // `pActivationLocation` is what a failed first fill adds to the error's source.
  EditorFrame(PluginState& pState, std::function<void(int32_t)> pButtonClick, const char* pWindowName,
              const char* pDesignCaption, const char* pActivationLocation, QSize pSize, QWidget* pParent);

  void showEvent(QShowEvent* event) override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  // Fills the window from the plug-in's state.
  virtual void FillDataToProcess() = 0;
  void cmdOk_Click();
  // The controls the skin colours besides the window's background and OK and Cancel.
  struct SkinnedControls {
    // Take the font colour for their labels and button texts, and with `fontsAsText` for the
    // text they hold too.
    std::vector<QWidget*> fonts;
    bool fontsAsText = false;
    // Take the tab colour as their background and button colour.
    std::vector<QWidget*> tabs;
  };
  // The skin's colours in the window's order: the window's background, the fonts, the tabs and
  // the button colour of `pOk` and `pCancel`, each only when the skin sets it (a value below 0
  // sets none); a failure leaves that colour as it was.
  void ApplySkin(const cSkin& pSkin, QWidget& pOk, QWidget& pCancel, const SkinnedControls& pControls);
  // Runs an event handler: an error is logged and shown once in the plug-in's error box with
  // `pLocation` added to its source, and the window stays as it is.
  void ShowingErrors(const std::string& pLocation, const std::function<void()>& pBody);

  PluginState& state_;

 private:
  std::function<void(int32_t)> buttonClick_;
  std::string windowName_;
  std::string designCaption_;
  std::string activationLocation_;
  // Set while the window is loaded and not yet filled.
  bool firstFill_ = true;
};

}  // namespace kit
