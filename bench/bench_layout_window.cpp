// The three layouts chosen as a user chooses them, from the Diagram menu of the program's own main
// window, Automatic Layout, on generated process nets of growing size (flow_net_builder.h): for
// each size the program starts on the net in a process of its own and each layout in turn
// arranges it or says why not. Every outcome is printed with its text, how long it took from the
// click to its end and the processor time the program and its layout program took; an
// arrangement must be one undo step that brings the net back, a refusal must leave the net, the
// document and its undo history as they were, and the program must live on.
//
// Then Cancel: the symmetric layout of the CANCEL net is cancelled once its layout program has
// computed for CLICK milliseconds, and the processor time that the program and its children use
// in the two seconds after the click is measured. Last, on the AFTER net, the tree layout on the
// program as it started against the tree layout right after a symmetric one that was cancelled
// once its program had computed for a quarter of CLICK, the median of the repetitions each.
//
// Usage: bench_layout_window [--sizes N,N,...] [--cancel N] [--after N] [--click MS]
//        [--repetitions N]
//        (defaults 1000,10000,25000,50000,100000, 50000, 10000, 2000 and 3)
// Exit code 1 when the program did not live on, an arrangement was not one undo step or a
// refusal changed the net; the ratios never fail the run.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "General.h"
#include "bench_support.h"
#include "cApplication.h"
#include "cDocument.h"
#include "config_folder.h"
#include "document_window.h"
#include "flow_net_builder.h"
#include "frmMain.h"
#include "fs/temp_folder.h"
#include "main_toolbar.h"
#include "process_cpu.h"
#include "qt_program_shell.h"
#include "ui/recording_ui_services.h"

namespace {

using bench::Clock;
using bench::MsSince;
using studio_test::ProgramAndChildrenCpuMs;

namespace General = VireoStudio::General;

constexpr const char* kEntries[] = {"ID_LayoutTree", "ID_LayoutHierarchical", "ID_LayoutSymmetric"};
constexpr const char* kNames[] = {"tree", "hierarchical", "symmetric"};
constexpr double kTargetCancelSeconds = 1;
constexpr double kTargetAfterCancel = 1.5;

ui::RecordingUiServices& Ui() {
  static ui::RecordingUiServices ui;
  return ui;
}

void Expect(bool pHolds, const std::string& pWhat) {
  if (!pHolds) throw std::runtime_error(pWhat);
}

// The program started on a document, as the user starts it, in a process that made its own
// application object.
class Program {
 public:
  explicit Program(const std::string& pFile)
      : shell_(QStringList{"VireoStudio", QString::fromStdString(pFile)}) {
    Expect(General::Main(shell_), "the program did not start on the document");
    document_ = General::oApplication->ActiveDocument();
    Expect(document_ != nullptr, "the program shows no document");
    main_ = dynamic_cast<frmMain*>(General::oApplication->ofrmMain());
    Expect(main_ != nullptr, "the program shows no main window");
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { General::oApplication.reset(); }

  cDocument& document() { return *document_; }
  diagram::FlowDiagram& flow() { return document_->ofrmDocument()->Diagram(); }
  QAction* action(const char* pId) { return main_->ssToolMain().Action(pId); }

  // Chooses Diagram > Automatic Layout > the entry; answers the milliseconds until it ended.
  double layOut(const char* pId) {
    QAction* chosen = nullptr;
    for (QAction* entry : action("ID_Diagram")->menu()->actions())
      if (entry->objectName() == "ID_Layouts")
        for (QAction* layout : entry->menu()->actions())
          if (layout->objectName() == pId) chosen = layout;
    Expect(chosen && chosen->isEnabled(), std::string(pId) + " is not offered");
    const Clock::time_point start = Clock::now();
    chosen->trigger();
    const double ms = MsSince(start);
    Expect(QApplication::activeModalWidget() == nullptr, "a box stayed open after the layout");
    return ms;
  }

  // Presses Cancel in the layout's box once its program has computed for `pCpuMs`; answers the
  // processor time of the program and its children at the click.
  double cancelAfter(const char* pId, double pCpuMs) {
    double atTheClick = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      const std::vector<pid_t> children = studio_test::RunningChildren();
      if (atTheClick >= 0 || !box || children.size() != 1 || studio_test::ProcessCpuMs(children[0]) < pCpuMs)
        return;
      atTheClick = ProgramAndChildrenCpuMs();
      QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watch.start(10);
    layOut(pId);
    Expect(atTheClick >= 0, std::string(pId) + " ended before it could be cancelled");
    return atTheClick;
  }

 private:
  VireoStudio::QtProgramShell shell_;
  cDocument* document_ = nullptr;
  frmMain* main_ = nullptr;
};

// Runs `pBody` on the program started on `pFile`, in a process of its own.
template <class Result>
Result InProgram(const std::string& pFile, const std::function<Result(Program&)>& pBody) {
  return bench::InOwnProcess<Result>("bench_layout_window", [&] {
    static int argc = 1;
    static char name[] = "bench_layout_window";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    Program program(pFile);
    return pBody(program);
  });
}

// What one layout of one net came to.
struct Outcome {
  bool arranged = false;
  double ms = 0;
  double cpuMs = 0;
  char text[600] = {};
};

struct SizeOutcomes {
  Outcome kinds[3];
};

// Each layout in turn on the net as drawn; an arrangement is undone before the next.
SizeOutcomes LayOutEach(Program& pProgram) {
  SizeOutcomes outcomes;
  const std::vector<uint8_t> drawn = pProgram.flow().saveBytes();
  for (int kind = 0; kind < 3; ++kind) {
    Outcome& outcome = outcomes.kinds[kind];
    Ui().messages.clear();
    const double cpu = ProgramAndChildrenCpuMs();
    outcome.ms = pProgram.layOut(kEntries[kind]);
    outcome.cpuMs = ProgramAndChildrenCpuMs() - cpu;
    outcome.arranged = Ui().messages.empty();
    if (!outcome.arranged) {
      std::snprintf(outcome.text, sizeof outcome.text, "%s", Ui().messages.front().text.c_str());
      Expect(pProgram.flow().saveBytes() == drawn && !pProgram.document().DocumentChanged() &&
                 !pProgram.document().CanUndo(),
             std::string(kNames[kind]) + ": a refusal changed the net, the document or its history");
      continue;
    }
    Expect(pProgram.flow().saveBytes() != drawn, std::string(kNames[kind]) + " arranged nothing");
    pProgram.action("ID_Undo")->trigger();
    Expect(pProgram.flow().saveBytes() == drawn && !pProgram.document().CanUndo(),
           std::string(kNames[kind]) + ": one undo did not bring the net back");
  }
  return outcomes;
}

void PrintOutcomes(int pShapes, const SizeOutcomes& pOutcomes) {
  for (int kind = 0; kind < 3; ++kind) {
    const Outcome& outcome = pOutcomes.kinds[kind];
    std::printf("%s layout, %d shapes: %s in %.0f ms (processor %.0f ms)%s%s%s, the program lives on\n",
                kNames[kind], pShapes, outcome.arranged ? "arranged" : "refused", outcome.ms, outcome.cpuMs,
                outcome.arranged ? ", one undo step back" : ": \"", outcome.text,
                outcome.arranged ? "" : "\", the net and its history as they were");
  }
}

// The processor time of the two seconds after Cancel of the symmetric layout, clicked once its
// program had computed for `pClickMs`.
double CancelCost(Program& pProgram, double pClickMs) {
  const std::vector<uint8_t> drawn = pProgram.flow().saveBytes();
  const double atTheClick = pProgram.cancelAfter("ID_LayoutSymmetric", pClickMs);
  QTest::qWait(2000);
  const double after = ProgramAndChildrenCpuMs() - atTheClick;
  Expect(studio_test::RunningChildren().empty(), "the layout's program still runs after Cancel");
  Expect(pProgram.flow().saveBytes() == drawn && !pProgram.document().CanUndo(), "Cancel changed the net");
  return after;
}

struct TreeTimes {
  double idle = 0;
  double afterCancel = 0;
};

TreeTimes TreeAfterCancel(Program& pProgram, double pClickMs) {
  TreeTimes times;
  times.idle = pProgram.layOut("ID_LayoutTree");
  pProgram.action("ID_Undo")->trigger();
  pProgram.cancelAfter("ID_LayoutSymmetric", pClickMs);
  times.afterCancel = pProgram.layOut("ID_LayoutTree");
  Expect(pProgram.document().CanUndo(), "the tree after Cancel arranged nothing");
  return times;
}

struct Options {
  std::vector<int> sizes{1000, 10000, 25000, 50000, 100000};
  int cancel = 50000;
  int after = 10000;
  double clickMs = 2000;
  int repetitions = 3;
};

bool ReadOptions(int argc, char** argv, Options& o) {
  if (argc % 2 == 0) return false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string value = argv[i + 1];
    if (std::strcmp(argv[i], "--sizes") == 0) {
      o.sizes.clear();
      std::istringstream list(value);
      for (std::string size; std::getline(list, size, ',');) o.sizes.push_back(std::atoi(size.c_str()));
    } else if (std::strcmp(argv[i], "--cancel") == 0) {
      o.cancel = std::atoi(value.c_str());
    } else if (std::strcmp(argv[i], "--after") == 0) {
      o.after = std::atoi(value.c_str());
    } else if (std::strcmp(argv[i], "--click") == 0) {
      o.clickMs = std::atof(value.c_str());
    } else if (std::strcmp(argv[i], "--repetitions") == 0) {
      o.repetitions = std::max(1, std::atoi(value.c_str()));
    } else {
      return false;
    }
  }
  return !o.sizes.empty() && std::ranges::all_of(o.sizes, [](int size) { return size > 0; }) &&
         o.cancel > 0 && o.after > 0;
}

void Run(const Options& o, const fs::TempFolder& pFolder) {
  const auto file = [&](int pShapes) {
    const std::string path = pFolder.file("net-" + std::to_string(pShapes) + ".wfz");
    studio_test::FlowNetDocument(pShapes).save(path);
    return path;
  };
  for (const int shapes : o.sizes) PrintOutcomes(shapes, InProgram<SizeOutcomes>(file(shapes), LayOutEach));
  const double cancelMs =
      InProgram<double>(file(o.cancel), [&](Program& pProgram) { return CancelCost(pProgram, o.clickMs); });
  std::printf("processor time in the 2 s after Cancel of the symmetric layout of %d shapes: %.0f ms\n",
              o.cancel, cancelMs);
  const std::string afterFile = file(o.after);
  std::vector<double> idle, afterCancel;
  for (int round = 0; round < o.repetitions; ++round) {
    const TreeTimes times = InProgram<TreeTimes>(
        afterFile, [&](Program& pProgram) { return TreeAfterCancel(pProgram, o.clickMs / 4); });
    idle.push_back(times.idle);
    afterCancel.push_back(times.afterCancel);
  }
  const double idleMs = bench::Median(idle), afterMs = bench::Median(afterCancel);
  std::printf("tree layout of %d shapes on the program as it started: %.0f ms\n", o.after, idleMs);
  std::printf("tree layout of %d shapes right after a cancelled symmetric one: %.0f ms\n", o.after, afterMs);
  std::printf(
      "ratio processor seconds after Cancel of the symmetric layout of %d shapes: %.2f (target <= %.0f)\n",
      o.cancel, cancelMs / 1000, kTargetCancelSeconds);
  std::printf(
      "ratio tree layout of %d shapes after a cancelled one to one on an idle program: %.2f (target <= "
      "%.1f)\n",
      o.after, afterMs / idleMs, kTargetAfterCancel);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) return 2;
  try {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::TempFolder folder("bench_layout_window");
    ::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1);
    prefs::PrepareConfigFolder();
    // The layouts' boxes land here, in each program's own process.
    General::SetServices({nullptr, &Ui(), nullptr});
    Run(options, folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_layout_window: %s\n", error.what());
    return 1;
  }
  return 0;
}
