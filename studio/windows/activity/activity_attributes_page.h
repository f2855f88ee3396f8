#pragma once

#include <string>
#include <vector>

#include "activity_page.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace VireoStudio {

// The "Attributes" page of the activity editor: a two-list picker of the process attributes that
// belong to the activity. `dtAttributes` lists those not chosen, `dtAttributesSelected` those
// chosen, both with their descriptions in the language `cmbAttributesLanguages` shows; the arrow
// buttons move the current row or every row from one list to the end of the other. OK writes the
// chosen list, in its order, as the activity's attributes.
class ActivityAttributesPage : public ActivityPage {
 public:
  explicit ActivityAttributesPage(ActivityEditorState& pState, QWidget* pParent = nullptr);

  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void Fill() override;
  void Shown() override;
  void KeepLoaded() override;
  void Store() override;

  // Rewrites the descriptions of both lists in the language the language list shows.
  void ChangeAttributesDescriptionLanguage();

 private:
  void Build();
  void Connect();
  // Moves the current row of `pFrom` (nothing without one) to the end of `pTo`.
  void MoveRow(QTableWidget& pFrom, QTableWidget& pTo);
  // Moves every row of `pFrom`, first to last, to the end of `pTo`.
  void MoveAll(QTableWidget& pFrom, QTableWidget& pTo);
  // A row of attribute `pAtrId` at the end of `pGrid`, its description read afresh.
  void AppendAttribute(QTableWidget& pGrid, const std::string& pAtrId);
  std::string Language() const;

  QLabel* lblAttributes_ = nullptr;
  QLabel* lblAttributesSelected_ = nullptr;
  QLabel* lblLanguageAttributes_ = nullptr;
  QTableWidget* dtAttributes_ = nullptr;
  QTableWidget* dtAttributesSelected_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdAddAll_ = nullptr;
  QPushButton* cmdRemove_ = nullptr;
  QPushButton* cmdRemoveAll_ = nullptr;
  QComboBox* cmbAttributesLanguages_ = nullptr;
  // The chosen attributes once the editor had loaded.
  std::vector<std::string> loadedChosen_;
};

}  // namespace VireoStudio
