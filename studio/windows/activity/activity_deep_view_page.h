#pragma once

#include <array>
#include <optional>
#include <vector>

#include "activity_page.h"
#include "monitoring_values.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;

namespace VireoStudio {

// The "DeepView" page of the activity editor: the activity's monitoring, an analysis by time and
// one by number of instances. Each has its switch (`chkTimeEnabled`, `chkInstancesEnabled`) and
// its frames, enabled only while the switch is ticked: the estimated value (with its time unit
// for the time analysis) and the normal, warning and danger bounds, each absolute or a
// percentage. A switched-off analysis loads nothing; on OK it writes only its switch, keeping
// what is stored. An initial activity's monitoring is never written.
class ActivityDeepViewPage : public ActivityPage {
 public:
  explicit ActivityDeepViewPage(ActivityEditorState& pState, QWidget* pParent = nullptr);

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void Shown() override;
  void KeepLoaded() override;
  void Store() override;

  // Enables or disables the frames of the time analysis, and of the instances analysis.
  void EnableTimeMonitoring(bool pEnabled);
  void EnableInstancesMonitoring(bool pEnabled);

  // The controls of one analysis; the instances analysis has no unit list.
  struct AnalysisControls {
    QCheckBox* enabled = nullptr;
    QGroupBox* frame = nullptr;
    QDoubleSpinBox* value = nullptr;
    QComboBox* unit = nullptr;
    QGroupBox* controlValues = nullptr;
    std::array<QDoubleSpinBox*, 3> bounds{};
    std::array<QCheckBox*, 3> percentages{};
  };

 private:
  AnalysisControls& Controls(MonitoringKind pKind) {
    return pKind == MonitoringKind::Time ? time_ : instances_;
  }
  void Enable(MonitoringKind pKind, bool pEnabled);
  void Load(MonitoringKind pKind);
  // The analysis the controls show, none while its switch is unticked.
  std::optional<MonitoringAnalysis> Edited(MonitoringKind pKind);

  AnalysisControls time_;
  AnalysisControls instances_;
  // The time and the instances analyses the controls showed once the editor had loaded.
  std::optional<MonitoringAnalysis> loadedTime_;
  std::optional<MonitoringAnalysis> loadedInstances_;
};

}  // namespace VireoStudio
