#pragma once

#include <QIcon>
#include <memory>
#include <utility>
#include <vector>

#include "attribute_editing.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_extended_property_chooser.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace model {
class DescriptionEditor;
}

namespace VireoStudio {

class ComboDescriptionControls;
class ExtendedPropertiesTab;

// The editor of one process attribute: its id, data type, initial value, flags, the file or grid
// definition kept as its extended initial value, its descriptions and its extended properties.
// It is made over the opener's request (new, edit or, for the program's own attributes,
// read-only) and works on a copy of the attribute; only a confirmed OK (or OK-and-new, which
// also asks the opener for another new attribute) hands the copy to the process's attributes.
class frmEditAttribute : public dialogs::FrameDialog {
 public:
  explicit frmEditAttribute(const AttributeEditing& pRequest, QWidget* pParent = nullptr);
  ~frmEditAttribute() override;

  // The request as the opener reads it back after the editor closed.
  AttributeEditing Answers() const;

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void BuildControls();
  void BuildGeneralTab(QWidget& pPage);
  void BuildValuesTab(QWidget& pPage);
  void AddTab(QWidget& pPage, const char* pKey, const char* pCaption);
  void Connect();
  // A user's action on the window: its error is reported with the handler's location.
  template <class Body>
  void Handle(const char* pHandler, Body&& body) {
    Reporting(pHandler, true, std::forward<Body>(body));
  }

  void ShowReadOnlyId();
  void ShowBuiltIn();
  void FillDataType();
  void FillMimeType();
  void BindExtendedProperties();
  void ShowStoredValues();
  void ShowStoredGrid();

  void txtAtrId_Change();
  void HabilitarBotones();
  void EnableContentType();
  void cmdOpenFile_Click();
  void cmdDeleteFileName_Click();
  void cmdRunFileName_Click();
  void chkUseItForGrid_Click();
  void btnEditGrid_Click();
  void cmdOkNew_Click();
  // The Values tab in the grid state (true) or back in the state without a value (false).
  void ShowGridState(bool pGrid);

  AttributeValues Values() const;
  void SelectTab(const char* pKey);

  AttributeEditorCore core_;
  AttributeMessages messages_;
  QtExtendedPropertyChooser chooser_;
  QIcon flag_;
  std::unique_ptr<ComboDescriptionControls> descriptionControls_;
  std::unique_ptr<model::DescriptionEditor> description_;
  bool newRequested_ = false;

  QTabWidget* ssTabProperties_ = nullptr;
  QLineEdit* txtAtrId_ = nullptr;
  QComboBox* cmbDataType_ = nullptr;
  QCheckBox* chkSaveLog_ = nullptr;
  QCheckBox* chkVisibleFilterInbox_ = nullptr;
  QComboBox* cmbDescriptionLanguages_ = nullptr;
  QTextEdit* rtfDescription_ = nullptr;
  QToolButton* cmdSetAsDefault_ = nullptr;
  QTextEdit* rtfIntialValue_ = nullptr;
  QLineEdit* txtFileName_ = nullptr;
  QComboBox* cmbContentType_ = nullptr;
  QToolButton* cmdOpenFile_ = nullptr;
  QToolButton* cmdDeleteFileName_ = nullptr;
  QToolButton* cmdRunFileName_ = nullptr;
  QCheckBox* chkUseItForGrid_ = nullptr;
  QToolButton* btnEditGrid_ = nullptr;
  ExtendedPropertiesTab* extendedProperties_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdOkNew_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
