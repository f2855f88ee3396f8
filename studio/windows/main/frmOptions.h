#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "options_storing.h"
#include "qt/dialogs/frame_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace popups {
class TimeField;
}

namespace VireoStudio {

class VireoHerald;

// The modal dialog of the program's per-user settings, in eight tabs: the folders and Office
// programs, the interface language, the skin, the recent files, the repository servers, the
// installed dispatchers (read only), the connection and proxy, and the others (documentation
// language, work hours, undo count). It reads every value when it opens and keeps the edits in
// its controls; OK checks the work hours and stores everything in one fixed order, announcing
// to the application through the notifier whether the skin and the language changed. The two
// Apply buttons store the chosen skin or language at once. A tab whose filling failed keeps its
// stored settings on OK.
class frmOptions : public dialogs::FrameDialog {
 public:
  // `pIsConnected` tells whether the repository client holds a connection (none: it does not).
  explicit frmOptions(VireoHerald* pNotifier, std::function<bool()> pIsConnected = {},
                      QWidget* pParent = nullptr);
  ~frmOptions() override;

  // The application notifier the dialog announces to; dropped when the dialog closes.
  VireoHerald* oNotifier = nullptr;

  // Cancel, Escape and the close box: no skin change is announced; what Apply stored stays.
  void reject() override;

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building, by tab.
  void BuildControls();
  QWidget* AddTab(const char* pPage, const char* pKey, const char* pCaption);
  void BuildPaths();
  void BuildLanguagesAndSkins();
  void BuildListsTabs();
  void BuildConnection();
  void BuildOthers();
  void Connect();
  void ConnectFieldChecks();

  // Filling, one routine per tab; each raises its error with its own location.
  void FitTabs();
  void FillPaths();
  void NamePathGroups();
  void FillLanguages();
  // The languages listed shown by their names in the interface language.
  void NameLanguages();
  void FillSkins();
  void FillMRU();
  void FillServers();
  void FillDispatchers();
  void FillConnection();
  void FillOthers();
  // Runs a filling routine; the tab counts as filled only when it succeeded.
  void Fill(OptionsTab pTab, void (frmOptions::*pRoutine)());

  // Editing.
  void EditLabelPaths();
  // Moves the bold of the table from the row of `pChosen` to the selected row, whose text then
  // becomes `pChosen`.
  void SelectRow(QTableWidget& pTable, std::string& pChosen);
  void ApplyLanguage();
  void ApplySkin();
  void DeleteMRU();
  void DeleteServer();
  // Asks the question; true on Yes.
  bool AskDelete(const std::string& pQuestion) const;
  void ShowProxy(bool pEnabled);

  // Storing.
  OptionsValues Values() const;
  // The time in the field, or the time loaded when it holds none.
  static std::string TimeOf(const popups::TimeField& pField, const std::string& pLoaded);

  std::function<bool()> isConnected_;
  std::set<OptionsTab> filled_;

  std::string sSkinApplied;
  std::string sSkinSelected;
  std::string sLanguageApplied;
  std::string sLanguageSelected;
  std::string sDocLanguageLoaded;
  std::string sStartTimeLoaded;
  std::string sEndTimeLoaded;
  std::string DispatcherType;
  std::string DispatcherInterface;
  std::string DispatcherPath;
  std::string MsgDeleteServer;
  std::string MsgDeleteMRU;
  std::string MsgWorkDays;

  QTabWidget* ssOptions_ = nullptr;
  QTreeWidget* treePaths_ = nullptr;
  QTableWidget* dtLanguages_ = nullptr;
  QPushButton* cmdSelectLanguage_ = nullptr;
  QPushButton* cmdApplyLanguage_ = nullptr;
  QTableWidget* dtSkins_ = nullptr;
  QPushButton* cmdSelectSkin_ = nullptr;
  QPushButton* cmdApply_ = nullptr;
  QListWidget* lstvMRU_ = nullptr;
  QPushButton* cmdDeleteMRU_ = nullptr;
  QTableWidget* dtServers_ = nullptr;
  QPushButton* cmdDeleteServer_ = nullptr;
  QTreeWidget* treeDispatchers_ = nullptr;
  QSpinBox* pvTimeOut_ = nullptr;
  QCheckBox* chkUseSSL_ = nullptr;
  QCheckBox* chkUseProxy_ = nullptr;
  QGroupBox* fraProxy_ = nullptr;
  QLineEdit* txtProxyServer_ = nullptr;
  QLineEdit* txtProxyPort_ = nullptr;
  QLineEdit* txtProxyUser_ = nullptr;
  QLineEdit* txtProxyPassword_ = nullptr;
  QLineEdit* txtDocLang_ = nullptr;
  popups::TimeField* pvTimeStart_ = nullptr;
  popups::TimeField* pvTimeEnd_ = nullptr;
  QSpinBox* PVNumCantidad_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
