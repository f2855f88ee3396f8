// What the XML layer costs over bare libxml2 to load and save a large process definition.
//
// The program writes a process-like document of the requested size into a temporary folder,
// then loads and saves it over several repetitions, once through xml::Document and once through
// libxml2 directly (same parse options, the same pass that drops blank text, the same UTF-8
// serialiser). It prints the median times of both and their ratio.
//
// A plain timed program rather than Google Benchmark: the figure that matters is the ratio of
// two paths over the same file, which is easiest to trust when both run interleaved in one loop
// and the program computes and prints it itself; it also keeps the smoke test free of an
// optional dependency. Medians rather than best times, so that one lucky or unlucky run on a busy
// machine moves neither side.
//
// Usage: bench_xml [--size-mb N]   (N > 0, default 10)
// Exit code 1 when a step fails (generation, parse, save, or the two paths writing different
// files); the ratio itself never fails the run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "fs/temp_folder.h"
#include "xml/base64.h"
#include "xml/xml.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr int kWarmups = 1;      // runs before the measured ones: page cache, allocator, lazy init
constexpr int kRepetitions = 7;  // measured runs of each path
constexpr double kTargetRatio = 1.5;

constexpr int kDataEvery = 8;            // one activity in eight carries a bin.base64 Data element
constexpr size_t kDataBytes = 900;       // payload of one Data element
constexpr size_t kBase64LineWidth = 76;  // stored base64 values arrive wrapped at 76 characters

// ---- The generated document ------------------------------------------------------------------

// Appends one line indented by `depth` steps of two spaces.
void Line(std::string& out, int depth, std::string_view text) {
  out.append(size_t(depth) * 2, ' ');
  out.append(text);
  out.push_back('\n');
}

std::string Num(size_t n) { return std::to_string(n); }

// <Element>text</Element> on one line.
void Leaf(std::string& out, int depth, std::string_view name, std::string_view text) {
  std::string s;
  s.append("<").append(name).append(">").append(text).append("</").append(name).append(">");
  Line(out, depth, s);
}

void AppendDescription(std::string& out, int depth, size_t id) {
  static constexpr std::string_view kLanguages[][2] = {
      {"en", "checks the order & its <lines> before the approval step"},
      {"es", "revisa el pedido y sus <líneas> antes de la aprobación"},
      {"pt", "confere o pedido e as suas <linhas> antes da aprovação"},
  };
  Line(out, depth, "<Description>");
  Line(out, depth + 1, "<Languages>");
  for (const auto& [code, text] : kLanguages) {
    Line(out, depth + 2,
         "<Language Code=\"" + std::string(code) + "\"><![CDATA[Activity " + Num(id) + " " +
             std::string(text) + ".\nSee step " + Num(id + 1) + "]]></Language>");
  }
  Line(out, depth + 1, "</Languages>");
  Line(out, depth, "</Description>");
}

void AppendCondition(std::string& out, int depth, size_t id, size_t k) {
  Line(out, depth, "<DispatcherCondition Priority=\"" + Num(k) + "\">");
  Leaf(out, depth + 1, "DispatcherId", Num(100 + k));
  Line(out, depth + 1,
       "<Condition><![CDATA[Amount > " + Num(id * 10 + k) + " && Status = 'Open']]></Condition>");
  Line(out, depth + 1, "<Parameters>");
  Line(out, depth + 2, "<Parameter Name=\"Queue\" Value=\"Q" + Num(id % 17) + "\"/>");
  Line(out, depth + 2, "<Parameter Name=\"Retries\" Value=\"" + Num(k + 2) + "\"/>");
  Line(out, depth + 1, "</Parameters>");
  Line(out, depth, "</DispatcherCondition>");
}

void AppendEvents(std::string& out, int depth, size_t id) {
  static constexpr std::string_view kEventNames[] = {"OnStart", "OnFinish"};
  Line(out, depth, "<Events>");
  for (size_t e = 0; e < std::size(kEventNames); ++e) {
    Line(out, depth + 1, "<Event Kind=\"" + Num(e) + "\">");
    Leaf(out, depth + 2, "Id", Num(id * 10 + e));
    Leaf(out, depth + 2, "Name", kEventNames[e]);
    Line(out, depth + 2, "<DispatchersConditions>");
    for (size_t k = 0; k < 2; ++k) AppendCondition(out, depth + 3, id, k);
    Line(out, depth + 2, "</DispatchersConditions>");
    Line(out, depth + 1, "</Event>");
  }
  Line(out, depth, "</Events>");
}

// A bin.base64 Data element whose text is wrapped over several lines.
void AppendData(std::string& out, int depth, size_t id) {
  std::vector<uint8_t> bytes(kDataBytes);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(id * 31 + i * 7);
  std::string encoded = xml::EncodeBase64(bytes);
  Line(out, depth, "<Data xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\">");
  for (size_t at = 0; at < encoded.size(); at += kBase64LineWidth)
    Line(out, depth + 1, std::string_view(encoded).substr(at, kBase64LineWidth));
  Line(out, depth, "</Data>");
}

void AppendActivity(std::string& out, int depth, size_t id) {
  Line(out, depth, "<Activity Type=\"" + Num(id % 4) + "\" Enabled=\"true\">");
  Leaf(out, depth + 1, "Id", Num(id));
  Leaf(out, depth + 1, "Name", "Activity " + Num(id));
  AppendDescription(out, depth + 1, id);
  AppendEvents(out, depth + 1, id);
  if (id % kDataEvery == 0) AppendData(out, depth + 1, id);
  Line(out, depth, "</Activity>");
}

void AppendEntity(std::string& out, int depth, size_t id) {
  Line(out, depth,
       "<Entity Type=\"Activity\" Left=\"" + Num(40 + (id % 20) * 150) + "\" Top=\"" +
           Num(40 + (id / 20) * 100) + "\" Width=\"120\" Height=\"60\">");
  Leaf(out, depth + 1, "Id", Num(id));
  Leaf(out, depth + 1, "ActivityId", Num(id));
  Line(out, depth + 1, "<Links>");
  Line(out, depth + 2, "<Link To=\"" + Num(id + 1) + "\" Style=\"1\"/>");
  Line(out, depth + 1, "</Links>");
  Line(out, depth, "</Entity>");
}

struct Generated {
  std::string text;
  size_t activities = 0;
};

// A BPDefinition of about `targetBytes`: activities in the engine part, one graph entity each.
Generated GenerateDocument(size_t targetBytes) {
  std::string activities, entities;
  size_t count = 0;
  while (activities.size() + entities.size() < targetBytes) {
    ++count;
    AppendActivity(activities, 4, count);
    AppendEntity(entities, 5, count);
  }
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  Line(out, 0, "<BPDefinition Version=\"1.0\">");
  Line(out, 1, "<KorvanBPEngine>");
  Line(out, 2, "<BusinessProcess>");
  Leaf(out, 3, "Id", "1");
  Leaf(out, 3, "Name", "Order handling");
  Line(out, 3, "<Activities>");
  out += activities;
  Line(out, 3, "</Activities>");
  Line(out, 2, "</BusinessProcess>");
  Line(out, 1, "</KorvanBPEngine>");
  Line(out, 1, "<KorvanBPGraph>");
  Line(out, 2, "<Nets>");
  Line(out, 3, "<Net>");
  Leaf(out, 4, "Id", "1");
  Line(out, 4, "<Entities>");
  out += entities;
  Line(out, 4, "</Entities>");
  Line(out, 3, "</Net>");
  Line(out, 2, "</Nets>");
  Line(out, 1, "</KorvanBPGraph>");
  Line(out, 0, "</BPDefinition>");
  return {std::move(out), count};
}

// ---- Files -----------------------------------------------------------------------------------

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), std::streamsize(text.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- The two paths ---------------------------------------------------------------------------

struct Timing {
  double load = 0;
  double save = 0;
};

void ExpectRoot(std::string_view name, std::string_view what) {
  if (name != "BPDefinition")
    throw std::runtime_error(std::string(what) + ": unexpected root element '" + std::string(name) + "'");
}

Timing RunLayer(const std::string& source, const std::string& target) {
  xml::Document doc;
  Timing t;
  Clock::time_point start = Clock::now();
  if (!doc.load(source)) throw std::runtime_error("layer failed to parse: " + doc.parseError().reason);
  t.load = MsSince(start);
  ExpectRoot(doc.documentElement().nodeName(), "layer");
  start = Clock::now();
  doc.save(target);
  t.save = MsSince(start);
  return t;  // the tree is freed here, outside the timed parts, as in RunBare
}

Timing RunBare(const std::string& source, const std::string& target) {
  Timing t;
  Clock::time_point start = Clock::now();
  std::unique_ptr<xmlDoc, bench::FreeDoc> doc(bench::BareRead(source));
  if (!doc) throw std::runtime_error("libxml2 failed to parse " + source);
  bench::DropBlankText(reinterpret_cast<xmlNodePtr>(doc.get()));
  t.load = MsSince(start);
  xmlNodePtr root = xmlDocGetRootElement(doc.get());
  ExpectRoot(root ? reinterpret_cast<const char*>(root->name) : "", "libxml2");
  start = Clock::now();
  if (xmlSaveFileEnc(target.c_str(), doc.get(), "UTF-8") < 0)
    throw std::runtime_error("libxml2 failed to save " + target);
  t.save = MsSince(start);
  return t;
}

// The layer must keep every activity of the generated file.
void ExpectActivities(const std::string& path, size_t expected) {
  xml::Document doc;
  if (!doc.load(path)) throw std::runtime_error("layer failed to parse: " + doc.parseError().reason);
  size_t found = doc.selectNodes("/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity").size();
  if (found != expected)
    throw std::runtime_error("layer found " + Num(found) + " activities, expected " + Num(expected));
}

// ---- Report ----------------------------------------------------------------------------------

struct Series {
  std::vector<double> load, save, total;

  void add(const Timing& t) {
    load.push_back(t.load);
    save.push_back(t.save);
    total.push_back(t.load + t.save);
  }
};

double Ratio(double layer, double bare) { return bare > 0 ? layer / bare : 0; }

// Each column is its own median over the repetitions, so load and save need not add up to total.
void PrintReport(const Generated& doc, const Series& layer, const Series& bare) {
  double ll = Median(layer.load), ls = Median(layer.save), lt = Median(layer.total);
  double bl = Median(bare.load), bs = Median(bare.save), bt = Median(bare.total);
  std::printf("bench_xml: %.1f MB document, %zu activities, %d repetitions, median milliseconds\n",
              double(doc.text.size()) / (1024.0 * 1024.0), doc.activities, kRepetitions);
  std::printf("%-10s %10s %10s %10s\n", "path", "load", "save", "total");
  std::printf("%-10s %10.2f %10.2f %10.2f\n", "layer", ll, ls, lt);
  std::printf("%-10s %10.2f %10.2f %10.2f\n", "libxml2", bl, bs, bt);
  std::printf("%-10s %10.2f %10.2f %10.2f\n", "  (ratio)", Ratio(ll, bl), Ratio(ls, bs), Ratio(lt, bt));
  std::printf("ratio load+save: %.2f (target <= %.1f)\n", Ratio(lt, bt), kTargetRatio);
}

// ---- Driver ----------------------------------------------------------------------------------

// The size in MB from the command line; nullopt when the arguments are not understood.
std::optional<double> ParseSize(int argc, char** argv) {
  double size = 10;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size-mb") != 0 || i + 1 >= argc) return std::nullopt;
    char* end = nullptr;
    size = std::strtod(argv[++i], &end);
    if (end == argv[i] || *end != '\0') return std::nullopt;
  }
  if (!(size > 0)) return std::nullopt;
  return size;
}

void Run(double sizeMb) {
  fs::TempFolder folder("bench_xml");
  const std::string source = folder.file("process.xml");
  const std::string layerOut = folder.file("saved_layer.xml");
  const std::string bareOut = folder.file("saved_libxml2.xml");
  Generated doc = GenerateDocument(size_t(sizeMb * 1024 * 1024));
  WriteText(source, doc.text);
  ExpectActivities(source, doc.activities);

  Series layer, bare;
  for (int rep = 0; rep < kWarmups + kRepetitions; ++rep) {
    Timing l = RunLayer(source, layerOut);
    Timing b = RunBare(source, bareOut);
    if (rep >= kWarmups) {
      layer.add(l);
      bare.add(b);
    }
  }
  if (ReadText(layerOut) != ReadText(bareOut))
    throw std::runtime_error("the layer and libxml2 saved different files");
  PrintReport(doc, layer, bare);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<double> sizeMb = ParseSize(argc, argv);
  if (!sizeMb) {
    std::fprintf(stderr, "usage: %s [--size-mb N]   (N > 0, default 10)\n", argv[0]);
    return 1;
  }
  try {
    Run(*sizeMb);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_xml failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
