#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cRobot.h"
#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "kit/RobotEditor.h"

namespace VireoDeadline {

// The due-date dispatcher's script editor: the kit's script editor over this plug-in's free
// definition, which also carries the four due-time settings the due-time page works on. They
// are held in memory and reach the free definition only when the window validates (OK or
// SaveCode), before the script. The window applies no skin colours.
class frmMain : public kit::RobotEditor<cRobot> {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
          std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard);

  // The attribute with the amount of time, whether the unit is fixed, the fixed unit's code and
  // the attribute with the unit.
  std::string AttributeValue;
  bool UnitTimeIsFixed = false;
  int32_t UnitTimeValue = 0;
  std::string UnitTimeAttribute;

 protected:
  // The due-time page gets the four settings in edit mode and gives back its own.
  void HandToWizard(kit::WizardWindow& pWizard) override;
  void TakeFromWizard(kit::WizardWindow& pWizard) override;
  void FillOwnData() override;
  void ValidateOwnData() override;
};

}  // namespace VireoDeadline
