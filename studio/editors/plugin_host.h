#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cActivity.h"
#include "cAttributes.h"
#include "cProfiles.h"
#include "xml/xml.h"

class cDataParser;

namespace VireoStudio {

// The repository connection that a plug-in marked as needing the repository is handed: whether a
// log-on is in force and its address, user and password. The password is kept in memory only.
class RepositoryConnection {
 public:
  virtual ~RepositoryConnection() = default;
  virtual bool IsConnected() const = 0;
  virtual std::string Url() const = 0;
  virtual std::string UsrId() const = 0;
  virtual std::string Password() const = 0;
};

// The program's connection: the application object's repository client; not connected while
// there is no application object.
const RepositoryConnection& ProgramConnection();

// What the activity editor hands its plug-in hosts: the working copy of the activity, which
// every stored result goes into (the editor's OK writes it back into the process, its Cancel
// drops it), and the process data the exchange document lists.
struct ActivityHostContext {
  // The editor's working copy of the activity.
  std::shared_ptr<cActivity> oActivity;
  // The editor's copy of the document's `Languages` element; each plug-in gets a copy of it.
  xml::Node oLanguages;
  // The process's attributes and profiles, every one of which the exchange lists.
  std::shared_ptr<cAttributes> oAttributes;
  std::shared_ptr<cProfiles> oProfiles;
  // The editor's caption, the title of every box the hosts show.
  std::string Caption;
  // The kind of element extended properties are offered for: "Initial_Activity", "Activity"
  // or "External_Process".
  std::string sEntityType;
};

// How one host operation ended.
enum class PluginOutcome {
  Cancelled,    // the chooser was cancelled, or the user answered No: nothing happened
  Refused,      // the host refused to go on (no connection, no catalogue entry): a box told why
  NotLaunched,  // the plug-in's LoadForm did not answer True: a box told so
  Declined,     // the plug-in's user cancelled (result other than 1): nothing stored
  Stored,       // the result is in the working copy
  Failed,       // an error was raised and reported: nothing stored
};

// The plug-in to run and what its LoadForm gets.
struct PluginLaunch {
  std::string ExeName;         // the library; the engine is created as ExeName + ".cFormEngine"
  std::string Path;            // handed to SetPathData
  xml::Node Languages;         // a copy goes to LoadForm
  bool FinalActivity = false;  // SetActividadFinal is called between SetData and ShowForm
  std::string Caption;         // the title of the box shown when the plug-in does not start
  std::string LaunchErrorKey;  // the editor text that box shows
  std::string TextSection = "frmEditActivity";  // the editor whose texts the box takes
  // When not empty, the box shows this text as it stands instead of the editor text.
  std::string LaunchErrorText = {};
  // The process type given to the engine's szTipoVertical between SetPathData and LoadForm;
  // none for the plug-ins that have no such property.
  std::optional<std::string> TipoVertical = std::nullopt;
};

// A new exchange document from the data-exchange template with the operation and the host's own
// fields, in this order: Operation, Language, PatternPath, LogErrorPath (the config folder and
// "/VireoStudio"), FunctionsPath, FunctionsExeName, FunctionsAppId.
void StartExchange(cDataParser& pExchange, int32_t pOperation);

// The list of every attribute of the process: `Attributes` holding one `AtrId` per attribute, in
// collection order, each one CDATA section with the id. A detached element of its own.
xml::Node MakeAttributesList(cAttributes& pAttributes);
// The same for the profiles: `Profiles` holding one `PrfId` per profile.
xml::Node MakeProfilesList(cProfiles& pProfiles);

// Runs one plug-in over the exchange document: creates the engine by name, SetPathData, the
// process type when given, LoadForm
// with a new notifier, a copy of the languages and the current skin. False when LoadForm did not
// answer True: nothing further is called and the critical box with the launch error is shown. Otherwise
// SetData with the document's text, SetActividadFinal when asked, ShowForm, GetData, and the answer is loaded
// into the document (an answer that does not parse raises and leaves the document as it was sent). The text
// is handed over in memory only.
bool RunPlugin(const PluginLaunch& pLaunch, cDataParser& pExchange);

// An editor text of the activity editor (section "frmEditActivity").
std::string EditorText(const std::string& pKey);

// Shows a box with one OK button through the user-interface services.
void InformUser(const std::string& pCaption, const std::string& pText, bool pCritical);

}  // namespace VireoStudio
