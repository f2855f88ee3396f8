#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

#include "documentation_panel_home.h"
#include "xml/changes.h"

namespace {

using studio_test::DocumentLanguages;
using studio_test::Entry;
using studio_test::PlainOf;
using Texts = std::vector<std::string>;

const std::string kEnglishSpanishPortuguese =
    DocumentLanguages({{"English", "1"}, {"Spanish", "0"}, {"Portuguese", "0"}});

class DocumentationPanel : public studio_test::DocumentationPanelHome {};

struct MergeCase {
  const char* name;
  std::string block;
  std::string languages;
  const char* shown;  // the language shown and written to
  Texts ids;          // the block's languages after the first typed character
  Texts defaults;
};

// The block takes the document's languages it lacks, in document order, and the languages the
// document lacks stay; the element's default is shown, else the document's, which then becomes
// the element's. None of it reaches the block before the user types.
TEST_F(DocumentationPanel, TheBlockTakesTheDocumentsLanguagesWhenTheUserTypes) {
  const MergeCase cases[] = {
      {"lacking languages",
       "<Documentation><Languages>" + Entry("Spanish", "1") + Entry("German", "0") +
           "</Languages></Documentation>",
       kEnglishSpanishPortuguese,
       "Spanish",
       {"Spanish", "German", "English", "Portuguese"},
       {"1", "0", "0", "0"}},
      {"no default",
       "<Documentation><Languages>" + Entry("Spanish", "0") + "</Languages></Documentation>",
       kEnglishSpanishPortuguese,
       "English",
       {"Spanish", "English", "Portuguese"},
       {"0", "1", "0"}},
      {"removed default",
       "<Documentation><Languages>" + Entry("German", "1") + Entry("Spanish", "0") +
           "</Languages></Documentation>",
       kEnglishSpanishPortuguese,
       "English",
       {"German", "Spanish", "English", "Portuguese"},
       {"0", "0", "1", "0"}},
      {"entry without Default and Description, document without default",
       "<Documentation><Languages><Language><LanguageId>Spanish</LanguageId></Language></Languages>"
       "</Documentation>",
       DocumentLanguages({{"English", "0"}, {"Spanish", "0"}}),
       "English",
       {"Spanish", "English"},
       {"0", "1"}},
      {"no Languages at all",
       "<Documentation/>",
       kEnglishSpanishPortuguese,
       "English",
       {"English", "Spanish", "Portuguese"},
       {"1", "0", "0"}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewPanel();
    Load(c.block, c.languages);
    const std::string before = documentation.xml();
    EXPECT_EQ(shown().currentText().toStdString(), c.shown);
    EXPECT_EQ(shown().count(), xml::Node(languages).selectNodes("Language").size());
    EXPECT_EQ(documentation.xml(), before);
    EXPECT_FALSE(panel->Changed());
    type("x");
    EXPECT_EQ(part("LanguageId"), c.ids);
    EXPECT_EQ(part("Default"), c.defaults);
    EXPECT_EQ(PlainOf(stored(c.shown)), "x");
    EXPECT_TRUE(panel->Changed());
  }
}

TEST_F(DocumentationPanel, ViewingSwitchingAndMovingOnWriteNothing) {
  const std::string first = "<Documentation><Languages>" + Entry("English", "1", "Plain words") +
                            Entry("Spanish", "0", "{\\rtf1\\ansi caf\\'e9 \\u8364?}") +
                            "</Languages></Documentation>";
  Load(first, DocumentLanguages({{"English", "1"}, {"Spanish", "0"}}), -1, 5);
  const std::string before = doc.documentElement().xml();
  // The block shown again, as every click on its element shows it: neither that nor what
  // follows is a change of the document that its undo history would note.
  const xml::ChangeRecorder recorder(doc);
  int32_t netId = -1, subNetId = 5;
  xml::Node none;
  panel->LoadLanguages(documentation, languages, netId, subNetId, none);
  // A description held as plain text shows as that text; RTF escapes show their characters.
  EXPECT_EQ(box().toPlainText(), "Plain words");
  shown().setCurrentIndex(1);
  EXPECT_EQ(box().toPlainText(), "caf\u00e9 \u20ac");
  shown().setCurrentIndex(0);
  select(0, 5);
  tool("ID_Copy").trigger();
  panel->findChild<QLineEdit*>("ID_FindWhat")->setText("words");
  tool("ID_Find").trigger();
  EXPECT_EQ(recorder.mark(), 0u);
  xml::Node other = doc.documentElement();
  Load(first, DocumentLanguages({{"English", "1"}, {"Spanish", "0"}}), -1, 5);
  EXPECT_EQ(other.xml(), before);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(panel->Changed());
}

TEST_F(DocumentationPanel, MalformedRtfShowsWithoutFailing) {
  const char* const texts[] = {
      "{\\rtf1 unclosed",          "{\\rtf1\\ansi \\'zz}", "{\\rtf1 {{{{{{",       "{\\rtf",
      "{\\rtf1\\u99999999999? x}", "{\\rtf1 }}}}} tail",   "{\\rtf1\\fonttbl{\\f0"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ui.messages.clear();
    Load("<Documentation><Languages>" + Entry("English", "1", text) + "</Languages></Documentation>",
         DocumentLanguages({{"English", "1"}}));
    EXPECT_TRUE(ui.messages.empty());
    type("y");
    EXPECT_TRUE(box().toPlainText().endsWith("y"));
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(DocumentationPanel, RtfWrittenByThePanelReloadsByteForByte) {
  const std::string block =
      "<Documentation><Languages>" + Entry("English", "1") + "</Languages></Documentation>";
  Load(block, DocumentLanguages({{"English", "1"}}));
  type("Bold and plain \u00e9\u20ac");
  select(0, 4);
  tool("ID_Bold").trigger();
  tool("ID_ColorRed").trigger();
  const std::string written = stored("English");
  ASSERT_EQ(written.rfind("{\\rtf", 0), 0u);
  xml::Node element = documentation;
  xml::Node none;
  int32_t noNet = -1;
  panel->LoadLanguages(element, languages, noNet, noNet, none);
  EXPECT_EQ(rtf::DocumentToRtf(*box().document()), written);
  EXPECT_EQ(stored("English"), written);
}

struct TwinCase {
  const char* name;
  int32_t netId;
  int32_t subNetId;
  Texts raised;
};

TEST_F(DocumentationPanel, EachWriteOfARefinedActivityOrANetRaisesItsTwinOnce) {
  const TwinCase cases[] = {
      {"refined activity", -1, 5, {"SubNet 5", "SubNet 5"}},
      {"net", 3, -1, {"Entity 3", "Entity 3"}},
      {"attribute", -1, -1, {}},
  };
  for (const TwinCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewPanel();
    Load("<Documentation><Languages/></Documentation>",
         DocumentLanguages({{"English", "1"}, {"Spanish", "0"}}), c.netId, c.subNetId);
    type("a");
    type("b");
    EXPECT_EQ(events, c.raised);
    if (!copies.empty()) {
      EXPECT_EQ(copies.back().selectSingleNode("Languages").xml(),
                documentation.selectSingleNode("Languages").xml());
    }
  }
}

// An extended page holds a documentation of its own: its writes stay there and raise no twin.
TEST_F(DocumentationPanel, ExtendedPagesAreTabsWithTheirOwnBlocks) {
  Load("<Documentation><Languages/></Documentation>", DocumentLanguages({{"English", "1"}}), -1, 5,
       "<ExtendedDocumentation><Page><Name>Risks</Name><Documentation><Languages/></Documentation></Page>"
       "<Languages/></ExtendedDocumentation>");
  auto& tabs = *panel->findChild<QTabBar*>("ssTabDocumentation");
  ASSERT_EQ(tabs.count(), 2);
  EXPECT_EQ(tabs.tabText(0), "Default");
  EXPECT_EQ(tabs.tabText(1), "Risks");
  tabs.setCurrentIndex(1);
  type("risky");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(PlainOf(doc.selectSingleNode("//Page/Documentation/Languages/Language/Description").text()),
            "risky");
  EXPECT_EQ(documentation.xml(), "<Documentation><Languages/></Documentation>");
  tabs.setCurrentIndex(0);
  type("main");
  EXPECT_EQ(events, Texts{"SubNet 5"});
}

TEST_F(DocumentationPanel, TheCaptionNamesTheElementAndAfterALanguagesChangeTheDisplayLanguage) {
  panel->ElementTitle = "Attribute (A1)";
  Load("<Documentation><Languages/></Documentation>", DocumentLanguages({{"en", "0"}, {"es", "1"}}));
  EXPECT_EQ(panel->windowTitle(), "Documentation - Attribute (A1)");
  xml::Document changed;
  ASSERT_TRUE(changed.loadXML(DocumentLanguages({{"en", "0"}, {"es", "1"}, {"it", "0"}})));
  panel->ChangeLanguagesForDocumentation(changed.documentElement());
  EXPECT_EQ(panel->windowTitle(), "Documentation - es - Attribute (A1)");
  EXPECT_EQ(shown().count(), 3);
}

// The languages box and the caption name the languages in the interface language, and follow a
// switch of it at once; the caption keeps the element it names.
TEST_F(DocumentationPanel, AnInterfaceLanguageSwitchRenamesTheLanguagesAndKeepsTheCaptionsElement) {
  panel->ElementTitle = "Attribute (A1)";
  Load("<Documentation><Languages/></Documentation>",
       DocumentLanguages({{"English", "1"}, {"Spanish", "0"}, {"Portuguese", "0"}}));
  panel->ChangeLanguagesForDocumentation(languages);
  const auto items = [&] {
    Texts texts;
    for (int item = 0; item < shown().count(); ++item) texts.push_back(shown().itemText(item).toStdString());
    return texts;
  };
  const struct {
    const char* language;
    const char* caption;
    Texts items;
  } switches[] = {
      {"English", "Documentation - English - Attribute (A1)", {"English", "Spanish", "Portuguese"}},
      {"Spanish", "Documentación - Inglés - Attribute (A1)", {"Inglés", "Español", "Portuguese"}},
      {"English", "Documentation - English - Attribute (A1)", {"English", "Spanish", "Portuguese"}},
  };
  for (const auto& change : switches) {
    SCOPED_TRACE(change.language);
    UseLanguage(change.language, testkit::DataPath("languages"));
    panel->ChangeLanguage();
    EXPECT_EQ(panel->windowTitle().toStdString(), change.caption);
    EXPECT_EQ(items(), change.items);
    EXPECT_EQ(shown().currentIndex(), 0);
  }
  // Writing still goes to the language chosen, by its id.
  type("text");
  EXPECT_EQ(PlainOf(stored("English")), "text");
}

// The toolbar's commands through its real tools, on the text "one two one".
struct ToolCase {
  const char* name;
  std::function<void(studio_test::DocumentationPanelHome&)> act;
  std::function<void(studio_test::DocumentationPanelHome&)> check;
};

TEST_F(DocumentationPanel, TheToolbarFormatsCopiesPastesAndFinds) {
  using Home = studio_test::DocumentationPanelHome;
  const ToolCase cases[] = {
      {"Bold",
       [](Home& h) {
         h.select(0, 3);
         h.tool("ID_Bold").trigger();
       },
       [](Home& h) {
         QTextCursor at(h.box().document());
         at.setPosition(2);
         EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
         EXPECT_TRUE(h.tool("ID_Bold").isChecked());
         EXPECT_NE(h.stored("English").find("\\b"), std::string::npos);
       }},
      {"Copy of nothing",
       [](Home& h) {
         QApplication::clipboard()->setText("kept");
         h.select(2, 2);
         h.tool("ID_Copy").trigger();
       },
       [](Home& h) {
         EXPECT_EQ(QApplication::clipboard()->text(), "kept");
         EXPECT_EQ(h.box().toPlainText(), "one two one");
         EXPECT_FALSE(h.panel->Changed());
       }},
      {"plain Paste",
       [](Home& h) {
         QApplication::clipboard()->setText("pasted ");
         h.select(4, 4);
         h.tool("ID_Paste").trigger();
       },
       [](Home& h) {
         EXPECT_EQ(h.box().toPlainText(), "one pasted two one");
         EXPECT_EQ(PlainOf(h.stored("English")), "one pasted two one");
       }},
      {"colour then Font Color",
       [](Home& h) {
         h.select(0, 3);
         h.tool("ID_ColorRed").trigger();
         h.select(8, 11);
         h.tool("ID_FontColor").trigger();
       },
       [](Home& h) {
         QTextCursor at(h.box().document());
         at.setPosition(10);
         EXPECT_EQ(at.charFormat().foreground().color(), QColor(255, 0, 0));
         at.setPosition(6);
         EXPECT_NE(at.charFormat().foreground().color(), QColor(255, 0, 0));
       }},
      {"9.75 pt shows 10",
       [](Home& h) {
         QTextCursor cursor(h.box().document());
         cursor.setPosition(4);
         cursor.setPosition(7, QTextCursor::KeepAnchor);
         QTextCharFormat size;
         size.setFontPointSize(9.75);
         cursor.mergeCharFormat(size);
         h.select(0, 1);
         h.select(4, 7);
       },
       [](Home& h) { EXPECT_EQ(h.panel->findChild<QComboBox*>("ID_Size")->currentText(), "10"); }},
      {"Find steps",
       [](Home& h) {
         h.select(0, 0);
         h.panel->findChild<QLineEdit*>("ID_FindWhat")->setText("one");
       },
       [](Home& h) {
         const auto start = [&] { return h.box().textCursor().selectionStart(); };
         h.tool("ID_Find").trigger();
         EXPECT_EQ(start(), 0);
         h.tool("ID_Find").trigger();
         EXPECT_EQ(start(), 8);
         h.tool("ID_Find").trigger();
         EXPECT_EQ(start(), 8);
       }},
  };
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewPanel();
    Load("<Documentation><Languages>" + Entry("English", "1", "one two one") + "</Languages></Documentation>",
         DocumentLanguages({{"English", "1"}}));
    c.act(*this);
    c.check(*this);
  }
}

}  // namespace
