#pragma once

#include <QObject>
#include <stdexcept>
#include <string>

namespace testkit {

// The control named `name` among the children of `parent`. A window that lacks it fails the
// test with the name rather than crashing on a null pointer.
template <class Control>
Control& FindControl(const QObject& parent, const char* name) {
  auto* control = parent.findChild<Control*>(name);
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

}  // namespace testkit
