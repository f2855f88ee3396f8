#include "page_support.h"

#include <QWidget>

#include "com/com_error.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "frame_errors.h"
#include "kit/ErrorLog.h"
#include "ui/ui_services.h"
#include "widget_colours.h"

namespace VireoReturn {

namespace {

void Report(const QWidget& pPage, const com::ComError& pError, const char* pLiteral) noexcept {
  dialogs::Skipping([&] {
    ui::UiServices* services = dialogs::CurrentUiServices();
    if (!services) return;
    ui::Message box;
    box.icon = ui::Icon::Critical;
    box.caption = pPage.windowTitle().toStdString();
    box.text = "Error.\r\nDesc: " + pError.description() + "\r\nSource: " + pError.source();
    services->ShowMessage(box);
  });
  kit::AppendErrorBlock(kLogFile, pError, pLiteral);
}

}  // namespace

bool Handling(const QWidget& pPage, const char* pLiteral, const std::function<void()>& pBody) noexcept {
  try {
    pBody();
    return true;
  } catch (const std::exception& e) {
    Report(pPage, com::ToComError(e), pLiteral);
  } catch (...) {
    Report(pPage, com::ComError(com::kInvalidProcedureCall, "Unexpected error"), pLiteral);
  }
  return false;
}

void PaintSkinColour(const cSkin& pSkin, int32_t (*pGetter)(const cSkin*),
                     std::initializer_list<QWidget*> pControls,
                     std::initializer_list<QPalette::ColorRole> pRoles) {
  dialogs::Skipping([&] {
    const int32_t colour = pGetter(&pSkin);
    if (colour < 0) return;
    for (QWidget* control : pControls) VireoStudio::SetWidgetColour(*control, pRoles, colour);
  });
}

QFont Verdana(double pPoints, bool pBold) {
  QFont font("Verdana");
  font.setPointSizeF(pPoints);
  font.setBold(pBold);
  return font;
}

QFrame* MakeLine(const char* pName, QWidget& pParent, const QRect& pGeometry, QFrame::Shape pShape) {
  auto* line = dialogs::MakeControl<QFrame>(pName, pParent, pGeometry);
  line->setFrameShape(pShape);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace VireoReturn
