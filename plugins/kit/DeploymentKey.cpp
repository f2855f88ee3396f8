/*
 * Supplies the path of the deployment key file and seals passwords with a key fetched on demand.
 */
#include "DeploymentKey.h"

#include "Encode.h"
#include "ScriptText.h"
#include "ui/ui_services.h"

namespace kit {

namespace {

constexpr const char* kNotice =
    "A deployment key was made in %1. The scripts of the dispatchers are sealed with it: give the "
    "run-time engine a copy of this file, readable by its owner only.";

}  // namespace

std::string DeploymentKeyFile(ui::UiServices* pUi, const std::string& pCaption, const std::string& pNotice) {
  const prefs::DeploymentKey key = prefs::UseDeploymentKey();
  // The notice appears only when the key is reported as newly made; with no UI services the path
  // is still returned, unannounced.
  if (key.made && pUi)
    pUi->Inform(
        pCaption,
        ScriptText::Fill(pNotice.find("%1") == std::string::npos ? kNotice : pNotice, {{"%1", key.path}}),
        ui::Icon::Information);
  return key.path;
}

std::string SealedPassword(const DeploymentKeySource& pKey, const std::string& pPassword,
                           std::string_view pWhat) {
  // Returns before the key source is called, so an empty password never triggers it.
  if (pPassword.empty()) return {};
  return ScriptText::Sealed(pKey ? pKey() : std::string(), pPassword, pWhat);
}

}  // namespace kit
