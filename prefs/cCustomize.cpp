/*
 * Turns requests for template, folder, language and office program settings into reads and writes
 * of single elements in the settings document, named by slash-separated element paths. Plain
 * members pass straight to `Read` or `Write` with a location text that carries the member's own
 * name. Members that trim, fall back, tolerate a missing element or change two elements at once
 * wrap their own steps in `com::WithLocation` and use the `prefs` access functions directly. A
 * getter and its setter are tied only by naming the same element path, so the two strings must be
 * changed together.
 */
#include "cCustomize.h"

#include <algorithm>

#include "General.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "customize_members.h"
#include "fs/extension_names.h"
#include "lang/LanguageCatalog.h"
#include "settings_access.h"
#include "xml/keyed.h"

// The settings members of templates, folders and paths, and languages. Lists, servers and
// catalogues, skins and colours, and the toolbar have files of their own.

namespace {

using prefs::member::Read;
using prefs::member::Write;

// The length test comes first, so `path[1]` and `path[0]` are never read from a shorter text. Only
// the ASCII letters count: "C:" and "c:/x" pass, "C" and "1:/x" do not.
bool StartsWithDrive(const std::string& path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char letter = path[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

// The literal is two backslashes, and searching backwards from position 0 can match only at the
// very start. A share written "//host/x" is therefore not recognised here.
bool StartsWithNetworkShare(const std::string& path) { return path.rfind("\\\\", 0) == 0; }

constexpr const char* kNoLanguageDefined = "No language defined";

// An element of `Paths` that settings files written before it lack: read as "" there, and added
// when first written.
std::string ReadAddedPath(const char* location, const char* name) {
  return com::WithLocation(location, [&] {
    const xml::Document settings = prefs::LoadSettings();
    // Only the last step may be missing. `Paths` itself is still fetched with `SettingElement`, so
    // a settings file without it raises instead of reading as "".
    const xml::Node found = prefs::SettingElement(settings, "Paths").selectSingleNode(name);
    return found ? found.text() : std::string();
  });
}

// Looks up, adds and fills the element inside one `ChangeSettings` call, so the lookup sees the
// same document that receives the value. A second write finds the element added by the first and
// replaces its text, so no duplicate builds up.
void WriteAddedPath(const char* location, const char* name, const std::string& value) {
  com::WithLocation(location, [&] {
    prefs::ChangeSettings([&](const xml::Document& dom) {
      xml::Node paths = prefs::SettingElement(dom, "Paths");
      xml::Node element = paths.selectSingleNode(name);
      // The new element has to come from the document that owns `paths`. `element` then refers to
      // the appended node, so the value written next lands in the tree.
      if (!element) element = paths.appendChild(paths.ownerDocument().createElement(name));
      xml::WriteValue(element, value);
    });
  });
}

}  // namespace

bool cCustomize::ExistLanguageInDisk(const std::string& pLang, const std::string& pPath) const {
  return com::WithLocation(" cCustomize.ExistLanguageInDisk() ",
                           [&] { return CheckLangInDisk(pLang, pPath); });
}

bool cCustomize::CheckLangInDisk(const std::string& pLang, const std::string& pPath) const {
  return com::WithLocation(" cCustomize.CheckLangInDisk() ", [&] {
    // The folder and the name are joined with "/" as they stand, so "lang" and "English" look for
    // "lang/English" plus the extension. Only whether a match exists is used, not the name found.
    return fs::FindWithExtension(pPath + "/" + pLang, LanguageCatalog::kExtension).has_value();
  });
}

std::string cCustomize::GetCurrentLanguage() const {
  return Read(" cCustomize.GetCurrentLanguage() ", "Default/Language");
}

std::string cCustomize::GetDefinitionTemplateName() const {
  return Read(" cCustomize.GetDefinitionTemplateName() ", "Default/DefinitionTemplateName");
}

std::string cCustomize::GetDocDefaultLanguage() const {
  return com::WithLocation(" cCustomize.GetDocDefaultLanguage() ", [] {
    // Trimming comes before the test, so a text of spaces counts as no language, just like an
    // empty one.
    std::string language = com::Trim(prefs::ReadSetting("Documentation/DefaultLanguage"));
    return language.empty() ? std::string(kNoLanguageDefined) : language;
  });
}

std::string cCustomize::GetEntitiesTemplateName() const {
  // This is the element `GetPathTemplates` reads too, so `SetTemplatesPath` changes both answers.
  return Read(" cCustomize.GetEntitiesTemplateName() ", "Paths/Templates");
}

std::string cCustomize::GetLanguagesInstalled(const std::string& pSeparator) const {
  return com::WithLocation(" cCustomize.GetLanguagesInstalled() ",
                           [&] { return LanguageCatalog().ListLanguages(GetPathLanguages(), pSeparator); });
}

xml::Node cCustomize::GetNewNode(VireoNodeXMLTypes pTypeNode, const std::string& pNodeName) const {
  return com::WithLocation(" cCustomize.GetNewNode() ", [&] {
    xml::Document owner;
    return owner.createNode(prefs::ToNodeType(pTypeNode), com::Trim(pNodeName));
  });
}

std::string cCustomize::GetPathApplication() const {
  return Read(" cCustomize.GetPathApplication() ", "Paths/Application");
}

std::string cCustomize::GetPathDataExchange() const {
  return Read(" cCustomize.GetPathDataExchange() ", "DataExchange/Path");
}

std::string cCustomize::GetPathLanguages() const {
  return Read(" cCustomize.GetPathLanguages() ", "Paths/Languages");
}

std::string cCustomize::GetPathLastOpened() const {
  return Read(" cCustomize.GetPathLastOpened() ", "Paths/LastOpened");
}

std::string cCustomize::GetPathImages() const { return Read(" cCustomize.GetPathImages() ", "Paths/Images"); }

std::string cCustomize::GetPathLastSaved() const {
  return Read(" cCustomize.GetPathLastSaved() ", "Paths/LastSaved");
}

std::string cCustomize::GetPathLastExported() const {
  return ReadAddedPath(" cCustomize.GetPathLastExported() ", "LastExported");
}

std::string cCustomize::GetPathLastPrinted() const {
  return ReadAddedPath(" cCustomize.GetPathLastPrinted() ", "LastPrinted");
}

std::string cCustomize::GetPathOfficeApplication(VireoSOfficeTools pTool) const {
  return com::WithLocation(" cCustomize.GetPathOfficeApplication() ", [&] {
    // An empty view means the tool has no element. It is tested before the settings are touched,
    // so an unknown tool gives "" without a read.
    const std::string_view element = prefs::OfficeToolElement(pTool);
    return element.empty() ? std::string() : prefs::ReadSetting(element);
  });
}

std::string cCustomize::GetPathSkins() const { return Read(" cCustomize.GetPathSkins() ", "Paths/Skins"); }

std::string cCustomize::GetPathTemplates() const {
  return Read(" cCustomize.GetPathTemplates() ", "Paths/Templates");
}

// A getter that can rewrite the settings file. With `PatternsUser` blank and `Patterns` holding
// "/opt/p", it stores "/opt/p" as the user's folder and returns it; the next call finds that value
// and returns early without writing. If both are blank, the blank text is stored and returned, and
// the next call does the same again.
std::string cCustomize::GetPatternsPath() const {
  return com::WithLocation(" cCustomize.GetPatternsPath() ", [&] {
    const xml::Document dom = prefs::General::GetDomSettings();
    std::string user = prefs::SettingElement(dom, "Paths/PatternsUser").text();
    // Trimming serves the test only; the stored text is returned with any surrounding spaces.
    if (!com::Trim(user).empty()) return user;
    std::string patterns = prefs::SettingElement(dom, "Paths/Patterns").text();
    SetPatternPath(patterns);
    return patterns;
  });
}

// Works on the text alone and never looks at the disk. The start decides the direction for the
// whole path: "C:/a\b" becomes "C:\a\b", while "docs\a/b" becomes "docs/a/b". An empty text stays
// empty.
std::string cCustomize::GetValidPath(const std::string& pPath) const {
  return com::WithLocation(" cCustomize.GetValidPath() ", [&] {
    std::string path = pPath;
    if (StartsWithDrive(path) || StartsWithNetworkShare(path))
      std::replace(path.begin(), path.end(), '/', '\\');
    else
      std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  });
}

std::string cCustomize::GetDeploymentKeyFile() const {
  return com::WithLocation(" cCustomize.GetDeploymentKeyFile() ",
                           [] { return com::Trim(prefs::ReadSetting("Paths/DeploymentKey")); });
}

std::string cCustomize::GetWordDocumentationPath() const {
  return com::WithLocation(" cCustomize.GetWordDocumentationPath() ",
                           [] { return com::Trim(prefs::ReadSetting("WordDocumentation/Path")); });
}

std::string cCustomize::GetWordDocumentationPathImages() const {
  return com::WithLocation(" cCustomize.GetWordDocumentationPathImages() ",
                           [] { return com::Trim(prefs::ReadSetting("WordDocumentation/PathImages")); });
}

void cCustomize::SetCurrentLanguage(const std::string& pLang) const {
  Write(" cCustomize.SetCurrentLanguage() ", "Default/Language", pLang);
}

void cCustomize::SetDocDefaultLanguage(const std::string& pLang) const {
  // Stored as given. A blank text makes `GetDocDefaultLanguage` answer its fixed "none" text from
  // then on.
  Write(" cCustomize.SetDocDefaultLanguage() ", "Documentation/DefaultLanguage", pLang);
}

void cCustomize::SetLanguagesPath(const std::string& pLanguagesPath) const {
  Write(" cCustomize.SetLanguagesPath() ", "Paths/Languages", pLanguagesPath);
}

void cCustomize::SetImagesPath(const std::string& pImagesPath) const {
  Write(" cCustomize.SetImagesPath() ", "Paths/Images", pImagesPath);
}

void cCustomize::SetLastOpened(const std::string& pLastOpened) const {
  Write(" cCustomize.SetLastOpened() ", "Paths/LastOpened", pLastOpened);
}

void cCustomize::SetLastSaved(const std::string& pLastSaved) const {
  Write(" cCustomize.SetLastSaved() ", "Paths/LastSaved", pLastSaved);
}

void cCustomize::SetLastExported(const std::string& pFolder) const {
  WriteAddedPath(" cCustomize.SetLastExported() ", "LastExported", pFolder);
}

void cCustomize::SetLastPrinted(const std::string& pFolder) const {
  WriteAddedPath(" cCustomize.SetLastPrinted() ", "LastPrinted", pFolder);
}

void cCustomize::SetPathOfficeApplication(VireoSOfficeTools pTool, const std::string& pValue) const {
  com::WithLocation(" cCustomize.SetPathOfficeApplication() ", [&] {
    const std::string_view element = prefs::OfficeToolElement(pTool);
    // Raised before `WriteSetting` is reached, so an unknown tool leaves the settings untouched,
    // where the matching getter quietly answers "".
    if (element.empty()) com::Raise(com::kObjectNotSet);
    prefs::WriteSetting(element, pValue);
  });
}

// Changes the user's folder only, never `Paths/Patterns`. Storing a blank text therefore works as
// a reset: the next `GetPatternsPath` falls back to `Paths/Patterns` and stores that.
void cCustomize::SetPatternPath(const std::string& pPatternPath) const {
  Write(" cCustomize.SetPatternPath() ", "Paths/PatternsUser", pPatternPath);
}

void cCustomize::SetTemplatesPath(const std::string& pPath) const {
  Write(" cCustomize.SetTemplatesPath() ", "Paths/Templates", pPath);
}

void cCustomize::SetWordDocumentationPath(const std::string& pPath) const {
  com::WithLocation(" cCustomize.SetWordDocumentationPath() ", [&] {
    prefs::ChangeSettings([&](const xml::Document& dom) {
      // Both elements are fetched before either is written, so a missing one raises while the
      // document is still unchanged. For "/doc" the two values become "/doc" and "/doc/Images".
      xml::Node path = prefs::SettingElement(dom, "WordDocumentation/Path");
      xml::Node images = prefs::SettingElement(dom, "WordDocumentation/PathImages");
      xml::WriteValue(path, pPath);
      xml::WriteValue(images, pPath + "/Images");
    });
  });
}

void cCustomize::SetSkinsPath(const std::string& pSkinsPath) const {
  Write(" cCustomize.SetSkinsPath() ", "Paths/Skins", pSkinsPath);
}

std::string cCustomize::GetVerticalsTemplateName() const {
  return com::WithLocation(" cCustomize.GetVerticalsTemplateName() ",
                           [] { return std::string("Verticals"); });
}

std::string cCustomize::GetPathImagesVerticals() const {
  return Read(" cCustomize.GetPathImagesVerticals() ", "Paths/ImagesVerticals");
}

void cCustomize::SetImagesVerticalsPath(const std::string& pImagesVerticalsPath) const {
  // Separate from `Paths/Images`, so `SetImagesPath` does not move this folder.
  Write(" cCustomize.SetImagesVerticalsPath() ", "Paths/ImagesVerticals", pImagesVerticalsPath);
}
