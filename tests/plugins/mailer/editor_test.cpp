// The mail-notification engine and its editor, driven offscreen by the control names over the
// shipped data: a new notification's kind, Validate's required fields and what it writes, the
// attachment list, the attribute column, drops from the lists, the sender's keys and the texts of
// a language file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "cSkin.h"
#include "com/com_error.h"
#include "frmMain.h"
#include "plugin_engine_fixture.h"

namespace {

constexpr const char* kStored =
    "<FreeDefinition><Notification><To><![CDATA[a@x.org]]></To><CC/><BCC/><From><![CDATA[me]]></From>"
    "<Subject><![CDATA[Hello]]></Subject><Body/><Signature/><Priority>2</Priority>"
    "<Type><![CDATA[X400]]></Type><Attachments><Attachment><Id>4</Id><AtrId/>"
    "<Description><![CDATA[old.txt]]></Description><Data dt:dt=\"bin.base64\" "
    "xmlns:dt=\"urn:schemas-microsoft-com:datatypes\">aGk=</Data></Attachment></Attachments>"
    "</Notification></FreeDefinition>";

// An exchange document for `operation` in `language`, with two attribute ids, one profile id and,
// when `withEngine`, the execution engine; an edit carries the stored notification above.
std::string Exchange(int operation, const std::string& language = "English", bool withEngine = true) {
  // Operation 0 stands for a new notification and carries no definition; with any other value
  // kStored follows the Definition element. Result starts at 5, a value neither OK nor Cancel
  // produces, so a test can tell that the engine has replaced it.
  std::string text =
      "<DataExchange><Definition><Operation>" + std::to_string(operation) +
      "</Operation><Result>5</Result><Description/><Language>" + language +
      "</Language><LogErrorPath/><Attributes><AtrId>12</AtrId><AtrId>Customer</AtrId></Attributes>"
      "<Profiles><PrfId>3</PrfId></Profiles><ExtraProperties>";
  // The element is left empty on purpose: OK fills it with the text of txtExecutionEngine, and
  // without it validation fails.
  if (withEngine) text += "<ExecutionEngine/>";
  text += "</ExtraProperties></Definition>";
  if (operation != 0) text += kStored;
  return text + "</DataExchange>";
}

// Whether a file dialog lists a file of this name under the choice's first filter: it matches
// names against the filter's patterns as a folder listing does.
bool Listed(const ui::FileChoice& choice, const char* name) {
  // Only the first filter is looked at, so the choice must have at least one. A name counts as
  // listed when any one of the patterns matches the whole of it; "*" matches "Makefile", while
  // "*.*" would need a dot in the name.
  QStringList patterns;
  for (const std::string& pattern : choice.filters.front().patterns)
    patterns << QString::fromStdString(pattern);
  return QDir::match(patterns, name);
}

// The editor works on the fixture's own state rather than the engine's, so a test can look into
// the working definition and the exchange document while the window is open. The inherited ui
// records the messages and file choices and hands out the answers that a test queued beforehand.
class MailEditorTest : public plugintest::PluginEngineFixture {
 protected:
  void TearDown() override {
    // The window was built over state and a callback that captures this fixture, so it goes before
    // the base class takes its own things down.
    window.reset();
    PluginEngineFixture::TearDown();
  }
  // The editor over `exchange` as the engine leaves it before ShowForm, shown once without a modal
  // loop so that it fills itself.
  VireoMailer::frmMain& Open(const std::string& exchange) {
    // The engine lives only as long as this call. Its state is taken over after SetData, because
    // that is the step that brings in the exchange document.
    VireoMailer::cFormEngine engine;
    engine.SetPathData(testkit::DataPath("plugins/VireoMailer"));
    engine.LoadForm(notifier, {}, nullptr);
    engine.SetData(exchange);
    state = engine.State();
    // Errors of the editor are logged below the test's home folder instead of at a place named by
    // the exchange document.
    state.strLogErrorPath = home.path() + "/editor";
    // Takes the place of the engine's handling of ButtonClick: the values are only collected, 1
    // for OK and 0 for Cancel, so the window stays usable and can be clicked again.
    window = std::make_unique<VireoMailer::frmMain>(state, [this](int32_t b) { clicks.push_back(b); });
    window->Load();
    window->show();
    window->hide();
    return *window;
  }
  template <class Control>
  Control& Find(const char* name) {
    // The search needs both the object name and the control class to fit, so a renamed control or
    // one of another class is reported under the name that was asked for.
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  void Type(const char* field, const char* text) { Find<QLineEdit>(field).setText(text); }
  // Reads the working definition, which attachment changes reach at once, whereas Exchanged gives
  // the whole exchange document. Tests that expect nothing to be written compare both. The path is
  // XPath, so Attachment[2] is the second attachment.
  std::string Stored(const std::string& path) const {
    return state.oFreeDefinition.selectSingleNode("Notification/" + path).text();
  }
  std::string Exchanged() const { return state.oDataParser.GetDataExchangeXML().xml(); }
  // A file of `size` bytes in the home folder.
  std::string File(const std::string& name, std::size_t size = 3) {
    const std::string path = home.path() + "/" + name;
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before the path is handed to the editor.
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    return path;
  }
  void AddAttachment(const std::string& path) {
    // The answer must be queued before the click, since click() runs the handler, file choice
    // included, before it returns.
    ui.files.push_back(path);
    Find<QToolButton>("cmdOpenFile").click();
  }
  QTableWidget& Attachments() { return Find<QTableWidget>("dtAtachments"); }
  // Serves the columns that hold items, 0 for the name and 1 for the id. Column 2 holds a combo
  // box as a cell widget and has to be read through cellWidget.
  std::string Cell(int row, int column) { return Attachments().item(row, column)->text().toStdString(); }

  // Declared before window, so that it is also destroyed after it should a test end without
  // TearDown having reset the window.
  kit::PluginState state;
  std::unique_ptr<VireoMailer::frmMain> window;
  std::vector<int32_t> clicks;
};

TEST_F(MailEditorTest, ANewNotificationIsOfKindSmtpAndAnEditedOneKeepsItsKind) {
  // A template of another kind: the new notification is of kind SMTP all the same.
  const std::string folder = home.path() + "/template";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/NTFSMTP.xml") << "<FreeDefinition><Notification><To/><CC/><BCC/><From/><Subject/>"
                                            "<Body/><Signature/><Priority>1</Priority><Type>X400</Type>"
                                            "<Attachments/></Notification></FreeDefinition>";
  const struct {
    int operation;
    const char* type;
  } cases[] = {{0, "SMTP"}, {1, "X400"}};
  // A fresh engine for each case keeps the definition of the first from being seen by the second.
  // With operation 0 the template's X400 gives way to SMTP; with operation 1 the X400 comes from
  // kStored and stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    VireoMailer::cFormEngine engine;
    engine.SetPathData(folder);
    ASSERT_TRUE(engine.LoadForm(notifier, {}, nullptr));
    engine.SetData(Exchange(c.operation));
    EXPECT_EQ(engine.State().oFreeDefinition.selectSingleNode("Notification/Type").text(), c.type);
  }
}

TEST_F(MailEditorTest, ABlankRecipientOrSenderIsRefusedWithTheFocusThereAndNothingWritten) {
  const struct {
    const char* to;
    const char* from;
    const char* focused;
  } cases[] = {{"   ", "me", "txtTo"}, {"a@x.org", "  ", "txtFrom"}};
  // Each case leaves just one field blank, and blank means spaces only, so the check has to look
  // at the trimmed text. The focus then tells which of the two fields was found empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focused);
    Open(Exchange(1));
    Type("txtTo", c.to);
    Type("txtFrom", c.from);
    // Taken after the typing, so that the comparison below covers just the click on OK.
    const std::string before = Exchanged();
    const std::string definition = state.oFreeDefinition.xml();
    // Drops whatever opening the editor or the earlier case left, so the single message counted
    // below comes from this click.
    ui.messages.clear();
    Find<QPushButton>("cmdOk").click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The fields To and From must be filled in.");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    // Asks the window for its own focus widget, which it keeps while hidden;
    // QApplication::focusWidget would need an active window.
    EXPECT_EQ(window->focusWidget(), &Find<QLineEdit>(c.focused));
    EXPECT_EQ(Exchanged(), before) << "the document is byte-identical";
    EXPECT_EQ(state.oFreeDefinition.xml(), definition);
    EXPECT_TRUE(clicks.empty());
  }
}

TEST_F(MailEditorTest, WithoutTheExecutionEngineElementNothingIsWritten) {
  Open(Exchange(1, "English", false));
  // Without a changed field, a write that did happen would leave the same text and go unnoticed.
  Type("txtSubject", "Changed");
  const std::string before = Exchanged();
  const std::string definition = state.oFreeDefinition.xml();
  // The click itself must not throw: the button's handler deals with the failure, while a direct
  // call of Validate passes it on to the caller. Both roads have to leave the two documents as
  // they were.
  Find<QPushButton>("cmdOk").click();
  EXPECT_THROW(window->Validate(), com::ComError) << "the engine's own Validate is refused too";
  EXPECT_EQ(Exchanged(), before);
  EXPECT_EQ(Stored("Subject"), "Hello");
  EXPECT_EQ(state.oFreeDefinition.xml(), definition);
  EXPECT_TRUE(clicks.empty()) << "a failure raises no ButtonClick";
}

TEST_F(MailEditorTest, OkWritesTheTrimmedFieldsPriorityDescriptionAndEngineOnce) {
  Open(Exchange(0));
  EXPECT_TRUE(Find<QToolButton>("cmdPriority1").isChecked()) << "the template's normal priority";
  // The blanks around the values differ from field to field, so trimming is checked for each field
  // by itself, the two text boxes and the engine name included. The blank inside "Order ready" has
  // to stay.
  Type("txtTo", "  a@x.org ");
  Type("txtFrom", " me@x.org");
  Type("txtCC", " c ");
  Type("txtBCC", "b ");
  Type("txtSubject", "  Order ready  ");
  Find<QTextEdit>("rtfBody").setPlainText(" body ");
  Find<QTextEdit>("rtfSignature").setPlainText(" sig ");
  Type("txtExecutionEngine", " Engine B ");
  Find<QToolButton>("cmdPriority2").click();
  Find<QPushButton>("cmdOk").click();
  // A second OK on the same window finds the engine element already filled. Were the text appended
  // instead of replaced, the element would end up with two children.
  Find<QPushButton>("cmdOk").click();
  EXPECT_EQ(clicks, (std::vector<int32_t>{1, 1}));
  // Read from the exchange document rather than from the working definition, so this shows that OK
  // carried the definition over.
  const xml::Node answer = state.oDataParser.GetFreeDefinition();
  const struct {
    const char* path;
    const char* value;
  } fields[] = {{"To", "a@x.org"},    {"From", "me@x.org"},       {"CC", "c"},
                {"BCC", "b"},         {"Subject", "Order ready"}, {"Body", "body"},
                {"Signature", "sig"}, {"Priority", "2"},          {"Type", "SMTP"}};
  for (const auto& f : fields)
    EXPECT_EQ(answer.selectSingleNode(std::string("Notification/") + f.path).text(), f.value) << f.path;
  // The description of the exchange is taken from the subject, in its trimmed form.
  EXPECT_EQ(state.oDataParser.GetDescription(), "Order ready");
  const xml::Node engine = state.oDataParser.GetExtraProperties().selectSingleNode("ExecutionEngine");
  ASSERT_EQ(engine.childNodes().size(), 1u) << "a second validation adds nothing";
  EXPECT_EQ(engine.firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(engine.text(), "Engine B");
}

TEST_F(MailEditorTest, CancelRaisesZeroAndWritesNothing) {
  Open(Exchange(1));
  // The typed text lives only in the field until OK, so after Cancel the definition still has the
  // stored recipient.
  Type("txtTo", "other");
  const std::string before = Exchanged();
  Find<QPushButton>("cmdCancel").click();
  EXPECT_EQ(clicks, std::vector<int32_t>{0});
  EXPECT_EQ(Exchanged(), before);
  EXPECT_EQ(Stored("To"), "a@x.org");
}

TEST_F(MailEditorTest, AnAddedFileShowsItsNameAndNextIdAndNoToRemovalKeepsIt) {
  Open(Exchange(1));
  ASSERT_EQ(Attachments().rowCount(), 1);
  AddAttachment(File("report.pdf"));
  EXPECT_EQ(ui.openChoices.back().filters.front().patterns, std::vector<std::string>{"*"});
  ASSERT_EQ(Attachments().rowCount(), 2);
  EXPECT_EQ(Cell(1, 0), "report.pdf");
  // The stored attachment has id 4, the greatest in the list, so the new one gets 4 + 1 = 5.
  EXPECT_EQ(Cell(1, 1), "5");
  EXPECT_EQ(dynamic_cast<QComboBox*>(Attachments().cellWidget(1, 2))->currentText().toStdString(), "");
  EXPECT_EQ(Stored("Attachments/Attachment[2]/Description"), "report.pdf");
  // The file is read when it is added, not on OK: its three 'x' bytes are already in the
  // definition as base64. Changing the file on disk later would not alter the attachment.
  EXPECT_EQ(Stored("Attachments/Attachment[2]/Data"), "eHh4") << "the bytes before OK";

  Attachments().selectRow(1);
  // No leaves both the row and its selection alone, which is why the second click below can ask
  // about the same attachment without selecting it again.
  ui.answers.push_back(ui::Answer::No);
  Find<QToolButton>("cmdDeleteFileName").click();
  EXPECT_EQ(ui.messages.back().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages.back().text, "Do you want to remove the selected attachment?");
  EXPECT_EQ(Attachments().rowCount(), 2);
  ui.answers.push_back(ui::Answer::Yes);
  Find<QToolButton>("cmdDeleteFileName").click();
  EXPECT_EQ(Attachments().rowCount(), 1);
  // The row and the element have to go together; the table alone would not show an attachment left
  // behind in the definition.
  EXPECT_EQ(state.oFreeDefinition.selectNodes("Notification/Attachments/Attachment").size(), 1u);
}

TEST_F(MailEditorTest, ACancelledChoiceOrAnUnreadableFileStoresNothing) {
  Open(Exchange(1));
  // An empty optional stands for a file dialog closed without a choice. The second attempt does
  // choose a path, but no file exists there, so it fails on reading.
  ui.files.push_back(std::nullopt);
  Find<QToolButton>("cmdOpenFile").click();
  AddAttachment(home.path() + "/missing.bin");
  EXPECT_EQ(Attachments().rowCount(), 1);
  EXPECT_EQ(state.oFreeDefinition.selectNodes("Notification/Attachments/Attachment").size(), 1u);
  EXPECT_FALSE(ui.messages.empty()) << "the refusal is shown";
}

TEST_F(MailEditorTest, ChoosingAnAttributeTiesItToTheAttachmentAtOnce) {
  Open(Exchange(1));
  auto* choice = dynamic_cast<QComboBox*>(Attachments().cellWidget(0, 2));
  ASSERT_NE(choice, nullptr);
  // The two attribute ids from Exchange and one entry more. A new attachment starts with an empty
  // text here, so it is tied to no attribute.
  ASSERT_EQ(choice->count(), 3);
  choice->setCurrentText("Customer");
  // Read without a click on OK: the choice writes straight into the attachment's AtrId.
  EXPECT_EQ(Stored("Attachments/Attachment/AtrId"), "Customer");
}

TEST_F(MailEditorTest, RowsOfTheListsDroppedOnTheFieldsBecomeCalls) {
  Open(Exchange(0));
  EXPECT_EQ(Find<QTableWidget>("dtAttributes").rowCount(), 2);
  EXPECT_EQ(Find<QTableWidget>("dtProfiles").rowCount(), 1);
  // Each drop adds a call with a blank on both sides, and a second one is joined by a semicolon:
  // the attribute gives RevuVeziz with "12", then comes ";", then UsersOfProfile with "3". The id
  // is always passed as a quoted string, even when it is a number.
  EXPECT_TRUE(window->DropOnField("txtTo", "dtAttributes", "12"));
  EXPECT_TRUE(window->DropOnField("txtTo", "dtProfiles", "3"));
  EXPECT_EQ(Find<QLineEdit>("txtTo").text().toStdString(), " RevuVeziz(\"12\") ; UsersOfProfile(\"3\") ");
  // The body takes attributes but no profiles, and the refusal leaves it empty, as the text after
  // the next drop shows.
  EXPECT_FALSE(window->DropOnField("rtfBody", "dtProfiles", "3"));
  // A quote inside the id is doubled, so that it does not end the script string early: a"b becomes
  // "a""b".
  EXPECT_TRUE(window->DropOnField("rtfBody", "dtAttributes", "a\"b"));
  EXPECT_EQ(Find<QTextEdit>("rtfBody").toPlainText().toStdString(), " RevuVeziz(\"a\"\"b\") ");
  EXPECT_FALSE(window->DropOnField("txtTo", "cmdOk", "12")) << "only the two lists are sources";
  // An id with a line break cannot stand in a script string: the drop is refused and reported.
  const size_t boxes = ui.messages.size();
  EXPECT_FALSE(window->DropOnField("txtTo", "dtAttributes", "12\nx"));
  EXPECT_EQ(Find<QLineEdit>("txtTo").text().toStdString(), " RevuVeziz(\"12\") ; UsersOfProfile(\"3\") ");
  EXPECT_EQ(ui.messages.size(), boxes + 1);
}

TEST_F(MailEditorTest, TheSenderKeepsAnAddressTypedIntoIt) {
  Open(Exchange(0));
  QLineEdit& from = Find<QLineEdit>("txtFrom");
  from.setFocus();
  // The events carry key code 0 and just the text, so a character is judged by what it would
  // insert. They are sent straight to the field and handled before sendEvent returns, which works
  // without an active window.
  for (const QChar c : QString("me@x.org!")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&from, &press);
  }
  EXPECT_EQ(from.text().toStdString(), "me@x.org") << "a character the filter refuses is dropped";
}

TEST_F(MailEditorTest, TheLanguageFileGivesTabsTipsHeadingsAndCaption) {
  const std::string folder = home.path() + "/data";
  std::filesystem::create_directories(folder + "/languages");
  std::ofstream(folder + "/languages/Fixture.lng")
      << "[frmMain]\nCaption=Mail\nssTabMailTABGeneral=Gen\nTabMacrosTABProfiles=Prof\n"
         "cmdPriority0=Lo\ncmdPriority1=Mid\ncmdPriority2=Hi\ndtAtachmentsHEADING0=File name\n";
  Open(Exchange(0));
  // Set only after Open, which loads the shipped data. The language change looks for
  // languages/Fixture.lng under the path the state holds at that moment, so the window must see
  // this later write.
  state.strPathData = folder;
  window->ChangeInterfaceLanguage("Fixture");
  // The caption is given with a blank in front of the text from the file.
  EXPECT_EQ(window->GetCaption(), " Mail");
  EXPECT_EQ(Find<QTabWidget>("ssTabMail").tabText(0).toStdString(), "Gen");
  EXPECT_EQ(Find<QTabWidget>("TabMacros").tabText(1).toStdString(), "Prof");
  const char* tips[] = {"Lo", "Mid", "Hi"};
  const char* names[] = {"cmdPriority0", "cmdPriority1", "cmdPriority2"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Find<QToolButton>(names[i]).toolTip().toStdString(), tips[i]);
  EXPECT_EQ(Attachments().horizontalHeaderItem(0)->text().toStdString(), "File name");
  // The file has no entry for the second heading, so the text that was there before has to survive
  // the change of language.
  EXPECT_EQ(Attachments().horizontalHeaderItem(1)->text().toStdString(), "Id");
}

}  // namespace

TEST_F(MailEditorTest, TheSkinColoursTheFieldsTextsAndTheTabsAndLeavesWhatItDoesNotSet) {
  // The font and tab colours set; the button colour below 0 and the form colour empty.
  xml::Document dom;
  // Colours are hexadecimal texts. FFFFFFFE taken as a signed 32-bit number is -2, and a value
  // below 0 leaves the colour alone just as an empty element does.
  ASSERT_TRUE(
      dom.loadXML("<Skin><FormForeColor>FF</FormForeColor><FormBackColor></FormBackColor>"
                  "<TabBackColor>FF00</TabBackColor><ButtonBackColor>FFFFFFFE</ButtonBackColor></Skin>"));
  cSkin skin;
  skin.SetSkinXML(dom.documentElement());
  Open(Exchange(1));
  window->ChangeSettings(std::make_shared<const cSkin>(skin));
  // The application's palette is the yardstick for both outcomes: a colour the skin sets must
  // differ from it, a colour the skin leaves out must equal it.
  const QPalette standard = QApplication::palette();
  const QPalette list = Find<QTableWidget>("dtAttributes").palette();
  const QPalette label = Find<QLabel>("lblTo").palette();
  const QPalette ok = Find<QPushButton>("cmdOk").palette();
  EXPECT_NE(list.color(QPalette::Text), standard.color(QPalette::Text))
      << "the lists' texts take the font colour";
  EXPECT_EQ(label.color(QPalette::WindowText), list.color(QPalette::Text));
  // The labels lie on the tabs, so their background follows the tab colour. The priority buttons
  // take the same colour, while OK keeps the standard one because the button colour is not set.
  EXPECT_NE(label.color(QPalette::Window), standard.color(QPalette::Window));
  EXPECT_EQ(Find<QToolButton>("cmdPriority1").palette().color(QPalette::Button),
            label.color(QPalette::Window));
  EXPECT_EQ(ok.color(QPalette::Button), standard.color(QPalette::Button));
  EXPECT_EQ(window->palette().color(QPalette::Window), standard.color(QPalette::Window));
}

namespace {

// The stored old.txt is already in row 0, so files added by OpenWith start at row 1. Tests that
// open an attachment count from there.
class MailOpenTest : public MailEditorTest {
 protected:
  // The editor over an edit whose attachments are `names`, each holding `bytes`, the opener
  // recording the paths it is handed.
  void OpenWith(const std::vector<std::string>& names, const std::string& bytes) {
    Open(Exchange(1));
    // Keeps the test from starting a real program for the file. Returning true tells the editor
    // that opening worked, so no failure is reported.
    window->SetFileOpener([this](const std::string& path) {
      handed.push_back(path);
      return true;
    });
    for (const std::string& name : names) {
      // Every file gets a folder of its own, numbered by the current row count (1 for the first, 2
      // for the next), so that two files of the same name can exist side by side.
      const std::string path = home.path() + "/src/" + std::to_string(Attachments().rowCount());
      std::filesystem::create_directories(path);
      std::ofstream(path + "/" + name, std::ios::binary) << bytes;
      AddAttachment(path + "/" + name);
    }
  }
  // Selects first, since cmdRunFile acts on the selected row, and queues the answer before the
  // click that asks the question.
  void RunRow(int row, ui::Answer answer) {
    Attachments().selectRow(row);
    ui.answers.push_back(answer);
    Find<QToolButton>("cmdRunFile").click();
  }
  std::vector<std::string> handed;
};

TEST_F(MailOpenTest, TheQuestionComesFirstAndYesOpensAPrivateCopy) {
  OpenWith({"a.txt", "a.txt"}, "hello");
  RunRow(1, ui::Answer::No);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Do you want to open the selected attachment?");
  EXPECT_TRUE(handed.empty());
  // The folder for opened copies is made only when a copy is needed, so a refused question leaves
  // nothing on disk.
  EXPECT_TRUE(window->OpenedFolder().empty()) << "No writes nothing";
  RunRow(1, ui::Answer::Yes);
  RunRow(2, ui::Answer::Yes);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_NE(handed[0], handed[1]) << "same-named attachments do not overwrite each other";
  // Kept as a string, because the window that knows the folder is gone by the time its removal is
  // checked.
  const std::string folder = window->OpenedFolder();
  // The mask leaves the nine permission bits, and just the owner's three may be set: 0700, so
  // other users of the machine cannot read the copies.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  // Finding the folder at position 0 means that the path starts with it, so the copy lies inside.
  EXPECT_EQ(handed[0].rfind(folder, 0), 0u);
  window.reset();
  EXPECT_FALSE(std::filesystem::exists(folder)) << "the folder goes with the window";
}

TEST_F(MailOpenTest, TheCellButtonOfARowOpensThatRowsAttachmentWhateverIsSelected) {
  OpenWith({"first.txt", "second.txt"}, "hello");
  // Row 1 is selected while the button of row 2 is clicked. An action that went by the selection
  // would hand over first.txt.
  Attachments().selectRow(1);
  ui.answers.push_back(ui::Answer::Yes);
  QWidget* cell = Attachments().cellWidget(2, 0);
  ASSERT_NE(cell, nullptr);
  auto* button = cell->findChild<QToolButton*>("dtAtachmentsCellButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "...");
  button->click();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(std::filesystem::path(handed[0]).filename(), "second.txt");
}

TEST_F(MailOpenTest, AProgramIsNeverOpenedButMayBeSavedAs) {
  OpenWith({"run.sh"}, "#!/bin/sh\necho hi\n");
  const std::string target = home.path() + "/kept.sh";
  // The same queue answers the save dialog. OpenWith has already used up its own entry, so this
  // path goes to the save that follows the Yes.
  ui.files.push_back(target);
  RunRow(1, ui::Answer::Yes);
  EXPECT_TRUE(handed.empty());
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  EXPECT_EQ(ui.saveChoices[0].fileName, "run.sh");
  std::ifstream kept(target, std::ios::binary);
  // Read as raw bytes, so a changed line end or a lost last line would show.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "#!/bin/sh\necho hi\n");
}

// Attaching a file and keeping a program both list every file, one without an extension too.
TEST_F(MailOpenTest, BothFileChoicesListEveryFileAlsoOneWithoutAnExtension) {
  OpenWith({"run.sh"}, "#!/bin/sh\n");
  // The empty answer cancels the save. The choice is recorded even so, which is all this test
  // needs.
  ui.files.push_back(std::nullopt);
  RunRow(1, ui::Answer::Yes);
  ASSERT_EQ(ui.openChoices.size(), 1u);
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  for (const ui::FileChoice& choice : {ui.openChoices[0], ui.saveChoices[0]}) {
    ASSERT_EQ(choice.filters.size(), 1u);
    EXPECT_EQ(choice.filters[0].name, "(*.*)All Files");
    for (const char* name : {"noext", "Makefile", "report.pdf", "archive.tar.gz"})
      EXPECT_TRUE(Listed(choice, name)) << name;
  }
}

// The program is kept the way every file is saved: written whole under another name and then
// put in place, so a file that was there is replaced, never rewritten where it lies (a second
// name of the old file keeps the old bytes), and a save that cannot be made leaves it as it was.
TEST_F(MailOpenTest, AProgramSavedOverAFileReplacesItWhole) {
  OpenWith({"run.sh"}, "#!/bin/sh\necho hi\n");
  const std::string target = home.path() + "/kept.sh";
  const std::string otherName = home.path() + "/old.sh";
  std::ofstream(target, std::ios::binary) << "old bytes";
  // Both names now refer to one file. Writing into it in place would change old.sh as well,
  // whereas putting a new file under the name kept.sh leaves old.sh with the old bytes.
  std::filesystem::create_hard_link(target, otherName);
  ui.files.push_back(target);
  RunRow(1, ui::Answer::Yes);
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(target), "#!/bin/sh\necho hi\n");
  EXPECT_EQ(read(otherName), "old bytes");

  const size_t boxes = ui.messages.size();
  // The parent folder does not exist, so the new file cannot be written. The save must report this
  // and not create the folder by itself.
  ui.files.push_back(home.path() + "/no such folder/kept.sh");
  RunRow(1, ui::Answer::Yes);
  EXPECT_FALSE(std::filesystem::exists(home.path() + "/no such folder"));
  EXPECT_GT(ui.messages.size(), boxes) << "the failed save is reported";
}

}  // namespace

namespace {

// Goes the whole way through the engine, which builds and shows the form itself, instead of
// opening the window over a state held by the test.
class MailEngineRoadTest : public plugintest::PluginEngineFixture {};

TEST_F(MailEngineRoadTest, WhatTheEditorComposedComesBackWithResultOneAndCancelGivesZero) {
  const std::string file = home.path() + "/note.txt";
  std::ofstream(file, std::ios::binary) << "note";
  const struct {
    const char* button;
    int32_t result;
  } cases[] = {{"cmdOk", 1}, {"cmdCancel", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Queued once for each case, as each run of the form clicks cmdOpenFile and uses up one
    // answer.
    ui.files.push_back(file);
    // Must be set before ShowFormRoad, which returns only after the form is done. The final button
    // click is what ends the form, so it has to come last.
    OnShown([&](QWidget& shown) {
      shown.findChild<QLineEdit*>("txtTo")->setText("a@x.org");
      shown.findChild<QLineEdit*>("txtFrom")->setText("me@x.org");
      shown.findChild<QToolButton*>("cmdOpenFile")->click();
      shown.findChild<QPushButton*>(c.button)->click();
    });
    VireoMailer::cFormEngine engine;
    const xml::Document answer =
        plugintest::ShowFormRoad(engine, notifier, testkit::DataPath("plugins/VireoMailer"), Exchange(0));
    // The exchange went in with 5, so both 1 and 0 prove that the engine wrote the result.
    EXPECT_EQ(At(answer, "Definition/Result"), std::to_string(c.result));
    if (c.result == 1) {
      EXPECT_EQ(At(answer, "FreeDefinition/Notification/To"), "a@x.org");
      EXPECT_EQ(At(answer, "FreeDefinition/Notification/Type"), "SMTP");
      EXPECT_EQ(At(answer, "FreeDefinition/Notification/Attachments/Attachment/Description"), "note.txt");
      // The content "note" in base64: the file's bytes travel inside the answer, so the receiver
      // does not need the file.
      EXPECT_EQ(At(answer, "FreeDefinition/Notification/Attachments/Attachment/Data"), "bm90ZQ==");
    }
  }
}

}  // namespace
