#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RowSet.h"
#include "busy_pointer.h"
#include "cFunctions.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "kit/PluginWindows.h"
#include "ui/ui_services.h"
#include "xml/xml.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTimer;
class cSinchronize;

namespace kit {
class PluginState;
}

namespace VireoFormulas {

// The function picker: the analyst chooses, from the repository server's function library, the
// functions that belong to one element (a menu item or a robot-function dispatcher). On its first
// activation the window connects to the server of the exchange document, brings the library into
// memory (from the server's cache file in the functions folder, or downloaded), fills the filter
// lists and both grids: the available functions of the document's process type and the functions
// already chosen. OK writes the chosen list as the free definition and reports 1; Cancel reports 0
// and leaves the document as it came.
class frmMain : public dialogs::FrameDialog, public kit::EditorWindow {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent = nullptr);
  ~frmMain() override;

  // The process type whose functions are listed; empty (or "Korvan BPM Suite"): all.
  std::string szTipoVertical;

  void Load() override;
  void Unload() override;
  void Hide() override;
  void Initialize() override {}
  void ShowModal() override;
  bool Validate() override;
  void SaveCode() override;
  void SetScript(const std::string&) override {}
  void ColorizeCode() override {}
  void SetActividadFinal() override {}
  void ChangeInterfaceLanguage(const std::string& pLanguageId) override;
  std::string GetCaption() override;
  std::intptr_t GetHandle() override;
  void ChangeSettings(std::shared_ptr<const cSkin> pSkin) override;
  void ResizeForm() override {}
  void UpdateLanguages(const xml::Node&) override {}

  void reject() override;

  // The chosen functions as the window holds them (the root is a `Functions` element).
  const cFunctions& SelectedFunctions() const { return oSelectedFunctions_; }

  QLabel* lblAssignedTo = nullptr;
  QLabel* lblFilters = nullptr;
  QLabel* lblFunctions = nullptr;
  QLabel* lblSelectedFunctions = nullptr;
  QFrame* panelToolbar = nullptr;
  QFrame* panelFilters = nullptr;
  QFrame* panelFunctions = nullptr;
  QFrame* panelDetailFunctions = nullptr;
  QSplitter* splitterFunctions = nullptr;
  QTableWidget* dtFunctions = nullptr;
  QTableWidget* dtFunctionsSelected = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdRefreshFunctions = nullptr;
  QPushButton* cmdAddToSelected = nullptr;
  QPushButton* cmdDeleteSelected = nullptr;
  QPushButton* cmdViewFilters = nullptr;
  QPushButton* cmdDoFilter = nullptr;
  QCheckBox* chkFieldFunId = nullptr;
  QCheckBox* chkFieldDescription = nullptr;
  QCheckBox* chkFieldType = nullptr;
  QCheckBox* chkFieldCategory = nullptr;
  QCheckBox* chkFieldVersion = nullptr;
  QComboBox* cmbOperatorId = nullptr;
  QComboBox* cmbOperatorDescription = nullptr;
  QComboBox* cmbOperatorType = nullptr;
  QComboBox* cmbOperatorCategory = nullptr;
  QComboBox* cmbOperatorVersion = nullptr;
  QLineEdit* txtFieldId = nullptr;
  QLineEdit* txtFieldDescription = nullptr;
  QComboBox* cmbFieldType = nullptr;
  QComboBox* cmbFieldCategory = nullptr;
  QLineEdit* txtFieldVersion = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;

  // The item data role of a chosen row whose function the library no longer holds (true).
  static constexpr int kMissingRole = 0x0100 + 7;

 protected:
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void showEvent(QShowEvent* event) override;

 private:
  void MakeControls();
  void MakeFilterRows();
  void MakeGrids();
  void ConnectControls();
  // The filter row's check box enables its operator list and value control.
  void ConnectFilterRow(QCheckBox* pCheck, QWidget* pOperator, QWidget* pValue);

  // The first activation: connect, load the library, fill the filters and the grids. False when
  // the picker was cancelled on the way.
  void ConnectAndLoad();
  bool ConnectToServer();
  void ReadDocument();
  bool LoadFunctionsFromFile();
  bool LoadFunctionsFromServer();
  std::optional<std::string> DownloadFunctions();
  std::string CacheFolder() const;
  bool FillFilters();
  bool ReadCatalogues(std::vector<std::string>& pCategories, std::vector<std::string>& pTypes);
  void FillData();
  void FillAvailable();
  void FillSelected();
  void ShowRows();
  void AppendSelectedRow(const std::vector<std::string>& pCells, bool pMissing);
  bool Listed(const cFunction& pFunction) const;
  void cmdRefreshFunctions_Click();

  void DoFilter();
  void AddToSelected();
  void DeleteSelected();
  bool FunctionIsAssigned(int32_t pId) const;
  void cmdViewFilters_Click();

  // The server's stored error as the three-line text "Error: …\r\nDescription: …\r\nSource: …".
  std::string StoredErrorText() const;
  // Ends the picker as cancelled after a failure already reported.
  void CancelPicker();
  void EnabledTimer();
  void DisabledTimer();
  void tmrSyncro_Timer();
  void SetBusy(bool pBusy);
  void WhileBusy(const std::function<void()>& pBody);
  void ShowingErrors(const char* pRoutine, const std::function<void()>& pBody);
  void Inform(const std::string& pText, ui::Icon pIcon) const;

  kit::PluginState& state_;
  std::function<void(int32_t)> buttonClick_;
  std::unique_ptr<cSinchronize> oSinchronize_;
  cFunctions oFunctions_;
  cFunctions oSelectedFunctions_;
  bool selectedMade_ = false;
  xml::Node savedFunctions_;
  std::string functionsPath_;
  RowSet rowSet_;
  bool firstActivation_ = true;
  bool filtersShown_ = false;
  bool cancelled_ = false;
  bool missingWarned_ = false;
  VireoStudio::BusyPointer busy_;

  std::string fieldFunId_ = "Id";
  std::string fieldFunDescription_ = "Description";
  std::string fieldFunType_ = "Type";
  std::string fieldFunCategory_ = "Category";
  std::string fieldFunVersion_ = "Version";
  std::string msgDeleteFunctions_;
  std::string msgMissingFunctions_;
  std::string msgProgressFilters_;
  std::string msgProgressFunctions_;
  std::string msgProgressConnecting_;
  std::string refreshCaption_ = "Refresh";
  std::string filtersCaption_ = "Filters";
  std::string filterCaption_ = "Filter";
};

}  // namespace VireoFormulas
