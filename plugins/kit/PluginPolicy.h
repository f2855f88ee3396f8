#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/PluginWindows.h"

namespace kit {

class PluginState;

// The members an engine may have, named as the hosts call them.
enum class Member {
  ChangeInterfaceLanguage,
  GetCaption,
  GetHandle,
  LoadForm,
  ChangeSettings,
  ResizeForm,
  SetData,
  GetData,
  SetPathData,
  ShowForm,
  UpdateLanguages,
  Validate,
  Show,
  SetActividadFinal,
};

// The twelve members the contract has in every plug-in, in their slot order; a plug-in adds its
// own before or after them.
std::vector<Member> ContractMembers();

// What a new dispatcher (operation 0) sees.
enum class NewDispatcherRoad {
  // The wizard runs first; its script goes into the hidden editor, which saves it.
  WizardThenSave,
  // The editor is shown as for an existing dispatcher.
  EditorAsForEdit,
};

// What the engine does with the editor after relaying its button click.
enum class AfterButtonClick {
  Unload,         // unloads the editor whichever button was pressed
  CloseOnCancel,  // unloads it on Cancel only: on OK the editor closes itself
  Hide,           // hides it
};

// The switches by which one dispatcher plug-in differs from the others. Each plug-in fills one
// and hands it to its engine; the engine keeps it for its whole life.
struct PluginPolicy {
  // The plug-in library's name ("VireoLaunch").
  std::string libraryName;
  // The engine's members in the order the plug-in declares them. A contract member missing here
  // is answered as a member the object does not have (438).
  std::vector<Member> members;
  // The template in the data folder that a new dispatcher starts from; empty: the free
  // definition always comes from the document.
  std::string defaultTemplate;
  // A template that does not load names " General.GetPattern() " twice in its error's source.
  bool patternLocatedTwice = false;
  NewDispatcherRoad newDispatcher = NewDispatcherRoad::WizardThenSave;
  AfterButtonClick afterButtonClick = AfterButtonClick::Unload;
  // The location SetActividadFinal adds to the errors leaving it.
  std::string finalActivityLocation = " cFormEngine.SetActividadFinal() ";
  // The log file in the config folder each failure of a member is also written to as a block;
  // empty: failures are not logged by the engine.
  std::string logFile;
  // The text a failure's block adds after the error's source, by the location of the member it
  // left; a location missing here adds the location itself.
  std::map<std::string, std::string> logTexts;
  // Make the plug-in's windows over the engine's own state. The editor reports its buttons
  // through `buttonClick` (1 OK, 0 Cancel).
  std::function<std::unique_ptr<EditorWindow>(PluginState& state, std::function<void(int32_t)> buttonClick)>
      makeEditor;
  std::function<std::unique_ptr<WizardWindow>(PluginState& state)> makeWizard;
  // Makes the wizard that Show opens, in the interface language Show is given; none: Show opens
  // the one makeWizard makes.
  std::function<std::unique_ptr<WizardWindow>(PluginState& state, const std::string& languageId)>
      makeWizardInLanguage;
  // Stores a finished wizard's definition in the free definition before the script is saved, for
  // a new dispatcher; none: only the script is kept.
  std::function<void(PluginState& state, const xml::Node& definition)> storeWizardDefinition;
  // Completes a new dispatcher's free definition, given the copy of the template, and returns the
  // definition to edit; none: the template's copy is kept as it is.
  std::function<xml::Node(const xml::Node& definition)> startNewDefinition;

  bool Supports(Member pMember) const;
};

}  // namespace kit
