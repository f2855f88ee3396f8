#include "attribute_editing.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "cAttribute.h"
#include "cAttributes.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "fs/files.h"
#include "fs/temp_folder.h"
#include "node_wrapper.h"

namespace VireoStudio {

namespace {

constexpr const char* kBuiltInNames[] = {"datafilesupload", "pathfilesupload", "returndata"};

bool IsIdCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A new binary stream open for reading and writing, holding `pBytes`, at position 0.
std::shared_ptr<com::ByteStream> StreamOf(const std::vector<uint8_t>& pBytes) {
  auto stream = std::make_shared<com::ByteStream>();
  stream->SetMode(com::kModeReadWrite);
  stream->SetType(com::kStreamTypeBinary);
  stream->Open();
  stream->Write(pBytes);
  stream->SetPosition(0);
  return stream;
}

std::vector<uint8_t> BytesOf(std::string_view pText) { return {pText.begin(), pText.end()}; }

// Writes `pBytes` as a new file readable and writable by the user alone; an existing file of
// that name is replaced, a link in its place is not followed.
void WritePrivateFile(const std::string& pPath, const std::vector<uint8_t>& pBytes) {
  ::unlink(pPath.c_str());
  const int fd = ::open(pPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) com::Raise(com::kPathFileAccessError);
  size_t written = 0;
  while (written < pBytes.size()) {
    const ssize_t n = ::write(fd, pBytes.data() + written, pBytes.size() - written);
    if (n <= 0) {
      ::close(fd);
      com::Raise(com::kPathFileAccessError);
    }
    written += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) com::Raise(com::kPathFileAccessError);
}

}  // namespace

std::string CleanAttributeId(std::string_view pText) {
  std::string id;
  for (const char c : pText)
    if (IsIdCharacter(c)) id += c;
  return id;
}

bool IsBuiltInAttribute(std::string_view pId) {
  const std::string id = com::LCase(pId);
  for (const char* name : kBuiltInNames)
    if (id == name) return true;
  return false;
}

std::vector<std::string> DataTypeTexts(std::string_view pLanguage) {
  if (com::LCase(pLanguage) == "spanish") return {"0 - Alfanumérico", "1 - Numérico", "2 - Fecha"};
  return {"0 - String", "1 - Numeric", "2 - Date"};
}

std::vector<uint8_t> GridDefinitionBytes(const xml::Node& pDefinition) {
  xml::Document document;
  if (!document.loadXML(model::Need(pDefinition).xml())) com::Raise(com::kTypeMismatch);
  return BytesOf(document.xml());
}

std::optional<xml::Node> GridDefinitionFromBytes(const std::vector<uint8_t>& pBytes) {
  xml::Document document;
  if (!document.loadXML(std::string_view(reinterpret_cast<const char*>(pBytes.data()), pBytes.size())))
    return std::nullopt;
  return document.documentElement();
}

std::string SafeBaseName(std::string_view pFileName) {
  const size_t slash = pFileName.find_last_of("/\\");
  if (slash != std::string_view::npos) pFileName.remove_prefix(slash + 1);
  std::string name;
  for (const char c : pFileName)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) name += c;
  const size_t start = name.find_first_not_of(". ");
  name = start == std::string::npos ? std::string() : com::RTrim(name.substr(start));
  return name.empty() ? "file" : name;
}

AttributeEditorCore::AttributeEditorCore(const AttributeEditing& pRequest)
    : request_(pRequest), fileBytes_(StreamOf({})) {}

AttributeEditorCore::~AttributeEditorCore() = default;

void AttributeEditorCore::TakeAttribute() {
  working_ = std::make_shared<cAttribute>();
  if (request_.IsNew) {
    working_->Create(model::Need(request_.oDocLanguages).cloneNode(true));
    return;
  }
  std::shared_ptr<cAttribute> stored = model::Need(request_.Attributes).GetAttribute(request_.AttributeId);
  if (!stored) com::Raise(com::kObjectNotSet);
  working_->SetAttributeXML(stored->GetXMLNode().cloneNode(true));
  if (working_->AtrHasInitialExtendedValue()) fileBytes_ = working_->GetAtrInitialExtendedValue();
}

cAttribute& AttributeEditorCore::Working() const { return model::Need(working_); }

bool AttributeEditorCore::IsBuiltIn() const {
  return !request_.IsNew && IsBuiltInAttribute(request_.AttributeId);
}

bool AttributeEditorCore::TakeStoredGrid() {
  gridDefinition_ = GridDefinitionFromBytes(Working().GetAtrInitialExtendedValue()->Read(-1));
  return gridDefinition_.has_value();
}

std::string AttributeEditorCore::OpenFile(const std::string& pPath) {
  const std::string path = com::Trim(pPath);
  const std::optional<std::string> content = fs::ReadFile(path);
  if (!content) com::Raise(com::kFileNotFound);
  fileBytes_ = StreamOf(BytesOf(*content));
  return std::filesystem::path(path).filename().string();
}

void AttributeEditorCore::DropFile() { fileBytes_ = StreamOf({}); }

std::vector<uint8_t> AttributeEditorCore::FileBytes() const {
  fileBytes_->SetPosition(0);
  std::vector<uint8_t> bytes = fileBytes_->Read(-1);
  fileBytes_->SetPosition(0);
  return bytes;
}

std::string AttributeEditorCore::WriteRunFile(const std::string& pFileName) {
  if (!runFolder_) runFolder_ = std::make_unique<fs::TempFolder>("flowquill-attribute");
  const std::string path = runFolder_->file(SafeBaseName(pFileName));
  WritePrivateFile(path, FileBytes());
  return path;
}

void AttributeEditorCore::DropRunFolder() { runFolder_.reset(); }

void AttributeEditorCore::StoreValues(const AttributeValues& pValues, const xml::Node& pDescription) {
  cAttribute& attribute = Working();
  if (pDescription) {
    const xml::Node current = attribute.GetDescription();
    model::Need(current).parentNode().replaceChild(pDescription.cloneNode(true), current);
  }
  attribute.SetAtrInitialValue(pValues.initialValue);
  attribute.SetLogStatus(pValues.saveLog ? 1 : 0);
  attribute.SetVisibleFilterInbox(pValues.visibleFilterInbox ? 1 : 0);
  // A stored type outside the list shows no entry; it is kept rather than written as "-1".
  if (pValues.dataType >= 0) attribute.SetAtrDataType(com::ToText(pValues.dataType));
}

std::optional<AttributeRefusal> AttributeEditorCore::ValidateData(const AttributeValues& pValues,
                                                                  const AttributeMessages& pMessages) const {
  if (request_.IsNew && model::Need(request_.Attributes).ExistAttribute(com::Trim(pValues.id)))
    return AttributeRefusal{pMessages.MsgAttributeIdExist, "General", "txtAtrId"};
  if (!com::Trim(pValues.fileName).empty() && com::Trim(pValues.contentType).empty())
    return AttributeRefusal{pMessages.MsgContentTypeEmpty, "Values", "cmbContentType"};
  if (pValues.useItForGrid && !gridDefinition_)
    return AttributeRefusal{pMessages.MsgErrorDataGrid, "Values", "btnEditGrid"};
  return std::nullopt;
}

void AttributeEditorCore::Commit(const AttributeValues& pValues) {
  WriteExtendedValue(pValues);
  cAttributes& attributes = model::Need(request_.Attributes);
  if (request_.IsNew) {
    const std::string id = com::Trim(pValues.id);
    working_->SetAtrId(id);
    attributes.AddAtribute(working_);
    request_.AttributeId = id;
  } else {
    // An edited attribute keeps the id it is stored under, whatever the id field shows.
    attributes.ModifyAttribute(working_);
    request_.AttributeId = working_->GetAtrId();
  }
}

void AttributeEditorCore::WriteExtendedValue(const AttributeValues& pValues) {
  cAttribute& attribute = Working();
  attribute.DeleteAtrInitialExtendedValue();
  if (com::Trim(pValues.fileName).empty()) return;
  if (pValues.useItForGrid) {
    if (!gridDefinition_) com::Raise(com::kObjectNotSet);
    attribute.SetAtrInitialExtendedValue(StreamOf(GridDefinitionBytes(*gridDefinition_)));
  } else {
    attribute.SetAtrInitialExtendedValue(fileBytes_);
  }
  attribute.SetAtrInitialExtendedValueType(pValues.contentType);
  attribute.SetAtrInitialExtendedValueFileName(pValues.fileName);
}

}  // namespace VireoStudio
