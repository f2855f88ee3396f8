#include "window_gestures.h"

#include <fcntl.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <utility>

#include "General.h"
#include "bench_support.h"
#include "cApplication.h"
#include "cDocument.h"
#include "diagram_mouse.h"
#include "frmDocument.h"
#include "frmDocumentation.h"
#include "frmMain.h"
#include "frmTasks.h"
#include "frmTrees.h"
#include "main_toolbar.h"
#include "net_builder.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_program_shell.h"

namespace bench {

namespace {

namespace General = VireoStudio::General;

// How far a drag takes its shape, in window pixels, and in how many steps of the mouse.
constexpr int kDragX = 20, kDragY = 10, kDragSteps = 4;

// The program as a user has it: started on the document, the main window at full HD.
class Program {
 public:
  explicit Program(const std::string& file)
      : shell_(QStringList{"VireoStudio", QString::fromStdString(file)}) {
    if (!General::Main(shell_)) throw std::runtime_error("the program did not start on the document");
    document_ = General::oApplication->ActiveDocument();
    auto* main = dynamic_cast<frmMain*>(General::oApplication->ofrmMain());
    window_ = document_ ? dynamic_cast<frmDocument*>(document_->ofrmDocument()) : nullptr;
    view_ = window_ ? window_->findChild<diagram_view::FlowDiagramView*>("AddFlow") : nullptr;
    if (!main || !view_) throw std::runtime_error("the program shows no document window");
    main_ = main;
    main_->resize(1920, 1080);
    Settle();
    // The panels as the document keeps them (the example's: the documentation and the trees).
    const std::pair<QWidget*, bool> panels[] = {{window_->documentation(), document_->DocumentationPanelShown()},
                                                {window_->trees(), document_->TreesPanelShown()},
                                                {window_->tasks(), document_->TasksPanelShown()}};
    for (const auto& [panel, shown] : panels)
      if (!panel || panel->isVisible() != shown) throw std::runtime_error("a side panel is not as the document has it");
    if (!document_->DocumentationPanelShown()) throw std::runtime_error("the documentation panel is not shown");
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { General::oApplication.reset(); }

  cDocument& document() { return *document_; }
  diagram::FlowDiagram& flow() { return view_->diagram(); }

  // The shape pressed in its middle, dragged in steps with the button held and released.
  void drag(const std::string& key) {
    const QPoint from = shown(studio_test::InsideOf(flow(), flow().nodes().Item(key)));
    const QPoint by(kDragX, kDragY);
    QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= kDragSteps; ++step) QTest::mouseMove(view_->viewport(), from + by * step / kDragSteps);
    QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, from + by);
    Settle();
  }

  // The shape picked by a click and deleted with the Delete key.
  void clickAndDelete(const std::string& key) {
    const QPoint at = shown(studio_test::InsideOf(flow(), flow().nodes().Item(key)));
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at);
    Settle();
    QTest::keyClick(view_, Qt::Key_Delete);
    Settle();
  }

  // A button of the main toolbar clicked.
  void tool(const char* id) {
    QAction* action = main_->ssToolMain().Action(id);
    if (!action || !action->isEnabled()) throw std::runtime_error(std::string(id) + " is not enabled");
    action->trigger();
    Settle();
  }

  // Another net opened from the nets tree, as the user opens it: its entry made current and
  // Enter pressed; then the net shown before opened again the same way.
  void switchNetsAndBack() {
    const int32_t shown = document_->CurrentNetId();
    openNet(otherNet(shown));
    if (document_->CurrentNetId() == shown) throw std::runtime_error("the nets tree opened no other net");
    openNet(netItem(shown));
    if (document_->CurrentNetId() != shown) throw std::runtime_error("the nets tree did not open the net again");
  }

  // The shape brought into sight, as the user scrolls to it before the gesture.
  void reveal(const std::string& key) {
    flow().nodes().Item(key).ensureVisible();
    Settle();
  }

 private:
  static void Settle() {
    for (int i = 0; i < 2; ++i) QApplication::processEvents();
  }
  QTreeWidget& nets() const {
    auto* tree = window_->trees()->findChild<QTreeWidget*>("tvwNets");
    if (!tree) throw std::runtime_error("the trees panel has no nets tree");
    return *tree;
  }
  static int32_t NetOf(const QTreeWidgetItem& item) {
    return General::GetNumberFromKey(item.data(0, Qt::UserRole).toString().toStdString());
  }
  // The entry of the first net in the tree that `pick` takes.
  QTreeWidgetItem* firstNet(const std::function<bool(int32_t)>& pick) const {
    for (QTreeWidgetItemIterator it(&nets()); *it; ++it)
      if (pick(NetOf(**it))) return *it;
    throw std::runtime_error("the nets tree lists no such net");
  }
  QTreeWidgetItem* otherNet(int32_t shown) const {
    return firstNet([shown](int32_t net) { return net != shown; });
  }
  QTreeWidgetItem* netItem(int32_t net) const {
    return firstNet([net](int32_t listed) { return listed == net; });
  }
  void openNet(QTreeWidgetItem* item) {
    nets().setCurrentItem(item);
    QTest::keyClick(&nets(), Qt::Key_Return);
    Settle();
  }

  // Where a point of the diagram is on the viewport; it must be in sight.
  QPoint shown(diagram::Point p) const {
    const QPoint at = view_->toWindow(p).toPoint();
    if (!view_->viewport()->rect().contains(at))
      throw std::runtime_error("a shape to click is out of sight: " + std::to_string(at.x()) + "," +
                               std::to_string(at.y()) + " on a view of " + std::to_string(view_->viewport()->width()) +
                               " x " + std::to_string(view_->viewport()->height()));
    return at;
  }

  VireoStudio::QtProgramShell shell_;
  cDocument* document_ = nullptr;
  frmMain* main_ = nullptr;
  frmDocument* window_ = nullptr;
  diagram_view::FlowDiagramView* view_ = nullptr;
};

template <class Body>
double Timed(Body&& body) {
  const Clock::time_point begin = Clock::now();
  body();
  return MsSince(begin);
}

void Expect(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

// libxml2 alone writing the document into `path` as the program's save does: serialised as
// UTF-8 with its declaration, written and flushed to the disk.
double BareSave(const xml::Document& document, const std::string& path) {
  return Timed([&] {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(static_cast<xmlDocPtr>(document.raw()), &text, &size, "UTF-8");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, text, size_t(size)) == ssize_t(size) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    xmlFree(text);
    Expect(written, "the bare serialisation was not written");
  });
}

}  // namespace

WindowRound RunInWindow(const std::string& file, int shapes, int gestures) {
  static int argc = 1;
  static char name[] = "bench_edit";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  // The save writes over the file, which the next round opens again as it was.
  struct Kept {
    std::string path, text;
    ~Kept() { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
  } const kept{file, ReadWhole(file)};
  WindowRound round;
  Program program(file);
  diagram::FlowDiagram& flow = program.flow();
  Expect(flow.nodes().Count() == shapes, "the net was not drawn whole");

  // Shapes in sight as the document opens: the first eight of the first rows.
  const auto inSight = [](int i) { return Key(i / 8 * kPerRow + i % 8 + 1); };
  round.firstDrag = Timed([&] { program.drag(inSight(0)); });
  for (int i = 0; i < gestures; ++i) round.move[i] = Timed([&] { program.drag(inSight(i + 1)); });
  Expect(program.document().CanUndo(), "the drags took no undo step");

  // Shapes in the middle of the drawing order, every other one, so that none is next to one
  // deleted before it; the first deletion after opening takes the first of them.
  const auto middle = [&](int i) { return Key(shapes / 2 + 2 * i); };
  const auto clickAndDelete = [&](int i) {
    program.reveal(middle(i));
    const double ms = Timed([&] { program.clickAndDelete(middle(i)); });
    Expect(!flow.nodes().find(middle(i)), "a clicked shape was not deleted");
    return ms;
  };
  round.firstRemove = clickAndDelete(0);
  for (int i = 0; i < gestures; ++i) round.remove[i] = clickAndDelete(i + 1);
  const int deleted = gestures + 1;
  Expect(flow.nodes().Count() == shapes - deleted, "the deletions took other shapes");
  for (int i = 0; i < gestures; ++i) round.undo[i] = Timed([&] { program.tool("Id_Undo"); });
  Expect(flow.nodes().Count() == shapes - 1, "the undos did not bring every later shape back");
  for (int i = 0; i < gestures; ++i) round.redo[i] = Timed([&] { program.tool("Id_Redo"); });
  Expect(flow.nodes().Count() == shapes - deleted, "the redos did not delete the shapes again");

  // Opening another net and this one again starts the undo history afresh: the first deletion
  // after that, of a shape not deleted before.
  program.switchNetsAndBack();
  Expect(flow.nodes().Count() == shapes - deleted, "the net was not drawn again whole");
  round.removeAfterSwitch = clickAndDelete(deleted);

  round.save = Timed([&] { Expect(program.document().DocSave(), "the save failed"); });
  round.bareSave = BareSave(program.document().Nets().ownerDocument(), file + ".bare.xml");
  return round;
}

}  // namespace bench
