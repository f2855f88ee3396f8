#pragma once

#include <array>
#include <string>
#include <vector>

#include "distributions_editing.h"
#include "method_pages.h"

class QDoubleSpinBox;

namespace VireoWidgets {

// The dialog in which the user edits one distribution definition: the method chosen in the list
// shows its page, whose fields hold the method's parameters. OK checks the uniform bounds and
// writes the method code and that method's fields into `oDistributions`; Cancel writes nothing.
class frmDistributions : public dialogs::MethodDialog {
 public:
  explicit frmDistributions(QWidget* pParent = nullptr);

  // The definition being edited; set before the dialog is shown.
  cDistributions* oDistributions = nullptr;

  // Fills the method list and the stored method's fields from `oDistributions` and shows its
  // page. The first activation does it unless it was done before; a caller that wants the errors
  // of a definition that cannot be read before any window is shown calls it first.
  void FillData();

  QDoubleSpinBox* pvMeanFixed;
  QDoubleSpinBox* pvMeanNormalValue;
  QDoubleSpinBox* pvDesviationNormalValue;
  QDoubleSpinBox* pvMinValueUniform;
  QDoubleSpinBox* pvMaxValueUniform;
  QDoubleSpinBox* pvMeanValueExponential;

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;
  void showEvent(QShowEvent* event) override;

 private:
  void AddPages();
  QDoubleSpinBox& Field(DistributionField pField) const;
  DistributionValues Shown() const;
  // Shows the page of the method chosen in the list, and the list follows a page chosen by its tab.
  void MethodChanged(int pPosition);

  bool firstActivation_ = true;
  std::string msgMinMax_;
};

}  // namespace VireoWidgets
