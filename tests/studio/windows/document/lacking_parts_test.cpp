// Documents that lack a part their editors need, as other programs and hand edits leave them,
// opened through the real main window: each opens, and the road that needs the missing part
// says in words what is missing, in the interface language, with no error number and no
// routine's name; a road that does not need it works.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "testkit.h"

namespace {

std::string Fixture(const char* name) {
  return testkit::ReadAll(testkit::Fixture(std::string("studio/lacking_parts/") + name));
}

class LackingParts : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  // Runs `act` and answers the window it opens with `answer` (none: the window is cancelled);
  // the name of the window opened, "" when none did.
  std::string Opened(const std::function<void()>& act, const std::function<void(QDialog&)>& answer = {}) {
    std::string opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || !opened.empty()) return;
      opened = modal->objectName().toStdString();
      if (answer) answer(*modal);
      if (modal->isVisible()) modal->reject();
    });
    poll.start(5);
    act();
    QApplication::processEvents();
    return opened;
  }
  void Click(const char* key) {
    diagram::FlowDiagram& flow = view->diagram();
    const QPoint at = view->toWindow(studio_test::InsideOf(flow, flow.nodes().Item(key))).toPoint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  // A double click of the user on the empty diagram: the press before it selects nothing.
  void DoubleClickEmpty() {
    const QPoint at = studio_test::EmptyPoint(*view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  }
  QAction& Tool(const char* id) {
    return *dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain())->ssToolMain().Action(id);
  }
  // The texts of the boxes shown since the last call.
  std::vector<std::string> Told() {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    ui.messages.clear();
    return texts;
  }
  // One box was shown, saying `expected`, and neither an error number nor a routine's name.
  void ExpectToldOnce(const std::string& expected) {
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front(), expected);
    for (const char* raw : {"Error", "91", "()", "cDocument", "Object variable"})
      EXPECT_EQ(told.front().find(raw), std::string::npos) << told.front();
  }
};

// The texts a language gives the boxes of these documents.
struct Words {
  const char* language;
  const char* noSubProcess;
  const char* noState;
  const char* noTitle;
};
const Words kWords[] = {
    {"English",
     "This shape stands for no sub-process of the process, so it has no sub-process properties to edit:",
     "The process lacks the state of this sub-process, so its sub-process properties cannot be edited:",
     "The top net of this process lacks its title shape, which holds the process's name and descriptions, so "
     "the process properties cannot be edited. Top net:"},
    {"Spanish",
     "Esta forma no representa ningún subproceso del proceso, por lo que no tiene propiedades de subproceso "
     "que "
     "editar:",
     "Al proceso le falta el estado de este subproceso, por lo que sus propiedades de subproceso no se "
     "pueden "
     "editar:",
     "A la red principal de este proceso le falta la forma del título, que guarda el nombre y las "
     "descripciones "
     "del proceso, por lo que las propiedades del proceso no se pueden editar. Red principal:"},
};

// A sub-process shape whose sub-process, or whose sub-process's state, the process lacks: the
// document opens and its shapes are clicked without a word; the double click says what is
// missing instead of opening an editor that cannot work.
TEST_F(LackingParts, ASubProcessLackingItsPartsSaysSoOnItsDoubleClickOnly) {
  for (const Words& words : kWords) {
    SCOPED_TRACE(words.language);
    UseLanguage(words.language, testkit::DataPath("languages"));
    OpenDocument(Fixture("missing_subprocess.wfz"));
    EXPECT_TRUE(Told().empty()) << "on open";
    for (const char* key : {"K|2", "K|3", "K|2"}) Click(key);
    EXPECT_TRUE(Told().empty()) << "on a click";
    const std::string before = document->GetDocumentAsXML();
    EXPECT_EQ(Opened([&] { studio_test::DoubleClickShape(*view, "K|2"); }), "");
    ExpectToldOnce(std::string(words.noSubProcess) + " Billing");
    EXPECT_EQ(Opened([&] { studio_test::DoubleClickShape(*view, "K|3"); }), "");
    ExpectToldOnce(std::string(words.noState) + " Shipping");
    EXPECT_TRUE(document->GetDocumentAsXML() == before);
  }
}

// A top net without its title: the process properties, from a double click on the empty
// diagram or from the properties command, say what is missing; the activity drawn in the net,
// and one drawn there now, open their editor on a double click and take an OK.
TEST_F(LackingParts, AnUntitledTopNetSaysWhyTheProcessPropertiesCannotBeEdited) {
  for (const Words& words : kWords) {
    SCOPED_TRACE(words.language);
    UseLanguage(words.language, testkit::DataPath("languages"));
    OpenDocument(Fixture("untitled_net.wfz"));
    EXPECT_TRUE(Told().empty()) << "on open";
    EXPECT_EQ(Opened([&] { DoubleClickEmpty(); }), "");
    ExpectToldOnce(std::string(words.noTitle) + " Orders");
    view->diagram().deselectAll();
    EXPECT_EQ(Opened([&] { Tool("ID_BusinessProcessProperties").trigger(); }), "");
    ExpectToldOnce(std::string(words.noTitle) + " Orders");

    Tool("ID_Activity").trigger();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, studio_test::EmptyPoint(*view, 200));
    QApplication::processEvents();
    const auto ok = [](QDialog& editor) { editor.findChild<QPushButton*>("cmdOk")->click(); };
    for (const char* key : {"K|1", "K|2"}) {
      EXPECT_EQ(Opened([&] { studio_test::DoubleClickShape(*view, key); }, ok), "frmEditActivity") << key;
      EXPECT_TRUE(Told().empty()) << key;
    }
  }
}

}  // namespace
