#include "dialog_ui.h"

#include <QWidget>
#include <utility>

#include "ui/ui_services.h"

namespace dialogs {

namespace {

UiServicesSource& Source() {
  static UiServicesSource source;
  return source;
}

}  // namespace

void SetUiServicesSource(UiServicesSource pSource) { Source() = std::move(pSource); }

ui::UiServices* CurrentUiServices() { return Source() ? Source()() : nullptr; }

void InformRefusal(QWidget& pDialog, const std::string& pText, QWidget& pFocus) {
  if (ui::UiServices* services = CurrentUiServices())
    services->Inform(pDialog.windowTitle().toStdString(), pText, ui::Icon::Information);
  pFocus.setFocus(Qt::OtherFocusReason);
}

}  // namespace dialogs
