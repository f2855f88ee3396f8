// The three layouts chosen from the Diagram menu of the real main window, Automatic Layout: a
// generated net of 1,000 shapes arranged by each, as one undo step (bench_layout_window takes the
// larger nets); a layout whose
// program is missing, cannot start, crashes, answers nonsense or runs out of its memory says why
// in the interface language and leaves the net, the document and its undo history as they were;
// Cancel ends the layout's work at once and the next layout does not wait for it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "../../flow_net_builder.h"
#include "../../process_cpu.h"
#include "General.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "graphviz_layout.h"
#include "layout_child.h"
#include "program_window.h"
#include "stall_watch.h"
#include "testkit.h"

namespace {

using studio_test::LanguageText;

class LayoutOutcomes : public studio_test::ProgramWindow {
 protected:
  void TearDown() override {
    VireoStudio::OverrideLayoutProgram("");
    VireoStudio::OverrideLayoutMemoryLimit(0);
    ProgramWindow::TearDown();
  }

  // The program started in `pLanguage` on a document whose one net holds `pShapes` shapes.
  void OpenNet(int pShapes, const char* pLanguage) {
    UseLanguage(pLanguage, testkit::DataPath("languages"));
    ASSERT_TRUE(Start());
    const std::string path = home.file("generated.wfz");
    studio_test::FlowNetDocument(pShapes).save(path);
    app().AppDocOpen(path);
    ASSERT_NE(app().ActiveDocument(), nullptr);
    drawn = flow().saveBytes();
    ASSERT_FALSE(document().DocumentChanged());
  }

  cDocument& document() { return *app().ActiveDocument(); }
  diagram::FlowDiagram& flow() { return document().ofrmDocument()->Diagram(); }

  // The entry of Diagram > Automatic Layout that the user chooses.
  QAction* LayoutEntry(const char* pId) {
    QMenu* diagram = action("ID_Diagram")->menu();
    for (QAction* entry : diagram ? diagram->actions() : QList<QAction*>())
      if (entry->objectName() == "ID_Layouts" && entry->menu())
        for (QAction* layout : entry->menu()->actions())
          if (layout->objectName() == pId) return layout;
    return nullptr;
  }

  // Chooses the layout from the menu; answers when the layout has ended one way or another.
  void LayOut(const char* pId) {
    QAction* entry = LayoutEntry(pId);
    ASSERT_NE(entry, nullptr) << pId;
    ASSERT_TRUE(entry->isEnabled()) << pId;
    entry->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  // The net, the document and its history as they were when the net was drawn.
  void ExpectNetAsDrawn() {
    EXPECT_EQ(flow().saveBytes(), drawn);
    EXPECT_FALSE(document().DocumentChanged());
    EXPECT_FALSE(document().CanUndo());
    EXPECT_FALSE(action("ID_Undo")->isEnabled());
  }

  std::vector<uint8_t> drawn;
};

class LayoutFromTheMenu : public LayoutOutcomes, public testing::WithParamInterface<const char*> {};

TEST_P(LayoutFromTheMenu, ArrangesTheNetAsOneUndoStep) {
  OpenNet(1000, "Spanish");
  LayOut(GetParam());
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages.front().text);
  EXPECT_NE(flow().saveBytes(), drawn);
  EXPECT_TRUE(document().DocumentChanged());
  ASSERT_TRUE(action("ID_Undo")->isEnabled());
  action("ID_Undo")->trigger();
  EXPECT_EQ(flow().saveBytes(), drawn);
  EXPECT_FALSE(document().CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Entries, LayoutFromTheMenu,
                         testing::Values("ID_LayoutTree", "ID_LayoutHierarchical", "ID_LayoutSymmetric"),
                         [](const testing::TestParamInfo<const char*>& pInfo) {
                           return std::string(pInfo.param + 3);
                         });

// One way a layout cannot arrange the net: the program it runs (a file of the layout fixtures, or
// the real one when none is named), the memory limit it runs under (none: the computer's), the
// text that says why and what stands in its "%1".
struct Failing {
  const char* name;
  const char* program;
  uint64_t limitMb;
  const char* key;
  const char* value;
};

struct FailingInLanguage {
  Failing failing;
  const char* language;
};

void PrintTo(const FailingInLanguage& pCase, std::ostream* pOut) {
  *pOut << pCase.failing.name << " in " << pCase.language;
}

constexpr Failing kFailings[] = {
    {"Missing", "no-such-layout", 0, "msgMissing", "vireo-layout"},
    {"Unrunnable", "unrunnable-layout", 0, "msgNotStarted", nullptr},
    {"Crashing", "crashing-layout", 0, "msgFailed", "139"},
    {"Nonsense", "nonsense-layout", 0, "msgUnreadable", nullptr},
    {"OutOfMemory", nullptr, 1, "msgOutOfMemory", "1"},
};

class FailingLayout : public LayoutOutcomes, public testing::WithParamInterface<FailingInLanguage> {};

TEST_P(FailingLayout, SaysWhyAndLeavesTheNetAndItsHistory) {
  const Failing& failing = GetParam().failing;
  const std::string program = failing.program ? testkit::Fixture("studio/layout/") + failing.program : "";
  VireoStudio::OverrideLayoutProgram(program);
  VireoStudio::OverrideLayoutMemoryLimit(failing.limitMb);
  OpenNet(1000, GetParam().language);
  for (const char* entry : {"ID_LayoutTree", "ID_LayoutHierarchical", "ID_LayoutSymmetric"}) {
    ui.messages.clear();
    LayOut(entry);
    ASSERT_EQ(ui.messages.size(), 1u) << entry;
    std::string expected = LanguageText("LayoutProgress", failing.key);
    ASSERT_FALSE(expected.empty());
    VireoStudio::General::ReplaceEvery(expected, "%1", failing.value ? failing.value : program);
    EXPECT_EQ(ui.messages[0].text, expected) << entry;
    EXPECT_EQ(ui.messages[0].caption, LanguageText("LayoutProgress", "Caption")) << entry;
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Warning) << entry;
    ExpectNetAsDrawn();
  }
}

std::vector<FailingInLanguage> FailingsInBothLanguages() {
  std::vector<FailingInLanguage> cases;
  for (const char* language : {"Spanish", "English"})
    for (const Failing& failing : kFailings) cases.push_back({failing, language});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, FailingLayout, testing::ValuesIn(FailingsInBothLanguages()),
                         [](const testing::TestParamInfo<FailingInLanguage>& pInfo) {
                           return std::string(pInfo.param.failing.name) + pInfo.param.language;
                         });

// The texts are the language's own, with its accents, and what is missing is named.
TEST_F(LayoutOutcomes, TheSpanishTextOfAMissingProgramReadsWhole) {
  VireoStudio::OverrideLayoutProgram(testkit::Fixture("studio/layout/no-such-layout"));
  OpenNet(200, "Spanish");
  LayOut("ID_LayoutTree");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Distribución automática");
  EXPECT_EQ(
      ui.messages[0].text,
      "La distribución no puede empezar: su programa vireo-layout no está instalado junto al diseñador. "
      "La red queda como estaba.");
}

// Cancel while the layout's program computes (one that would compute for a minute): the program is
// ended at once, so that next to no processor time is used after the click, and the next layout
// takes its turn without waiting and arranges the net.
TEST_F(LayoutOutcomes, CancelEndsTheWorkAndTheNextLayoutDoesNotWait) {
  VireoStudio::OverrideLayoutProgram(testkit::Fixture("studio/layout/busy-layout"));
  OpenNet(1000, "English");
  double atTheClick = 0;
  bool cancelled = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    const std::vector<pid_t> children = studio_test::RunningChildren();
    // The click comes once the layout's program has computed for a while.
    if (cancelled || !box || !box->isVisible() || children.size() != 1 ||
        studio_test::ProcessCpuMs(children[0]) < 300)
      return;
    cancelled = true;
    auto* cancel = box->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    atTheClick = studio_test::ProgramAndChildrenCpuMs();
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  watch.start(10);
  LayOut("ID_LayoutSymmetric");
  watch.stop();
  ASSERT_TRUE(cancelled);
  ExpectNetAsDrawn();
  EXPECT_TRUE(ui.messages.empty());

  auto turn = std::async(std::launch::async, [] { const VireoStudio::GraphvizTurn taken; });
  EXPECT_EQ(turn.wait_for(std::chrono::seconds(1)), std::future_status::ready);
  EXPECT_TRUE(QTest::qWaitFor([] { return studio_test::RunningChildren().empty(); }, 1000));
  QTest::qWait(1000);
  EXPECT_LT(studio_test::ProgramAndChildrenCpuMs() - atTheClick, 500);

  VireoStudio::OverrideLayoutProgram("");
  LayOut("ID_LayoutTree");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NE(flow().saveBytes(), drawn);
  action("ID_Undo")->trigger();
  EXPECT_EQ(flow().saveBytes(), drawn);
}

}  // namespace
