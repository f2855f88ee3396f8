// What printing a large net to a PDF file costs, in time and in file size, against printing a
// net a tenth of its size with the same page settings in the same run.
//
// Each net holds its shapes in rows of a fixed width (each with a text, of several shape kinds)
// and as many links, each shape to the next one in its row or the first of the next row; the
// larger net has ten times as many rows, so it spreads over about ten times as many pages. The
// print control prints every page of it at 100 % on A4 to a PDF file, as the print command does
// without a preview. Each page paints only the shapes and links that reach it, so the print
// should grow with what is printed: about ten times, not pages times shapes.
//
// Usage: bench_print [--small N] [--large N] [--repetitions N]   (defaults 1000, 10000 and 5)
// Exit code 1 when a print fails or writes nothing, or the larger net needs no more pages; the ratios
// never fail it.

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "fs/temp_folder.h"
#include "qt/print/flow_print_control.h"
#include "qt/print/printer_source.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTargetGrowth = 12;
constexpr int kColumns = 40;
constexpr double kPitchX = 160, kPitchY = 110, kWidth = 100, kHeight = 50;

struct Options {
  int small = 1000;
  int large = 10000;
  int repetitions = 5;
};

std::unique_ptr<diagram::FlowDiagram> BuildNet(int shapes) {
  auto net = std::make_unique<diagram::FlowDiagram>();
  const int32_t kinds[] = {diagram::kShapeRectangle, diagram::kShapeRoundRectangle, diagram::kShapeEllipse,
                           diagram::kShapeDiamond, diagram::kShapeHexagon};
  std::vector<diagram::FlowNode*> nodes;
  for (int i = 0; i < shapes; ++i) {
    diagram::FlowNode& n =
        net->nodes().Add(40 + kPitchX * (i % kColumns), 40 + kPitchY * (i / kColumns), kWidth, kHeight);
    n.setShape(kinds[i % 5]);
    n.setText("Activity " + std::to_string(i + 1));
    nodes.push_back(&n);
  }
  for (int i = 0; i + 1 < shapes; ++i) nodes[size_t(i)]->OutLinks().Add(*nodes[size_t(i) + 1]);
  return net;
}

struct Print {
  double ms = 0;
  double bytes = 0;
  int pages = 0;
};

Print PrintNet(const diagram::FlowDiagram& net, const std::string& file) {
  const QString path = QString::fromStdString(file);
  print::PrinterSource previous =
      print::SetPrinterSource({[] { return 1; },
                               [path] {
                                 auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                                 printer->setOutputFormat(QPrinter::PdfFormat);
                                 printer->setOutputFileName(path);
                                 printer->setPageSize(QPageSize(QPageSize::A4));
                                 printer->setPageOrientation(QPageLayout::Portrait);
                                 return printer;
                               }});
  print::FlowPrintControl control;
  control.SetDiagramWindow(&net);
  control.PreviewOnScreen = false;
  control.SetZoomFactor(100);
  Print result;
  result.pages = control.TotalPages();
  const Clock::time_point start = Clock::now();
  const bool printed = control.Render();
  result.ms = MsSince(start);
  print::SetPrinterSource(std::move(previous));
  if (!printed) throw std::runtime_error("the print failed");
  result.bytes = double(QFileInfo(path).size());
  if (result.bytes <= 0) throw std::runtime_error("the print wrote nothing");
  return result;
}

// The median time and size of the prints of one net, taking turns with the other's.
void Run(const Options& o) {
  fs::TempFolder folder("bench_print");
  const auto small = BuildNet(o.small), large = BuildNet(o.large);
  std::vector<double> smallMs, largeMs, smallBytes, largeBytes;
  int smallPages = 0, largePages = 0;
  for (int rep = 0; rep < o.repetitions; ++rep) {
    const Print s = PrintNet(*small, folder.file("small.pdf"));
    const Print l = PrintNet(*large, folder.file("large.pdf"));
    smallMs.push_back(s.ms);
    largeMs.push_back(l.ms);
    smallBytes.push_back(s.bytes);
    largeBytes.push_back(l.bytes);
    smallPages = s.pages;
    largePages = l.pages;
  }
  if (largePages <= smallPages) throw std::runtime_error("the larger net prints on no more pages");
  const double time = Median(largeMs) / Median(smallMs), size = Median(largeBytes) / Median(smallBytes);
  std::printf("bench_print: nets of %d and %d shapes printed to PDF on A4 at 100 %%, median of %d\n", o.small,
              o.large, o.repetitions);
  std::printf("  %-10s %10s %10s %12s\n", "shapes", "pages", "ms", "bytes");
  std::printf("  %-10d %10d %10.1f %12.0f\n", o.small, smallPages, Median(smallMs), Median(smallBytes));
  std::printf("  %-10d %10d %10.1f %12.0f\n", o.large, largePages, Median(largeMs), Median(largeBytes));
  std::printf("ratio PDF file size of %d to %d shapes: %.2f (target <= %.0f)\n", o.large, o.small, size,
              kTargetGrowth);
  std::printf("ratio PDF print time of %d to %d shapes: %.2f (target <= %.0f)\n", o.large, o.small, time,
              kTargetGrowth);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  const std::map<std::string, std::pair<int*, int>> known = {
      {"--small", {&o.small, 1}}, {"--large", {&o.large, 2}}, {"--repetitions", {&o.repetitions, 1}}};
  if (!bench::ReadOptions(argc, argv, known) || o.large <= o.small) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::Main("bench_print", argv[0], ParseOptions(argc, argv),
                     "[--small N] [--large N] [--repetitions N]   (defaults 1000, 10000 and 5)", Run);
}
