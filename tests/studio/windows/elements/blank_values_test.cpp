// Values made only of blanks, typed into the program's editors on a document whose texts another
// program wrote as plain text (no CDATA sections): each opens again from the saved file as it
// was typed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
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
#include "qt_app.h"
#include "testkit.h"
#include "xml/keyed.h"

namespace {

// The example with every CDATA section written as the plain text it holds, as a program that
// writes no sections saves it.
std::string PlainTextExample() {
  const std::string text = testkit::ReadAll(testkit::DataPath("examples/Claims.wfz"));
  std::string plain;
  size_t at = 0;
  for (size_t start; (start = text.find("<![CDATA[", at)) != std::string::npos;) {
    const size_t end = text.find("]]>", start);
    plain += text.substr(at, start - at);
    for (char c : text.substr(start + 9, end - start - 9))
      plain += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    at = end + 3;
  }
  return plain + text.substr(at);
}

class BlankValues : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  frmTrees& Trees() const { return *dynamic_cast<frmDocument*>(document->ofrmDocument())->trees(); }
  xml::Node Process() const { return document->GetBusinessProcess()->GetBPXml(); }
  xml::Node Net(const char* id) const { return xml::FindKeyed(document->Nets(), "Net", "NetId", id); }
  xml::Node Entity(const char* netId, const char* id) const {
    return xml::FindKeyed(Net(netId).selectSingleNode("Entities"), "Entity", "EntityId", id);
  }

  // Runs `open`, which brings up the editor named `name`; `fill` works it, then OK.
  static void WithEditor(const char* name, const std::function<void()>& open,
                         const std::function<void(QDialog&)>& fill) {
    bool shown = false;
    studio_test::AnswerWindow(name, [&](QDialog& editor) {
      shown = true;
      fill(editor);
      testkit::FindControl<QPushButton>(editor, "cmdOk").click();
      EXPECT_FALSE(editor.isVisible()) << name << " stays open";
      if (editor.isVisible()) editor.reject();
    });
    open();
    QApplication::processEvents();
    EXPECT_TRUE(shown) << name;
  }
  // The description of the editor's shape in `language` becomes `text`.
  static void Describe(QDialog& editor, const char* language, const std::string& text) {
    auto& languages = testkit::FindControl<QComboBox>(editor, "cmbDescriptionLanguages");
    ASSERT_GE(languages.findData(QString(language)), 0) << language;
    languages.setCurrentIndex(languages.findData(QString(language)));
    testkit::FindControl<QTextEdit>(editor, "rtfDescription").setPlainText(QString::fromStdString(text));
  }
  static void ToolCommand(const char* id) {
    dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain())
        ->ssToolMain()
        .Action(id)
        ->trigger();
  }

  // The refined activity "Handle" named `value` in Spanish, the language it shows: its sub-net's
  // description, "Handle" at first, takes it.
  void NameRefinedActivity(const std::string& value) {
    WithEditor(
        "frmEditExpActivity",
        [&] {
          view->diagram().deselectAll();
          view->diagram().nodes().Item("K|3").setSelected(true);
          ToolCommand("ID_BusinessProcessProperties");
        },
        [&](QDialog& editor) { Describe(editor, "Spanish", value); });
  }
  // The attribute "Region" (a text, "north" at first) given the initial value `value`, from its
  // row in the trees panel.
  void SetRegionInitialValue(const std::string& value) {
    auto& attributes = *Trees().findChild<QTableWidget*>("dtAttributes");
    QTableWidgetItem* id = nullptr;
    for (int row = 0; row < attributes.rowCount(); ++row)
      if (attributes.item(row, 0)->text() == "Region") id = attributes.item(row, 0);
    ASSERT_NE(id, nullptr);
    WithEditor(
        "frmEditAttribute",
        [&] {
          const QPoint at = attributes.visualItemRect(id).center();
          QTest::mouseClick(attributes.viewport(), Qt::LeftButton, {}, at);
          QTest::mouseDClick(attributes.viewport(), Qt::LeftButton, {}, at);
        },
        [&](QDialog& editor) {
          testkit::FindControl<QTextEdit>(editor, "rtfIntialValue")
              .setPlainText(QString::fromStdString(value));
        });
  }
  // The activity "Check" named `value` in Spanish, the language it shows.
  void NameActivityInSpanish(const std::string& value) {
    WithEditor(
        "frmEditActivity", [&] { studio_test::DoubleClickShape(*view, "K|2"); },
        [&](QDialog& editor) { Describe(editor, "Spanish", value); });
  }

  std::string NetDescription() const { return Net("2").selectSingleNode("Description").text(); }
  std::string RegionInitialValue() const {
    return xml::FindKeyed(Process().selectSingleNode("Attributes"), "Attribute", "AtrId", "Region")
        .selectSingleNode("AtrInitialValue")
        .text();
  }
  // The activity's text in Spanish on its shape and in the model activity.
  std::vector<std::string> ActivitySpanishTexts() const {
    const char* const spanish = "Languages/Language[LanguageId='Spanish']/Description";
    return {Entity("1", "2").selectSingleNode("Properties/Description").selectSingleNode(spanish).text(),
            Process()
                .selectSingleNode("Activities/Activity[ActId='2']/Description")
                .selectSingleNode(spanish)
                .text()};
  }
};

TEST_F(BlankValues, BlankValuesTypedIntoTheEditorsOpenAgainAsTyped) {
  struct Value {
    const char* name;
    const char* text;
  };
  for (const Value value : {Value{"one blank", " "}, Value{"three blanks", "   "}, Value{"a tab", "\t"}}) {
    SCOPED_TRACE(value.name);
    OpenDocument(PlainTextExample());
    NameRefinedActivity(value.text);
    SetRegionInitialValue(value.text);
    NameActivityInSpanish(value.text);
    ASSERT_EQ(NetDescription(), value.text);
    ASSERT_EQ(RegionInitialValue(), value.text);
    ASSERT_EQ(ActivitySpanishTexts()[0], value.text);
    ASSERT_TRUE(document->DocSave());

    VireoStudio::General::oApplication.reset();
    OpenDocument(testkit::ReadAll(example));
    EXPECT_EQ(NetDescription(), value.text) << "net description";
    EXPECT_EQ(RegionInitialValue(), value.text) << "attribute initial value";
    EXPECT_EQ(ActivitySpanishTexts(), std::vector<std::string>(2, value.text)) << "activity text";
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    EXPECT_TRUE(logger.calls.empty()) << logger.calls.front().source;
  }
}

}  // namespace
