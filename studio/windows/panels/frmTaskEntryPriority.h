#pragma once

#include <string>

#include "qt/popups/entry_popup.h"

class QListWidget;

// The pop-up that the task panel puts under a priority: a list of "High", "Normal" and "Low",
// none chosen when it opens. A double click or Enter accepts, each only while an item is
// selected; Escape cancels. The words read the same in every language.
class frmTaskEntryPriority : public popups::EntryPopup {
 public:
  explicit frmTaskEntryPriority(QWidget* parent = nullptr);

  // The text and the picture key of the selected item (the same word); 91 when none is selected.
  std::string SelectedValue() const;
  std::string SelectedPicture() const;

  void ChangeSettings();

 protected:
  void EnterPressed() override;
  void Activated() override;

 private:
  void FillPriority();

  QListWidget* lstvPriority_ = nullptr;
};
