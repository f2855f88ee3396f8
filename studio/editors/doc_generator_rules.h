#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "xml/xml.h"

// The plain rules of the Word documentation dialog: the names of the Word file, the folders of
// template languages and styles, and what its lists show of the document.
namespace VireoStudio::docgen {

// The Word file proposed for a document saved as `pCaption`: a final ".wfz" (in exactly these
// letters) becomes ".docx"; any other name gets ".docx" appended.
std::string ProposedWordFile(const std::string& pCaption);
// The file a name chosen in the save dialog stands for: a name whose extension is not "docx"
// (in any letter case) gets ".docx" appended.
std::string WordFileOf(const std::string& pChosen);

// `<pWordDocPath>/Templates`, the folder of the template languages.
std::string TemplatesFolder(const std::string& pWordDocPath);
// The folder of a template language's styles, trimmed of leading and trailing blanks.
std::string StylesFolder(const std::string& pWordDocPath, const std::string& pTemplateLanguage);
// The templates the generator is handed: the template language and the style joined by "/".
std::string StylePath(const std::string& pTemplateLanguage, const std::string& pStyle);
// The names of the folders inside `pFolder`, sorted; raises 76 when it cannot be read.
std::vector<std::string> SubFolderNames(const std::string& pFolder);

// The document's languages in document order and the one preselected: the last whose
// `Default` reads as a number other than 0; -1 when none is. A `Default` that is not a number
// raises 13.
struct DocLanguages {
  std::vector<std::string> ids;
  int selected = -1;
};
DocLanguages ReadDocLanguages(const xml::Node& pLanguages);

// One report filter as the filters list shows it.
struct ReportEntry {
  std::string description;
  int32_t reportId = 0;
};
// The filters of a `ReportsFilter` element, read from a deep copy so that nothing here can change
// the document; raises 91 without the element.
std::vector<ReportEntry> ReadReportEntries(const xml::Node& pReportsFilter);

// The text of the box that tells a failed generation: "Error: ", the description, a line
// break, "Source: " and the source.
std::string GenerationErrorText(const com::ComError& pError);

}  // namespace VireoStudio::docgen
