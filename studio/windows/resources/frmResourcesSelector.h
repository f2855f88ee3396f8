#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cResources.h"
#include "qt/dialogs/frame_dialog.h"

class QCheckBox;
class QFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace VireoStudio {

// The choice of the catalogue resources one resource structure holds. The list offers every
// catalogue resource the structure does not hold, then the structure's own (with its own
// values), each row ticked (and bold) while it is chosen; the structure's resources start
// ticked. OK makes the structure's resources copies of the ticked rows' resources, in list
// order; Cancel leaves them untouched. The caller sets oResourcesAll and oResourcesStructure
// (working copies), shows the dialog modally, reads Cancelado and, when it is false, takes
// oResourcesStructure.
class frmResourcesSelector : public dialogs::FrameDialog {
 public:
  explicit frmResourcesSelector(QWidget* pParent = nullptr);
  ~frmResourcesSelector() override;

  // The catalogue to choose from; only read.
  std::shared_ptr<cResources> oResourcesAll;
  // The structure's resources on entry; the ticked ones after OK.
  std::shared_ptr<cResources> oResourcesStructure;

  QTreeWidget* lstvResources;
  QCheckBox* chkSelectAll;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;
  QFrame* panelResources;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void BuildControls();
  void FillResources();
  // The row of the resource with this id ("K" and the id as its key); null when none.
  QTreeWidgetItem* Row(const std::string& pResourceId) const;
  void lstvResources_ItemCheck(QTreeWidgetItem* pItem);
  void chkSelectAll_Click();

  // The catalogue with the structure's resources in place, which the rows show.
  std::shared_ptr<cResources> merged_;
  bool loaded_ = false;
};

}  // namespace VireoStudio
