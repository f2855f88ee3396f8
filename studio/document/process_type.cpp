/*
 * Reads and replaces the process type a document carries, a Vertical element below BPDefinition.
 * DocGetTypes loads the template's types from the folder GetVerticalsTemplateFolders picks. Both
 * ConvertToKorvanBPMProcess overloads run Convert, which looks up the generic entry in the types
 * it is given, removes the old elements and hands the entry's markup to DocSetType.
 */
#include "process_type.h"

#include <functional>
#include <vector>

#include "cCustomize.h"
#include "cPatternEngine.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "fs/files.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

// Letters compared without regard to case (ASCII, whatever the locale).
bool IsGeneric(const std::string& type) { return com::LCase(type) == com::LCase(kGenericProcessType); }

xml::Node Definition(const xml::Document& document) {
  return model::Need(document.selectSingleNode("/BPDefinition"));
}

// The template's entry of the generic type, or null.
xml::Node GenericEntry(const xml::Node& types) {
  for (const xml::Node& entry : xml::ChildElements(model::Need(types), "Vertical")) {
    xml::Node id = entry.selectSingleNode("Id");
    // The first match in template order wins; an entry without Id is skipped.
    if (id && IsGeneric(id.text())) return entry;
  }
  return xml::Node();
}

// The conversion, the template asked for only when the type is not the generic one already.
bool Convert(const xml::Document& document, const std::function<xml::Node()>& types) {
  if (IsGeneric(ObtenerTipoVertical(document))) return false;
  // Looked up before anything is removed, so a template without the generic type leaves the
  // document as it was and gives false.
  xml::Node generic = GenericEntry(types());
  if (!generic) return false;
  xml::Node definition = Definition(document);
  // The old types are gathered and checked first: a document without any raises an error and is
  // not given the generic type.
  std::vector<xml::Node> old = xml::ChildElements(definition, "Vertical");
  if (old.empty()) com::Raise(com::kObjectNotSet);
  for (const xml::Node& type : old) definition.removeChild(type);
  DocSetType(document, generic.xml());
  return true;
}

}  // namespace

VerticalsTemplateFolders GetVerticalsTemplateFolders() {
  const cCustomize settings;
  const std::string imported = settings.GetValidPath(prefs::ConfigFolder() + "/templates");
  // The presence of this one file decides: with it both values are the import folder, without it
  // the second is the settings' templates folder.
  if (fs::FileExists(imported + "/" + settings.GetVerticalsTemplateName() + ".xml"))
    return {imported, imported};
  return {imported, settings.GetPathTemplates()};
}

xml::Node DocGetTypes() {
  return com::WithLocation(" cDocument.DocGetTypes() ", [] {
    return cPatternEngine().GetPattern(cCustomize().GetVerticalsTemplateName(),
                                       GetVerticalsTemplateFolders().inUse);
  });
}

// Appends without removing a type already there; Convert does that first. Markup that cannot be
// read, or whose root is not Vertical, raises before the document is changed.
void DocSetType(const xml::Document& pDocument, const std::string& pVertical) {
  com::WithLocation(" cDocument.DocSetType() ", [&] {
    xml::Node definition = Definition(pDocument);
    xml::Document parsed;
    if (!parsed.loadXML(pVertical))
      throw com::ComError(parsed.parseError().errorCode,
                          "The process type cannot be read: " + parsed.parseError().reason);
    xml::Node vertical = model::Need(parsed.selectSingleNode("/Vertical"));
    xml::Node icon16 = vertical.selectSingleNode("Icon16");
    xml::Node icon32 = vertical.selectSingleNode("Icon32");
    // The icon paths are dropped only as a pair; an entry with just one of them keeps it.
    if (icon16 && icon32) {
      vertical.removeChild(icon16);
      vertical.removeChild(icon32);
    }
    definition.appendChild(vertical.cloneNode(true));
  });
}

std::string ObtenerTipoVertical(const xml::Document& pDocument) {
  return com::WithLocation(" cDocument.ObtenerTipoVertical() ", [&] {
    xml::Node id = pDocument.selectSingleNode("/BPDefinition/Vertical/Id");
    return id ? id.text() : std::string();
  });
}

bool ValidConvertToKorvanBPMProcess(const xml::Document& pDocument) {
  return com::WithLocation(" cDocument.ValidConvertToKorvanBPMProcess() ", [&] {
    std::string type = ObtenerTipoVertical(pDocument);
    // An empty type, from a document without Vertical or Id, answers false here; Convert does not
    // make that test itself.
    return !type.empty() && !IsGeneric(type);
  });
}

bool ConvertToKorvanBPMProcess(const xml::Document& pDocument, const xml::Node& pTypes) {
  return com::WithLocation(" cDocument.ConvertToKorvanBPMProcess() ",
                           [&] { return Convert(pDocument, [&] { return pTypes; }); });
}

bool ConvertToKorvanBPMProcess(const xml::Document& pDocument) {
  return com::WithLocation(" cDocument.ConvertToKorvanBPMProcess() ",
                           [&] { return Convert(pDocument, DocGetTypes); });
}

}  // namespace VireoStudio
