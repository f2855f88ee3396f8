/*
 * Exercises LanguageList, which reads the entries of a Languages element and writes each change
 * back to that same element. The tests build the element from pairs of id and Default text, change
 * the list by index, and then compare two views: Ids and DefaultIndex show what the list believes,
 * Stored and StoredDefaults what the XML holds. Both have to agree after each addition, deletion
 * or change of default. Refused calls are checked as well, either by a false result or by an error
 * number with its source text.
 */
#include "language_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::LanguageKey;
using VireoStudio::LanguageList;

// A `Languages` element of the given entries (id and `Default` text), each with a description.
xml::Node Languages(const std::vector<std::pair<std::string, std::string>>& entries) {
  // The id sits in CDATA, so quotes and markup characters in it need no escaping; the Default text
  // goes in raw and must be plain.
  std::string text = "<Languages>";
  for (const auto& [id, isDefault] : entries)
    text += "<Language><LanguageId><![CDATA[" + id + "]]></LanguageId><Description>d " + id +
            "</Description><Default>" + isDefault + "</Default></Language>";
  xml::Document document;
  // A fatal assertion is not possible in a function that returns a value, so a failed load is only
  // recorded here.
  EXPECT_TRUE(document.loadXML(text + "</Languages>"));
  // The document variable ends with this call while the tests go on using the element, so they
  // rely on the node keeping its tree alive.
  return document.documentElement();
}

std::vector<std::string> Ids(const LanguageList& list) {
  std::vector<std::string> ids;
  for (const LanguageList::Entry& entry : list.Entries()) ids.push_back(entry.id);
  return ids;
}

// The ids the element itself holds and those it marks with `Default` "1", in order.
std::vector<std::string> Stored(const xml::Node& languages, const char* which = "Language") {
  std::vector<std::string> ids;
  for (const xml::Node& id : languages.selectNodes(std::string(which) + "/LanguageId"))
    ids.push_back(id.text());
  return ids;
}
// The XPath compares the text exactly, so an entry whose Default is " 1" is not found here,
// although LanguageList counts it as marked when loading.
std::vector<std::string> StoredDefaults(const xml::Node& languages) {
  return Stored(languages, "Language[Default='1']");
}

// Capitals reach beyond ASCII, as the Spanish and Greek names show. The literals with the byte FF
// are split because a hex escape swallows each hex digit after it, and the letter b is one.
TEST(LanguageKey, CapitalsEveryLetterAndKeepsTheRest) {
  EXPECT_EQ(LanguageKey("English"), "ENGLISH");
  EXPECT_EQ(LanguageKey("Español"), "ESPAÑOL");
  EXPECT_EQ(LanguageKey("ελληνικά"), "ΕΛΛΗΝΙΚΆ");
  EXPECT_EQ(LanguageKey("pt-br 2'x"), "PT-BR 2'X");
  // A byte that starts no character stays as it is.
  EXPECT_EQ(LanguageKey(std::string("a\xFF"
                                    "b")),
            std::string("A\xFF"
                        "B"));
}

TEST(LanguageList, LoadsTheEntriesInOrderAndTheFirstMarkedAsDefault) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    std::optional<size_t> isDefault;
  };
  // Each case gives the Default texts of two entries and the index expected from them; nullopt
  // means that no language is the default.
  const std::vector<Case> cases = {
      {{{"English", "0"}, {"Spanish", "1"}}, 1},
      {{{"English", " 1 "}, {"Spanish", "0"}}, 0},  // the number in the text counts
      {{{"English", "0"}, {"Spanish", "0"}}, std::nullopt},
      {{{"English", "yes"}, {"Spanish", ""}}, std::nullopt},  // no number marks nothing
      {{{"English", "1"}, {"Spanish", "1"}}, 0},              // two marked: the first
  };
  for (const Case& c : cases) {
    const LanguageList list(Languages(c.entries));
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"English", "Spanish"}));
    EXPECT_EQ(list.Entries()[1].key, "SPANISH");
    EXPECT_EQ(list.DefaultIndex(), c.isDefault) << c.entries[0].second << "/" << c.entries[1].second;
  }
}

// Both elements are required: an id without Default is refused just like a Default without id. The
// error already comes out of the constructor, so no half-loaded list is left behind.
TEST(LanguageList, AnEntryWithoutIdOrDefaultIsRefused) {
  for (const char* entry : {"<Language><Default>1</Default></Language>",
                            "<Language><LanguageId>English</LanguageId></Language>"}) {
    xml::Document document;
    ASSERT_TRUE(document.loadXML(std::string("<Languages>") + entry + "</Languages>"));
    EXPECT_COM_ERROR(LanguageList list(document.documentElement()), 91, " LanguageList.Load() ");
  }
}

TEST(LanguageList, AddsANewNameAsTypedAndRefusesBlankAndListedOnes) {
  const xml::Node languages = Languages({{"English", "1"}, {"Español", "0"}});
  LanguageList list(languages);
  // Names are compared without regard to case, also for letters such as Ñ, and a name of blanks
  // only counts as empty.
  for (const char* refused : {"english", "ENGLISH", "ESPAÑOL", "", "   "})
    EXPECT_FALSE(list.Add(refused)) << refused;
  EXPECT_TRUE(list.Add("O'Neil"));
  // The leading blank is kept as typed, both in the list and in the XML.
  EXPECT_TRUE(list.Add(" French"));
  EXPECT_FALSE(list.Add("o'neil"));
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"English", "Español", "O'Neil", " French"}));
  EXPECT_EQ(Stored(languages), Ids(list));
  // Additions go to the end with Default "0", so the index of the default does not move.
  EXPECT_EQ(list.DefaultIndex(), 0u);
  // The new entry: its id in one CDATA section and Default "0", nothing else.
  EXPECT_EQ(languages.lastChild().xml(),
            "<Language><LanguageId><![CDATA[ French]]></LanguageId><Default>0</Default></Language>");
}

TEST(LanguageList, DeletingKeepsOneLanguageAndTheDefaultOnlyWhenAnotherGoes) {
  const xml::Node languages = Languages({{"English", "0"}, {"Spanish", "0"}, {"German", "1"}});
  LanguageList list(languages);
  list.Delete(0);
  // German was at index 2; with English gone it moves to 1 and stays the default.
  EXPECT_EQ(list.DefaultIndex(), 1u);
  EXPECT_EQ(Stored(languages), (std::vector<std::string>{"Spanish", "German"}));
  list.Delete(1);
  // Deleting the default itself leaves none; the remaining Spanish is not promoted.
  EXPECT_EQ(list.DefaultIndex(), std::nullopt);
  EXPECT_EQ(Stored(languages), std::vector<std::string>{"Spanish"});
  EXPECT_FALSE(list.CanDelete());
  EXPECT_COM_ERROR(list.Delete(0), 5, " LanguageList.Delete() ");
  // With one entry left, index 1 breaks both rules, and 9 rather than 5 shows that the bad index
  // takes precedence over the ban on deleting the last language.
  EXPECT_COM_ERROR(list.Delete(1), 9, " LanguageList.Delete() ");
  EXPECT_EQ(Stored(languages), std::vector<std::string>{"Spanish"});
}

TEST(LanguageList, SettingTheDefaultLeavesExactlyOneMarked) {
  const xml::Node languages = Languages({{"English", "1"}, {"Spanish", "0"}, {"German", " 1"}});
  LanguageList list(languages);
  list.SetAsDefault(1);
  EXPECT_EQ(list.DefaultIndex(), 1u);
  EXPECT_EQ(StoredDefaults(languages), std::vector<std::string>{"Spanish"});
  // German came in as " 1" and must be rewritten to "0" along with English; had it been left
  // alone, only one entry would match.
  EXPECT_EQ(languages.selectNodes("Language[Default='0']").size(), 2u);
  // Marking the default again keeps it; a new entry can be marked; other parts stay.
  list.SetAsDefault(1);
  EXPECT_EQ(StoredDefaults(languages), std::vector<std::string>{"Spanish"});
  ASSERT_TRUE(list.Add("French"));
  // French was appended as the fourth entry and so has index 3, which makes 4 the first index out
  // of range.
  list.SetAsDefault(3);
  EXPECT_EQ(StoredDefaults(languages), std::vector<std::string>{"French"});
  // XPath counts from 1, so Language[2] is Spanish, the entry with index 1.
  EXPECT_EQ(languages.selectSingleNode("Language[2]/Description").text(), "d Spanish");
  EXPECT_COM_ERROR(list.SetAsDefault(4), 9, " LanguageList.SetAsDefault() ");
}

// Two entries share the key ENGLISH, so a change has to find its element by position; a search by
// key could hit the wrong one. The apostrophe in the last id would also end a single-quoted XPath
// text too early. Deleting index 0 moves the default from 2 to 1.
TEST(LanguageList, IdsThatCollideInCaseStayEntriesOfTheirOwn) {
  const xml::Node languages = Languages({{"English", "1"}, {"english", "0"}, {"it's", "0"}});
  LanguageList list(languages);
  EXPECT_EQ(list.Entries()[0].key, list.Entries()[1].key);
  list.SetAsDefault(2);
  list.Delete(0);
  EXPECT_EQ(Stored(languages), (std::vector<std::string>{"english", "it's"}));
  EXPECT_EQ(StoredDefaults(languages), std::vector<std::string>{"it's"});
  EXPECT_EQ(list.DefaultIndex(), 1u);
}

}  // namespace
