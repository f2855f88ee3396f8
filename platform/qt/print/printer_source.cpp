#include "printer_source.h"

#include <QPrinterInfo>

namespace print {
namespace {

PrinterSource& Current() {
  static PrinterSource source;
  return source;
}

}  // namespace

int InstalledPrinterCount() {
  const PrinterSource& source = Current();
  if (source.count) return source.count();
  return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

std::unique_ptr<QPrinter> MakePrinter() {
  const PrinterSource& source = Current();
  if (source.printer) return source.printer();
  return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

PrinterSource SetPrinterSource(PrinterSource pSource) {
  PrinterSource previous = std::move(Current());
  Current() = std::move(pSource);
  return previous;
}

}  // namespace print
