#include "modal_driver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <stdexcept>

#include "dialog_ui.h"

namespace pluginhost {

namespace {

template <class Control>
Control* Find(QWidget& window, const std::string& name) {
  return window.findChild<Control*>(QString::fromStdString(name));
}

void SetText(QWidget& window, const HostStep& step) {
  const QString text = QString::fromStdString(step.text);
  if (auto* line = Find<QLineEdit>(window, step.control)) return line->setText(text);
  if (auto* edit = Find<QTextEdit>(window, step.control)) return edit->setPlainText(text);
  if (auto* plain = Find<QPlainTextEdit>(window, step.control)) return plain->setPlainText(text);
  auto* combo = Find<QComboBox>(window, step.control);
  if (!combo) throw std::runtime_error("set: the window has no text control \"" + step.control + "\"");
  if (combo->isEditable()) return combo->setEditText(text);
  const int index = combo->findText(text);
  if (index < 0) throw std::runtime_error("set: \"" + step.control + "\" offers no \"" + step.text + "\"");
  combo->setCurrentIndex(index);
}

// The button that gives `press` on `window`: the named one, else the button of that role in a
// button box of the window.
QAbstractButton* PressButton(QWidget& window, Press press) {
  if (auto* named = Find<QAbstractButton>(window, press == Press::Ok ? "cmdOk" : "cmdCancel")) return named;
  const QDialogButtonBox::ButtonRole role =
      press == Press::Ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
  for (QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == role) return button;
  return nullptr;
}

}  // namespace

ModalDriver::ModalDriver(std::vector<HostStep> steps, std::optional<Press> press, std::ostream* trace)
    : steps_(std::move(steps)), press_(press), trace_(trace) {}

ModalDriver::~ModalDriver() {
  if (listening_) dialogs::SetModalWindowListener({});
}

void ModalDriver::Start() {
  if (steps_.empty() && !press_) return;
  listening_ = true;
  dialogs::SetModalWindowListener([this](QWidget& window) { announced(window); });
}

void ModalDriver::announced(QWidget& window) {
  if (trace_) *trace_ << "Window(" << window.objectName().toStdString() << ")" << std::endl;
  try {
    act(window);
  } catch (const std::exception& e) {
    if (failure_.empty()) failure_ = e.what();
    if (auto* dialog = qobject_cast<QDialog*>(&window))
      dialog->reject();
    else
      window.close();
  }
}

void ModalDriver::act(QWidget& window) {
  if (!stepsDone_) {
    stepsDone_ = true;
    for (const HostStep& step : steps_) runStep(window, step);
  }
  if (press_) press(window);
}

void ModalDriver::runStep(QWidget& window, const HostStep& step) {
  if (step.kind == HostStep::Kind::Set) return SetText(window, step);
  if (step.kind == HostStep::Kind::Click) {
    auto* button = Find<QAbstractButton>(window, step.control);
    if (!button) throw std::runtime_error("click: the window has no button \"" + step.control + "\"");
    return button->click();
  }
  auto* box = Find<QCheckBox>(window, step.control);
  if (!box) throw std::runtime_error("tick: the window has no check box \"" + step.control + "\"");
  // A click, so that the window hears it as it hears the user's.
  if (!box->isChecked()) box->click();
}

void ModalDriver::press(QWidget& window) {
  QAbstractButton* button = PressButton(window, *press_);
  if (!button)
    throw std::runtime_error(std::string("--press: the window has no ") +
                             (*press_ == Press::Ok ? "OK" : "Cancel") + " button");
  if (trace_) *trace_ << "Press(" << button->objectName().toStdString() << ")" << std::endl;
  button->click();
}

}  // namespace pluginhost
