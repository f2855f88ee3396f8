#pragma once

#include <QIcon>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "condition_editor_core.h"
#include "qt/dialogs/frame_dialog.h"
#include "script/script_engine.h"
#include "xml/xml.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextEdit;
class QToolButton;
class cAttributes;

namespace VireoStudio {

class ComboDescriptionControls;
class ScriptBox;

// Starts a drag of `pGrid` when the left button, pressed on it while it has a current row,
// moves far enough; a drop target knows the drag by its source, the grid.
void StartDragsFrom(QTableWidget& pGrid);

// A grid of one or two text columns, rows selected whole, never edited in place.
QTableWidget* MakeGrid(const char* pName, QWidget& pParent, const QRect& pGeometry,
                       const std::vector<const char*>& pHeadings);
// Writes `pTexts` down column `pColumn` from the first row, adding rows where the grid has fewer.
void FillColumn(QTableWidget& pGrid, int pColumn, const std::vector<std::string>& pTexts);
// Replaces the rows of the grid by `pRows`: the ids in column 0, the descriptions in column 1.
void FillAttributeRows(QTableWidget& pGrid, const std::vector<AttributeRow>& pRows);
// The grid's column `pColumn` text of every row, in order.
std::vector<std::string> ColumnTexts(const QTableWidget& pGrid, int pColumn);

// What the condition editor and the dispatcher-condition editor lay out alike: the General tab
// (the id and the description in every document language), the Eval Code tab (the script box
// with its tools and the attributes panel whose macros it takes) and OK and Cancel, over the
// editor core that holds the working copy. A form adds its own tabs and values before it ends
// its constructor with Form_Load.
class ConditionForm : public dialogs::FrameDialog {
 public:
  ~ConditionForm() override;

  // The condition edited; after an OK, the id written back.
  int32_t ConditionId() const { return conditionId_; }

 protected:
  // `pOkTitledWithCaption`: the "Script Ok!" box bears the dialog's caption (else the
  // application's title).
  ConditionForm(const char* pName, const QString& pCaption, std::unique_ptr<ConditionStore> pStore,
                xml::Node pLanguages, std::shared_ptr<cAttributes> pAttributes, int32_t pConditionId,
                bool pOkTitledWithCaption, QWidget* pParent);

  ConditionEditorCore& Core() { return *core_; }
  QTabWidget& Tabs() { return *ssTabProperties_; }
  // A new tab page keyed `pKey` (its texts' key) with the design caption `pCaption`.
  QWidget& AddTab(const char* pKey, const char* pCaption);
  QToolButton& ToolButton(const char* pName);

  // The form's own values: shown after the core has loaded, stored before its OK.
  virtual void LoadExtras() {}
  virtual void StoreExtras() {}

  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

  std::string msgCodeEvalError_;
  std::string msgCondition_;

 private:
  void BuildGeneral(QWidget& pPage);
  void BuildEvalCode(QWidget& pPage);
  void Connect();
  void ConnectScriptTools();
  void FillAttributes();
  void ChangeAttributeDescriptionLanguage();
  void ShowPanelAttributes(bool pShow);
  void CheckSyntax();
  void ExpandCode();
  void Wizard();
  void Refuse(const ConditionEditRefusal& pRefusal);

  // The engine of the syntax check, kept for the dialog's life.
  script::VBScriptEngine ScriptControl_;
  std::shared_ptr<cAttributes> pubAttributes_;
  std::unique_ptr<ComboDescriptionControls> descriptionControls_;
  std::unique_ptr<ConditionEditorCore> core_;
  int32_t conditionId_;
  bool okTitledWithCaption_;
  bool isLoading_ = false;
  QIcon flag_;

  QTabWidget* ssTabProperties_ = nullptr;
  QLineEdit* txtId_ = nullptr;
  QComboBox* cmbDescriptionLanguages_ = nullptr;
  QToolButton* cmdSetAsDefault_ = nullptr;
  QTextEdit* rtfDescription_ = nullptr;
  ScriptBox* rtfScript_ = nullptr;
  QLabel* lblAttributesLanguages_ = nullptr;
  QComboBox* cmbAttributesLanguages_ = nullptr;
  QLabel* lblAttributes_ = nullptr;
  QTableWidget* dtAttributes_ = nullptr;
  QToolButton* cmdAddMacroAttribute_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
