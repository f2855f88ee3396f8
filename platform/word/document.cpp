/*
 * Opens, reads, changes and writes a Word document by its fields and paragraphs. The package parts
 * hold the XML, and the index holds records that point to the nodes of each field. A Field given
 * to a caller carries only an id and a code, so a method that takes one looks its record up again
 * and raises when the field is gone. A change asks the parts for the main part through Edit before
 * it touches nodes, and the index is invalidated where inserted content can bring new fields.
 */
#include "word/document.h"

#include <filesystem>

#include "com/com_error.h"
#include "com/location.h"
#include "fs/files.h"
#include "word/body_import.h"
#include "word/field_edit.h"
#include "word/field_index.h"
#include "word/package_parts.h"
#include "word/picture_run.h"
#include "word/run_builder.h"

namespace word {

namespace {

// Never returns null: a main part without a body raises, so callers use the result unchecked.
xmlNodePtr BodyOf(const PackageParts& parts) {
  xmlNodePtr body = FirstW(xmlDocGetRootElement(parts.Xml(parts.mainPart())), "body");
  if (!body) {
    throw com::ComError(com::kPathFileAccessError,
                        "The main document part " + parts.mainPart() + " has no body");
  }
  return body;
}

// The node after `n` and its subtree in document order.
xmlNodePtr After(xmlNodePtr n) {
  // Climbs until a node has a next sibling: from the last run of a paragraph this leads to the
  // next paragraph, and from the end of the document to null.
  while (n && !n->next) {
    n = n->parent;
  }
  return n ? n->next : nullptr;
}

xmlNodePtr NextInOrder(xmlNodePtr n) { return n->children ? n->children : After(n); }

void AppendText(xmlNodePtr n, std::string& out) {
  if (IsW(n, "t")) {
    xmlChar* content = xmlNodeGetContent(n);
    out += content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
  } else if (IsW(n, "tab")) {
    out += '\t';
  } else if (IsW(n, "br")) {
    out += '\n';
  } else if (IsW(n, "p") && !out.empty()) {
    // The mark is written where a paragraph starts, and only behind earlier text, so it separates:
    // "a" and "b" give "a\rb", while an empty paragraph at the very start leaves no mark.
    out += '\r';
  }
}

// The body's paragraphs in document order, table cells included; a text box's paragraphs are
// left out, as they stand twice (the drawing and its fallback picture).
std::vector<xmlNodePtr> BodyParagraphs(xmlNodePtr body) {
  std::vector<xmlNodePtr> out;
  for (xmlNodePtr p : AllW(body, "p")) {
    bool inTextBox = false;
    for (xmlNodePtr a = p->parent; a && !inTextBox; a = a->parent) {
      inTextBox = IsW(a, "txbxContent");
    }
    if (!inTextBox) {
      out.push_back(p);
    }
  }
  return out;
}

std::string ParagraphText(xmlNodePtr p) {
  std::string out;
  const xmlNodePtr stop = After(p);
  for (xmlNodePtr n = p->children; n && n != stop;) {
    // A text box is stepped over whole. When it comes last in the paragraph, After climbs out to
    // `stop`, which ends the loop.
    if (IsW(n, "txbxContent")) {
      n = After(n);
      continue;
    }
    AppendText(n, out);
    n = NextInOrder(n);
  }
  return out;
}

// Looks at direct children only; a run inside a hyperlink does not count.
xmlNodePtr LastRun(xmlNodePtr p) {
  xmlNodePtr last = nullptr;
  for (xmlNodePtr c = p->children; c; c = c->next) {
    if (IsW(c, "r")) {
      last = c;
    }
  }
  return last;
}

}  // namespace

Document::Document(std::unique_ptr<PackageParts> parts)
    : parts_(std::move(parts)), index_(std::make_unique<FieldIndex>()) {
  // Scanning here makes the construction fail for a package without a body. It reads `parts_`, as
  // the parameter has been moved from.
  index_->Scan(BodyOf(*parts_));
}

// A unique_ptr can destroy only a complete type, so these are defaulted here, where the includes
// supply both.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::Open(const std::string& path, const PackageLimits& limits,
                        std::shared_ptr<xml::ParseBudget> budget) {
  return com::WithLocation(" word.Document.Open() ", [&] {
    std::error_code error;
    // The size is tested before the file is read, so that one over the limit is never loaded. If
    // the size cannot be told, the read below decides, and a missing file gets its own error
    // there.
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > limits.packageBytes) {
      throw com::ComError(com::kPathFileAccessError,
                          "The file " + path + " is refused: it is " + std::to_string(size) +
                              " bytes long, more than the " + SizeText(limits.packageBytes) +
                              " a package may hold");
    }
    std::optional<std::string> bytes = fs::ReadFile(path);
    if (!bytes) {
      throw com::ComError(com::kFileNotFound, "The file " + path + " cannot be read");
    }
    return Document(std::make_unique<PackageParts>(std::move(*bytes), path, limits, std::move(budget)));
  });
}

Document Document::FromBytes(std::string bytes, const std::string& name, const PackageLimits& limits,
                             std::shared_ptr<xml::ParseBudget> budget) {
  return com::WithLocation(" word.Document.Open() ", [&] {
    return Document(std::make_unique<PackageParts>(std::move(bytes), name, limits, std::move(budget)));
  });
}

std::vector<Field> Document::Fields() {
  std::vector<Field> out;
  for (const FieldRec* rec : index_->Live()) {
    out.push_back(Field(rec->id, rec->code));
  }
  return out;
}

// The id alone finds the record, which keeps fields with equal codes apart; the code serves only
// the message.
FieldRec& Document::Require(const Field& field) {
  FieldRec* rec = index_->Find(field.id_);
  if (!rec) {
    throw com::ComError(com::kInvalidProcedureCall,
                        "The field \"" + field.code_ + "\" is no longer in the document");
  }
  return *rec;
}

// Returns the node behind which the new result goes; callers insert right after it.
xmlNodePtr Document::Clear(const Field& field) {
  FieldRec& rec = Require(field);
  parts_->Edit(parts_->mainPart());
  return ClearResult(*index_, rec);
}

std::string Document::ResultText(const Field& field) {
  FieldRec& rec = Require(field);
  std::string out;
  xmlNodePtr stop = rec.simple ? After(rec.begin) : rec.end;
  // A simple field is one element with the result as its children, so the walk ends behind its
  // subtree. Otherwise the result lies between the separating and the end mark, and a field with
  // no separating mark has none.
  xmlNodePtr n = rec.simple ? rec.begin->children : rec.separate ? After(rec.separate) : nullptr;
  for (; n && n != stop; n = NextInOrder(n)) {
    AppendText(n, out);
  }
  // Empty paragraphs at the end of the result leave marks without text: "Total\r" is returned as
  // "Total".
  while (!out.empty() && out.back() == '\r') {
    out.pop_back();
  }
  return out;
}

void Document::SetResultText(const Field& field, std::string_view text) {
  com::WithLocation(" word.Document.SetResultText() ", [&] {
    // The look is copied first: the run it comes from goes with the old result.
    xmlNodePtr look = ResultRunProperties(Require(field));
    xmlNodePtr rPr = look ? xml::tree::CopyTree(look, look->doc) : nullptr;
    xmlNodePtr separate = Clear(field);
    xmlAddNextSibling(separate, TextRun(separate->doc, text, rPr));
    // The copy made above is freed here once the run is built; it is null when the old result had
    // no look, which xmlFreeNode accepts.
    xmlFreeNode(rPr);
  });
}

void Document::SetResultRich(const Field& field, const rtf::RichText& text) {
  com::WithLocation(" word.Document.SetResultRich() ", [&] {
    xmlNodePtr separate = Clear(field);
    InsertContent(separate, RichParagraphs(separate->doc, text));
  });
}

void Document::SetResultDocument(const Field& field, const Document& other) {
  com::WithLocation(" word.Document.SetResultDocument() ", [&] {
    // Asked before anything is copied, so that a field that is gone raises before styles and parts
    // are added to the target.
    Require(field);
    // Copied before the old result is cleared: if the copying raises, the field keeps its result.
    std::vector<xmlNodePtr> blocks = CopiedBody(other);
    xmlNodePtr separate = nullptr;
    try {
      separate = Clear(field);
    } catch (...) {
      // The blocks are not linked yet, so they would be lost if Clear raised.
      FreeNodes(blocks);
      throw;
    }
    InsertContent(separate, blocks);
    // The copied body can hold fields of its own, which the index has not seen.
    index_->Invalidate();
  });
}

// Takes charge of `blocks`, so callers do not free them: they are freed when no anchor can be had,
// and otherwise handed to InsertContent.
void Document::Append(const Field& field, const std::vector<xmlNodePtr>& blocks) {
  xmlNodePtr anchor = nullptr;
  try {
    FieldRec& rec = Require(field);
    parts_->Edit(parts_->mainPart());
    anchor = AppendAnchor(*index_, rec);
  } catch (...) {
    FreeNodes(blocks);
    throw;
  }
  InsertContent(anchor, blocks);
  DropAnchor(anchor);
  index_->Invalidate();
}

// The copy of a body costs about what its part took parsed: the body is nearly all of the part.
std::vector<xmlNodePtr> Document::CopiedBody(const Document& other) {
  // Charged to the receiving document, and before the copying starts.
  parts_->TakeForCopy(other.parts_->ParsedCost(other.parts_->mainPart()), other.parts_->path());
  return ImportBody(*parts_, *other.parts_);
}

void Document::AppendResultDocument(const Field& field, const Document& other) {
  com::WithLocation(" word.Document.AppendResultDocument() ", [&] {
    Require(field);
    Append(field, CopiedBody(other));
  });
}

void Document::AppendResultPicture(const Field& field, const std::string& pngPath) {
  com::WithLocation(" word.Document.AppendResultPicture() ", [&] {
    // Called only for its check, so that a field that is gone is reported before the file is read.
    Require(field);
    std::optional<std::string> bytes = fs::ReadFile(pngPath);
    if (!bytes) {
      throw com::ComError(com::kFileNotFound, "The file " + pngPath + " cannot be read");
    }
    // Measured where the field begins, since the sections of a document can differ in page size
    // and margins.
    const std::optional<TextArea> area = SectionTextArea(Require(field).begin);
    Append(field, {PictureParagraph(*parts_, *bytes, pngPath, area)});
  });
}

void Document::DeleteField(const Field& field) {
  com::WithLocation(" word.Document.DeleteField() ", [&] {
    FieldRec& rec = Require(field);
    parts_->Edit(parts_->mainPart());
    RemoveField(*index_, rec);
  });
}

std::vector<std::string> Document::Paragraphs() {
  std::vector<std::string> out;
  for (xmlNodePtr p : BodyParagraphs(BodyOf(*parts_))) {
    out.push_back(ParagraphText(p));
  }
  return out;
}

Field Document::InsertField(size_t paragraph, std::string_view code) {
  return com::WithLocation(" word.Document.InsertField() ", [&] {
    std::vector<xmlNodePtr> paragraphs = BodyParagraphs(BodyOf(*parts_));
    // The index counts from 0 in the order of Paragraphs(), the message from 1: with three
    // paragraphs, index 3 is refused as paragraph 4.
    if (paragraph >= paragraphs.size()) {
      throw com::ComError(com::kSubscriptOutOfRange, "The document has " + std::to_string(paragraphs.size()) +
                                                         " paragraphs: there is no paragraph " +
                                                         std::to_string(paragraph + 1));
    }
    parts_->Edit(parts_->mainPart());
    xmlNodePtr p = paragraphs[paragraph];
    xmlNodePtr last = LastRun(p);
    // The field takes the look of the last run, so that it matches the text it follows; a
    // paragraph without runs passes null.
    std::vector<xmlNodePtr> runs = FieldRuns(p->doc, code, last ? FirstW(last, "rPr") : nullptr);
    for (xmlNodePtr run : runs) {
      xmlAddChild(p, run);
    }
    index_->Invalidate();
    for (const FieldRec* rec : index_->Live()) {
      // The new field is known by its first node, not by its code, which another field may share.
      if (rec->begin == runs.front()) {
        return Field(rec->id, rec->code);
      }
    }
    throw com::ComError(com::kInvalidProcedureCall, "The field \"" + std::string(code) + "\" was not added");
  });
}

std::string Document::Bytes() { return parts_->Write(); }

void Document::Save(const std::string& path) {
  // The bytes are complete before the file is touched, so an error in building them leaves an
  // existing file as it was.
  com::WithLocation(" word.Document.Save() ", [&] { fs::WriteFileAtomic(path, parts_->Write()); });
}

}  // namespace word
