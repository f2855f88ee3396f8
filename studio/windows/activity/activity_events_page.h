#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activity_events.h"
#include "activity_page.h"
#include "dispatcher_host.h"

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace VireoStudio {

// The "Events" page of the activity editor: the activity's events and their dispatcher
// conditions as a two-level tree (`TreeEvents`), and beside it the details grid (`dtDetails`)
// listing the conditions of the selected event or the dispatchers of the selected condition.
// Six buttons, the grid's keys, double-clicks and cell buttons make, edit and delete
// conditions and dispatchers; every change goes straight into the working activity, so the
// page has nothing to store on OK.
class ActivityEventsPage : public ActivityPage {
 public:
  explicit ActivityEventsPage(ActivityEditorState& pState, QWidget* pParent = nullptr);
  ~ActivityEventsPage() override;

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void Shown() override;

  // The chooser of the plug-in for a new dispatcher; the program's selector unless a caller
  // puts another in place.
  void SetDispatcherChooser(DispatcherChooser& pChooser) { chooser_ = &pChooser; }

  // Rebuilds the tree from the working events in the language the language list shows.
  void FillEvents();
  // Shows and enables the buttons for the selected node and the grid's selected row.
  void EnabledButtonsEvents();
  void NewCondition();
  void EditCondition();
  void DeleteCondition();
  void NewDispatcher();
  void EditDispatcher();
  void DeleteDispatcher();
  // Lists the conditions again in the chosen language, keeping the selected node and row.
  void ChangeDispatcherConditionsDescriptionLanguage();
  // The grid's selected row, -1 when none is.
  int GetRowDetailsSelected() const;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void buildControls();
  void connectControls();
  // The details of the node: its conditions, or its dispatchers (AfterSelChange).
  void showDetails(QTreeWidgetItem* pNode);
  // The grid's headings and the conditions' group caption as the language file gave them.
  void showTexts();
  void showGroup(DetailsGroup pGroup);
  void addConditionRow(const EventConditionRow& pRow);
  void addDispatcherRow(const DispatcherRow& pRow);
  // Puts the "..." button into the cell; a click makes the row current and edits it.
  void addCellButton(int pRow, int pColumn);
  void selectRow(int pRow);
  // The operation of the column's group: New, Edit or Delete of a condition or a dispatcher.
  void runForColumn(int pColumn, void (ActivityEventsPage::*pCondition)(),
                    void (ActivityEventsPage::*pDispatcher)());
  // Asks the question with Yes and No, No preselected; true on Yes.
  bool confirmed(const std::string& pQuestion) const;
  QTreeWidgetItem* findNode(const std::string& pKey) const;
  // The event type of the selected node (its own key, or its parent's for a condition node),
  // and the condition id of a selected condition node; 5 when the node is not of that level.
  std::string selectedEvent() const;
  int32_t selectedCondition() const;
  std::string cell(int pRow, int pColumn) const;
  ActivityEvents events() const;
  DispatcherHost host();

  QTreeWidget* TreeEvents_ = nullptr;
  QLabel* lblDetailsGroup_ = nullptr;
  QTableWidget* dtDetails_ = nullptr;
  QWidget* panelToolBar_ = nullptr;
  QComboBox* cmbDispatcherConditionLanguage_ = nullptr;
  QToolButton* cmdNewCondition_ = nullptr;
  QToolButton* cmdEditCondition_ = nullptr;
  QToolButton* cmdDeleteCondition_ = nullptr;
  QToolButton* cmdNewDispatcher_ = nullptr;
  QToolButton* cmdEditDispatcher_ = nullptr;
  QToolButton* cmdDeleteDispatcher_ = nullptr;

  // The captions of the two column groups and the headings of the columns shown, from the
  // language file; the id column has no heading.
  std::string groupConditions_ = "Conditions";
  std::string groupDispatchers_ = "Dispatchers";
  std::string headings_[kDispatcherIdColumn] = {"Id", "Description", "Type", "Interface", "Description"};
  // True while FillEvents rebuilds the tree: the grid's change handler does nothing.
  bool bFillingEvents_ = false;
  std::unique_ptr<DispatcherChooser> programChooser_;
  DispatcherChooser* chooser_ = nullptr;
};

}  // namespace VireoStudio
