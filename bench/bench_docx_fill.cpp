// What filling the fields of a large Word document costs through the .docx layer, set against
// bare libzip and libxml2 on the same file in the same run.
//
// The program builds a .docx in memory whose body holds many DOCVARIABLE fields, each made of
// fldChar runs (begin, the instruction split over three instrText runs, separate, one result
// run, end). Then, over several repetitions:
//   - the layer: the document opened from its bytes, every field filled with a short text by a
//     trivial fill routine and then taken out keeping its result, the document written back as
//     bytes;
//   - the bare reference: the same bytes unzipped with libzip, the main part parsed with libxml2
//     and serialised again, and every entry zipped anew.
// It prints both medians and, last, the ratio of the layer to the bare reference.
//
// Usage: bench_docx_fill [--fields N] [--repetitions N]
// Exit code 1 when a step fails or the filled document does not come back as expected; the
// ratio itself never fails the run.

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "word/blank_document.h"
#include "word/document.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTarget = 20;  // the whole fill over the bare unzip, parse, serialise and zip

struct Options {
  int fields = 2000;
  int repetitions = 5;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// ---- the generated document ----

std::string FldCharRun(const char* kind) {
  return std::string(R"(<w:r><w:rPr><w:b/></w:rPr><w:fldChar w:fldCharType=")") + kind + R"("/></w:r>)";
}

std::string InstrRun(const std::string& text) {
  return R"(<w:r><w:instrText xml:space="preserve">)" + text + "</w:instrText></w:r>";
}

// One paragraph: a label, then the field with its instruction in three pieces.
std::string FieldParagraph(int n) {
  const std::string name = "Var" + std::to_string(n);
  return "<w:p><w:r><w:t xml:space=\"preserve\">Item " + std::to_string(n) + ": </w:t></w:r>" +
         FldCharRun("begin") + InstrRun(" DOCVARIABLE ") + InstrRun(name) + InstrRun(" \\* MERGEFORMAT ") +
         FldCharRun("separate") + R"(<w:r><w:rPr><w:i/></w:rPr><w:t>)" + "\xC2\xAB" + name + "\xC2\xBB" +
         "</w:t></w:r>" + FldCharRun("end") + "</w:p>";
}

std::string DocumentPart(int fields) {
  std::string xml =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
  for (int n = 0; n < fields; ++n) xml += FieldParagraph(n);
  return xml + "<w:sectPr/></w:body></w:document>";
}

// ---- bare libzip ----

struct DiscardArchive {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ArchivePtr = std::unique_ptr<zip_t, DiscardArchive>;

struct FreeSource {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using SourcePtr = std::unique_ptr<zip_source_t, FreeSource>;

std::string ReadBack(zip_source_t* buffer) {
  zip_stat_t st;
  std::string zipped;
  if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
    zipped.resize(size_t(st.size));
    if (zip_source_read(buffer, zipped.data(), st.size) != zip_int64_t(st.size)) zipped.clear();
    zip_source_close(buffer);
  }
  if (zipped.empty()) throw std::runtime_error("libzip: cannot read the archive back");
  return zipped;
}

// Zips `entries` in memory, each one compressed with the library's default method.
std::string BareZip(const Entries& entries) {
  zip_error_t error;
  zip_error_init(&error);
  SourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) throw std::runtime_error("libzip: no buffer");
  zip_source_keep(buffer.get());
  ArchivePtr out(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
  if (!out) throw std::runtime_error("libzip: cannot start an archive");
  for (const auto& [name, bytes] : entries) {
    SourcePtr source(zip_source_buffer(out.get(), bytes.data(), bytes.size(), 0));
    if (!source || zip_file_add(out.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error("libzip: cannot add " + name);
    source.release();  // the archive owns it now
  }
  if (zip_close(out.get()) != 0) throw std::runtime_error("libzip: cannot close the archive");
  out.release();  // a closed archive is freed
  return ReadBack(buffer.get());
}

// Every entry of the zip in `bytes`, in stored order, uncompressed.
Entries BareUnzip(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  SourcePtr source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
  ArchivePtr archive(source ? zip_open_from_source(source.get(), ZIP_RDONLY, &error) : nullptr);
  if (!archive) throw std::runtime_error("libzip: not a zip");
  source.release();  // the archive owns it now
  Entries entries;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
    zip_stat_t st;
    zip_file_t* file =
        zip_stat_index(archive.get(), i, 0, &st) == 0 ? zip_fopen_index(archive.get(), i, 0) : nullptr;
    if (!file) throw std::runtime_error("libzip: cannot read an entry");
    std::string data(size_t(st.size), '\0');
    const zip_int64_t got = zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    if (got != zip_int64_t(st.size)) throw std::runtime_error("libzip: a damaged entry");
    entries.emplace_back(st.name, std::move(data));
  }
  return entries;
}

// ---- the two roads ----

// The bare reference: unzip, parse and serialise the main part, zip every entry again.
std::string BareRoad(const std::string& docx) {
  Entries entries = BareUnzip(docx);
  for (auto& [name, bytes] : entries) {
    if (name != "word/document.xml") continue;
    std::unique_ptr<xmlDoc, bench::FreeDoc> doc(xmlReadMemory(bytes.data(), int(bytes.size()), name.c_str(),
                                                              nullptr, XML_PARSE_NONET | XML_PARSE_HUGE));
    if (!doc) throw std::runtime_error("libxml2 failed to parse the main part");
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc.get(), &text, &size, "UTF-8");
    if (!text) throw std::runtime_error("libxml2 failed to write the main part");
    bytes.assign(reinterpret_cast<const char*>(text), size_t(size));
    xmlFree(text);
  }
  return BareZip(entries);
}

// The trivial fill: the variable named in " DOCVARIABLE Name \* MERGEFORMAT " gets a short text.
std::string Fill(const std::string& code) {
  std::istringstream words(code);
  std::string keyword, name;
  words >> keyword >> name;
  return "Value of " + name;
}

// The layer's road in its three steps, each timed into `phases` (open, fill and delete, write).
std::string LayerRoad(const std::string& docx, double phases[3]) {
  Clock::time_point start = Clock::now();
  word::Document document = word::Document::FromBytes(docx, "fill.docx");
  phases[0] = MsSince(start);
  start = Clock::now();
  for (const word::Field& field : document.Fields()) {
    document.SetResultText(field, Fill(field.code()));
    document.DeleteField(field);
  }
  phases[1] = MsSince(start);
  start = Clock::now();
  std::string filled = document.Bytes();
  phases[2] = MsSince(start);
  return filled;
}

// The filled document has no field left and every value in place; the bare one keeps them all.
void Check(const std::string& filled, const std::string& bare, int fields) {
  word::Document reopened = word::Document::FromBytes(filled, "filled.docx");
  if (!reopened.Fields().empty()) throw std::runtime_error("the filled document still has fields");
  for (const auto& [name, bytes] : BareUnzip(filled)) {
    if (name == "word/document.xml" &&
        bytes.find("Value of Var" + std::to_string(fields - 1)) == std::string::npos)
      throw std::runtime_error("the filled document lost its last value");
  }
  if (word::Document::FromBytes(bare, "bare.docx").Fields().size() != size_t(fields))
    throw std::runtime_error("the bare road lost fields");
}

struct Times {
  double bare = 0, layer = 0;
  double phases[3] = {};  // the layer's open, fill and delete, write
};

Times Measure(const std::string& docx, const Options& options) {
  std::vector<double> bare, layer, phases[3];
  for (int rep = 0; rep < options.repetitions; ++rep) {
    Clock::time_point start = Clock::now();
    const std::string bareOut = BareRoad(docx);
    bare.push_back(MsSince(start));
    double step[3];
    start = Clock::now();
    const std::string filled = LayerRoad(docx, step);
    layer.push_back(MsSince(start));
    for (int k = 0; k < 3; ++k) phases[k].push_back(step[k]);
    if (rep == 0) Check(filled, bareOut, options.fields);
  }
  Times times{Median(bare), Median(layer)};
  for (int k = 0; k < 3; ++k) times.phases[k] = Median(phases[k]);
  return times;
}

void Run(const Options& options) {
  const std::string docx = BareZip({{"[Content_Types].xml", word::kMainOnlyContentTypes},
                                    {"_rels/.rels", word::kMainOnlyPackageRels},
                                    {"word/document.xml", DocumentPart(options.fields)}});
  std::printf("bench_docx_fill: %d DOCVARIABLE fields, .docx %.1f KB; %d repetitions\n", options.fields,
              double(docx.size()) / 1024.0, options.repetitions);
  const Times times = Measure(docx, options);
  const double ratio = times.bare > 0 ? times.layer / times.bare : 0;
  std::printf("  %-52s %10s\n", "(median milliseconds)", "ms");
  std::printf("  %-52s %10.2f\n", "libzip unzip, libxml2 parse and write, libzip zip", times.bare);
  std::printf("  %-52s %10.2f\n", "open, fill and delete every field, write", times.layer);
  std::printf("  %-52s %10.2f\n", "  of which open", times.phases[0]);
  std::printf("  %-52s %10.2f\n", "  of which fill and delete", times.phases[1]);
  std::printf("  %-52s %10.2f\n", "  of which write", times.phases[2]);
  std::printf("ratio docx fill: %.2f (target <= %.0f)\n", ratio, kTarget);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  if (!bench::ReadOptions(argc, argv,
                          {{"--fields", {&options.fields, 1}}, {"--repetitions", {&options.repetitions, 1}}}))
    return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main("bench_docx_fill", argv[0], ParseOptions(argc, argv),
                     "[--fields N] [--repetitions N]\n  (defaults: 2000 fields, 5 repetitions)", Run);
}
