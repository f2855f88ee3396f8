// The designer's styles command opens the documentation style wizard over the documentation
// folder of the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <string>

#include "cCustomize.h"
#include "doc_engines.h"
#include "doc_styler_registration.h"
#include "program_window.h"
#include "styler/frmGeneral.h"

namespace {

class DocStylesCommand : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    std::filesystem::create_directories(home.path() + "/documentation/Templates/German/Formal");
    cCustomize().SetWordDocumentationPath(home.path() + "/documentation");
    // Registering an empty factory hands back the one in force, kept for TearDown to put back; the
    // next line then installs the documentation styler that the command is to use.
    previous_ = VireoStudio::RegisterDocStyler({});
    VireoStudio::RegisterDocumentationStyler();
  }
  void TearDown() override {
    VireoStudio::RegisterDocStyler(previous_);
    ProgramWindow::TearDown();
  }

 private:
  VireoStudio::DocStylerFactory previous_;
};

TEST_F(DocStylesCommand, TheStylesCommandOpensTheWizardModally) {
  ASSERT_TRUE(Start());
  std::string language;
  QTimer poll;
  // The command does not return while the modal wizard is open, so the timer must already run when
  // it is triggered. Ticks before the wizard appears do nothing; the first that finds it stops the
  // timer, reads the selected key and clicks Finish, which lets trigger() return.
  poll.callOnTimeout([&] {
    auto* wizard = dynamic_cast<styler::frmGeneral*>(QApplication::activeModalWidget());
    if (!wizard) return;
    poll.stop();
    language = wizard->SelectedNodeKey();
    ui.answers = {ui::Answer::Ok};
    wizard->cmdFinish->click();
  });
  poll.start(5);
  action("ID_ReportStyles")->trigger();
  EXPECT_EQ(language, "German");
}

}  // namespace
