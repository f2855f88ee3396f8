/*
 * Checks which entries of a preferences catalogue are offered for a filter or an entity kind, and
 * which single entry a pair of keys finds. Entries are compared by their position among their
 * siblings, so the expected values are short lists of numbers that depend on the order of the
 * fixture: moving an entry there changes them. The table-driven tests read fixtures, and the test
 * of bad activity codes builds its own document, where an error handler collects what was skipped.
 */
#include "catalogue_offers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.h"

namespace {

// The root of a catalogue fixture; the handle keeps its document alive.
xml::Node LoadCatalogue(const std::string& name) {
  // EXPECT is used because the ASSERT macros return without a value and cannot stand in a function
  // that returns a node.
  xml::Document dom;
  EXPECT_TRUE(dom.load(testkit::Fixture("prefs/catalogues/" + name)));
  return dom.documentElement();
}

// The positions of `entries` among the children of their catalogue.
std::vector<int> Positions(const std::vector<xml::Node>& entries) {
  std::vector<int> positions;
  for (const xml::Node& entry : entries) {
    // Counts the siblings before the entry, so the first child is at 0 and one with two before it
    // is at 2.
    int at = 0;
    for (xml::Node n = entry.previousSibling(); n; n = n.previousSibling()) ++at;
    positions.push_back(at);
  }
  return positions;
}

struct OfferCase {
  const char* name;
  std::string filter;
  std::vector<int>
      offered;  // positions in the fixture: 0 no Activity, 1-4 codes 1-4, 5 code 0, 6 no Activity
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of a dump
// of its bytes.
void PrintTo(const OfferCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class DispatcherOffers : public testing::TestWithParam<OfferCase> {};

// Fails the test when an entry is skipped.
void NoneSkipped(const xml::Node& entry, const com::ComError& error) {
  ADD_FAILURE() << "skipped " << entry.xml() << ": " << error.description();
}

TEST_P(DispatcherOffers, FollowTheActivityCodes) {
  const xml::Node catalogue = LoadCatalogue("Dispatchers.xml");
  EXPECT_EQ(Positions(prefs::DispatchersOffered(catalogue, GetParam().filter, NoneSkipped)),
            GetParam().offered);
}

// An entry with code 0 or no Activity goes with the first three filters but not with
// FinalActivity, which offers its own entry alone. An empty or unknown filter offers all seven,
// and a known name in other case counts as unknown.
INSTANTIATE_TEST_SUITE_P(Filters, DispatcherOffers,
                         testing::Values(OfferCase{"InitialActivity", "Initial_Activity", {0, 1, 5, 6}},
                                         OfferCase{"Activity", "Activity", {0, 2, 5, 6}},
                                         OfferCase{"ExternalProcess", "External_Process", {0, 3, 5, 6}},
                                         OfferCase{"FinalActivity", "FinalActivity", {4}},
                                         OfferCase{"NoFilter", "", {0, 1, 2, 3, 4, 5, 6}},
                                         OfferCase{"UnknownKind", "Subprocess", {0, 1, 2, 3, 4, 5, 6}},
                                         OfferCase{"OtherCase", "finalactivity", {0, 1, 2, 3, 4, 5, 6}}),
                         [](const testing::TestParamInfo<OfferCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(DispatcherOffers, FilterNamesMapToTheirCodes) {
  EXPECT_EQ(prefs::ActivityCodeOf("Initial_Activity"), prefs::kInitialActivityCode);
  EXPECT_EQ(prefs::ActivityCodeOf("Activity"), prefs::kActivityCode);
  EXPECT_EQ(prefs::ActivityCodeOf("External_Process"), prefs::kExternalProcessCode);
  EXPECT_EQ(prefs::ActivityCodeOf("FinalActivity"), prefs::kFinalActivityCode);
  // With a space for the underscore the name is not known, and the result is the fallback code
  // rather than an error.
  EXPECT_EQ(prefs::ActivityCodeOf("Initial Activity"), prefs::kEveryActivityButFinal);
}

TEST(DispatcherOffers, AnEntryWhoseCodeIsNoNumberIsSkippedAndTheOthersStay) {
  xml::Document dom;
  // The elements follow each other without white space, so no text node can shift the positions
  // checked below.
  ASSERT_TRUE(
      dom.loadXML("<C><Dispatcher><Activity>two</Activity></Dispatcher>"
                  "<Dispatcher><Activity>2</Activity></Dispatcher>"
                  "<Dispatcher><Activity/></Dispatcher>"
                  "<Dispatcher><Activity> </Activity></Dispatcher>"
                  "<Dispatcher/>"
                  "<Dispatcher><Activity>99999999999</Activity></Dispatcher></C>"));
  std::vector<int> skipped;
  std::vector<int32_t> numbers;
  const std::vector<xml::Node> offered = prefs::DispatchersOffered(
      dom.documentElement(), "Activity", [&](const xml::Node& entry, const com::ComError& error) {
        skipped.push_back(Positions({entry}).front());
        numbers.push_back(error.number());
      });
  // Entry 4 has no Activity element at all and is offered, while entry 2 has an empty one and is
  // skipped. Entry 4 also comes after three skipped ones, so an error does not end the walk.
  EXPECT_EQ(Positions(offered), (std::vector<int>{1, 4}));
  EXPECT_EQ(skipped, (std::vector<int>{0, 2, 3, 5}));
  // "two", the empty element and the blank are no numbers; 99999999999 is one, but too large, and
  // is told apart as an overflow.
  EXPECT_EQ(numbers, (std::vector<int32_t>{com::kTypeMismatch, com::kTypeMismatch, com::kTypeMismatch,
                                           com::kOverflow}));
}

struct KeyCase {
  const char* name;
  std::string type;
  std::string interfaceType;
  int found;  // position, -1 for none
};

void PrintTo(const KeyCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class DispatcherKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DispatcherKeys, MatchBothTextsExactlyAndTakeTheFirst) {
  // The root is a temporary that is gone after this statement; the entry found has to keep the
  // document alive by itself.
  xml::Node entry =
      prefs::FindDispatcher(LoadCatalogue("Dispatchers.xml"), GetParam().type, GetParam().interfaceType);
  if (GetParam().found < 0) {
    EXPECT_FALSE(entry);
    return;
  }
  // Ends the test when nothing was found, so that no position is taken of an empty node.
  ASSERT_TRUE(entry);
  EXPECT_EQ(Positions({entry}), std::vector<int>{GetParam().found});
}

// Both texts have to match as they stand: a trailing blank is not trimmed and case counts. The
// apostrophe case guards a lookup that would break if the text were placed between single quotes
// in a query.
INSTANTIATE_TEST_SUITE_P(Keys, DispatcherKeys,
                         testing::Values(KeyCase{"Exact", "Launch", "External", 3},
                                         KeyCase{"FirstOfTwo", "Call", "Ordinary", 2},
                                         KeyCase{"Apostrophe", "O'Brien", "Zero", 5},
                                         KeyCase{"OtherCase", "launch", "External", -1},
                                         KeyCase{"OnlyTypeMatches", "Launch", "Final", -1},
                                         KeyCase{"Blank", "Launch ", "External", -1}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           return std::string(info.param.name);
                         });

struct EntityCase {
  const char* name;
  std::string kind;
  std::vector<int> offered;
};

void PrintTo(const EntityCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ExtendedPropertyOffers : public testing::TestWithParam<EntityCase> {};

TEST_P(ExtendedPropertyOffers, MatchTheEntityKindExactly) {
  const xml::Node catalogue = LoadCatalogue("ExtendedProperties.xml");
  EXPECT_EQ(Positions(prefs::ExtendedPropertiesOffered(catalogue, GetParam().kind)), GetParam().offered);
}

// One entry can serve several kinds: position 2 answers to Attribute, BusinessProcess and
// Subprocess. FinalActivity gets nothing although Activity has an entry, so part of a name is no
// match. An empty kind offers nothing, unlike the empty filter of the dispatchers, which offers
// everything.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExtendedPropertyOffers,
    testing::Values(EntityCase{"State", "State", {0}}, EntityCase{"LowerCaseState", "state", {1}},
                    EntityCase{"Attribute", "Attribute", {2}},
                    EntityCase{"BusinessProcess", "BusinessProcess", {2}},
                    EntityCase{"Subprocess", "Subprocess", {2}}, EntityCase{"ActivityKind", "Activity", {0}},
                    EntityCase{"FinalActivity", "FinalActivity", {}}, EntityCase{"NoKind", "", {}}),
    [](const testing::TestParamInfo<EntityCase>& info) { return std::string(info.param.name); });

// The pair Owner and Grid finds position 2, and changing only the case of the second text finds
// nothing.
TEST(ExtendedPropertyKeys, MatchBothTextsExactly) {
  const xml::Node catalogue = LoadCatalogue("ExtendedProperties.xml");
  EXPECT_EQ(Positions({prefs::FindExtendedProperty(catalogue, "Owner", "Grid")}), std::vector<int>{2});
  EXPECT_FALSE(prefs::FindExtendedProperty(catalogue, "Owner", "grid"));
  EXPECT_FALSE(prefs::FindExtendedProperty(catalogue, "Sla", "Text"));
}

}  // namespace
