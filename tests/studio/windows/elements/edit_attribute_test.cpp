/*
 * Tests the attribute editor over a small process document. A request names the attribute, the
 * languages and whether it is new; the dialog is then worked by object name, and the outcome is
 * read from its answers and the document. The attribute collection works on the test's own XML, so
 * an accepted edit shows in doc, while a refused or cancelled one must leave it equal to the text
 * kept by SetUp. A second fixture adds a file on disk for the tests of the stored file.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cAttribute.h"
#include "cAttributes.h"
#include "desktop_catcher.h"
#include "find_control.h"
#include "frame_home.h"
#include "frmEditAttribute.h"
#include "frmEditGridData.h"
#include "qt_app.h"
#include "xml/xml.h"

namespace {

using VireoStudio::AttributeEditing;
using VireoStudio::frmEditAttribute;

// The English texts of the refusals.
const std::string kMsgAttributeIdExist = "An attribute with this id already exists.";
const std::string kMsgContentTypeEmpty = "Choose the content type of the file.";
const std::string kMsgErrorDataGrid = "Define the columns of the grid.";

// The fixture's attributes, and the editor opened over them as the attributes panel opens it.
class EditAttribute : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/attributes/process.xml")));
    // The collection is given the node inside doc, not a copy, which is why the tests can look for
    // its changes in doc.
    attributes->SetAttributesXML(doc.selectSingleNode("/Process/Attributes"));
    // Taken after the collection is attached, so a change made by attaching it would not be
    // mistaken for an edit.
    before = doc.xml();
  }

  AttributeEditing request(bool isNew, const std::string& id = {}) const {
    AttributeEditing editing;
    editing.IsNew = isNew;
    // The languages go in as a copy, so nothing done to them reaches doc. The attributes are the
    // shared collection itself, through which an accepted edit is stored.
    editing.oDocLanguages = doc.selectSingleNode("/Process/Languages").cloneNode(true);
    editing.Attributes = attributes;
    editing.AttributeId = id;
    return editing;
  }
  // Replaces the dialog of an earlier call, so references from find() are good only until the next
  // open().
  frmEditAttribute& open(bool isNew, const std::string& id = {}) {
    dialog = std::make_unique<frmEditAttribute>(request(isNew, id));
    dialog->show();
    QCoreApplication::processEvents();
    return *dialog;
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  // QAbstractButton covers push buttons, tool buttons and check boxes alike. As in Qt generally,
  // click() on a disabled button does nothing.
  void click(const char* name) const { find<QAbstractButton>(name).click(); }
  // The text is typed key by key, so the field handles each character as it would a user's.
  void type(const char* name, const QString& text) const {
    auto& field = find<QLineEdit>(name);
    field.clear();
    QTest::keyClicks(&field, text);
  }
  // A type missing from the list gives index -1, which leaves the list with nothing chosen.
  void chooseContentType(const char* type) const {
    auto& list = find<QComboBox>("cmbContentType");
    list.setCurrentIndex(list.findText(type));
  }
  // Reads the key kept as the tab's data, not the title on show.
  std::string currentTab() const {
    const auto& tabs = find<QTabWidget>("ssTabProperties");
    return tabs.tabBar()->tabData(tabs.currentIndex()).toString().toStdString();
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const ui::Message& message : ui.messages) out.push_back(message.text);
    return out;
  }
  // The ids are read from the XML in document order, so they also show where an attribute was
  // stored.
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const xml::Node& id : doc.selectNodes("/Process/Attributes/Attribute/AtrId"))
      out.push_back(id.text());
    return out;
  }
  std::shared_ptr<cAttribute> stored(const std::string& id) const { return attributes->GetAttribute(id); }

  xml::Document doc;
  std::shared_ptr<cAttributes> attributes = std::make_shared<cAttributes>();
  // The document's text at the end of SetUp; a test that expects no change compares doc with it.
  std::string before;
  std::unique_ptr<frmEditAttribute> dialog;
};

TEST_F(EditAttribute, IdKeepsOnlyLettersAndDigitsAndBlanksKeepOkDisabled) {
  open(true);
  EXPECT_FALSE(find<QPushButton>("cmdOk").isEnabled());
  type("txtAtrId", "Total amount_2024");
  EXPECT_EQ(find<QLineEdit>("txtAtrId").text(), "Totalamount2024");
  EXPECT_TRUE(find<QPushButton>("cmdOk").isEnabled());
  EXPECT_TRUE(find<QPushButton>("cmdOkNew").isEnabled());
  // All three blanks are filtered out, so the id is empty again and both OK buttons have to go
  // back to disabled.
  type("txtAtrId", "   ");
  EXPECT_EQ(find<QLineEdit>("txtAtrId").text(), "");
  EXPECT_FALSE(find<QPushButton>("cmdOk").isEnabled());
  EXPECT_FALSE(find<QPushButton>("cmdOkNew").isEnabled());
  // A pasted id is cleaned as well.
  find<QLineEdit>("txtAtrId").setText("a-b c");
  EXPECT_EQ(find<QLineEdit>("txtAtrId").text(), "abc");
}

// Ids are told apart by letter case: only the very same id is refused.
TEST_F(EditAttribute, NewIdOfAnExistingAttributeIsRefusedOnTheGeneralTab) {
  open(true);
  // Leaves the General tab first, so that the refusal has to bring it back for the check below to
  // hold.
  find<QTabWidget>("ssTabProperties").setCurrentIndex(1);
  type("txtAtrId", "Amount");
  click("cmdOk");
  EXPECT_EQ(texts(), std::vector<std::string>{kMsgAttributeIdExist});
  EXPECT_EQ(currentTab(), "General");
  EXPECT_EQ(dialog->focusWidget(), &find<QLineEdit>("txtAtrId"));
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(doc.xml(), before);

  // The refusal left the editor open and usable, so the same dialog goes on with another id.
  type("txtAtrId", "AMOUNT");
  click("cmdOk");
  EXPECT_FALSE(dialog->Cancelado());
  // The accepted attribute is added at the end, and "Amount" and "AMOUNT" stand side by side.
  EXPECT_EQ(ids(), (std::vector<std::string>{"Amount", "RETURNDATA", "Lines", "Broken", "AMOUNT"}));
  EXPECT_EQ(dialog->Answers().AttributeId, "AMOUNT");
  EXPECT_FALSE(dialog->Answers().NewRequested);
}

// The opener's protocol: the editor shown modally, then its answers read.
TEST_F(EditAttribute, OkAndNewAsksTheOpenerForAnotherAttribute) {
  frmEditAttribute editor(request(true));
  // Set up before exec(), which blocks until the editor closes. The first cmdOkNew is refused
  // because "Amount" exists, and the editor stays open, so the same handler can go on with "Rate".
  studio_test::AnswerNext<QDialog>([](QDialog& shown) {
    shown.findChild<QLineEdit*>("txtAtrId")->setText("Amount");
    shown.findChild<QPushButton*>("cmdOkNew")->click();
    shown.findChild<QLineEdit*>("txtAtrId")->setText("Rate");
    shown.findChild<QTextEdit*>("rtfIntialValue")->setPlainText("0.5");
    shown.findChild<QPushButton*>("cmdOkNew")->click();
  });
  editor.exec();
  const AttributeEditing answers = editor.Answers();
  EXPECT_FALSE(answers.Cancelado);
  EXPECT_TRUE(answers.NewRequested);
  EXPECT_EQ(answers.AttributeId, "Rate");
  EXPECT_EQ(texts(), std::vector<std::string>{kMsgAttributeIdExist});
  EXPECT_EQ(stored("Rate")->GetAtrInitialValue(), "0.5");
  // Neither setting was touched in the editor, so 1 and 0 are the values a new attribute starts
  // with.
  EXPECT_EQ(stored("Rate")->GetVisibleFilterInbox(), 1);
  EXPECT_EQ(stored("Rate")->GetLogStatus(), 0);
}

TEST_F(EditAttribute, RefusedOkAndNewThenCancelAsksForNothing) {
  open(true);
  type("txtAtrId", "Amount");
  // This click is refused. The wish for another attribute must not outlive it, or the Cancel that
  // follows would still report NewRequested.
  click("cmdOkNew");
  click("cmdCancel");
  const AttributeEditing answers = dialog->Answers();
  EXPECT_TRUE(answers.Cancelado);
  EXPECT_FALSE(answers.NewRequested);
  EXPECT_EQ(doc.xml(), before);
}

TEST_F(EditAttribute, CancelAfterEditsLeavesTheAttributesAsTheyWere) {
  open(false, "Amount");
  EXPECT_FALSE(find<QLineEdit>("txtAtrId").isEnabled());
  EXPECT_EQ(find<QLineEdit>("txtAtrId").text(), "Amount");
  EXPECT_EQ(find<QTextEdit>("rtfDescription").toPlainText(), "The amount");
  // Description, initial value and stored file are all changed before Cancel, so an edit written
  // to the attribute at once would show in doc.
  find<QTextEdit>("rtfDescription").setPlainText("changed");
  find<QTextEdit>("rtfIntialValue").setPlainText("99");
  click("cmdDeleteFileName");
  click("cmdCancel");
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(doc.xml(), before);
}

// An attribute stored before ids were cleaned, with a type outside the list, keeps both.
TEST_F(EditAttribute, OlderIdAndTypeAreKeptAndAnswered) {
  // A copy of the first attribute is put into doc and then given its id and type through a wrapper
  // on that same node, so no id filter of the editor is involved.
  const xml::Node older = doc.selectSingleNode("/Process/Attributes/Attribute").cloneNode(true);
  doc.selectSingleNode("/Process/Attributes").appendChild(older);
  cAttribute wrapper;
  wrapper.SetAttributeXML(older);
  wrapper.SetAtrId("Old-id 2");
  wrapper.SetAtrDataType("7");
  open(false, "Old-id 2");
  EXPECT_EQ(find<QLineEdit>("txtAtrId").text(), "Old-id 2");
  // Type "7" matches none of the entries, so nothing is chosen. OK must then keep the stored "7"
  // and not write the position -1.
  EXPECT_EQ(find<QComboBox>("cmbDataType").currentIndex(), -1);
  click("cmdOk");
  ASSERT_FALSE(dialog->Cancelado());
  EXPECT_EQ(dialog->Answers().AttributeId, "Old-id 2");
  ASSERT_TRUE(stored("Old-id 2"));
  EXPECT_EQ(stored("Old-id 2")->GetAtrDataType(), "7");
}

// The description typed in each language reaches the attribute with the OK.
TEST_F(EditAttribute, DescriptionsAreStoredPerLanguageOnOk) {
  open(false, "Amount");
  auto& languages = find<QComboBox>("cmbDescriptionLanguages");
  ASSERT_EQ(languages.count(), 2);
  EXPECT_EQ(languages.currentText(), "English");
  // Changing the language loads that language's description into the same box. The English text
  // has to survive the change, which the last check confirms.
  languages.setCurrentIndex(1);
  EXPECT_EQ(find<QTextEdit>("rtfDescription").toPlainText(), "El importe");
  find<QTextEdit>("rtfDescription").setPlainText("La cantidad");
  click("cmdOk");
  ASSERT_FALSE(dialog->Cancelado());
  EXPECT_EQ(stored("Amount")->GetDescriptionInLanguage("Spanish"), "La cantidad");
  EXPECT_EQ(stored("Amount")->GetDescriptionInLanguage("English"), "The amount");
}

// A new "ReturnData" is accepted; opened again, it and the same name in capitals are read-only.
TEST_F(EditAttribute, BuiltInAttributesOpenReadOnly) {
  open(true);
  type("txtAtrId", "ReturnData");
  click("cmdOk");
  ASSERT_FALSE(dialog->Cancelado());
  // "ReturnData" was added just now, while "RETURNDATA" comes from the fixture. Letter case makes
  // them two attributes, yet both count as built in.
  for (const char* id : {"ReturnData", "RETURNDATA"}) {
    open(false, id);
    for (const char* name : {"cmdOk", "cmdOkNew", "cmdOpenFile", "cmdDeleteFileName", "cmdRunFileName"})
      EXPECT_TRUE(find<QWidget>(name).isHidden()) << id << " " << name;
    for (const char* name : {"chkSaveLog", "chkVisibleFilterInbox", "rtfDescription",
                             "cmbDescriptionLanguages", "cmdSetAsDefault", "cmbDataType", "rtfIntialValue",
                             "chkUseItForGrid", "txtFileName", "cmbContentType", "txtAtrId"})
      EXPECT_FALSE(find<QWidget>(name).isEnabled()) << id << " " << name;
    EXPECT_TRUE(find<QWidget>("cmdCancel").isVisible());
    // Taken afresh, because doc has held the added "ReturnData" since the OK above and no longer
    // equals before.
    const std::string written = doc.xml();
    // OK is hidden, so accept() is called directly. Even then a read-only editor reports itself as
    // cancelled and writes nothing.
    dialog->accept();
    EXPECT_TRUE(dialog->Cancelado()) << id;
    EXPECT_EQ(doc.xml(), written);
  }
}

TEST_F(EditAttribute, DataTypeTextsFollowTheLanguageAndStoreThePosition) {
  const struct {
    const char* language;
    const char* first;
  } cases[] = {{"spanish", "0 - Alfanumérico"},
               {"SPANISH", "0 - Alfanumérico"},
               {"English", "0 - String"},
               {"German", "0 - String"}};
  for (const auto& c : cases) {
    UseLanguage(c.language, testkit::DataPath("languages"));
    for (int position = 0; position < 3; ++position) {
      // Four languages with three positions each store twelve attributes, so the id joins both.
      // "T0spanish" and "T0SPANISH" differ only in letter case, which is enough to be accepted as
      // two ids.
      const std::string id = "T" + std::to_string(position);
      open(true);
      auto& list = find<QComboBox>("cmbDataType");
      ASSERT_EQ(list.count(), 3) << c.language;
      EXPECT_EQ(list.itemText(0).toStdString(), c.first) << c.language;
      EXPECT_EQ(list.currentIndex(), 0);
      list.setCurrentIndex(position);
      type("txtAtrId", QString::fromStdString(id + c.language));
      click("cmdOk");
      ASSERT_FALSE(dialog->Cancelado()) << c.language;
      // What is stored is the position as text, "0" to "2", and not the wording, which changes
      // with the language.
      EXPECT_EQ(stored(id + c.language)->GetAtrDataType(), std::to_string(position));
    }
  }
  UseLanguage("English", testkit::DataPath("languages"));
  // The other direction: the type stored in an attribute picks the entry on show.
  open(false, "Amount");
  EXPECT_EQ(find<QComboBox>("cmbDataType").currentText().toStdString(), "1 - Numeric");
}

class EditAttributeFile : public EditAttribute {
 protected:
  void SetUp() override {
    EditAttribute::SetUp();
    testkit::WriteAll(files.file("scan.bin"), kBytes);
  }

  // The length is given because the first byte is zero, where a plain C string would end: three
  // bytes, "<]]>", CR, LF and "end" make 12. The "]]>" inside would close a CDATA section if it
  // were written there raw.
  const std::string kBytes = std::string("\0\x01\xff<]]>\r\nend", 12);
  testkit::TempDir files;
};

TEST_F(EditAttributeFile, OpenedFileIsStoredWithItsNameAndContentType) {
  open(false, "Amount");
  // "Amount" already has a file, and another can be opened only after that one is deleted.
  EXPECT_FALSE(find<QToolButton>("cmdOpenFile").isEnabled());
  click("cmdDeleteFileName");
  EXPECT_TRUE(find<QToolButton>("cmdOpenFile").isEnabled());
  EXPECT_FALSE(find<QComboBox>("cmbContentType").isEnabled());
  // The path is queued before the click, because the file choice is answered while the click is
  // being handled.
  ui.files.push_back(files.file("scan.bin"));
  click("cmdOpenFile");
  ASSERT_EQ(ui.openChoices.size(), 1u);
  EXPECT_EQ(find<QLineEdit>("txtFileName").text(), "scan.bin");
  EXPECT_TRUE(find<QComboBox>("cmbContentType").isEnabled());
  // The content type is not worked out from the file name. It stays unchosen, and the OK below is
  // refused until one is picked.
  EXPECT_EQ(find<QComboBox>("cmbContentType").currentIndex(), -1);

  click("cmdOk");
  EXPECT_EQ(texts(), std::vector<std::string>{kMsgContentTypeEmpty});
  EXPECT_EQ(currentTab(), "Values");
  EXPECT_EQ(dialog->focusWidget(), &find<QComboBox>("cmbContentType"));
  EXPECT_EQ(doc.xml(), before);

  chooseContentType("application/octet-stream");
  click("cmdOk");
  ASSERT_FALSE(dialog->Cancelado());
  // The document is written out and parsed again, so the comparison also covers what saving does
  // to the zero byte and the "]]>".
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.loadXML(doc.xml()));
  cAttribute attribute;
  attribute.SetAttributeXML(reloaded.selectSingleNode("/Process/Attributes/Attribute[AtrId='Amount']"));
  EXPECT_EQ(attribute.GetAtrInitialExtendedValue()->Read(-1),
            std::vector<uint8_t>(kBytes.begin(), kBytes.end()));
  EXPECT_EQ(attribute.GetAtrInitialExtendedValueFileName(), "scan.bin");
  EXPECT_EQ(attribute.GetAtrInitialExtendedValueType(), "application/octet-stream");
  // text() reads the same from a CDATA section as from plain text, so the node type is checked as
  // well.
  const xml::Node value = attribute.GetXMLNode().selectSingleNode("AtrInitialExtendedValue");
  for (const char* part : {"FileName", "ContentType"})
    EXPECT_EQ(value.selectSingleNode(part).firstChild().nodeType(), xml::NodeType::CData) << part;
}

TEST_F(EditAttributeFile, CancelledFileChoiceChangesNothing) {
  open(true);
  // No path was queued in ui.files, which plays the part of a user who cancels the file choice.
  click("cmdOpenFile");
  EXPECT_EQ(ui.openChoices.size(), 1u);
  EXPECT_EQ(find<QLineEdit>("txtFileName").text(), "");
  EXPECT_TRUE(find<QToolButton>("cmdOpenFile").isEnabled());
}

TEST_F(EditAttributeFile, DroppedFileEmptiesTheThreeElements) {
  open(false, "Amount");
  click("cmdDeleteFileName");
  EXPECT_EQ(find<QLineEdit>("txtFileName").text(), "");
  EXPECT_EQ(find<QComboBox>("cmbContentType").currentText(), "");
  click("cmdOk");
  ASSERT_FALSE(dialog->Cancelado());
  const xml::Node value = stored("Amount")->GetXMLNode().selectSingleNode("AtrInitialExtendedValue");
  // The three elements stay in the attribute with empty texts; dropping the file does not remove
  // them.
  ASSERT_EQ(value.childNodes().size(), 3u);
  for (const char* part : {"Data", "FileName", "ContentType"})
    EXPECT_EQ(value.selectSingleNode(part).text(), "") << part;
  // "Amount" is the first attribute of the fixture, so finding it last shows that an accepted edit
  // moves the attribute to the end.
  EXPECT_EQ(ids().back(), "Amount");
}

// Running the stored file asks first: without a yes nothing is written; with one the file goes
// into a private folder, is opened by the desktop and goes with the editor.
TEST_F(EditAttributeFile, RunningTheStoredFileAsksFirst) {
  testkit::TempDir scratch;
  // Temporary files go where TMPDIR points, so anything the editor writes there shows up in a
  // folder that was empty before.
  const testkit::ScopedEnv tmp("TMPDIR", scratch.path());
  studio_test::DesktopCatcher desktop;
  // File links opened through QDesktopServices now go to the catcher's slot, so no real program is
  // started.
  QDesktopServices::setUrlHandler("file", &desktop, "open");
  open(false, "Amount");
  ui.answers.push_back(ui::Answer::No);
  click("cmdRunFileName");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  // With No as the default, pressing Enter on the question does not open the file.
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
  EXPECT_TRUE(desktop.opened.isEmpty());

  ui.answers.push_back(ui::Answer::Yes);
  click("cmdRunFileName");
  // The handler is registered for the whole process and points at a local object, so it is removed
  // before that object goes away.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(desktop.opened.size(), 1);
  const std::string path = desktop.opened[0].toLocalFile().toStdString();
  EXPECT_EQ(std::filesystem::path(path).filename(), "notes.txt");
  // Two levels up from the file is the temporary folder, so the file has a folder of its own and
  // is not written straight into the shared one.
  EXPECT_EQ(std::filesystem::path(path).parent_path().parent_path(), std::filesystem::path(scratch.path()));
  const std::string content = testkit::ReadAll(path);
  EXPECT_EQ(content, std::string("\0\x01\x02\xff\xfe\n\rhello", 12));
  click("cmdCancel");
  // The dialog object still exists at this point, so the file is removed when the editor closes
  // and not only when it is destroyed.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
  EXPECT_EQ(doc.xml(), before);
}

TEST_F(EditAttribute, GridTickedWithoutADefinitionIsRefused) {
  open(true);
  type("txtAtrId", "Lines2");
  click("chkUseItForGrid");
  // A grid is kept in the same fields as a file, under this fixed name and content type. That is
  // why the list is locked and the file buttons give way to btnEditGrid.
  EXPECT_EQ(find<QLineEdit>("txtFileName").text(), "GRIDDATA");
  EXPECT_EQ(find<QComboBox>("cmbContentType").currentText(), "grid/xml");
  EXPECT_FALSE(find<QComboBox>("cmbContentType").isEnabled());
  EXPECT_FALSE(find<QToolButton>("btnEditGrid").isHidden());
  for (const char* name : {"cmdOpenFile", "cmdDeleteFileName", "cmdRunFileName"})
    EXPECT_TRUE(find<QWidget>(name).isHidden()) << name;
  // The tick alone defines no columns, so OK is refused, and the focus goes to the button that
  // opens the column editor.
  click("cmdOk");
  EXPECT_EQ(texts(), std::vector<std::string>{kMsgErrorDataGrid});
  EXPECT_EQ(currentTab(), "Values");
  EXPECT_EQ(dialog->focusWidget(), &find<QToolButton>("btnEditGrid"));
  EXPECT_EQ(doc.xml(), before);

  // Taking the tick away also clears the fixed name and type, so the next OK finds no grid to
  // demand columns for and stores the attribute without a file name.
  click("chkUseItForGrid");
  EXPECT_EQ(find<QLineEdit>("txtFileName").text(), "");
  EXPECT_TRUE(find<QToolButton>("btnEditGrid").isHidden());
  EXPECT_EQ(find<QComboBox>("cmbContentType").currentIndex(), -1);
  click("cmdOk");
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(stored("Lines2")->GetAtrInitialExtendedValueFileName(), "");
}

TEST_F(EditAttribute, CancelledFirstGridEditLeavesNoExtendedValue) {
  open(true);
  click("chkUseItForGrid");
  bool gridShown = false;
  // Has to be set before the click on btnEditGrid, which does not return while the column editor
  // is open. The cast confirms that the window answered is the column editor.
  studio_test::AnswerNext<QDialog>([&](QDialog& grid) {
    gridShown = dynamic_cast<VireoStudio::frmEditGridData*>(&grid) != nullptr;
    grid.reject();
  });
  click("btnEditGrid");
  EXPECT_TRUE(gridShown);
  // No columns had been defined before, so the cancel takes the tick back too. Left ticked, the
  // grid would make the next OK a refusal.
  EXPECT_FALSE(find<QCheckBox>("chkUseItForGrid").isChecked());
  EXPECT_EQ(find<QLineEdit>("txtFileName").text(), "");
  EXPECT_TRUE(find<QToolButton>("btnEditGrid").isHidden());
  EXPECT_FALSE(find<QToolButton>("cmdOpenFile").isHidden());
}

TEST_F(EditAttribute, StoredGridReopensWithItsColumns) {
  open(false, "Lines");
  EXPECT_TRUE(find<QCheckBox>("chkUseItForGrid").isChecked());
  EXPECT_FALSE(find<QToolButton>("btnEditGrid").isHidden());
  EXPECT_FALSE(find<QComboBox>("cmbContentType").isEnabled());
  for (const char* name : {"cmdOpenFile", "cmdDeleteFileName", "cmdRunFileName"})
    EXPECT_TRUE(find<QWidget>(name).isHidden()) << name;
  const std::string storedBefore =
      stored("Lines")->GetXMLNode().selectSingleNode("AtrInitialExtendedValue/Data").text();
  // Nothing was edited, so this OK has to store the same columns again and raise no complaint
  // about the grid.
  click("cmdOk");
  ASSERT_FALSE(dialog->Cancelado());
  EXPECT_TRUE(ui.messages.empty());
  // The attribute holds the grid as bytes, so they are turned back into a definition. The ASSERT
  // below guards the use of the optional.
  const std::optional<xml::Node> definition =
      VireoStudio::GridDefinitionFromBytes(stored("Lines")->GetAtrInitialExtendedValue()->Read(-1));
  ASSERT_TRUE(definition.has_value());
  std::vector<std::string> columns;
  for (const xml::Node& id : definition->selectNodes("Definition/Columns/Column/ColumnId"))
    columns.push_back(id.text());
  EXPECT_EQ(columns, (std::vector<std::string>{"CODE", "QTY"}));
  EXPECT_EQ(stored("Lines")->GetAtrInitialExtendedValueFileName(), "GRIDDATA");
  EXPECT_FALSE(storedBefore.empty());
}

// The column editor opens on the stored columns, and the columns it hands back are what OK
// stores in the attribute.
TEST_F(EditAttribute, TheColumnEditorEditsTheStoredColumns) {
  open(false, "Lines");
  std::vector<std::string> shown;
  studio_test::AnswerNext<QDialog>([&](QDialog& grid) {
    auto& table = testkit::FindControl<QTableWidget>(grid, "dtGrid");
    for (int row = 0; row < table.rowCount(); ++row)
      shown.push_back(table.item(row, 0)->text().toStdString());
    // The new row is filled in as a user would leave it, with the id in column 0 and the text in
    // column 1; the click on btnOk then hands the columns back and ends the modal window.
    table.setRowCount(table.rowCount() + 1);
    table.setItem(table.rowCount() - 1, 0, new QTableWidgetItem("PRICE"));
    table.setItem(table.rowCount() - 1, 1, new QTableWidgetItem("Price"));
    testkit::FindControl<QPushButton>(grid, "btnOk").click();
  });
  click("btnEditGrid");
  EXPECT_EQ(shown, (std::vector<std::string>{"CODE", "QTY"}));
  click("cmdOk");
  ASSERT_FALSE(dialog->Cancelado());
  // Read from the stored attribute and not from the dialog, so the third column has to have come
  // through both OKs.
  const std::optional<xml::Node> definition =
      VireoStudio::GridDefinitionFromBytes(stored("Lines")->GetAtrInitialExtendedValue()->Read(-1));
  ASSERT_TRUE(definition.has_value());
  std::vector<std::string> columns;
  for (const xml::Node& id : definition->selectNodes("Definition/Columns/Column/ColumnId"))
    columns.push_back(id.text());
  EXPECT_EQ(columns, (std::vector<std::string>{"CODE", "QTY", "PRICE"}));
}

TEST_F(EditAttribute, UnreadableGridIsToldAndRefusedUntilDefined) {
  open(false, "Broken");
  // The message is there before any click, so the stored grid is read while the editor opens.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Cannot read xml");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::None);
  EXPECT_TRUE(find<QCheckBox>("chkUseItForGrid").isChecked());
  // The grid is still ticked but no definition could be read, so OK is refused as it is for a grid
  // never defined, and the stored value stays untouched.
  click("cmdOk");
  EXPECT_EQ(ui.messages.back().text, kMsgErrorDataGrid);
  EXPECT_EQ(doc.xml(), before);
}

}  // namespace
