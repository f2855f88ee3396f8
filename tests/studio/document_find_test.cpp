#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity_entities.h"
#include "com/com_error.h"
#include "document_home.h"
#include "find_steps.h"
#include "testkit.h"

namespace {

using studio_test::DocumentHome;
using VireoStudio::activity_entities::IsFindHit;
using Hits = std::vector<Find>;

struct MatchCase {
  const char* value;
  const char* text;
  bool wholeText;
  bool byId;
  bool hit;
};

TEST(FindMatching, DescriptionsIgnoreCaseAndBlanksIdsCompareAsTyped) {
  const MatchCase cases[] = {
      // by description, partial: upper-cased and trimmed on both sides
      {"  Check Claim ", "claim", false, false, true},
      {"Revisión de daños", "REVISIÓN", false, false, true},
      {"Check", "Check Claim", false, false, false},
      // by description, whole text: differs only in case and outer blanks
      {"  Check Claim ", " CHECK CLAIM", true, false, true},
      {"Check Claim again", "check claim", true, false, false},
      // by id, partial and whole: case as typed
      {"Ab12", "b1", false, true, true},
      {"Ab12", "ab12", false, true, false},
      {" Ab12 ", "Ab12", true, true, true},
      {"Ab123", "Ab12", true, true, false},
      // the text is literal: no pattern, no quoting
      {"Pay [1] 'now'", "[1] 'n", false, false, true},
      {"Pay x1", "[x]1", false, false, false},
      // an empty text is contained in every value, and equal only to an empty one
      {"Anything", "", false, false, true},
      {"Anything", "  ", true, true, false},
      {"   ", "", true, false, true},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(IsFindHit(c.value, c.text, c.wholeText, c.byId), c.hit)
        << '"' << c.value << "\" / \"" << c.text << "\" whole " << c.wholeText << " by id " << c.byId;
}

// The fixture's root net 1 and its refined activity's sub-net 2, shown on a fake window.
class DocumentFind : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    const std::string path = folder.file("find_nets.wfz");
    testkit::WriteAll(path, testkit::ReadAll(testkit::Fixture("studio/find/find_nets.wfz")));
    document = Open(path);
    ASSERT_NE(window, nullptr);
    document->AvisoNoHayActividadesEvent.Subscribe([this] { ++noHits; });
    window->calls.clear();
    events.clear();
  }

  std::vector<std::string> Selected() const {
    std::vector<std::string> keys;
    for (const diagram::FlowNode* node : window->diagram.SelNodes()) keys.push_back(node->Key());
    return keys;
  }

  std::unique_ptr<cDocument> document;
  int noHits = 0;
};

struct SearchCase {
  const char* text;
  bool wholeText;
  bool byId;
  Hits hits;
};

TEST_F(DocumentFind, HitsComeInNetOrderThenEntityOrderOfTheKindsSearched) {
  const SearchCase cases[] = {
      // the refined activity is found by its description, the state never
      {"check", false, false, {{1, 1}, {1, 3}, {2, 1}}},
      {" check claim ", true, false, {{1, 1}}},
      {"CLAIM", false, false, {{1, 1}, {1, 4}, {2, 1}}},
      // by id the refined activity "120" is passed over, "Ab12" matches as typed
      {"12", false, true, {{1, 1}, {2, 1}, {2, 2}}},
      {"12", true, true, {{1, 1}}},
      {"ab12", false, true, {}},
      {"Ab12", true, true, {{2, 2}}},
      {"state", false, false, {}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(document->BuscarCoincidencias(c.text, c.wholeText, c.byId), c.hits);
  }
  EXPECT_EQ(noHits, 2);
}

TEST_F(DocumentFind, NoHitDeselectsEveryShapeAndTellsOnceWhileHitsLeaveTheDiagram) {
  document->SelectAll();
  EXPECT_FALSE(document->BuscarCoincidencias("check", false, false).empty());
  EXPECT_EQ(Selected().size(), 4u);
  EXPECT_EQ(noHits, 0);

  EXPECT_TRUE(document->BuscarCoincidencias("nowhere", false, false).empty());
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(noHits, 1);
  EXPECT_TRUE(document->BuscarCoincidencias("nowhere", false, false).empty());
  EXPECT_EQ(noHits, 2);
}

TEST_F(DocumentFind, AHitInTheNetShownOnlyMovesTheSelection) {
  document->SelectAll();
  const std::string before = document->GetDocumentAsXML();
  document->Buscar("3", 1);
  EXPECT_EQ(Selected(), std::vector<std::string>{"K|3"});
  EXPECT_EQ(document->CurrentNetId(), 1);
  EXPECT_FALSE(window->WasAsked("SelectNet 1"));
  EXPECT_EQ(document->GetDocumentAsXML(), before);
  EXPECT_TRUE(events.empty());  // no undo step, no net drawn
}

TEST_F(DocumentFind, AHitInAnotherNetSwitchesAfterTheShownNetIsWrittenBack) {
  window->diagram.nodes().Item("K|4").setLeft(520);
  const bool couldUndo = document->CanUndo();
  document->Buscar("2", 2);
  EXPECT_EQ(document->CurrentNetId(), 2);
  EXPECT_TRUE(window->WasAsked("SelectNet 2"));
  EXPECT_EQ(window->diagram.nodes().Count(), 2);
  EXPECT_EQ(Selected(), std::vector<std::string>{"K|2"});
  // the edit made on net 1 before the switch is in the document
  const xml::Node moved =
      xml::FindKeyed(xml::FindKeyed(document->Nets(), "Net", "NetId", "1").selectSingleNode("Entities"),
                     "Entity", "EntityId", "4");
  EXPECT_EQ(moved.selectSingleNode("Properties/CoordX").text(), "520");
  EXPECT_EQ(document->CanUndo(), couldUndo);
  EXPECT_FALSE(logged("Undo off"));

  // back to net 1 for its shape 1
  document->Buscar("1", 1);
  EXPECT_EQ(document->CurrentNetId(), 1);
  EXPECT_EQ(Selected(), std::vector<std::string>{"K|1"});
  EXPECT_EQ(window->diagram.nodes().Item("K|4").Left(), 520);
}

TEST_F(DocumentFind, AnEntityIdThatIsNoNumberRaisesWithTheLocation) {
  try {
    document->Buscar("x", 1);
    FAIL() << "no error";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.number(), com::kTypeMismatch);
    EXPECT_NE(error.source().find(" cDocument.Buscar() "), std::string::npos);
  }
}

// ---- The find button's steps over a scripted document and user

class FindButton : public testing::Test {
 protected:
  FindButton() {
    road.search = [this](const std::string& text) {
      searches.push_back(text);
      return results;
    };
    road.show = [this](const Find& hit) { shown.push_back(hit); };
    road.askWrap = [this] {
      ++asked;
      return answerYes;
    };
    road.tellNoHits = [this] { ++told; };
    steps.Start();
  }

  VireoStudio::FindSteps steps;
  VireoStudio::FindSteps::Road road;
  Hits results = {{1, 1}, {1, 3}, {2, 1}};
  std::vector<std::string> searches;
  Hits shown;
  int asked = 0;
  bool answerYes = false;
  int told = 0;
};

TEST_F(FindButton, PastTheLastHitItAsksOnceNoStaysAndTheNextPressWraps) {
  for (int press = 0; press < 3; ++press) steps.Press(" check ", road);
  EXPECT_EQ(searches, std::vector<std::string>{"check"});
  EXPECT_EQ(shown, results);
  steps.Press("check", road);  // past the last: No
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(steps.CurrentHit, (Find{2, 1}));
  steps.Press("check", road);  // wraps without asking
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(shown.back(), (Find{1, 1}));
  // and asks again the next time round; Yes wraps
  answerYes = true;
  for (int press = 0; press < 3; ++press) steps.Press("check", road);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(shown.back(), (Find{1, 1}));
  EXPECT_EQ(told, 0);
}

TEST_F(FindButton, ANewTextOrNewCriteriaSearchAgainHoweverTheTextArrived) {
  steps.Press("check", road);
  steps.TakeText("claim");  // the box left with a new text
  steps.TakeText("claim");  // and left again unchanged
  steps.Press("claim", road);
  steps.Press("pay", road);  // typed and pressed without leaving the box
  steps.ChangeCriteria();
  steps.Press("pay", road);
  steps.Press("pay", road);  // nothing changed: the next hit
  EXPECT_EQ(searches, (std::vector<std::string>{"check", "claim", "pay", "pay"}));
  EXPECT_EQ(shown.back(), (Find{1, 3}));
}

TEST_F(FindButton, WithoutHitsEveryFurtherPressTellsAgainAndNothingMoves) {
  results.clear();
  steps.Press("nowhere", road);  // the document told the user itself
  EXPECT_EQ(told, 0);
  steps.Press("nowhere", road);
  steps.Press("nowhere", road);
  EXPECT_EQ(told, 2);
  EXPECT_EQ(searches.size(), 1u);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(asked, 0);
}

}  // namespace
