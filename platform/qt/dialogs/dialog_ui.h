#pragma once

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace ui {
class UiServices;
}

// How the dialogs of every library reach the user-interface services: the program puts in
// place a source that answers its current services, tests one that answers a recording set.
namespace dialogs {

using UiServicesSource = std::function<ui::UiServices*()>;
// Puts `pSource` in place of the one before.
void SetUiServicesSource(UiServicesSource pSource);
// The services the source in place answers; none without a source.
ui::UiServices* CurrentUiServices();

// The notice of a check that refused an OK: `pText` in a box with the information icon, an OK
// button and the dialog's caption as title, then the focus on the control `pFocus`. Without
// services no box is shown; the focus still moves.
void InformRefusal(QWidget& pDialog, const std::string& pText, QWidget& pFocus);

// The one place modal windows announce themselves, so that a driver or a test can act on each
// one from inside its own modal run instead of watching for it.
using ModalWindowListener = std::function<void(QWidget&)>;
// Puts `pListener` in place of the one before; an empty one removes it.
void SetModalWindowListener(ModalWindowListener pListener);
// Hands `pWindow` to the listener in place, once the window is shown and its modal event loop
// runs. A window closed or destroyed before then, or a listener removed, is skipped.
void AnnounceModalWindow(QWidget& pWindow);
// Runs `pDialog` modally, announced; for the modal windows that are not frame dialogs (those
// announce themselves).
int ExecModal(QDialog& pDialog);

}  // namespace dialogs
