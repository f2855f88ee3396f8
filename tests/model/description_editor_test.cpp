/*
 * Drives a DescriptionEditor through fake dialog controls and checks the language entries it
 * leaves in its element. open() picks an element and a language list from cases.xml, links editor
 * and controls in both directions and loads; selecting a language or typing in the controls then
 * reaches the editor, and Entries turns the result into short strings to compare. Two
 * parameterized suites cover merging on load and the moving of default marks on typing, while the
 * single tests cover accepting, cancelling and failures. The editor changes a copy, so some tests
 * also compare the opener's element before and after.
 */
#include "description_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config_folder.h"
#include "description_entries.h"
#include "fake_description_controls.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using model::DescriptionEditor;

using FakeControls = testkit::FakeDescriptionControls;
using testkit::Entries;

class DescriptionEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    // FLOWQUILL_HOME already points to the temporary folder here, as members are constructed
    // before SetUp runs.
    prefs::PrepareConfigFolder();  // the shipped templates
    // A failed ASSERT in SetUp keeps the test body from running without its cases.
    ASSERT_TRUE(cases.load(testkit::Fixture("model/description_editor/cases.xml")));
  }

  xml::Node element(const std::string& name) const {
    return cases.selectSingleNode("/Cases/Element[@case='" + name + "']");
  }
  xml::Node languages(const std::string& name) const {
    return cases.selectSingleNode("/Cases/Languages[@case='" + name + "']");
  }

  // An editor over a case's element and language list, wired to `controls` and loaded.
  DescriptionEditor& open(
      const std::string& elementCase, const std::string& languagesCase = "es-en",
      DescriptionEditor::DefaultOnSave defaultOnSave = DescriptionEditor::DefaultOnSave::Kept) {
    // Replaces any earlier editor, so references returned by a previous call are dead. They also
    // end with editor.reset().
    editor = std::make_unique<DescriptionEditor>("frmEditText", controls, element(elementCase),
                                                 languages(languagesCase), ".", defaultOnSave);
    controls.editor = editor.get();
    editor->Load();
    return *editor;
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  xml::Document cases;
  FakeControls controls;
  // Declared last and so destroyed first, before the controls and the document it was built on.
  std::unique_ptr<DescriptionEditor> editor;
};

struct MergeCase {
  const char* name;
  const char* element;
  const char* languages;
  // Each string is id|description|default mark. "en||" is an entry with no text and an empty
  // Default element, which is not the same as a mark of 0.
  std::vector<std::string> entries;  // after the merge
  int selected;
  // One flag for each listed language; entries the document does not list have none.
  std::vector<bool> flags;
  const char* shown;
};

// GoogleTest finds this by the parameter's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const MergeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Merge : public DescriptionEditorTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, CompletesTheElementAndShowsItsLanguage) {
  const MergeCase& c = GetParam();
  const xml::Node opened = element(c.element);
  const std::string before = opened.xml();
  DescriptionEditor& edit = open(c.element, c.languages);
  EXPECT_EQ(Entries(edit.Element()), c.entries);
  EXPECT_EQ(controls.items.size(), c.flags.size());
  EXPECT_EQ(controls.selected, c.selected);
  EXPECT_EQ(controls.flags, c.flags);
  EXPECT_EQ(controls.text, c.shown);
  EXPECT_EQ(controls.enabled, !c.flags.empty());
  // -1 means nothing is selected, so items must not be indexed then.
  EXPECT_EQ(edit.CurrentLanguage(), c.selected < 0 ? "" : controls.items[c.selected]);
  EXPECT_FALSE(edit.Loading());
  EXPECT_EQ(opened.xml(), before);  // the editor works on its own copy
}

// StaleDefaultCleared starts as fr 1, es 0. The document lists es and en, with es as default, so
// fr drops to 0, es rises to 1 and en is appended with an empty mark. NoDocumentLanguages opens
// the same element without a list and changes nothing. In ExtraLanguageUnlisted es is marked
// already, and de keeps its mark although it gets no row in the list. OwnDefaultKept shows that
// the element's own listed default, en, wins over the document's es.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    testing::Values(
        MergeCase{"Empty", "empty", "es-en", {"es||1", "en||"}, 0, {true, false}, ""},
        MergeCase{"StaleDefaultCleared",
                  "stale-fr",
                  "es-en",
                  {"fr|Texte|0", "es|Hola|1", "en||"},
                  0,
                  {true, false},
                  "Hola"},
        MergeCase{"ExtraLanguageUnlisted",
                  "extra-de",
                  "es-en",
                  {"es|Hola|1", "de|Hallo|1", "en||"},
                  0,
                  {true, false},
                  "Hola"},
        MergeCase{
            "OwnDefaultKept", "own-en", "es-en", {"es|Hola|0", "en|Hello|1"}, 1, {false, true}, "Hello"},
        // A default without an id is no stale default and no listed one: the document's is shown.
        MergeCase{"BlankDefaultKept",
                  "blank-id",
                  "es-en",
                  {"|Nada|1", "es|Hola|0", "en||"},
                  0,
                  {true, false},
                  "Hola"},
        // Ids differ by letter case: "ES" is not the document's "es", which gets an entry of its own.
        MergeCase{"IdsCompareWithTheirCase",
                  "upper-es",
                  "es-en",
                  {"ES|Hola|0", "es||1", "en||"},
                  0,
                  {true, false},
                  ""},
        MergeCase{
            "NoDocumentDefaultTakesTheFirst", "empty", "no-default", {"es||1", "en||"}, 0, {true, false}, ""},
        MergeCase{"NoDocumentLanguages", "stale-fr", "none", {"fr|Texte|1", "es|Hola|0"}, -1, {}, ""}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

using Save = DescriptionEditor::DefaultOnSave;

struct RemarkCase {
  const char* name;
  const char* element;
  // Kept leaves the other marks alone; DisplayStored clears them once text is stored for the
  // display language.
  Save save;
  int typedIn;                      // the language selected before typing, -1: the one shown
  std::vector<std::string> opened;  // after the load
  std::vector<std::string> stored;  // after typing
};

void PrintTo(const RemarkCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Remark : public DescriptionEditorTest, public testing::WithParamInterface<RemarkCase> {};

TEST_P(Remark, StoringTheDisplayLanguageMakesItTheOneDefaultWhenAsked) {
  const RemarkCase& c = GetParam();
  DescriptionEditor& edit = open(c.element, "es-en", c.save);
  EXPECT_EQ(Entries(edit.Element()), c.opened);
  if (c.typedIn >= 0) controls.SelectLanguage(c.typedIn);
  controls.SetText("typed");
  EXPECT_EQ(Entries(edit.Element()), c.stored);
}

// In DisplayStoredClearsUnlistedAndMergedEntries the text goes to es, the display language. It
// keeps its 1, de falls from 1 to 0 though it is not listed, and the new en entry gets an explicit
// 0 in place of its empty mark. AnotherLanguagesTextLeavesTheMarks types into es while en is the
// display language, so neither mark changes.
INSTANTIATE_TEST_SUITE_P(Cases, Remark,
                         testing::Values(RemarkCase{"KeptLeavesTheOtherMarks",
                                                    "en-first-both",
                                                    Save::Kept,
                                                    -1,
                                                    {"en|Hello|1", "es|Hola|1"},
                                                    {"en|typed|1", "es|Hola|1"}},
                                         // The element's own default is shown and the document's default
                                         // keeps its mark until the first text is stored.
                                         RemarkCase{"DisplayStoredClearsTheOtherMarks",
                                                    "en-first-both",
                                                    Save::DisplayStored,
                                                    -1,
                                                    {"en|Hello|1", "es|Hola|1"},
                                                    {"en|typed|1", "es|Hola|0"}},
                                         RemarkCase{"DisplayStoredClearsUnlistedAndMergedEntries",
                                                    "extra-de",
                                                    Save::DisplayStored,
                                                    -1,
                                                    {"es|Hola|1", "de|Hallo|1", "en||"},
                                                    {"es|typed|1", "de|Hallo|0", "en||0"}},
                                         RemarkCase{"AnotherLanguagesTextLeavesTheMarks",
                                                    "own-en",
                                                    Save::DisplayStored,
                                                    0,
                                                    {"es|Hola|0", "en|Hello|1"},
                                                    {"es|typed|0", "en|Hello|1"}}),
                         [](const testing::TestParamInfo<RemarkCase>& info) {
                           // Becomes part of the test name, so case names may hold only letters,
                           // digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(DescriptionEditorTest, SetDefaultForDisplayMovesTheDisplayLanguage) {
  DescriptionEditor& edit = open("own-en", "es-en", Save::DisplayStored);
  EXPECT_EQ(edit.DisplayLanguage(), "en");
  controls.SelectLanguage(0);
  // Marks move at once, without typing: es goes from 0 to 1 and en from 1 to 0.
  edit.SetDefaultForDisplay();
  EXPECT_EQ(edit.DisplayLanguage(), "es");
  controls.SelectLanguage(1);
  controls.SetText("typed");  // not the display language: the marks stay
  EXPECT_EQ(Entries(edit.Element()), (std::vector<std::string>{"es|Hola|1", "en|typed|0"}));
}

TEST_F(DescriptionEditorTest, NewEntriesHoldTheirIdAndAnEmptyDescriptionAsCData) {
  // es is the document's default and gets 1; en gets an empty Default element, which Entries shows
  // as a blank.
  DescriptionEditor& edit = open("empty");
  EXPECT_EQ(
      edit.Element().selectSingleNode("Languages").xml(),
      "<Languages><Language><LanguageId><![CDATA[es]]></LanguageId><Description><![CDATA[]]></Description>"
      "<Default>1</Default></Language><Language><LanguageId><![CDATA[en]]></LanguageId>"
      "<Description><![CDATA[]]></Description><Default/></Language></Languages>");
}

TEST_F(DescriptionEditorTest, EachLanguageKeepsWhatWasTypedInIt) {
  DescriptionEditor& edit = open("stale-fr");
  edit.LanguageChanged();  // the dialog shows the selected language once more after loading
  controls.SetText("Hola de nuevo");
  controls.SelectLanguage(1);
  EXPECT_EQ(edit.CurrentLanguage(), "en");
  EXPECT_EQ(controls.text, "");
  controls.SetText("Hello");
  controls.SelectLanguage(0);
  EXPECT_EQ(controls.text, "Hola de nuevo");
  EXPECT_EQ(Entries(edit.Element()),
            (std::vector<std::string>{"fr|Texte|0", "es|Hola de nuevo|1", "en|Hello|"}));
}

TEST_F(DescriptionEditorTest, SetAsDefaultLeavesOneDefaultAndOneFlag) {
  DescriptionEditor& edit = open("extra-de");
  // Row 1 is en, since de has no row. The element starts with es and de both marked, and setting
  // en clears both.
  controls.SelectLanguage(1);
  edit.SetDefaultForDisplay();
  EXPECT_EQ(Entries(edit.Element()), (std::vector<std::string>{"es|Hola|0", "de|Hallo|0", "en||1"}));
  EXPECT_EQ(controls.flags, (std::vector<bool>{false, true}));
}

TEST_F(DescriptionEditorTest, OkHandsTheTextsBackAndTheOpenersElementStaysAsItWas) {
  const xml::Node opened = element("own-en");
  const std::string before = opened.xml();
  DescriptionEditor& edit = open("own-en");
  controls.SetText("Good morning");
  controls.SelectLanguage(0);
  controls.text = "Buenos días";  // shown but not yet stored: OK stores it
  const xml::Node edited = edit.Accept();
  EXPECT_EQ(Entries(edited), (std::vector<std::string>{"es|Buenos días|0", "en|Good morning|1"}));
  EXPECT_EQ(opened.xml(), before);
  // The caller gets an element outside any tree and has to put it in place itself.
  EXPECT_FALSE(edited.parentNode());
}

TEST_F(DescriptionEditorTest, CancelLeavesTheOpenersElementByteIdentical) {
  const xml::Node opened = element("stale-fr");
  const std::string before = opened.xml();
  DescriptionEditor& edit = open("stale-fr");
  controls.SetText("cambiado");
  edit.SetDefaultForDisplay();
  editor.reset();  // Cancel drops the editor and its copy
  EXPECT_EQ(opened.xml(), before);
}

TEST_F(DescriptionEditorTest, WithoutDocumentLanguagesTypedTextIsNotStored) {
  const std::string before = element("empty").xml();
  DescriptionEditor& edit = open("empty", "none");
  // No language is current, so there is no entry to take the text.
  controls.SetText("lost");
  EXPECT_EQ(edit.Accept().xml(), before);
}

TEST_F(DescriptionEditorTest, FailuresCarryTheEditorsLocations) {
  DescriptionEditor& edit = open("en-no-text");
  EXPECT_COM_ERROR(controls.SelectLanguage(1), com::kObjectNotSet,
                   " frmEditText.GetDescriptionInLanguage() ");
  // A failure halfway through a language change must not leave the editor in its loading state.
  EXPECT_FALSE(edit.Loading());
  // The language was switched to one without a description: OK cannot store and reports it.
  EXPECT_COM_ERROR(edit.Accept(), com::kObjectNotSet,
                   " frmEditText.SetDescriptionInLanguage()  frmEditText.SaveDescriptionData() ");

  // Not through open(), which calls Load itself; here Load has to run inside the check that
  // expects its error. The assignment destroys the first editor, so edit must not be used below.
  editor =
      std::make_unique<DescriptionEditor>("frmEditText", controls, element("no-block"), languages("es-en"));
  controls.editor = editor.get();
  EXPECT_COM_ERROR(editor->Load(), com::kObjectNotSet, " frmEditText.MergeLanguages() ");
  EXPECT_FALSE(editor->Loading());
}

}  // namespace
