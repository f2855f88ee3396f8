#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "cRobot.h"
#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "kit/RobotEditor.h"
#include "xml/xml.h"

namespace VireoRoster {

// The organisation-chart dispatcher's script editor: the kit's script editor over this plug-in's
// free definition, which also carries the chain of ticked profiles and the send-mail option the
// profile page works on. Both are held in memory and reach the free definition only when the
// window validates (OK or SaveCode), before the script. The window applies no skin colours.
class frmMain : public kit::RobotEditor<cRobot> {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
          std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard);

  // The profiles whose users the script looks up, and whether it mails them.
  xml::Node ProfilesChecked;
  bool SendMail = false;

 protected:
  // The profile page gets the profiles and the send-mail option, and gives back a copy of its own.
  void HandToWizard(kit::WizardWindow& pWizard) override;
  void TakeFromWizard(kit::WizardWindow& pWizard) override;
  void FillOwnData() override;
  void ValidateOwnData() override;
};

}  // namespace VireoRoster
