#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "filters_editing.h"
#include "qt/dialogs/frame_dialog.h"
#include "xml/xml.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class cAttributes;

namespace VireoStudio {

// The filters editor of one menu item: a grid of the item's filters, each comparing a process
// attribute by an operator with a literal value or a built-in name. Every new filter, changed
// row and deletion goes at once into the copy of the item's `Filters` element it is given; OK
// checks that no row is incomplete and no two rows are the same, and the opener then copies that
// element into the menu item. Cancel leaves the menu item as it was: the opener writes nothing.
//
// The opener: creates the editor with a deep copy of the menu item's `Filters` element and the
// process attributes, shows it modally (exec), and when Cancelado is false puts a deep copy of
// oFilters() in the menu item's place.
class frmEditFilters : public dialogs::FrameDialog {
 public:
  frmEditFilters(xml::Node pFilters, std::shared_ptr<cAttributes> pAttributes, QWidget* pParent = nullptr);
  ~frmEditFilters() override;

  // The edited filters element, the one given.
  const xml::Node& oFilters() const { return oFilters_; }

  // Offers every process attribute in the Attribute ID column but the reserved ones.
  void FillAttributes();

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  void FillFilters();
  void AppendRow(const FilterRow& pRow);
  FilterRow GridRow(int pRow) const;
  void NewFilter();
  void DeleteFilter();
  void ChangeRow(int pRow);
  bool ValidateData();
  const std::string& Message(const std::string& pKey) const;

  xml::Node oFilters_;
  std::shared_ptr<cAttributes> oAttributes_;
  std::unique_ptr<FiltersEditing> filters_;
  bool bLoading_ = false;
  // The message texts, read with the language texts.
  std::string msgConfirmDelete_;
  std::string msgIncompleteData_;
  std::string msgDuplicateValues_;

  QLabel* lblFilters_ = nullptr;
  QFrame* panelButtons_ = nullptr;
  QToolButton* cmdNew_ = nullptr;
  QToolButton* cmdDelete_ = nullptr;
  QFrame* panelFilter_ = nullptr;
  QTableWidget* dtFilters_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
