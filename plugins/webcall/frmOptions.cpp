/*
 * Shows the UDDI settings in a dialog and writes them back when they are confirmed. The
 * constructor builds the controls, connects the buttons and then lets FrameDialog load the form,
 * which uses the overrides here for data, texts and colours. UDDISettingsLoad and CheckAndWrite
 * each open the settings afresh from the state's data path, so no settings object is kept between
 * showing and storing. The text and colour lists refer to controls by the object names given in
 * MakeControls, so a renamed control must be renamed there too.
 */
#include "frmOptions.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "UDDISettings.h"
#include "com/convert.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "kit/XmlFncs.h"
#include "ui/ui_services.h"

namespace VireoWebCall {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

constexpr const char* kSection = "frmOptions";

}  // namespace

// The order matters: connect needs the buttons, and Form_Load works on finished controls. It is
// called from this constructor because the overrides of this class are not yet in effect while the
// base class is being constructed.
frmOptions::frmOptions(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog("frmOptions", "Options", QSize(480, 300), pParent), state_(pState) {
  MakeControls();
  connect(cmdConfirm, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::reject);
  Form_Load();
}

void frmOptions::MakeControls() {
  panelTitle = MakeControl<QFrame>("panelTitle", *this, QRect(0, 20, 480, 52));
  panelTitle->setFrameShape(QFrame::StyledPanel);
  lblTitle = MakeCaptioned<QLabel>("lblTitle", "Options", *panelTitle, QRect(12, 6, 450, 18));
  lblTitle->setStyleSheet("font-weight: bold;");
  lblOperationDescription = MakeCaptioned<QLabel>("lblOperationDescription", "Set UDDI Search Options",
                                                  *panelTitle, QRect(24, 28, 440, 18));
  frameOptions = MakeControl<QFrame>("frameOptions", *this, QRect(8, 78, 464, 178));
  frameOptions->setFrameShape(QFrame::StyledPanel);
  panelData = MakeControl<QFrame>("panelData", *frameOptions, QRect(2, 2, 460, 174));
  lblUDDIEngine = MakeCaptioned<QLabel>("lblUDDIEngine", "UDDI Address", *panelData, QRect(10, 12, 160, 20));
  pvUDDIAddress = MakeControl<QComboBox>("pvUDDIAddress", *panelData, QRect(170, 10, 280, 24));
  pvUDDIAddress->setEditable(true);
  // A typed address followed by Enter does not join the list by itself; it is added to the
  // settings by CheckAndWrite.
  pvUDDIAddress->setInsertPolicy(QComboBox::NoInsert);
  lblMaxRows =
      MakeCaptioned<QLabel>("lblMaxRows", "UDDI Search Max Rows", *panelData, QRect(10, 46, 160, 20));
  pvUDDIMaxRows = MakeControl<QSpinBox>("pvUDDIMaxRows", *panelData, QRect(170, 44, 90, 24));
  // The box clamps what it is given: a stored 0 is shown as 1 and a stored 40000 as 32767, and
  // confirming then stores the clamped number.
  pvUDDIMaxRows->setRange(kMinRows, kMaxRows);
  lblTrace = MakeCaptioned<QLabel>("lblTrace", "UDDI Trace", *panelData, QRect(10, 80, 160, 20));
  lblActivated = MakeCaptioned<QLabel>("lblActivated", "Active", *panelData, QRect(170, 80, 60, 20));
  optTraceOn = MakeCaptioned<QRadioButton>("optTraceOn", "On", *panelData, QRect(234, 80, 60, 20));
  optTraceOff = MakeCaptioned<QRadioButton>("optTraceOff", "Off", *panelData, QRect(300, 80, 60, 20));
  // Gives the pair a defined state before the settings are read. Radio buttons with the same
  // parent exclude each other, so checking one later unchecks the other.
  optTraceOff->setChecked(true);
  lblPath = MakeCaptioned<QLabel>("lblPath", "Path", *panelData, QRect(10, 114, 160, 20));
  txtUddiTracePath = MakeControl<QLineEdit>("txtUddiTracePath", *panelData, QRect(170, 112, 280, 24));
  cmdConfirm = MakeCaptioned<QPushButton>("cmdConfirm", "&Confirm", *this, QRect(304, 266, 80, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(392, 266, 80, 25));
}

void frmOptions::UDDISettingsLoad() {
  Raising("UDDISettingsLoad", [&] {
    UDDISettings settings(state_.strPathData);
    // Loading can happen again on the same dialog, so the old addresses are removed first to keep
    // them from appearing twice.
    pvUDDIAddress->clear();
    const xml::Node servers = kit::XmlFncs::xmlMakeNode(settings.ServersNodeGet());
    if (!servers) return;
    for (const xml::Node& server : servers.childNodes())
      pvUDDIAddress->addItem(QString::fromStdString(kit::XmlFncs::xmlNodeValueGet(server, "Address")));
    // Set after the list is filled, because the first item added to an empty box becomes current
    // and puts its own text in the field. The field also takes a default that is not among the
    // listed servers.
    pvUDDIAddress->setEditText(QString::fromStdString(settings.ServerGetDefault()));
    pvUDDIMaxRows->setValue(settings.SearchMaxRowsGet());
    txtUddiTracePath->setText(QString::fromStdString(settings.TracePathGet()));
    (settings.TraceStateGet() ? optTraceOn : optTraceOff)->setChecked(true);
  });
}

// Stores the values step by step, each step saving the file, so a step that fails leaves the
// steps before it stored.
bool frmOptions::CheckAndWrite() {
  // For an editable box this is the text in the field, whether it was picked or typed.
  const std::string address = pvUDDIAddress->currentText().toStdString();
  if (address.empty()) {
    // Without UI services no message appears, but the empty address is still refused and nothing
    // is stored.
    if (ui::UiServices* services = dialogs::CurrentUiServices())
      services->ShowMessage({ui::Icon::Critical, ui::Buttons::Ok, std::nullopt, windowTitle().toStdString(),
                             msgInvalidUDDIAddress_});
    pvUDDIAddress->setFocus(Qt::OtherFocusReason);
    return false;
  }
  UDDISettings settings(state_.strPathData);
  settings.SearchMaxRowsSet(com::ToText(pvUDDIMaxRows->value()));
  settings.TracePathSet(txtUddiTracePath->text().toStdString());
  // On and Off exclude each other, so "not Off" means On.
  settings.TraceStateSet(!optTraceOff->isChecked());
  // The address is added before it is made the default, so the default names a server the settings
  // already hold.
  settings.ServerAdd(address);
  settings.ServerSetDefault(address);
  return true;
}

std::optional<prefs::WindowTexts> frmOptions::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kSection);
}

// Each entry pairs a kind with a control's object name. The message entry has no control; it
// carries the address of the member that receives the text, which CheckAndWrite shows when the
// address is empty.
std::vector<dialogs::TextItem> frmOptions::TextItems() {
  std::vector<dialogs::TextItem> items;
  for (const char* name :
       {"lblActivated", "lblMaxRows", "lblOperationDescription", "lblPath", "lblTitle", "lblTrace",
        "lblUDDIEngine", "optTraceOff", "optTraceOn", "cmdCancel", "cmdConfirm"})
    items.push_back({dialogs::TextKind::Text, name});
  items.push_back({dialogs::TextKind::Message, "msgInvalidUDDIAddress", &msgInvalidUDDIAddress_});
  return items;
}

// A control that takes two colours is listed twice: labels and radio buttons with Tab and Font,
// push buttons with Font and Button. The two frames take only Tab.
std::vector<dialogs::ColourItem> frmOptions::ColourItems() {
  using dialogs::SkinColour;
  std::vector<dialogs::ColourItem> items;
  for (const char* name : {"frameOptions", "panelData"}) items.push_back({SkinColour::Tab, name});
  for (const char* name : {"lblActivated", "lblMaxRows", "lblOperationDescription", "lblPath", "lblTitle",
                           "lblTrace", "lblUDDIEngine", "optTraceOn", "optTraceOff"}) {
    items.push_back({SkinColour::Tab, name});
    items.push_back({SkinColour::Font, name});
  }
  for (const char* name : {"cmdConfirm", "cmdCancel"}) {
    items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Button, name});
  }
  return items;
}

}  // namespace VireoWebCall
