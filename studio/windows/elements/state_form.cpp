#include "state_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <variant>

#include "General.h"
#include "activity_page.h"
#include "cConditions.h"
#include "cell_button.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "combo_description_controls.h"
#include "condition_form.h"
#include "description_editor.h"
#include "extended_properties_tab.h"
#include "frmEditCondition.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr int kPageWidth = 456;
constexpr int kPageHeight = 272;
constexpr int kLastUnitTime = 6;

QLabel* Label(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* label = MakeControl<QLabel>(pName, pParent, pGeometry);
  label->setText(pCaption);
  return label;
}

// What a quantity or a cost box takes as it is typed: up to twelve digits with at most one
// decimal point, "." or ",", and no sign; the load box the same up to 100, being a percentage.
constexpr const char* kFigurePattern = "[0-9]{0,12}([.,][0-9]{0,10})?";
constexpr const char* kPercentagePattern = "(100([.,]0{0,10})?|[0-9]{0,2}([.,][0-9]{0,10})?)";

// A number box: the figure as text, so that what the user typed is read only on OK. A figure the
// document holds is shown as stored, also one the box would not take typed.
QLineEdit* NumberBox(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pPattern) {
  auto* box = MakeControl<QLineEdit>(pName, pParent, pGeometry);
  box->setAlignment(Qt::AlignRight);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(pPattern), box));
  return box;
}

QString FigureText(double pValue) { return QString::fromStdString(com::DoubleToText(pValue)); }

}  // namespace

StateForm::StateForm(std::unique_ptr<StateEditorCore> pCore, const QString& pCaption,
                     const QString& pLanguageCaption, Options pOptions, QWidget* pParent)
    : FrameDialog(pCore->FormName(), pCaption, QSize(470, 358), pOptions, pParent),
      core_(std::move(pCore)),
      chooser_(this) {
  ssTabProperties_ = MakeControl<QTabWidget>("ssTabProperties", *this, QRect(3, 22, 464, 300));
  BuildGeneral(AddTab("General", "General"), pLanguageCaption);
  BuildConditions(AddTab("Conditions", "Conditions"));
  BuildSimulation(AddTab("Simulation", "Simulation"));
  extendedProperties_ = new ExtendedPropertiesTab;
  const int extended = ssTabProperties_->addTab(extendedProperties_, "Extended Properties");
  ssTabProperties_->tabBar()->setTabData(extended, QString("ExtendedProperties"));
  auto* cmdOk = MakeControl<QPushButton>("cmdOk", *this, QRect(width() - 176, 327, 85, 25));
  cmdOk->setText("&Ok");
  auto* cmdCancel = MakeControl<QPushButton>("cmdCancel", *this, QRect(width() - 89, 327, 85, 25));
  cmdCancel->setText("&Cancel");
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &FrameDialog::reject);
  Connect();
  Form_Load();
}

StateForm::~StateForm() = default;

QWidget& StateForm::AddTab(const char* pKey, const char* pCaption) {
  auto* page = new QWidget;
  page->setObjectName(QString("page") + pKey);
  page->resize(kPageWidth, kPageHeight);
  const int index = ssTabProperties_->addTab(page, pCaption);
  ssTabProperties_->tabBar()->setTabData(index, QString(pKey));
  return *page;
}

void StateForm::BuildGeneral(QWidget& pPage, const QString& pLanguageCaption) {
  Label("lblId", pPage, QRect(9, 6, 187, 17), "Id");
  txtId_ = MakeControl<QLineEdit>("txtId", pPage, QRect(9, 24, 187, 21));
  txtId_->setReadOnly(true);
  Label("lblLanguage", pPage, QRect(9, 52, 211, 17), "")->setText(pLanguageCaption);
  cmbDescriptionLanguages_ = MakeControl<QComboBox>("cmbDescriptionLanguages", pPage, QRect(9, 70, 186, 21));
  const QIcon flag = style()->standardIcon(QStyle::SP_DialogApplyButton);
  cmdSetAsDefault_ = dialogs::MakeToolButton("cmdSetAsDefault", pPage, QRect(195, 70, 24, 21), flag);
  cmdSetAsDefault_->setAutoRaise(false);
  Label("lblDescription", pPage, QRect(9, 96, 438, 17), "Description");
  rtfDescription_ = MakeControl<QTextEdit>("rtfDescription", pPage, QRect(9, 114, 438, 150));
  rtfDescription_->setAcceptRichText(false);
  descriptionControls_ = std::make_unique<ComboDescriptionControls>(
      *cmbDescriptionLanguages_, *rtfDescription_, *cmdSetAsDefault_, flag);
}

void StateForm::BuildConditions(QWidget& pPage) {
  Label("lblLanguageCondition", pPage, QRect(9, 6, 187, 17), "Languages");
  cmbConditionLanguages_ = MakeControl<QComboBox>("cmbConditionLanguages", pPage, QRect(9, 24, 186, 21));
  Label("lblConditions", pPage, QRect(9, 52, 187, 17), "Conditions");
  dtConditions_ = MakeGrid("dtConditions", pPage, QRect(9, 70, 438, 194), {"Id", "Description"});
}

void StateForm::BuildSimulation(QWidget& pPage) {
  auto* capacity = MakeControl<QGroupBox>("fraCapacity", pPage, QRect(9, 6, 438, 90));
  capacity->setTitle("Capacity of Storage");
  Label("lblQuantity", *capacity, QRect(10, 26, 200, 17), "Quantity (0 Unlimited)");
  pvQuantity_ = NumberBox("pvQuantity", *capacity, QRect(220, 24, 100, 21), kFigurePattern);
  Label("lblLoad", *capacity, QRect(10, 56, 200, 17), "Load");
  pvLoad_ = NumberBox("pvLoad", *capacity, QRect(220, 54, 100, 21), kPercentagePattern);
  Label("lblPercentage", *capacity, QRect(325, 56, 20, 17), "%");
  auto* cost = MakeControl<QGroupBox>("fraCost", pPage, QRect(9, 106, 438, 60));
  cost->setTitle("Cost");
  pvCost_ = NumberBox("pvCost", *cost, QRect(10, 26, 100, 21), kFigurePattern);
  Label("lblBy", *cost, QRect(115, 28, 10, 17), "/");
  cmbUnitTime_ = MakeControl<QComboBox>("cmbUnitTime", *cost, QRect(130, 26, 150, 21));
}

void StateForm::Connect() {
  connect(cmbDescriptionLanguages_, &QComboBox::currentIndexChanged, this,
          [this] { Handle("cmbDescriptionLanguages_Change", [&] { Description().LanguageChanged(); }); });
  connect(rtfDescription_, &QTextEdit::textChanged, this,
          [this] { Handle("rtfDescription_Change", [&] { Description().TextChanged(); }); });
  connect(cmdSetAsDefault_, &QToolButton::clicked, this, &StateForm::SetLanguageAsDefault);
  connect(cmbConditionLanguages_, &QComboBox::currentIndexChanged, this, [this] {
    if (!bLoading_) Handle("cmbConditionLanguages_Change", [&] { ChangeConditionsDescriptionLanguage(); });
  });
  connect(dtConditions_, &QTableWidget::cellDoubleClicked, this,
          [this] { Handle("dtConditions_LfDblClick", [&] { EditCondition(); }); });
}

void StateForm::SetLanguageAsDefault() {
  Handle("cmdSetAsDefault_Click", [&] { Description().SetDefaultForDisplay(); });
}

model::DescriptionEditor& StateForm::Description() {
  if (!description_) com::Raise(com::kObjectNotSet);
  return *description_;
}

std::string StateForm::ConditionLanguage() const { return ShownLanguage(*cmbConditionLanguages_); }

// The load stops at its first error, which the frame reports.
void StateForm::LoadData() {
  QPalette palette = txtId_->palette();
  palette.setColor(QPalette::Base, ssTabProperties_->palette().color(QPalette::Window));
  txtId_->setPalette(palette);
  {
    const QScopedValueRollback<bool> loading(bLoading_, true);
    core_->Load();
    FillLanguages();
    FillConditions();
    BindExtendedProperties();
    FillUnitList(*cmbUnitTime_, General::UnitTimeNames, kLastUnitTime);
  }
  txtId_->setText(QString::number(core_->ShownId()));
  {
    const QSignalBlocker blocker(cmbConditionLanguages_);
    cmbConditionLanguages_->setCurrentIndex(cmbConditionLanguages_->count() > 0 ? 0 : -1);
  }
  ChangeConditionsDescriptionLanguage();
  ShowSimulation();
}

// The description block and the condition languages: the document's language ids in order.
void StateForm::FillLanguages() {
  const SubProcessEditing& request = core_->Request();
  description_ = std::make_unique<model::DescriptionEditor>(
      core_->FormName(), *descriptionControls_, request.oEntityDescription, request.oDocLanguages);
  description_->Load();
  const QSignalBlocker blocker(cmbConditionLanguages_);
  FillLanguageCombo(*cmbConditionLanguages_, request.oDocLanguages, false);
}

void StateForm::BindExtendedProperties() {
  const SubProcessEditing& request = core_->Request();
  extendedProperties_->Bind(EditorContext(
                                core_->FormName(), [this] { return core_->ExtendedPropertiesXML(); },
                                request.oDocLanguages, request.oAttributes, windowTitle().toStdString()),
                            chooser_);
}

void StateForm::FillConditions() {
  const std::vector<StateConditionRow> rows = core_->Conditions(ConditionLanguage());
  dtConditions_->setUpdatesEnabled(false);
  dtConditions_->setRowCount(0);
  dtConditions_->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    dtConditions_->setItem(row, 0, new QTableWidgetItem(QString::number(rows[row].id)));
    dtConditions_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(rows[row].description)));
    dialogs::AddCellButton(*dtConditions_, row, 1, "cmdCondition",
                           [this] { Handle("dtConditions_ClickCellButton", [&] { EditCondition(); }); });
  }
  dtConditions_->setUpdatesEnabled(true);
}

// Only the description column changes: the rows keep their ids and their order.
void StateForm::ChangeConditionsDescriptionLanguage() {
  const std::string language = ConditionLanguage();
  dtConditions_->setUpdatesEnabled(false);
  for (int row = 0; row < dtConditions_->rowCount(); ++row) {
    const int32_t id = com::ToLong(dtConditions_->item(row, 0)->text().toStdString());
    dtConditions_->item(row, 1)->setText(QString::fromStdString(core_->ConditionDescription(id, language)));
  }
  dtConditions_->setUpdatesEnabled(true);
}

void StateForm::EditCondition() {
  Raising("EditCondition", [&] {
    const int row = dtConditions_->currentRow();
    if (row < 0) return;
    const int32_t id = com::ToLong(dtConditions_->item(row, 0)->text().toStdString());
    const SubProcessEditing& request = core_->Request();
    frmEditCondition editor(core_->WorkingConditions(), request.oDocLanguages.cloneNode(true),
                            request.oAttributes, id, this);
    editor.exec();
    if (editor.Cancelado()) return;
    const std::string text = core_->ConditionDescription(editor.ConditionId(), ConditionLanguage());
    dtConditions_->item(row, 1)->setText(QString::fromStdString(text));
  });
}

void StateForm::ShowSimulation() {
  const StateSimulationFigures figures = core_->Simulation();
  pvQuantity_->setText(FigureText(figures.quantity));
  pvLoad_->setText(FigureText(figures.load));
  pvCost_->setText(FigureText(figures.cost));
  cmbUnitTime_->setCurrentIndex(figures.unit && *figures.unit <= kLastUnitTime ? *figures.unit : -1);
}

// The description is kept first; then every number box is read, and only when all of them hold
// numbers do the working copies go into the process.
bool StateForm::CheckAndWrite() {
  if (description_) core_->SetEntityDescription(description_->Accept());
  if (!ValidateData()) return false;
  const auto parsed = ParseSimulation({pvLoad_->text().toStdString(), pvQuantity_->text().toStdString(),
                                       pvCost_->text().toStdString(), cmbUnitTime_->currentIndex()});
  if (const SimulationBox* bad = std::get_if<SimulationBox>(&parsed)) {
    ssTabProperties_->setCurrentIndex(2);
    RefuseNoNumber(*bad);
    return false;
  }
  core_->WriteBack(std::get<StateSimulationFigures>(parsed));
  return true;
}

// The box is named by the caption the user reads beside it: its label, or the cost's frame.
void StateForm::RefuseNoNumber(SimulationBox pBox) {
  QLineEdit* box = pvCost_;
  QString caption = findChild<QGroupBox*>("fraCost")->title();
  if (pBox != SimulationBox::Cost) {
    const bool load = pBox == SimulationBox::Load;
    box = load ? pvLoad_ : pvQuantity_;
    caption = findChild<QLabel*>(load ? "lblLoad" : "lblQuantity")->text();
  }
  std::string text = msgNoNumber_;
  General::ReplaceEvery(text, "%1", caption.toStdString());
  dialogs::InformRefusal(*this, text, *box);
}

SubProcessEditing StateForm::AllAnswers() const {
  SubProcessEditing answers = core_->Request();
  answers.Cancelado = Cancelado();
  return answers;
}

std::vector<TextItem> StateForm::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : {"cmdOk", "cmdCancel", "lblId", "lblDescription", "lblLanguage", "lblConditions",
                           "lblLanguageCondition", "fraCapacity", "lblQuantity", "lblLoad", "fraCost"})
    items.push_back({TextKind::Text, name});
  for (const char* name : {"cmdSetAsDefault", "cmdNewExtProp", "cmdEditExtProp", "cmdDeleteExtProp"})
    items.push_back({TextKind::ToolTip, name});
  items.push_back({TextKind::Tabs, "ssTabProperties"});
  items.push_back({TextKind::Headings, "dtConditions"});
  items.push_back({TextKind::Headings, "dtExtendedProperties"});
  items.push_back({TextKind::Message, "MsgNoNumber", &msgNoNumber_});
  return items;
}

std::vector<ColourItem> StateForm::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"cmdOk", "cmdCancel", "lblBy", "lblPercentage"})
    items.push_back({SkinColour::Font, name});
  for (const SkinColour colour : {SkinColour::Font, SkinColour::Tab})
    for (const char* name : {"cmdSetAsDefault", "ssTabProperties", "lblId", "lblDescription", "lblLanguage",
                             "lblConditions", "lblLanguageCondition", "dtConditions", "dtExtendedProperties",
                             "lblQuantity", "lblLoad", "fraCapacity", "fraCost"})
      items.push_back({colour, name});
  for (const char* name : {"panelExtendedProperties", "cmdDeleteExtProp", "cmdNewExtProp", "cmdEditExtProp"})
    items.push_back({SkinColour::Tab, name});
  items.push_back({SkinColour::Button, "cmdOk"});
  items.push_back({SkinColour::Button, "cmdCancel"});
  return items;
}

}  // namespace VireoStudio
