#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cRobot.h"
#include "kit/EditorFrame.h"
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
// there, takes the chosen `Functions` into the free definition. Filling, OK and Cancel are the
// kit's editor frame's.
class frmMain : public kit::EditorFrame {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent = nullptr);
  ~frmMain() override;

  // Writes the free definition, the description as typed and the execution engine trimmed into
  // the exchange document; True.
  bool Validate() override;
  void ChangeInterfaceLanguage(const std::string& pLanguageId) override;
  void ChangeSettings(std::shared_ptr<const cSkin> pSkin) override;

  QFrame* panelScript = nullptr;
  QLabel* lblDescription = nullptr;
  QTextEdit* rtfDescription = nullptr;
  QLabel* lblExecutionEngine = nullptr;
  QLineEdit* txtExecutionEngine = nullptr;
  QPushButton* cmdFunctions = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  std::vector<dialogs::TextItem> TextItems() override;

 private:
  void BuildControls();
  void FillDataToProcess() override;
  cRobot& Robot();
  std::string Description() const;
  void cmdFunctions_Click();
  // Runs the function library plug-in over the current list and takes its choice back.
  void ChooseFunctions();
  // The second exchange document: the host's connection and folders, the description typed so
  // far and the current list as `FreeDefinition/Functions`, as for a new dispatcher.
  void BuildLibraryExchange(cDataParser& pExchange);

  cRobot robot_;
};

// Raises 429 unless `pName` is a plain library name ([A-Za-z0-9_]+) of a plug-in installed in
// the program's plug-in folder, so that no text of the exchange document ever names a file
// elsewhere.
void RequireInstalledPlugin(const std::string& pName);

}  // namespace VireoAutoFormula
