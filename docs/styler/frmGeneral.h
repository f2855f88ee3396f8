#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "StyleStore.h"
#include "wizard_list.h"
#include "wizard_window.h"

class LanguageCatalog;
class QFileSystemWatcher;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace com {
class ComError;
}
namespace ui {
class UiServices;
}

namespace styler {

class FieldPalette;
class TemplateFiles;
class WizardTools;
class WordHost;

// A name or file dialog the wizard opens: the form ("frmLanguage", "frmStyle", "frmTemplate"),
// its ModeForm and, for the template dialog, the selected row's file and name.
struct DialogRequest {
  std::string form;
  std::string modeForm;
  std::string templateFile;
  std::string templateName;
  bool operator==(const DialogRequest&) const = default;
};

// The documentation style wizard: the languages and their styles as a tree (`TreeStyles`),
// the styles of a language or the templates of a style as a list (`ListV`), the commands on
// the band "ToolBarNueva" and in five pop-up menus, and the field palette "Korvan" for the
// template chosen in the list. Its work is done by the style store and the template files;
// the window moves names between them and the user, and reports through the user-interface
// services.
class frmGeneral : public QDialog, public WizardWindow {
 public:
  frmGeneral(ui::UiServices& pUi, WordHost& pWord, QWidget* pParent = nullptr);
  ~frmGeneral() override;

  QSplitter* Splitter = nullptr;
  QTreeWidget* TreeStyles = nullptr;
  QTreeWidget* ListV = nullptr;
  QWidget* ToolBar = nullptr;
  QPushButton* cmdFinish = nullptr;

  // The operations the name dialogs call with the text the user entered.
  void NewLanguage(const std::string& pLanguageId) override;
  void EditLanguage(const std::string& pNewLanguageId) override;
  void DuplicateLanguage(const std::string& pLanguageTo) override;
  void NewStyle(const std::string& pStyleName) override;
  void EditStyle(const std::string& pNewStyle) override;
  void AsignFileToTemplate(const std::string& pTemplateName, const std::string& pTemplateFile,
                           bool pTemplateModel) override;
  void SeleccionarTreeView() override;
  std::string TemplatesPath() const override;
  std::string LanguagesPath() const override;
  std::string SelectedNodeText() const override;
  std::string SelectedNodeKey() const override;

  void DeleteLanguage();
  void DeleteStyle();
  void EditTemplateFile();
  // Prepares the field palette; false when the definitions offer no field functions.
  bool LoadWord();

  // Enables the nine store and file commands for the selected node and row, and gives the
  // palette the chosen template.
  void EnabledButtons();
  void AjustarColumnasListV();
  void LimpiarListV();
  std::optional<ListRow> ObtenerItemSeleccionado() const;
  void ChangeLanguage();
  void ChangeSettings();

  // The command of a tool id (any letter case), as a click on the tool runs it.
  void ToolBar_ButtonClick(const std::string& pId);
  // The pop-up menu a right click on the tree or on the list opens; none when it opens none.
  QMenu* TreePopup() const;
  QMenu* ListPopup() const;

  // Opens a name or file dialog: the wizard's own dialogs, shown modally, unless replaced.
  std::function<void(const DialogRequest&)> ShowDialog;
  void RunDialog(const DialogRequest& pRequest);

  // The message text of a key as the language file gave it ("" until then).
  std::string Message(const std::string& pKey) const;
  StyleStore& Store() const { return *store_; }
  FieldPalette& Palette() const { return *palette_; }
  WizardList& List() const { return *list_; }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectEvents();
  void Form_Load();
  void LoadTreeStyles();
  bool SelectNode(const std::string& pKey);
  QTreeWidgetItem* SelectedNode() const;
  std::string SelectedTag() const;
  void TreeStyles_NodeClick();
  void TreeStyles_GotFocus();
  void ListV_DblClick();
  void ChangeView(const std::string& pUpperId);
  void OpenDialog(const char* pForm, const char* pMode);
  void OpenTemplateDialog();
  void WatchStyleFolder();
  void RefreshAfterSave();
  void ApplyTexts(const LanguageCatalog& pTexts);

  // The store's outcome: a refusal shown in its box.
  void Show(const Outcome& pOutcome) const;
  bool Confirm(const std::string& pMessageKey) const;
  // Runs `pBody`; an error ends it with the error box, its source carrying the routine.
  void Trapped(const char* pRoutine, const std::function<void()>& pBody) const;
  void ErrorBox(const com::ComError& pError) const;
  // The language and style of the selected style node.
  std::pair<std::string, std::string> SelectedStyle() const;
  std::string TemplatePath(const ListRow& pRow) const;

  ui::UiServices& ui_;
  WordHost& word_;
  std::unique_ptr<StyleStore> store_;
  std::unique_ptr<TemplateFiles> files_;
  std::unique_ptr<WizardTools> tools_;
  WizardList* list_ = nullptr;
  FieldPalette* palette_ = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* refresh_ = nullptr;
  std::string currentLanguage_;
  std::map<std::string, std::string> messages_;
  bool exiting_ = false;
};

}  // namespace styler
