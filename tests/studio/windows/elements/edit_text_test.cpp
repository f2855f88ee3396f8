/*
 * Drives the text dialog frmEditText through its real controls and checks what it hands back to
 * its opener. The fixture loads one XML file of cases; a test picks an element and a language list
 * from it by case name, opens the dialog on them, then types, switches language and presses
 * buttons. Results are read from pubDescriptionXML and Cancelado, while the opened node is
 * compared as serialised text to show that the dialog works on its own copy. Messages and log
 * calls gathered by the base fixture show whether a step failed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "description_entries.h"
#include "dialog_settings.h"
#include "find_control.h"
#include "frmEditText.h"
#include "qt_app.h"
#include "widget_colours.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmEditText;

using testkit::Entries;

class EditText : public studio_test::StudioHome {
 protected:
  // The base set-up and the application come before any widget is built. ASSERT on the load stops
  // the test here, since every case lookup depends on that document.
  void SetUp() override {
    StudioHome::SetUp();
    studio_test::App();
    dialogs::FrameDialog::SetCloseSpeed(0);
    ASSERT_TRUE(cases.load(testkit::Fixture("model/description_editor/cases.xml")));
  }
  void TearDown() override {
    // The close speed is static and outlives the test, so the zero from SetUp is replaced before
    // the next fixture runs.
    dialogs::FrameDialog::SetCloseSpeed(250);
    StudioHome::TearDown();
  }

  xml::Node element(const std::string& name) const {
    // The name goes into the XPath between single quotes, so a case name must not hold an
    // apostrophe.
    return cases.selectSingleNode("/Cases/Element[@case='" + name + "']");
  }
  xml::Node languages(const std::string& name) const {
    return cases.selectSingleNode("/Cases/Languages[@case='" + name + "']");
  }

  // The dialog as an opener shows it, on the case's element and the document's languages.
  frmEditText& open(const xml::Node& opened, const std::string& languagesCase = "es-en") {
    // A second call replaces the earlier dialog, so references taken from it, or from its
    // controls, end there. The control helpers dereference this pointer and need an open first.
    dialog = std::make_unique<frmEditText>(opened, languages(languagesCase));
    dialog->show();
    return *dialog;
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  QComboBox& languagesList() const { return find<QComboBox>("cmbDescriptionLanguages"); }
  QTextEdit& text() const { return find<QTextEdit>("txtText"); }

  // What the list shows: each item, "*" after the flagged one.
  std::vector<std::string> listed() const {
    std::vector<std::string> out;
    // With the default on the second of two languages this gives "es", "en*"; the flag is read
    // from the icon alone, not from the XML.
    for (int i = 0; i < languagesList().count(); ++i)
      out.push_back(languagesList().itemText(i).toStdString() +
                    (languagesList().itemIcon(i).isNull() ? "" : "*"));
    return out;
  }

  // Qt signals an index change only when the index differs, so choosing the current language again
  // triggers nothing.
  void choose(int index) const { languagesList().setCurrentIndex(index); }
  void type(const char* typed) const { QTest::keyClicks(&text(), typed); }

  xml::Document cases;
  // Declared after cases and so destroyed before it: the dialog goes first, then the document
  // whose nodes it was built on.
  std::unique_ptr<frmEditText> dialog;
};

TEST_F(EditText, ListsTheDocumentsLanguagesAndShowsTheDefaultOneFlagged) {
  open(element("own-en"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"es", "en*"}));
  // The flagged language is selected at opening even though it is not the first in the list.
  EXPECT_EQ(languagesList().currentIndex(), 1);
  EXPECT_EQ(text().toPlainText(), "Hello");
  // The casts give the braced list one element type; without them the loop could not deduce it.
  for (QWidget* control : {static_cast<QWidget*>(&languagesList()), static_cast<QWidget*>(&text()),
                           static_cast<QWidget*>(&find<QToolButton>("cmdSetAsDefault"))})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(EditText, EachLanguageKeepsWhatWasTypedInItAndOkHandsTheTextsBack) {
  const xml::Node opened = element("empty");
  const std::string before = opened.xml();
  open(opened);
  EXPECT_EQ(listed(), (std::vector<std::string>{"es*", "en"}));
  type("Hola");
  // Leaving "es" must keep "Hola" in the working copy: "en" starts blank, takes "Hi", and going
  // back to index 0 shows "Hola" again.
  choose(1);
  EXPECT_EQ(text().toPlainText(), "");
  type("Hi");
  choose(0);
  EXPECT_EQ(text().toPlainText(), "Hola");
  EXPECT_EQ(Entries(dialog->pubDescriptionXML()), Entries(opened));  // nothing handed back yet

  find<QPushButton>("cmdOk").click();
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
  // Each entry reads language, text and default flag. The flag of "en" stays empty here because
  // the default was not moved.
  EXPECT_EQ(Entries(dialog->pubDescriptionXML()), (std::vector<std::string>{"es|Hola|1", "en|Hi|"}));
  EXPECT_EQ(opened.xml(), before);  // the opener applies the texts itself
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EditText, SetAsDefaultMovesTheFlagAndLeavesOneDefault) {
  open(element("empty"));
  choose(1);
  find<QToolButton>("cmdSetAsDefault").click();
  EXPECT_EQ(listed(), (std::vector<std::string>{"es", "en*"}));
  find<QPushButton>("cmdOk").click();
  // Moving the default writes both flags: "es" drops to an explicit 0 and "en" gets 1, so exactly
  // one default is left. The texts stay empty.
  EXPECT_EQ(Entries(dialog->pubDescriptionXML()), (std::vector<std::string>{"es||0", "en||1"}));
}

TEST_F(EditText, CancelAndEscapeHandNothingBack) {
  // Both ways out run on the same case; since cancelling leaves the element alone, the second pass
  // starts from the same content as the first.
  for (const bool escape : {false, true}) {
    const xml::Node opened = element("stale-fr");
    const std::string before = opened.xml();
    open(opened);
    type(" editado");
    if (escape)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      find<QPushButton>("cmdCancel").click();
    EXPECT_TRUE(dialog->Cancelado()) << escape;
    EXPECT_FALSE(dialog->isVisible()) << escape;
    EXPECT_EQ(dialog->pubDescriptionXML().xml(), before) << escape;
    EXPECT_EQ(opened.xml(), before) << escape;
  }
}

TEST_F(EditText, AnOkThatFailsIsReportedAndLeavesTheDialogOpenAndCancelled) {
  const xml::Node opened = element("en-no-text");
  const std::string before = opened.xml();
  open(opened);
  choose(1);  // a language without a description: its text cannot be read, nor stored
  // This one message comes from the language switch, so the count of 2 below proves that OK
  // reported a failure of its own.
  ASSERT_EQ(ui.messages.size(), 1u);
  find<QPushButton>("cmdOk").click();
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_TRUE(dialog->isVisible());
  // A failed OK still counts as cancelled, so Cancelado turns false only once the texts have been
  // handed back.
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(dialog->pubDescriptionXML().xml(), before);
  // Guards the call to back() below, which is undefined on an empty container.
  ASSERT_FALSE(logger.calls.empty());
  EXPECT_NE(logger.calls.back().source.find(" frmEditText.cmdOk_Click() "), std::string::npos)
      << logger.calls.back().source;
  find<QPushButton>("cmdCancel").click();
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(EditText, WithoutDocumentLanguagesTheEditorIsEmptyAndDisabled) {
  const xml::Node opened = element("stale-fr");
  const std::string before = opened.xml();
  open(opened, "none");
  // The list follows the document's languages, so it stays empty although the element has content
  // of its own.
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(text().toPlainText(), "");
  for (QWidget* control : {static_cast<QWidget*>(&languagesList()), static_cast<QWidget*>(&text()),
                           static_cast<QWidget*>(&find<QToolButton>("cmdSetAsDefault"))})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  // A disabled widget drops key events, so nothing typed here can reach the XML compared below.
  type("lost");
  find<QPushButton>("cmdOk").click();
  // OK with nothing to edit is still an acceptance, and it hands back the element unchanged.
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(dialog->pubDescriptionXML().xml(), before);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EditText, TheShippedLanguageNamesEveryControl) {
  // Set before the dialog is opened, as the captions are checked without any reload.
  UseLanguage("Spanish", testkit::DataPath("languages"));
  open(element("empty"));
  EXPECT_EQ(dialog->windowTitle(), " Editar texto");
  EXPECT_EQ(find<QLabel>("lblLanguage").text(), "Idiomas de la descripción");
  EXPECT_EQ(find<QLabel>("lblDescription").text(), "Descripción");
  EXPECT_EQ(find<QToolButton>("cmdSetAsDefault").toolTip(), "Establecer como idioma predeterminado");
  EXPECT_EQ(find<QPushButton>("cmdOk").text(), "&Aceptar");
  EXPECT_EQ(find<QPushButton>("cmdCancel").text(), "&Cancelar");
}

TEST_F(EditText, TheSkinsTabColourFillsThePanelItsLabelsAndTheDefaultButton) {
  const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
  // Stops before the optional is dereferenced; the next check requires a tab colour that is not
  // negative.
  ASSERT_TRUE(colours);
  ASSERT_GE(colours->tab, 0);
  open(element("empty"));
  // The colour as any control painted with the skin's tab colour shows it.
  QWidget painted;
  VireoStudio::SetWidgetColour(painted, {QPalette::Window}, colours->tab);
  const QColor tab = painted.palette().color(QPalette::Window);
  // Were the tab colour equal to the dialog's own, the loop below would pass even for controls
  // that merely inherit their palette.
  ASSERT_NE(tab, dialog->palette().color(QPalette::Window));
  for (const char* name : {"panelText", "lblLanguage", "lblDescription", "cmdSetAsDefault"}) {
    SCOPED_TRACE(name);
    QWidget& control = find<QWidget>(name);
    EXPECT_EQ(control.palette().color(QPalette::Window), tab);
    // The palette alone does not make a child widget paint its background; Qt fills it when this
    // property is set.
    EXPECT_TRUE(control.autoFillBackground());
  }
}

}  // namespace
