#pragma once

#include <cstdint>
#include <vector>

#include "activity_page.h"
#include "due_editing.h"
#include "xml/xml.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace VireoStudio {

class WorkDaysGrid;

// The "Due" page of the activity editor: the due time with its unit and the work days of the
// week, each with its start and end. The grid is edited only while the due time is above 0;
// a time is entered in the time pop-up put over its cell. OK refuses a due time without a
// worked day, and a worked day without both times or ending before it starts.
class ActivityDuePage : public ActivityPage {
 public:
  explicit ActivityDuePage(ActivityEditorState& pState, QWidget* pParent = nullptr);

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void Shown() override;
  void KeepLoaded() override;
  bool ValidateData() override;
  void Store() override;

  // The grid row of the day, 0 when none holds it.
  int GetRowByDay(int32_t pDay) const;
  // The next worked row after `pRow` (from the first when -1), -1 when there is none.
  int GetNextRowChecked(int pRow) const;

 private:
  void FillUnitTimes();
  void FillWorkDays();
  int32_t DueTime() const;
  // The due time, the unit and the rows as they stand.
  DueShown ShownDue() const;
  bool WorkThisDay() const;
  // A grid action on the current cell: the mark toggles the day, a time of a worked day opens
  // the time pop-up; nothing while the due time is not above 0.
  void EditWorkDay();
  void EditWork();
  void EditTime();
  void DueTimeChanged();

  QLabel* lblTime_ = nullptr;
  QLabel* lblUnitDueTime_ = nullptr;
  QLabel* lblWorkDays_ = nullptr;
  QLineEdit* txtTime_ = nullptr;
  QComboBox* cmbUnitTime_ = nullptr;
  WorkDaysGrid* dtWorkDays_ = nullptr;

  // The stored work days of no week day, written back as they came.
  std::vector<xml::Node> kept_;
  // The due time the activity had when the page was filled.
  int32_t loadedDueTime_ = 0;
  // What the page showed once the editor had loaded.
  DueShown loaded_;
};

}  // namespace VireoStudio
