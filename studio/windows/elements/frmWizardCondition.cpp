/*
 * Edits condition rows in a grid and turns them into a script on OK. The grid holds the only
 * lasting copy of the rows: adding, deleting, checking and generating each make a short-lived
 * ConditionWizard from the grid's current rows, and the two edits show the wizard's rows again
 * afterwards. The constructor builds the controls, connects them and loads the attribute list, so
 * the dialog is ready before it is shown.
 */
#include "frmWizardCondition.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <optional>
#include <utility>

#include "cAttributes.h"
#include "condition_grid.h"
#include "condition_wizard.h"
#include "dialog_settings.h"
#include "qt/diagram/colour_map.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

QToolButton* ToolButton(const char* name, QStyle::StandardPixmap picture, QWidget& parent, QRect geometry) {
  return dialogs::MakeToolButton(name, parent, geometry, parent.style()->standardIcon(picture));
}

}  // namespace

// Both arguments are moved into members before the body runs, because the load at its end already
// reads the attributes.
frmWizardCondition::frmWizardCondition(std::shared_ptr<cAttributes> pAttributes, std::string pScript,
                                       QWidget* pParent)
    : FrameDialog("frmWizardCondition", "Condition Wizard", QSize(557, 299),
                  dialogs::FrameDialog::Options{.languageReportsErrors = true}, pParent),
      pubScript(std::move(pScript)),
      pubAttributes_(std::move(pAttributes)) {
  BuildControls();
  Connect();
  Form_Load();
}

frmWizardCondition::~frmWizardCondition() = default;

void frmWizardCondition::BuildControls() {
  panelButtons_ = MakeControl<QFrame>("panelButtons", *this, QRect(0, 20, 557, 25));
  cmdNew_ = ToolButton("cmdNew", QStyle::SP_FileIcon, *panelButtons_, QRect(2, 1, 22, 22));
  cmdDelete_ = ToolButton("cmdDelete", QStyle::SP_TrashIcon, *panelButtons_, QRect(25, 1, 22, 22));
  panelConditions_ = MakeControl<QFrame>("panelConditions", *this, QRect(2, 46, 552, 222));
  panelConditions_->setFrameShape(QFrame::StyledPanel);
  // The heading spans the grid, so that a longer text of another language shows whole.
  lblConditions_ = MakeControl<QLabel>("lblConditions", *panelConditions_, QRect(8, 2, 536, 19));
  lblConditions_->setText("Conditions");
  lblConditions_->setAutoFillBackground(true);
  dtConditions_ = new ConditionGrid("dtConditions", panelConditions_);
  dtConditions_->setGeometry(8, 20, 536, 193);
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(373, 269, 90, 27));
  cmdOk_->setText("&Ok");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(463, 269, 90, 27));
  cmdCancel_->setText("&Cancel");
  // Enter belongs to the grid's editors: it never presses a button by default.
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->setAutoDefault(false);
}

void frmWizardCondition::Connect() {
  connect(cmdNew_, &QToolButton::clicked, this, &frmWizardCondition::NewCondition);
  connect(cmdDelete_, &QToolButton::clicked, this, &frmWizardCondition::DeleteCondition);
  // The grid offers plain callbacks here, not signals, so a second assignment would replace the
  // first. Both lead to the same methods as the tool buttons.
  dtConditions_->insertPressed = [this] { NewCondition(); };
  dtConditions_->deletePressed = [this] { DeleteCondition(); };
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
}

// The colours are only decoration and report their own errors, so a failure there does not keep
// the attribute list from being filled. An error in the list is passed on to the caller.
void frmWizardCondition::LoadData() {
  ColourTicks();
  FillAttributes();
}

// The two messages belong to no widget, so their strings are handed over by address. They start
// empty, and nothing else in this class gives them a text.
std::vector<TextItem> frmWizardCondition::TextItems() {
  return {{TextKind::Text, "cmdOk"},
          {TextKind::Text, "cmdCancel"},
          {TextKind::ToolTip, "cmdNew"},
          {TextKind::Text, "lblConditions"},
          {TextKind::ToolTip, "cmdDelete"},
          {TextKind::Headings, "dtConditions"},
          {TextKind::Message, "MsgConditionIncomplete", &msgConditionIncomplete_},
          {TextKind::Message, "MsgConditionIsNumeric", &msgConditionIsNumeric_}};
}

std::vector<ColourItem> frmWizardCondition::ColourItems() {
  return {{SkinColour::Font, "cmdOk"},           {SkinColour::Font, "cmdCancel"},
          {SkinColour::Font, "lblConditions"},   {SkinColour::Font, "dtConditions"},
          {SkinColour::Toolbar, "cmdNew"},       {SkinColour::Toolbar, "cmdDelete"},
          {SkinColour::Toolbar, "panelButtons"}, {SkinColour::Tab, "lblConditions"},
          {SkinColour::Tab, "panelConditions"},  {SkinColour::Tab, "dtConditions"},
          {SkinColour::Button, "cmdOk"},         {SkinColour::Button, "cmdCancel"}};
}

void frmWizardCondition::ColourTicks() {
  Reporting("ChangeSettings", false, [&] {
    const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
    // Without stored colours, or with a negative tab colour, the tick cells keep the background
    // they have.
    if (colours && colours->tab >= 0)
      dtConditions_->SetTickBack(diagram_view::ToQColor(colours->tab, dtConditions_->palette()));
  });
}

void frmWizardCondition::FillAttributes() {
  Raising("FillAttributes", [&] {
    // The list belongs to the attribute column as a whole, so rows added later offer it too. The
    // pointer is null when the opener gave no attributes.
    dtConditions_->SetValueList(kAttributeId, ConditionWizard::AttributeList(pubAttributes_.get()));
  });
}

void frmWizardCondition::NewCondition() {
  Reporting("NewCondition", true, [&] {
    ConditionWizard wizard(dtConditions_->Rows());
    const int row = wizard.NewCondition();
    // The grid is refilled only once the wizard has finished, so an error in the wizard skips this
    // step.
    dtConditions_->ShowRows(wizard.Rows());
    // The new row can become current only after ShowRows has put it in the grid. Rows count from
    // zero: appended to two rows, it is row 2.
    dtConditions_->setCurrentCell(row, kAttributeId);
  });
}

void frmWizardCondition::DeleteCondition() {
  Reporting("DeleteCondition", true, [&] {
    const int row = dtConditions_->FirstSelectedRow();
    // With no row selected the grid is left untouched.
    if (row < 0) return;
    ConditionWizard wizard(dtConditions_->Rows());
    // The row is removed through the wizard and not directly in the grid, because the rows that
    // stay may need their logic operator changed.
    wizard.DeleteCondition(row);
    dtConditions_->ShowRows(wizard.Rows());
  });
}

// Every key but the numeric one gets the text for an incomplete condition, so a new kind of
// refusal needs its own case here. The reference points into the dialog and must not outlive it.
const std::string& frmWizardCondition::Message(const std::string& pKey) const {
  return pKey == "MsgConditionIsNumeric" ? msgConditionIsNumeric_ : msgConditionIncomplete_;
}

bool frmWizardCondition::Validate() {
  return Raising("Validate", [&] {
    // An empty result means that the rows are accepted. Otherwise the refusal carries both the key
    // of its message and the cell at fault.
    const std::optional<ConditionRefusal> refusal = ConditionWizard(dtConditions_->Rows()).Validate();
    if (!refusal) return true;
    dialogs::InformRefusal(*this, Message(refusal->messageKey), *dtConditions_);
    dtConditions_->setCurrentCell(refusal->row, refusal->column);
    return false;
  });
}

bool frmWizardCondition::CheckAndWrite() {
  if (!Validate()) return false;
  // Rows that are refused never get here, so pubScript then stays as it was. The old script goes
  // in as the argument because it is also the result for an empty grid.
  pubScript = ConditionWizard(dtConditions_->Rows()).GenerateScript(pubScript);
  return true;
}

}  // namespace VireoStudio
