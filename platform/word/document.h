#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rtf/rich_text.h"
#include "word/zip_package.h"
#include "xml/parse_budget.h"

struct _xmlNode;

// A Word document (.docx) opened for filling its fields: the fields of the main document part
// in document order, each result replaced by text, rich text or another document's body, or the
// field taken out keeping its result, and the whole saved atomically. Headers, footers and
// notes are not read: their fields are left as they are.
namespace word {

class PackageParts;
class FieldIndex;
struct FieldRec;

// One field of an open document, as it stood when the list was taken. The handle stays valid
// while the field exists; an operation on a field that a change removed raises 5.
class Field {
 public:
  // The field's instruction (" MERGEFIELD Name "), joined from all its instruction runs; a
  // field nested in the instruction counts with its result text.
  const std::string& code() const { return code_; }

 private:
  friend class Document;
  Field(uint64_t id, std::string code) : id_(id), code_(std::move(code)) {}
  uint64_t id_;
  std::string code_;
};

class Document {
 public:
  // Opens the .docx at `path`. Raises 53 when there is no such file, 75 naming the file when it
  // is not a zip package, holds two entries of one name, goes over `limits` (the file itself, a
  // part or all parts), has no main document part, a relationship to a part it lacks, or a main
  // part that is not well-formed XML or breaks the XML layer's rules. Its parts are parsed, and
  // the bodies added into it counted, under `budget` (shared with the documents of one filling),
  // or under one of its own of `limits.memoryBytes`; a part the budget has too little left for
  // raises 75 naming the setting kTemplateMemorySetting.
  static Document Open(const std::string& path, const PackageLimits& limits = {},
                       std::shared_ptr<xml::ParseBudget> budget = {});
  // Opens a .docx held in memory (`name` stands in error texts).
  static Document FromBytes(std::string bytes, const std::string& name, const PackageLimits& limits = {},
                            std::shared_ptr<xml::ParseBudget> budget = {});

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  // The fields in document order, nested ones after the field around them, simple
  // (w:fldSimple) and complex (fldChar) alike.
  std::vector<Field> Fields();

  // The text of the field's current result (tabs "\t", breaks "\n", paragraphs "\r").
  std::string ResultText(const Field& field);
  // Replaces the field's result by `text` in the look of its current result.
  void SetResultText(const Field& field, std::string_view text);
  // Replaces the field's result by the paragraphs and formatted runs of `text`.
  void SetResultRich(const Field& field, const rtf::RichText& text);
  // Replaces the field's result by the body of `other`, with the styles, list definitions and
  // pictures it needs. The fields of the inserted body count among this document's fields. The
  // copy takes of this document's budget what `other`'s main part took of its own; raises 75
  // naming `other` and changes nothing when the budget has too little left.
  void SetResultDocument(const Field& field, const Document& other);
  // Adds the body of `other` after the field's current result, as SetResultDocument puts it.
  void AppendResultDocument(const Field& field, const Document& other);
  // Adds the PNG picture at `pngPath` after the field's current result, inline at its own size,
  // or scaled down keeping its ratio to the text area of the field's section when it is wider or
  // taller; raises 53 when the file cannot be read, 75 when it is not a PNG image.
  void AppendResultPicture(const Field& field, const std::string& pngPath);
  // Takes the field out; its result stays where the field was.
  void DeleteField(const Field& field);

  // The texts of the body's paragraphs in document order, those of table cells included and
  // those of text boxes left out (tabs "\t", breaks "\n"; field results shown, codes not).
  std::vector<std::string> Paragraphs();
  // Adds a field with the instruction `code` (" DOCVARIABLE \"Name\" " is written for
  // `DOCVARIABLE "Name"`) and an empty result at the end of body paragraph `paragraph`, counted
  // from 0 as Paragraphs counts, in the look of the paragraph's last run. Raises 9 when there is
  // no such paragraph. The new field is among Fields() at once.
  Field InsertField(size_t paragraph, std::string_view code);

  // Writes the document to `path` atomically: the old file stays whole if the write fails.
  // Parts that were not changed are copied exactly as they were stored.
  void Save(const std::string& path);
  // The document as .docx bytes.
  std::string Bytes();

 private:
  explicit Document(std::unique_ptr<PackageParts> parts);
  // The live record of `field`; raises 5 when a change removed it.
  FieldRec& Require(const Field& field);
  // Empties the field's result and returns the run that new content follows.
  _xmlNode* Clear(const Field& field);
  // Puts `blocks` (unlinked nodes) after the field's current result, or frees them when it
  // raises.
  void Append(const Field& field, const std::vector<_xmlNode*>& blocks);
  // The body of `other` copied for this document, its cost taken of this document's budget.
  std::vector<_xmlNode*> CopiedBody(const Document& other);

  std::unique_ptr<PackageParts> parts_;
  std::unique_ptr<FieldIndex> index_;
};

}  // namespace word
