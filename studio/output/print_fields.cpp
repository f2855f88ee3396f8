/*
 * Turns typed header and footer texts into the print control's layout string and prepares the date
 * text, file name and file choice around a print. ExpandPrintFields runs ExpandPart on each of the
 * three texts and joins the results; ExpandPart sends everything except the page mark through
 * AppendLiteral, which keeps stray separators and marks out of the layout. The caller fills
 * PrintFieldValues beforehand, and LocalTimeText can make its date and time. PdfFileChoice takes
 * its folder from the one kept for prints.
 */
#include "print_fields.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <string_view>
#include <utility>

#include "com/convert.h"
#include "output_folders.h"

namespace VireoStudio {
namespace {

// The print control's placeholder for the page number.
constexpr std::string_view kPageMark = "<PAGE>";

// `text` as the print control prints it literally: without "|", every "<" doubled.
void AppendLiteral(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '|') continue;
    if (c == '<') out += '<';
    out += c;
  }
}

std::string ExpandPart(const std::string& pTyped, const PrintFieldValues& pValues) {
  std::string typed;
  // Bars go before fields are looked for, so "{PA|GE}" also counts as "{PAGE}".
  for (const char c : pTyped)
    if (c != '|') typed += c;
  const std::string count = std::to_string(pValues.pageCount);
  // The table holds views into count and pValues, which must outlive it. Its order is free, since
  // each name ends in "}" and none can be the start of another.
  const std::pair<std::string_view, std::string_view> fields[] = {
      {"{PAGE COUNT}", count},         {"{DATE}", pValues.date},
      {"{TIME}", pValues.time},        {"{BUSINESS PROCESS NAME}", pValues.businessProcessName},
      {"{NET NAME}", pValues.netName}, {"{FILENAME}", pValues.fileName},
  };
  std::string out;
  const std::string_view view = typed;
  for (size_t i = 0; i < view.size();) {
    if (view.compare(i, 6, "{PAGE}") == 0) {
      // Added directly, because AppendLiteral would double its "<". With 3 pages, "{PAGE}/{PAGE
      // COUNT}" becomes "<PAGE>/3".
      out += kPageMark;
      i += 6;
      continue;
    }
    bool replaced = false;
    for (const auto& [field, value] : fields) {
      if (view.compare(i, field.size(), field) != 0) continue;
      AppendLiteral(out, value);
      i += field.size();
      replaced = true;
      break;
    }
    // A "{" that opens no known field passes as ordinary text, one character at a time.
    if (!replaced) AppendLiteral(out, view.substr(i++, 1));
  }
  return out;
}

}  // namespace

std::string LocalTimeText(std::time_t pWhen, const char* pFormat) {
  std::tm parts{};
  localtime_r(&pWhen, &parts);
  std::ostringstream out;
  // The constructor of std::locale throws runtime_error when the environment names a locale that
  // is not installed.
  try {
    out.imbue(std::locale(""));
  } catch (const std::runtime_error&) {
    out.imbue(std::locale::classic());
  }
  out << std::put_time(&parts, pFormat);
  return out.str();
}

std::string ExpandPrintFields(const std::string& pLeft, const std::string& pMiddle, const std::string& pRight,
                              const PrintFieldValues& pValues) {
  // The expanded parts hold no "|", so these two are the only separators; three empty texts give
  // "||".
  return ExpandPart(pLeft, pValues) + "|" + ExpandPart(pMiddle, pValues) + "|" + ExpandPart(pRight, pValues);
}

std::string ProposedFileName(const std::string& pTitle, const std::string& pExtension) {
  std::string name;
  for (const char c : com::Trim(pTitle)) {
    // A blank is dropped only after another blank: "Order  A/B" with ".pdf" gives "Order A-B.pdf".
    if (c == ' ' && !name.empty() && name.back() == ' ') continue;
    name += c == '/' ? '-' : c;
  }
  return name + pExtension;
}

ui::FileChoice PdfFileChoice(const std::string& pProposed, const std::string& pFilterName) {
  ui::FileChoice choice;
  choice.folder = OutputStartFolder(OutputKind::Print);
  choice.fileName = pProposed;
  choice.filters = {{pFilterName, {"*.pdf"}}};
  choice.defaultSuffix = "pdf";
  return choice;
}

}  // namespace VireoStudio
