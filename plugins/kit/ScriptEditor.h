#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog_settings.h"
#include "frame_dialog.h"
#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "kit/ScriptDefinition.h"
#include "ui/ui_services.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace VireoStudio {
class ScriptBox;
}

namespace kit {

// How one plug-in's script editor differs from the others. The defaults are the external-process
// dispatcher's editor.
struct EditorVariant {
  // False: the window is filled when the engine calls Initialize; true: on its first showing
  // (the engine's Initialize then does nothing).
  bool fillOnFirstActivation = false;
  // Adds `cmbAttributes`, the list of the document's attribute ids, the first one selected.
  bool attributesCombo = false;
  // The box of a script that passes the syntax check: its text (empty: the "MsgScriptOk" text),
  // its title (empty: the window caption) and its icon.
  std::string successText;
  std::string successTitle;
  ui::Icon successIcon = ui::Icon::Information;
  // After raising the OK click the window closes itself (otherwise the engine unloads it).
  bool okClosesItself = false;
  // The skin's colours are applied by ChangeSettings.
  bool appliesSkin = true;
  // The load handler also colours the (still empty) script box.
  bool colorizesOnLoad = false;
  // The key of the question the wizard button asks first, with Yes and No and the information
  // icon; any answer but Yes leaves everything as it is. Empty: the wizard runs at once.
  std::string wizardQuestionKey;
  // Stores the definition the wizard built beside the script it generated; none: only the
  // script is taken over.
  std::function<void(PluginState& state, const xml::Node& definition)> storeWizardDefinition;

  // The success box the external-process family shows in every language: "Syntax Code Ok !!!"
  // titled "Korvan External Process", with the information icon.
  void UseFixedSuccessBox();
};

// The script editor of the dispatcher plug-ins (window "frmMain"): the analyst edits the
// dispatcher's script and its language, the dispatcher's description and execution engine,
// checks the script's syntax, colours it and can run the wizard again to regenerate it. The
// script and language go through the plug-in's free-definition accessor, bound to the state's
// free definition before each use; the description and the execution engine go to the exchange
// document. OK validates and raises ButtonClick(1); Cancel, Escape and the close box raise
// ButtonClick(0) and write nothing. What follows a click is the engine's.
class ScriptEditor : public dialogs::FrameDialog, public EditorWindow {
 public:
  ScriptEditor(PluginState& state, std::unique_ptr<ScriptDefinition> robot,
               std::function<void(int32_t)> buttonClick,
               std::function<std::unique_ptr<WizardWindow>()> makeWizard, EditorVariant variant = {},
               QWidget* parent = nullptr);
  ~ScriptEditor() override;

  void Load() override;
  void Unload() override;
  void Hide() override;
  void Initialize() override;
  void ShowModal() override;
  bool Validate() override;
  void SaveCode() override;
  void SetScript(const std::string& pScript) override;
  void ColorizeCode() override;
  void SetActividadFinal() override;
  void ChangeInterfaceLanguage(const std::string& pLanguageId) override;
  std::string GetCaption() override;
  std::intptr_t GetHandle() override;
  void ChangeSettings(std::shared_ptr<const cSkin> pSkin) override;
  void ResizeForm() override;
  void UpdateLanguages(const xml::Node& pLanguages) override;

  // Cancel, by the button, Escape or the window's close.
  void reject() override;

  VireoStudio::ScriptBox* rtfScript = nullptr;
  QTextEdit* rtfDescription = nullptr;
  QLineEdit* txtExecutionEngine = nullptr;
  QComboBox* cmbScriptLanguage = nullptr;
  QComboBox* cmbAttributes = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;
  QToolButton* cmdCut = nullptr;
  QToolButton* cmdCopy = nullptr;
  QToolButton* cmdPaste = nullptr;
  QToolButton* cmdColorizeCode = nullptr;
  QToolButton* cmdCheckSyntax = nullptr;
  QToolButton* cmdWizard = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblScript = nullptr;
  QLabel* lblExecutionEngine = nullptr;
  QFrame* panelScript = nullptr;
  QFrame* panelToolBar = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  // What a plug-in keeps beside the script: read from the free definition right after the
  // script is, and written back first when the window validates. Nothing by default.
  virtual void FillOwnData() {}
  virtual void ValidateOwnData() {}
  // The syntax check of the script as it stands, in the language chosen: true when it compiles;
  // otherwise false, with the engine's seven-line error text in `pError`. Raises nothing.
  bool EvalCode(std::string& pError);
  // The final-activity layout: hides the script language, the description, the execution
  // engine and OK, and lets the disabled script take the place from the description's heading
  // down to the execution engine. The hidden controls keep their contents.
  void ShowScriptAlone();

 private:
  void BuildToolBar();
  void BuildFields();
  void Connect();
  // The first fill: the document's interface language, the language list, then the values.
  void FirstFill();
  void FillScriptLanguage();
  void FillDataToProcess();
  void FillAttributes();
  ScriptDefinition& Robot();
  // Validates and, when that answers True, raises the OK click (and closes, for the variants
  // that close themselves).
  void Confirm();
  void cmbScriptLanguage_Click(const QString& pLanguage);
  void cmdCheckSyntax_Click();
  void cmdWizard_Click();
  // Asks the variant's wizard question; true when there is none or it is answered Yes.
  bool ConfirmWizard();
  // Runs an event handler: an error is logged and shown in the plug-in's error box with the
  // handler's location, and the window stays as it is.
  void ShowingErrors(const char* pRoutine, const std::function<void()>& pBody);

  PluginState& state_;
  std::unique_ptr<ScriptDefinition> robot_;
  std::function<void(int32_t)> buttonClick_;
  std::function<std::unique_ptr<WizardWindow>()> makeWizard_;
  EditorVariant variant_;
  // Set while the window is loaded and not yet filled: language changes are not written then.
  bool firstFill_ = true;
  // The language the syntax check compiles in; it follows the language list.
  std::string scriptLanguage_ = "VBScript";
  std::string msgScriptOk_;
  std::string msgWizardQuestion_;
};

}  // namespace kit
