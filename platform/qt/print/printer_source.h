#pragma once

#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

// Where prints go. By default the installed printers are the system's and a print goes to its
// default printer; a test puts its own source in place (no printer at all, or a PDF file).
namespace print {

struct PrinterSource {
  std::function<int()> count;                          // how many printers are installed
  std::function<std::unique_ptr<QPrinter>()> printer;  // the printer a print goes to
};

// The number of installed printers.
int InstalledPrinterCount();
// A new printer for one print, from the source in force.
std::unique_ptr<QPrinter> MakePrinter();
// Qt's own printer that writes an A4 portrait PDF file to `pPath`; it needs no printer installed.
std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& pPath);

// Puts `pSource` in force and gives back the one it replaces; an empty member keeps the system's.
PrinterSource SetPrinterSource(PrinterSource pSource);

}  // namespace print
