#pragma once

#include <string>

#include "xml/xml.h"

// The process type of a document (its "vertical", the line of business it belongs to): a copy of
// one `Vertical` entry of the process-types template, kept as `/BPDefinition/Vertical` with its
// `Id` and without its icons. "KORVAN BPM Suite" is the suite's generic type; comparisons with it
// ignore case.
namespace VireoStudio {

inline constexpr const char* kGenericProcessType = "KORVAN BPM Suite";

// Where the process-types template lies. The import writes it into `imported`, the "templates"
// folder of the per-user config folder, since the settings' templates folder may be the
// installed data, which the program never writes. `inUse`, the folder the template is read
// from, is `imported` once that holds the template, else the settings' templates folder.
struct VerticalsTemplateFolders {
  std::string imported;
  std::string inUse;
};
VerticalsTemplateFolders GetVerticalsTemplateFolders();

// The root (`Verticals`) of the process-types template in use (GetVerticalsTemplateFolders).
// Errors carry " cDocument.DocGetTypes() ".
xml::Node DocGetTypes();

// Appends a copy of the `Vertical` element that `pVertical` holds (as text) to `BPDefinition` of
// `pDocument`, without its `Icon16` and `Icon32` when it has both. An existing type stays; a
// caller that replaces the type removes it first. Text that is no `Vertical` raises 91 (text that
// cannot be read raises with the parser's reason); the document is then unchanged.
// Errors carry " cDocument.DocSetType() ".
void DocSetType(const xml::Document& pDocument, const std::string& pVertical);

// The `Id` of the document's type, or "" when it has none.
// Errors carry " cDocument.ObtenerTipoVertical() ".
std::string ObtenerTipoVertical(const xml::Document& pDocument);

// True when the document has a type and it is not the generic one.
// Errors carry " cDocument.ValidConvertToKorvanBPMProcess() ".
bool ValidConvertToKorvanBPMProcess(const xml::Document& pDocument);

// Gives the document the generic type of the template (`pTypes`, the root DocGetTypes returns):
// every `Vertical` of the document is removed and the template's generic entry appended. False,
// with the document unchanged, when the type is already the generic one or the template has no
// generic entry. A document without a type raises 91 (the caller asks
// ValidConvertToKorvanBPMProcess first). Errors carry " cDocument.ConvertToKorvanBPMProcess() ".
bool ConvertToKorvanBPMProcess(const xml::Document& pDocument, const xml::Node& pTypes);
// The same with the settings' template (DocGetTypes).
bool ConvertToKorvanBPMProcess(const xml::Document& pDocument);

}  // namespace VireoStudio
