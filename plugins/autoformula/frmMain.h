#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cRobot.h"
#include "frame_dialog.h"
#include "kit/PluginState.h"
#include "kit/PluginWindows.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace VireoAutoFormula {

// The robot-function dispatcher's editor (window "frmMain"): the dispatcher's description and
// execution engine, and "Functions >>", which runs the function library plug-in named by the
// document's `FunctionsExeName` over a second exchange document and, when the user accepts
// there, takes the chosen `Functions` into the free definition. The window fills itself on its
// first showing. OK validates and raises ButtonClick(1); Cancel, Escape and the close box raise
// ButtonClick(0) and write nothing. What follows a click is the engine's.
class frmMain : public dialogs::FrameDialog, public kit::EditorWindow {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent = nullptr);
  ~frmMain() override;

  void Load() override;
  void Unload() override;
  void Hide() override;
  // Fills the window while its first fill is still to come; a failure is raised.
  void Initialize() override;
  void ShowModal() override;
  // Writes the free definition, the description as typed and the execution engine trimmed into
  // the exchange document; True.
  bool Validate() override;
  void SaveCode() override;
  // The window has no script: these do nothing.
  void SetScript(const std::string&) override {}
  void ColorizeCode() override {}
  void SetActividadFinal() override {}
  void ChangeInterfaceLanguage(const std::string& pLanguageId) override;
  std::string GetCaption() override;
  std::intptr_t GetHandle() override;
  void ChangeSettings(std::shared_ptr<const cSkin> pSkin) override;
  void ResizeForm() override {}
  void UpdateLanguages(const xml::Node&) override {}

  // Cancel, by the button, Escape or the window's close.
  void reject() override;

  QFrame* panelScript = nullptr;
  QLabel* lblDescription = nullptr;
  QTextEdit* rtfDescription = nullptr;
  QLabel* lblExecutionEngine = nullptr;
  QLineEdit* txtExecutionEngine = nullptr;
  QPushButton* cmdFunctions = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;

 private:
  void BuildControls();
  void FillDataToProcess();
  xml::Node ExecutionEngine() const;
  cRobot& Robot();
  std::string Description() const;
  void cmdOk_Click();
  void cmdFunctions_Click();
  // Runs the function library plug-in over the current list and takes its choice back.
  void ChooseFunctions();
  // The second exchange document: the host's connection and folders, the description typed so
  // far and the current list as `FreeDefinition/Functions`, as for a new dispatcher.
  void BuildLibraryExchange(cDataParser& pExchange);
  // Runs an event handler: an error is logged and shown once in the plug-in's error box with
  // `pLocation` added to its source, and the window stays as it is.
  void ShowingErrors(const std::string& pLocation, const std::function<void()>& pBody);

  kit::PluginState& state_;
  cRobot robot_;
  std::function<void(int32_t)> buttonClick_;
  // Set while the window is loaded and not yet filled.
  bool firstFill_ = true;
};

// Raises 429 unless `pName` is a plain library name ([A-Za-z0-9_]+) of a plug-in installed in
// the program's plug-in folder, so that no text of the exchange document ever names a file
// elsewhere.
void RequireInstalledPlugin(const std::string& pName);

}  // namespace VireoAutoFormula
