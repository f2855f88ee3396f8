#pragma once

#include <string>

namespace ui {
class UiServices;
}

namespace kit {

// The deployment key file for a script generator: the one the settings name, or one made now
// when they name none (prefs::UseDeploymentKey). The first time it is made, `pUi` (when given)
// tells the user once, under `pCaption`, where it is and that the run-time engine needs a copy:
// `pNotice` with "%1" standing for the path, or an English text of the same sense when the
// language file gave none. A key file that cannot be made or used raises.
std::string DeploymentKeyFile(ui::UiServices* pUi, const std::string& pCaption, const std::string& pNotice);

}  // namespace kit
