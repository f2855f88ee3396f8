#pragma once

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "printer_source.h"

// Printing to PDF files and reading them back in the tests of printing, with poppler's pdftotext (Debian's
// poppler-utils, installed by scripts/setup.sh).
namespace testkit {

// A printer that writes an A4 portrait PDF file, as the tests' printer source gives.
inline std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
  return print::MakePdfPrinter(file.toStdString());
}

// The pdftotext program, or empty when it is not installed.
inline QString PdfToText() {
  QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty() && QFile::exists("/usr/bin/pdftotext")) tool = "/usr/bin/pdftotext";
  return tool;
}

// The text with the typographic ligatures a font may print ("ﬂ" for "fl") spelt out, so that a test
// finds the words it printed whatever font drew them.
inline std::string WithoutLigatures(std::string text) {
  static const std::pair<const char*, const char*> kLigatures[] = {
      {"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"}, {"\uFB03", "ffi"}, {"\uFB04", "ffl"}};
  for (const auto& [ligature, letters] : kLigatures) {
    const std::string from = ligature;
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), letters);
  }
  return text;
}

// The text of each page of a PDF file, in order; empty when it cannot be read.
inline std::vector<std::string> PdfPages(const QString& file) {
  QProcess process;
  process.start(PdfToText(), {"-layout", file, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const std::string all = WithoutLigatures(process.readAllStandardOutput().toStdString());
  std::vector<std::string> pages;
  size_t from = 0;
  for (size_t feed; (feed = all.find('\f', from)) != std::string::npos; from = feed + 1)
    pages.push_back(all.substr(from, feed - from));
  return pages;
}

// The Title of a PDF file's information as poppler's pdfinfo reads it; empty when it cannot be
// read.
inline std::string PdfTitle(const QString& file) {
  QString tool = QStandardPaths::findExecutable("pdfinfo");
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {file});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Title:")) return line.mid(6).trimmed().toStdString();
  return {};
}

}  // namespace testkit
