// Random editing of process documents as a user edits them: the document object of the program,
// its diagram shown in the diagram control's own Qt view (offscreen), driven by mouse and key
// events on that view and by the edit commands, in sequences drawn from the input. After every
// gesture the edited document must hold what every document holds (document_faults.h of the tests), its
// diagram must show its current net, no error may have been reported, its undo history must go
// back to its first state and forward again to the same document, and the document must save,
// open again and save the same bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "VireoHerald.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "damaged_examples.h"
#include "diagram/hit_test.h"
#include "document_faults.h"
#include "fake_document_window.h"
#include "fs/temp_folder.h"
#include "fuzz_support.h"
#include "log/ErrorLogger.h"
#include "program_home.h"
#include "qt/diagram/flow_diagram_view.h"
#include "scripted_editors.h"
#include "ui/recording_ui_services.h"
#include "xml/keyed.h"

namespace {

// How many gestures one input may hold: within the undo depth of the shipped settings (21), so
// that the history can always reach the document as it was opened.
constexpr int kMostGestures = 16;

// Every error the program reports to its log is a fault of the gesture that caused it.
class CountingLogger : public ErrorLogger {
 public:
  void LogError(int32_t, const std::string& pDescription, const std::string&, const std::string& pSource,
                com::ComError& pError, int32_t pMode, const std::string&, double, int64_t, const std::string&,
                int32_t) override {
    if (pMode == 0) reported.push_back(std::to_string(pError.number()) + " " + pDescription + " @" + pSource);
  }
  std::vector<std::string> reported;
};

// A document window whose diagram is shown in the diagram control's view, which turns the mouse
// and key events it is sent into the control's edits and events as it does in the program.
class ViewedWindow : public studio_test::FakeDocumentWindow {
 public:
  explicit ViewedWindow(std::shared_ptr<diagram::DiagramClipboard> pClipboard)
      : FakeDocumentWindow(std::move(pClipboard)), view(diagram) {
    view.resize(1200, 900);
    view.show();
    // An error that reaches the control's own handling is a fault of the gesture too, even where
    // the document keeps it from being shown.
    diagram.ErrorEvent.Subscribe([this](diagram::DiagramErrorArgs& pError) {
      viewErrors.push_back(std::to_string(pError.Number) + " " + pError.Description + " @" + pError.Source);
    });
  }
  diagram_view::FlowDiagramView view;
  std::vector<std::string> viewErrors;
};

// The config folder of the run (in memory where the system has a folder there, so that the
// saves' flushes cost nothing), the program's services and the documents editing starts from.
struct Home {
  Home() {
    const char* memory = "/dev/shm";
    if (fs::FolderExists(memory)) ::setenv("TMPDIR", memory, 1);
    folder = std::make_unique<fs::TempFolder>("flowquill-editing");
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The application object outlives the run: taken down among the exit handlers, after Qt's
    // own, it would fail.
    application = new QApplication(argc, argv);
    fuzz::PrepareProgram(folder->path(), ui, logger);
    MakeStartDocuments();
  }

  // The shipped example, its damaged copies, a small empty process and the example declaring a
  // namespace whose URI holds every character an attribute value escapes.
  void MakeStartDocuments() {
    const std::string example = prefs::DataFolder() + "/examples/Claims.wfz";
    starts.push_back(example);
    for (const studio_test::DamagedExample& damaged : studio_test::DamagedExamples()) {
      xml::Document document;
      fuzz::Require(document.load(example), "the shipped example does not load");
      damaged.damage(document);
      starts.push_back(folder->file(std::string(damaged.name) + ".wfz"));
      document.save(starts.back());
    }
    starts.push_back(std::string(FLOWQUILL_SOURCE_DIR) + "/tests/fixtures/studio/model_blank.wfz");
    xml::Document namespaced;
    fuzz::Require(namespaced.load(example), "the shipped example does not load");
    namespaced.documentElement().setAttribute("xmlns:q", "urn:q?a=1&b=<2>\"it's\" ñandú");
    starts.push_back(folder->file("namespaced.wfz"));
    namespaced.save(starts.back());
  }

  int argc = 1;
  char name[8] = "editing";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<fs::TempFolder> folder;
  QApplication* application = nullptr;
  ui::RecordingUiServices ui;
  CountingLogger logger;
  std::vector<std::string> starts;
};

Home& TheHome() {
  static Home home;
  return home;
}

// With FLOWQUILL_EDITING_TRACE set, every gesture is told as it is made (to read what a saved
// input does).
const bool gTrace = std::getenv("FLOWQUILL_EDITING_TRACE") != nullptr;

// Totals of the run, told when it ends.
long gInputs = 0;
long gGestures = 0;
long gOpened = 0;
long gProven = 0;
void TellTotals() {
  std::fprintf(stderr,
               "editing: %ld inputs, %ld gestures, %ld documents opened, %ld edited states walked back and "
               "forth and saved twice, %ld ids checked\n",
               gInputs, gGestures, gOpened, gProven, studio_test::faults_detail::idsMet);
}

std::string Describe(const std::set<std::string>& pFaults) {
  std::string text;
  for (const std::string& fault : pFaults) text += "\n  " + fault;
  return text;
}

// Stops the run naming the gesture and the faults.
void Fail(const std::string& pGesture, const std::string& pWhat) {
  std::fprintf(stderr, "after %s: %s\n", pGesture.c_str(), pWhat.c_str());
  fuzz::Require(false, "an edit broke the document");
}

// Opens the file in a document of its own, as the program does: loaded, then shown. Null when
// it is refused.
std::unique_ptr<cDocument> OpenDocument(VireoStudio::VireoHerald& pNotifier, const std::string& pPath,
                                        const cDocument::WindowMaker& pMakeWindow,
                                        VireoStudio::PropertyEditors* pEditors = nullptr) {
  auto document = std::make_unique<cDocument>(pNotifier, pMakeWindow, nullptr, pEditors);
  document->DocKey = "K|1";
  ++gOpened;
  try {
    if (!document->DocLoad(1, pPath)) return nullptr;
    document->DocShow();
  } catch (const com::ComError&) {
    return nullptr;
  }
  return document;
}

// One document being edited: its file, its window and the faults it came with.
struct Edited {
  std::string path;
  std::unique_ptr<cDocument> document;
  ViewedWindow* window = nullptr;
  std::set<std::string> cameWith;
  // The document's text when the history and the saving were last checked.
  std::string proven;
};

class Session {
 public:
  Session(Home& pHome, FuzzedDataProvider& pInput) : home_(pHome), in_(pInput) {
    for (int i = 0; i < 2; ++i) {
      const std::string& start = home_.starts[in_.ConsumeIntegralInRange<size_t>(0, home_.starts.size() - 1)];
      Edited& edited = documents_[size_t(i)];
      edited.path = home_.folder->file("edited" + std::to_string(i) + ".wfz");
      fuzz::ReplaceAll(edited.path, fuzz::ReadAll(start));
      Open(edited);
      edited.cameWith = studio_test::DocumentFaults(edited.document->Nets().ownerDocument());
    }
  }

  void Run() {
    for (int i = 0; i < kMostGestures && in_.remaining_bytes() > 0; ++i) {
      home_.logger.reported.clear();
      home_.ui.messages.clear();
      home_.ui.answers = {in_.ConsumeBool() ? ui::Answer::Yes : ui::Answer::No};
      std::string gesture = "a gesture";
      try {
        gesture = Gesture();
      } catch (const std::exception& e) {
        Fail(gesture, std::string("a command raised: ") + e.what());
      }
      ++gGestures;
      if (gTrace) std::fprintf(stderr, "gesture %d: %s\n", i + 1, gesture.c_str());
      Check(gesture);
    }
  }

 private:
  Edited& Active() { return documents_[active_]; }
  cDocument& Document() { return *Active().document; }
  diagram::FlowDiagram& Flow() { return Active().window->diagram; }
  QWidget* Viewport() { return Active().window->view.viewport(); }

  void Open(Edited& pEdited) {
    pEdited.window = nullptr;
    pEdited.document.reset();
    ViewedWindow*& window = pEdited.window;
    pEdited.document = OpenDocument(
        notifier_, pEdited.path,
        [this, &window] {
          auto made = std::make_unique<ViewedWindow>(clipboard_);
          window = made.get();
          return made;
        },
        &editors_);
    fuzz::Require(pEdited.document && window, "a start document or a saved one does not open");
  }

  // ---- Input on the view, in window units, as the mouse and the keyboard give it

  void Mouse(QEvent::Type pType, diagram::Point pAt, Qt::MouseButtons pHeld,
             Qt::KeyboardModifiers pKeys = Qt::NoModifier) {
    const QPointF at = Active().window->view.toWindow(pAt);
    const Qt::MouseButton button = pType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(pType, at, Viewport()->mapToGlobal(at), button, pHeld, pKeys);
    QApplication::sendEvent(Viewport(), &event);
  }
  void Click(diagram::Point pAt, Qt::KeyboardModifiers pKeys = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, pAt, Qt::LeftButton, pKeys);
    Mouse(QEvent::MouseButtonRelease, pAt, Qt::NoButton, pKeys);
  }
  // A press, a move in steps far enough to count as a drag, and the release.
  void Drag(diagram::Point pFrom, diagram::Point pTo) {
    Mouse(QEvent::MouseButtonPress, pFrom, Qt::LeftButton);
    for (int step = 1; step <= 3; ++step)
      Mouse(QEvent::MouseMove,
            {pFrom.X + (pTo.X - pFrom.X) * step / 3, pFrom.Y + (pTo.Y - pFrom.Y) * step / 3}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, pTo, Qt::NoButton);
  }
  void DoubleClick(diagram::Point pAt) {
    Click(pAt);
    Mouse(QEvent::MouseButtonDblClick, pAt, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, pAt, Qt::NoButton);
  }
  void DeleteKey() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&Active().window->view, &event);
  }

  // ---- What the gestures work on, picked by the input

  diagram::Point PointIn(double pWidth, double pHeight) {
    return {double(in_.ConsumeIntegralInRange<int>(0, int(pWidth))),
            double(in_.ConsumeIntegralInRange<int>(0, int(pHeight)))};
  }
  diagram::Point AnyPoint() { return PointIn(1000, 700); }
  diagram::Point Offset() {
    return {double(in_.ConsumeIntegralInRange<int>(-300, 300)),
            double(in_.ConsumeIntegralInRange<int>(-300, 300))};
  }
  diagram::FlowNode* AnyNode() {
    const int32_t count = Flow().nodes().Count();
    if (count == 0) return nullptr;
    return &Flow().nodes().Item(in_.ConsumeIntegralInRange<int32_t>(1, count));
  }
  diagram::FlowLink* AnyLink() {
    const int32_t count = Flow().linkCount();
    if (count == 0) return nullptr;
    int32_t pick = in_.ConsumeIntegralInRange<int32_t>(0, count - 1);
    for (diagram::FlowLink& link : Flow().links())
      if (pick-- == 0) return &link;
    return nullptr;
  }
  static diagram::Point Middle(const diagram::FlowNode& pNode) { return pNode.bounds().center(); }
  // A point inside the outline, away from the rim a link is drawn from.
  static diagram::Point Inside(const diagram::FlowNode& pNode) { return Middle(pNode); }
  // Just inside the left edge, where a press draws a link.
  static diagram::Point Rim(const diagram::FlowNode& pNode) { return {pNode.Left() + 1, Middle(pNode).Y}; }
  static diagram::Point OnLink(const diagram::FlowLink& pLink) {
    const auto points = pLink.ExtraPoints().all();
    const diagram::Point a = points[0], b = points[1];
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  }

  // ---- The gestures; each returns what it did, for the report of a fault

  std::string Gesture() {
    switch (in_.ConsumeIntegralInRange<int>(0, 20)) {
      case 0:
        return DrawShape();
      case 1:
        return DrawLink();
      case 2:
        return MoveShape();
      case 3:
        return ResizeShape();
      case 4:
        return BendLink();
      case 5:
        return SelectByClick();
      case 6:
        return SelectByBand();
      case 7: {
        const std::string selected = SelectSome();
        DeleteKey();
        return "delete " + selected;
      }
      case 8: {
        const std::string selected = SelectSome();
        Document().Cut();
        return "cut " + selected;
      }
      case 9: {
        const std::string selected = SelectSome();
        Document().Copy();
        return "copy " + selected;
      }
      case 10:
        if (Document().Paste()) Document().SaveNet();
        return "paste";
      case 11: {
        const std::string selected = SelectSome();
        if (Document().Duplicate()) Document().SaveNet();
        return "duplicate " + selected;
      }
      case 12:
        return Rename();
      case 13:
        return VisitSubNet();
      case 14:
        Document().GoToParentNet();
        Document().StartUndoInNewNet();
        return "parent net";
      case 15:
        Document().Undo();
        return "undo";
      case 16:
        Document().Redo();
        return "redo";
      case 17:
        return Save();
      case 18:
        return Reopen();
      case 19:
        active_ = 1 - active_;
        return "other document";
      default:
        Document().SelectAll();
        return "select all";
    }
  }

  std::string DrawShape() {
    static constexpr std::array<const char*, 10> kTools = {
        "ID_Activity",   "ID_FinalActivity",      "ID_InitialActivity", "ID_ExternalProcess",
        "ID_State",      "ID_Subprocess",         "ID_RefinedActivity", "ID_Note",
        "ID_FreeEntity", "ID_OrganizationalFrame"};
    const char* tool = kTools[in_.ConsumeIntegralInRange<size_t>(0, kTools.size() - 1)];
    const diagram::Point at = AnyPoint();
    Document().DiagramToolClick(tool, true);
    Click(at);
    const diagram::FlowNode* drawn = Flow().SelectedNode();
    return std::string("draw ") + tool + (drawn ? " " + drawn->Key() : std::string());
  }

  std::string DrawLink() {
    diagram::FlowNode* from = AnyNode();
    diagram::FlowNode* to = AnyNode();
    if (!from || !to) return "link (no shapes)";
    const std::string what =
        "link " + from->Key() + " (" + from->Tag() + ") > " + to->Key() + " (" + to->Tag() + ")";
    Flow().deselectAll();
    Drag(Rim(*from), Inside(*to));
    return what;
  }

  std::string MoveShape() {
    diagram::FlowNode* node = AnyNode();
    if (!node) return "move (no shapes)";
    const std::string what = "move " + node->Key();
    const diagram::Point from = Inside(*node), by = Offset();
    Drag(from, {from.X + by.X, from.Y + by.Y});
    return what;
  }

  std::string ResizeShape() {
    diagram::FlowNode* node = AnyNode();
    if (!node) return "resize (no shapes)";
    const std::string what = "resize " + node->Key();
    Click(Inside(*node));
    const diagram::Point spot = diagram::SizingSpots(*node)[in_.ConsumeIntegralInRange<size_t>(0, 7)];
    const diagram::Point by = Offset();
    Drag(spot, {spot.X + by.X, spot.Y + by.Y});
    return what;
  }

  std::string BendLink() {
    diagram::FlowLink* link = AnyLink();
    if (!link) return "bend (no links)";
    const std::string what = "bend " + link->Key();
    Click(OnLink(*link));
    const auto points = link->ExtraPoints().all();
    const diagram::Point from = points.size() > 2 ? points[1] : OnLink(*link), by = Offset();
    Drag(from, {from.X + by.X, from.Y + by.Y});
    return what;
  }

  std::string SelectByClick() {
    const Qt::KeyboardModifiers keys = in_.ConsumeBool() ? Qt::ShiftModifier : Qt::NoModifier;
    switch (in_.ConsumeIntegralInRange<int>(0, 2)) {
      case 0:
        if (diagram::FlowNode* node = AnyNode()) {
          Click(Inside(*node), keys);
          return "click " + node->Key();
        }
        return "click (no shapes)";
      case 1:
        if (diagram::FlowLink* link = AnyLink()) {
          Click(OnLink(*link), keys);
          return "click link " + link->Key();
        }
        return "click (no links)";
      default:
        Click({-4000, -4000}, keys);
        return "click on nothing";
    }
  }

  // What an edit command works on: the selection as it is, or one the user makes first.
  std::string SelectSome() {
    switch (in_.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:
        return "(the selection)";
      case 1:
        return "(" + SelectByBand() + ")";
      default:
        return "(" + SelectByClick() + ")";
    }
  }

  std::string SelectByBand() {
    const diagram::Point from = AnyPoint(), to = AnyPoint();
    Flow().deselectAll();
    Drag({from.X - 2000, from.Y - 2000}, to);
    return "band";
  }

  // As the shape-text command does: one shape selected whose text may be edited. The second text
  // ends as one pasted from elsewhere, with characters no document can hold.
  std::string Rename() {
    static constexpr std::array<const char*, 4> kTexts = {"Review", "Ünïcode \"q\" <a> & b ]]> c\001\013",
                                                          "  ", "Line\none"};
    const std::string text = kTexts[in_.ConsumeIntegralInRange<size_t>(0, kTexts.size() - 1)];
    bool editable = true;
    const xml::Node description = Document().GetTextEntitySelected(editable);
    if (!editable || !description || Flow().SelNodes().size() != 1) return "rename (nothing to rename)";
    for (const xml::Node& language : description.selectNodes("Languages/Language/Description"))
      xml::WriteValue(language, text);
    Document().ChangeEntityText(description);
    Document().SaveNet();
    return "rename";
  }

  std::string VisitSubNet() {
    std::vector<diagram::FlowNode*> refined;
    for (diagram::FlowNode& node : Flow().nodes())
      if (node.Tag() == "Refined_Activity" || node.Tag() == "InputEntity" || node.Tag() == "OutputEntity")
        refined.push_back(&node);
    if (refined.empty()) return "visit (no refined activity)";
    diagram::FlowNode& node = *refined[in_.ConsumeIntegralInRange<size_t>(0, refined.size() - 1)];
    const std::string what = "double click " + node.Key() + " (" + node.Tag() + ")";
    DoubleClick(Inside(node));
    return what;
  }

  std::string Save() {
    if (!Document().DocSave()) Fail("save", "the document was not saved");
    if (fuzz::ReadAll(Active().path) != Document().GetDocumentAsXML())
      Fail("save", "the file saved is not the document's text");
    return "save";
  }

  std::string Reopen() {
    Save();
    Open(Active());
    return "save and reopen";
  }

  // ---- The checks after each gesture

  void Check(const std::string& pGesture) {
    if (!home_.logger.reported.empty())
      Fail(pGesture, "an error was reported: " + home_.logger.reported.front());
    for (const ui::Message& message : home_.ui.messages)
      if (message.icon == ui::Icon::Critical) Fail(pGesture, "an error box was shown: " + message.text);
    for (const Edited& edited : documents_)
      if (edited.window && !edited.window->viewErrors.empty())
        Fail(pGesture, "the diagram's view met an error: " + edited.window->viewErrors.front());
    CheckShape(pGesture, "");
    // A document that the checks below have seen as it is now is proven already: selecting,
    // copying or a refused link leave it so.
    std::string& proven = Active().proven;
    const std::string now = Document().GetDocumentAsXML();
    if (now == proven) return;
    CheckHistory(pGesture);
    CheckSaveAndReopen(pGesture);
    ++gProven;
    proven = now;
  }

  void CheckShape(const std::string& pGesture, const std::string& pWhen) {
    std::set<std::string> added;
    for (const std::string& fault : studio_test::DocumentFaults(Document().Nets().ownerDocument()))
      if (!Active().cameWith.contains(fault)) added.insert(fault);
    if (!added.empty()) Fail(pGesture, pWhen + "new faults of the document:" + Describe(added));
    const std::set<std::string> shown = studio_test::DiagramFaults(Document().CurrentNet(), Flow());
    if (!shown.empty()) Fail(pGesture, pWhen + "the diagram is not the net:" + Describe(shown));
  }

  // A document's text as XML reading gives it back: line breaks as line feeds alone, as every
  // restored undo step and every file read has them.
  static std::string AsRead(const std::string& pText) {
    xml::Document read;
    fuzz::Require(read.loadXML(pText), "a document's text does not read back");
    return read.xml();
  }

  // Back to the first state the history holds, and forward again to the same document.
  void CheckHistory(const std::string& pGesture) {
    const std::string now = AsRead(Document().GetDocumentAsXML());
    int steps = 0;
    for (; Document().CanUndo(); ++steps) {
      Document().Undo();
      if (steps > 100) Fail(pGesture, "the undo history does not end");
    }
    CheckShape(pGesture, "at the first state of the history, ");
    for (int step = 0; step < steps; ++step) {
      if (!Document().CanRedo()) Fail(pGesture, "the history cannot go forward again as far as it went back");
      Document().Redo();
    }
    if (AsRead(Document().GetDocumentAsXML()) != now)
      Fail(pGesture, "undoing " + std::to_string(steps) + " steps and redoing them gives another document");
    CheckShape(pGesture, "after the history was walked, ");
    if (!home_.logger.reported.empty())
      Fail(pGesture, "walking the history reported an error: " + home_.logger.reported.front());
  }

  // The document as it stands saves, opens again and saves the same bytes.
  void CheckSaveAndReopen(const std::string& pGesture) {
    const std::string copy = home_.folder->file("copy.wfz");
    fuzz::ReplaceAll(copy, Document().GetDocumentAsXML());
    std::string saved;
    for (int round = 0; round < 2; ++round) {
      std::unique_ptr<cDocument> reopened =
          OpenDocument(notifier_, copy, [] { return std::make_unique<studio_test::FakeDocumentWindow>(); });
      if (!reopened)
        Fail(pGesture, round == 0 ? "the document does not open" : "the saved document does not open");
      if (!reopened->DocSave()) Fail(pGesture, "the opened document does not save");
      const std::string bytes = fuzz::ReadAll(copy);
      if (round == 1 && bytes != saved)
        Fail(pGesture, "a saved document saves different bytes when opened again");
      saved = bytes;
    }
    if (!home_.logger.reported.empty())
      Fail(pGesture, "saving or opening reported an error: " + home_.logger.reported.front());
  }

  Home& home_;
  FuzzedDataProvider& in_;
  VireoStudio::VireoHerald notifier_;
  std::shared_ptr<diagram::MemoryClipboard> clipboard_ = std::make_shared<diagram::MemoryClipboard>();
  // A double click on a shape opens its editor, which the user cancels.
  studio_test::ScriptedPropertyEditors editors_;
  std::array<Edited, 2> documents_;
  size_t active_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  TheHome();
  std::atexit(TellTotals);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Home& home = TheHome();
  home.ui = ui::RecordingUiServices();
  FuzzedDataProvider input(data, size);
  ++gInputs;
  Session session(home, input);
  session.Run();
  return 0;
}
