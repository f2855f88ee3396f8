/*
 * Lets the user search a UDDI registry and pick a web address from the resulting tree. Loading the
 * form creates a client from the stored settings, and each search or node expansion builds a
 * request, sends it through Inquire and hands the answer to uddi_tree, which fills the tree.
 * Inquire does the sending off the UI thread and blocks all controls but Cancel, so the client and
 * the tree stay as they are while an answer is awaited. Event handlers run inside Handling, so
 * errors are reported there. The caller reads the outcome from pubblnCancel and
 * pubstrUDDIAddressSelected once the window has closed.
 */
#include "frmUDDIExplorer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include "UDDISettings.h"
#include "UddiClient.h"
#include "com/convert.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "frmOptions.h"
#include "kit/ErrorBoxes.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "off_ui_thread.h"
#include "uddi_tree.h"
#include "ui/ui_services.h"

namespace VireoWebCall {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

constexpr const char* kSection = "frmUDDIExplorer";

// The hourglass for as long as the guard lives.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
  // gives it on a normal return and on an exception alike.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time without having set it.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Lower-casing first makes the match independent of case. The scheme may stand anywhere in the
// text, so a node with a caption before its address also counts.
bool HoldsWebAddress(const QString& pText) {
  const QString text = pText.toLower();
  return text.contains("http://") || text.contains("https://");
}

}  // namespace

// Controls are made before they are connected, and Form_Load comes last because loading works on
// them.
frmUDDIExplorer::frmUDDIExplorer(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog("frmUDDIExplorer", "UDDI Explorer", QSize(520, 470), pParent), state_(pState) {
  MakeControls();
  connect(cmdSearch, &QPushButton::clicked, this, &frmUDDIExplorer::cmdSearch_Click);
  connect(cmdOptions, &QPushButton::clicked, this, &frmUDDIExplorer::cmdOptions_Click);
  connect(cmdSelect, &QPushButton::clicked, this, &frmUDDIExplorer::cmdSelect_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmUDDIExplorer::reject);
  connect(tvUDDIExplorer, &QTreeWidget::itemClicked, this, &frmUDDIExplorer::tvUDDIExplorer_NodeClick);
  Form_Load();
}

// Defined here, where UddiClient and frmOptions are complete types; the header only declares them,
// and unique_ptr needs the full type to delete. The options dialog is also a Qt child of this
// window, but the member is destroyed before the base class deletes its children, so it is deleted
// just once.
frmUDDIExplorer::~frmUDDIExplorer() = default;

void frmUDDIExplorer::MakeControls() {
  panelTitle = MakeControl<QFrame>("panelTitle", *this, QRect(0, 20, 520, 52));
  panelTitle->setFrameShape(QFrame::StyledPanel);
  lblTitle = MakeCaptioned<QLabel>("lblTitle", "UDDI Explorer", *panelTitle, QRect(12, 6, 480, 18));
  lblTitle->setStyleSheet("font-weight: bold;");
  lblOperationDescription = MakeCaptioned<QLabel>(
      "lblOperationDescription", "Enter your Sear Criteria to begin.", *panelTitle, QRect(24, 28, 480, 18));
  frameOptions = MakeControl<QGroupBox>("frameOptions", *this, QRect(8, 78, 504, 86));
  lblName = MakeCaptioned<QLabel>("lblName", "Name", *frameOptions, QRect(10, 16, 70, 20));
  txtName = MakeControl<QLineEdit>("txtName", *frameOptions, QRect(84, 16, 180, 22));
  lblDuns = MakeCaptioned<QLabel>("lblDuns", "D-U-N-S", *frameOptions, QRect(10, 46, 70, 20));
  txtDuns = MakeControl<QLineEdit>("txtDuns", *frameOptions, QRect(84, 46, 180, 22));
  chkCase = MakeCaptioned<QCheckBox>("chkCase", "Ignore Case", *frameOptions, QRect(272, 16, 142, 22));
  chkExact = MakeCaptioned<QCheckBox>("chkExact", "Partial Name", *frameOptions, QRect(272, 46, 142, 22));
  cmdSearch = MakeCaptioned<QPushButton>("cmdSearch", "&Search", *frameOptions, QRect(418, 14, 78, 25));
  cmdOptions = MakeCaptioned<QPushButton>("cmdOptions", "Options", *frameOptions, QRect(418, 44, 78, 25));
  panelData = MakeControl<QFrame>("panelData", *this, QRect(8, 170, 504, 258));
  tvUDDIExplorer = MakeControl<QTreeWidget>("tvUDDIExplorer", *panelData, QRect(0, 0, 504, 258));
  tvUDDIExplorer->setHeaderHidden(true);
  cmdSelect = MakeCaptioned<QPushButton>("cmdSelect", "&Select", *this, QRect(344, 436, 80, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(432, 436, 80, 25));
  // Stays disabled until a node holding a web address is clicked.
  cmdSelect->setEnabled(false);
  // Enter in the name or number field starts the search.
  cmdSearch->setDefault(true);
}

// The result of exec is not needed, since the outcome is left in the public fields.
void frmUDDIExplorer::ShowModal() { exec(); }

void frmUDDIExplorer::LoadData() {
  // The window counts as cancelled from the start, so every way of closing it other than Select
  // reports a cancel.
  pubblnCancel = true;
  UDDIClientiInit();
}

void frmUDDIExplorer::UDDIClientiInit() {
  Raising("UDDIClientiInit", [&] {
    UDDISettings settings(state_.strPathData);
    // The new client is configured in a local variable and moved in last, so a setting that raises
    // leaves the previous client in force.
    auto client = std::make_unique<UddiClient>();
    client->SetTraceState(settings.TraceStateGet());
    client->SetTracePath(settings.TracePathGet());
    client->SetInquiryUrl(settings.ServerGetDefault());
    client_ = std::move(client);
  });
}

void frmUDDIExplorer::reject() {
  // Ends a running request before the window closes. The client is missing when its first setup
  // failed, hence the test.
  if (client_) client_->Cancel();
  FrameDialog::reject();
}

void frmUDDIExplorer::Handling(const char* pLocation, const std::function<void()>& pBody) {
  kit::ShowingErrors(state_, pLocation, windowTitle().toStdString(), pBody);
}

// Sends one request and returns the answer, while the window still reacts to Cancel. It raises
// when no client could be made. Failures the client records itself do not raise here; callers look
// at ErrorNumber afterwards.
template <class Request>
uddi::Answer frmUDDIExplorer::Inquire(const Request& pRequest) {
  if (!client_) com::Raise(com::kObjectNotSet);
  WaitCursor hourglass;
  // The reference stays valid during the request because the Options button, whose handler
  // replaces the client, is disabled with its frame.
  UddiClient& client = *client_;
  // While the registry is asked, only Cancel is offered: it ends the request and the window.
  std::vector<QWidget*> disabled;
  // Direct children are enough, as disabling a frame also disables what it holds. Only controls
  // that were enabled are noted, so a Select button that was disabled before the request stays so
  // after it.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != cmdCancel && control->isEnabled()) {
      control->setEnabled(false);
      disabled.push_back(control);
    }
  // Runs on every way out, so the controls come back even when sending raises.
  const auto enable = qScopeGuard([&] {
    for (QWidget* control : disabled) control->setEnabled(true);
  });
  return RunOffUiThread([&] { return client.Send(pRequest); });
}

uddi::FindBusiness frmUDDIExplorer::SearchRequest() const {
  uddi::FindBusiness request;
  const std::string name = txtName->text().toStdString();
  // The trimmed text serves only to test for a blank name, which is left out of the request; any
  // other name is sent as typed. The D-U-N-S number below is sent trimmed.
  if (!com::Trim(name).empty()) request.name = name;
  // Both boxes loosen the search, so a qualifier is added when its box is not checked. chkExact is
  // captioned "Partial Name": with both boxes clear the request asks for a case-sensitive, exact
  // match, and with both checked it carries neither qualifier.
  if (!chkCase->isChecked()) request.AddQualifier(uddi::FindQualifier::caseSensitiveMatch);
  if (!chkExact->isChecked()) request.AddQualifier(uddi::FindQualifier::exactNameMatch);
  const std::string duns = com::Trim(txtDuns->text().toStdString());
  if (!duns.empty()) request.AddKeyedReference(uddi::Taxonomy::DUNS, "", duns);
  // Read from the settings for each search, so a changed limit applies to the next one.
  request.maxRows = UDDISettings(state_.strPathData).SearchMaxRowsGet();
  return request;
}

void frmUDDIExplorer::cmdSearch_Click() {
  Handling("  frmUDDIExplorer.cmdSearch_Click() ", [&] {
    // Built before the tree is cleared, so a failure while reading the limit leaves the old
    // results visible.
    const uddi::FindBusiness request = SearchRequest();
    tvUDDIExplorer->clear();
    const uddi::Answer answer = Inquire(request);
    tvUDDIExplorer->clear();
    // An error recorded by the client is shown here in its own box and leaves the tree empty;
    // exceptions go through Handling instead.
    if (client_->ErrorNumber() != 0) {
      if (ui::UiServices* services = dialogs::CurrentUiServices())
        services->ShowMessage({ui::Icon::None, ui::Buttons::Ok, std::nullopt, "error", client_->ErrorText()});
      return;
    }
    // An answer of another kind adds nothing, and the tree stays empty.
    if (answer.name != "businessList") return;
    uddi_tree::AddBusinessList(*tvUDDIExplorer, answer.businessList);
  });
}

void frmUDDIExplorer::cmdOptions_Click() {
  Handling("  frmUDDIExplorer.cmdOptions_Click() ", [&] {
    // A cancelled dialog is kept, so the next showing shows what was left in it.
    if (!options_) options_ = std::make_unique<frmOptions>(state_, this);
    options_->exec();
    // After a confirmed dialog the next showing builds a new one, which reads the stored settings
    // again.
    if (!options_->Cancelado()) options_.reset();
    // The client copied its settings when it was made, so it is rebuilt for a new registry or
    // trace setting to take effect. This happens after a cancel too.
    UDDIClientiInit();
  });
}

void frmUDDIExplorer::cmdSelect_Click() {
  Handling("  frmUDDIExplorer.cmdSelect_Click() ", [&] {
    const QTreeWidgetItem* selected = tvUDDIExplorer->currentItem();
    if (!selected) return;
    // The result fields are filled before the window closes, so they are ready when ShowModal
    // returns. Closing through done rather than reject leaves the client's Cancel out of it.
    pubstrUDDIAddressSelected = selected->text(0).toStdString();
    pubblnCancel = false;
    hide();
    done(QDialog::Accepted);
  });
}

void frmUDDIExplorer::tvUDDIExplorer_NodeClick(QTreeWidgetItem* pNode) {
  Handling("  frmUDDIExplorer.tvUDDIExplorer_NodeClick() ", [&] {
    if (!pNode) return;
    // Decided before any request, because Inquire restores the button to the state it finds.
    // Top-level nodes are covered as well, since the parent test comes later.
    cmdSelect->setEnabled(HoldsWebAddress(pNode->text(0)));
    if (!pNode->parent()) return;
    // A service that already has children is not fetched again, which keeps them from being added
    // twice. One that brought none is asked for again on the next click.
    if (uddi_tree::Tag(*pNode) == "businessService" && pNode->childCount() == 0)
      ExpandService(*pNode);
    else if (uddi_tree::Tag(*pNode) == "tModel")
      ExpandTModel(*pNode);
  });
}

// The reference to the node holds across the request because the tree and the search button, which
// could remove it, are disabled meanwhile.
void frmUDDIExplorer::ExpandService(QTreeWidgetItem& pNode) {
  uddi::GetServiceDetail request;
  request.serviceKeys.push_back(uddi_tree::Key(pNode));
  const uddi::Answer answer = Inquire(request);
  // Details are added only for an answer of the right kind with at least one service, as front()
  // on an empty list is undefined.
  if (client_->ErrorNumber() == 0 && answer.name == "serviceDetail" &&
      !answer.serviceDetail.businessServices.empty())
    uddi_tree::AddServiceDetail(pNode, answer.serviceDetail.businessServices.front());
  pNode.setExpanded(true);
}

void frmUDDIExplorer::ExpandTModel(QTreeWidgetItem& pNode) {
  const std::string key = uddi_tree::Key(pNode);
  uddi::GetTModelDetail request;
  // Cuts the tree's suffix off to get the registry's key: in "abc-tmodel" the suffix is found at
  // 3, leaving "abc". Without a suffix, find returns npos and the whole key is used.
  request.tModelKeys.push_back(key.substr(0, key.find("-tmodel")));
  const uddi::Answer answer = Inquire(request);
  // Unlike a service node, a tModel node is left unexpanded when no details arrive.
  if (client_->ErrorNumber() != 0 || answer.name != "tModelDetail" || answer.tModelDetail.tModels.empty())
    return;
  uddi_tree::AddTModelDetail(pNode, answer.tModelDetail.tModels.front());
  pNode.setExpanded(true);
}

std::optional<prefs::WindowTexts> frmUDDIExplorer::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kSection);
}

// The names must match the object names given in MakeControls.
std::vector<dialogs::TextItem> frmUDDIExplorer::TextItems() {
  std::vector<dialogs::TextItem> items;
  for (const char* name : {"lblDuns", "lblName", "lblOperationDescription", "lblTitle", "chkCase", "chkExact",
                           "cmdCancel", "cmdOptions", "cmdSearch", "cmdSelect"})
    items.push_back({dialogs::TextKind::Text, name});
  return items;
}

// The tree and the title panel are not listed, so no skin colour is requested for them here.
std::vector<dialogs::ColourItem> frmUDDIExplorer::ColourItems() {
  using dialogs::SkinColour;
  std::vector<dialogs::ColourItem> items;
  for (const char* name : {"frameOptions", "panelData"}) items.push_back({SkinColour::Tab, name});
  for (const char* name :
       {"lblDuns", "lblName", "lblOperationDescription", "lblTitle", "chkCase", "chkExact"}) {
    items.push_back({SkinColour::Tab, name});
    items.push_back({SkinColour::Font, name});
  }
  for (const char* name : {"cmdSearch", "cmdOptions", "cmdSelect", "cmdCancel"}) {
    items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Button, name});
  }
  return items;
}

}  // namespace VireoWebCall
