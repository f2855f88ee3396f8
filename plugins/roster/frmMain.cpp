#include "frmMain.h"

#include <utility>

#include "frmProfiles.h"

namespace VireoRoster {

frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
                 std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard)
    : RobotEditor(pState, std::move(pButtonClick), std::move(pMakeWizard)) {}

void frmMain::HandToWizard(kit::WizardWindow& pWizard) {
  auto* page = dynamic_cast<frmProfiles*>(&pWizard);
  if (page == nullptr) return;
  page->ProfilesChecked = ProfilesChecked;
  page->SendMail = SendMail;
}

void frmMain::TakeFromWizard(kit::WizardWindow& pWizard) {
  auto* page = dynamic_cast<frmProfiles*>(&pWizard);
  if (page == nullptr) return;
  ProfilesChecked = page->ProfilesChecked ? page->ProfilesChecked.cloneNode(true) : xml::Node();
  SendMail = page->SendMail;
}

void frmMain::FillOwnData() {
  ProfilesChecked = Robot().GetProfilesChecked();
  SendMail = Robot().GetSendMail();
}

void frmMain::ValidateOwnData() {
  Robot().SetProfilesChecked(ProfilesChecked);
  Robot().SetSendMail(SendMail);
}

}  // namespace VireoRoster
