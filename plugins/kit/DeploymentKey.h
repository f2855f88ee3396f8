#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {
class UiServices;
}

namespace kit {

// The deployment key file for a script generator: the one the settings name, or one made now
// when they name none (prefs::UseDeploymentKey). The first time it is made, `pUi` (when given)
// tells the user once, under `pCaption`, where it is and that the run-time engine needs a copy:
// `pNotice` with "%1" standing for the path, or an English text of the same sense when the
// language file gave none or a text without the "%1" (such as its mark of a missing text). A
// key file that cannot be made or used raises.
std::string DeploymentKeyFile(ui::UiServices* pUi, const std::string& pCaption, const std::string& pNotice);

// How a generator that seals only some of its values reaches the key file: asked each time a
// value is sealed, so that a script without a password makes no key. A wizard gives one that
// calls DeploymentKeyFile; a test may give a fixed file.
using DeploymentKeySource = std::function<std::string()>;

// `pPassword` sealed with the key file `pKey` answers (ScriptText::Sealed, `pWhat` naming the
// password in its errors). The empty password stays empty and asks for no key.
std::string SealedPassword(const DeploymentKeySource& pKey, const std::string& pPassword,
                           std::string_view pWhat);

}  // namespace kit
