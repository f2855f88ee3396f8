#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "ui/ui_services.h"

namespace VireoStudio {

// What the fields of a printed header or footer stand for.
struct PrintFieldValues {
  int32_t pageCount = 1;            // "{PAGE COUNT}": the print's page count
  std::string date;                 // "{DATE}": the system's short date
  std::string time;                 // "{TIME}": the system's time
  std::string businessProcessName;  // "{BUSINESS PROCESS NAME}"
  std::string netName;              // "{NET NAME}"
  std::string fileName;             // "{FILENAME}": the document's caption
};

// The header or footer layout the print control takes, "left|middle|right", from the three texts
// the user typed. In each text the typed "|" are removed, then the fields are replaced in one
// pass, case-sensitively ("{page}" stays as typed): "{PAGE}" becomes the control's "<PAGE>",
// which it replaces by each page's number, and the other fields their values. A value is put in
// as it reads: it is not searched for fields again, its "|" are dropped like typed ones (so the
// line keeps three parts), and every "<" outside the "<PAGE>" of "{PAGE}" is written "<<", the
// control's escape, so a text holding "<PAGE>" prints literally.
// `pWhen` in the user's locale as the system writes it: strftime's "%x" for "{DATE}", "%X" for
// "{TIME}". The C locale's form when the user's locale cannot be used.
std::string LocalTimeText(std::time_t pWhen, const char* pFormat);

// The name proposed for a file made of the net titled `pTitle`: the title with every run of
// blanks made one and none at its ends, each "/" made "-", then `pExtension`.
std::string ProposedFileName(const std::string& pTitle, const std::string& pExtension);
// The choice of the PDF file that a print goes to when no printer is installed: `pProposed`
// proposed in the folder printed into last (else the documents folder), one filter named
// `pFilterName`, ".pdf" added to a name typed without it.
ui::FileChoice PdfFileChoice(const std::string& pProposed, const std::string& pFilterName);

std::string ExpandPrintFields(const std::string& pLeft, const std::string& pMiddle, const std::string& pRight,
                              const PrintFieldValues& pValues);

}  // namespace VireoStudio
