/*
 * Drives the languages dialog through its own widgets and checks after each step both what the
 * tree shows and what the XML element holds. The fixture parses a small document and builds the
 * dialog on its Languages node, so an edit made by a click appears in the element the test reads
 * back. Name prompts and message boxes take their answers from lists on `ui`, which a test fills
 * before the click. The derived fixture runs the same dialog modally through QtLanguagesDialog,
 * where the edits land on a detached copy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../studio_home.h"
#include "cCustomize.h"
#include "frmLanguageDoc.h"
#include "qt/diagram/colour_map.h"
#include "qt_app.h"
#include "qt_languages_dialog.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// One id is plain text and the other CDATA, so both forms must load. Spanish has a description
// unlike its id, so a row reading "Spanish" shows that the tree lists ids.
constexpr const char* kDocument =
    "<BPDefinition><Properties/><Languages>"
    "<Language><LanguageId>English</LanguageId><Description>English</Description><Default>1</Default></"
    "Language>"
    "<Language><LanguageId><![CDATA[Spanish]]></LanguageId><Description>Español</Description><Default>0</"
    "Default>"
    "</Language></Languages><Panels/></BPDefinition>";

// A process document's languages in the dialog, with the shipped English texts, and a user who
// answers the name prompts and the message boxes from the recording services.
class LanguageDoc : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    studio_test::App();
    UseLanguage("English", testkit::DataPath("languages"));
    // A fatal failure here makes the framework skip the test body, so no test runs on an unparsed
    // document.
    ASSERT_TRUE(document.loadXML(kDocument));
    languages = document.documentElement().selectSingleNode("Languages");
  }

  // Shown without a modal loop, so control returns to the test at once. A second call builds the
  // new dialog before the old one is destroyed.
  frmLanguageDoc& Open() {
    dialog = std::make_unique<frmLanguageDoc>(languages);
    dialog->show();
    return *dialog;
  }

  // Needs Open() to have run, as do the helpers below that reach into the dialog.
  QTreeWidget& Tree() const { return *dialog->findChild<QTreeWidget*>("TreeLanguages"); }
  template <class Button = QToolButton>
  void Click(const char* name) const {
    // The lookup matches type as well as name: the default finds tool buttons, while OK and Cancel
    // need `Click<QPushButton>`.
    Button* button = dialog->findChild<Button*>(name);
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  void Select(int row) const { Tree().setCurrentItem(Tree().topLevelItem(row)); }
  void Key(Qt::Key key) const { QTest::keyClick(&Tree(), key); }

  // Each listed language as shown: its text, and "*" after the bold one with the picture.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
      const QTreeWidgetItem* node = Tree().topLevelItem(i);
      const bool marked = node->font(0).bold() && !node->icon(0).isNull();
      // Bold and picture must come together. A row with only one of them is listed without "*" and
      // also fails here under its row number.
      EXPECT_EQ(node->font(0).bold(), !node->icon(0).isNull()) << i;
      shown.push_back(node->text(0).toStdString() + (marked ? "*" : ""));
    }
    return shown;
  }
  // The ids the element holds, the one whose `Default` is "1" followed by "*".
  std::vector<std::string> Stored(const xml::Node& element) const {
    std::vector<std::string> ids;
    for (const xml::Node& language : element.selectNodes("Language"))
      ids.push_back(language.selectSingleNode("LanguageId").text() +
                    (language.selectSingleNode("Default").text() == "1" ? "*" : ""));
    return ids;
  }
  std::vector<std::string> Stored() const { return Stored(languages); }

  xml::Document document;
  xml::Node languages;
  // Declared last, so it is destroyed first, while the nodes it was built on still exist.
  std::unique_ptr<frmLanguageDoc> dialog;
};

using Names = std::vector<std::string>;

TEST_F(LanguageDoc, LoadsTheLanguagesInTheTextsAndColoursOfTheSettings) {
  Open();
  EXPECT_EQ(dialog->windowTitle(), " Languages Manager");
  EXPECT_EQ(dialog->findChild<QPushButton*>("cmdOk")->text(), "OK");
  EXPECT_EQ(dialog->findChild<QPushButton*>("cmdCancel")->text(), "Cancel");
  EXPECT_EQ(dialog->findChild<QToolButton*>("cmdNew")->toolTip(), "New language");
  EXPECT_EQ(dialog->findChild<QToolButton*>("cmdSetAsDefault")->toolTip(), "Set as the default language");
  EXPECT_EQ(dialog->findChild<QToolButton*>("cmdDelete")->toolTip(), "Delete language");
  for (const char* name : {"picCaption", "panelToolBar", "panelLanguage", "FormEx"})
    EXPECT_NE(dialog->findChild<QWidget*>(name), nullptr) << name;
  EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(Shown(), (Names{"English*", "Spanish"}));
  // The dialog counts as cancelled from the start; only an accepted OK turns this to false.
  EXPECT_TRUE(dialog->Cancelado());

  const QWidget* toolbar = dialog->findChild<QWidget*>("panelToolBar");
  const int32_t colour = cCustomize().GetSkin()->GetToolbarBackColor();
  EXPECT_EQ(toolbar->palette().color(QPalette::Window), diagram_view::ToQColor(colour, toolbar->palette()));
}

TEST_F(LanguageDoc, ABrokenEntryFailsTheLoadWithTheDialogsLocation) {
  // The last child of the first entry is its `Default`, so English keeps its id and description
  // but has no default flag to read.
  languages.firstChild().removeChild(languages.firstChild().lastChild());
  EXPECT_COM_ERROR(Open(), 91, " frmLanguageDoc.Form_Load() ");
}

TEST_F(LanguageDoc, NewLanguagesAreAskedForAndAppendedUnlessListedInAnyCase) {
  Open();
  // One answer per prompt, in order: French is added, SPANISH matches Spanish and is dropped, the
  // empty optional gives no name, and O'Neil is added with its apostrophe intact.
  ui.texts = {std::string("French"), std::string("SPANISH"), std::nullopt, std::string("O'Neil")};
  Click("cmdNew");
  Click("cmdNew");
  Click("cmdNew");
  Key(Qt::Key_Insert);
  EXPECT_EQ(Shown(), (Names{"English*", "Spanish", "French", "O'Neil"}));
  EXPECT_EQ(Stored(), (Names{"English*", "Spanish", "French", "O'Neil"}));
  // Index 2 is the first appended entry. It gets an id in CDATA and a `Default` of 0, but no
  // description.
  EXPECT_EQ(languages.selectNodes("Language")[2].xml(),
            "<Language><LanguageId><![CDATA[French]]></LanguageId><Default>0</Default></Language>");
  ASSERT_EQ(ui.textInputs.size(), 4u);
  EXPECT_EQ(ui.textInputs[0].prompt, "Name of the new language:");
  EXPECT_EQ(ui.textInputs[0].caption, " Languages Manager");
  EXPECT_EQ(ui.textInputs[0].value, "");
  EXPECT_EQ(ui.textInputs[0].allowedChars, "");
  // The repeated name is dropped without telling the user.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LanguageDoc, TheDefaultMovesByButtonDoubleClickAndEnter) {
  Open();
  Click("cmdSetAsDefault");  // nothing selected
  EXPECT_EQ(Stored(), (Names{"English*", "Spanish"}));
  Select(1);
  Click("cmdSetAsDefault");
  EXPECT_EQ(Shown(), (Names{"English", "Spanish*"}));
  EXPECT_EQ(Stored(), (Names{"English", "Spanish*"}));
  Key(Qt::Key_Return);  // the default again stays the default
  EXPECT_EQ(Stored(), (Names{"English", "Spanish*"}));
  // Emitting the signal does not itself move the current row, which is still Spanish here. The
  // result is checked only after row 0 is also selected and the signal is sent again.
  emit Tree().itemDoubleClicked(Tree().topLevelItem(0), 0);
  Select(0);
  emit Tree().itemDoubleClicked(Tree().topLevelItem(0), 0);
  EXPECT_EQ(Shown(), (Names{"English*", "Spanish"}));
  EXPECT_EQ(Stored(), (Names{"English*", "Spanish"}));
}

TEST_F(LanguageDoc, DeletingAsksFirstAndKeepsOneLanguage) {
  Open();
  Click("cmdDelete");  // nothing selected: nothing asked
  EXPECT_TRUE(ui.messages.empty());
  Select(1);
  // No goes to the button click, which must leave both languages, and Yes to the Delete key, which
  // removes Spanish.
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  Click("cmdDelete");
  EXPECT_EQ(Stored(), (Names{"English*", "Spanish"}));
  // Fatal on purpose, since the lines below index the first message.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Do you want to delete the language 'Spanish' ?");
  EXPECT_EQ(ui.messages[0].caption, " Languages Manager");
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Stored(), Names{"English*"});
  EXPECT_EQ(Shown(), Names{"English*"});

  Select(0);
  Click("cmdDelete");
  EXPECT_EQ(Stored(), Names{"English*"});
  // Two questions plus this refusal make three: for the last language the user is told, not asked.
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[2].text, "A document must keep at least one language.");
  EXPECT_EQ(ui.messages[2].buttons, ui::Buttons::Ok);
}

TEST_F(LanguageDoc, OkNeedsADefaultLanguage) {
  Open();
  Select(0);
  Click("cmdDelete");  // the recording user answers No by default
  ui.answers = {ui::Answer::Yes};
  Click("cmdDelete");
  // Deleting the default does not promote the language that is left, so no row carries the mark.
  EXPECT_EQ(Shown(), Names{"Spanish"});
  Click<QPushButton>("cmdOk");
  // OK is refused while nothing is marked: the dialog stays open and still counts as cancelled.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(ui.messages.back().text, "Mark one of the languages as the default language.");
  EXPECT_EQ(ui.messages.back().icon, ui::Icon::Information);
  Select(0);
  Click("cmdSetAsDefault");
  Click<QPushButton>("cmdOk");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(Stored(), Names{"Spanish*"});
}

TEST_F(LanguageDoc, EveryWayOutButOkCancels) {
  // The lambdas read `dialog` when they run, so each acts on the instance that the loop has just
  // opened.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"cmdCancel", [this] { Click<QPushButton>("cmdCancel"); }},
      {"close", [this] { dialog->close(); }},
      {"Escape", [this] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }},
  };
  for (const auto& [name, leave] : ways) {
    Open();
    leave();
    EXPECT_FALSE(dialog->isVisible()) << name;
    EXPECT_TRUE(dialog->Cancelado()) << name;
  }
}

// The dialog as a document opens it, modal; `drive` acts as the user once it shows.
class LanguagesSeam : public LanguageDoc {
 protected:
  std::optional<xml::Node> Edit(const std::function<void(frmLanguageDoc&)>& drive) {
    // Queued before the dialog exists, the call fires once the modal loop handles events.
    // Capturing by reference works because this function waits in that loop until the dialog
    // closes.
    QTimer::singleShot(0, [&] {
      auto* shown = dynamic_cast<frmLanguageDoc*>(QApplication::activeModalWidget());
      if (shown) return drive(*shown);
      // Never leave a modal dialog waiting for a user who is not there.
      ADD_FAILURE() << "the dialog is not the active modal window";
      // Rejecting each open languages dialog ends the modal loop, so the test fails instead of
      // hanging.
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = dynamic_cast<frmLanguageDoc*>(widget)) open->reject();
    });
    VireoStudio::QtLanguagesDialog seam(nullptr);
    return seam.Edit(languages);
  }
  static void Press(frmLanguageDoc& shown, const char* name) {
    // Looks up the common base class, so one helper serves both tool buttons and push buttons.
    shown.findChild<QAbstractButton*>(name)->click();
  }
};

TEST_F(LanguagesSeam, OkHandsBackTheEditedCopyAndOtherwiseNothing) {
  const std::string before = document.xml();
  ui.texts = {std::string("French")};
  std::optional<xml::Node> edited = Edit([](frmLanguageDoc& shown) {
    Press(shown, "cmdNew");
    Press(shown, "cmdOk");
  });
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(Stored(*edited), (Names{"English*", "Spanish", "French"}));
  // The result has no parent: it is not attached to the document, whose text is unchanged even
  // after OK.
  EXPECT_TRUE(edited->parentNode().isNull());
  EXPECT_EQ(document.xml(), before);

  for (const auto& leave : std::vector<std::function<void(frmLanguageDoc&)>>{
           [](frmLanguageDoc& shown) { Press(shown, "cmdCancel"); },
           [](frmLanguageDoc& shown) { shown.close(); },
       }) {
    // Refilled on each pass because each run of the dialog asks for one name. Adding German first
    // gives both ways of leaving a real edit to discard.
    ui.texts = {std::string("German")};
    edited = Edit([&](frmLanguageDoc& shown) {
      Press(shown, "cmdNew");
      leave(shown);
    });
    EXPECT_FALSE(edited.has_value());
    EXPECT_EQ(document.xml(), before);
  }
}

}  // namespace
