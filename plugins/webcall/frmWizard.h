#pragma once

#include <future>
#include <string>
#include <vector>

#include "web_service_wizard.h"
#include "wsdl_download.h"

class QTreeWidgetItem;

namespace VireoWebCall {

// The older, stand-alone web-service wizard that `Engine.Show` opens without waiting. It reads
// the description of the address typed ("?WSDL" added as the other wizard adds it) with its
// imports on a worker thread while its timer animates the progress bar and polls for the end,
// tells why an address gives no service, lets the definition reader list every class with its
// methods (its Cancel ends the read), takes class and method from the tree node clicked, requires a service
// and a method on page 1, and records every named grid row at the finish. Finish hides it; Cancel unloads it.
// Its texts come from the section "frmWizard" of the plug-in's language files.
class frmWizard : public WebServiceWizard {
 public:
  explicit frmWizard(kit::PluginState& pState, QWidget* pParent = nullptr);
  ~frmWizard() override;

  // Shows the process's one stand-alone wizard without waiting, made on `pState` when there is
  // none; a cancelled one is gone and the next call makes a fresh one.
  static frmWizard& ShowShared(kit::PluginState& pState);
  // The shared wizard, or none.
  static frmWizard* Shared();
  // Unloads the shared wizard when it works on `pState`, which is going away.
  static void DropShared(const kit::PluginState& pState);

  void tvSoapComponent_NodeClick(QTreeWidgetItem* pNode);

 protected:
  void LoadWsdl(const std::string& pTyped) override;
  bool WsdlLoadRunsOn() const override { return true; }
  bool WsdlLoadComplete() const override;
  void WsdlLoadEnd() override;
  bool LeaveWsdlPage() override;
  void MethodParametersLoad() override;
  bool BackShowsHint() const override { return false; }
  bool ReviewsStoredDefinition() const override { return true; }
  void MappingPageSetUp() override;
  void ReturnPageSetUp() override;
  void ParametersRecord() override;
  void CancelLoad() override { cancel_->Cancel(); }
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void chkUseProxy_Click(bool pTicked);

  std::future<WsdlRead> read_;
  std::shared_ptr<soap::CancelFlag> cancel_ = std::make_shared<soap::CancelFlag>();
};

}  // namespace VireoWebCall
