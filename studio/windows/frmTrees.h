#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "com/event.h"
#include "xml/xml.h"

class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cAttributes;
class cBusinessProcess;
class cProfiles;

// The trees panel docked beside a document's diagram. Its "Nets" page shows the document's nets
// as a tree, the top net at the root and each net's sub-nets under it; opening a net (double
// click or Enter) raises ChangeNetEvent with its id. The "Attributes" and "Profiles" pages are
// filled by their own windows later.
class frmTrees : public QWidget {
 public:
  explicit frmTrees(QWidget* parent = nullptr);
  ~frmTrees() override;

  // Operations of the profile and attribute pages; they act once those pages are filled.
  void AddRootItem();
  void RefreshMenuItemsByDelete();
  void RefreshTextMenuItems();
  void SelectedActivityForAssign(int32_t pActivityId, const std::string& pEntityKind);
  void CancelAssign();
  void ChangeLanguage();
  void ChangeSettings();
  void EditProfile();
  void FillProfiles(const std::shared_ptr<cProfiles>& pProfiles);
  void InitAttributes(const xml::Node& pLanguages, const std::shared_ptr<cAttributes>& pAttributes);
  void RefreshLanguages(const xml::Node& pLanguages);
  void AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId, int32_t pActivityId,
                               const std::string& pEntityType);
  bool VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                              const std::string& pDocumentXml);
  void ActualizarTipoVertical(const std::string& pType);

  void SetNets(const xml::Node& pNets) { oNets = pNets; }
  void SetBusinessProcess(const std::shared_ptr<cBusinessProcess>& pProcess) { oBusinessProcess = pProcess; }
  // Rebuilds the nets tree from the first top net; a current net id of 0 or more is then marked.
  // A parent chain that loops is reported as an error, never walked without end.
  void FillNets(const xml::Node& pNets, int32_t pCurrentNetId);
  void SelectNet(int32_t pNetId);
  void ExpandNets();
  void CollapseNets();

  QTreeWidget* netsTree() const { return tvwNets_; }
  int32_t currentNetId() const { return currentNetId_; }

  com::Event<int32_t> ChangeNetEvent;
  com::Event<int32_t, int32_t> GoToActivityEvent;
  com::Event<> AsignActivityEvent;
  com::Event<> RecargarPerfilesComboMenuEvent;
  com::Event<std::string, std::string, std::string, std::string> GrabarDescripcionActividadenTreesEvent;
  com::Event<xml::Node> ActualizarAtributosEvent;
  com::Event<xml::Node> ActualizarPerfilesEvent;
  com::Event<xml::Node&, xml::Node&, std::string> ClickAttributeEvent;
  com::Event<xml::Node&, xml::Node&, std::string> ClickProfileEvent;
  com::Event<> DoClickClearDocumentationEvent;
  com::Event<bool> InformarCambioEvent;
  com::Event<> ActivateEvent;

  xml::Node oNets;
  std::shared_ptr<cAttributes> oAttributes;
  std::shared_ptr<cProfiles> oProfiles;
  std::shared_ptr<cBusinessProcess> oBusinessProcess;
  xml::Node oLanguages;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FillSubNets(const xml::Node& pNets, int32_t pParentId, QTreeWidgetItem* pParent, std::set<int32_t>& pSeen);
  QTreeWidgetItem* AddNetNode(const xml::Node& pNet, QTreeWidgetItem* pParent, std::set<int32_t>& pSeen);
  QTreeWidgetItem* NodeOf(int32_t pNetId) const;
  void ChangeNet();
  void ShowToolbarOf(int page);

  QTabWidget* ssTrees_;
  QTreeWidget* tvwNets_;
  QToolBar* netsToolbar_;
  xml::Node nets_;
  int32_t currentNetId_ = 0;
};
