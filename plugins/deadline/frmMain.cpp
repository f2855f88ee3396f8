#include "frmMain.h"

#include <utility>

#include "frmTimeData.h"

namespace VireoDeadline {

frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick,
                 std::function<std::unique_ptr<kit::WizardWindow>()> pMakeWizard)
    : RobotEditor(pState, std::move(pButtonClick), std::move(pMakeWizard)) {}

void frmMain::HandToWizard(kit::WizardWindow& pWizard) {
  auto* page = dynamic_cast<frmTimeData*>(&pWizard);
  if (page == nullptr) return;
  page->AttributeValue = AttributeValue;
  page->UnitTimeIsFixed = UnitTimeIsFixed;
  page->UnitTimeFixed = UnitTimeValue;
  page->UnitTimeAttribute = UnitTimeAttribute;
  page->Operation = 1;
}

void frmMain::TakeFromWizard(kit::WizardWindow& pWizard) {
  auto* page = dynamic_cast<frmTimeData*>(&pWizard);
  if (page == nullptr) return;
  UnitTimeIsFixed = page->UnitTimeIsFixed;
  UnitTimeValue = page->UnitTimeFixed;
  UnitTimeAttribute = page->UnitTimeAttribute;
  AttributeValue = page->AttributeValue;
}

void frmMain::FillOwnData() {
  AttributeValue = Robot().GetAttributeValue();
  UnitTimeIsFixed = Robot().GetUnitTimeIsFixed();
  UnitTimeValue = Robot().GetUnitTimeValue();
  UnitTimeAttribute = Robot().GetUnitTimeAttribute();
}

void frmMain::ValidateOwnData() {
  Robot().SetAttributeValue(AttributeValue);
  Robot().SetUnitTimeIsFixed(UnitTimeIsFixed);
  Robot().SetUnitTimeValue(UnitTimeValue);
  Robot().SetUnitTimeAttribute(UnitTimeAttribute);
}

}  // namespace VireoDeadline
