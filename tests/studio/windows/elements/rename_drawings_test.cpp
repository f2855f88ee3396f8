// A state and a sub-process that the example's top net draws twice, renamed through the editor
// of the second drawing as a user does, in both document languages and in either interface
// language: every shape that stands for the element takes the new names, and nothing else does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTextEdit>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cState.h"
#include "cStates.h"
#include "cSubProcess.h"
#include "cSubProcesses.h"
#include "document_diagram.h"
#include "find_control.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "qt_app.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

// One element drawn twice on the top net: the shape renamed, its editor, the entities ("net/id")
// that stand for the element, the shapes of it on the top net, and the model element's path.
struct Drawing {
  const char* name;
  const char* shape;
  const char* editor;
  std::vector<std::string> standing;
  std::vector<const char*> shown;
  const char* model;
};

// The state "Received" (K|1, K|13) with the input of the sub-net "Handle" that stands for K|1;
// the activity "Review" of the sub-net "Escalate" carries the state's id too. The sub-process
// "Billing" (K|9, K|10), whose activities "Bill", "Bill later" and "Work" carry its id.
const Drawing kDrawings[] = {
    {"State", "K|13", "frmEditState", {"1/1", "1/13", "2/2"}, {"K|1", "K|13"}, "States/State[SttId='1']"},
    {"SubProcess",
     "K|10",
     "frmEditSubProcess",
     {"1/10", "1/9"},
     {"K|9", "K|10"},
     "SubProcesses/SubProcess[SubProId='5']"},
};

struct RenameCase {
  const Drawing* drawing;
  const char* interfaceLanguage;
};

void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.drawing->name << c.interfaceLanguage; }

std::vector<RenameCase> Cases() {
  std::vector<RenameCase> cases;
  for (const Drawing& drawing : kDrawings)
    for (const char* language : {"English", "Spanish"}) cases.push_back({&drawing, language});
  return cases;
}

// The texts of a description block by language.
std::map<std::string, std::string> Names(const xml::Node& block) {
  std::map<std::string, std::string> names;
  for (const xml::Node& language : block.selectNodes("Languages/Language")) {
    const std::string id = language.selectSingleNode("LanguageId").text();
    EXPECT_FALSE(names.contains(id)) << "a second name in " << id;
    names[id] = language.selectSingleNode("Description").text();
  }
  return names;
}

const std::map<std::string, std::string> kRenamed = {{"English", "Paid in"}, {"Spanish", "Cobrado"}};

class RenameDrawings : public studio_test::DocumentEditorHome<studio_test::StudioHome>,
                       public testing::WithParamInterface<RenameCase> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    UseLanguage(GetParam().interfaceLanguage, testkit::DataPath("languages"));
    OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  }

  const Drawing& drawing() const { return *GetParam().drawing; }

  // The description block of every entity of the document, by "net/entity".
  std::map<std::string, std::string> Descriptions() const {
    std::map<std::string, std::string> out;
    for (const xml::Node& net : document->Nets().selectNodes("Net"))
      for (const xml::Node& entity : net.selectNodes("Entities/Entity"))
        out[net.selectSingleNode("NetId").text() + "/" + entity.selectSingleNode("EntityId").text()] =
            entity.selectSingleNode("Properties/Description").xml();
    return out;
  }
  xml::Node Entity(const std::string& name) const {
    const xml::Node net = xml::FindKeyed(document->Nets(), "Net", "NetId", name.substr(0, name.find('/')));
    return xml::FindKeyed(net.selectSingleNode("Entities"), "Entity", "EntityId",
                          name.substr(name.find('/') + 1));
  }
  xml::Node ModelElement() const {
    return document->GetBusinessProcess()->GetBPXml().selectSingleNode(drawing().model);
  }
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const char* key : drawing().shown) texts.push_back(view->diagram().nodes().Item(key).Text());
    return texts;
  }
  static void Undo() {
    dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain())
        ->ssToolMain()
        .Action("Id_Undo")
        ->trigger();
  }

  // Double-clicks the second drawing and gives it the new names in both languages; OK.
  void RenameSecondDrawing() {
    bool shown = false;
    studio_test::AnswerWindow(drawing().editor, [&](QDialog& editor) {
      shown = true;
      auto& languages = testkit::FindControl<QComboBox>(editor, "cmbDescriptionLanguages");
      for (const auto& [language, name] : kRenamed) {
        const int index = languages.findData(QString::fromStdString(language));
        ASSERT_GE(index, 0) << language;
        languages.setCurrentIndex(index);
        testkit::FindControl<QTextEdit>(editor, "rtfDescription").setPlainText(QString::fromStdString(name));
      }
      testkit::FindControl<QPushButton>(editor, "cmdOk").click();
      if (editor.isVisible()) editor.reject();
    });
    studio_test::DoubleClickShape(*view, drawing().shape);
    EXPECT_TRUE(shown);
  }

  // Every entity standing for the element holds the new names, and only those changed.
  void ExpectRenamed(const std::map<std::string, std::string>& before) const {
    std::vector<std::string> changed;
    for (const auto& [name, block] : Descriptions())
      if (before.at(name) != block) changed.push_back(name);
    EXPECT_EQ(changed, drawing().standing);
    for (const std::string& name : drawing().standing)
      EXPECT_EQ(Names(Entity(name).selectSingleNode("Properties/Description")), kRenamed) << name;
  }
};

TEST_P(RenameDrawings, TheSecondDrawingRenamedRenamesTheElementAndEveryShapeOfIt) {
  const std::map<std::string, std::string> before = Descriptions();
  const std::vector<std::string> shownBefore = ShownTexts();
  RenameSecondDrawing();
  ExpectRenamed(before);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Cobrado", "Cobrado"}));

  // The model element takes one name in each language, the shapes' names.
  ASSERT_TRUE(document->DocSave());
  EXPECT_EQ(Names(ModelElement().selectSingleNode("Description")), kRenamed);

  Undo();
  EXPECT_EQ(Descriptions(), before);
  EXPECT_EQ(ShownTexts(), shownBefore);

  // The saved file holds the new names; the sub-net's input shows the state's.
  VireoStudio::General::oApplication.reset();
  OpenDocument(testkit::ReadAll(example));
  ExpectRenamed(before);
  EXPECT_EQ(Names(ModelElement().selectSingleNode("Description")), kRenamed);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Cobrado", "Cobrado"}));
  if (std::string(drawing().name) == "State") {
    studio_test::DoubleClickShape(*view, "K|3");
    ASSERT_EQ(document->CurrentNetId(), 2);
    EXPECT_EQ(view->diagram().nodes().Item("K|2").Text(), "Cobrado");
  }
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().source;
}

INSTANTIATE_TEST_SUITE_P(Example, RenameDrawings, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RenameCase>& info) {
                           return std::string(info.param.drawing->name) + info.param.interfaceLanguage;
                         });

}  // namespace
