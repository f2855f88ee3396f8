// The profile list of the main toolbar: the none entry, then the profiles of the active
// document's trees panel; choosing a profile adds the selected activities to its menu.
#include <memory>
#include <string>
#include <vector>

#include "application_helpers.h"
#include "cApplication.h"
#include "cDocument.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "ui/ui_services.h"

void cApplication::CargarPerfilesComboMenu() {
  if (!ActiveDocument_) return;
  // A document whose profiles cannot be read leaves the list as it was.
  VireoStudio::app_detail::Skipping([&] {
    const std::shared_ptr<cProfiles> profiles = ActiveDocument_->GetProfilesFromTree();
    if (!profiles) com::Raise(com::kObjectNotSet);
    std::vector<std::string> ids;
    for (const auto& profile : profiles->GetProfilesAsCollection()) ids.push_back(profile->GetProfileId());
    ResetProfileList();
    for (const std::string& id : ids) oToolMain().AddItem("ID_Perfil", id);
  });
}

void cApplication::SelectFirstProfile() {
  const std::vector<std::string>& items = oToolMain().Get("ID_Perfil").items;
  if (!items.empty()) oToolMain().SetText("ID_Perfil", items.front());
}

void cApplication::AssignSelectedActivities(const std::string& pProfileId) {
  if (com::Trim(pProfileId) == "[" + mVarNingunoCombo + "]") return;
  cDocument& document = *ActiveDocument_;
  for (const cDataEntity& activity : document.GetNodeSelecteds()) {
    if (!document.VerificarExisteProfile(activity.Description, pProfileId)) {
      const std::string question =
          MsgBoxActividad + activity.Description + MsgBoxYaFue + pProfileId + MsgBoxDesea;
      if (VireoStudio::app_detail::Ui().Ask(MsgBoxTitleActivity, question, ui::Buttons::YesNo) !=
          ui::Answer::Yes)
        continue;
    }
    document.AddRootItemFromActivity(activity.Description, pProfileId, com::ToLong(activity.ActId),
                                     activity.EntityType);
    document.InicializarVector();
  }
}
