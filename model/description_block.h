#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "xml/xml.h"

namespace model {

// The multi-language description block below a describable element: `Languages/Language`
// entries, each with `LanguageId` and `Description` as CDATA and `Default` "1" or "0".
// Language ids are matched as whole literal values.
class DescriptionBlock {
 public:
  // `owner` is the describable element, `blockPath` the block below it ("Description", or
  // "Properties/Description" for the business process).
  DescriptionBlock(xml::Node owner, std::string blockPath);

  // Sets every entry's `Default` to "0"; an entry without `Default` raises 91.
  void ClearDefaultLanguage() const;
  // Marks the entry of `pLang` as default; other entries stay as they are.
  void SetLanguageAsDefault(std::string_view pLang) const;
  // The entry's description, "" when the language has no entry.
  std::string GetDescriptionInLanguage(std::string_view pLang) const;
  // Writes into an existing entry; raises 91 when the language has none.
  void SetDescriptionInLanguage(std::string_view pLang, std::string_view pDescription) const;
  // The `LanguageId` of the first entry whose `Default` is "1"; none when no entry is marked.
  std::optional<std::string> GetDefaultLanguage() const;
  // True when the language has an entry.
  bool HasLanguage(std::string_view pLang) const;
  // Appends an entry made from the "DocLanguage" template: the id and an empty description as
  // CDATA, `Default` as the template has it; raises 91 when the block has no `Languages`.
  void AddLanguage(std::string_view pLang) const;
  // The default entry's description, else the first entry's; raises 91 with no entries.
  std::string GetDefaultDescription() const;
  // Appends one entry per language of the document list `pLangs` (made from the "DocLanguage"
  // template); the default language's entry takes `defaultText()`, the others an empty text.
  void AddFirstDescription(const xml::Node& pLangs, const std::function<std::string()>& defaultText) const;

 private:
  xml::Node languages() const;  // the block's `Languages`, 91 when missing
  xml::Node entry(std::string_view pLang) const;

  xml::Node owner_;
  std::string blockPath_;
};

}  // namespace model
