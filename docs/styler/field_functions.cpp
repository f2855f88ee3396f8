/*
 * Turns the definitions XML into the palette's entries and builds the field code for one of them.
 * LoadFieldFunctions collects the extended-documentation names once, then AddModule appends a
 * module's own functions followed by one entry per name, so the result keeps document order.
 * Labels are looked up by key in the language texts, while an entry's wordFieldName goes
 * untranslated between the quotes that FieldCode writes.
 */
#include "field_functions.h"

#include <array>
#include <string_view>

#include "com/convert.h"
#include "lang/LanguageCatalog.h"

namespace styler {

namespace {

constexpr std::string_view kSection = "AddIn";
// The modules whose functions take no extended documentation.
constexpr std::array<std::string_view, 3> kWithoutExtDocs = {"Index", "Conditions", "RefinedActivities"};

// The labels' texts: section "AddIn", and what a key the language file lacks shows.
struct Labels {
  // Both members are references, so a Labels must not outlive the catalogue and the text it was
  // made from; the temporary given to AddModule does not.
  const LanguageCatalog& texts;
  const std::string& missing;
  std::string operator()(const std::string& pKey) const {
    std::string text = texts.GetText(std::string(kSection), pKey);
    return text.empty() ? missing : text;
  }
};

std::string ChildText(const xml::Node& pNode, std::string_view pName) {
  xml::Node child = pNode.selectSingleNode(pName);
  return child ? child.text() : std::string();
}

// The non-blank extended-documentation names, trimmed, in document order.
std::vector<std::string> ExtDocNames(const xml::Node& pRoot) {
  std::vector<std::string> names;
  for (const xml::Node& name : pRoot.selectNodes("ExtDocs/ExtDoc/Name")) {
    std::string trimmed = com::Trim(name.text());
    if (!trimmed.empty()) {
      names.push_back(std::move(trimmed));
    }
  }
  return names;
}

bool TakesExtDocs(const std::string& pModule) {
  for (std::string_view excluded : kWithoutExtDocs) {
    if (pModule == excluded) {
      return false;
    }
  }
  return true;
}

void AddModule(const xml::Node& pModule, const std::vector<std::string>& pExtDocs, const Labels& pLabel,
               std::vector<FieldFunction>& pOut) {
  for (const xml::Node& function : pModule.selectNodes("Functions/Function")) {
    // The Description is a key into the language texts, not the label itself.
    pOut.push_back({pLabel(ChildText(function, "Description")), ChildText(function, "WordFieldName")});
  }
  const std::string module = com::Trim(ChildText(pModule, "Name"));
  // The match is exact, letter case included, but made on the trimmed name, so " Index " is
  // excluded too.
  if (!TakesExtDocs(module)) {
    return;
  }
  // For module "Activity" and name "Risk" the key is "ActivityGetExtDocumentations" and the field
  // name "Document.Activity.GetExtDocumentations(Risk)".
  const std::string label = pLabel(module + "GetExtDocumentations");
  for (const std::string& extDoc : pExtDocs) {
    pOut.push_back(
        {label + " (" + extDoc + ")", "Document." + module + ".GetExtDocumentations(" + extDoc + ")"});
  }
}

}  // namespace

std::optional<std::vector<FieldFunction>> LoadFieldFunctions(const xml::Node& pDefinitionsRoot,
                                                             const LanguageCatalog& pTexts,
                                                             const std::string& pMissingText) {
  // A Modules element without children still yields a list, an empty one.
  if (!pDefinitionsRoot || !pDefinitionsRoot.selectSingleNode("Modules")) {
    return std::nullopt;
  }
  const std::vector<std::string> extDocs = ExtDocNames(pDefinitionsRoot);
  std::vector<FieldFunction> out;
  for (const xml::Node& module : pDefinitionsRoot.selectNodes("Modules/Module")) {
    AddModule(module, extDocs, Labels{pTexts, pMissingText}, out);
  }
  return out;
}

std::string FieldCode(const std::string& pWordFieldName) { return "DOCVARIABLE \"" + pWordFieldName + "\""; }

}  // namespace styler
