#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "com/event.h"
#include "task_list_editing.h"

class QTableWidget;
class QToolBar;
class cTasks;

namespace VireoStudio {
class SingleToolbarControl;
class TaskImages;
}  // namespace VireoStudio

// The task panel of a document window: one grid row per task of the process, with tools to add
// and delete tasks. Cells are never typed into: completion toggles on the status column, and
// every other edit goes through a small pop-up under the cell, after which the whole row is
// written to its task. Adding or deleting a task hands the document the task list, so the
// document can put the panel's list in place of its own.
class frmTasks : public QWidget {
 public:
  explicit frmTasks(QWidget* parent = nullptr);
  ~frmTasks() override;

  void ChangeLanguage();
  void ChangeSettings();
  // Rebuilds the grid from the task list and keeps it as the panel's list.
  void FillTasks(const std::shared_ptr<cTasks>& pTasks);

  std::shared_ptr<cTasks> oTasks;

  com::Event<> ActivateEvent;
  com::Event<std::shared_ptr<cTasks>> ActualizarTareasEvent;
  com::Event<bool> InformarCambioEvent;

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Connect();
  void FillRows();
  void AppendTask();
  void DeleteTask();
  void CompleteTask(int pRow);
  void DeCompleteTask();
  bool TaskIsComplete() const;
  void EditData();
  void SaveTasks();
  void ReportEdit();
  void EditDate();
  void EditPriority();
  void EditText();
  // Shows the row's values and its completion look in the grid.
  void ShowRow(int pRow);
  // Puts `popup` under the current cell; the text pop-up also takes the cell's width.
  void PlaceUnderCell(QWidget& popup, bool takeWidth) const;
  void RaiseActualizarTareas();

  QToolBar* oToolBarTasks_ = nullptr;
  QTableWidget* dtTasks_ = nullptr;
  std::unique_ptr<VireoStudio::SingleToolbarControl> toolbarControl_;
  std::unique_ptr<VireoStudio::TaskImages> imgIconos_;
  std::vector<VireoStudio::TaskRow> rows_;
  bool loading_ = true;
  bool changed_ = false;
};
