#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BPPngDef.h"
#include "DspScriptXml.h"
#include "WebServiceDef.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "kit/PluginWindows.h"
#include "wizard_pages.h"
#include "wsdl_views.h"
#include "xml/xml.h"

namespace kit {
class PluginState;
}

namespace VireoWebCall {

// What the web-service wizards share: the five pages and their controls, their texts and colours,
// the page flow (Next checks each page, Back moves one page back and resets nothing), the waiting
// look of a WSDL load, the attribute choices of the grid and the return drop-down, the reload of a
// stored definition into the pages and the finish, which records the pages in the definition
// builder and keeps the script made from it. A wizard adds how it loads the WSDL, how page 1
// finds the method, how the return page is set up and which parameters the finish records.
class WebServiceWizard : public dialogs::FrameDialog, public kit::WizardWindow, public WizardPages {
 public:
  ~WebServiceWizard() override;

  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override { exec(); }
  // Cancel, Escape and the close box end a WSDL load that is running, then close the wizard.
  void reject() override;
  std::string EvalCode() override { return EvalCode_; }
  // The builder's definition once the finish has run; none before or after a cancel.
  xml::Node Definition() override;
  void Unload() override;

  void cmdNext_Click();
  void cmdBack_Click();
  void cmdLoad_Click();
  void cmdBrowse_Click();

  void DefinitionLoadData();
  void AttributesListLoad();
  void ReturnAttributesLoad();

  // The 1-based index of the page shown.
  int CurrentPage() const;

  DspScriptXml objDispScript;
  bool blnDefLoadFromDispatcher = false;
  // The title of the stop boxes: the language file's "msgTitle", else the window caption.
  std::string msgTitle;

 protected:
  WebServiceWizard(const char* pName, kit::PluginState& pState, QWidget* pParent);

  // Loads the WSDL at the address typed (`pTyped`, as it stands) and fills the tree; the waiting
  // look is on meanwhile.
  virtual void LoadWsdl(const std::string& pTyped) = 0;
  // Whether LoadWsdl leaves the load running, for the timer to see it end; otherwise the load
  // is over when LoadWsdl returns.
  virtual bool WsdlLoadRunsOn() const { return false; }
  // Whether a load that LoadWsdl left running has completed; the timer polls it.
  virtual bool WsdlLoadComplete() const { return true; }
  // Takes over what a completed load brought, once the waiting look has ended.
  virtual void WsdlLoadEnd() {}
  // Ends a WSDL load that is running (the window is being cancelled).
  virtual void CancelLoad() {}
  // Page 1's checks and the method it found; false keeps the wizard on page 1 (the wizard has
  // told the analyst why). True fills the review page.
  virtual bool LeaveWsdlPage() = 0;
  // Fills the grid and the return type of the method chosen, when page 2 is left.
  virtual void MethodParametersLoad() = 0;
  // Whether Back shows the hint of the page it returns to.
  virtual bool BackShowsHint() const { return true; }
  // Whether a stored definition, once loaded, goes through page 1's checks and fills the review
  // page at once, before the window shows (the wizard stays on page 1).
  virtual bool ReviewsStoredDefinition() const { return false; }
  // Sets page 3 up when Next reaches it.
  virtual void MappingPageSetUp() {}
  // Sets page 4 up when Next reaches it.
  virtual void ReturnPageSetUp() {}
  // Records the grid's parameters in the builder at the finish.
  virtual void ParametersRecord() = 0;

  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

  void ShowStop(const std::string& pText) const;
  void ShowInformation(const std::string& pText) const;
  // Shows the address the calls go to on the review page, a password in it hidden, and keeps
  // it for the finish.
  void ReviewAddress(const std::string& pAddress);
  // Tells why the address loaded gives no service (`pReason`, the reader's) on the message line,
  // and keeps it for Next. A read refused for the memory its documents would take parsed
  // (`pMemoryLimit` bytes, 0 for any other failure) is told in the interface language.
  void ShowLoadFailure(const std::string& pReason, int64_t pMemoryLimit = 0);
  // Stops Next on page 1 after a load that gave no service with a stop box saying why; false
  // when the last load gave one.
  bool StopForLoadFailure() const;
  // Offers "End the activity with the result" for a simple result only; for any other (none, an
  // object, repeated values) the option is cleared and disabled, its tool tip saying why.
  void ResultOptionSetUp(const std::string& pReturnType);
  // The model views shown by the tree, the grid and the two boxes the readers write.
  void ShowTree();
  void ShowGrid();
  // Column `pColumn` of the grid's row `pRow`.
  std::string Cell(int pRow, int pColumn) const;
  // The first grid row whose name is `pName`; -1 when none.
  int RowNamed(const std::string& pName) const;

  kit::PluginState& state_;
  WebServiceDef def_;
  BPPngDef attributes_;
  ComponentTree tree_;
  ParameterGrid grid_;
  TextBox returnTypeBox_;
  TextBox serviceNameBox_;
  bool loading_ = false;
  std::string msgWsdlLoad, msgReviewWsdlData, msgMapParameters, msgACEDefine, msgInfoProxySetting, msgFinish,
      msgNext, msgNoServiceName, msgNoMethod, msgNoWsdlUrl, msgNoClass, msgstrCargar, msgstrMetodo,
      msgNoReturnType, msgDeploymentKeyMade, msgNoService, msgObjectResult, msgNeedsValue;
  // Why a read whose documents would take more memory parsed than it may gives no service.
  std::string msgDescriptionTooBig;

 private:
  void timSoapLoadWsdl_Timer();
  void chkACE_Click(bool pTicked);
  void ProxySettingsEnable(bool pEnabled);
  void Waiting(bool pOn);
  bool LeaveReviewPage();
  bool LeaveParametersPage() const;
  void Show(int pPage, const std::string& pHint);
  std::string EvalCodeMake();
  void ParametersRestore(const xml::Node& pParameters);
  void ProxyRestore();
  std::vector<std::string> AttributeIds();

  std::string EvalCode_;
  bool finished_ = false;
  // The address the review page shows, as typed.
  std::string reviewedAddress_;
  // What ShowLoadFailure told of the last load; "" after a load that gave a service.
  std::string loadFailure_;
  std::string msgCols_[4];
};

}  // namespace VireoWebCall
