// A new process document made from the definition template; the document window's id, the
// conversion of the process type and the empty import.
#include <string>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cPatternEngine.h"
#include "com/location.h"
#include "document_window.h"
#include "node_wrapper.h"
#include "process_type.h"
#include "xml/keyed.h"

namespace {

constexpr const char* kPropertiesPath = "/BPDefinition/Properties";
constexpr const char* kLanguagesPath = "/BPDefinition/Languages";
// What the making of the new document writes into, besides the properties.
constexpr const char* kWrittenPaths[] = {
    kLanguagesPath, "/BPDefinition/KorvanBPGraph/LastNetId", "/BPDefinition/KorvanBPGraph/Nets",
    "/BPDefinition/KorvanBPEngine/BusinessProcess/Properties/Description/Languages"};
// The pattern folders a new document names, each a folder of the templates folder.
constexpr const char* kPatternPaths[] = {"EntitiesPatternPath", "NetPatternPath", "BehaviorPatternPath"};

// Makes `pLanguageId` the one default language of the entries; without an entry for it, a new
// last entry is added for it.
void MakeDefaultLanguage(const xml::Node& pLanguages, const std::string& pLanguageId) {
  bool found = false;
  for (const xml::Node& language : xml::ChildElements(pLanguages, "Language")) {
    const bool isDefault = model::Need(language.selectSingleNode("LanguageId")).text() == pLanguageId;
    xml::WriteValue(model::Need(language.selectSingleNode("Default")), isDefault ? "1" : "0");
    found = found || isDefault;
  }
  if (!found) pLanguages.appendChild(VireoStudio::General::GetNewLanguage(pLanguageId, true).cloneNode(true));
}

}  // namespace

bool cDocument::DocCreate(int32_t DocId, const std::string& pName, const std::string& pDocXmlType) {
  return com::WithLocation(" cDocument.DocCreate() ", [&] {
    ChangeLanguage(false);
    const cCustomize settings;
    const std::string templateName = settings.GetDefinitionTemplateName();
    const std::string templates = settings.GetPathTemplates();
    // Reports name the template, the file the new document comes from.
    const std::string templateFile = templates + "/" + templateName + ".xml";
    xml::Document working;
    if (!working.loadXML(cPatternEngine().GetPatternXML(templateName, "", true)))
      RaiseCannotOpen(templateFile, working.parseError());
    // The template's notes are for whoever keeps the templates, not for the user's document.
    for (const xml::Node& note : working.selectNodes("//comment()")) note.parentNode().removeChild(note);

    for (const char* path : kWrittenPaths) Required(working.selectSingleNode(path), path, templateFile);
    const auto property = [&](const std::string& pElement) {
      const std::string path = std::string(kPropertiesPath) + "/" + pElement;
      return Required(working.selectSingleNode(path), path, templateFile);
    };
    const xml::Node fileName = property("FileName");
    xml::WriteValue(fileName, fileName.text() + std::to_string(DocId));
    for (const char* pattern : kPatternPaths) {
      const xml::Node path = property(pattern);
      xml::WriteValue(path, templates + "/" + path.text());
    }
    MakeDefaultLanguage(working.selectSingleNode(kLanguagesPath), settings.GetDocDefaultLanguage());
    int32_t rootNetId = 0;
    AddNet(working, 0, pName, rootNetId);
    hasFile_ = false;
    if (!pDocXmlType.empty()) VireoStudio::DocSetType(working, pDocXmlType);

    // The new document is loaded as a file would be, so that it is checked the same way; a
    // document the load declines or refuses is not made.
    if (!DocLoad(DocId, templateFile, working.xml())) return false;
    // One snapshot, the new document, and the tools told there is nothing to undo or redo.
    RestartUndo(true);
    return true;
  });
}

std::uintptr_t cDocument::DocHwnd() const {
  return com::WithLocation(" cDocument.DocHwnd() ", [&] { return Window().WindowId(); });
}

void cDocument::ImportAris() {}

bool cDocument::ValidConvertToKorvanBPMProcess() const {
  return VireoStudio::ValidConvertToKorvanBPMProcess(dom_);
}

bool cDocument::ConvertToKorvanBPMProcess() {
  if (!VireoStudio::ConvertToKorvanBPMProcess(dom_)) return false;
  changed_ = true;
  Window().ActualizarTipoVertical(ObtenerTipoVertical());
  return true;
}
