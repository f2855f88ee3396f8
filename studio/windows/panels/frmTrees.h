#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "com/event.h"
#include "xml/xml.h"

class LanguageCatalog;
class QPoint;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cAttribute;
class cAttributes;
class cBusinessProcess;
class cMenuItem;
class cMenuItems;
class cProfile;
class cProfiles;

namespace ui {
class UiServices;
}

namespace VireoStudio {
struct AttributeEditing;
class RepositoryConnection;
class TreeNodeImages;
class TreesImages;
class TreesToolbar;
}  // namespace VireoStudio

// The trees panel docked beside a document's diagram: the tab control `ssTrees` with the pages
// "Nets", "Attributes" and "Profiles" and the toolbar set `ssToolTrees` whose toolbars follow the
// page shown. The "Nets" page shows the document's nets as a tree, the top net at the root and
// each net's sub-nets under it; opening a net (double click or Enter) raises ChangeNetEvent with
// its id. The toolbar commands run the pages' operations and then raise InformarCambioEvent;
// the menu-item tools are enabled by the node chosen in the profiles tree. The "Attributes" page
// lists the process attributes and edits them through the attribute editor; the operations of
// the profile page keep what they are given until that page is filled.
class frmTrees : public QWidget {
 public:
  // Where the nodes of the profiles tree keep their key and their kind ("Activity",
  // "MenuItem", "Function" ...).
  static constexpr int kNodeKeyRole = Qt::UserRole;
  static constexpr int kNodeKindRole = Qt::UserRole + 1;
  // The FunctionId of a function node.
  static constexpr int kNodeNumberRole = Qt::UserRole + 2;

  explicit frmTrees(QWidget* parent = nullptr);
  ~frmTrees() override;

  // Operations of the profile page; they act once that page is filled.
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
  void AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                               int32_t pActivityId, const std::string& pEntityType);
  bool VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                              const std::string& pDocumentXml);
  void ActualizarTipoVertical(const std::string& pType);

  void SetNets(const xml::Node& pNets) { oNets = pNets; }
  void SetBusinessProcess(const std::shared_ptr<cBusinessProcess>& pProcess) { oBusinessProcess = pProcess; }
  // Rebuilds the nets tree from the root net; a current net id of 0 or more is then marked.
  // A parent chain that loops is reported as an error, never walked without end.
  void FillNets(const xml::Node& pNets, int32_t pCurrentNetId);
  void SelectNet(int32_t pNetId);
  void ExpandNets();
  void CollapseNets();

  // The repository connection the function and server-profile commands check; the program's
  // own unless another is given.
  void SetConnection(const VireoStudio::RepositoryConnection& pConnection) { connection_ = &pConnection; }
  // The repository's profile picker: given the server's address, the user and the password, it
  // lets the user mark profiles of the server and answers their ids, each followed by a comma.
  // Without one, profiles cannot be brought over from the server.
  using ProfilePicker = std::function<std::string(const std::string& pUrl, const std::string& pUsrId,
                                                  const std::string& pPassword)>;
  void SetProfilePicker(ProfilePicker pPicker) { profilePicker_ = std::move(pPicker); }

  QTreeWidget* netsTree() const { return tvwNets_; }
  int32_t currentNetId() const { return currentNetId_; }
  VireoStudio::TreesToolbar& ssToolTrees() const { return *ssToolTrees_; }
  // Closes the panel for good; a close asked for any other way only hides it.
  void Unload();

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

  // Texts of the current language for the pages' questions and messages.
  std::string MsgDeleteAttribute;
  std::string MsgNotConnected;
  std::string MsgRemoveActivity;
  std::string MsgRemoveItem;
  std::string MsgRemoveProfile;
  std::string MsgDuplicateProfile;
  std::string MsgDuplicateProfileCaption;
  std::string MsgProfileExist;
  std::string MsgEditProfile;
  std::string MsgEditProfileCaption;
  std::string MsgNewProfile;
  std::string MsgNewProfileServer;
  std::string MsgNewProfileCaption;
  std::string MsgNotDeleteAttribute;
  std::string MsgMaxAddAttributes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Lets the window tests hold the panel in its loading state.
  friend struct TreesPanelProbe;
  struct Command;
  static const std::vector<Command>& Commands();

  void BuildPages();
  void Form_Load();
  void Form_Activate();
  void Form_Deactivate();
  void ssToolTrees_ToolClick(const std::string& pToolId);
  void ssToolTrees_CtlClick(const std::string& pToolId);
  void ssToolTrees_ComboCloseUp();
  void ssTrees_TabClick(const std::string& pTabKey);
  void ChooseProfile();
  void SelectItemsLanguage();
  void ToolbarChangeStatus();
  void ApplyTexts(const LanguageCatalog& pCatalog);
  void ResizeColumnasAttributes();

  void FillSubNets(const xml::Node& pNets, int32_t pParentId, QTreeWidgetItem* pParent,
                   std::set<int32_t>& pSeen);
  QTreeWidgetItem* AddNetNode(const xml::Node& pNet, QTreeWidgetItem* pParent, std::set<int32_t>& pSeen);
  QTreeWidgetItem* NodeOf(int32_t pNetId) const;
  void ChangeNet();

  // The attributes page: its language combos, its grid and its commands.
  void FillLanguages();
  // After a change of the interface language: the combos name the languages in the new one, and
  // the attributes show their descriptions in it as a fill chooses; the items keep theirs.
  void FollowInterfaceLanguage();
  void FillAttributes();
  std::string GetTextComboAttributeLanguages() const;
  void AddAttributeRow(const std::string& pAtrId, const std::string& pDescription);
  std::string AttributeIdAt(int pRow) const;
  std::shared_ptr<cAttribute> AttributeAt(int pRow) const;
  void ShowAttributeDescription(int pRow, cAttribute& pAttribute);
  int SelectedAttributeRow() const;
  void dtAttributes_RowSel();
  // True when the key is one of the grid's commands.
  bool dtAttributes_KeyDown(int pKey);
  void dtAttributes_LfDblClick(int pRow);
  // The attribute editor shown modally over the process's attributes; its answers.
  VireoStudio::AttributeEditing RunAttributeEditor(bool pIsNew, const std::string& pAtrId);
  void NewAttribute();
  void EditAttribute();
  void DeleteAttribute();
  // True when the attribute may be deleted: the definition template of new documents lacks it.
  bool BorroAtributo(const std::string& pAtrId);

  // Operations of the profile and menu-item pages; the pages fill them later.
  void DownItem();
  void UpItem();
  void AddItem();
  void EditItem();
  void DeleteItem();
  void AssignActivity();
  void RemoveActivity();
  void GoToActivity();
  void AddRemoveFunction();
  void SetDefaultFunction();
  void EditFilters();
  void NewProfile();
  void DeleteProfile();
  void DuplicateProfile();
  void AgregateProfile();
  // What the function and profile commands share: the function nodes of an item shown anew,
  // the attributes list the function picker gets, the profiles collection (91 before it is
  // given), the selected entry of the profile box, the input box for an id, and the entries of
  // the profile box, whose choice always acts as choosing that profile.
  void ShowFunctionsOfItem(cMenuItem& pItem, QTreeWidgetItem& pNode);
  xml::Node MakeAttributesForDispatchers();
  cProfiles& Profiles() const;
  std::optional<std::string> SelectedProfileId() const;
  std::optional<std::string> AskProfileId(const std::string& pPrompt, const std::string& pCaption,
                                          const std::string& pValue, const char* pAllowed);
  void SelectProfileEntry(int pIndex);
  void AddProfileEntry(const std::string& pProfileId);
  void AddNewProfile(const std::string& pProfileId);
  void NewProfileServer(const std::string& pProfileId);
  void ChangeAttributeDescriptionLanguage();
  void ChangeMenuItemsDecriptionLanguage();
  void DocProfile();
  void FillMenuItems();
  std::string GetDefaultLangForItems();

  // The profiles tree: its nodes, their texts, pictures and keys, shared by the menu-item,
  // assignment and function commands.
  void FillSubMenuItems(cMenuItem& pItem, QTreeWidgetItem* pNode);
  QTreeWidgetItem* AddMenuItemNode(cMenuItem& pItem, QTreeWidgetItem* pParent, const std::string& pLanguage);
  void FillFunctions(cMenuItem& pItem, QTreeWidgetItem* pNode);
  // Gives the node the picture and the kind of an item kind or "Function"/"FunctionDefault".
  void ShowNodeKind(QTreeWidgetItem& pNode, const std::string& pKind, const std::string& pPicture);
  // The item's text as its node shows it: the description in the language, and for an item bound
  // to an activity " // ", the ActId, " - " and the activity's description.
  std::string MenuItemText(cMenuItem& pItem, const std::string& pLanguage) const;
  std::string GetTextComboItemsLanguages() const;
  std::string GetDescriptionFromActivity(int32_t pActId, const std::string& pLanguage) const;
  static std::string MakeKeyMenuItem(int pLevel, int32_t pMenuItemId, const std::string& pParentKey);
  // The current profile's item that the node stands for, found by the node's key.
  std::shared_ptr<cMenuItem> ItemOfNode(const QTreeWidgetItem& pNode) const;
  QTreeWidgetItem* SelectedNode() const;
  static int NodeLevel(const QTreeWidgetItem& pNode);
  static std::string NodeKey(const QTreeWidgetItem& pNode);
  static std::string NodeKind(const QTreeWidgetItem& pNode);
  void SelectNode(QTreeWidgetItem* pNode);
  void TreeProfile_MouseUp(const QPoint& pAt);
  // Hands the document a copy of every profile, so that the change reaches the file.
  void RaiseActualizarPerfiles();

  // Menu-item editing and activity binding.
  // A new folder under the node's item (a top item for none), described in the text dialog.
  void CreateMenuItem(QTreeWidgetItem* pParentNode);
  // The description block as the text dialog gives it back; none when the user cancelled.
  std::optional<xml::Node> EditDescription(const xml::Node& pDescription);
  // Moves the selected item one place among its siblings and selects it again.
  void MoveItem(bool pDown);
  // The items among which the node's item stands: the profile's top items or its parent's.
  std::shared_ptr<cMenuItems> SiblingItems(const QTreeWidgetItem& pNode) const;
  // Asks "<message> '<what>'?" with Yes and No, No the default; true on Yes.
  bool ConfirmRemoval(const std::string& pMessage, const std::string& pWhat);
  void EndAssign();
  // The user-interface services the pages ask their questions through.
  static ui::UiServices& Ui();

  std::unique_ptr<VireoStudio::TreesImages> imgTrees_;
  std::unique_ptr<VireoStudio::TreeNodeImages> imgTreex_;
  const VireoStudio::RepositoryConnection* connection_;
  QTabWidget* ssTrees_;
  QTreeWidget* tvwNets_;
  QTableWidget* dtAttributes_;
  QTreeWidget* TreeProfile_;
  VireoStudio::TreesToolbar* ssToolTrees_;
  xml::Node nets_;
  int32_t currentNetId_ = 0;
  std::shared_ptr<cProfile> currentProfile_;
  bool loading_ = false;
  bool changed_ = false;
  bool unloading_ = false;
  // True while an activity is being picked on the diagram.
  bool assigning_ = false;
  std::string verticalType_;
  ProfilePicker profilePicker_;
};
