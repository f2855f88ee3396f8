// The shipped example as a user walks it: every net shown from the nets tree, every shape of it
// double-clicked on the diagram and each editor that opens closed with OK, without an edit. No
// error is shown or logged; OK in any of the editors changes nothing, marks nothing and takes
// no undo step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "find_control.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "frmTrees.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

// Answers every modal window while it lives: a dialog with an OK button gets it clicked, any
// other is closed; the names of the windows answered are kept in order.
class OkToEverything {
 public:
  OkToEverything() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || modal == answered_) return;
      answered_ = modal;
      names.push_back(modal->objectName().toStdString());
      if (auto* ok = modal->findChild<QPushButton*>("cmdOk"); ok && ok->isEnabled()) ok->click();
      if (modal->isVisible()) {
        left.push_back(names.back());
        modal->reject();
      }
    });
    poll_.start(5);
  }
  // Forgets the window answered last, so that the next one, wherever it stands in memory, is
  // answered too.
  void Next() { answered_ = nullptr; }

  std::vector<std::string> names;
  // The windows OK did not close.
  std::vector<std::string> left;

 private:
  QTimer poll_;
  QDialog* answered_ = nullptr;
};

// Where two texts part: the first 80 characters of each from 40 before the first difference.
std::string Parting(const std::string& pA, const std::string& pB) {
  size_t at = 0;
  while (at < pA.size() && at < pB.size() && pA[at] == pB[at]) ++at;
  const size_t from = at < 40 ? 0 : at - 40;
  return "at " + std::to_string(at) + ": " + pA.substr(from, 120) + "\n  became " + pB.substr(from, 120);
}

class ExampleShapes : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  // A command of the main window's tools: the properties command works on what is selected.
  static void ToolCommand(const char* id) {
    dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain())
        ->ssToolMain()
        .Action(id)
        ->trigger();
  }

  QTreeWidget& NetsTree() const {
    auto* window = dynamic_cast<frmDocument*>(document->ofrmDocument());
    return *window->trees()->netsTree();
  }

  // The ids of the nets the nets tree lists, in its order.
  std::vector<int32_t> TreeNets() const {
    std::vector<int32_t> ids;
    for (QTreeWidgetItemIterator it(&NetsTree()); *it; ++it)
      ids.push_back(
          VireoStudio::General::GetNumberFromKey((*it)->data(0, Qt::UserRole).toString().toStdString()));
    return ids;
  }

  // Shows net `id` as a user does: a double click on its entry in the nets tree.
  void ShowNet(int32_t id) {
    QTreeWidget& tree = NetsTree();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
      if (VireoStudio::General::GetNumberFromKey((*it)->data(0, Qt::UserRole).toString().toStdString()) != id)
        continue;
      tree.scrollToItem(*it);
      const QPoint at = tree.visualItemRect(*it).center();
      ASSERT_TRUE(tree.viewport()->rect().contains(at)) << "net " << id;
      QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
      ASSERT_EQ(document->CurrentNetId(), id);
      return;
    }
    FAIL() << "the nets tree lists no net " << id;
  }

  // Walks every net of the document open, in the nets tree's order, and closes the editor of
  // the empty diagram and of every shape with OK, checking after each that nothing was told,
  // logged, changed or made undoable; the kinds of shape and the editors met, as "kind editor".
  std::set<std::string> WalkEveryShapeWithOk() {
    OkToEverything answers;
    std::set<std::string> editors;
    for (int32_t netId : TreeNets()) {
      ShowNet(netId);
      // The empty diagram first (the process's editor), then every shape.
      std::vector<std::string> keys{""};
      for (const diagram::FlowNode& node : view->diagram().nodes()) keys.push_back(node.Key());
      for (const std::string& key : keys) {
        SCOPED_TRACE("net " + std::to_string(netId) + " shape " + key);
        const std::string tag = key.empty() ? "Diagram" : view->diagram().nodes().Item(key).Tag();
        // Runs what the user does to open the shape's editor, then checks that nothing was told,
        // logged, changed or made undoable by it; false when the user left the net shown.
        const auto unchanged = [&](const std::function<void()>& open) {
          const std::string before = document->GetDocumentAsXML();
          const bool wasChanged = document->DocumentChanged();
          const bool couldUndo = document->CanUndo();
          answers.Next();
          const size_t opened = answers.names.size();
          open();
          for (int i = 0; i < 3; ++i) QApplication::processEvents();
          for (size_t i = opened; i < answers.names.size(); ++i) editors.insert(tag + " " + answers.names[i]);
          EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
          EXPECT_TRUE(logger.calls.empty()) << (logger.calls.empty() ? "" : logger.calls[0].source);
          ui.messages.clear();
          logger.calls.clear();
          if (document->CurrentNetId() != netId) return false;
          const std::string after = document->GetDocumentAsXML();
          EXPECT_TRUE(after == before) << tag << " " << Parting(before, after);
          EXPECT_EQ(document->DocumentChanged(), wasChanged) << tag;
          EXPECT_EQ(document->CanUndo(), couldUndo) << tag;
          return true;
        };
        // A refined activity goes down into its sub-net, an input or an output up to the parent
        // net: the net is shown again from the tree.
        if (!unchanged([&] {
              if (!key.empty()) return studio_test::DoubleClickShape(*view, key.c_str());
              const QPoint at = studio_test::EmptyPoint(*view);
              QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
              QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            }))
          ShowNet(netId);
        // A refined activity's editor opens from the properties command.
        if (tag == "Refined_Activity")
          unchanged([&] {
            view->diagram().deselectAll();
            view->diagram().nodes().Item(key).setSelected(true);
            ToolCommand("ID_BusinessProcessProperties");
          });
      }
      // The selection is kept with the diagram of the net left; the save without the walk had none.
      view->diagram().deselectAll();
    }
    EXPECT_TRUE(answers.left.empty()) << answers.left.front();
    return editors;
  }
};

TEST_F(ExampleShapes, EveryShapeOfEveryNetOpensAndClosesWithOkChangingNothing) {
  const std::string shipped = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  OpenDocument(shipped);
  ASSERT_EQ(TreeNets(), (std::vector<int32_t>{1, 2, 3, 5, 4}));
  // The editor of each kind was met on the walk.
  EXPECT_EQ(WalkEveryShapeWithOk(),
            (std::set<std::string>{"Activity frmEditActivity", "Diagram frmEditBPProperties",
                                   "Note frmEditText", "Refined_Activity frmEditExpActivity",
                                   "State frmEditState", "Subprocess frmEditSubProcess"}));

  // The document still saves without a message.
  ShowNet(1);
  ASSERT_TRUE(document->DocSave());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

// Every activity shape of the example opens on the events the program gives an activity: those
// of a drawn activity, or the end alone for the final one, so that each can be given its
// dispatchers.
TEST_F(ExampleShapes, EveryActivityShapeOpensOnTheEventsOfItsKind) {
  const std::vector<std::string> drawn{"Init", "End", "Due"}, final{"End"};
  const std::map<std::string, std::vector<std::string>> expected{{"Archive", drawn},    {"Bill", drawn},
                                                                 {"Bill later", final}, {"Check", drawn},
                                                                 {"Review", drawn},     {"Work", drawn}};
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  std::map<std::string, std::vector<std::string>> shown;
  for (int32_t netId : TreeNets()) {
    ShowNet(netId);
    for (const diagram::FlowNode& node : view->diagram().nodes()) {
      if (node.Tag() != "Activity") continue;
      studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
        auto& tree = testkit::FindControl<QTreeWidget>(dialog, "TreeEvents");
        std::vector<std::string>& events = shown[node.Text()];
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
          events.push_back(tree.topLevelItem(i)->text(0).toStdString());
        testkit::FindControl<QPushButton>(dialog, "cmdCancel").click();
      });
      studio_test::DoubleClickShape(*view, node.Key().c_str());
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
  }
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
}

// The activity shapes of the example show the dispatcher picture exactly where their activity
// holds dispatchers, as the editor leaves the shapes of a document it edited.
TEST_F(ExampleShapes, TheActivitiesWithDispatchersAndOnlyThoseShowTheDispatcherPicture) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  xml::Document saved;
  ASSERT_TRUE(saved.loadXML(document->GetDocumentAsXML()));
  std::map<std::string, bool> shown, held;
  for (int32_t netId : TreeNets()) {
    ShowNet(netId);
    for (const diagram::FlowNode& node : view->diagram().nodes()) {
      if (node.Tag() != "Activity") continue;
      const std::string entity = "//Net[NetId=" + std::to_string(netId) +
                                 "]/Entities/Entity[EntityId=" + node.Key().substr(2) + "]/ActId";
      const std::string activity =
          "//BusinessProcess/Activities/Activity[ActId=" + saved.selectSingleNode(entity).text() + "]";
      shown[node.Text()] = !node.Picture().isEmpty();
      held[node.Text()] = !saved.selectNodes(activity + "//Dispatchers/Dispatcher").empty();
    }
  }
  EXPECT_EQ(shown, held);
  EXPECT_TRUE(held["Check"]);
}

// The example as a document written elsewhere holds it: each activity takes the simulation,
// due, attributes, in-box and extended properties of an activity of another process, indented,
// with in-box flags written "True" and "1", a queue never set and an amount written "10.00"; the
// process takes that process's groups of extended properties. OK in every editor changes nothing.
TEST_F(ExampleShapes, AnOutsideDocumentOpensAndClosesWithOkChangingNothing) {
  xml::Document example;
  ASSERT_TRUE(example.load(testkit::DataPath("examples/Claims.wfz")));
  xml::Document outside;
  ASSERT_TRUE(outside.load(testkit::Fixture("model/full_process.xml")));
  const char* const process = "/BPDefinition/KorvanBPEngine/BusinessProcess";
  const std::vector<xml::Node> sources = outside.selectNodes(std::string(process) + "/Activities/Activity");
  const std::vector<xml::Node> activities =
      example.selectNodes(std::string(process) + "/Activities/Activity");
  ASSERT_EQ(sources.size(), 3u);
  const auto take = [&example](const xml::Node& pTarget, const xml::Node& pSource, const char* pPart) {
    const xml::Node mine = pTarget.selectSingleNode(pPart);
    const xml::Node theirs = pSource.selectSingleNode(pPart);
    ASSERT_TRUE(mine && theirs) << pPart;
    pTarget.replaceChild(example.importNode(theirs, true), mine);
  };
  for (size_t i = 0; i < activities.size(); ++i)
    for (const char* part : {"Due", "InsDescription", "ExtendedPropertiesGroups", "Attributes", "Simulation",
                             "InsAttributes", "InBoxConfig", "DeepView"})
      take(activities[i], sources[i % sources.size()], part);
  activities[0].selectSingleNode("Simulation/General/GetTokensMethod").setText("0");
  activities[0].selectSingleNode("Simulation/Cost/StartUp/Amount/Value").setText("10.00");
  take(example.selectSingleNode(process), outside.selectSingleNode(process), "ExtendedPropertiesGroups");

  OpenDocument(example.xml());
  const std::set<std::string> editors = WalkEveryShapeWithOk();
  EXPECT_EQ(editors.count("Activity frmEditActivity"), 1u);
  EXPECT_EQ(editors.count("Diagram frmEditBPProperties"), 1u);
}

// One edit made in the window of the activity editor or of the process editor, opened on the
// example by a double click, changes that one value of the process and nothing else of it: the
// activity stays in its place with every other value in its stored form (a queue never set, work
// times written with their point, in-box flags written as numbers, an empty in-box column), the
// groups of extended properties stay where they stand. It is one undo step that gives the process
// back as it was.
struct OneEdit {
  const char* name;
  int32_t net;
  const char* key;  // the shape double-clicked, "" for the empty diagram (the process editor)
  std::function<void(QDialog&)> edit;
  const char* path;   // the value below the process that the edit changes
  const char* value;  // what it holds afterwards
};

const OneEdit kOneEdits[] = {
    {"SimulationPriority", 1, "K|2",
     [](QDialog& d) { testkit::FindControl<QSpinBox>(d, "pvPriority").setValue(4); },
     "Activities/Activity[ActId='2']/Simulation/General/Priority", "4"},
    {"DueTime", 1, "K|2", [](QDialog& d) { testkit::FindControl<QLineEdit>(d, "txtTime").setText("50"); },
     "Activities/Activity[ActId='2']/Due/DueTime", "50"},
    {"Priority", 1, "K|4",
     [](QDialog& d) { testkit::FindControl<QComboBox>(d, "cmbPrioridad").setCurrentIndex(0); },
     "Activities/Activity[ActId='4']/Priority", "1"},
    {"Queue", 1, "K|4", [](QDialog& d) { testkit::FindControl<QRadioButton>(d, "optQueue1").click(); },
     "Activities/Activity[ActId='4']/Simulation/General/GetTokensMethod", "2"},
    {"ProcessAuthor", 1, "",
     [](QDialog& d) { testkit::FindControl<QLineEdit>(d, "txtAuthor").setText("Jane Roe"); },
     "Properties/Author", "Jane Roe"},
};

class OneEditInAnEditor : public ExampleShapes, public testing::WithParamInterface<OneEdit> {
 protected:
  std::string Process() const { return document->GetBusinessProcess()->GetBPXml().xml(); }
};

TEST_P(OneEditInAnEditor, ChangesThatValueOnly) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  ShowNet(GetParam().net);
  const std::string before = Process();
  xml::Document expected;
  ASSERT_TRUE(expected.loadXML(before));
  const xml::Node changed = expected.documentElement().selectSingleNode(GetParam().path);
  ASSERT_TRUE(changed) << GetParam().path;
  ASSERT_NE(changed.text(), GetParam().value);
  xml::WriteValue(changed, GetParam().value);

  bool edited = false;
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    GetParam().edit(dialog);
    testkit::FindControl<QPushButton>(dialog, "cmdOk").click();
    edited = !dialog.isVisible();
  });
  if (*GetParam().key) {
    studio_test::DoubleClickShape(*view, GetParam().key);
  } else {
    const QPoint at = studio_test::EmptyPoint(*view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  }
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_TRUE(edited);
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_TRUE(logger.calls.empty()) << (logger.calls.empty() ? "" : logger.calls[0].source);
  const std::string after = Process();
  EXPECT_TRUE(after == expected.documentElement().xml()) << Parting(expected.documentElement().xml(), after);
  EXPECT_TRUE(document->DocumentChanged());
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_TRUE(Process() == before) << Parting(before, Process());
  EXPECT_FALSE(document->CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Example, OneEditInAnEditor, testing::ValuesIn(kOneEdits),
                         [](const testing::TestParamInfo<OneEdit>& info) {
                           return std::string(info.param.name);
                         });

// An author pasted into the process editor with control characters (copied from a terminal,
// say) is kept without them: the toolbar's Save writes a file that the program opens again, with
// no message.
TEST_F(ExampleShapes, ATextPastedWithControlCharactersSavesIntoAFileThatOpens) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  ShowNet(1);
  bool edited = false;
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    auto& author = testkit::FindControl<QLineEdit>(dialog, "txtAuthor");
    author.clear();
    author.insert(QString::fromUtf8("Jane\x01 Roe\x0b"));
    testkit::FindControl<QPushButton>(dialog, "cmdOk").click();
    edited = !dialog.isVisible();
  });
  const QPoint at = studio_test::EmptyPoint(*view);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_TRUE(edited);
  ToolCommand("ID_Save");
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_FALSE(document->DocumentChanged()) << "the document was saved";

  const std::string saved = testkit::ReadAll(example);
  studio_test::OpenDocument(example, saved, shell, document, view);
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetBusinessProcess()->GetBPXml().selectSingleNode("Properties/Author").text(),
            "Jane Roe");
}

// Work times and schedule times read back as stored in either interface language: Bill's work
// days, one written with a decimal comma ("0,375") and one with a point ("0.375"), show 09:00 to
// 18:00 on the Due page, and OK leaves them as they were; the execution schedule of Archive, as
// a new activity gets it ("375" to "75", the digits of the day fraction), shows 09:00 to 18:00.
class WorkTimesInLanguage : public ExampleShapes, public testing::WithParamInterface<const char*> {};

TEST_P(WorkTimesInLanguage, ReadBackAsStored) {
  std::string text = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  const std::string point = "<StartWorkTime><![CDATA[0.375]]>";
  text.replace(text.find(point), point.size(), "<StartWorkTime><![CDATA[0,375]]>");
  UseLanguage(GetParam(), testkit::DataPath("languages"));
  OpenDocument(text);
  const std::string before = document->GetDocumentAsXML();
  std::vector<std::string> shown;
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    auto& days = testkit::FindControl<QTableWidget>(dialog, "dtWorkDays");
    for (int row : {0, 1})
      for (int column : {3, 4}) shown.push_back(days.item(row, column)->text().toStdString());
    testkit::FindControl<QPushButton>(dialog, "cmdOk").click();
  });
  studio_test::DoubleClickShape(*view, "K|2");
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(shown, (std::vector<std::string>{"09:00", "18:00", "09:00", "18:00"}));
  EXPECT_TRUE(document->GetDocumentAsXML() == before) << Parting(before, document->GetDocumentAsXML());
  EXPECT_FALSE(document->DocumentChanged());

  std::vector<QTime> schedule;
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    studio_test::AnswerWindow("frmSchedule", [&](QDialog& times) {
      schedule = {testkit::FindControl<QTimeEdit>(times, "pvFromDaily").time(),
                  testkit::FindControl<QTimeEdit>(times, "pvToDaily").time()};
      testkit::FindControl<QPushButton>(times, "cmdCancel").click();
    });
    testkit::FindControl<QPushButton>(dialog, "cmdExecutionSchedule").click();
    testkit::FindControl<QPushButton>(dialog, "cmdCancel").click();
  });
  studio_test::DoubleClickShape(*view, "K|4");
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(schedule, (std::vector<QTime>{QTime(9, 0), QTime(18, 0)}));
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_TRUE(logger.calls.empty()) << (logger.calls.empty() ? "" : logger.calls[0].source);
}

INSTANTIATE_TEST_SUITE_P(Languages, WorkTimesInLanguage, testing::Values("English", "Spanish"));

// A shape whose model id names nothing the process holds opens no editor, by a double click or
// by the properties command: the user reads, in the interface language, that the shape stands
// for no such element of the process, and the document stays as it was.
struct NoModelObject {
  const char* key;
  const char* id;  // the shape's id element as the example writes it first, set to 0
  const char* language;
  const char* message;
};

const NoModelObject kNoModelObjects[] = {
    {"K|2", "<ActId>2</ActId>", "English",
     "This shape stands for no activity of the process, so it has no activity properties to edit: Check"},
    {"K|2", "<ActId>2</ActId>", "Spanish",
     "Esta forma no representa ninguna actividad del proceso, por lo que no tiene propiedades de actividad "
     "que editar: Check"},
    {"K|1", "<SttId>1</SttId>", "English",
     "This shape stands for no state of the process, so it has no state properties to edit: Received"},
    {"K|1", "<SttId>1</SttId>", "Spanish",
     "Esta forma no representa ningún estado del proceso, por lo que no tiene propiedades de estado que "
     "editar: Received"},
    {"K|9", "<SubProId>5</SubProId>", "English",
     "This shape stands for no sub-process of the process, so it has no sub-process properties to edit: "
     "Billing"},
    {"K|9", "<SubProId>5</SubProId>", "Spanish",
     "Esta forma no representa ningún subproceso del proceso, por lo que no tiene propiedades de subproceso "
     "que editar: Billing"},
};

class ShapeWithoutModelObject : public ExampleShapes, public testing::WithParamInterface<NoModelObject> {};

TEST_P(ShapeWithoutModelObject, SaysSoInWordsAndOpensNoEditor) {
  std::string text = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  const std::string id = GetParam().id;
  const size_t at = text.find(id);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, id.size(), id.substr(0, id.find('>') + 1) + "0" + id.substr(id.find("</")));
  UseLanguage(GetParam().language, testkit::DataPath("languages"));
  OpenDocument(text);
  OkToEverything answers;
  const std::string before = document->GetDocumentAsXML();
  const std::function<void()> roads[] = {[&] { studio_test::DoubleClickShape(*view, GetParam().key); },
                                         [&] {
                                           view->diagram().deselectAll();
                                           view->diagram().nodes().Item(GetParam().key).setSelected(true);
                                           ToolCommand("ID_BusinessProcessProperties");
                                         }};
  for (const auto& road : roads) {
    road();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, GetParam().message);
    ui.messages.clear();
  }
  EXPECT_TRUE(answers.names.empty()) << answers.names.front();
  EXPECT_TRUE(logger.calls.empty()) << (logger.calls.empty() ? "" : logger.calls[0].source);
  EXPECT_EQ(document->GetDocumentAsXML(), before);
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_FALSE(document->CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeWithoutModelObject, testing::ValuesIn(kNoModelObjects),
                         [](const testing::TestParamInfo<NoModelObject>& info) {
                           return std::string(info.param.key[2] == '2'   ? "Activity"
                                              : info.param.key[2] == '1' ? "State"
                                                                         : "SubProcess") +
                                  info.param.language;
                         });

}  // namespace
