#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "com/convert.h"
#include "config_folder.h"
#include "kit/DeploymentKey.h"
#include "settings_access.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace plugintest {

// The key file the settings name after the program made it: its own path in the config folder,
// readable and writable by its owner only.
inline std::string MadeDeploymentKey() {
  const std::string path = com::Trim(prefs::ReadSetting("Paths/DeploymentKey"));
  EXPECT_EQ(path, prefs::DeploymentKeyPath());
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << path;
  return path;
}

// A fresh config folder, whose shipped settings name no deployment key, and the key source a
// wizard gives its generator: the program's own, which makes the key the first time it is asked
// for and tells `ui` where it is.
class FreshKeyHome {
 public:
  FreshKeyHome() { prefs::PrepareConfigFolder(); }

  kit::DeploymentKeySource Source() {
    return [this] { return kit::DeploymentKeyFile(&ui, "Wizard", "A deployment key was made in %1."); };
  }
  // The key file the settings name; "" while they name none.
  static std::string KeyFile() { return com::Trim(prefs::ReadSetting("Paths/DeploymentKey")); }
  // How many of the messages shown name `pPath`.
  long Notices(const std::string& pPath) const {
    return std::ranges::count_if(
        ui.messages, [&](const ui::Message& m) { return m.text.find(pPath) != std::string::npos; });
  }
  // A key file left where the program makes its own, readable by other users too.
  static void LeaveAKeyOpenToOthers() {
    testkit::WriteAll(prefs::DeploymentKeyPath(), std::string(32, 'k'));
    ::chmod(prefs::DeploymentKeyPath().c_str(), 0644);
  }

  testkit::TempDir folder;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", folder.path()};
  ui::RecordingUiServices ui;
};

}  // namespace plugintest
