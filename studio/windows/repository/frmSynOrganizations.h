#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "repository_busy.h"
#include "server_call.h"
#include "xml/xml.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class cBPOrganizations;
class cOrganizations;
class cProfiles;
class cSinchronize;

// The choice, for one publication, of which of the document's profiles each organisation of the
// repository server receives. On its first activation the dialog lists the server's
// organisations in a tree with the document's profiles under each, the profiles of the working
// copy `oOrganizations` checked; the user checks profile nodes directly (space, the pop-up menu
// of an organisation node) or through the two checkable lists and the apply and remove
// buttons. OK rebuilds the working copy from the tree, every organisation in tree order with
// only its checked profiles, and hands a deep copy of it back in `xmlOrganizations`.
//
// An ordinary window with the system's title bar; its texts and colours come from the current
// language and skin by control name. `Cancelado` is true on every way out but a successful OK.
// The server's list is asked off the user-interface thread; while it is on its way only Cancel
// is on, and Cancel gives the list up at once.
class frmSynOrganizations : public QDialog {
 public:
  explicit frmSynOrganizations(QWidget* pParent = nullptr);
  ~frmSynOrganizations() override;

  // Set by the caller before exec().
  cSinchronize* oSinchronize = nullptr;
  // The working copy of the publication's organisations, over a deep clone of the caller's.
  std::shared_ptr<cBPOrganizations> oOrganizations;
  // The profiles of the open document.
  std::shared_ptr<cProfiles> oProfiles;
  // A deep copy of the rebuilt organisations, set by a successful OK.
  xml::Node xmlOrganizations;
  // The text of the progress bar while the organisations load.
  std::string ProgressText;

  bool Cancelado() const { return cancelado_; }
  // (Re)loads the texts of the current language; without a language file every text stays.
  void ChangeLanguage();
  // (Re)applies the current skin's colours; errors are only logged.
  void ChangeSettings();

  QFrame* PanelHeader = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblSubTitle = nullptr;
  QGroupBox* fraOrganizaciones = nullptr;
  QTreeWidget* lstOrganizaciones = nullptr;
  QToolButton* cmdMarcarOrg = nullptr;
  QToolButton* cmdDesmarcarOrg = nullptr;
  QGroupBox* fraPerfiles = nullptr;
  QTreeWidget* lstPerfiles = nullptr;
  QToolButton* cmdMarcarProfiles = nullptr;
  QToolButton* cmdDesmarcarProfiles = nullptr;
  QGroupBox* fraOrgYprofiles = nullptr;
  QFrame* panelSyncro = nullptr;
  QTreeWidget* treeOrgs = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QToolButton* cmdAplicarSelecciones = nullptr;
  QToolButton* cmdDesmarcar = nullptr;
  QFrame* Line1 = nullptr;
  QFrame* Line2 = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;
  QMenu* mnuTree = nullptr;
  QAction* mnuCheckAll = nullptr;
  QAction* mnuUnCheckAll = nullptr;
  QTimer* tmrSyncro = nullptr;

  // Enter presses OK while it is enabled; Escape and the close box cancel.
  void accept() override;
  void reject() override;
  // True while the server's organisations are on their way.
  bool Waiting() const { return server_.Busy(); }

 protected:
  // The first activation loads the server's organisations, whatever its outcome, once.
  void showEvent(QShowEvent* event) override;
  // The space key on the tree toggles the selected profile node.
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void BuildLists();
  void BuildTree();
  void BuildButtons();
  void Form_Load();
  void ApplyLanguage();
  void FillData();
  void LoadOrganizations();
  // The server's answer arrived: shown, or the refusal reported.
  void OrganizationsArrived(const std::shared_ptr<cOrganizations>& pServerList);
  void ReportServerError();
  void FillTree(const cOrganizations& pServerList);
  void CheckStoredProfiles(const std::string& pOrgId, const std::string& pUoId);
  void FillLists();
  void EnabledMouse(bool pEnabled);
  void StartProgress();
  void StopProgress();
  void SetListChecks(QTreeWidget& pList, bool pChecked);
  bool Validate();
  void ApplySelections(bool pChecked);
  void ToggleSelectedProfile();
  void ShowTreeMenu(const QPoint& pPosition);
  void CheckUnCkeckItems(bool pChecked);
  void cmdOk_Click();
  void WriteOrganizations();
  void Close(bool pCancelled);
  std::string At(const char* pRoutine) const;
  std::string Caption() const;

  std::string msgboxOrgProfiles;
  std::string msgboxOrganizations;
  std::string msgboxProfiles;
  bool firstActivation_ = false;
  VireoStudio::WaitingWindow waiting_;
  VireoStudio::ServerCall server_{*this};
  bool cancelado_ = true;
};
