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

}  // namespace studio_test
