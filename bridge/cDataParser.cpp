/*
 * Keeps one XML exchange document and reads or edits it in place through fixed element paths;
 * root_, its root element, is the state these methods share. A root has to come first, from
 * Create() or one of the two SetDataExchangeXML calls, because the field and list methods raise
 * kObjectNotSet without one. The named getters and setters only pair a location text with a path
 * and hand both to the shared routines at the end. There held() checks the root, need() also
 * demands the element, and the work runs inside com::WithLocation. Changes go straight into the
 * tree, so a later read sees them at once.
 */
#include "cDataParser.h"

#include "cPatternEngine.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "exchange_reason.h"
#include "xml/keyed.h"

namespace {

// The element paths, below the root `DataExchange`.
constexpr const char* kDefinition = "Definition";
// These paths are resolved from the root element, not from the document, so the root's own name
// must not appear in them.
constexpr const char* kOperation = "Definition/Operation";
constexpr const char* kResult = "Definition/Result";
constexpr const char* kDescription = "Definition/Description";
constexpr const char* kLanguage = "Definition/Language";
constexpr const char* kLogErrorPath = "Definition/LogErrorPath";
constexpr const char* kPatternPath = "Definition/PatternPath";
constexpr const char* kFunctionsExeName = "Definition/FunctionsExeName";
constexpr const char* kFunctionsPath = "Definition/FunctionsPath";
constexpr const char* kFunctionsAppId = "Definition/FunctionsAppId";
constexpr const char* kUrl = "Definition/DataConnection/Url";
constexpr const char* kUsrId = "Definition/DataConnection/UsrId";
constexpr const char* kPwd = "Definition/DataConnection/Pwd";
// Lists have two paths: this one is the container that gets filled, cleared or replaced, the next
// selects its entries for reading.
constexpr const char* kAttributes = "Definition/Attributes";
constexpr const char* kAttributeItems = "Definition/Attributes/AtrId";
constexpr const char* kProfiles = "Definition/Profiles";
constexpr const char* kProfileItems = "Definition/Profiles/PrfId";
constexpr const char* kExtraProperties = "Definition/ExtraProperties";
// Sits directly under the root, beside Definition, so it serves both as a path for reading and as
// the bare element name for replacing.
constexpr const char* kFreeDefinition = "FreeDefinition";

// The root element of a fresh copy of the template `pName` of `pFolder`, read by the pattern
// layer, its errors reported under this library's names.
xml::Node GetPattern(const std::string& pName, const std::string& pFolder) {
  return com::WithLocation(" GetPattern() ", [&] {
    return cPatternEngine().loadTemplate(pName, pFolder, "GetPattern()").documentElement();
  });
}

}  // namespace

// The document.

void cDataParser::Create(const std::string& pPatternPath) {
  // root_ is assigned only after the template has loaded, so a failed load leaves the previous
  // document in place.
  com::WithLocation(" cDataParser.Create() ", [&] { root_ = GetPattern("DataExchange", pPatternPath); });
}

// Returns root_ without going through held(), so an empty node comes back when no document has
// been set, where the field getters would raise.
xml::Node cDataParser::GetDataExchangeXML() const {
  return com::WithLocation(" cDataParser.GetDataExchange() ", [&] { return root_; });
}

// Takes the node as it is, with no import and no check of its name. An empty node is accepted too,
// and then the next field access raises kObjectNotSet.
void cDataParser::SetDataExchangeXML(const xml::Node& pData) {
  com::WithLocation(" cDataParser.SetDataExchange() ", [&] { root_ = pData; });
}

void cDataParser::SetDataExchangeXMLByString(const std::string& pData) {
  com::WithLocation(" cDataParser.SetDataExchangeXMLByString() ", [&] {
    // Parsed into a local document first: text that does not parse throws below before root_
    // changes, and the document held until then stays in use.
    xml::Document parsed;
    if (!parsed.loadXML(pData)) {
      const xml::ParseError& error = parsed.parseError();
      throw com::ComError(error.errorCode, "DOM : " + bridge::ReasonWithoutText(error, pData));
    }
    root_ = parsed.documentElement();
  });
}

// Text fields.

std::string cDataParser::GetDescription() const {
  // Like the other text getters, raises when the element is missing, while an element that is
  // present but empty gives an empty string.
  return readText(" cDataParser.GetDescription() ", kDescription);
}
std::string cDataParser::GetFunctionsExeName() const {
  return readText(" cDataParser.GetFunctionsExeName() ", kFunctionsExeName);
}
std::string cDataParser::GetFunctionsPath() const {
  return readText(" cDataParser.GetFunctionsPath() ", kFunctionsPath);
}
std::string cDataParser::GetLanguage() const { return readText(" cDataParser.GetLanguage() ", kLanguage); }
std::string cDataParser::GetLogErrorPath() const {
  return readText(" cDataParser.GetLogErrorPath() ", kLogErrorPath);
}
std::string cDataParser::GetPatternPath() const {
  return readText(" cDataParser.GetPatternPath() ", kPatternPath);
}
std::string cDataParser::GetPwd() const { return readText(" cDataParser.GetPwd() ", kPwd); }
std::string cDataParser::GetUrl() const { return readText(" cDataParser.GetUrl() ", kUrl); }
std::string cDataParser::GetUsrId() const { return readText(" cDataParser.GetUsrId() ", kUsrId); }

void cDataParser::SetDescription(const std::string& pData) {
  writeText(" cDataParser.SetDescription() ", kDescription, pData);
}
void cDataParser::SetFunctionsExeName(const std::string& pData) {
  writeText(" cDataParser.SetFunctionsExeName() ", kFunctionsExeName, pData);
}
void cDataParser::SetFunctionsPath(const std::string& pData) {
  writeText(" cDataParser.SetFunctionsPath() ", kFunctionsPath, pData);
}
void cDataParser::SetLanguage(const std::string& pData) {
  writeText(" cDataParser.SetLanguage() ", kLanguage, pData);
}
void cDataParser::SetLogErrorPath(const std::string& pData) {
  writeText(" cDataParser.SetLogErrorPath() ", kLogErrorPath, pData);
}
void cDataParser::SetPatternPath(const std::string& pData) {
  writeText(" cDataParser.SetPatternPath() ", kPatternPath, pData);
}
void cDataParser::SetPwd(const std::string& pPwd) { writeText(" cDataParser.SetPwd() ", kPwd, pPwd); }
void cDataParser::SetUrl(const std::string& pUrl) { writeText(" cDataParser.SetUrl() ", kUrl, pUrl); }
void cDataParser::SetUsrId(const std::string& pUsrId) {
  writeText(" cDataParser.SetUsrId() ", kUsrId, pUsrId);
}

// Number fields.

int32_t cDataParser::GetOperation() const { return readNumber(" cDataParser.GetOperation() ", kOperation); }
int32_t cDataParser::GetResult() const { return readNumber(" cDataParser.GetResult() ", kResult); }
int32_t cDataParser::GetFunctionsAppId() const {
  return readNumber(" cDataParser.GetFunctionsAppId() ", kFunctionsAppId);
}
void cDataParser::SetOperation(int32_t pOperation) {
  writeNumber(" cDataParser.SetOperation() ", kOperation, pOperation);
}
void cDataParser::SetResult(int32_t pResult) { writeNumber(" cDataParser.SetResult() ", kResult, pResult); }
void cDataParser::SetFunctionsAppId(int32_t pData) {
  writeNumber(" cDataParser.SetFunctionsAppId() ", kFunctionsAppId, pData);
}

// Lists.

void cDataParser::AddAttribute(const std::string& pAtrId) {
  // Appends without looking for an equal id: adding "7" twice leaves two entries, and the
  // collection getter then returns "7" twice.
  addItem(" cDataParser.AddAttribute() ", kAttributes, "AtrId", pAtrId);
}
void cDataParser::AddProfile(const std::string& pPrfId) {
  addItem(" cDataParser.AddProfile() ", kProfiles, "PrfId", pPrfId);
}
void cDataParser::ClearAttributes() { clearList(" cDataParser.ClearAttributes() ", kAttributes); }
void cDataParser::ClearProfiles() { clearList(" cDataParser.ClearProfiles() ", kProfiles); }
void cDataParser::ClearExtraProperties() {
  clearList(" cDataParser.ClearExtraProperties() ", kExtraProperties);
}
// Needs a root but not the list element: when nothing matches the path, the result is an empty
// vector, not an error.
std::vector<std::string> cDataParser::GetAttributesAsCollection() const {
  return itemTexts(" cDataParser.GetAttributesAsCollection() ", kAttributeItems);
}
std::vector<std::string> cDataParser::GetProfilesAsCollection() const {
  return itemTexts(" cDataParser.GetProfilesAsCollection() ", kProfileItems);
}

// Elements.

xml::Node cDataParser::GetAttributes() const { return find(" cDataParser.GetAttributes() ", kAttributes); }
xml::Node cDataParser::GetProfiles() const { return find(" cDataParser.GetProfiles() ", kProfiles); }
xml::Node cDataParser::GetExtraProperties() const {
  return find(" cDataParser.GetExtraProperties() ", kExtraProperties);
}
// A missing element gives an empty node here, so callers have to test the result before using it.
xml::Node cDataParser::GetFreeDefinition() const {
  return find(" cDataParser.GetFreeDefinition() ", kFreeDefinition);
}

// The element passed should itself be named Attributes. It is inserted under its own name, and one
// named otherwise would not be found by the list paths afterwards.
void cDataParser::SetAttributes(const xml::Node& pAttributes) {
  replaceElement(" cDataParser.SetAttributes() ", kDefinition, "Attributes", pAttributes);
}
void cDataParser::SetProfiles(const xml::Node& pProfiles) {
  replaceElement(" cDataParser.SetProfiles() ", kDefinition, "Profiles", pProfiles);
}
void cDataParser::SetExtraProperties(const xml::Node& pExtraProperties) {
  replaceElement(" cDataParser.SetExtraProperties() ", kDefinition, "ExtraProperties", pExtraProperties);
}
// The empty parent path stands for the root itself, since this element does not lie under
// Definition.
void cDataParser::SetFreeDefinition(const xml::Node& pFreeDef) {
  replaceElement(" cDataParser.SetFreeDefinition() ", "", kFreeDefinition, pFreeDef);
}

// The shared routines.

xml::Node cDataParser::held() const {
  if (!root_) com::Raise(com::kObjectNotSet);
  return root_;
}

// Used where a missing element is an error. The writers rely on it as well, so they never create a
// field the document lacks.
xml::Node cDataParser::need(const char* path) const {
  xml::Node element = held().selectSingleNode(path);
  if (!element) com::Raise(com::kObjectNotSet);
  return element;
}

// Only the root is required here; whether the element exists is left to the caller.
xml::Node cDataParser::find(const char* location, const char* path) const {
  return com::WithLocation(location, [&] { return held().selectSingleNode(path); });
}

std::string cDataParser::readText(const char* location, const char* path) const {
  return com::WithLocation(location, [&] { return need(path).text(); });
}

void cDataParser::writeText(const char* location, const char* path, const std::string& value) {
  com::WithLocation(location, [&] { xml::WriteValue(need(path), value); });
}

int32_t cDataParser::readNumber(const char* location, const char* path) const {
  return com::WithLocation(location, [&] { return com::ToLong(need(path).text()); });
}

void cDataParser::writeNumber(const char* location, const char* path, int32_t value) {
  com::WithLocation(location, [&] { need(path).setText(com::ToText(value)); });
}

void cDataParser::addItem(const char* location, const char* list, const char* item, const std::string& id) {
  com::WithLocation(location, [&] {
    xml::Node items = need(list);
    xml::Document document = items.ownerDocument();
    // Created by the list's own document, because a DOM node belongs to the document that made it.
    xml::Node entry = document.createElement(item);
    // In a CDATA section, characters such as & and < in an id are written as they are, without
    // escaping.
    entry.appendChild(document.createCDATASection(id));
    items.appendChild(entry);
  });
}

// Removes every child node, text between the entries included, but keeps the list element, which
// addItem() needs to find afterwards.
void cDataParser::clearList(const char* location, const char* list) {
  com::WithLocation(location, [&] {
    xml::Node items = need(list);
    while (items.hasChildNodes()) items.removeChild(items.firstChild());
  });
}

std::vector<std::string> cDataParser::itemTexts(const char* location, const char* items) const {
  return com::WithLocation(location, [&] {
    std::vector<std::string> texts;
    // Entries come in document order with their text trimmed, unlike readText(), which returns the
    // text as it stands.
    for (const xml::Node& item : held().selectNodes(items)) texts.push_back(com::Trim(item.text()));
    return texts;
  });
}

void cDataParser::replaceElement(const char* location, const char* parent, const char* name,
                                 const xml::Node& element) {
  com::WithLocation(location, [&] {
    if (!element) com::Raise(com::kObjectNotSet);
    xml::Node owner = *parent ? need(parent) : held();
    // The deep copy is made before the old element is removed, so passing the element already in
    // place works too, and the caller's node is left where it was.
    xml::Node copy = owner.ownerDocument().importNode(element, true);
    if (xml::Node old = owner.selectSingleNode(name)) owner.removeChild(old);
    // The copy goes last among its siblings, not into the old position: replacing Attributes in
    // Operation, Attributes, Profiles gives Operation, Profiles, Attributes. When there was no old
    // element, this simply adds one.
    owner.appendChild(copy);
  });
}
