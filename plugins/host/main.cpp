// vireo-plugin-host: runs a dispatcher plug-in from a shell as the designer runs it, so that a
// plug-in can be tried by hand and driven by tests (host_options.h tells the command line).
#include <QApplication>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialog_settings.h"
#include "frame_dialog.h"
#include "host_options.h"
#include "host_run.h"
#include "plain_text_labels.h"

// The help is answered before the application starts, so that it needs no display.
int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << pluginhost::kUsage;
    return pluginhost::kDone;
  }
  QApplication application(argc, argv);
  dialogs::ShowLabelsAsPlainText(application);
  // The plug-in's dialogs take their texts, colours and closing fade from the settings, as in
  // the designer.
  dialogs::FrameDialog::SetLook(prefs::DialogLook());
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  pluginhost::HostOptions options;
  try {
    options = pluginhost::ParseHostOptions(arguments);
  } catch (const std::invalid_argument& e) {
    std::cerr << "vireo-plugin-host: " << e.what() << "\n" << pluginhost::kUsage;
    return pluginhost::kBadUsage;
  }
  return pluginhost::RunHost(options, std::cin, std::cout, std::cerr);
}
