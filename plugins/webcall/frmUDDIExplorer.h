#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dialog_settings.h"
#include "frame_dialog.h"
#include "uddi_messages.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kit {
class PluginState;
}

namespace VireoWebCall {

class UddiClient;
class frmOptions;

// The UDDI explorer: the analyst searches the registry of the UDDI settings for businesses by
// name and D-U-N-S number, opens their services, bindings and tModels in the tree (each fetched
// on its first click), and takes the text of a node holding an http or https address as the
// WSDL address. Its texts come from the section "frmUDDIExplorer" of the plug-in's language files.
class frmUDDIExplorer : public dialogs::FrameDialog {
 public:
  explicit frmUDDIExplorer(kit::PluginState& pState, QWidget* pParent = nullptr);
  ~frmUDDIExplorer() override;

  // Shows the explorer modally; returns when Select or Cancel hid it.
  void ShowModal();
  // Makes a new client from the stored settings: trace state, trace path, default registry.
  void UDDIClientiInit();
  // The client in force.
  const UddiClient& Client() const { return *client_; }
  // Cancel, Escape and the close box end a request that is running, then close the window.
  void reject() override;

  // False once Select chose an address.
  bool pubblnCancel = true;
  std::string pubstrUDDIAddressSelected;

 protected:
  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void MakeControls();
  void cmdSearch_Click();
  void cmdOptions_Click();
  void cmdSelect_Click();
  void tvUDDIExplorer_NodeClick(QTreeWidgetItem* pNode);
  uddi::FindBusiness SearchRequest() const;
  void ExpandService(QTreeWidgetItem& pNode);
  void ExpandTModel(QTreeWidgetItem& pNode);
  // Runs one inquiry through the client off the UI thread, under the hourglass.
  template <class Request>
  uddi::Answer Inquire(const Request& pRequest);
  // Runs an event handler, reporting what leaves it at `pLocation`.
  void Handling(const char* pLocation, const std::function<void()>& pBody);

  kit::PluginState& state_;
  std::unique_ptr<UddiClient> client_;
  std::unique_ptr<frmOptions> options_;
  QFrame* panelTitle = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblOperationDescription = nullptr;
  QGroupBox* frameOptions = nullptr;
  QLabel* lblName = nullptr;
  QLineEdit* txtName = nullptr;
  QLabel* lblDuns = nullptr;
  QLineEdit* txtDuns = nullptr;
  QCheckBox* chkCase = nullptr;
  QCheckBox* chkExact = nullptr;
  QPushButton* cmdSearch = nullptr;
  QPushButton* cmdOptions = nullptr;
  QFrame* panelData = nullptr;
  QTreeWidget* tvUDDIExplorer = nullptr;
  QPushButton* cmdSelect = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace VireoWebCall
