/*
 * Reads the style tree from two sources: folders on disk give the languages, styles, sizes and
 * dates, and the definitions document gives the template kinds and their file names.
 * LoadFunctionDefinitions has to run before the template queries and changes can find anything.
 * RecordFileName changes the document in memory and writes it out through Save.
 */
#include "StyleStore.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "fs/files.h"
#include "style_folders.h"
#include "style_nodes.h"
#include "xml/keyed.h"

namespace styler {

StyleStore::StyleStore(StylePaths pPaths, OpenCheck pIsOpen)
    : paths_(std::move(pPaths)), isOpen_(std::move(pIsOpen)) {}

void StyleStore::LoadFunctionDefinitions() {
  definitions_ = xml::Document();
  // A failed load is replaced by a fresh document, so nothing half read remains.
  if (!definitions_.load(paths_.FunctionDefinitionsPath)) definitions_ = xml::Document();
}

void StyleStore::Save() {
  com::WithLocation(" StyleStore.Save() ", [&] {
    // The result is unused: the call makes a document without a root fail here, before its text
    // could overwrite the file.
    nodes::Root(definitions_);
    fs::WriteFileAtomic(paths_.FunctionDefinitionsPath, definitions_.xml());
  });
}

std::vector<LanguageNode> StyleStore::LoadTreeStyles() const {
  std::vector<LanguageNode> tree;
  for (const std::string& language : folders::SubfolderNames(paths_.TemplatesPath))
    tree.push_back({language, folders::SubfolderNames(paths_.TemplatesPath + "/" + language)});
  return tree;
}

std::vector<StyleRow> StyleStore::LoadStyles(const std::string& pLanguageKey) const {
  std::vector<StyleRow> rows;
  const std::string folder = paths_.TemplatesPath + "/" + pLanguageKey;
  // A key that leads out of TemplatesPath gives no rows, just like a folder that does not exist.
  if (!folders::IsBelow(paths_.TemplatesPath, folder) || !folders::IsFolder(folder)) return rows;
  for (const std::string& style : folders::SubfolderNames(folder)) {
    const std::string path = folder + "/" + style;
    rows.push_back({style, folders::SizeOf(path), folders::ModifiedText(path)});
  }
  return rows;
}

std::vector<TemplateRow> StyleStore::LoadTemplates(const std::string& pStyleKey) const {
  std::vector<TemplateRow> rows;
  // The key splits at its first slash: "en/Classic" gives the language "en" and the style
  // "Classic".
  const size_t slash = pStyleKey.find('/');
  if (slash == std::string::npos) return rows;
  const std::string language = pStyleKey.substr(0, slash);
  const std::string style = pStyleKey.substr(slash + 1);
  const xml::Node templates = nodes::Child(nodes::FindStyle(definitions_, language, style), "Templates");
  if (!templates) return rows;
  const std::string folder = StyleFolder(language, style);
  for (xml::Node entry = templates.firstChild(); entry; entry = entry.nextSibling()) {
    if (entry.nodeType() != xml::NodeType::Element) continue;
    TemplateRow row;
    row.kind = nodes::ChildText(entry, "Id");
    row.key = pStyleKey + "/" + row.kind;
    const std::string fileName = nodes::ChildText(entry, "FileName");
    const std::string path = folder + "/" + fileName;
    // The recorded name is checked before the disk is asked about it. A kind without a usable file
    // still gets its row, with an empty file name and size 0.
    if (IsValidName(fileName) && folders::IsFile(path)) {
      row.fileName = fileName;
      row.size = folders::SizeOf(path);
      row.modified = folders::ModifiedText(path);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Two dots are refused anywhere, so "a..b" fails while "v1.2" passes. NUL needs its own search
// because it would end the character list below.
bool StyleStore::IsValidName(const std::string& pName) {
  if (com::Trim(pName).empty() || com::Trim(pName) == ".") return false;
  if (pName.find("..") != std::string::npos) return false;
  if (pName.find('\0') != std::string::npos) return false;
  return pName.find_first_of("/\\:*?\"<>|") == std::string::npos;
}

std::string StyleStore::StyleFolder(const std::string& pLanguageId, const std::string& pStyleId) const {
  return paths_.TemplatesPath + "/" + pLanguageId + "/" + pStyleId;
}

std::string StyleStore::ModelFile(const std::string& pTemplateKind) const {
  return com::WithLocation(" StyleStore.ModelFile() ", [&] {
    const xml::Node catalogue = nodes::RequiredChild(nodes::Root(definitions_), "Templates");
    const xml::Node entry = xml::FindKeyed(catalogue, "Template", "Id", pTemplateKind);
    const std::string fileName = nodes::ChildText(entry, "FileName");
    // An empty name fails this check too, which keeps the templates folder itself from being
    // returned as the model.
    if (!IsValidName(fileName)) com::Raise(com::kFileNotFound);
    return paths_.TemplatesPath + "/" + fileName;
  });
}

void StyleStore::RecordFileName(const std::string& pLanguageId, const std::string& pStyleId,
                                const std::string& pTemplateKind, const std::string& pFileName) {
  com::WithLocation(" StyleStore.RecordFileName() ", [&] {
    const xml::Node style = nodes::FindStyle(definitions_, pLanguageId, pStyleId);
    if (!style) com::Raise(com::kObjectNotSet);
    const xml::Node entry =
        xml::FindKeyed(nodes::RequiredChild(style, "Templates"), "Template", "Id", pTemplateKind);
    if (!entry) com::Raise(com::kObjectNotSet);
    xml::Node record = nodes::Child(entry, "FileName");
    if (!record) record = entry.appendChild(definitions_.createElement("FileName"));
    // The old text is kept so that a failed save can be undone in memory; otherwise the document
    // would name a file that the definitions on disk do not. For a record just created the old
    // text is empty, which LoadTemplates shows as no file.
    const std::string previous = record.text();
    record.setText(pFileName);
    try {
      Save();
    } catch (...) {
      record.setText(previous);
      throw;
    }
  });
}

}  // namespace styler
