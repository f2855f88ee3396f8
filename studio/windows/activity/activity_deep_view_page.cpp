/*
 * Builds two monitoring columns with one routine and a table of names for each, then carries
 * values between their controls and the activity's cDeepView. Load and Edited mirror each other:
 * one puts a MonitoringAnalysis into the controls, the other makes one from them, and an empty
 * optional stands for a switched-off analysis. Fill has to give the unit list its entries before
 * Shown selects and loads; KeepLoaded then takes the baseline that Store compares with. A field
 * added to the analysis needs handling in both Load and Edited.
 */
#include "activity_deep_view_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <memory>
#include <string>

#include "General.h"
#include "cActivity.h"
#include "cDeepView.h"
#include "com/com_error.h"
#include "number_field.h"
#include "page_items.h"
#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

using dialogs::MakeControl;

namespace {

// The last code of the monitoring time units.
constexpr int kLastUnit = 6;

// The names of one analysis's controls and the design captions of its frames and labels.
struct AnalysisNames {
  const char* enabled;
  const char* frame;
  const char* frameCaption;
  const char* value;
  const char* estimated;
  const char* estimatedCaption;
  // Null for an analysis without a time unit; BuildAnalysis then makes no list, and the controls'
  // unit pointer stays null.
  const char* unit;
  const char* controlValues;
  // Index 0 is normal, 1 warning and 2 danger, here and in the next two arrays. kBoundCaptions and
  // the local arrays in Load and Edited follow the same order, so reordering one means reordering
  // all of them.
  std::array<const char*, 3> bounds;
  std::array<const char*, 3> percentages;
  std::array<const char*, 3> labels;
};

const AnalysisNames kTimeNames{
    "chkTimeEnabled",
    "fraTimeAnalisis",
    "Analisis by time",
    "pvValueTime",
    "lblEstimatedTime",
    "Estimated Time",
    "cmbUnitValueTime",
    "fraControlValuesTime",
    {"pvTimeNormalValue", "pvTimeWarningValue", "pvTimeDangerValue"},
    {"chkTimeNormalPercentage", "chkTimeWarningPercentage", "chkTimeDangerPercentage"},
    {"lblTimeNormalValue", "lblTimeWarningValue", "lblTimeDangerValue"}};

const AnalysisNames kInstancesNames{
    "chkInstancesEnabled",
    "fraInstancesAnalisis",
    "Analisis by instances",
    "pvValueInstances",
    "lblEstimatedInstances",
    "Estimated Instances",
    nullptr,
    "fraControlValuesInstances",
    {"pvInstancesNormalValue", "pvInstancesWarningValue", "pvInstancesDangerValue"},
    {"chkInstancesNormalType", "chkInstancesWarningType", "chkInstancesDangerType"},
    {"lblInstancesNormalValue", "lblInstancesWarningValue", "lblInstancesDangerValue"}};

const char* const kBoundCaptions[] = {"Normal Value <=", "Warning Value >", "Danger Value >"};

QLabel* MakeLabel(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* label = MakeControl<QLabel>(pName, pParent, pGeometry);
  label->setText(pCaption);
  return label;
}

QCheckBox* MakeCheck(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* check = MakeControl<QCheckBox>(pName, pParent, pGeometry);
  check->setText(pCaption);
  return check;
}

QGroupBox* MakeFrame(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* frame = MakeControl<QGroupBox>(pName, pParent, pGeometry);
  frame->setTitle(pCaption);
  return frame;
}

// The controls of one analysis in a column starting at `pLeft`; both frames start disabled,
// as the switch starts unticked.
ActivityDeepViewPage::AnalysisControls BuildAnalysis(QWidget& pPage, const AnalysisNames& pNames, int pLeft) {
  ActivityDeepViewPage::AnalysisControls controls;
  controls.enabled = MakeCheck(pNames.enabled, pPage, QRect(pLeft, 5, 200, 20), "Enabled");
  controls.frame = MakeFrame(pNames.frame, pPage, QRect(pLeft, 30, 270, 205), pNames.frameCaption);
  // The estimate's caption over its value and unit, so that it has the frame's width.
  MakeLabel(pNames.estimated, *controls.frame, QRect(10, 20, 250, 18), pNames.estimatedCaption);
  // The frame is the Qt parent and deletes the field; the returned struct holds plain pointers
  // that own nothing.
  controls.value = new NumberField(controls.frame);
  controls.value->setObjectName(pNames.value);
  controls.value->setGeometry(10, 40, 70, 22);
  // Load and Edited test this pointer before they use the unit, so an analysis gets a list just by
  // having a name for it in its table.
  if (pNames.unit)
    controls.unit = MakeControl<QComboBox>(pNames.unit, *controls.frame, QRect(86, 40, 120, 22));
  controls.controlValues =
      MakeFrame(pNames.controlValues, *controls.frame, QRect(10, 70, 250, 125), "Control Values");
  for (std::size_t i = 0; i < 3; ++i) {
    // The rows start at 22, 55 and 88. The last one ends at 110, inside the frame's height of 125.
    const int top = 22 + 33 * static_cast<int>(i);
    MakeLabel(pNames.labels[i], *controls.controlValues, QRect(10, top, 140, 20), kBoundCaptions[i]);
    controls.bounds[i] = new NumberField(controls.controlValues);
    controls.bounds[i]->setObjectName(pNames.bounds[i]);
    controls.bounds[i]->setGeometry(152, top, 56, 22);
    controls.percentages[i] =
        MakeCheck(pNames.percentages[i], *controls.controlValues, QRect(212, top, 36, 20), "%");
  }
  // Both frames are disabled explicitly. Qt keeps such a child disabled when its parent is enabled
  // again, which is why Enable has to switch the two together.
  controls.frame->setEnabled(false);
  controls.controlValues->setEnabled(false);
  return controls;
}

// The switches, frames and labels of both analyses: the controls whose captions the language
// texts give.
std::vector<const char*> CaptionedControls() {
  // The percentage boxes are left out, as their "%" is not a caption to translate; ColourItems
  // adds them for itself.
  std::vector<const char*> names;
  for (const AnalysisNames* analysis : {&kTimeNames, &kInstancesNames}) {
    for (const char* name :
         {analysis->enabled, analysis->frame, analysis->estimated, analysis->controlValues})
      names.push_back(name);
    names.insert(names.end(), analysis->labels.begin(), analysis->labels.end());
  }
  return names;
}

}  // namespace

ActivityDeepViewPage::ActivityDeepViewPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageDeepView", pParent),
      time_(BuildAnalysis(*this, kTimeNames, 5)),
      instances_(BuildAnalysis(*this, kInstancesNames, 285)) {
  // Connected once both columns exist. From here a tick, whether by the user or by setChecked in
  // Load, reaches Enable through these slots.
  connect(time_.enabled, &QCheckBox::toggled, this, &ActivityDeepViewPage::EnableTimeMonitoring);
  connect(instances_.enabled, &QCheckBox::toggled, this, &ActivityDeepViewPage::EnableInstancesMonitoring);
}

std::vector<dialogs::TextItem> ActivityDeepViewPage::TextItems() { return NamedTexts(CaptionedControls()); }

std::vector<dialogs::ColourItem> ActivityDeepViewPage::ColourItems() {
  std::vector<const char*> names = CaptionedControls();
  for (const AnalysisNames* analysis : {&kTimeNames, &kInstancesNames})
    names.insert(names.end(), analysis->percentages.begin(), analysis->percentages.end());
  return FontAndTabColours(names);
}

void ActivityDeepViewPage::Fill() {
  // The list is dereferenced without a test, which holds because kTimeNames names a unit control.
  LoadStep([&] { FillUnitList(*time_.unit, General::UnitTimeNames, kLastUnit); });
}

void ActivityDeepViewPage::Shown() {
  // Selects the first unit before loading, so a switched-off analysis or a refused unit leaves a
  // valid entry selected.
  LoadStep([&] { time_.unit->setCurrentIndex(0); });
  LoadStep([&] { Load(MonitoringKind::Time); });
  LoadStep([&] { Load(MonitoringKind::Instances); });
}

void ActivityDeepViewPage::KeepLoaded() {
  // The baseline is read back from the controls and not from the stored analysis. Any rounding or
  // limiting by the number fields is then already in it and does not look like a change by the
  // user.
  loadedTime_ = Edited(MonitoringKind::Time);
  loadedInstances_ = Edited(MonitoringKind::Instances);
}

// The monitoring of an initial activity is neither shown nor kept up: it stays as stored. An
// analysis the user left as loaded stays as stored too.
void ActivityDeepViewPage::Store() {
  if (state_.IsInitial()) return;
  // The shared pointer is kept for the whole loop, since both writes go through the object it
  // holds.
  const std::shared_ptr<cDeepView> deepView = model::Need(state_.oActivity).GetDeepView();
  for (const MonitoringKind kind : {MonitoringKind::Time, MonitoringKind::Instances}) {
    const std::optional<MonitoringAnalysis> edited = Edited(kind);
    // Empty optionals compare equal, so an analysis that was off and stays off is not written. One
    // that was loaded ticked and is now unticked compares an empty optional with a value, and the
    // empty one is passed on to be written.
    if (edited != (kind == MonitoringKind::Time ? loadedTime_ : loadedInstances_))
      WriteMonitoring(model::Need(deepView), kind, edited);
  }
}

void ActivityDeepViewPage::EnableTimeMonitoring(bool pEnabled) { Enable(MonitoringKind::Time, pEnabled); }

void ActivityDeepViewPage::EnableInstancesMonitoring(bool pEnabled) {
  Enable(MonitoringKind::Instances, pEnabled);
}

void ActivityDeepViewPage::Enable(MonitoringKind pKind, bool pEnabled) {
  AnalysisControls& controls = Controls(pKind);
  controls.frame->setEnabled(pEnabled);
  controls.controlValues->setEnabled(pEnabled);
}

// A switched-off analysis leaves the controls as they were made. A stored unit outside the list
// is refused after everything else has been shown, the list keeping its first unit.
void ActivityDeepViewPage::Load(MonitoringKind pKind) {
  const std::optional<MonitoringAnalysis> analysis =
      ReadMonitoring(model::Need(model::Need(state_.oActivity).GetDeepView()), pKind);
  if (!analysis) return;
  AnalysisControls& controls = Controls(pKind);
  // The toggled signal comes only when the tick changes. The direct call to Enable below covers a
  // box that was ticked already.
  controls.enabled->setChecked(true);
  Enable(pKind, true);
  controls.value->setValue(analysis->value);
  // Pointers to the three thresholds let one loop pair them with the controls by index.
  const MonitoringThreshold* bounds[] = {&analysis->normal, &analysis->warning, &analysis->danger};
  for (std::size_t i = 0; i < 3; ++i) {
    controls.bounds[i]->setValue(bounds[i]->value);
    controls.percentages[i]->setChecked(bounds[i]->percentage);
  }
  if (!controls.unit) return;
  // The unit serves directly as the list index. With 7 entries, 0 to 6 are accepted and 7 or -1 is
  // refused. The test is needed because setCurrentIndex reports no error for an index outside the
  // list.
  if (analysis->unitTime < 0 || analysis->unitTime >= controls.unit->count())
    throw com::ComError(
        com::kSubscriptOutOfRange,
        "The monitoring time unit " + std::to_string(analysis->unitTime) + " is not in the list");
  controls.unit->setCurrentIndex(analysis->unitTime);
}

std::optional<MonitoringAnalysis> ActivityDeepViewPage::Edited(MonitoringKind pKind) {
  const AnalysisControls& controls = Controls(pKind);
  // The fields are not read while the switch is off, so numbers left in the disabled controls
  // cannot count as a change.
  if (!controls.enabled->isChecked()) return std::nullopt;
  MonitoringAnalysis analysis;
  analysis.value = controls.value->value();
  if (controls.unit) analysis.unitTime = controls.unit->currentIndex();
  // Pointers into the local analysis, so the loop writes its thresholds in place. A ticked box
  // with 80 in the warning row gives a warning threshold of 80 marked as a percentage.
  MonitoringThreshold* bounds[] = {&analysis.normal, &analysis.warning, &analysis.danger};
  for (std::size_t i = 0; i < 3; ++i)
    *bounds[i] = {controls.bounds[i]->value(), controls.percentages[i]->isChecked()};
  return analysis;
}

}  // namespace VireoStudio
