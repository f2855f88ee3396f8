#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host_options.h"

class QWidget;

namespace pluginhost {

// Acts on the plug-in's modal windows while ShowForm runs. It listens to the windows' own
// announcements (dialog_ui.h), each made from inside the window's modal run, nested windows
// opened by a step included: the first window announced gets the steps, in order, and every
// window gets the press (its "cmdOk"/"cmdCancel" button, or the button of that role in its
// button box). A step or a press that cannot be done closes the window as a Cancel and is kept as
// the failure, which the driver reports once ShowForm has returned.
class ModalDriver {
 public:
  ModalDriver(std::vector<HostStep> steps, std::optional<Press> press, std::ostream* trace);
  // Stops listening.
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  // Starts listening; nothing is listened to when there are neither steps nor a press.
  void Start();
  // What could not be done; "" when everything was.
  const std::string& Failure() const { return failure_; }

 private:
  void announced(QWidget& window);
  void act(QWidget& window);
  void runStep(QWidget& window, const HostStep& step);
  void press(QWidget& window);

  std::vector<HostStep> steps_;
  std::optional<Press> press_;
  std::ostream* trace_;
  bool stepsDone_ = false;
  bool listening_ = false;
  std::string failure_;
};

}  // namespace pluginhost
