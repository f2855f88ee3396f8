#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com/byte_stream.h"
#include "xml/xml.h"

class cAttribute;
class cAttributes;

namespace fs {
class TempFolder;
}

namespace VireoStudio {

// What the attributes panel hands the attribute editor and reads back once it closed. The
// members are set in the order they are declared; after the editor closed, `Cancelado` is read,
// and when it is false, `AttributeId` (the trimmed id that was written) and `NewRequested` (the
// user asked for another new attribute with OK-and-new).
struct AttributeEditing {
  bool IsNew = false;
  xml::Node oDocLanguages;
  std::shared_ptr<cAttributes> Attributes;
  // In edit mode, the id of the attribute to edit; after OK, the id it is stored under.
  std::string AttributeId;

  bool Cancelado = true;
  bool NewRequested = false;
};

// The texts of the attribute editor's message boxes. The language file gives them; without one
// they keep the wording below.
struct AttributeMessages {
  std::string MsgAttributeIdExist = "An attribute with this id already exists.";
  std::string MsgContentTypeEmpty = "Choose the content type of the file.";
  std::string MsgErrorDataGrid = "Define the columns of the grid.";
  std::string MsgConfirmRunFile = "Do you want to open the stored file?";
};

// The content type that marks the extended value as a grid definition, and the file name it
// is stored under.
inline constexpr const char* kGridContentType = "grid/xml";
inline constexpr const char* kGridFileName = "GRIDDATA";

// The id as typed with everything but the ASCII letters and digits removed, in order.
std::string CleanAttributeId(std::string_view pText);
// True for the names of the program's own attributes ("DataFilesUpload", "PathFilesUpload",
// "ReturnData"), in any letter case.
bool IsBuiltInAttribute(std::string_view pId);
// The three entries of the data-type list, in stored order: Spanish when `pLanguage` is
// "spanish" in any letter case, English otherwise.
std::vector<std::string> DataTypeTexts(std::string_view pLanguage);

// The grid definition as the bytes it is stored as: its XML document with the declaration.
std::vector<uint8_t> GridDefinitionBytes(const xml::Node& pDefinition);
// The definition those bytes hold, none when they are no well-formed XML document.
std::optional<xml::Node> GridDefinitionFromBytes(const std::vector<uint8_t>& pBytes);
// A file name that is safe to create in a folder of its own: the last part of `pFileName`
// after any "/" or "\", without control characters and leading dots or blanks; "file" when
// nothing is left.
std::string SafeBaseName(std::string_view pFileName);

// A refusal of the OK: the message, the tab that comes to the front and the control that
// gets the focus.
struct AttributeRefusal {
  std::string message;
  const char* tab;
  const char* focus;
};

// What the window's controls hold when the user confirms.
struct AttributeValues {
  std::string id;
  std::string initialValue;
  bool saveLog = false;
  bool visibleFilterInbox = false;
  int dataType = 0;
  // As shown: the file name untrimmed, the content type the list shows.
  std::string fileName;
  std::string contentType;
  bool useItForGrid = false;
};

// The rules of the attribute editor over its working copy: the attribute taken from the
// process (or made from the template), the file bytes and the grid definition of its extended
// value, the check and the writes of the OK. Nothing reaches the process's attributes before
// Commit; a stored file opened for the user is written into a private folder that goes with
// this object.
class AttributeEditorCore {
 public:
  explicit AttributeEditorCore(const AttributeEditing& pRequest);
  ~AttributeEditorCore();
  AttributeEditorCore(const AttributeEditorCore&) = delete;
  AttributeEditorCore& operator=(const AttributeEditorCore&) = delete;

  // New mode: a new attribute from the template with a description per document language.
  // Edit mode: a working attribute over a deep copy of the attribute `AttributeId`; the
  // stored file's bytes are read. Raises 91 when there is no such attribute.
  void TakeAttribute();
  cAttribute& Working() const;
  bool IsNew() const { return request_.IsNew; }
  // Edit mode on a built-in attribute: nothing can be saved.
  bool IsBuiltIn() const;

  // The stored grid definition of a working attribute whose content type is the grid's; false
  // when its bytes are no XML document (the definition stays none).
  bool TakeStoredGrid();
  const std::optional<xml::Node>& GridDefinition() const { return gridDefinition_; }
  void SetGridDefinition(const xml::Node& pDefinition) { gridDefinition_ = pDefinition.cloneNode(true); }
  void DropGrid() { gridDefinition_.reset(); }

  // The file at `pPath` (trimmed) becomes the file bytes; its name part is returned. Raises
  // when it cannot be read, keeping the bytes before.
  std::string OpenFile(const std::string& pPath);
  void DropFile();
  std::vector<uint8_t> FileBytes() const;

  // Writes the file bytes into the editor's private folder (made on first use, readable by
  // the user alone) under the safe form of `pFileName`, not executable, and returns its path.
  std::string WriteRunFile(const std::string& pFileName);
  // Removes the private folder and what was written into it.
  void DropRunFolder();

  // The values shown, written into the working copy (the description edited aside replaces its
  // description), before the check.
  void StoreValues(const AttributeValues& pValues, const xml::Node& pDescription);
  // The first refusal of the values, none when they may be saved.
  std::optional<AttributeRefusal> ValidateData(const AttributeValues& pValues,
                                               const AttributeMessages& pMessages) const;
  // The extended value rebuilt, then the working attribute added (new mode) or put in place of
  // the stored one (edit mode) as the last of the process's attributes.
  void Commit(const AttributeValues& pValues);

  // The request with the id written by Commit.
  const AttributeEditing& Request() const { return request_; }

 private:
  void WriteExtendedValue(const AttributeValues& pValues);

  AttributeEditing request_;
  std::shared_ptr<cAttribute> working_;
  std::shared_ptr<com::ByteStream> fileBytes_;
  std::optional<xml::Node> gridDefinition_;
  std::unique_ptr<fs::TempFolder> runFolder_;
};

}  // namespace VireoStudio
