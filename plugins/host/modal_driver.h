#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host_options.h"

class QWidget;

namespace pluginhost {

// Acts on the plug-in's modal windows while ShowForm runs: a timer watches for the application's
// active modal window; the first one that shows gets the steps, in order, and every new one gets
// the press (its "cmdOk"/"cmdCancel" button, or the button of that role in its button box). A step
// or a press that cannot be done closes the window as a Cancel and is kept as the failure, which
// the driver reports once ShowForm has returned.
class ModalDriver : public QObject {
 public:
  ModalDriver(std::vector<HostStep> steps, std::optional<Press> press, std::ostream* trace);

  // Starts watching; nothing is watched when there are neither steps nor a press.
  void Start();
  // What could not be done; "" when everything was.
  const std::string& Failure() const { return failure_; }

 private:
  void poll();
  void act(QWidget& window);
  void runStep(QWidget& window, const HostStep& step);
  void press(QWidget& window);

  std::vector<HostStep> steps_;
  std::optional<Press> press_;
  std::ostream* trace_;
  bool stepsDone_ = false;
  QPointer<QWidget> last_;
  QTimer timer_;
  std::string failure_;
};

}  // namespace pluginhost
