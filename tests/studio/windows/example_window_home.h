/*
 * Starts the whole program on a copy of the example and gives tests its live document, diagram and
 * tool actions. SetUp writes the copy and picks the language before General::Main runs. A failed
 * assertion there skips the test body, so tests use `document` and `view` unchecked.
 */
#pragma once

#include <QAction>
#include <string>

#include "../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace studio_test {

// A copy of the example opened in the program in English, its real diagram shown; the windows
// the test opens close at once.
class ExampleWindowHome : public StudioHome {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
    UseLanguage("English", testkit::DataPath("languages"));
    testkit::WriteAll(example, testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    ASSERT_TRUE(VireoStudio::General::Main(shell));
    document = VireoStudio::General::oApplication->ActiveDocument();
    ASSERT_NE(document, nullptr);
    view = ActiveDiagramView();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    // `document` and `view` are plain pointers taken from this application, so nothing may use
    // them after the reset.
    VireoStudio::General::oApplication.reset();
    dialogs::FrameDialog::SetCloseSpeed(250);
    StudioHome::TearDown();
  }

  diagram::FlowDiagram& Flow() { return view->diagram(); }
  diagram::FlowNode& Node(const char* key) { return Flow().nodes().Item(key); }
  QAction* Tool(const char* id) {
    return dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain())->ssToolMain().Action(id);
  }

  const std::string example = home.file("Claims.wfz");
  // Must stay declared after `example`: members are initialised in declaration order, and the
  // argument list takes that path.
  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio", QString::fromStdString(example)}};
  cDocument* document = nullptr;
  diagram_view::FlowDiagramView* view = nullptr;
};

}  // namespace studio_test
