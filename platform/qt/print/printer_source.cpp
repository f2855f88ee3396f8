/*
 * Answers printer questions from one replaceable source shared by the whole process. Each of its
 * two functions falls back to the system separately when empty, while PDF printers bypass the
 * source.
 */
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

std::unique_ptr<QPrinter> MakePdfPrinter(const std::string& pPath) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Set explicitly, so a path without a ".pdf" ending still gives a PDF.
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(pPath));
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  return printer;
}

PrinterSource SetPrinterSource(PrinterSource pSource) {
  // Moved out before being overwritten, so the caller can put the earlier source back later.
  PrinterSource previous = std::move(Current());
  Current() = std::move(pSource);
  return previous;
}

}  // namespace print
