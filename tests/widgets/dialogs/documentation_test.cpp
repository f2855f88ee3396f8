/*
 * Checks the documentation dialog in two ways: opened directly by the fixture, and run modally by
 * Engine's editing operation. The direct tests act on its controls and compare oDocumentation with
 * entries flattened to language|text|default, so "B||0" is language B with no text and a default
 * mark of 0. The modal tests queue their steps on a timer before the call, because the call does
 * not return until the dialog closes. Settings that affect the dialog's look or language have to
 * be in place before open(), which both constructs and shows it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "definitions/Engine.h"
#include "description_entries.h"
#include "documentation_home.h"
#include "qt/diagram/colour_map.h"

namespace {

using testkit::Entries;
using widgets_test::DocumentationHome;

class Documentation : public DocumentationHome {};

TEST_F(Documentation, OpeningMergesTheDocumentsLanguagesAsCDataEntriesAndShowsTheDefault) {
  open("empty");
  // A carries the document's default as 1, while B gets an empty Default element rather than 0;
  // flattened, the two read "A||1" and "B||".
  EXPECT_EQ(
      dialog->oDocumentation.selectSingleNode("Languages").xml(),
      "<Languages><Language><LanguageId><![CDATA[A]]></LanguageId><Description><![CDATA[]]></Description>"
      "<Default>1</Default></Language><Language><LanguageId><![CDATA[B]]></LanguageId>"
      "<Description><![CDATA[]]></Description><Default/></Language></Languages>");
  ASSERT_EQ(languagesBox().count(), 2);
  EXPECT_EQ(languagesBox().itemText(0), "A");
  EXPECT_EQ(languagesBox().itemText(1), "B");
  EXPECT_EQ(languagesBox().currentIndex(), 0);
  EXPECT_EQ(plain(), "");
  EXPECT_TRUE(text().isEnabled());
  // The dialog counts as cancelled from the start, and the OK test below sees this turn false.
  EXPECT_TRUE(dialog->Cancelado());
}

TEST_F(Documentation, OkStoresTheShownTextAsRtfAndLeavesOneDefault) {
  open("empty");
  find<QPushButton>("cmdOk").click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  const std::vector<std::string> entries = Entries(dialog->oDocumentation);
  ASSERT_EQ(entries.size(), 2u);
  // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
  // RTF is not pinned down.
  EXPECT_EQ(entries[0].rfind("A|{\\rtf", 0), 0u) << entries[0];
  EXPECT_EQ(entries[0].back(), '1');
  // B was never shown, so its text stays empty instead of becoming an empty RTF document, but its
  // blank default mark is now 0.
  EXPECT_EQ(entries[1], "B||0");
}

TEST_F(Documentation, TheStoredTextIsShownWithItsFormatting) {
  open("rich-A", "A-B");
  EXPECT_EQ(plain(), "Bold red plain");
  // In "Bold red plain", position 1 lies in the first word and position 10 in the last.
  EXPECT_GE(formatAt(1).fontWeight(), QFont::Bold);
  EXPECT_EQ(colourAt(1), 255);
  EXPECT_LT(formatAt(10).fontWeight(), QFont::Bold);
  select(0, 4);
  EXPECT_TRUE(tool("ID_Bold").isChecked());
}

TEST_F(Documentation, EachLanguageKeepsItsOwnText) {
  open("empty");
  type("Alpha");
  // Changing the index has to store the text being left before loading the other one; going there
  // and back shows that neither step loses or mixes texts.
  choose(1);
  EXPECT_EQ(plain(), "");
  type("Beta");
  choose(0);
  EXPECT_EQ(plain(), "Alpha");
  choose(1);
  EXPECT_EQ(plain(), "Beta");
}

TEST_F(Documentation, SetDefaultForDisplayLeavesTheShownLanguageTheOnlyDefault) {
  // Taken before the dialog opens, to show at the end that marking a default changes the edited
  // element and not the document's own language list.
  const std::string documentLanguages = languages("A-B").xml();
  open("stale-C");
  // C, which the document no longer has, lost its mark when the dialog opened.
  EXPECT_EQ(Entries(dialog->oDocumentation), (std::vector<std::string>{"C|{\\rtf1 C}|0", "A||1", "B||"}));
  choose(1);
  tool("ID_SetDefaultForDisplay").trigger();
  // The mark moves from A to B, and A's becomes an explicit 0. C keeps its text and its place
  // although the box does not offer it.
  EXPECT_EQ(Entries(dialog->oDocumentation), (std::vector<std::string>{"C|{\\rtf1 C}|0", "A||0", "B||1"}));
  EXPECT_EQ(languages("A-B").xml(), documentLanguages);
}

// What the dialog should show for one language list; the documentation element is "empty" in each
// case.
struct OpeningCase {
  const char* name;
  const char* languages;
  int shown;  // the language selected, -1 for none
  bool enabled;
};

// GoogleTest finds this overload through the argument's type and uses it to print the parameter in
// its messages.
void PrintTo(const OpeningCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Opening : public DocumentationHome, public testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, ShowsTheLanguageItCanAndIsDisabledWithoutAny) {
  open("empty", GetParam().languages);
  EXPECT_EQ(languagesBox().currentIndex(), GetParam().shown);
  EXPECT_EQ(text().isEnabled(), GetParam().enabled);
  EXPECT_EQ(find<QWidget>("ToolbarDocumentation").isEnabled(), GetParam().enabled);
  EXPECT_EQ(plain(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Opening,
                         testing::Values(OpeningCase{"DocumentDefault", "A-B", 0, true},
                                         OpeningCase{"NoDefaultTakesTheFirst", "no-default", 0, true},
                                         OpeningCase{"NoLanguagesIsEmptyAndDisabled", "none", -1, false}),
                         [](const testing::TestParamInfo<OpeningCase>& info) {
                           // The name becomes part of the test's name, so it has to be unique
                           // within the table and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST_F(Documentation, ASecondShowingKeepsWhatWasTyped) {
  open("empty");
  type("Alpha");
  dialog->hide();
  dialog->show();
  EXPECT_EQ(plain(), "Alpha");
  // Two entries are still there, so showing the dialog again did not add the languages a second
  // time.
  EXPECT_EQ(Entries(dialog->oDocumentation).size(), 2u);
}

struct TextsCase {
  const char* language;  // "" for a language without a file
  const char* title;
  const char* ok;
  const char* bold;
  const char* more;
  const char* fontTip;
  const char* colours;
  const char* fontColour;
};

void PrintTo(const TextsCase& pCase, std::ostream* pOut) { *pOut << pCase.title; }

class Texts : public DocumentationHome, public testing::WithParamInterface<TextsCase> {};

TEST_P(Texts, ComeFromTheLanguageFileOrKeepTheirDesign) {
  // No language file exists for this name, so the row with the empty language expects the dialog's
  // built-in texts, which equal the English ones.
  UseLanguage(*GetParam().language ? GetParam().language : "Klingon");
  open("empty");
  EXPECT_EQ(dialog->windowTitle(), GetParam().title);
  EXPECT_EQ(find<QPushButton>("cmdOk").text(), GetParam().ok);
  EXPECT_EQ(tool("ID_Bold").text(), GetParam().bold);
  EXPECT_EQ(tool("ID_ColorMore...").text(), GetParam().more);
  EXPECT_EQ(find<QComboBox>("ID_Font").toolTip(), GetParam().fontTip);
  EXPECT_EQ(find<QMenu>("ID_Colors").title(), GetParam().colours);
  EXPECT_EQ(tool("ID_FontColor").text(), GetParam().fontColour);
}

INSTANTIATE_TEST_SUITE_P(Cases, Texts,
                         testing::Values(TextsCase{"English", " Documentation", "&Ok", "&Bold", "More ...",
                                                   "Font", "Colors", "Font Color"},
                                         TextsCase{"Spanish", " Documentación", "&Aceptar", "&Negrita",
                                                   "Más ...", "Fuente", "Colores", "Color de fuente"},
                                         TextsCase{"", " Documentation", "&Ok", "&Bold", "More ...", "Font",
                                                   "Colors", "Font Color"}),
                         [](const testing::TestParamInfo<TextsCase>& info) {
                           // A test name cannot be empty, so the row without a language gets a
                           // name of its own.
                           return std::string(*info.param.language ? info.param.language : "NoFile");
                         });

TEST_F(Documentation, TheSkinColoursTheFormTheToolbarThePanelAndTheButtons) {
  // The colours all differ, so a colour applied to the wrong part shows up. The digits are read as
  // one hexadecimal number: 102030 in the file is 0x102030 below.
  testkit::WriteAll(home.file("Test.sk"),
                    "<Skin><FormBackColor>C0FFFF</FormBackColor><ToolbarBackColor>102030</ToolbarBackColor>"
                    "<TabBackColor>405060</TabBackColor><ButtonBackColor>708090</ButtonBackColor>"
                    "<FormForeColor>0000C0</FormForeColor></Skin>");
  // The dialog is not handed this object; the skin reaches it through the settings it shares, and
  // so must be chosen before open().
  const cCustomize settings;
  settings.SetSkinsPath(home.path());
  settings.SetCurrentSkin("Test");
  open();
  // Expected colours go through the same conversion and the dialog's own palette, so the
  // comparison does not depend on the byte order of the number.
  const auto colour = [&](int32_t number) { return diagram_view::ToQColor(number, dialog->palette()); };
  EXPECT_EQ(dialog->palette().color(QPalette::Window), colour(0xC0FFFF));
  EXPECT_EQ(find<QWidget>("ToolbarDocumentation").palette().color(QPalette::Window), colour(0x102030));
  EXPECT_EQ(find<QWidget>("panelDoc").palette().color(QPalette::Window), colour(0x405060));
  for (const char* button : {"cmdOk", "cmdCancel"}) {
    EXPECT_EQ(find<QPushButton>(button).palette().color(QPalette::Button), colour(0x708090)) << button;
    EXPECT_EQ(find<QPushButton>(button).palette().color(QPalette::ButtonText), colour(0x0000C0)) << button;
  }
}

// Engine's editing operation, driven through its modal window.
class EditDocumentation : public DocumentationHome {
 protected:
  // Runs the operation on a copy of the "stale-C" element; `act` works the dialog once it is up.
  bool edit(const std::function<void(VireoWidgets::frmDocumentation&)>& act) {
    held = documentation("stale-C");
    before = held.xml();
    // Queued first, since EditDocumentation blocks; the modal loop then runs it. It captures by
    // reference and so relies on running before edit() returns.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* shown = dynamic_cast<VireoWidgets::frmDocumentation*>(modal);
      // Both no modal window and one of another type end here, as a dynamic_cast of null gives
      // null. Closing the other window lets its loop end, so the test fails instead of hanging.
      if (!shown) {
        ADD_FAILURE() << "no documentation dialog is up";
        if (modal) modal->close();
        return;
      }
      act(*shown);
      if (shown->isVisible()) shown->reject();  // a failed step still ends the modal run
    });
    return VireoWidgets::Engine().EditDocumentation(held, languages("A-B"));
  }

  static void typeInto(VireoWidgets::frmDocumentation& shown, const char* typed) {
    QTest::keyClicks(shown.findChild<QTextEdit*>("txtDocumentation"), typed);
  }

  // The caller's element: passed to the operation, which puts the edited copy in its place on OK.
  xml::Node held;
  // The XML of that element before the run, for checking that the original is unchanged.
  std::string before;
};

TEST_F(EditDocumentation, OkHandsBackACopyOfTheEditedElement) {
  // Selects the same node that edit() is about to hand over, so it still points to the original
  // after held is replaced.
  const xml::Node given = documentation("stale-C");
  EXPECT_TRUE(edit([](VireoWidgets::frmDocumentation& shown) {
    typeInto(shown, "Alpha");
    shown.findChild<QPushButton*>("cmdOk")->click();
  }));
  EXPECT_NE(held, given);
  // The copy comes back detached, belonging to no parent element.
  EXPECT_FALSE(held.parentNode());
  EXPECT_EQ(given.xml(), before);
  const std::vector<std::string> entries = Entries(held);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], "C|{\\rtf1 C}|0");
  EXPECT_EQ(entries[1].rfind("A|{\\rtf", 0), 0u) << entries[1];
  EXPECT_NE(entries[1].find("Alpha"), std::string::npos);
  EXPECT_EQ(entries[2], "B||0");
}

// One way to end the dialog without OK; the function is called while the modal loop is running.
struct LeavingCase {
  const char* name;
  std::function<void(QDialog&)> leave;
};

void PrintTo(const LeavingCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Leaving : public EditDocumentation, public testing::WithParamInterface<LeavingCase> {};

TEST_P(Leaving, WithoutOkAnswersFalseAndLeavesTheCallersElement) {
  const xml::Node given = documentation("stale-C");
  EXPECT_FALSE(edit([this](VireoWidgets::frmDocumentation& shown) {
    typeInto(shown, "Alpha");
    // Together with the typed text this gives the dialog two kinds of change to discard.
    shown.findChild<QAction*>("ID_SetDefaultForDisplay")->trigger();
    GetParam().leave(shown);
  }));
  // The same node as before, not merely an equal one; the next check covers its content.
  EXPECT_EQ(held, given);
  EXPECT_EQ(held.xml(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Leaving,
    testing::Values(LeavingCase{"Cancel",
                                [](QDialog& d) { d.findChild<QPushButton*>("cmdCancel")->click(); }},
                    LeavingCase{"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                    LeavingCase{"Close", [](QDialog& d) { d.close(); }}),
    [](const testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

TEST_F(EditDocumentation, AMissingLanguageListRaisesBeforeAnyWindow) {
  xml::Node given = documentation("empty");
  const xml::Node kept = given;
  // A default-constructed node stands for the missing list. No timer is queued here, so a dialog
  // that did open would block the test.
  EXPECT_COM_ERROR(VireoWidgets::Engine().EditDocumentation(given, xml::Node()), com::kObjectNotSet,
                   " Engine.EditDocumentation() ");
  EXPECT_EQ(given, kept);
}

}  // namespace
