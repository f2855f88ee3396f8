#include "ui_services.h"

namespace ui {

void UiServices::Inform(const std::string& caption, const std::string& text, Icon icon) {
  ShowMessage(Message{icon, Buttons::Ok, std::nullopt, caption, text});
}

Answer UiServices::Ask(const std::string& caption, const std::string& text, Buttons buttons,
                       std::optional<Answer> defaultButton) {
  return ShowMessage(Message{Icon::Question, buttons, defaultButton, caption, text});
}

}  // namespace ui
