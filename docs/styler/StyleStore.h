#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "xml/xml.h"

namespace styler {

// The places the style wizard works with, fixed when it opens.
struct StylePaths {
  std::string DocumentationPath;
  std::string TemplatesPath;            // DocumentationPath/Templates: one folder per language
  std::string FunctionDefinitionsPath;  // DocumentationPath/WordFunctionDefinitions.xml
  std::string LanguagesPath;            // DocumentationPath/Languages: the wizard's own texts
  static StylePaths From(const std::string& pDocumentationPath);
};

// A language of the tree and its styles, as the folders under TemplatesPath hold them.
struct LanguageNode {
  std::string id;
  std::vector<std::string> styles;
};

// A style row of the list: the style folder's name, size in bytes and last change.
struct StyleRow {
  std::string name;
  uint64_t size = 0;
  std::string modified;
};

// A template row of the list: key "language/style/kind", the kind, the recorded file (empty
// while none exists in the style folder), its size ("0" shown when none) and last change.
struct TemplateRow {
  std::string key;
  std::string kind;
  std::string fileName;
  uint64_t size = 0;
  std::string modified;
};

// How an operation ended: done, cancelled at its question, or refused with the message (by
// its language key) that the window shows.
struct Outcome {
  enum Kind { Done, Cancelled, Refused };
  Kind kind = Done;
  std::string messageKey;
  static Outcome done() { return {Done, {}}; }
  static Outcome cancelled() { return {Cancelled, {}}; }
  static Outcome refused(std::string pKey) { return {Refused, std::move(pKey)}; }
  bool operator==(const Outcome&) const = default;
};

// Asks the OK/Cancel question under the message key; true for OK.
using Confirm = std::function<bool(const std::string& pMessageKey)>;
// True while a word processor holds the file open.
using OpenCheck = std::function<bool(const std::string& pPath)>;

// The documentation style store: the folder tree of template documents under TemplatesPath
// and the Languages section of the definitions file, kept in step. Keys: a language by its
// id, a style by "language/style", a template row by "language/style/kind". Ids are
// compared as values. Every change of the definitions is saved at once, atomically; a
// failure other than a refusal is raised (com::ComError).
class StyleStore {
 public:
  StyleStore(StylePaths pPaths, OpenCheck pIsOpen);

  const StylePaths& paths() const { return paths_; }

  // Loads the definitions file; one that cannot be loaded leaves an empty document, on which
  // every later change fails.
  void LoadFunctionDefinitions();
  xml::Document& FunctionDefinitions() { return definitions_; }
  const xml::Document& FunctionDefinitions() const { return definitions_; }
  void Save();

  // The tree, from the folders alone, in name order.
  std::vector<LanguageNode> LoadTreeStyles() const;
  std::vector<StyleRow> LoadStyles(const std::string& pLanguageKey) const;
  std::vector<TemplateRow> LoadTemplates(const std::string& pStyleKey) const;

  // A name that may become an id and a folder: not blank after trimming, without "/", "\",
  // "..", NUL or :*?"<>|.
  static bool IsValidName(const std::string& pName);

  Outcome NewLanguage(const std::string& pLanguageId);
  Outcome EditLanguage(const std::string& pOldId, const std::string& pNewLanguageId, const Confirm& pConfirm);
  Outcome DeleteLanguage(const std::string& pLanguageId, const Confirm& pConfirm);
  Outcome DuplicateLanguage(const std::string& pSourceId, const std::string& pLanguageTo);
  Outcome NewStyle(const std::string& pLanguageId, const std::string& pStyleName);
  Outcome EditStyle(const std::string& pLanguageId, const std::string& pOldStyle, const std::string& pNewStyle,
                    const Confirm& pConfirm);
  Outcome DeleteStyle(const std::string& pLanguageId, const std::string& pStyleId, const Confirm& pConfirm);

  // The style's folder, TemplatesPath/language/style.
  std::string StyleFolder(const std::string& pLanguageId, const std::string& pStyleId) const;
  // The catalogue's model document of a template kind (a file directly in TemplatesPath);
  // raises when the kind has none.
  std::string ModelFile(const std::string& pTemplateKind) const;
  // Records the style's file for a template kind and saves the definitions.
  void RecordFileName(const std::string& pLanguageId, const std::string& pStyleId, const std::string& pTemplateKind,
                      const std::string& pFileName);

 private:
  StylePaths paths_;
  OpenCheck isOpen_;
  xml::Document definitions_;
};

}  // namespace styler
