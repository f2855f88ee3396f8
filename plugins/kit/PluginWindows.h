#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "xml/xml.h"

class cSkin;

namespace kit {

class WizardWindow;

// The script editor of a plug-in as its engine drives it. The window reads and writes the
// engine's state (the exchange document, the free definition) itself; the engine only decides
// when it loads, shows, saves and goes away. Loading runs the window's load handler without
// showing it; an unloaded window may be loaded again by the engine only through a new one.
class EditorWindow {
 public:
  virtual ~EditorWindow();

  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Hide() = 0;
  // Fills the window from the plug-in's state, once per window.
  virtual void Initialize() = 0;
  // Shows the window modally; returns when it has been closed.
  virtual void ShowModal() = 0;
  // The window's own check and write-back into the free definition and the document.
  virtual bool Validate() = 0;
  // Validates and, when that answers True, raises the OK click.
  virtual void SaveCode() = 0;
  // Replaces the script shown (the wizard's script on a new dispatcher) and colours it.
  virtual void SetScript(const std::string& pScript) = 0;
  virtual void ColorizeCode() = 0;
  virtual void SetActividadFinal() = 0;
  virtual void ChangeInterfaceLanguage(const std::string& pLanguageId) = 0;
  virtual std::string GetCaption() = 0;
  virtual std::intptr_t GetHandle() = 0;
  virtual void ChangeSettings(std::shared_ptr<const cSkin> pSkin) = 0;
  virtual void ResizeForm() = 0;
  virtual void UpdateLanguages(const xml::Node& pLanguages) = 0;
  // What a plug-in's editor exchanges with its wizard beyond the script: handed to the wizard
  // before it is shown, and taken back only from a wizard that made a script. Nothing by default.
  virtual void HandToWizard(WizardWindow&) {}
  virtual void TakeFromWizard(WizardWindow&) {}
};

// The wizard a new dispatcher starts with. It gets what it works on in memory: the process's
// attribute list and the dispatcher's earlier definition, if any.
class WizardWindow {
 public:
  virtual ~WizardWindow();

  virtual void SetNodeData(const xml::Node& oNodeData) = 0;
  virtual void SetNodeAttSource(const xml::Node& oNodeAttSource) = 0;
  // Shows the wizard modally; returns when it has been closed.
  virtual void ShowModal() = 0;
  // The script the wizard generated; empty when it was cancelled.
  virtual std::string EvalCode() = 0;
  // The definition the wizard built beside its script, for a plug-in that stores it; none by
  // default.
  virtual xml::Node Definition() { return {}; }
  virtual void Unload() = 0;
};

}  // namespace kit
