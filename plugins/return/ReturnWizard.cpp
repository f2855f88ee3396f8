#include "ReturnWizard.h"

namespace VireoReturn {

namespace {

// Stands in for the wizard until its pages are built: it ends at once, cancelled.
class CancelledWizard : public kit::WizardWindow {
 public:
  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override {}
  std::string EvalCode() override { return {}; }
  void Unload() override {}
};

}  // namespace

WizardValues& LibraryWizard() {
  static WizardValues values;
  return values;
}

std::unique_ptr<kit::WizardWindow> MakeWizard(kit::PluginState&, const std::string&) {
  return std::make_unique<CancelledWizard>();
}

}  // namespace VireoReturn
