#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VireoNodeXMLTypes.h"
#include "VireoSOfficeTools.h"
#include "cSkin.h"
#include "toolbar_control.h"
#include "ui/fadeable_window.h"
#include "xml/xml.h"

namespace prefs {
// The window the closing fade works on; the program shell implements it over its windows.
using ui::FadeableWindow;
}  // namespace prefs

// The settings object over BPSettings.xml in the config folder. It keeps no state: every member
// loads the file afresh, every changing member rewrites the whole file before it returns, so two
// objects (or two programs) always see each other's changes. No member creates the file or any
// element: a member whose element is missing raises 91 and leaves the file as it was. Node
// getters hand out detached deep copies; node setters put a copy in the stored element's place.
class cCustomize {
 public:
  // Appends a `Servers/Server` entry: the address trimmed and in lower case as `Url`, its
  // function cache file name as `FunctionFile`. No test for an entry already there.
  void AddServer(const std::string& mServerUrl) const;
  // Removes every child node of `Servers`.
  void DeleteAllServers() const;
  // Fades the window out over `pSpeed` milliseconds where it can fade; the caller hides it in
  // any case right afterwards.
  void EffectClose(prefs::FadeableWindow& pForm, int32_t pSpeed = 250) const;
  // True when the language file `<pPath>/<pLang>.lng` exists, its extension in any letter case
  // (as GetLanguagesInstalled lists them); no other name is tried.
  bool ExistLanguageInDisk(const std::string& pLang, const std::string& pPath) const;
  // The text of every child node of `ContentTypes`, in document order.
  std::vector<std::string> GetContentTypes() const;
  // `Default/Language`, unchanged.
  std::string GetCurrentLanguage() const;
  // `Default/EndWorkTime` as "HH:MM"; "00:00" when it holds no time of day.
  std::string GetDefaultEndWorkTime() const;
  // `Default/StartWorkTime` as "HH:MM"; "00:00" when it holds no time of day.
  std::string GetDefaultStartWorkTime() const;
  // `Default/DefinitionTemplateName`: the template a new process document is made from.
  std::string GetDefinitionTemplateName() const;
  // `Documentation/DefaultLanguage` trimmed; "No language defined" when nothing is left.
  std::string GetDocDefaultLanguage() const;
  // The text of `Paths/Templates`.
  std::string GetEntitiesTemplateName() const;
  // `Functions/ExeName`, unchanged.
  std::string GetFunctionsExeName() const;
  // The colour text of `pValue`: upper-case hexadecimal digits, no prefix, no leading zeros.
  std::string GetHexColor(int32_t pValue) const;
  // The names of the languages installed in the languages folder, joined by `pSeparator`.
  std::string GetLanguagesInstalled(const std::string& pSeparator = "|") const;
  // A deep copy of the root of the dispatcher catalogue named by `Dispatchers/Path`; null when
  // the file cannot be loaded (a corrupt file's reason goes to the error log).
  xml::Node GetLauncherDispatchers() const;
  // The value of the colour text `pValue`.
  int32_t GetLongColor(const std::string& pValue) const;
  // A new node of the given kind, in a document of its own and attached to no tree. The name,
  // trimmed of spaces, is used by the named kinds only; a kind that cannot be made raises.
  xml::Node GetNewNode(VireoNodeXMLTypes pTypeNode, const std::string& pNodeName = "") const;
  // `Paths/Application`: the folder of the program.
  std::string GetPathApplication() const;
  // `Functions/Path`: the folder of the function cache files, unchanged.
  std::string GetPathFunctions() const;
  // `DataExchange/Path`: the folder of the data-exchange template.
  std::string GetPathDataExchange() const;
  // `Functions/AppId` as a 32-bit integer. Errors reach the caller with their source unchanged.
  int32_t GetFunctionsAppId() const;
  // `Paths/Languages`: the folder of the language files.
  std::string GetPathLanguages() const;
  // `Paths/LastOpened`: where the open dialog starts.
  std::string GetPathLastOpened() const;
  // `Paths/Images`: where the picture chooser starts.
  std::string GetPathImages() const;
  // `Paths/LastSaved`: where the save dialog starts.
  std::string GetPathLastSaved() const;
  // `Paths/LastExported` and `Paths/LastPrinted`: the folders a picture and a printed file were
  // written to last; "" before any, also in a settings file from before these elements.
  std::string GetPathLastExported() const;
  std::string GetPathLastPrinted() const;
  // The program file of an Office tool; "" for a value outside the enumeration.
  std::string GetPathOfficeApplication(VireoSOfficeTools pTool) const;
  // `Paths/Skins`: the folder of the skin files.
  std::string GetPathSkins() const;
  // `Paths/Templates`: the folder of the template files, untrimmed.
  std::string GetPathTemplates() const;
  // `Paths/PatternsUser`; when that is blank, `Paths/Patterns`, which is then stored into
  // `Paths/PatternsUser`.
  std::string GetPatternsPath() const;
  // A deep copy of `Rights`.
  xml::Node GetRightsFromSettings() const;
  // A deep copy of `PageSettings`.
  xml::Node GetPageSettings() const;
  // Puts a copy of `pPageSettings` in the place of `PageSettings`; an element of another name
  // raises 13 and changes nothing.
  void SetPageSettings(const xml::Node& pPageSettings) const;
  // The `FunctionFile` of the server whose `Url` is exactly `pServerId`; "" when there is none,
  // also without a settings file.
  std::string GetServerFunctionFile(const std::string& pServerId) const;
  // The `Url` of every entry of `Servers`, in order.
  std::vector<std::string> GetServers() const;
  // A new cSkin over a copy of the current skin file; none when no skin can be loaded.
  std::optional<cSkin> GetSkin() const;
  // The names of the `.sk` files (extension in any case, name not empty) of the skins folder,
  // sorted, each once, and joined by `Separator`: each one is a skin GetSkin loads. "" when the
  // folder does not exist. `pCurrent` receives the stored skin name.
  std::string GetSkinsAvailables(std::string& pCurrent, const std::string& Separator = "|") const;
  // Makes the separators of a path uniform. Text starting with a drive letter and a colon or
  // with "\\" keeps the drive and network form: every "/" becomes "\". Any other text has every
  // "\" turned into "/". Nothing else changes.
  std::string GetValidPath(const std::string& pPath) const;
  // `Paths/DeploymentKey`, trimmed: the key file the passwords of generated scripts are sealed
  // with (Encode), the one the run-time engine of the deployment shares; "" when none is set.
  std::string GetDeploymentKeyFile() const;
  // `WordDocumentation/Path`, trimmed.
  std::string GetWordDocumentationPath() const;
  // `WordDocumentation/PathImages`, trimmed.
  std::string GetWordDocumentationPathImages() const;
  void SetCurrentLanguage(const std::string& pLang) const;
  // Stores the skin name; whether its file exists is not checked.
  void SetCurrentSkin(const std::string& pSkin) const;
  // Stores the time as "HH:MM" ("00:00" for a text that holds no time of day).
  void SetDefaultEndWorkTime(const std::string& pTime) const;
  void SetDefaultStartWorkTime(const std::string& pTime) const;
  void SetDocDefaultLanguage(const std::string& pLang) const;
  void SetLanguagesPath(const std::string& pLanguagesPath) const;
  void SetImagesPath(const std::string& pImagesPath) const;
  void SetLastOpened(const std::string& pLastOpened) const;
  void SetLastSaved(const std::string& pLastSaved) const;
  // Store the folders of the last picture and printed file, adding their element to a settings
  // file that has none yet.
  void SetLastExported(const std::string& pFolder) const;
  void SetLastPrinted(const std::string& pFolder) const;
  // Stores the program file of an Office tool; a value outside the enumeration raises 91.
  void SetPathOfficeApplication(VireoSOfficeTools pTool, const std::string& pValue) const;
  void SetPatternPath(const std::string& pPatternPath) const;
  void SetTemplatesPath(const std::string& pPath) const;
  // Stores `pPath` as `WordDocumentation/Path` and `pPath` + "/Images" as its `PathImages`, in
  // one rewrite.
  void SetWordDocumentationPath(const std::string& pPath) const;
  void SetSkinsPath(const std::string& pSkinsPath) const;
  // Colours the toolbar with the current skin's non-blank toolbar colours. Repainting is off
  // while it works and back on when it ends, also when it fails.
  void ToolbarChangeSettings(prefs::ToolbarControl& pToolbar) const;
  // Restores the saved layout when there is one, trims the Window menu to its five fixed
  // entries, then colours the toolbar.
  void ToolbarInit(prefs::ToolbarControl& pToolbar) const;
  // Saves the toolbar's layout to BPDef.Atb in the config folder.
  void ToolBarSaveSettings(prefs::ToolbarControl& pToolbar) const;
  // Appends a `RecentUsed/File` entry: the path trimmed, its case kept.
  void AddRecentUsedFile(const std::string& pFile) const;
  // Removes every child node of `RecentUsed`.
  void DeleteAllRecentUsed() const;
  // "Verticals", the template of the process types; reads nothing.
  std::string GetVerticalsTemplateName() const;
  // A deep copy of the root of the extended-property catalogue named by
  // `ExtendedProperties/Path`; null when the file cannot be loaded.
  xml::Node GetExtendedProperties() const;
  // `Paths/ImagesVerticals`: the folder of the process-type icons.
  std::string GetPathImagesVerticals() const;
  // Deep copies of `TimeUnits`, `ResourceTypes`, `CostUnits`, `Resources` and `Connection`.
  xml::Node GetTimeUnits() const;
  xml::Node GetResourceTypes() const;
  xml::Node GetCostUnits() const;
  xml::Node GetResources() const;
  // The copy of `Connection` holds the proxy password sealed by the encoder (Encode), as the
  // callers decrypt it: a password that a settings file written before holds in plain text is
  // handed out sealed, and the file itself has it sealed from its next save on.
  xml::Node GetConnection() const;
  // Put a copy of the node in the place of `Resources` / `Connection`; an element of another
  // name raises 13 and changes nothing. A proxy password given in plain text is stored sealed.
  void SetResources(const xml::Node& pResources) const;
  void SetConnection(const xml::Node& pConnection) const;
  // The text of every child node of `RecentUsed`, in order: the most recent document first.
  std::vector<std::string> GetRecentUsed() const;
  void SetImagesVerticalsPath(const std::string& pImagesVerticalsPath) const;
  // `CantidadUndo/Cantidad` as a 16-bit integer: 13 for a text that is no number, 6 out of range.
  int16_t GetCantidadUndo() const;
  void SetCantidadUndo(int16_t Cantidad) const;

 private:
  bool CheckLangInDisk(const std::string& pLang, const std::string& pPath) const;
  // `Default/Skin`, unchanged.
  std::string GetCurrentSkinName() const;
  // The current skin file, loaded: the stored skin (or "Korvan" when none is stored) in the
  // skins folder, its extension in any letter case. None when no skins folder is set or the file
  // cannot be loaded.
  std::optional<xml::Document> GetCurrentSkin() const;
};
