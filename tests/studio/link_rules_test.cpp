/*
 * Checks cGraphicRestriction on two levels: which kinds of shape may be joined at all, and whether
 * one more link fits those a net already holds. The first level asks for each ordered pair of
 * kinds and compares the answer with a list of allowed pairs. The second loads a drawn net from a
 * fixture and asks about entities by key, with their kinds passed alongside. A question must leave
 * the net as it was, and a key whose id is no 32-bit number must raise.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cGraphicRestriction.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// Every kind a shape can have, and a kind written in other letter case.
const std::vector<std::string> kKinds = {"Activity",
                                         "Refined_Activity",
                                         "External_Process",
                                         "State",
                                         "Subprocess",
                                         "InputEntity",
                                         "Initial_Activity",
                                         "FinalActivity",
                                         "OutputEntity",
                                         "Note",
                                         "Organizational_Frame",
                                         "FreeEntity",
                                         "TitleEntity",
                                         "state"};

// The only links the kind table lets through.
const std::set<std::pair<std::string, std::string>> kAllowed = {
    {"Activity", "State"},
    {"Activity", "Subprocess"},
    {"Activity", "OutputEntity"},
    {"Refined_Activity", "State"},
    {"Refined_Activity", "Subprocess"},
    {"Refined_Activity", "OutputEntity"},
    {"External_Process", "State"},
    {"External_Process", "Subprocess"},
    {"External_Process", "OutputEntity"},
    {"State", "Activity"},
    {"State", "FinalActivity"},
    {"State", "Refined_Activity"},
    {"State", "External_Process"},
    {"Subprocess", "Activity"},
    {"Subprocess", "FinalActivity"},
    {"Subprocess", "Refined_Activity"},
    {"Subprocess", "External_Process"},
    {"InputEntity", "Activity"},
    {"InputEntity", "FinalActivity"},
    {"InputEntity", "Refined_Activity"},
    {"InputEntity", "External_Process"},
    {"Initial_Activity", "Subprocess"},
};

// Fourteen kinds give 196 ordered pairs, of which 22 are allowed and 174 must be refused. A kind
// added to the rules has to be added to both lists above, or its pairs go untested. The lower-case
// "state" is in no allowed pair, so the comparison has to respect letter case.
TEST(LinkRules, TheKindTableAllowsExactlyItsPairs) {
  const cGraphicRestriction rules;
  for (const std::string& source : kKinds)
    for (const std::string& target : kKinds)
      EXPECT_EQ(rules.ValidateLink(source, target), kAllowed.contains({source, target}))
          << source << " -> " << target;
}

class LinksInTheNet : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no case is judged against an empty
  // document.
  void SetUp() override {
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/link_rules/drawn_links.xml"))) << doc.parseError().reason;
  }
  // Keys are "K|" and the entity id, so 2 becomes "K|2". The kinds come from the caller, so each
  // case must name the kinds its entities have in the fixture.
  bool Allowed(int32_t source, int32_t target, const char* sourceKind, const char* targetKind) const {
    return cGraphicRestriction().ValidateLinkInOut(doc.documentElement(), "K|" + std::to_string(source),
                                                   "K|" + std::to_string(target), sourceKind, targetKind);
  }
  xml::Document doc;
};

TEST_F(LinksInTheNet, RefusesOppositeOneWayLinksAndSecondSubprocessesOnly) {
  struct Case {
    int32_t source;
    int32_t target;
    const char* sourceKind;
    const char* targetKind;
    bool allowed;
    const char* why;
  };
  // The pairs 1 to 2 and 8 to 2 have the same kinds but opposite answers: what decides is the
  // links between those very entities, not the kinds.
  const Case cases[] = {
      {1, 2, "State", "Refined_Activity", false, "refined activity 2 leads to state 1"},
      {2, 3, "Refined_Activity", "Subprocess", false, "sub-process 3 leads to refined activity 2"},
      {9, 8, "Refined_Activity", "State", false, "state 8 leads to refined activity 9"},
      {2, 1, "Refined_Activity", "State", true, "a second link in the same direction"},
      {3, 2, "Subprocess", "Refined_Activity", true, "a second link in the same direction"},
      {8, 2, "State", "Refined_Activity", true, "refined activity 2 leads to another state"},
      {4, 1, "Activity", "State", true, "state 1 leads to activity 4: activities are not one-way"},
      {5, 3, "Initial_Activity", "Subprocess", false, "initial activity 5 reaches sub-process 3"},
      {5, 6, "Initial_Activity", "Subprocess", false, "initial activity 5 reaches another sub-process"},
      {7, 6, "Initial_Activity", "Subprocess", true, "initial activity 7 only holds links to no entity"},
      {10, 3, "Initial_Activity", "Subprocess", false, "past its link to no entity, 10 reaches 06"},
      {6, 9, "Subprocess", "Refined_Activity", true, "nothing joins them yet"},
  };
  const std::string before = doc.xml();
  for (const Case& c : cases)
    EXPECT_EQ(Allowed(c.source, c.target, c.sourceKind, c.targetKind), c.allowed)
        << c.source << " -> " << c.target << ": " << c.why;
  // Compared once after the twelve questions, so a change made by any of them shows up here.
  EXPECT_EQ(doc.xml(), before);
}

TEST_F(LinksInTheNet, AKeyWithoutA32BitIdRaisesWithTheRulesLocation) {
  const xml::Node net = doc.documentElement();
  const cGraphicRestriction rules;
  // The message location is compared with its leading and trailing space.
  EXPECT_COM_ERROR(rules.ValidateLinkInOut(net, "K|x", "K|1", "Activity", "State"), com::kTypeMismatch,
                   " cGraphicRestriction.ValidateLinkInOut() ");
  // 4294967297 is 2^32 + 1; cut down to 32 bits it would pass for entity 1, so it has to raise
  // overflow instead.
  EXPECT_COM_ERROR(rules.ValidateLinkInOut(net, "K|4", "K|4294967297", "Activity", "State"), com::kOverflow,
                   " cGraphicRestriction.ValidateLinkInOut() ");
}

}  // namespace
