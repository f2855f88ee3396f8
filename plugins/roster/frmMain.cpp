#include "frmMain.h"

#include <QToolButton>
#include <utility>

#include "frmProfiles.h"

namespace VireoRoster {

namespace {

kit::EditorVariant RosterVariant() {
  kit::EditorVariant variant;
  variant.appliesSkin = false;
  return variant;
}

}  // namespace

frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
                 std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard)
    : ScriptEditor(pState, std::make_unique<cRobot>(), std::move(pButtonClick), std::move(pMakeWizard),
                   RosterVariant()),
      state_(pState) {
  // The wizard button has no language text: its tip is the same in every language.
  cmdWizard->setToolTip("Wizard");
}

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

cRobot& frmMain::Robot() {
  robot_.SetFreeDefinition(state_.oFreeDefinition);
  return robot_;
}

}  // namespace VireoRoster
