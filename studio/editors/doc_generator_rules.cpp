/*
 * Turns what the Word documentation dialog holds into names, folders and list entries, by plain
 * functions that share no state. File names and style paths are built from strings alone; only
 * SubFolderNames looks at the disk. The two Read functions take elements of the document and raise
 * when the element itself is absent. Failures leave as com::ComError, which GenerationErrorText
 * can turn into box text.
 */
#include "doc_generator_rules.h"

#include <algorithm>
#include <filesystem>

#include "cReportFilter.h"
#include "cReportsFilter.h"
#include "com/convert.h"
#include "node_wrapper.h"

namespace VireoStudio::docgen {

namespace {

constexpr std::string_view kDocumentExtension = ".wfz";
constexpr std::string_view kWordExtension = ".docx";

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test has to come first: with a text shorter than the ending, the unsigned subtraction
  // would wrap and substr would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// "Plan.wfz" gives "Plan.docx", while "Plan.WFZ" gives "Plan.WFZ.docx".
std::string ProposedWordFile(const std::string& pCaption) {
  if (EndsWith(pCaption, kDocumentExtension))
    return pCaption.substr(0, pCaption.size() - kDocumentExtension.size()) + std::string(kWordExtension);
  return pCaption + std::string(kWordExtension);
}

std::string WordFileOf(const std::string& pChosen) {
  // Only the part after the last dot counts: "Plan.v2" becomes "Plan.v2.docx", and "Plan.DOCX" is
  // returned as typed.
  const std::string extension = std::filesystem::path(pChosen).extension().string();
  return com::LCase(extension) == kWordExtension ? pChosen : pChosen + std::string(kWordExtension);
}

std::string TemplatesFolder(const std::string& pWordDocPath) { return pWordDocPath + "/Templates"; }

std::string StylesFolder(const std::string& pWordDocPath, const std::string& pTemplateLanguage) {
  return com::Trim(TemplatesFolder(pWordDocPath) + "/" + pTemplateLanguage);
}

std::string StylePath(const std::string& pTemplateLanguage, const std::string& pStyle) {
  return pTemplateLanguage + "/" + pStyle;
}

std::vector<std::string> SubFolderNames(const std::string& pFolder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(pFolder, error);
  if (error) throw com::ComError(com::kPathNotFound, "Path not found: " + pFolder);
  std::vector<std::string> names;
  // An entry whose kind cannot be read counts as no directory and is left out without an error.
  for (const std::filesystem::directory_entry& entry : entries)
    if (entry.is_directory(error)) names.push_back(entry.path().filename().string());
  // The iterator gives no fixed order. The sort compares character codes, so "Zeta" comes before
  // "alpha".
  std::sort(names.begin(), names.end());
  return names;
}

DocLanguages ReadDocLanguages(const xml::Node& pLanguages) {
  DocLanguages languages;
  for (const xml::Node& language : model::Need(pLanguages).selectNodes("Language")) {
    languages.ids.push_back(language.selectSingleNode("LanguageId").text());
    const xml::Node isDefault = language.selectSingleNode("Default");
    // The id is already in the list, so its index is the size minus one. The loop goes on after a
    // match: with defaults on the first and third language, selected ends as 2.
    if (com::ToLong(isDefault ? isDefault.text() : std::string()) != 0)
      languages.selected = int(languages.ids.size()) - 1;
  }
  return languages;
}

std::vector<ReportEntry> ReadReportEntries(const xml::Node& pReportsFilter) {
  cReportsFilter filters;
  filters.SetReportFiltersXML(model::Need(pReportsFilter).cloneNode(true));
  std::vector<ReportEntry> entries;
  for (const auto& report : filters.GetReportsAsCollection())
    entries.push_back({report->GetReportDescription(), report->GetReportId()});
  return entries;
}

std::string GenerationErrorText(const com::ComError& pError) {
  return "Error: " + pError.description() + "\n" + "Source: " + pError.source();
}

}  // namespace VireoStudio::docgen
