#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "document_diagram.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace studio_test {

// Starts the program on a process document as a user opens one: the program's run before is
// ended, `text` is written to `path` and the program opens it. Hands back the shell, the
// program's active document and that document's diagram view.
inline void OpenDocument(const std::string& path, const std::string& text,
                         std::unique_ptr<VireoStudio::QtProgramShell>& shell, cDocument*& document,
                         diagram_view::FlowDiagramView*& view) {
  VireoStudio::General::oApplication.reset();
  testkit::WriteAll(path, text);
  shell =
      std::make_unique<VireoStudio::QtProgramShell>(QStringList{"VireoStudio", QString::fromStdString(path)});
  ASSERT_TRUE(VireoStudio::General::Main(*shell));
  document = VireoStudio::General::oApplication->ActiveDocument();
  ASSERT_NE(document, nullptr);
  view = ActiveDiagramView();
  ASSERT_NE(view, nullptr);
}

// The home of a test that works an editor opened from a document of the program (`Home` is
// StudioHome or a home derived from it): the editors close at once and show the shipped English
// texts, and OpenDocument starts the program on a copy of a document in the home's folder.
template <class Home>
class DocumentEditorHome : public Home {
 protected:
  void SetUp() override {
    App();
    Home::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
    Home::UseLanguage("English", testkit::DataPath("languages"));
  }
  void TearDown() override {
    VireoStudio::General::oApplication.reset();
    dialogs::FrameDialog::SetCloseSpeed(250);
    Home::TearDown();
  }

  void OpenDocument(const std::string& text) {
    studio_test::OpenDocument(example, text, shell, document, view);
  }

  const std::string example = this->home.file("Claims.wfz");
  std::unique_ptr<VireoStudio::QtProgramShell> shell;
  cDocument* document = nullptr;
  diagram_view::FlowDiagramView* view = nullptr;
};

}  // namespace studio_test
