#include "frmTimeData.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <optional>

#include "Generator.h"
#include "com/convert.h"
#include "dialog_controls.h"
#include "dialog_settings.h"
#include "dialog_ui.h"
#include "kit/DeploymentKey.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "ui/ui_services.h"

namespace VireoDeadline {
namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kSection = "frmTimeData";
// The units in the order of their codes, as the list shows them without a language.
constexpr const char* kUnits[] = {"Minute(s)", "Hour(s)", "Day(s)", "Month(s)"};
constexpr int kUnitCount = 4;
constexpr const char* kUnitKeys[kUnitCount] = {"UnitTime0", "UnitTime1", "UnitTime2", "UnitTime3"};

QString Q(const std::string& pText) { return QString::fromStdString(pText); }

// Selects the first entry of `pList` equal to `pText` without regard to letter case; with none
// the selection stays.
void SelectAnyCase(QComboBox& pList, const std::string& pText) {
  const std::string wanted = com::UCase(pText);
  for (int i = 0; i < pList.count(); ++i)
    if (com::UCase(pList.itemText(i).toStdString()) == wanted) return pList.setCurrentIndex(i);
}

}  // namespace

frmTimeData::frmTimeData(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog(kSection, "Due Date - Wizard", QSize(522, 346), pParent), state_(pState) {
  panelDocumentation = MakeControl<QFrame>("panelDocumentation", *this, QRect(0, 20, 522, 298));
  panelDocumentation->setFrameShape(QFrame::Panel);
  panelDocumentation->setFrameShadow(QFrame::Raised);
  // The wizard picture fills the strip left of the rule.
  auto* picture = MakeControl<QLabel>("picWizard", *panelDocumentation, QRect(1, 1, 157, 295));
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
  SSFrame2 = MakeControl<QFrame>("SSFrame2", *panelDocumentation, QRect(158, 1, 2, 295));
  SSFrame2->setFrameShape(QFrame::VLine);
  SSFrame2->setFrameShadow(QFrame::Sunken);
  BuildData(*panelDocumentation);
  btnFinish = MakeCaptioned<QPushButton>("btnFinish", "&Finish", *this, QRect(343, 319, 85, 26));
  btnCancel = MakeCaptioned<QPushButton>("btnCancel", "&Cancel", *this, QRect(428, 319, 85, 26));
  btnFinish->setDefault(true);
  connect(btnFinish, &QPushButton::clicked, this, &frmTimeData::Ok);
  connect(btnCancel, &QPushButton::clicked, this, &frmTimeData::reject);
  Form_Load();
  // The list shows the units in the interface's language; their codes are their places. A unit
  // the language does not name keeps its English name.
  if (const std::optional<prefs::WindowTexts> texts = ReadTexts())
    for (int unit = 0; unit < kUnitCount; ++unit)
      if (texts->Has(kUnitKeys[unit])) cmbUnitTime->setItemText(unit, Q(texts->Text(kUnitKeys[unit])));
  // The page keeps the system's colours whatever skin the program has.
  setPalette(QPalette());
}

void frmTimeData::BuildData(QWidget& pParent) {
  fraData = MakeCaptioned<QGroupBox>("fraData", "Select data for Due", pParent, QRect(170, 10, 341, 274));
  lblAttributes =
      MakeCaptioned<QLabel>("lblAttributes", "Attribute With Due Value", *fraData, QRect(9, 19, 300, 20));
  cmbAttributes = MakeControl<QComboBox>("cmbAttributes", *fraData, QRect(8, 40, 327, 21));
  BuildUnitTime(*fraData);
  setTabOrder(cmbAttributes, optUnitTime0);
  setTabOrder(optUnitTime0, optUnitTime1);
  setTabOrder(optUnitTime1, cmbUnitTime);
  setTabOrder(cmbUnitTime, cmbAttributeUnitTime);
}

void frmTimeData::BuildUnitTime(QWidget& pParent) {
  fraUnitTime = MakeCaptioned<QGroupBox>("fraUnitTime", "Unit Time", pParent, QRect(7, 73, 327, 80));
  optUnitTime0 = MakeCaptioned<QRadioButton>("optUnitTime0", "Fixed", *fraUnitTime, QRect(8, 22, 116, 19));
  optUnitTime1 =
      MakeCaptioned<QRadioButton>("optUnitTime1", "Use Attribute", *fraUnitTime, QRect(8, 44, 116, 19));
  cmbUnitTime = MakeControl<QComboBox>("cmbUnitTime", *fraUnitTime, QRect(128, 19, 190, 21));
  for (const char* unit : kUnits) cmbUnitTime->addItem(unit);
  cmbAttributeUnitTime =
      MakeControl<QComboBox>("cmbAttributeUnitTime", *fraUnitTime, QRect(128, 43, 190, 21));
  cmbAttributeUnitTime->setEnabled(false);
  connect(optUnitTime0, &QRadioButton::toggled, this, &frmTimeData::optUnitTime_Click);
  connect(optUnitTime1, &QRadioButton::toggled, this, &frmTimeData::optUnitTime_Click);
}

std::optional<prefs::WindowTexts> frmTimeData::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kSection);
}

std::vector<TextItem> frmTimeData::TextItems() {
  std::vector<TextItem> items;
  for (const char* name :
       {"fraData", "fraUnitTime", "lblAttributes", "btnFinish", "btnCancel", "optUnitTime0", "optUnitTime1"})
    items.push_back({TextKind::Text, name});
  items.push_back({TextKind::Message, "MsgAttributeValueEmpty", &msgAttributeValueEmpty_});
  items.push_back({TextKind::Message, "MsgUnitTimeFixedEmpty", &msgUnitTimeFixedEmpty_});
  items.push_back({TextKind::Message, "MsgUnitTimeAttributeEmpty", &msgUnitTimeAttributeEmpty_});
  items.push_back({TextKind::Message, "MsgDeploymentKeyMade", &msgDeploymentKeyMade_});
  return items;
}

void frmTimeData::ShowModal() {
  evalCode_.clear();
  if (bFirstActivation_) {
    bFirstActivation_ = false;
    InitControls();
  }
  exec();
}

// An unloaded page is loaded afresh by its next showing: its lists are rebuilt then.
void frmTimeData::Unload() {
  if (isVisible()) done(QDialog::Rejected);
  hide();
  bFirstActivation_ = true;
}

void frmTimeData::reject() {
  evalCode_.clear();
  FrameDialog::reject();
}

void frmTimeData::InitControls() {
  cmbAttributes->clear();
  cmbAttributeUnitTime->clear();
  for (const std::string& atrId : state_.oDataParser.GetAttributesAsCollection()) {
    cmbAttributes->addItem(Q(atrId));
    cmbAttributeUnitTime->addItem(Q(atrId));
  }
  if (cmbAttributes->count() > 0) cmbAttributes->setCurrentIndex(0);
  if (cmbAttributeUnitTime->count() > 0) cmbAttributeUnitTime->setCurrentIndex(0);
  optUnitTime0->setChecked(true);
  cmbUnitTime->setCurrentIndex(0);
  optUnitTime_Click();
  if (Operation != 1) return;
  SelectAnyCase(*cmbAttributes, AttributeValue);
  if (UnitTimeIsFixed) {
    optUnitTime0->setChecked(true);
    // A code outside the list selects no unit, and Finish then asks for one.
    cmbUnitTime->setCurrentIndex(UnitTimeFixed >= 0 && UnitTimeFixed < kUnitCount ? UnitTimeFixed : -1);
  } else {
    optUnitTime1->setChecked(true);
    SelectAnyCase(*cmbAttributeUnitTime, UnitTimeAttribute);
  }
}

void frmTimeData::optUnitTime_Click() {
  const bool fixed = optUnitTime0->isChecked();
  cmbUnitTime->setEnabled(fixed);
  cmbAttributeUnitTime->setEnabled(!fixed);
}

bool frmTimeData::ValidateData() {
  if (cmbAttributes->currentIndex() < 0) {
    Inform(msgAttributeValueEmpty_);
    return false;
  }
  AttributeValue = cmbAttributes->currentText().toStdString();
  if (optUnitTime0->isChecked()) {
    const int unit = cmbUnitTime->currentIndex();
    if (unit < 0 || unit >= kUnitCount) {
      Inform(msgUnitTimeFixedEmpty_);
      return false;
    }
    UnitTimeIsFixed = true;
    UnitTimeFixed = unit;
    UnitTimeAttribute.clear();
    return true;
  }
  if (cmbAttributeUnitTime->currentIndex() < 0) {
    Inform(msgUnitTimeAttributeEmpty_);
    return false;
  }
  UnitTimeIsFixed = false;
  UnitTimeFixed = 0;
  UnitTimeAttribute = cmbAttributeUnitTime->currentText().toStdString();
  return true;
}

bool frmTimeData::CheckAndWrite() {
  if (!ValidateData()) return false;
  const Generator generator(state_.strPathData,
                            kit::DeploymentKeyFile(dialogs::CurrentUiServices(), windowTitle().toStdString(),
                                                   msgDeploymentKeyMade_));
  evalCode_ =
      generator.GetDueDynamicScript(AttributeValue, UnitTimeIsFixed, UnitTimeFixed, UnitTimeAttribute);
  return true;
}

void frmTimeData::Inform(const std::string& pText) const {
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(windowTitle().toStdString(), pText, ui::Icon::Information);
}

}  // namespace VireoDeadline
