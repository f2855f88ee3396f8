#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cAttributes.h"
#include "cCustomize.h"
#include "frmDocument.h"
#include "frmTrees.h"
#include "open_document.h"
#include "testkit.h"
#include "trees_toolbar.h"
#include "xml/xml.h"

namespace {

using Names = std::vector<std::string>;

// An attribute with an English description.
std::string Attribute(const std::string& id) {
  return "<Attribute><AtrId><![CDATA[" + id + "]]></AtrId><AtrDataType>0</AtrDataType><AtrInitialValue/>" +
         "<AtrInitialExtendedValue><Data xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" "
         "dt:dt=\"bin.base64\"/>" +
         "<FileName/><ContentType/></AtrInitialExtendedValue><SaveLog>0</SaveLog>" +
         "<VisibleFilterInbox>1</VisibleFilterInbox><Description><Languages><Language>" +
         "<LanguageId><![CDATA[English]]></LanguageId><Description><![CDATA[About " + id +
         "]]></Description><Default>1</Default></Language></Languages></Description>" +
         "<Documentation><Languages/></Documentation><ExtendedDocumentation><Languages/>" +
         "</ExtendedDocumentation><ExtendedPropertiesGroups/></Attribute>";
}

// A process with the three attributes of the program's own, then `count` plain ones A0, A1 ...
std::string Process(int count) {
  std::string text =
      "<Process><Languages><Language><LanguageId><![CDATA[English]]></LanguageId><Default>1</Default>"
      "</Language><Language><LanguageId><![CDATA[Spanish]]></LanguageId><Default>0</Default></Language>"
      "</Languages><Attributes>" +
      Attribute("DataFilesUpload") + Attribute("ReturnData");
  for (int i = 0; i < count; ++i) text += Attribute("A" + std::to_string(i));
  return text + Attribute("PathFilesUpload") + "</Attributes></Process>";
}

// The trees panel alone over a process's attributes, with the shipped English texts; what it
// raises goes to `events`.
class TreesAttributes : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void Open(int count) {
    ASSERT_TRUE(doc.loadXML(Process(count)));
    attributes->SetAttributesXML(doc.selectSingleNode("/Process/Attributes"));
    panel = std::make_unique<frmTrees>();
    panel->ActualizarAtributosEvent.Subscribe([this](xml::Node) { events.push_back("ActualizarAtributos"); });
    panel->DoClickClearDocumentationEvent.Subscribe(
        [this] { events.push_back("DoClickClearDocumentation"); });
    panel->InitAttributes(doc.selectSingleNode("/Process/Languages"), attributes);
  }

  QTableWidget& grid() const { return *panel->findChild<QTableWidget*>("dtAttributes"); }
  Names shownIds() const {
    Names ids;
    for (int row = 0; row < grid().rowCount(); ++row)
      ids.push_back(grid().item(row, 0)->text().toStdString());
    return ids;
  }
  Names stored() const {
    Names ids;
    for (const xml::Node& id : doc.selectNodes("/Process/Attributes/Attribute/AtrId"))
      ids.push_back(id.text());
    return ids;
  }
  Names texts() const {
    Names out;
    for (const ui::Message& message : ui.messages) out.push_back(message.text);
    return out;
  }
  void tool(const char* id) const { panel->ssToolTrees().Action(id)->trigger(); }
  void press(Qt::Key key) const { QTest::keyClick(&grid(), key); }

  // Answers every attribute editor that comes up while the fixture lives: `answer` gets it.
  void AnswerEditors(const std::function<void(QDialog&)>& answer) {
    poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [this, answer] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || modal->objectName() != "frmEditAttribute" || !modal->isVisible()) return;
      ++editors;
      answer(*modal);
      if (modal->isVisible()) modal->reject();
    });
    poll->start(5);
  }
  static void TypeAndPress(QDialog& editor, const QString& id, const char* button) {
    editor.findChild<QLineEdit*>("txtAtrId")->setText(id);
    editor.findChild<QPushButton*>(button)->click();
  }

  xml::Document doc;
  std::shared_ptr<cAttributes> attributes = std::make_shared<cAttributes>();
  std::unique_ptr<frmTrees> panel;
  std::unique_ptr<QTimer> poll;
  int editors = 0;
  Names events;
  const std::string kMax = "A process holds at most 100 attributes.";
};

TEST_F(TreesAttributes, TheProgramsOwnAttributesAreNeitherShownNorCounted) {
  Open(99);
  ASSERT_EQ(grid().rowCount(), 99);
  EXPECT_EQ(shownIds().front(), "A0");
  EXPECT_EQ(shownIds().back(), "A98");
  EXPECT_EQ(grid().item(0, 1)->text(), "About A0");
  // The 100th row comes from the editor; OK-and-new then meets the limit and opens no editor.
  AnswerEditors([](QDialog& editor) { TypeAndPress(editor, "Extra", "cmdOkNew"); });
  tool("ID_NewAttribute");
  EXPECT_EQ(editors, 1);
  EXPECT_EQ(grid().rowCount(), 100);
  EXPECT_EQ(shownIds().back(), "Extra");
  EXPECT_EQ(events, Names{"ActualizarAtributos"});
  EXPECT_EQ(texts(), Names{kMax});
  EXPECT_EQ(stored().size(), 103u);
}

TEST_F(TreesAttributes, AtOneHundredRowsNewOpensNoEditor) {
  Open(100);
  AnswerEditors([](QDialog& editor) { TypeAndPress(editor, "Extra", "cmdOk"); });
  const std::vector<std::pair<const char*, std::function<void()>>> requests = {
      {"tool", [&] { tool("ID_NewAttribute"); }}, {"Insert key", [&] {
                                                     grid().selectRow(3);
                                                     press(Qt::Key_Insert);
                                                   }}};
  for (const auto& [name, request] : requests) {
    ui.messages.clear();
    request();
    EXPECT_EQ(texts(), Names{kMax}) << name;
    EXPECT_EQ(ui.messages.front().icon, ui::Icon::Warning) << name;
  }
  EXPECT_EQ(editors, 0);
  EXPECT_EQ(grid().rowCount(), 100);
  EXPECT_TRUE(events.empty());
}

TEST_F(TreesAttributes, DeletingTheLastRowClearsTheDocumentation) {
  struct Case {
    ui::Answer answer;
    Names events;
    int rows;
  };
  for (const Case& c : {Case{ui::Answer::No, {}, 1},
                        Case{ui::Answer::Yes, {"ActualizarAtributos", "DoClickClearDocumentation"}, 0}}) {
    events.clear();
    Open(1);
    ui.messages.clear();
    ui.answers = {c.answer};
    grid().selectRow(0);
    tool("ID_DeleteAttribute");
    EXPECT_EQ(texts(), Names{"Do you want to delete the attribute 'A0'?"});
    EXPECT_EQ(ui.messages.front().defaultButton, ui::Answer::No);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(grid().rowCount(), c.rows);
    EXPECT_EQ(stored().size(), 3u + c.rows);
  }
}

// The documentation panel never stays on a deleted attribute: it shows the row the grid selects
// after the deletion, as a click on that row would.
TEST_F(TreesAttributes, DeletingARowShowsTheDocumentationOfTheRowSelectedThen) {
  struct Case {
    int deleted;
    const char* shown;
  };
  for (const Case& c : {Case{0, "A1"}, Case{1, "A2"}, Case{2, "A1"}}) {
    events.clear();
    Open(3);
    std::vector<std::string> titles;
    panel->ClickAttributeEvent.Subscribe(
        [&](xml::Node&, xml::Node&, std::string title) { titles.push_back(title); });
    grid().selectRow(c.deleted);
    titles.clear();
    ui.answers = {ui::Answer::Yes};
    tool("ID_DeleteAttribute");
    EXPECT_EQ(events, Names{"ActualizarAtributos"}) << c.deleted;
    EXPECT_EQ(titles, Names{std::string("Attribute (") + c.shown + ")"}) << c.deleted;
    ASSERT_GE(grid().currentRow(), 0);
    EXPECT_EQ(grid().item(grid().currentRow(), 0)->text().toStdString(), c.shown);
  }
}

TEST_F(TreesAttributes, AnAttributeOfTheDefinitionTemplateIsNeverDeleted) {
  testkit::TempDir templates;
  cCustomize().SetTemplatesPath(templates.path());
  Open(2);
  const std::string before = doc.xml();
  struct Case {
    const char* templateText;  // none: the template cannot be read
    bool refused;
  };
  for (const Case& c :
       {Case{"<BPDefinition><KorvanBPEngine><BusinessProcess><Attributes><Attribute><AtrId>A1</AtrId>"
             "</Attribute></Attributes></BusinessProcess></KorvanBPEngine></BPDefinition>",
             true},
        Case{"<BPDefinition><KorvanBPEngine>", false}}) {
    testkit::WriteAll(templates.file(cCustomize().GetDefinitionTemplateName() + ".xml"), c.templateText);
    ui.messages.clear();
    ui.answers = {ui::Answer::Yes};
    grid().selectRow(1);
    tool("ID_DeleteAttribute");
    ASSERT_EQ(ui.messages.size(), 1u);
    if (c.refused) {
      EXPECT_EQ(texts(), Names{"This attribute belongs to every process and cannot be deleted."});
    }
    EXPECT_NE(ui.messages.front().icon, ui::Icon::Question);
    EXPECT_EQ(doc.xml(), before);
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_TRUE(events.empty());
  }
}

// Enter edits the row; OK-and-new there goes on with new attributes until an editor is cancelled.
TEST_F(TreesAttributes, OkAndNewAfterAnEditGoesOnWithNewAttributes) {
  Open(2);
  int step = 0;
  AnswerEditors([&](QDialog& editor) {
    ++step;
    if (step == 1) editor.findChild<QPushButton*>("cmdOkNew")->click();
    if (step == 2) TypeAndPress(editor, "Added", "cmdOkNew");
  });
  grid().selectRow(0);
  press(Qt::Key_Return);
  EXPECT_EQ(editors, 3);
  EXPECT_EQ(shownIds(), (Names{"A0", "A1", "Added"}));
  EXPECT_EQ(events, (Names{"ActualizarAtributos", "ActualizarAtributos"}));
  EXPECT_TRUE(attributes->GetAttribute("Added"));
}

TEST_F(TreesAttributes, ChoosingARowShowsItsDocumentation) {
  Open(2);
  std::vector<std::string> titles;
  panel->ClickAttributeEvent.Subscribe([&](xml::Node& documentation, xml::Node&, std::string title) {
    EXPECT_EQ(documentation, attributes->GetAttribute("A1")->GetDocumentation());
    titles.push_back(title);
  });
  grid().selectRow(1);
  EXPECT_EQ(titles, Names{"Attribute (A1)"});
}

// The editor stores a new element for the attribute; the documentation shown is the stored one.
TEST_F(TreesAttributes, AfterTheEditorTheDocumentationShownIsTheStoredOne) {
  Open(2);
  std::vector<xml::Node> shown;
  panel->ClickAttributeEvent.Subscribe([&](xml::Node& documentation, xml::Node&, std::string title) {
    EXPECT_EQ(title, "Attribute (A1)");
    shown.push_back(documentation);
  });
  grid().selectRow(1);
  ASSERT_EQ(shown.size(), 1u);
  AnswerEditors([](QDialog& editor) { editor.findChild<QPushButton*>("cmdOk")->click(); });
  press(Qt::Key_Return);
  EXPECT_EQ(editors, 1);
  ASSERT_EQ(shown.size(), 2u);
  const xml::Node stored = attributes->GetAttribute("A1")->GetDocumentation();
  EXPECT_EQ(shown.back(), stored);
  EXPECT_NE(shown.front(), stored) << "the element shown before is no longer the attribute's";
}

TEST_F(TreesAttributes, TheLanguageComboChoosesTheDescriptions) {
  Open(2);
  QComboBox& languages = *panel->ssToolTrees().Combo("ID_AttributeLanguages");
  EXPECT_EQ(languages.currentText(), "English");  // the interface language
  languages.setCurrentIndex(languages.findText("Spanish"));
  EXPECT_EQ(grid().item(1, 1)->text(), "") << "no Spanish description";

  // The documents' languages edited: a chosen language kept stays chosen wherever it now
  // stands; a removed one gives way to the first entry.
  struct Case {
    const char* languages;
    const char* chosen;
    const char* description;
  };
  for (const Case& c : {Case{"<Languages><Language><LanguageId>French</LanguageId></Language><Language>"
                             "<LanguageId>Spanish</LanguageId></Language></Languages>",
                             "Spanish", ""},
                        Case{"<Languages><Language><LanguageId>English</LanguageId></Language><Language>"
                             "<LanguageId>French</LanguageId></Language></Languages>",
                             "English", "About A1"}}) {
    xml::Document edited;
    ASSERT_TRUE(edited.loadXML(c.languages));
    panel->RefreshLanguages(edited.documentElement());
    EXPECT_EQ(languages.currentText(), c.chosen);
    EXPECT_EQ(grid().item(1, 1)->text(), c.description) << c.chosen;
  }
}

// A switch of the interface language reaches the page at once: both language combos name the
// languages in the new language, and the descriptions are shown in it; the items' combo keeps
// its language.
TEST_F(TreesAttributes, AnInterfaceLanguageSwitchNamesTheLanguagesAndShowsTheDescriptionsInIt) {
  Open(2);
  QComboBox& attributes = *panel->ssToolTrees().Combo("ID_AttributeLanguages");
  QComboBox& items = *panel->ssToolTrees().Combo("ID_ItemsLanguages");
  items.setCurrentIndex(1);
  const auto names = [](const QComboBox& combo) {
    Names texts;
    for (int item = 0; item < combo.count(); ++item) texts.push_back(combo.itemText(item).toStdString());
    return texts;
  };
  const struct {
    const char* language;
    Names names;
    const char* chosen;
    const char* description;
  } switches[] = {
      {"Spanish", {"Inglés", "Español"}, "Español", ""},
      {"English", {"English", "Spanish"}, "English", "About A1"},
  };
  for (const auto& change : switches) {
    SCOPED_TRACE(change.language);
    UseLanguage(change.language, testkit::DataPath("languages"));
    panel->ChangeLanguage();
    EXPECT_EQ(names(attributes), change.names);
    EXPECT_EQ(names(items), change.names);
    EXPECT_EQ(attributes.currentText().toStdString(), change.chosen);
    EXPECT_EQ(items.currentIndex(), 1) << "the items keep their language";
    EXPECT_EQ(grid().item(1, 1)->text().toStdString(), change.description);
  }
}

// The example opened in the program: an attribute added through the page and one deleted
// there are so in the file after saving and reopening it.
class TreesAttributesInDocument : public TreesAttributes {
 protected:
  frmTrees& trees() const { return *dynamic_cast<frmDocument*>(document->ofrmDocument())->trees(); }
  Names fileIds() const {
    xml::Document saved;
    EXPECT_TRUE(saved.load(example));
    Names ids;
    for (const xml::Node& id :
         saved.selectNodes("BPDefinition/KorvanBPEngine/BusinessProcess/Attributes/Attribute/AtrId"))
      ids.push_back(id.text());
    return ids;
  }
};

TEST_F(TreesAttributesInDocument, EditsThroughThePageReachTheFile) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  const Names before = fileIds();
  ASSERT_FALSE(before.empty());
  AnswerEditors([](QDialog& editor) { TypeAndPress(editor, "Rate", "cmdOk"); });
  trees().ssToolTrees().Action("ID_NewAttribute")->trigger();
  auto& table = *trees().findChild<QTableWidget*>("dtAttributes");
  table.selectRow(0);
  const std::string deleted = table.item(0, 0)->text().toStdString();
  ui.answers = {ui::Answer::Yes};
  trees().ssToolTrees().Action("ID_DeleteAttribute")->trigger();
  // The panel's copy went last in the process, as the process's own element.
  xml::Document inMemory;
  ASSERT_TRUE(inMemory.loadXML(document->GetDocumentAsXML()));
  const xml::Node process = inMemory.selectSingleNode("BPDefinition/KorvanBPEngine/BusinessProcess");
  xml::Node last = process.lastChild();
  while (last && last.nodeType() != xml::NodeType::Element) last = last.previousSibling();
  ASSERT_TRUE(last);
  EXPECT_EQ(last.nodeName(), "Attributes");
  EXPECT_EQ(process.selectNodes("Attributes").size(), 1u);
  ASSERT_TRUE(document->DocSave());

  Names expected(before.begin() + 1, before.end());
  expected.push_back("Rate");
  EXPECT_EQ(before.front(), deleted);
  EXPECT_EQ(fileIds(), expected);
  OpenDocument(testkit::ReadAll(example));
  Names shown;
  auto& reopened = *trees().findChild<QTableWidget*>("dtAttributes");
  for (int row = 0; row < reopened.rowCount(); ++row)
    shown.push_back(reopened.item(row, 0)->text().toStdString());
  EXPECT_EQ(shown, expected);
}

}  // namespace
