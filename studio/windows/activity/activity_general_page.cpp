/*
 * Builds a page that edits an activity's description, execution type and priority, and writes them
 * back when the editor is accepted. The constructor creates the controls and then connects them;
 * Fill copies the shared state into them, and KeepLoaded notes what they show afterwards. Store
 * compares the controls with that note, so it must run after KeepLoaded. Description edits take
 * another way: the signal handlers pass them to the description editor made in Fill, whose result
 * goes back into the shared state.
 */
#include "activity_general_page.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include "cActivity.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "combo_description_controls.h"
#include "description_editor.h"
#include "node_wrapper.h"
#include "pictograms.h"
#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// These two values index optExecution_, so the array needs exactly the slots 0 and 1.
constexpr int kManual = 0;
constexpr int kAutomatic = 1;

// The pictures of the two execution types: a person works a manual activity, a gear an automatic one.
QIcon ExecutionPicture(int pType) {
  if (pType == kManual) return Drawn(Person);
  return Drawn([](QPainter& p) {
    p.setBrush(QColor(0, 128, 192));
    p.drawEllipse(QRectF(3, 3, 10, 10));
    // The white disc lies on the centre of the blue one, at 3 + 10/2 = 6 + 4/2 = 8, so a blue ring
    // 3 units wide remains.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
  });
}

}  // namespace

// Connect comes last because it uses the control pointers that the build steps set.
ActivityGeneralPage::ActivityGeneralPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageGeneral", pParent) {
  MakeControl<QLabel>("lblId", *this, QRect(9, 6, 187, 17))->setText("Id");
  txtId_ = MakeControl<QLineEdit>("txtId", *this, QRect(9, 24, 187, 21));
  txtId_->setReadOnly(true);
  BuildDescription();
  BuildExecution();
  Connect();
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types
// that are included above. Members die in reverse order of declaration, so description_ goes
// before the descriptionControls_ it was given.
ActivityGeneralPage::~ActivityGeneralPage() = default;

void ActivityGeneralPage::BuildDescription() {
  MakeControl<QLabel>("lblLanguage", *this, QRect(9, 52, 211, 17))->setText("Description Languages");
  cmbDescriptionLanguages_ = MakeControl<QComboBox>("cmbDescriptionLanguages", *this, QRect(9, 70, 186, 21));
  const QIcon flag = style()->standardIcon(QStyle::SP_DialogApplyButton);
  cmdSetAsDefault_ = dialogs::MakeToolButton("cmdSetAsDefault", *this, QRect(195, 70, 24, 21), flag);
  cmdSetAsDefault_->setAutoRaise(false);
  MakeControl<QLabel>("lblDescription", *this, QRect(9, 96, 540, 17))->setText("Description");
  rtfDescription_ = MakeControl<QTextEdit>("rtfDescription", *this, QRect(9, 114, 540, 110));
  // Pasted or dropped formatting is discarded, so the box takes in plain text.
  rtfDescription_->setAcceptRichText(false);
  descriptionControls_ = std::make_unique<ComboDescriptionControls>(
      *cmbDescriptionLanguages_, *rtfDescription_, *cmdSetAsDefault_, flag);
}

void ActivityGeneralPage::BuildExecution() {
  MakeControl<QLabel>("lblExecutionType", *this, QRect(9, 232, 260, 17))->setText("Execution type");
  auto* options = MakeControl<QFrame>("SSFrame10", *this, QRect(9, 250, 260, 70));
  options->setFrameShape(QFrame::StyledPanel);
  // Both radio buttons have this frame as parent, which is what makes Qt treat them as one
  // exclusive group.
  optExecution_[kManual] = MakeControl<QRadioButton>("optExecution0", *options, QRect(10, 10, 150, 20));
  optExecution_[kManual]->setText("Manual");
  optExecution_[kAutomatic] = MakeControl<QRadioButton>("optExecution1", *options, QRect(10, 38, 150, 20));
  optExecution_[kAutomatic]->setText("Automatic");
  auto* picture = MakeControl<QFrame>("SSFrame11", *options, QRect(190, 15, 42, 42));
  picture->setFrameShape(QFrame::StyledPanel);
  imgExecution_ = MakeControl<QLabel>("imgExecution", *picture, QRect(5, 5, 32, 32));
  imgExecution_->setAlignment(Qt::AlignCenter);
  lblPrioridad_ = MakeControl<QLabel>("lblPrioridad", *this, QRect(289, 232, 260, 17));
  lblPrioridad_->setText("Prioridad");
  cmbPrioridad_ = MakeControl<QComboBox>("cmbPrioridad", *this, QRect(289, 250, 186, 21));
}

void ActivityGeneralPage::Connect() {
  connect(cmbDescriptionLanguages_, &QComboBox::currentIndexChanged, this,
          [this] { Handle("cmbDescriptionLanguages_Change", [&] { Description().LanguageChanged(); }); });
  // QTextEdit emits textChanged for text set by code as well as for typing, so this handler can
  // also run while a description is being loaded.
  connect(rtfDescription_, &QTextEdit::textChanged, this,
          [this] { Handle("rtfDescription_Change", [&] { Description().TextChanged(); }); });
  connect(cmdSetAsDefault_, &QToolButton::clicked, this,
          [this] { Handle("cmdSetAsDefault_Click", [&] { Description().SetDefaultForDisplay(); }); });
  // Switching the type toggles both buttons, so ShowExecution runs for each of them. It reads the
  // buttons' state instead of the signal's argument, so the last run leaves the right picture.
  for (QRadioButton* option : optExecution_)
    connect(option, &QRadioButton::toggled, this, &ActivityGeneralPage::ShowExecution);
}

model::DescriptionEditor& ActivityGeneralPage::Description() {
  if (!description_) com::Raise(com::kObjectNotSet);
  return *description_;
}

void ActivityGeneralPage::ShowExecution() {
  // With neither option checked, this falls to the automatic picture.
  const int type = optExecution_[kManual]->isChecked() ? kManual : kAutomatic;
  imgExecution_->setPixmap(ExecutionPicture(type).pixmap(32, 32));
}

// The names must match those given to MakeControl in the build steps; renaming a control means
// changing it here and in ColourItems too.
std::vector<TextItem> ActivityGeneralPage::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : {"lblId", "lblDescription", "lblExecutionType", "lblLanguage", "lblPrioridad",
                           "optExecution0", "optExecution1"})
    items.push_back({TextKind::Text, name});
  items.push_back({TextKind::ToolTip, "cmdSetAsDefault"});
  return items;
}

std::vector<ColourItem> ActivityGeneralPage::ColourItems() {
  std::vector<ColourItem> items;
  // Two colours for eight controls give 16 items.
  for (const SkinColour colour : {SkinColour::Font, SkinColour::Tab})
    for (const char* name : {"lblId", "lblDescription", "lblExecutionType", "lblLanguage", "lblPrioridad",
                             "optExecution0", "optExecution1", "cmdSetAsDefault"})
      items.push_back({colour, name});
  return items;
}

void ActivityGeneralPage::Fill() {
  LoadStep([&] {
    // The editor is assigned before Load runs, so a signal raised during the load already finds it
    // through Description().
    description_ = std::make_unique<model::DescriptionEditor>(
        "frmEditActivity", *descriptionControls_, state_.oEntityDescription, state_.oDocLanguages);
    description_->Load();
  });
  LoadStep([&] { txtId_->setText(QString::number(model::Need(state_.oActivity).GetActId())); });
  LoadStep([&] {
    // A stored type other than "M" is shown as automatic. Showing it does not rewrite it, since
    // Store acts on a change of the option.
    const bool manual = model::Need(state_.oActivity).GetExecutionType() == "M";
    optExecution_[manual ? kManual : kAutomatic]->setChecked(true);
    // No toggled signal comes when the option was already checked, so the picture is set directly.
    ShowExecution();
  });
}

// Entries are appended without clearing the list, so a second call would double them. Call it
// before FillPriority, which selects by position in this list.
void ActivityGeneralPage::FillPriorityList(const std::vector<std::string>& pTexts) {
  for (size_t i = 0; i < pTexts.size(); ++i)
    cmbPrioridad_->addItem(QString::fromStdString(pTexts[i]), static_cast<int>(i) + 1);
  cmbPrioridad_->setCurrentIndex(kDefaultPriorityPosition);
}

void ActivityGeneralPage::FillPriority() {
  com::WithLocation(" frmEditActivity.FillPriority() ", [&] {
    if (const std::optional<int> position = PriorityPosition(model::Need(state_.oActivity).GetPriority()))
      cmbPrioridad_->setCurrentIndex(*position);
  });
}

// The manual option can be hidden while still checked, and the hidden priority list keeps its
// selection; Store reads both regardless of visibility.
void ActivityGeneralPage::ApplyLayout(const ActivityKindLayout& pLayout) {
  for (QRadioButton* option : optExecution_) option->setEnabled(pLayout.executionEnabled);
  optExecution_[kManual]->setVisible(pLayout.manualVisible);
  lblPrioridad_->setVisible(pLayout.priorityVisible);
  cmbPrioridad_->setVisible(pLayout.priorityVisible);
}

// Entry data starts at 1, so 0 cannot be mistaken for a listed priority.
int ActivityGeneralPage::ShownPriority() const {
  return cmbPrioridad_->currentIndex() < 0 ? 0 : cmbPrioridad_->currentData().toInt();
}

// The baseline is what the controls show, not what the activity holds. If an unusable stored
// priority leaves the entry with data 3 selected, 3 is noted here, and Store leaves the stored
// value alone unless another entry is chosen.
void ActivityGeneralPage::KeepLoaded() {
  loadedPriority_ = ShownPriority();
  loadedManual_ = optExecution_[kManual]->isChecked();
}

// The priority is checked for every kind, also when its list is hidden; a list without a
// selection has no priority to write and fails the OK. A priority or an execution type the
// user left as loaded stays as stored.
void ActivityGeneralPage::Store() {
  if (description_) state_.oEntityDescription = description_->Accept();
  cActivity& activity = model::Need(state_.oActivity);
  if (cmbPrioridad_->currentIndex() < 0) com::Raise(com::kTypeMismatch);
  if (ShownPriority() != loadedPriority_) activity.SetPriority(static_cast<int16_t>(ShownPriority()));
  const bool manual = optExecution_[kManual]->isChecked();
  if (manual != loadedManual_) activity.SetExecutionType(manual ? "M" : "A");
}

}  // namespace VireoStudio
