/*
 * Builds old and current document layouts from a single fixture, opens them through the document
 * class and checks the XML that results or the refusal that is shown. Older writes an altered copy
 * of the fixture, SavedTwice takes it through rounds of opening and saving, and
 * ExpectCurrentLayout holds what both upgrade routes must reach. Answers to the user's questions
 * are queued in ui.answers before a load, and ui.messages records what was shown, so a test can
 * tell an upgrade that asked from one that did not. The refusal cases call DocLoad directly and
 * compare the file's bytes before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cSimulation.h"
#include "document_home.h"

namespace {

using studio_test::DocumentHome;

constexpr const char* kProcess = "/BPDefinition/KorvanBPEngine/BusinessProcess";
// Part of the question's text; the tests search for it inside the message, so what stands around
// it may vary.
constexpr const char* kAsked = "made with an older version of Flowquill. Do you want to update it?";

// A parse failure is recorded by EXPECT_TRUE and the test goes on with whatever the document then
// holds, since a function that returns a value cannot use ASSERT_TRUE.
xml::Document Parsed(const std::string& text) {
  xml::Document dom;
  EXPECT_TRUE(dom.loadXML(text));
  return dom;
}

size_t Count(const xml::Document& dom, const std::string& path) { return dom.selectNodes(path).size(); }

// A missing node gives "<missing>" and an empty element gives "", so a comparison with "0" or "1"
// shows in its failure output which of the two happened.
std::string TextOf(const xml::Document& dom, const std::string& path) {
  const xml::Node node = dom.selectSingleNode(path);
  return node ? node.text() : "<missing>";
}

// Changes the document in place and relies on Properties/Version being there already. Older takes
// it as part of `change`, before the file is written.
void SetVersion(xml::Document& d, const std::string& version) {
  xml::WriteValue(d.selectSingleNode("/BPDefinition/Properties/Version"), version);
}

// The fixture as a document of the current layout would hold it: every activity and condition
// with a simulation; the first activity's priority stands apart from the default.
void SimulatedAsCurrent(xml::Document& d) {
  // The same version that ExpectCurrentLayout expects after an upgrade, so the load completes the
  // document without asking.
  xml::WriteValue(d.selectSingleNode("/BPDefinition/Properties/Version"), "2001.104");
  const std::string process = kProcess;
  bool first = true;
  for (const xml::Node& activity : d.selectNodes(process + "/Activities/Activity")) {
    // Earlier simulations go first, because the one appended below must be the activity's sole
    // one: ExpectCurrentLayout counts exactly one per activity.
    for (const xml::Node& old : activity.selectNodes("Simulation")) activity.removeChild(old);
    cSimulation simulation;
    simulation.Create();
    // One activity gets 9 and the others keep what Create gives, so a load that replaced existing
    // simulations would show up as a lost 9.
    if (first) simulation.SetPriority(9);
    first = false;
    // A clone is appended because `simulation` is local to this pass of the loop and keeps its own
    // node.
    activity.appendChild(simulation.GetXMLNode().cloneNode(true));
  }
  // The second condition receives 60 here, while the first stays as the fixture has it.
  // ProbabilitiesStayWhenTheProcessHasExtendedDocumentation expects 40 for that first one.
  const xml::Node condition = d.selectSingleNode(process + "/States/State/Conditions/Condition[2]");
  xml::Document part = Parsed("<Simulation><ExecutionProbability>60</ExecutionProbability></Simulation>");
  condition.appendChild(part.documentElement().cloneNode(true));
}

class DocumentUpgrade : public DocumentHome {
 protected:
  // The older-layout fixture in the test's folder, after `change`.
  std::string Older(const std::function<void(xml::Document&)>& change = {}) {
    // The copy goes to the test's own folder because later steps save over the file they opened,
    // and the shared fixture must stay as it is. An empty `change`, the default, is skipped, as
    // calling an empty std::function would throw.
    xml::Document document;
    EXPECT_TRUE(document.load(testkit::Fixture("studio/older_layout.wfz")));
    if (change) change(document);
    const std::string path = folder.file("older_layout.wfz");
    document.save(path);
    return path;
  }

  // Opens and saves the file, then reopens and saves it again: the document of the second save
  // must reopen without a question and save to the same bytes. Gives the two saved documents.
  std::pair<xml::Document, xml::Document> SavedTwice(const std::string& path) {
    // Holds the file's bytes after each of three saves. The first two are returned parsed, and the
    // third serves the comparison with the second.
    std::vector<std::string> saved;
    for (int round = 0; round < 3; ++round) {
      // Drops answers left from the first round, so that none is waiting if a later opening asks a
      // question.
      if (round > 0) ui.answers.clear();
      // Counted before the opening, so the question of round 0 is not held against rounds 1 and 2.
      const size_t shown = ui.messages.size();
      // The document lives for one round and is destroyed before the next opening, so what the
      // next round sees has come through the file.
      std::unique_ptr<cDocument> document = Open(path);
      if (round > 0) {
        EXPECT_EQ(ui.messages.size(), shown) << "round " << round << " asks again";
      }
      EXPECT_TRUE(document->DocSave());
      saved.push_back(testkit::ReadAll(path));
    }
    // The second and third saves are compared, not the first and second: after a conversion the
    // first reopening still adds parts such as AtrDataType, so the bytes settle from the second
    // save on.
    EXPECT_EQ(saved[2], saved[1]);
    return {Parsed(saved[0]), Parsed(saved[1])};
  }
};

// Whichever way a document came to the current layout, it holds each part once.
void ExpectCurrentLayout(const xml::Document& dom) {
  // Most counts below are exact, so a part added twice fails just as a missing one does. The
  // figures belong to the older_layout.wfz fixture and change with it.
  const std::string process = kProcess;
  EXPECT_EQ(TextOf(dom, "/BPDefinition/Properties/Version"), "2001.104");
  EXPECT_EQ(TextOf(dom, "/BPDefinition/Properties/VersionBis"), "4.5.00.000");
  EXPECT_EQ(Count(dom, "/BPDefinition/Properties/VersionBis"), 1u);
  EXPECT_EQ(Count(dom, process + "/ExtendedDocumentation/Languages"), 1u);
  // Counted node by node, since a total would also come out right if one activity held two
  // simulations and another none.
  for (const char* path : {"/Activities/Activity", "/States/State/Conditions/Condition"}) {
    for (const xml::Node& node : dom.selectNodes(process + path))
      EXPECT_EQ(node.selectNodes("Simulation").size(), 1u) << path << " " << node.xml();
  }
  // The count runs over the whole process: one part in each of the fixture's two activities makes
  // 2.
  for (const char* part : {"DeepView", "Priority"})
    EXPECT_EQ(Count(dom, process + "/Activities/Activity/" + part), 2u) << part;
  // The predicate [*] matches a DeepView that has at least one child element, so an element that
  // is present but empty does not count.
  EXPECT_EQ(Count(dom, process + "/Activities/Activity/DeepView[*]"), 2u) << "an empty deep view is filled";
  EXPECT_EQ(Count(dom, process + "/States/State/Simulation"), 1u);
  for (const char* path : {"/Attributes/Attribute", "/Profiles/Profile"})
    EXPECT_EQ(Count(dom, process + path + "/ExtendedDocumentation/Languages"), 1u) << path;
  EXPECT_EQ(Count(dom, process + "/Attributes/Attribute/VisibleFilterInbox"), 1u);
  EXPECT_EQ(TextOf(dom, process + "/Attributes/Attribute/VisibleFilterInbox"), "1");
  for (const char* path :
       {"/BPDefinition/KorvanBPGraph/Nets/Net", "/BPDefinition/KorvanBPGraph/Nets/Net/Entities/Entity"})
    EXPECT_EQ(Count(dom, std::string(path) + "/ExtendedDocumentation"), 1u) << path;
}

TEST_F(DocumentUpgrade, AnOlderLayoutIsConvertedWhenTheUserAgrees) {
  const std::string path = Older();
  // One answer for three openings: SavedTwice clears the queue after the first round, and the
  // single message expected below shows that the later rounds did not ask.
  ui.answers = {ui::Answer::Yes};
  const auto [dom, reopened] = SavedTwice(path);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages.front().text.find(kAsked), std::string::npos);
  ExpectCurrentLayout(dom);
  ExpectCurrentLayout(reopened);
  const std::string process = kProcess;
  // the conversion starts the resources and simulations afresh, one of each
  EXPECT_EQ(Count(dom, process + "/Resources"), 1u);
  // The fixture's own resource is gone after a conversion, while
  // ACurrentLayoutIsCompletedWithoutAQuestion finds it kept.
  EXPECT_EQ(Count(dom, process + "/Resources/*"), 0u);
  EXPECT_EQ(Count(dom, process + "/ResourceStructures"), 1u);
  EXPECT_EQ(Count(dom, "/BPDefinition/ReportsFilter"), 1u);
  // The two priorities are compared with each other rather than with a fixed number, so the check
  // does not depend on which default a fresh simulation carries.
  EXPECT_EQ(TextOf(dom, process + "/Activities/Activity[1]/Simulation/General/Priority"),
            TextOf(dom, process + "/Activities/Activity[2]/Simulation/General/Priority"));
  EXPECT_EQ(TextOf(dom, process + "/States/State/Conditions/Condition[1]/Simulation/ExecutionProbability"),
            "0");
  // the reopening completes what only the current layout adds
  EXPECT_EQ(Count(dom, process + "/Attributes/Attribute/AtrDataType"), 0u);
  // The converted document lacks AtrDataType and gains it on its second load, which is why the two
  // saved documents are checked apart.
  EXPECT_EQ(Count(reopened, process + "/Attributes/Attribute/AtrDataType"), 1u);
  EXPECT_EQ(
      Count(reopened, process + "/Activities/Activity/Events/Event/DispatchersConditions/DispatcherCondition/"
                                "Dispatchers/Dispatcher/ExtraProperties/ExecutionEngine"),
      1u);
}

TEST_F(DocumentUpgrade, ACurrentLayoutIsCompletedWithoutAQuestion) {
  const std::string path = Older(SimulatedAsCurrent);
  const auto [dom, reopened] = SavedTwice(path);
  EXPECT_TRUE(ui.messages.empty());
  // Here a single load completes the document, so the first save already equals the second, unlike
  // after a conversion.
  EXPECT_EQ(reopened.xml(), dom.xml());
  ExpectCurrentLayout(dom);
  // SimulatedAsCurrent put 60 into the second condition, yet both read 0 below: the reset
  // overwrites probabilities that were present, not just missing ones.
  const std::string process = kProcess;
  // a process without extended documentation predates simulated conditions: all start at 0
  for (const char* condition : {"1", "2"})
    EXPECT_EQ(TextOf(dom, process + "/States/State/Conditions/Condition[" + condition +
                              "]/Simulation/ExecutionProbability"),
              "0");
  // what is there already stays as it was
  EXPECT_EQ(TextOf(dom, process + "/Activities/Activity[1]/Simulation/General/Priority"), "9");
  // The completion leaves the existing resource alone and adds no ResourceStructures, where the
  // conversion empties the first and creates the second.
  EXPECT_EQ(Count(dom, process + "/Resources/Resource"), 1u);
  EXPECT_EQ(Count(dom, process + "/ResourceStructures"), 0u);
  EXPECT_EQ(TextOf(dom, process + "/Attributes/Attribute/AtrDataType"), "0");
  EXPECT_EQ(
      Count(dom, process + "/Activities/Activity/Events/Event/DispatchersConditions/DispatcherCondition/"
                           "Dispatchers/Dispatcher/ExtraProperties/ExecutionEngine"),
      1u);
}

TEST_F(DocumentUpgrade, TheShippedExampleOpensUnchangedAndWithoutAQuestion) {
  const std::string path = Example();
  // The expected document is read before the opening and then changed in FileName alone, so any
  // other difference the load makes fails the comparison of the full text.
  xml::Document file;
  ASSERT_TRUE(file.load(path));
  std::unique_ptr<cDocument> document = Open(path);
  EXPECT_TRUE(ui.messages.empty());
  // the load only writes where the file now lies
  xml::WriteValue(file.selectSingleNode("/BPDefinition/Properties/FileName"), path);
  EXPECT_EQ(document->GetDocumentAsXML(), file.xml());
}

TEST_F(DocumentUpgrade, ProbabilitiesStayWhenTheProcessHasExtendedDocumentation) {
  // Differs from the plain current layout by one empty ExtendedDocumentation under the process.
  // Its presence alone decides that the probability stays 40 instead of going to 0.
  const std::string path = Older([](xml::Document& d) {
    SimulatedAsCurrent(d);
    xml::Document part = Parsed("<ExtendedDocumentation><Languages/></ExtendedDocumentation>");
    d.selectSingleNode(kProcess).appendChild(part.documentElement().cloneNode(true));
  });
  std::unique_ptr<cDocument> document = Open(path);
  const xml::Document dom = Parsed(document->GetDocumentAsXML());
  EXPECT_EQ(TextOf(dom, std::string(kProcess) +
                            "/States/State/Conditions/Condition[1]/Simulation/ExecutionProbability"),
            "40");
}

// Documents that do not open: declined, from a later release, or failing in their upgrade.
struct NotOpened {
  const char* name;
  // Run on the fixture before it is written; an empty function leaves the fixture's own version in
  // place.
  std::function<void(xml::Document&)> change;
  // Answers the load must use up. An empty list means that no question is expected.
  std::vector<ui::Answer> answers;
  std::vector<std::string> shown;  // parts of the last message shown
};
// googletest prints a failing parameter through this function; without it the output would show
// the raw bytes of the struct.
void PrintTo(const NotOpened& c, std::ostream* out) { *out << c.name; }

const NotOpened kNotOpened[] = {
    {"Declined", {}, {ui::Answer::No}, {kAsked}},
    {"EmptyVersionCountsAsOlder", [](xml::Document& d) { SetVersion(d, ""); }, {ui::Answer::No}, {kAsked}},
    {"LetterVersionCountsAsOlder",
     [](xml::Document& d) { SetVersion(d, "v2002"); },
     {ui::Answer::No},
     {kAsked}},
    {"NewerRelease",
     [](xml::Document& d) { SetVersion(d, "4.5.00.000"); },
     {},
     {"newer version of Flowquill and cannot be opened. Version: 4.5.00.000"}},
    {"NewerByOne", [](xml::Document& d) { SetVersion(d, "2001.105"); }, {}, {"Version: 2001.105"}},
    // a condition without simulation cannot take its execution probability
    {"FailingUpgrade",
     [](xml::Document& d) { SetVersion(d, "2001.104"); },
     {},
     {"older_layout.wfz' ", "The document could not be updated. The operation is cancelled."}},
};

// Adds the parameter to the existing fixture class, so the cases can use Older and the document
// home.
class DocumentUpgradeRefused : public DocumentUpgrade, public testing::WithParamInterface<NotOpened> {};

TEST_P(DocumentUpgradeRefused, LeavesTheFileAndOpensNothing) {
  const NotOpened& c = GetParam();
  const std::string path = Older(c.change);
  // Read after Older has written the variant and before the load, so it holds exactly what a
  // refused load must leave behind.
  const std::string bytes = testkit::ReadAll(path);
  ui.answers.assign(c.answers.begin(), c.answers.end());
  std::unique_ptr<cDocument> document = NewDocument();
  EXPECT_FALSE(document->DocLoad(1, path));
  // An answer still in the queue means the load ended without asking; the cases with no answers
  // pass here at once.
  EXPECT_TRUE(ui.answers.empty()) << "the question was not asked";
  EXPECT_EQ(window, nullptr);
  EXPECT_FALSE(document->HasFile());
  EXPECT_EQ(document->GetDocumentAsXML().find("BPDefinition"), std::string::npos);
  EXPECT_EQ(testkit::ReadAll(path), bytes);
  // Must stop the test when nothing was shown, because back() on an empty container below is
  // undefined.
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.size(), 1u);
  for (const std::string& part : c.shown)
    EXPECT_NE(ui.messages.back().text.find(part), std::string::npos) << ui.messages.back().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentUpgradeRefused, testing::ValuesIn(kNotOpened),
                         [](const testing::TestParamInfo<NotOpened>& info) {
                           // The name becomes part of the test's name, so each case needs a unique
                           // one made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
