/*
 * Shows a distribution definition as a method list beside one tab page per method, and writes the
 * user's entries back when OK passes the check. The position in the list, the index of the page
 * and the stored method number are the same number, so the three orders must agree. FillData reads
 * the definition into a DistributionValues and from there into the fields; Shown collects the
 * fields into such a value again, and CheckAndWrite checks it before writing. While
 * firstActivation_ is set, the list and the tabs do not follow each other.
 */
#include "frmDistributions.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "decimal_field.h"
#include "definitions/General.h"
#include "definitions/cDistributions.h"
#include "dialog_ui.h"

namespace VireoWidgets {

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// A decimal field within the limits of a distribution parameter.
class NumericField : public dialogs::DecimalField {
 public:
  // The number of decimals is set before the range and the start value because QDoubleSpinBox
  // rounds both to the decimals in force, which are 2 by default.
  explicit NumericField(QWidget* pParent) : dialogs::DecimalField(pParent) {
    setDecimals(15);
    setRange(DistributionValues::kLowest, DistributionValues::kHighest);
    setValue(DistributionValues::kStart);
  }
};

// The labels that ColourItems colours. Except for "lblMethod", the names must match those given to
// the fields in AddPages.
const char* const kLabels[] = {"lblAverageNormalValue",
                               "lblAverageValueExponential",
                               "lblDesviacionMediaNormal",
                               "lblMaxValueUniform",
                               "lblMethod",
                               "lblMinValueUniform",
                               "lblTimeDurationFixed"};

}  // namespace

frmDistributions::frmDistributions(QWidget* pParent)
    : MethodDialog("frmDistributions", "Distributions", pParent) {
  // The pages are built before the signals are connected, since the first tab added to a
  // QTabWidget already emits currentChanged.
  AddPages();
  connect(cmbMethods, &QComboBox::currentIndexChanged, this, &frmDistributions::MethodChanged);
  connect(ssTabMethods, &QTabWidget::currentChanged, this, &frmDistributions::MethodChanged);
  connect(cmdOk, &QPushButton::clicked, this, &frmDistributions::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmDistributions::Cancel);
  // The method names come with the common texts, loaded before the dialog's own.
  Reporting("Form_Load", false,
            [&] { Raising("ChangeLanguage", [] { General::ChangeLanguageUnitsAndDescriptions(); }); });
  // Called from this constructor's body because virtual calls made there reach this class's
  // overrides, which they would not do from a base constructor.
  Form_Load();
}

// The order of the calls fixes the page indexes: Fixed 0, Normal 1, Uniform 2, Exponential 3.
// General::DistributionTexts must list the methods in the same order, as MethodChanged uses one
// index for both.
void frmDistributions::AddPages() {
  const auto page = [&](const char* key, const char* caption,
                        std::initializer_list<dialogs::MethodField> fields) {
    return dialogs::AddMethodPage(*ssTabMethods, key, caption, fields,
                                  [](QWidget& on) { return new NumericField(&on); });
  };
  // The cast down from QWidget holds because the factory above makes each control a NumericField.
  const auto field = [](QWidget* control) { return static_cast<QDoubleSpinBox*>(control); };
  pvMeanFixed = field(page("Fixed", "Fixed", {{"pvMeanFixed", "Mean Value", "lblTimeDurationFixed"}})[0]);
  // The controls come back in the order of the field list, so normal[0] is the mean and normal[1]
  // the deviation.
  const auto normal = page("Normal", "Normal Distribution",
                           {{"pvMeanNormalValue", "Mean Value", "lblAverageNormalValue"},
                            {"pvDesviationNormalValue", "Standard Deviation", "lblDesviacionMediaNormal"}});
  pvMeanNormalValue = field(normal[0]);
  pvDesviationNormalValue = field(normal[1]);
  const auto uniform = page("Uniform", "Uniform Distribution",
                            {{"pvMinValueUniform", "Min Value", "lblMinValueUniform"},
                             {"pvMaxValueUniform", "Max Value", "lblMaxValueUniform"}});
  pvMinValueUniform = field(uniform[0]);
  pvMaxValueUniform = field(uniform[1]);
  pvMeanValueExponential =
      field(page("Exponential", "Exponential Distribution",
                 {{"pvMeanValueExponential", "Mean Value", "lblAverageValueExponential"}})[0]);
}

std::vector<TextItem> frmDistributions::TextItems() {
  std::vector<TextItem> items;
  for (const char* name :
       {"lblMethod", "lblTimeDurationFixed", "lblDesviacionMediaNormal", "lblMinValueUniform",
        "lblMaxValueUniform", "lblAverageNormalValue", "lblAverageValueExponential", "cmdOk", "cmdCancel"})
    items.push_back({TextKind::Text, name});
  items.push_back({TextKind::Tabs, "ssTabMethods"});
  // Passes the address of msgMinMax_, the text that CheckAndWrite shows when it refuses the
  // values.
  items.push_back({TextKind::Message, "MsgMinMax", &msgMinMax_});
  return items;
}

std::vector<ColourItem> frmDistributions::ColourItems() {
  std::vector<ColourItem> items;
  // Two colours for nine names give 18 entries; the two buttons add four more, 22 in all.
  for (SkinColour colour : {SkinColour::Font, SkinColour::Tab}) {
    for (const char* name : {"panelMethods", "ssTabMethods"}) items.push_back({colour, name});
    for (const char* name : kLabels) items.push_back({colour, name});
  }
  for (SkinColour colour : {SkinColour::Font, SkinColour::Button})
    for (const char* name : {"cmdOk", "cmdCancel"}) items.push_back({colour, name});
  return items;
}

// Needs oDistributions to be set. The definition is read before any control changes, so an error
// in reading leaves the dialog as it was.
void frmDistributions::FillData() {
  Raising("FillData", [&] {
    const DistributionValues values = LoadDistribution(*oDistributions);
    // Clearing the list emits index -1 and adding the first name emits 0; with the flag set,
    // MethodChanged ignores both.
    firstActivation_ = true;
    cmbMethods->clear();
    for (const std::string& name : General::DistributionTexts)
      cmbMethods->addItem(QString::fromStdString(name));
    for (size_t i = 0; i < values.fields.size(); ++i)
      Field(static_cast<DistributionField>(i)).setValue(values.fields[i]);
    cmbMethods->setCurrentIndex(values.method);
    firstActivation_ = false;
    // Called directly because the change of index above was ignored. A stored method 2, for
    // example, brings up the Uniform page here.
    MethodChanged(cmbMethods->currentIndex());
  });
}

void frmDistributions::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  // The flag is already off when the caller ran FillData itself, so showing the window does not
  // read the definition twice or overwrite entries. If filling fails, the flag stays set and the
  // next showing tries again.
  if (firstActivation_) Reporting("Form_Activate", true, [&] { FillData(); });
}

// Receives the signals of both the list and the tabs. The blockers keep the two setCurrentIndex
// calls from calling it again, and a position of -1, sent when nothing is selected, changes
// nothing.
void frmDistributions::MethodChanged(int pPosition) {
  if (firstActivation_ || pPosition < 0) return;
  const QSignalBlocker list(cmbMethods);
  const QSignalBlocker tabs(ssTabMethods);
  cmbMethods->setCurrentIndex(pPosition);
  ssTabMethods->setCurrentIndex(pPosition);
}

// The array must follow the order of DistributionField, since FillData and Shown cast a plain
// index to it: index 3, for example, must be the uniform minimum.
QDoubleSpinBox& frmDistributions::Field(DistributionField pField) const {
  QDoubleSpinBox* const fields[] = {pvMeanFixed,       pvMeanNormalValue, pvDesviationNormalValue,
                                    pvMinValueUniform, pvMaxValueUniform, pvMeanValueExponential};
  return *fields[static_cast<size_t>(pField)];
}

// Collects the fields of all pages, not just of the one in view; `method` tells which of them
// count.
DistributionValues frmDistributions::Shown() const {
  DistributionValues values;
  values.method = cmbMethods->currentIndex();
  for (size_t i = 0; i < values.fields.size(); ++i) {
    QDoubleSpinBox& field = Field(static_cast<DistributionField>(i));
    // Takes in text still being typed, which value() might not reflect yet.
    field.interpretText();
    values.fields[i] = field.value();
  }
  return values;
}

// A refusal tells the user, points at the field concerned and answers false before anything is
// written, so oDistributions keeps its old content.
bool frmDistributions::CheckAndWrite() {
  const DistributionValues values = Shown();
  if (const std::optional<DistributionRefusal> refusal =
          Raising("Validate", [&] { return CheckDistribution(values); })) {
    dialogs::InformRefusal(*this, msgMinMax_, Field(refusal->field));
    return false;
  }
  WriteDistribution(*oDistributions, values);
  return true;
}

}  // namespace VireoWidgets
