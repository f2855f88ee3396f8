// What filling a Word template and appending sub-templates into it holds in memory when a part is
// large: a template whose main part is PART MiB of small paragraphs (a few hundred kilobytes
// zipped, each paragraph about nineteen times its size parsed) filled, the same template
// appended four times into a small template's field as a sub-template, and a sub-template of SUB
// MiB appended four times, each in a process of its own and under one memory budget of MEMORY
// MB for the templates of the filling, as the documentation generator opens them. The bare
// reference is the same part inflated from the zip and handed to a libxml2 parser, which takes
// its own copy of the text before it builds anything: what every reading of the part holds.
// What each road holds over the bare reference is measured against the memory setting.
//
// Usage: bench_docx_memory [--part-mib N] [--sub-mib N] [--memory-mb N]   (defaults 60, 4, 512)
// Exit code 1 when a road fails otherwise than by the memory setting; the ratio never fails the
// run.

#include <libxml/parserInternals.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_support.h"
#include "com/com_error.h"
#include "word/blank_document.h"
#include "word/document.h"
#include "word/zip_package.h"
#include "xml/parse_budget.h"

namespace {

constexpr double kTargetRatio = 1.1;
constexpr const char* kMainPart = "word/document.xml";

// One road's outcome: how many of its appends were made (or whether its fill was), whether the
// memory setting refused it, and the peak of its process.
struct Outcome {
  int done = 0;
  bool refusedForMemory = false;
};
struct Road {
  Outcome outcome;
  long peakMb = 0;
};

std::string Package(const std::string& body) {
  word::ZipPackage package;
  package.Put("[Content_Types].xml", word::kMainOnlyContentTypes);
  package.Put("_rels/.rels", word::kMainOnlyPackageRels);
  package.Put(kMainPart,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w=\""
              "http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                  body + "<w:sectPr/></w:body></w:document>");
  return package.Write();
}

const char* kField =
    R"(<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
    R"(<w:r><w:instrText xml:space="preserve"> DOCVARIABLE "SubDocument.Process.Activities" </w:instrText></w:r>)"
    R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>activities</w:t></w:r>)"
    R"(<w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)";

// A template with the field first and then `mib` MiB of small paragraphs.
std::string SmallParagraphs(int mib) {
  std::string body = kField;
  body.reserve(size_t(mib) << 20);
  while (body.size() < (size_t(mib) << 20)) body += "<w:p><w:r><w:t>x</w:t></w:r></w:p>";
  return Package(body);
}

bool SaysMemory(const com::ComError& e) {
  return e.description().find(word::kTemplateMemorySetting) != std::string::npos;
}

template <class Body>
Road Measure(Body body) {
  struct rusage usage {};
  const Outcome outcome = bench::InOwnProcess<Outcome>("bench_docx_memory", body, &usage);
  return {outcome, usage.ru_maxrss / 1024};
}

// Fills the template: its field given a text and taken out, the template written.
Outcome Fill(const std::string& docx, const word::PackageLimits& limits) {
  try {
    word::Document document = word::Document::FromBytes(docx, "template.docx", limits);
    for (const word::Field& field : document.Fields()) {
      document.SetResultText(field, "filled");
      document.DeleteField(field);
    }
    document.Bytes();
    return {1, false};
  } catch (const com::ComError& e) {
    if (!SaysMemory(e)) throw;
    return {0, true};
  }
}

// Appends `sub` four times into the field of a small template, every template opened under one
// budget, and writes the template.
Outcome AppendFour(const std::string& sub, const word::PackageLimits& limits) {
  Outcome outcome;
  try {
    const auto budget = std::make_shared<xml::ParseBudget>(limits.memoryBytes);
    word::Document document = word::Document::FromBytes(Package(kField), "template.docx", limits, budget);
    const word::Field field = document.Fields().front();
    const word::Document part = word::Document::FromBytes(sub, "sub-template.docx", limits, budget);
    for (; outcome.done < 4; ++outcome.done) document.AppendResultDocument(field, part);
    document.Bytes();
  } catch (const com::ComError& e) {
    if (!SaysMemory(e)) throw;
    outcome.refusedForMemory = true;
  }
  return outcome;
}

struct Options {
  int partMib = 60;
  int subMib = 4;
  int memoryMb = 512;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!bench::ReadOptions(argc, argv,
                          {{"--part-mib", {&options.partMib, 1}},
                           {"--sub-mib", {&options.subMib, 1}},
                           {"--memory-mb", {&options.memoryMb, 1}}})) {
    std::fprintf(stderr, "usage: bench_docx_memory [--part-mib N] [--sub-mib N] [--memory-mb N]\n");
    return 2;
  }
  word::PackageLimits limits;
  limits.memoryBytes = uint64_t(options.memoryMb) << 20;
  const std::string large = SmallParagraphs(options.partMib);
  const std::string sub = SmallParagraphs(options.subMib);
  try {
    const Road bare = Measure([&] {
      const std::optional<std::string> part = word::ZipPackage(large, "template.docx").Read(kMainPart);
      if (!part) return Outcome{};
      xmlParserCtxtPtr parser = xmlCreateMemoryParserCtxt(part->data(), int(part->size()));
      const bool made = parser != nullptr;
      xmlFreeParserCtxt(parser);
      return Outcome{made ? 1 : 0, false};
    });
    const Road fill = Measure([&] { return Fill(large, limits); });
    const Road largeAppends = Measure([&] { return AppendFour(large, limits); });
    const Road subAppends = Measure([&] { return AppendFour(sub, limits); });
    std::printf("a template of %d MiB of small paragraphs (%zu kB zipped), memory setting %d MB\n",
                options.partMib, large.size() >> 10, options.memoryMb);
    std::printf("  %-52s peak %5ld MB\n", "bare: its part inflated and handed to libxml2", bare.peakMb);
    std::printf("  %-52s peak %5ld MB, %s\n", "filled", fill.peakMb,
                fill.outcome.refusedForMemory ? "refused by the memory setting" : "filled and written");
    const auto appends = [](const std::string& what, const Road& road) {
      std::printf("  %-52s peak %5ld MB, %d of 4 appended%s\n", what.c_str(), road.peakMb, road.outcome.done,
                  road.outcome.refusedForMemory ? ", then refused by the memory setting" : " and written");
    };
    appends("appended 4 times into a small template", largeAppends);
    appends("a sub-template of " + std::to_string(options.subMib) + " MiB appended 4 times", subAppends);
    const long held = std::max({fill.peakMb, largeAppends.peakMb, subAppends.peakMb}) - bare.peakMb;
    std::printf(
        "ratio template filling's memory over the bare part's to the memory setting: %.2f (target <= "
        "%.1f)\n",
        double(held) / double(options.memoryMb), kTargetRatio);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_docx_memory failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
