#pragma once

#include <string>

#include "WebService.h"
#include "web_service_wizard.h"

namespace VireoWebCall {

// The wizard of a new web-service dispatcher and of the editor's wizard button. It downloads the
// WSDL through the reader while the window keeps running (its Cancel ends the download), lists
// each SOAP port of the service with its methods, takes the port and method selected in the tree
// when page 1 is left (the port is the class the definition stores), shows
// the notes of page 4 for a method without a return type, and records at the finish the
// parameters the reader found for the method. Cancel ends without a script or a definition. Its
// texts come from the section "frmWizardNuevo" of the plug-in's language files.
class frmWizardNuevo : public WebServiceWizard {
 public:
  explicit frmWizardNuevo(kit::PluginState& pState, QWidget* pParent = nullptr);

 protected:
  void LoadWsdl(const std::string& pTyped) override;
  bool LeaveWsdlPage() override;
  void MethodParametersLoad() override;
  void ReturnPageSetUp() override;
  void ParametersRecord() override;
  void CancelLoad() override { reader_.CancelDownload(); }

 private:
  std::string SelectedMethodNode();
  void ReviewFill();

  WebService reader_;
};

}  // namespace VireoWebCall
