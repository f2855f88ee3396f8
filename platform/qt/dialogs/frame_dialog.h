#pragma once

#include <QDialog>
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog_look.h"
#include "form_frame.h"
#include "frame_errors.h"

namespace VireoStudio {
class CaptionBar;
}

namespace dialogs {

// The one frame of the program's borderless modal dialogs. A dialog on it has its caption strip
// `picCaption` (20 pixels across the top, painted as an active caption with the window's icon
// and caption) by which the left button alone drags it, a raised inner border painted over
// every paint (`FormEx`), its texts from the current language and its colours from the current
// skin applied to its controls by name, and the two ways out: OK (the dialog's check and write
// back, then the closing fade and hide) and Cancel (Escape, the Cancel button and the window's
// close alike). `Cancelado` is true until an OK succeeds. Where the texts, the colours and the
// fade come from is the look the program hands to the frame (SetLook).
//
// A dialog builds its controls in its constructor, names them as its texts and colours name
// them, and ends the constructor with Form_Load. The caller sets the dialog's inputs, shows it
// modally (exec), reads Cancelado and the outputs, and destroys it. Shown modally, the dialog
// announces itself to the modal-window listener of dialog_ui.h.
class FrameDialog : public QDialog {
 public:
  // What differs between the dialogs in the frame itself.
  struct Options {
    // The edge around the caption strip.
    VireoStudio::General::Edge captionEdge = VireoStudio::General::Edge::RaisedOuter;
    // An error of ChangeLanguage is raised again to Form_Load (false), or reported there and
    // only logged (true).
    bool languageReportsErrors = false;
    // Form_Load's errors are shown in a box (true) or only logged.
    bool loadShowsErrors = false;
    // The window takes the skin's button colour in place of its form colour.
    bool formTakesButtonColour = false;
  };

  ~FrameDialog() override;

  // True until an OK has succeeded.
  bool Cancelado() const { return cancelado_; }

  // (Re)loads every text of the dialog from the current language: the caption (key "Caption")
  // and the dialog's items (TextItems); with no language file, or one that does not load,
  // every text keeps its value.
  void ChangeLanguage();
  // (Re)applies the current skin's colours: the form colour to the window, the others to the
  // controls ColourItems lists; without a skin nothing changes.
  void ChangeSettings();

  // The OK path: the dialog's check and write-back (CheckAndWrite); when it succeeds,
  // Cancelado becomes false and the dialog fades out and hides. A refusal or an error
  // (reported) keeps it open.
  void Ok();
  // The Cancel path: Cancelado true, the closing fade, hidden.
  void Cancel();
  void accept() override { Ok(); }
  void reject() override { Cancel(); }
  // The first show puts the dialog centred over the window it belongs to.
  void setVisible(bool pVisible) override;

  // The length of the closing fade in milliseconds, 250 unless set (tests set 0). Where the
  // window system does not fade, the dialog hides at once.
  static int32_t CloseSpeed();
  static void SetCloseSpeed(int32_t pMilliseconds);
  // The look every dialog applies from now on: the texts of its section, the skin's colours and
  // the closing effect. Without one (or with a part left empty) a dialog keeps its texts, keeps
  // its colours and simply hides as it closes.
  static const ui::FrameLook& Look();
  static void SetLook(ui::FrameLook pLook);

 protected:
  // A dialog named `pName` (its window name, the section of its texts and the first part of
  // its error locations) with the design caption and client area given.
  FrameDialog(const char* pName, const QString& pCaption, QSize pClientSize, Options pOptions,
              QWidget* pParent = nullptr);
  FrameDialog(const char* pName, const QString& pCaption, QSize pClientSize, QWidget* pParent = nullptr)
      : FrameDialog(pName, pCaption, pClientSize, Options{}, pParent) {}

  // The load: ChangeSettings, ChangeLanguage, one blank put in front of the caption, then the
  // dialog's own LoadData; each step's error is reported and the next step runs.
  void Form_Load();

  // The dialog's own part of the load.
  virtual void LoadData() {}
  // The texts of the dialog's section in the current language; none keeps every text. The
  // look's texts unless a dialog reads its library's own.
  virtual std::optional<lang::WindowTexts> ReadTexts() const;
  // The dialog's texts beyond the caption.
  virtual std::vector<TextItem> TextItems() { return {}; }
  // The dialog's controls under each skin colour.
  virtual std::vector<ColourItem> ColourItems() { return {}; }
  // Checks and writes back the dialog's values on OK; false keeps the dialog open. An error
  // keeps it open too, reported with OK's location.
  virtual bool CheckAndWrite() { return true; }

  // The location text of one of the dialog's routines (" frmX.Routine() ").
  std::string At(const char* pRoutine) const { return Location(objectName().toStdString(), pRoutine); }
  // The error patterns with the dialog's location and caption.
  template <class Body>
  decltype(auto) Raising(const char* pRoutine, Body&& body) const {
    return dialogs::Raising(At(pRoutine), std::forward<Body>(body));
  }
  template <class Body>
  bool Reporting(const char* pRoutine, bool pShow, Body&& body) const noexcept {
    return dialogs::Reporting(At(pRoutine), windowTitle().toStdString(), pShow, std::forward<Body>(body));
  }

  VireoStudio::CaptionBar& picCaption() const { return *picCaption_; }

  void resizeEvent(QResizeEvent* event) override;
  // Announces the dialog to the modal-window listener each time it is shown modally.
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyLanguage();
  // Sets Cancelado, runs the closing fade (its failure is reported) and ends the modal run.
  void Close(bool pCancelled);

  Options options_;
  VireoStudio::CaptionBar* picCaption_ = nullptr;
  bool cancelado_ = true;
};

}  // namespace dialogs
