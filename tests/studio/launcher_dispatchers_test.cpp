/*
 * Tests how the dispatcher catalogue lists, finds and creates entries. The fixture loads a
 * catalogue from a fixture file and hands its root element to cLauncherDispatchers; from there,
 * entries come back either as a list filtered by kind or singly by type and interface type. Each
 * entry reads its values from its XML element when asked, so a faulty element shows up only in the
 * read that needs it. Listing skips and logs such an entry, while a direct read raises the error
 * to the caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cLauncherDispatcher.h"
#include "cLauncherDispatchers.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

class LauncherDispatchers : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    // The base set-up runs first, as the tests rely on what it provides, such as the logger and ui
    // they inspect. If the assertion on the load fails, googletest does not run the test body.
    StudioHome::SetUp();
    ASSERT_TRUE(dom.load(testkit::Fixture("studio/dispatchers/Dispatchers.xml")));
    catalogue.SetLauncherDispatchersXML(dom.documentElement());
  }

  // The descriptions of the listed entries, in list order.
  std::vector<std::string> listed(const std::string& filter) {
    std::vector<std::string> out;
    for (const auto& entry : catalogue.GetLauncherDispatchersAsCollection(filter))
      out.push_back(entry->GetDescription());
    return out;
  }

  xml::Document dom;
  cLauncherDispatchers catalogue;
};

// The name serves as the suffix of the test name and as the printed form of the case.
struct FilterCase {
  const char* name;
  std::string filter;
  std::vector<std::string> listed;
};

// Googletest finds this by argument type and uses it in messages; without it the struct would be
// shown as raw bytes.
void PrintTo(const FilterCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Has to stay above kFilterCases, which copies it: globals in one source file are initialised in
// the order they are written. The unreadable entry is left out on purpose.
const std::vector<std::string> kEveryReadableEntry = {"mail",   "zero",   "start",    "call-1",
                                                      "return", "call-2", "call-case"};

// An entry can be offered for several kinds: mail and zero appear under three filters, but not
// under FinalActivity. A filter the catalogue does not know, such as Subprocess, acts like no
// filter and does not give an empty list.
const FilterCase kFilterCases[] = {
    {"NoFilter", "", kEveryReadableEntry},
    {"InitialActivity", "Initial_Activity", {"mail", "zero", "start", "call-2"}},
    {"Activity", "Activity", {"mail", "zero", "call-1", "call-2", "call-case"}},
    {"ExternalProcess", "External_Process", {"mail", "zero", "call-2"}},
    {"FinalActivity", "FinalActivity", {"return"}},
    {"KindOutsideTheTable", "Subprocess", kEveryReadableEntry},
};

class CatalogueFilter : public LauncherDispatchers, public testing::WithParamInterface<FilterCase> {};

// Every filter also meets the entry whose `Activity` is empty: it is left out and logged, once
// for the file and once for the console, and the list is still made.
TEST_P(CatalogueFilter, ListsTheOfferedEntriesAndSkipsTheUnreadableOne) {
  EXPECT_EQ(listed(GetParam().filter), GetParam().listed);
  ASSERT_EQ(logger.calls.size(), 2u);
  // Both records must carry the same details: the type mismatch, the entry's type and interface,
  // and a source that ends with the listing method. Only the end is compared, so text in front of
  // it does not matter.
  for (const studio_test::LogCall& call : logger.calls) {
    EXPECT_EQ(call.number, com::kTypeMismatch);
    EXPECT_NE(call.description.find("\"Broken\" of interface \"Any\""), std::string::npos)
        << call.description;
    EXPECT_TRUE(testkit::EndsWith(call.source, " cLauncherDispatchers.GetLauncherDispatchersAsCollection() "))
        << call.source;
  }
  // The skipped entry goes to the log alone; the user is shown no message.
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Filters, CatalogueFilter, testing::ValuesIn(kFilterCases),
                         [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

struct KeyCase {
  const char* name;
  std::string type;
  std::string interfaceType;
  std::string found;  // the entry's description, "" for none
};

void PrintTo(const KeyCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Neither case nor blanks are evened out, so "call" and "Start " find nothing. The key with quotes
// would match anything if it were pasted into an XPath condition, since '1'='1' is true; finding
// nothing shows that it is compared as plain text.
const KeyCase kKeyCases[] = {
    {"Exact", "Start", "Initial", "start"},      {"FirstOfTwo", "Call", "Ordinary", "call-1"},
    {"OtherLetterCase", "call", "Ordinary", ""}, {"OnlyTheTypeMatches", "Call", "Any", ""},
    {"TrailingBlank", "Start ", "Initial", ""},  {"QuoteInTheKey", "Start' or '1'='1", "Initial", ""},
};

class CatalogueKeys : public LauncherDispatchers, public testing::WithParamInterface<KeyCase> {};

TEST_P(CatalogueKeys, MatchBothTextsExactlyAndAnswerTheFirst) {
  const KeyCase& key = GetParam();
  // Both calls must agree: when Exist answers false, Get returns a null pointer, hence the check
  // before GetDescription.
  EXPECT_EQ(catalogue.ExistLauncherDispatcher(key.type, key.interfaceType), !key.found.empty());
  const auto entry = catalogue.GetLauncherDispatcher(key.type, key.interfaceType);
  EXPECT_EQ(entry ? entry->GetDescription() : "", key.found);
}

INSTANTIATE_TEST_SUITE_P(Keys, CatalogueKeys, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(LauncherDispatchers, AnEntryReadsItsOwnElement) {
  const auto entry = catalogue.GetLauncherDispatcher("Mail", "Any");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->GetAppId(), 7);
  EXPECT_EQ(entry->GetExeName(), "MailDispatcher");
  EXPECT_EQ(entry->GetFunction(), 1);
  EXPECT_EQ(entry->GetActivity(), 0);
  EXPECT_EQ(entry->GetPath(), "/opt/plugins/mail");
  EXPECT_EQ(entry->GetType(), "Mail");
  EXPECT_EQ(entry->GetInterfaceType(), "Any");
  // Mail is the first Dispatcher in the fixture, so the first match of the path must be the node
  // this entry holds.
  EXPECT_EQ(entry->GetXMLNode(), dom.documentElement().selectSingleNode("Dispatcher"));
  // A missing element fails the read that needs it; a broken code fails only its own read.
  EXPECT_COM_ERROR(catalogue.GetLauncherDispatcher("Zero", "Any")->GetExeName(), com::kObjectNotSet,
                   " cLauncherDispatcher.GetExeName() ");
  // The entry that listing skips can still be found by its key, because the lookup does not need
  // Activity.
  EXPECT_COM_ERROR(catalogue.GetLauncherDispatcher("Broken", "Any")->GetActivity(), com::kTypeMismatch,
                   " cLauncherDispatcher.GetActivity() ");
}

TEST_F(LauncherDispatchers, AnEmptyCatalogueOffersNothingAndNoCatalogueFails) {
  xml::Document empty;
  ASSERT_TRUE(empty.load(testkit::Fixture("studio/dispatchers/Empty.xml")));
  catalogue.SetLauncherDispatchersXML(empty.documentElement());
  EXPECT_TRUE(listed("").empty());
  EXPECT_FALSE(catalogue.ExistLauncherDispatcher("Mail", "Any"));

  // Setting a null node is accepted; the error comes with the first listing. It reaches the caller
  // and is not logged, unlike a single unreadable entry.
  catalogue.SetLauncherDispatchersXML(xml::Node());
  EXPECT_COM_ERROR(catalogue.GetLauncherDispatchersAsCollection(""), com::kObjectNotSet,
                   " cLauncherDispatchers.GetLauncherDispatchersAsCollection() ");
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(LauncherDispatchers, CreateStartsFromTheShippedTemplate) {
  cLauncherDispatcher made;
  const xml::Node entry = made.Create();
  EXPECT_EQ(entry.nodeName(), "Dispatcher");
  // Create returns the new element and also keeps it, so the getters below read the same node.
  EXPECT_EQ(made.GetXMLNode(), entry);
  EXPECT_EQ(made.GetAppId(), 0);
  EXPECT_EQ(made.GetFunction(), 0);
  EXPECT_EQ(made.GetActivity(), 0);
  EXPECT_EQ(made.GetType(), "");
}

}  // namespace
