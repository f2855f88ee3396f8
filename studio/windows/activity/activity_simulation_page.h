#pragma once

#include <array>
#include <string>

#include "activity_page.h"
#include "simulation_editing.h"

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cSimulation;

namespace VireoStudio {

// The "Simulation" page of the activity editor: in `ssTabSimulation` the general values
// (execution schedule, error level, generation method of an initial activity, priority, queue
// access), the durations and costs, and the tree of the process's resources, in which ticking a
// resource assigns it to the activity. The schedule, the distributions and the assignments reach
// the working activity while the editor is open; the other values on OK.
class ActivitySimulationPage : public ActivityPage {
 public:
  explicit ActivitySimulationPage(ActivityEditorState& pState, QWidget* pParent = nullptr);

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void KeepLoaded() override;
  void Store() override;

 private:
  void BuildGeneral(QWidget& pPage);
  void BuildCost(QWidget& pPage);
  void BuildResources(QWidget& pPage);
  void Connect();

  void FillResources();
  void AddNodes(QTreeWidgetItem* pParent, const std::vector<ResourceNode>& pNodes);
  void FillSimulation();
  void ShowValues(const SimulationValues& pValues);
  SimulationValues ShownValues() const;
  void TickAssignments(cSimulation& pSimulation);

  void EditDistribution(bool pGeneration);
  void EditExecutionSchedule();
  void ResourceTicked(QTreeWidgetItem* pNode);
  void ResourceSelected(QTreeWidgetItem* pNode);
  void AssignParticipation();
  void ShowFigures(QTreeWidgetItem* pNode);

  QTabWidget* ssTabSimulation;
  QGroupBox* fraSchedule;
  QPushButton* cmdExecutionSchedule;
  QLabel* lblExecutionSchedule;
  QSpinBox* pvErrorLevel;
  QGroupBox* fraGenerationMethod;
  QLineEdit* txtGenerationMethod;
  QPushButton* cmdGenerationMethod;
  QComboBox* cmbUnitGenerationMethod;
  QSpinBox* pvPriority;
  std::array<QRadioButton*, 3> optQueue;
  QDoubleSpinBox* pvDurationStartUp;
  QDoubleSpinBox* pvCostStartUp;
  QComboBox* cmbDurationUnitStartUp;
  QLineEdit* txtDurationMethod;
  QPushButton* cmdDurationMethod;
  QDoubleSpinBox* pvCostProcessing;
  QComboBox* cmbDurationUnitProcessing;
  QDoubleSpinBox* pvDurationOthers;
  QDoubleSpinBox* pvCostOthers;
  QDoubleSpinBox* pvCostOfMaterials;
  QComboBox* cmbDurationUnitOthers;
  QTreeWidget* treeResources;
  QGroupBox* fraUse;
  QDoubleSpinBox* pvQuantity;
  QDoubleSpinBox* pvParticipation;
  QPushButton* cmdAssignParticipation;
  // What the fields showed once the editor had loaded.
  SimulationValues loaded_;
};

}  // namespace VireoStudio
