#pragma once

#include <string>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "document_home.h"
#include "fake_shell.h"
#include "tool_layout.h"
#include "tool_model.h"

namespace studio_test {

// The running program over fake windows, its message boxes answered and recorded by `boxes`,
// with copies of the example document to open.
class ProgramHome : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    VireoStudio::General::SetServices({nullptr, &boxes, &logger});
    ASSERT_TRUE(VireoStudio::General::Main(shell));
  }

  VireoStudio::ToolModel& tools() { return shell.window->tools; }
  cApplication& app() { return *VireoStudio::General::oApplication; }

  // Opens through the open dialog, the user choosing `path`.
  void OpenByDialog(const std::string& path) {
    boxes.files.push_back(path);
    tools().Click("ID_Open");
  }
  // Opens a copy of the example through the open dialog; the document it became, the active one
  // (null when it did not open).
  cDocument* OpenExample() {
    OpenByDialog(Example("Claims.wfz"));
    return app().ActiveDocument();
  }
  // The captions of the window-list entries, in the order of the "ID_Window" menu.
  std::vector<std::string> WindowList() {
    std::vector<std::string> captions;
    for (const std::string& id : tools().Get("ID_Window").entries)
      if (tools().Get(id).group == VireoStudio::kWindowListGroup) captions.push_back(tools().Get(id).caption);
    return captions;
  }
  FakeDocumentWindow& windowOf(const cDocument& document) {
    return static_cast<FakeDocumentWindow&>(*document.ofrmDocument());
  }

  FakeShell shell;
  JournalUi boxes{shell.journal};
};

}  // namespace studio_test
