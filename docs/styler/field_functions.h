#pragma once

#include <optional>
#include <string>
#include <vector>

#include "xml/xml.h"

class LanguageCatalog;

namespace styler {

// One entry of the field palette: its label and the name written after DOCVARIABLE.
struct FieldFunction {
  std::string label;
  std::string wordFieldName;
};

// The palette's entries in order: each module's functions, then (for every module but
// "Index", "Conditions" and "RefinedActivities") one extended-documentation entry per
// non-blank ExtDocs/ExtDoc/Name. Labels come from section "AddIn" of `pTexts`; a key the texts
// lack shows `pMissingText`. None when the definitions have no Modules.
std::optional<std::vector<FieldFunction>> LoadFieldFunctions(const xml::Node& pDefinitionsRoot,
                                                             const LanguageCatalog& pTexts,
                                                             const std::string& pMissingText);

// The field code that names a function: DOCVARIABLE "<name>".
std::string FieldCode(const std::string& pWordFieldName);

}  // namespace styler
