#include "dialog_ui.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "ui/ui_services.h"

namespace dialogs {

namespace {

UiServicesSource& Source() {
  static UiServicesSource source;
  return source;
}

ModalWindowListener& Listener() {
  static ModalWindowListener listener;
  return listener;
}

}  // namespace

void SetUiServicesSource(UiServicesSource pSource) { Source() = std::move(pSource); }

ui::UiServices* CurrentUiServices() { return Source() ? Source()() : nullptr; }

void InformRefusal(QWidget& pDialog, const std::string& pText, QWidget& pFocus) {
  if (ui::UiServices* services = CurrentUiServices())
    services->Inform(pDialog.windowTitle().toStdString(), pText, ui::Icon::Information);
  pFocus.setFocus(Qt::OtherFocusReason);
}

void SetModalWindowListener(ModalWindowListener pListener) { Listener() = std::move(pListener); }

void AnnounceModalWindow(QWidget& pWindow) {
  if (!Listener()) return;
  // Queued, so that the call comes from inside the window's modal event loop, where acting on
  // the window (and closing it) works as the user's acts do.
  const QPointer<QWidget> window(&pWindow);
  QTimer::singleShot(0, &pWindow, [window] {
    if (!window || !window->isVisible()) return;
    // A copy: the listener may put another in its place while it acts.
    const ModalWindowListener listener = Listener();
    if (listener) listener(*window);
  });
}

int ExecModal(QDialog& pDialog) {
  AnnounceModalWindow(pDialog);
  return pDialog.exec();
}

}  // namespace dialogs
