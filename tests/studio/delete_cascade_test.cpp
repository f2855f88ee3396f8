#include "delete_cascade.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "document_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The first difference between two trees, as the path of the node where they part (each step
// with its position among its siblings) and both sides; "" when they are equal.
std::string FirstDifference(const xml::Node& expected, const xml::Node& actual, const std::string& path) {
  if (expected.nodeName() != actual.nodeName() || expected.nodeType() != actual.nodeType())
    return path + ": expected " + expected.nodeName() + ", found " + actual.nodeName();
  if (expected.nodeType() != xml::NodeType::Element) {
    if (expected.text() == actual.text()) return "";
    return path + ": expected \"" + expected.text() + "\", found \"" + actual.text() + "\"";
  }
  const std::vector<xml::Node> want = expected.childNodes();
  const std::vector<xml::Node> have = actual.childNodes();
  for (size_t i = 0; i < want.size() && i < have.size(); ++i) {
    const std::string step = path + "/" + want[i].nodeName() + "[" + std::to_string(i + 1) + "]";
    if (std::string found = FirstDifference(want[i], have[i], step); !found.empty()) return found;
  }
  if (want.size() != have.size())
    return path + ": expected " + std::to_string(want.size()) + " children, found " +
           std::to_string(have.size()) + ": " + actual.xml();
  return "";
}

std::string FirstDifference(const xml::Node& expected, const xml::Node& actual) {
  return FirstDifference(expected, actual, "/" + expected.nodeName());
}

// Every fixture pairs a document as the net side of a delete leaves it (NAME.before.wfz) with the
// same document once the model has followed (NAME.after.wfz). Both are opened as documents, so
// whatever opening adds is added to both; the pass then runs on the first and the model and the
// graph must equal the second's, and a second pass must change nothing.
struct Case {
  const char* name;
  const char* shows;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"state_shape",
     "a deleted state shape that guarded a link takes its state, the pre-state, the post-state and its "
     "report row"},
    {"state_link", "a deleted link from a state: its pre-state and condition go, the parent link is reset"},
    {"activity_state_link",
     "a deleted link from an activity to a state: the post-state goes, the state stays"},
    {"subprocess_shape",
     "a deleted sub-process shape: the sub-process and its state go, the activities lose them"},
    {"deep_subprocess", "a sub-process drawn two sub-nets deep stays with its state and links"},
    {"refined_activity",
     "a refined activity deleted with its sub-nets: their activities, states and rights go"},
    {"subnet_output", "an activity of a sub-net keeps the post-state it reaches through an output connector"},
    {"already_gone", "states, conditions and pre-states already missing from the model are no error"},
};

// Documents of tests/fixtures/studio/delete_cascade, opened as the program opens them.
class CascadeDocuments : public studio_test::DocumentHome {
 protected:
  std::unique_ptr<cDocument> Load(const std::string& file) {
    std::unique_ptr<cDocument> document = NewDocument();
    EXPECT_TRUE(document->DocLoad(1, testkit::Fixture("studio/delete_cascade/" + file)));
    return document;
  }
  // The model and the graph of `actual` against those of `expected`.
  static void ExpectSameModel(cDocument& expected, cDocument& actual) {
    EXPECT_EQ(
        FirstDifference(expected.GetBusinessProcess()->GetBPXml(), actual.GetBusinessProcess()->GetBPXml()),
        "");
    EXPECT_EQ(FirstDifference(expected.Nets(), actual.Nets()), "");
    xml::Document want, have;
    ASSERT_TRUE(want.loadXML(expected.GetDocumentAsXML()) && have.loadXML(actual.GetDocumentAsXML()));
    const char* filters = "/BPDefinition/ReportsFilter";
    if (want.selectSingleNode(filters)) {
      EXPECT_EQ(FirstDifference(want.selectSingleNode(filters), have.selectSingleNode(filters)), "");
    }
  }
};

class DeleteCascadeFixtures : public CascadeDocuments, public testing::WithParamInterface<Case> {};

TEST_P(DeleteCascadeFixtures, TheModelFollowsTheGraph) {
  SCOPED_TRACE(GetParam().shows);
  const std::string name = GetParam().name;
  std::unique_ptr<cDocument> expected = Load(name + ".after.wfz");
  std::unique_ptr<cDocument> document = Load(name + ".before.wfz");
  ASSERT_FALSE(HasFailure());
  document->RefreshBPByDelete2();
  ExpectSameModel(*expected, *document);
  document->RefreshBPByDelete2();
  ExpectSameModel(*expected, *document);
}

INSTANTIATE_TEST_SUITE_P(Deletes, DeleteCascadeFixtures, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// The pass follows no chain of parent nets, so parent nets that form a loop neither stop it nor
// change what it removes.
TEST_F(CascadeDocuments, ParentNetsInALoopChangeNothingOfThePass) {
  std::unique_ptr<cDocument> expected = Load("subnet_output.after.wfz");
  std::unique_ptr<cDocument> document = Load("subnet_output.before.wfz");
  for (cDocument* each : {expected.get(), document.get()})
    each->Nets().selectSingleNode("Net[NetId='1']/NetParentId").setText("2");
  document->RefreshBPByDelete2();
  ExpectSameModel(*expected, *document);
}

// What a deletion takes out of the nets of a document whose model is in step with them: the
// pass over what it took must leave the model and the graph as the whole pass does. Every
// entity (with the links into it, as a deletion of the shape takes them), every link and every
// sub-net of every fixture is taken out in turn from two copies of the document.
class CascadeOverARemoval : public CascadeDocuments, public testing::WithParamInterface<Case> {
 protected:
  enum class Piece { Entity, Link, Net };

  // Takes the `index`-th piece of its kind out of the document's nets; false when there is none.
  static bool TakeOut(cDocument& document, Piece piece, size_t index,
                      VireoStudio::DeleteCascade::Removal& removal) {
    const xml::Node nets = document.Nets();
    if (piece == Piece::Net) {
      const std::vector<xml::Node> all = nets.selectNodes("Net");
      if (index + 1 >= all.size()) return false;
      const xml::Node net = all[index + 1];
      nets.removeChild(net);
      for (const xml::Node& entity : net.selectNodes("Entities/Entity"))
        removal.entities.emplace_back(entity, entity.parentNode());
      return true;
    }
    if (piece == Piece::Link) {
      const std::vector<xml::Node> links = nets.selectNodes("Net/Entities/Entity/OutLinks/Link");
      if (index >= links.size()) return false;
      const xml::Node link = links[index];
      removal.links.emplace_back(link, link.parentNode().parentNode());
      link.parentNode().removeChild(link);
      return true;
    }
    const std::vector<xml::Node> entities = nets.selectNodes("Net/Entities/Entity");
    if (index >= entities.size()) return false;
    const xml::Node entity = entities[index];
    const xml::Node container = entity.parentNode();
    const std::string id = entity.selectSingleNode("EntityId").text();
    for (const xml::Node& other : container.selectNodes("Entity"))
      for (const xml::Node& link : other.selectNodes("OutLinks/Link"))
        if (other != entity && link.selectSingleNode("EntityDstId").text() == id) {
          removal.links.emplace_back(link, other);
          link.parentNode().removeChild(link);
        }
    container.removeChild(entity);
    removal.entities.emplace_back(entity, container);
    return true;
  }

  // Takes every piece out in turn, from a document whose model is first brought in step by the
  // whole pass, or (`leftovers`) from the document as it opens, whose model lacks counterparts
  // that a comparison finds beforehand and the pass over the removal takes along.
  void TakeOutEveryPiece(bool leftovers) {
    using Cascade = VireoStudio::DeleteCascade;
    const std::string file = std::string(GetParam().name) + ".before.wfz";
    int taken = 0;
    for (const Piece piece : {Piece::Entity, Piece::Link, Piece::Net}) {
      for (size_t index = 0;; ++index) {
        SCOPED_TRACE(std::to_string(int(piece)) + " #" + std::to_string(index));
        std::unique_ptr<cDocument> whole = Load(file), keyed = Load(file);
        Cascade::Removal removal, unused;
        Cascade::Leftovers found;
        if (leftovers) {
          const Cascade comparison(keyed->Nets(), *keyed->GetBusinessProcess());
          found = comparison.LeftOver();
          Cascade(keyed->Nets(), *keyed->GetBusinessProcess(), removal)
              .IndexLookups(keyed->Nets().selectSingleNode("Net"));
          ASSERT_EQ(ReadBack(*keyed), ReadBack(*whole)) << "the comparison changed the document";
        } else {
          for (cDocument* each : {whole.get(), keyed.get()})
            Cascade(each->Nets(), *each->GetBusinessProcess()).Run();
        }
        if (!TakeOut(*whole, piece, index, unused)) break;
        ASSERT_TRUE(TakeOut(*keyed, piece, index, removal));
        Cascade(whole->Nets(), *whole->GetBusinessProcess()).Run();
        Cascade(keyed->Nets(), *keyed->GetBusinessProcess(), removal, found).RunFor();
        ExpectSameModel(*whole, *keyed);
        ++taken;
        if (HasFailure()) return;
      }
    }
    EXPECT_GT(taken, 0);
  }
  static std::string ReadBack(cDocument& document) {
    xml::Document read;
    EXPECT_TRUE(read.loadXML(document.GetDocumentAsXML()));
    return read.xml();
  }
};

TEST_P(CascadeOverARemoval, LeavesTheDocumentAsTheWholePass) { TakeOutEveryPiece(false); }

// The fixtures open with model objects their nets no longer show, as a damaged file can.
TEST_P(CascadeOverARemoval, TakesTheLeftoversFoundBeforeAlong) { TakeOutEveryPiece(true); }

INSTANTIATE_TEST_SUITE_P(Deletes, CascadeOverARemoval, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CascadeDocuments, TheQueriesAnswerForTheGraphAsDrawn) {
  using Cascade = VireoStudio::DeleteCascade;
  struct Link {
    int32_t origin;
    std::string_view originKind;
    int32_t destination;
    std::string_view destinationKind;
    bool drawn;
  };
  const Link kLinks[] = {
      {10, Cascade::kState, 4, Cascade::kActivity, true},   // in one net
      {10, Cascade::kState, 6, Cascade::kActivity, true},   // through the input connector two levels down
      {10, Cascade::kState, 2, Cascade::kActivity, false},  // the connector has no link to it
      {99, Cascade::kState, 4, Cascade::kActivity, false},  // no shape for the state
      {1, Cascade::kActivity, 10, Cascade::kState, true},   // activity to state
      {4, Cascade::kActivity, 10, Cascade::kState, false},  // an activity without links
      {10, Cascade::kState, 3, Cascade::kRefinedActivity, false},  // kinds the query does not link
      {1, Cascade::kActivity, 4, Cascade::kActivity, false},
  };
  std::unique_ptr<cDocument> document = Load("state_link.before.wfz");
  const Cascade cascade(document->Nets(), *document->GetBusinessProcess());
  for (const Link& link : kLinks)
    EXPECT_EQ(cascade.ExistLinkGraphic(link.origin, link.originKind, link.destination, link.destinationKind),
              link.drawn)
        << link.origin << " " << link.originKind << " > " << link.destination << " " << link.destinationKind;

  // Of the ids given, the last one tried (activity, state, sub-process) answers.
  EXPECT_TRUE(cascade.ExistDataInGraphic(-1, 6, -1));
  EXPECT_TRUE(cascade.ExistDataInGraphic(-1, 99, 10));
  EXPECT_FALSE(cascade.ExistDataInGraphic(-1, 6, 99));
  EXPECT_FALSE(cascade.ExistDataInGraphic(-1, -1, -1));
  EXPECT_FALSE(cascade.ExistDataInGraphic(10, -1, -1));

  std::unique_ptr<cDocument> deep = Load("deep_subprocess.before.wfz");
  const Cascade deepCascade(deep->Nets(), *deep->GetBusinessProcess());
  EXPECT_TRUE(deepCascade.StateIsSubProcess(21));
  EXPECT_FALSE(deepCascade.StateIsSubProcess(20));
  EXPECT_TRUE(deepCascade.ExistLinkGraphic(20, Cascade::kSubprocess, 8, Cascade::kActivity));
  EXPECT_TRUE(deepCascade.ExistLinkGraphic(5, Cascade::kActivity, 20, Cascade::kSubprocess));
  EXPECT_TRUE(deepCascade.ExistDataInGraphic(20, -1, -1));
}

TEST_F(CascadeDocuments, ErrorsCarryTheirLocations) {
  EXPECT_COM_ERROR(NewDocument()->RefreshBPByDelete2(), com::kObjectNotSet,
                   " cDocument.RefreshBPByDelete2() ");

  // Approve's shape has no number for an id: the link query meets it after Review's pre-state
  // was cleaned, which stays done.
  std::unique_ptr<cDocument> document = Load("state_link.before.wfz");
  document->Nets().selectSingleNode("Net[NetId='1']/Entities/Entity[ActId='4']/EntityId").setText("four");
  const com::ComError error = testkit::Catch([&] { document->RefreshBPByDelete2(); });
  EXPECT_EQ(error.number(), com::kTypeMismatch);
  EXPECT_TRUE(
      testkit::EndsWith(error.source(), " cDocument.ExistLinkGraphic()  cDocument.RefreshBPByDelete2() "))
      << error.source();
  EXPECT_FALSE(document->GetBusinessProcess()->GetBPXml().selectSingleNode(
      "Activities/Activity[ActId='2']/PreStates/State"));
}

}  // namespace
