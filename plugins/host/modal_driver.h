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
// opened by a step included. The steps run in order from one list: those before any `window`
// line on the first window announced, those after `window NAME` on the window of that name, held
// until it is announced (a nested window is announced while the step that opened it runs; a line
// naming the window being acted on goes on with it). The press (its "cmdOk"/"cmdCancel" button,
// or the button of that role in its button box) goes to every window once no step is left. A
// step or a press that cannot be done closes the window, and every window open around it, as a
// Cancel and is kept as the failure, which the driver reports once ShowForm has returned.
class ModalDriver {
 public:
  ModalDriver(std::vector<HostStep> steps, std::optional<Press> press, std::ostream* trace);
  // Stops listening.
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  // Starts listening; nothing is listened to when there are neither steps nor a press.
  void Start();
  // Acts on the modeless top-level window just shown as on an announced one, then runs the
  // event loop until that window is hidden or closed.
  void DriveModeless();
  // What could not be done; "" when everything was.
  const std::string& Failure() const { return failure_; }

 private:
  void announced(QWidget& window);
  void act(QWidget& window);
  // Whether the next steps are for `window`; a `window` line naming it is passed.
  bool claims(const QWidget& window);
  void runSteps(QWidget& window);
  void runStep(QWidget& window, const HostStep& step);
  void press(QWidget& window);

  std::vector<HostStep> steps_;
  std::optional<Press> press_;
  std::ostream* trace_;
  size_t next_ = 0;  // the next step to run
  bool started_ = false;
  bool listening_ = false;
  std::string failure_;
};

}  // namespace pluginhost
