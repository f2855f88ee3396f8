// What appending a sub-template into a template's field and saving the template costs through
// the .docx layer, as the documentation generator does for every element it documents: once and
// four times the same sub-template, so that the growth shows whether the work follows what is
// appended (four times) or the square of it (sixteen times).
//
// The template declares the namespaces a word processor declares; its body holds one
// DOCVARIABLE field. The sub-template declares the same and holds PARAGRAPHS paragraphs of
// styled runs (about 500 KB at the default). Over several repetitions, each road opens both
// from their bytes, appends the sub-template into the field once or four times and writes the
// template as bytes. Beside them, as the bare reference, libxml2 parses and serialises the
// main part that four appends wrote.
//
// Usage: bench_docx_append [--paragraphs N] [--repetitions N]
// Exit code 1 when a step fails or the written template lacks what was appended; the ratio
// itself never fails the run.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "word/blank_document.h"
#include "word/document.h"
#include "word/zip_package.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTarget = 5;  // four appends against one: linear work stays near 4

struct Options {
  int paragraphs = 3000;
  int repetitions = 3;
};

// The root of a main part with the namespaces a word processor declares on it.
std::string Root() {
  return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<w:document xmlns:wpc="http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas")"
         R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")"
         R"( xmlns:o="urn:schemas-microsoft-com:office:office")"
         R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
         R"( xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math")"
         R"( xmlns:v="urn:schemas-microsoft-com:vml")"
         R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
         R"( xmlns:w10="urn:schemas-microsoft-com:office:word")"
         R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
         R"( xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml")"
         R"( xmlns:wne="http://schemas.microsoft.com/office/word/2006/wordml" mc:Ignorable="w14"><w:body>)";
}

std::string Package(const std::string& body) {
  word::ZipPackage package;
  package.Put("[Content_Types].xml", word::kMainOnlyContentTypes);
  package.Put("_rels/.rels", word::kMainOnlyPackageRels);
  package.Put("word/document.xml", Root() + body + "<w:sectPr/></w:body></w:document>");
  return package.Write();
}

std::string Template() {
  return Package(
      R"(<w:p><w:r><w:t>Activities</w:t></w:r></w:p><w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
      R"(<w:r><w:instrText xml:space="preserve"> DOCVARIABLE "SubDocument.Process.Activities" </w:instrText></w:r>)"
      R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>activities</w:t></w:r>)"
      R"(<w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)");
}

std::string SubTemplate(int paragraphs) {
  std::string body;
  for (int n = 0; n < paragraphs; ++n) {
    body +=
        R"(<w:p><w:pPr><w:spacing w:after="120"/><w:jc w:val="both"/></w:pPr><w:r><w:rPr><w:b/></w:rPr>)"
        "<w:t>Step " +
        std::to_string(n) +
        R"(</w:t></w:r><w:r><w:t xml:space="preserve"> of the activity, told at length.</w:t></w:r></w:p>)";
  }
  return Package(body);
}

// Opens both, appends the sub-template `times` times into the field and writes the template.
std::string Append(const std::string& main, const std::string& sub, int times) {
  word::Document document = word::Document::FromBytes(main, "template.docx");
  const word::Document part = word::Document::FromBytes(sub, "sub-template.docx");
  const word::Field field = document.Fields().front();
  document.SetResultText(field, "");
  for (int i = 0; i < times; ++i) document.AppendResultDocument(field, part);
  return document.Bytes();
}

// The written template holds the last paragraph of every append.
void Check(const std::string& written, int paragraphs, int times) {
  word::Document reopened = word::Document::FromBytes(written, "written.docx");
  const std::string last = "Step " + std::to_string(paragraphs - 1) + " of the activity, told at length.";
  int found = 0;
  for (const std::string& paragraph : reopened.Paragraphs()) found += paragraph == last;
  if (found != times)
    throw std::runtime_error("the template holds " + std::to_string(found) + " of the appends");
}

// The bare reference: the main part that four appends wrote, parsed and serialised by libxml2.
double BareRoad(const std::string& written) {
  const std::optional<std::string> part = word::ZipPackage(written, "written.docx").Read("word/document.xml");
  const Clock::time_point start = Clock::now();
  xmlDocPtr doc = xmlReadMemory(part->data(), int(part->size()), "document.xml", nullptr, XML_PARSE_NONET);
  if (!doc) throw std::runtime_error("libxml2 cannot read the written main part");
  xmlChar* out = nullptr;
  int size = 0;
  xmlDocDumpMemory(doc, &out, &size);
  xmlFree(out);
  xmlFreeDoc(doc);
  return MsSince(start);
}

void Run(const Options& options) {
  const std::string main = Template();
  const std::string sub = SubTemplate(options.paragraphs);
  std::vector<double> once, four, bare;
  for (int rep = 0; rep < options.repetitions; ++rep) {
    Clock::time_point start = Clock::now();
    const std::string one = Append(main, sub, 1);
    once.push_back(MsSince(start));
    start = Clock::now();
    const std::string all = Append(main, sub, 4);
    four.push_back(MsSince(start));
    bare.push_back(BareRoad(all));
    if (rep == 0) {
      Check(one, options.paragraphs, 1);
      Check(all, options.paragraphs, 4);
    }
  }
  const double ratio = Median(four) / Median(once);
  std::printf(
      "bench_docx_append: a sub-template of %d paragraphs (.docx %.1f KB, main part %.1f KB); median of %d\n",
      options.paragraphs, double(sub.size()) / 1024.0,
      double(word::ZipPackage(sub, "sub.docx").Read("word/document.xml")->size()) / 1024.0,
      options.repetitions);
  std::printf("  %-60s %10s\n", "(median milliseconds)", "ms");
  std::printf("  %-60s %10.2f\n", "open, append the sub-template once, write", Median(once));
  std::printf("  %-60s %10.2f\n", "open, append the sub-template 4 times, write", Median(four));
  std::printf("  %-60s %10.2f\n", "libxml2 parse and write of the main part of 4 appends", Median(bare));
  std::printf("ratio template save after appending 4 times the sub-template: %.2f (target <= %.0f)\n", ratio,
              kTarget);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  if (!bench::ReadOptions(
          argc, argv,
          {{"--paragraphs", {&options.paragraphs, 1}}, {"--repetitions", {&options.repetitions, 1}}}))
    return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main("bench_docx_append", argv[0], ParseOptions(argc, argv),
                     "[--paragraphs N] [--repetitions N]\n  (defaults: 3000 paragraphs, 3 repetitions)", Run);
}
