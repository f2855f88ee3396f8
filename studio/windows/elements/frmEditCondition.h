#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "condition_form.h"

class QPushButton;
class QSpinBox;
class QTableWidget;
class cConditions;

namespace VireoStudio {

// The condition editor: one condition of a state, its description in every document language,
// its script, its mono-instance attributes and its execution probability. It edits a copy;
// only an OK writes, in place of the stored condition, into the state's live list.
class frmEditCondition : public ConditionForm {
 public:
  // `pConditions` is bound to the state's live `Conditions`; `pLanguages` the document's
  // `Languages` element, only read; `pAttributes` the process attributes (null for none).
  frmEditCondition(std::shared_ptr<cConditions> pConditions, xml::Node pLanguages,
                   std::shared_ptr<cAttributes> pAttributes, int32_t pConditionId,
                   QWidget* pParent = nullptr);
  ~frmEditCondition() override;

 protected:
  void LoadExtras() override;
  void StoreExtras() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void BuildMonoInstance(QWidget& pPage);
  void BuildSimulation(QWidget& pPage);
  void Connect();
  // Adds the selected candidates, in row order, that the list does not hold yet.
  void AddAtributes();
  void RemoveAttributes();
  void FillAttributesMonoInstances();

  QTableWidget* dtAtrMonoInstance_ = nullptr;
  QTableWidget* dtAtrMonoInstanceSelected_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdRemove_ = nullptr;
  QSpinBox* pvExecute_ = nullptr;
};

}  // namespace VireoStudio
