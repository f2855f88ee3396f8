// How the Word documentation of a process grows with the process: the real generator over the
// shipped documentation folder, a process of SMALL and one of LARGE activities (twenty to a
// net), every activity in the report filter. Beside it, as the bare reference, the same two
// process documents parsed with libxml2 alone.
//
// It prints the medians of both sizes and their growth and, last, the growth of the generation
// from the small to the large process. Linear work grows with the activities (8 times from 50
// to 400); the target of 10 leaves room for what does not.
//
// Usage: bench_docs_generate [--activities SMALL,LARGE] [--repetitions N]
// Exit code 1 when a run fails or a document lacks an activity; the ratio never fails the run.

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "docs/Engine.h"
#include "fs/files.h"
#include "fs/temp_folder.h"
#include "large_process.h"
#include "word/document.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTargetGrowth = 10;
constexpr int kActivitiesPerNet = 20;

struct Options {
  int small = 50;
  int large = 400;
  int repetitions = 3;
};

struct Timing {
  double generate = 0;
  double parse = 0;
};

int Nets(int activities) { return std::max(1, activities / kActivitiesPerNet); }

// The written document holds the last activity's name: every activity reached it.
void Check(const std::string& docx, int activities) {
  const std::string wanted = docs_test::ActivityName(activities, docs_test::kEnglish);
  for (const std::string& paragraph : word::Document::Open(docx).Paragraphs())
    if (paragraph == wanted) return;
  throw std::runtime_error("the documentation lacks \"" + wanted + "\"");
}

Timing Measure(int activities, int repetitions) {
  const fs::TempFolder dir("bench-docs");
  const std::string process = docs_test::LargeProcess(activities, Nets(activities));
  const std::string folder =
      docs_test::DocumentationFolder(dir.path(), SHIPPED_DOCUMENTATION, NET_PICTURE, Nets(activities));
  const std::string out = dir.path() + "/out.docx";
  const std::string processFile = dir.path() + "/process.xml";
  fs::WriteFileAtomic(processFile, process);
  std::vector<double> generate, parse;
  for (int rep = 0; rep < repetitions; ++rep) {
    Clock::time_point start = Clock::now();
    docs::Engine().GenerateDocumentations(process, out, folder, docs_test::kEnglish, "English/Standard", 1);
    generate.push_back(MsSince(start));
    if (rep == 0) Check(out, activities);
    parse.push_back(bench::BareParse(processFile));
  }
  return {Median(generate), Median(parse)};
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  if (argc % 2 == 0) return std::nullopt;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--activities") == 0) {
      const std::string sizes = argv[i + 1];
      const size_t comma = sizes.find(',');
      if (comma == std::string::npos) return std::nullopt;
      const std::optional<int> small = bench::ReadNumber(sizes.substr(0, comma).c_str(), 1);
      const std::optional<int> large = bench::ReadNumber(sizes.substr(comma + 1).c_str(), 1);
      if (!small || !large || *large <= *small) return std::nullopt;
      options.small = *small;
      options.large = *large;
    } else if (std::strcmp(argv[i], "--repetitions") == 0) {
      const std::optional<int> repetitions = bench::ReadNumber(argv[i + 1], 1);
      if (!repetitions) return std::nullopt;
      options.repetitions = *repetitions;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

void Run(const Options& options) {
  const Timing small = Measure(options.small, options.repetitions);
  const Timing large = Measure(options.large, options.repetitions);
  std::printf(
      "bench_docs_generate: the shipped documentation of %d and of %d activities, %d to a net; median of "
      "%d\n",
      options.small, options.large, kActivitiesPerNet, options.repetitions);
  std::printf("  %10s %12s %12s   (median milliseconds)\n", "activities", "generate", "bare parse");
  std::printf("  %10d %12.2f %12.2f\n", options.small, small.generate, small.parse);
  std::printf("  %10d %12.2f %12.2f\n", options.large, large.generate, large.parse);
  std::printf("  %10s %12.2f %12.2f\n", "growth", large.generate / small.generate, large.parse / small.parse);
  std::printf("ratio generation growth, %d to %d activities: %.2f (target <= %.0f)\n", options.small,
              options.large, large.generate / small.generate, kTargetGrowth);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return bench::Main(
      "bench_docs_generate", argv[0], ParseOptions(argc, argv),
      "[--activities SMALL,LARGE] [--repetitions N]\n  (defaults: 50,400 activities, 3 repetitions)", Run);
}
