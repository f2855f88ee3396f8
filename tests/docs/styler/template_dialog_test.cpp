/*
 * Drives the template dialog through its child widgets, found by object name, and checks both what
 * it shows and which call reaches the wizard. Each test opens it with Assign on the kind Cover,
 * changes or clicks a widget, then reads the text boxes, wizard.calls or ui.openChoices. Tests
 * that loop clear those recordings each round, because they outlive a single dialog.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_home.h"
#include "styler/frmTemplate.h"

namespace {

using styler::frmTemplate;

class TemplateDialog : public styler_test::DialogHome {
 protected:
  std::unique_ptr<frmTemplate> Assign(const std::string& file) {
    return Open<frmTemplate>("ASIGN", "Cover", file);
  }
  // The name must belong to a QLineEdit of the dialog: findChild gives null otherwise, and the
  // result is dereferenced at once.
  static QLineEdit& Text(frmTemplate& dialog, const char* name) {
    return *dialog.findChild<QLineEdit*>(name);
  }
};

TEST_F(TemplateDialog, OpensOnTheTemplateWithItsNameDisabledAndItsFile) {
  auto dialog = Assign("Cover.docx");
  EXPECT_EQ(Text(*dialog, "txtTemplateName").text(), "Cover");
  EXPECT_FALSE(Text(*dialog, "txtTemplateName").isEnabled());
  EXPECT_EQ(Text(*dialog, "txtFile").text(), "Cover.docx");
}

TEST_F(TemplateDialog, AGreyedModelBoxCountsAsTicked) {
  const std::pair<Qt::CheckState, const char*> cases[] = {
      {Qt::Unchecked, "AsignFileToTemplate[Cover|Cover.docx|blank]"},
      {Qt::Checked, "AsignFileToTemplate[Cover|Cover.docx|model]"},
      {Qt::PartiallyChecked, "AsignFileToTemplate[Cover|Cover.docx|model]"},
  };
  for (const auto& [state, call] : cases) {
    SCOPED_TRACE(call);
    wizard.calls.clear();
    auto dialog = Assign("Cover.docx");
    // Set directly, because clicking a two-state box never reaches PartiallyChecked.
    dialog->findChild<QCheckBox*>("chkModel")->setCheckState(state);
    dialog->findChild<QPushButton*>("cmdOk")->click();
    EXPECT_EQ(wizard.calls, std::vector<std::string>{call});
  }
}

// The file dialog opens in the selected style's folder, on the typed file when there is one; a
// file chosen elsewhere leaves only its name in the box, and a cancelled choice changes nothing.
TEST_F(TemplateDialog, TheFileButtonOpensInTheStylesFolderAndKeepsOnlyTheFileName) {
  struct Case {
    const char* typed;
    std::optional<std::string> chosen;
    const char* proposed;
    const char* kept;
  };
  // The last path ends in a slash and so has no file name, which leaves Old.docx in the box.
  const Case cases[] = {
      {"", "/elsewhere/work/Report.docx", "", "Report.docx"},
      {"Old.docx", "/docs/Templates/English/Corporate/New.docx", "Old.docx", "New.docx"},
      {"Old.docx", std::nullopt, "Old.docx", "Old.docx"},
      {"Old.docx", "/elsewhere/", "Old.docx", "Old.docx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    ui.openChoices.clear();
    ui.files = {c.chosen};
    auto dialog = Assign(c.typed);
    dialog->findChild<QPushButton*>("cmdFile")->click();
    ASSERT_EQ(ui.openChoices.size(), 1u);
    EXPECT_EQ(ui.openChoices[0].folder, "/docs/Templates/English/Corporate");
    EXPECT_EQ(ui.openChoices[0].fileName, c.proposed);
    EXPECT_EQ(Text(*dialog, "txtFile").text().toStdString(), c.kept);
    // Choosing a file only edits the box; the wizard hears nothing before cmdOk.
    EXPECT_TRUE(wizard.calls.empty());
  }
}

}  // namespace
