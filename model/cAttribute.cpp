/*
 * Reads and writes one attribute element through a bound XML node, so the element itself holds the
 * values and the object adds just the extended properties collection. Create or SetAttributeXML
 * comes first: both bind a node and then call MakeCollections, which ties that collection to the
 * new element. After that the getters and setters work by child name or path on the bound node.
 * The initial file is spread over three child elements that are set separately, its bytes passing
 * through byte streams. Every method runs its body as a lambda inside WithLocation.
 */
#include "cAttribute.h"

#include "cPatternEngine.h"
#include "com/convert.h"
#include "com/location.h"
#include "description_block.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace {

constexpr const char* kFileValue = "AtrInitialExtendedValue";
// These three paths must stay in step with the element names that DeleteAtrInitialExtendedValue
// writes out when it rebuilds the block.
constexpr const char* kFileData = "AtrInitialExtendedValue/Data";
constexpr const char* kFileName = "AtrInitialExtendedValue/FileName";
constexpr const char* kFileType = "AtrInitialExtendedValue/ContentType";
constexpr const char* kBase64 = "bin.base64";

// Serves Create, which has to reach into a template that is not bound yet, where field() would
// look in the bound node. A missing child raises kObjectNotSet instead of handing back a null
// node.
xml::Node NeedChild(const xml::Node& parent, std::string_view path) {
  xml::Node found = parent.selectSingleNode(path);
  if (!found) com::Raise(com::kObjectNotSet);
  return found;
}

}  // namespace

// Goes by the file name alone and never looks at Data: bytes stored without a name still give
// false, and so does a name of two spaces, which trims to nothing.
bool cAttribute::AtrHasInitialExtendedValue() {
  return WithLocation(" cAttribute.AtrHasInitialExtendedValue() ",
                      [&] { return !com::Trim(GetAtrInitialExtendedValueFileName()).empty(); });
}

// The description block is a temporary built on the bound node for this one call, as in the other
// language methods, so a new binding leaves no description state to refresh.
void cAttribute::ClearDefaultLanguage() {
  WithLocation(" cAttribute.ClearDefaultLanguage() ",
               [&] { model::DescriptionBlock(node(), "Description").ClearDefaultLanguage(); });
}

xml::Node cAttribute::Create(const xml::Node& pLangs) {
  return WithLocation(" cAttribute.Create() ", [&] {
    xml::Node made = cPatternEngine().GetPattern("Attribute");
    model::DescriptionBlock(made, "Description").AddFirstDescription(pLangs, [] { return std::string(); });
    // The "0" also gives the element a text child, which SetAtrDataType insists on; with an empty
    // element, the first type change on a new attribute would raise kObjectNotSet.
    NeedChild(made, "AtrDataType").setText("0");
    // Binding waits until here so that a failure in the steps above leaves the object on its
    // previous element.
    bind(made);
    MakeCollections();
    return made;
  });
}

// Emptying FileName along with the rest is what makes AtrHasInitialExtendedValue answer false
// afterwards.
void cAttribute::DeleteAtrInitialExtendedValue() {
  WithLocation(" cAttribute.DeleteAtrInitialExtendedValue() ", [&] {
    xml::Node value = field(kFileValue);
    model::RemoveChildren(value);
    xml::Document doc = value.ownerDocument();
    // The type has to be put back on the new element, because SetAtrInitialExtendedValue refuses a
    // Data element that is not bin.base64.
    value.appendChild(doc.createElement("Data")).setDataType(kBase64);
    value.appendChild(doc.createElement("FileName"));
    value.appendChild(doc.createElement("ContentType"));
  });
}

std::string cAttribute::GetAtrId() {
  return WithLocation(" cAttribute.GetAtrId() ", [&] { return getText("AtrId"); });
}

std::string cAttribute::GetAtrInitialExtendedValueType() {
  return WithLocation(" cAttribute.GetAtrInitialExtendedValueType() ", [&] { return getText(kFileType); });
}

std::string cAttribute::GetAtrInitialExtendedValueFileName() {
  return WithLocation(" cAttribute.GetAtrInitialExtendedValueFileName() ",
                      [&] { return getText(kFileName); });
}

int32_t cAttribute::GetLogStatus() {
  return WithLocation(" cAttribute.GetLogStatus() ", [&] { return getLong("SaveLog"); });
}

void cAttribute::SetLogStatus(int32_t pValue) {
  WithLocation(" cAttribute.SetLogStatus() ", [&] { setLong("SaveLog", pValue); });
}

xml::Node cAttribute::GetDescription() {
  return WithLocation(" cAttribute.GetDescription() ", [&] { return optionalField("Description"); });
}

xml::Node cAttribute::GetDocumentation() {
  return WithLocation(" cAttribute.GetDocumentation() ", [&] { return optionalField("Documentation"); });
}

std::string cAttribute::GetDescriptionInLanguage(const std::string& pLang) {
  return WithLocation(" cAttribute.GetDescriptionInLanguage() ", [&] {
    return model::DescriptionBlock(node(), "Description").GetDescriptionInLanguage(pLang);
  });
}

void cAttribute::SetLanguageAsDefault(const std::string& pLang) {
  WithLocation(" cAttribute.SetLanguageAsDefault() ",
               [&] { model::DescriptionBlock(node(), "Description").SetLanguageAsDefault(pLang); });
}

void cAttribute::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  WithLocation(" cAttribute.SetDescriptionInLanguage() ", [&] {
    model::DescriptionBlock(node(), "Description").SetDescriptionInLanguage(pLang, pDescription);
  });
}

void cAttribute::SetAtrId(const std::string& pAtrId) {
  WithLocation(" cAttribute.SetAtrId() ", [&] { setText("AtrId", pAtrId); });
}

std::string cAttribute::GetAtrInitialValue() {
  return WithLocation(" cAttribute.GetAtrInitialValue() ", [&] { return getText("AtrInitialValue"); });
}

void cAttribute::SetAtrInitialValue(const std::string& pInitialValue) {
  WithLocation(" cAttribute.SetAtrInitialValue() ", [&] { setText("AtrInitialValue", pInitialValue); });
}

void cAttribute::SetAtrInitialExtendedValueType(const std::string& pType) {
  WithLocation(" cAttribute.SetAtrInitialExtendedValueType() ", [&] { setText(kFileType, pType); });
}

void cAttribute::SetAtrInitialExtendedValueFileName(const std::string& pFileName) {
  WithLocation(" cAttribute.SetAtrInitialExtendedValueFileName() ", [&] { setText(kFileName, pFileName); });
}

// Each call builds its own stream, so reading, moving or changing it does not touch the element;
// changed bytes go back through SetAtrInitialExtendedValue.
std::shared_ptr<com::ByteStream> cAttribute::GetAtrInitialExtendedValue() {
  return WithLocation(" cAttribute.GetAtrInitialExtendedValue() ", [&] {
    auto stream = std::make_shared<com::ByteStream>();
    stream->SetMode(com::kModeReadWrite);
    stream->SetType(com::kStreamTypeBinary);
    stream->Open();
    if (xml::Node data = optionalField(kFileData)) stream->Write(data.nodeTypedValue());
    // Writing leaves the position after the last byte, for example at 10 after ten bytes, and a
    // caller reading from there would get nothing.
    stream->SetPosition(0);
    return stream;
  });
}

// Replaces the bytes only. FileName and ContentType keep their old values until their own setters
// are called, and without a name the attribute still counts as having no file.
void cAttribute::SetAtrInitialExtendedValue(const std::shared_ptr<com::ByteStream>& pInitialExtendedValue) {
  WithLocation(" cAttribute.SetAtrInitialExtendedValue() ", [&] {
    com::ByteStream& stream = model::Need(pInitialExtendedValue);
    stream.SetPosition(0);
    // Reading with -1 takes everything from the current position to the end, which is why the
    // rewind comes first.
    std::vector<uint8_t> bytes = stream.Read(-1);
    xml::Node data = field(kFileData);
    // Bytes go only into a base64 element: as plain text they could not be stored.
    if (data.dataType() != kBase64) com::Raise(com::kTypeMismatch);
    data.setNodeTypedValue(bytes);
  });
}

xml::Node cAttribute::GetXMLNode() {
  return WithLocation(" cAttribute.GetXMLNode() ", [&] { return node(); });
}

// The order matters: MakeCollections looks up the groups element under the bound node, so running
// it before the bind would tie the collection to the previous element.
void cAttribute::SetAttributeXML(const xml::Node& pXmlAttribute) {
  WithLocation(" cAttribute.SetAttributeXML() ", [&] {
    bind(pXmlAttribute);
    MakeCollections();
  });
}

int32_t cAttribute::GetVisibleFilterInbox() {
  return WithLocation(" cAttribute.GetVisibleFilterInbox() ", [&] { return getLong("VisibleFilterInbox"); });
}

void cAttribute::SetVisibleFilterInbox(int32_t pValue) {
  WithLocation(" cAttribute.SetVisibleFilterInbox() ", [&] { setLong("VisibleFilterInbox", pValue); });
}

xml::Node cAttribute::GetExtendedDocumentation() {
  return WithLocation(" cAttribute.GetExtendedDocumentation() ",
                      [&] { return optionalField("ExtendedDocumentation"); });
}

// The pointer belongs to the current binding. A caller that keeps it across Create or
// SetAttributeXML goes on holding the collection of the earlier element.
std::shared_ptr<cExtPropertiesGroups> cAttribute::GetExtendedProperties() {
  return WithLocation(" cAttribute.GetExtendedProperties() ", [&] { return extendedProperties_; });
}

// The collection pointer is null until the first binding, so it passes through Need before it is
// used.
model::Collection<cExtendedPropertyGroup> cAttribute::GetExtendedPropertiesAsCollection() {
  return WithLocation(" cAttribute.GetExtendedPropertiesAsCollection() ",
                      [&] { return model::Need(extendedProperties_).GetExtendedPropertiesAsCollection(); });
}

xml::Node cAttribute::GetExtendedPropertiesAsXML(bool pCloned) {
  return WithLocation(" cAttribute.GetExtendedPropertiesAsXML() ",
                      [&] { return container("ExtendedPropertiesGroups", pCloned); });
}

void cAttribute::SetAtrDataType(const std::string& pAtrDataType) {
  WithLocation(" cAttribute.SetAtrDataType() ", [&] {
    xml::Node dataType = field("AtrDataType");
    // Any child node satisfies this test. It runs before the write, so a refused call leaves the
    // element as it was.
    if (!dataType.hasChildNodes()) com::Raise(com::kObjectNotSet);
    xml::WriteValue(dataType, pAtrDataType);
  });
}

std::string cAttribute::GetAtrDataType() {
  return WithLocation(" cAttribute.GetAtrDataType() ", [&] { return getText("AtrDataType"); });
}

void cAttribute::MakeCollections() {
  WithLocation(" cAttribute.MakeCollections() ", [&] {
    remakeList<cExtPropertiesGroups, &cExtPropertiesGroups::SetExtendedPropertiesXML>(
        extendedProperties_, "ExtendedPropertiesGroups");
  });
}
