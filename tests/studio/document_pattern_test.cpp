/*
 * Saves selected shapes of a diagram as a pattern file and adds such files to a document, checking
 * the diagram and the XML behind it. The fixture opens the example and keeps its window; user
 * answers are queued in `ui` before a call, and what was asked or reported is read from there
 * afterwards. Insertion tests first save a pattern from the example, then mostly open a second
 * copy and add the file to that. Refused and cancelled operations are compared with a state
 * recorded beforehand.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cActivities.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "diagram/flow_diagram.h"
#include "document_home.h"
#include "net/cNet.h"

namespace {

using studio_test::DocumentHome;

// The example's root net (id 1) holds, among others: the state 1, the activities 2 and 4, the
// refined activity 3, the title 6 and the note 8; the links 20 (1 to 3), 23 (3 to 4) and 25
// (1 to 8). Its counter stands at 40. Its sub-net 2 holds the title 1, the input 2 and the
// output 5.
class PatternFixture : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example());
    // `window` follows the document opened last. This copy keeps flow() on the first document's
    // diagram after a test opens another.
    shown = window;
    // One step to undo, so that a restarted history would show.
    document->AddFileToDiskUndoRedo();
  }

  diagram::FlowDiagram& flow() { return shown->diagram; }

  // Selects the shapes and links of these keys in the diagram shown.
  void Select(const std::vector<std::string>& pNodes, const std::vector<std::string>& pLinks = {}) {
    // Adds to the selection without clearing it first. Link keys must exist in the net shown,
    // because the result of findLink is dereferenced unchecked.
    for (const std::string& key : pNodes) flow().nodes().Item(key).setSelected(true);
    for (const std::string& key : pLinks) flow().findLink(key)->setSelected(true);
  }

  // Saves the selection as a pattern, the user typing `pDescription` and choosing `pFile`.
  void SaveAsPattern(std::optional<std::string> pDescription, std::optional<std::string> pFile) {
    // Assigning the whole list drops answers left over from an earlier save that never asked. An
    // empty optional stands for the user cancelling that question.
    ui.texts = {std::move(pDescription)};
    ui.files = {std::move(pFile)};
    document->DocSaveAsPattern();
  }

  // The pattern files in the test's folder.
  std::vector<std::string> Patterns() const {
    // Directory order is unspecified, so compare the result with a list only when at most one file
    // is expected. Both spellings of the extension count, as the extension test writes
    // "intake.WFT".
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().extension() == ".wft" || entry.path().extension() == ".WFT")
        names.push_back(entry.path().filename().string());
    return names;
  }

  static xml::Document Load(const std::string& pPath) {
    xml::Document file;
    // A failed load is recorded but does not stop the test, since a fatal assertion cannot be used
    // in a function that returns a value. Callers check the node they need.
    EXPECT_TRUE(file.load(pPath)) << file.parseError().reason;
    return file;
  }

  static std::vector<std::string> Texts(const xml::Node& pNode, const std::string& pPath) {
    std::vector<std::string> texts;
    for (const xml::Node& node : pNode.selectNodes(pPath)) texts.push_back(node.text());
    return texts;
  }

  std::unique_ptr<cDocument> document;
  studio_test::FakeDocumentWindow* shown = nullptr;
};

class PatternSave : public PatternFixture {};
class PatternInsertion : public PatternFixture {
 protected:
  // The pattern of the state 1, the refined activity 3 and the activity 4 with the links 20 and
  // 23, saved from the example.
  std::string SavedPattern() {
    // Keys refer to the example's root net, so call this while that net is shown. The title is not
    // selected; the save supplies one.
    Select({"K|1", "K|3", "K|4"}, {"K|20", "K|23"});
    SaveAsPattern("Claim intake", folder.file("intake.wft"));
    return folder.file("intake.wft");
  }
};

TEST_F(PatternSave, WithNoShapeAPatternCanHoldNothingIsAskedAndTheHistoryStays) {
  struct Case {
    int32_t net;
    std::vector<std::string> nodes;
    std::vector<std::string> links;
  };
  // In turn: nothing selected, only the title of net 1, then the title, input and output of net 2
  // with a link. A selection can thus be non-empty and still give a pattern nothing to hold.
  for (const Case& c : {Case{1, {}, {}}, Case{1, {"K|6"}, {}}, Case{2, {"K|1", "K|2", "K|5"}, {"K|7"}}}) {
    SCOPED_TRACE(c.net);
    shown->ChangeNetEvent.Raise(c.net);
    // Puts a step in the history on each pass, so CanUndo below would turn false if the save
    // restarted it.
    document->AddFileToDiskUndoRedo();
    Select(c.nodes, c.links);
    SaveAsPattern("Claim intake", folder.file("intake.wft"));
    // Answers were queued, so empty records prove that neither question was put. The selection is
    // cleared even though the save stops early.
    EXPECT_TRUE(ui.textInputs.empty());
    EXPECT_TRUE(ui.saveChoices.empty());
    EXPECT_TRUE(flow().SelNodes().empty());
    EXPECT_TRUE(flow().SelLinks().empty());
    EXPECT_TRUE(document->CanUndo());
    EXPECT_TRUE(Patterns().empty());
  }
}

TEST_F(PatternSave, TheSelectionBecomesATopNetUnderATitleOfTheTypedDescription) {
  const std::string before = document->GetDocumentAsXML();
  // Read before saving, because a successful save moves this folder to that of the file written.
  const std::string startFolder = cCustomize().GetPatternsPath();
  // The title is left out, and so is the link 25 to the note, which is not selected.
  Select({"K|1", "K|3", "K|4", "K|6"}, {"K|20", "K|23", "K|25"});
  // The name is typed without an extension; the file is read back as "intake.wft".
  SaveAsPattern("Claim intake", folder.file("intake"));

  ASSERT_EQ(ui.textInputs.size(), 1u);
  EXPECT_EQ(ui.textInputs[0].prompt, "Description of the new pattern:");
  EXPECT_EQ(ui.textInputs[0].caption, "Flowquill");
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  const ui::FileChoice& choice = ui.saveChoices[0];
  EXPECT_EQ(choice.folder, startFolder);
  EXPECT_EQ(choice.fileName, "Claim intake.wft");
  ASSERT_EQ(choice.filters.size(), 1u);
  EXPECT_EQ(choice.filters[0].name, "KORVAN Pattern Files (*.wft)");
  EXPECT_EQ(choice.filters[0].patterns, std::vector<std::string>{"*.wft"});
  EXPECT_EQ(choice.defaultSuffix, "wft");

  const xml::Document pattern = Load(folder.file("intake.wft"));
  const xml::Node net = pattern.selectSingleNode("/Net");
  ASSERT_TRUE(net);
  EXPECT_EQ(net.selectSingleNode("NetId").text(), "1");
  EXPECT_EQ(net.selectSingleNode("NetParentId").text(), "0");
  EXPECT_EQ(Texts(net, "Entities/Entity/Type"),
            (std::vector<std::string>{"TitleEntity", "State", "Refined_Activity", "Activity"}));
  // The title takes an id of its own after the selection's, never the state's id 1.
  EXPECT_EQ(Texts(net, "Entities/Entity/EntityId"), (std::vector<std::string>{"24", "1", "3", "4"}));
  // Shapes and links share one range of ids. With links 20 and 23 kept, the highest id in the
  // selection is 23, so the title gets 24. Had link 25 been kept, the title would have had to take
  // 26.
  EXPECT_EQ(Texts(net, "Entities/Entity/OutLinks/Link/LinkId"), (std::vector<std::string>{"20", "23"}));

  // XPath positions start at 1, so this is the first entity, the title that the save put ahead of
  // the selected shapes.
  const xml::Node title = net.selectSingleNode("Entities/Entity[1]");
  const std::vector<xml::Node> languages = title.selectNodes("Properties/Description/Languages/Language");
  ASSERT_EQ(languages.size(), 1u);
  EXPECT_EQ(languages[0].selectSingleNode("LanguageId").text(), document->GetDefaultLanguageId());
  EXPECT_EQ(languages[0].selectSingleNode("Description").text(), "Claim intake");
  EXPECT_EQ(languages[0].selectSingleNode("Default").text(), "1");
  EXPECT_EQ(cNet().GetDescription(net), "Claim intake");

  // The folder of the pattern is where the next one starts.
  EXPECT_EQ(cCustomize().GetPatternsPath(), folder.path());
  // A second save, cancelled at the file question, is enough to see which folder is offered next.
  Select({"K|2"});
  SaveAsPattern("Review", std::nullopt);
  EXPECT_EQ(ui.saveChoices.back().folder, folder.path());

  // The document is as it was, its history too; the diagram is deselected.
  EXPECT_EQ(document->GetDocumentAsXML(), before);
  // Saving a pattern is an export: it must neither mark the document as changed nor use up its
  // undo step.
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_TRUE(document->CanUndo());
  EXPECT_TRUE(flow().SelLinks().empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PatternSave, TheFileAlwaysEndsWithThePatternExtension) {
  const std::pair<std::string, std::string> cases[] = {
      {"intake", "intake.wft"},
      {"intake.txt", "intake.txt.wft"},
      {"intake.wft", "intake.wft"},
      {"intake.WFT", "intake.WFT"},
  };
  // The extension is appended unless the name already ends with it in either case. A different
  // extension is kept, not replaced: "intake.txt" becomes "intake.txt.wft".
  for (const auto& [typed, written] : cases) {
    SCOPED_TRACE(typed);
    // Selected anew on each pass, since saving clears the selection.
    Select({"K|2"});
    SaveAsPattern("Review", folder.file(typed));
    EXPECT_EQ(Patterns(), std::vector<std::string>{written});
    // Leaves the folder without patterns, so the next pass finds only its own file.
    std::filesystem::remove(folder.file(written));
  }
}

TEST_F(PatternSave, CancellingEitherQuestionWritesNothing) {
  const std::string startFolder = cCustomize().GetPatternsPath();
  struct Case {
    std::optional<std::string> description;
    size_t fileChoices;
  };
  // The description is asked first. Cancelling it means no file question (0); giving it and then
  // cancelling the file leaves one (1).
  for (const Case& c : {Case{std::nullopt, 0}, Case{"Review", 1}}) {
    SCOPED_TRACE(c.fileChoices);
    // The record grows with each question, so it is emptied to count this pass alone.
    ui.saveChoices.clear();
    Select({"K|2"});
    SaveAsPattern(c.description, std::nullopt);
    EXPECT_EQ(ui.saveChoices.size(), c.fileChoices);
    EXPECT_TRUE(Patterns().empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(cCustomize().GetPatternsPath(), startFolder);
  }
}

TEST_F(PatternSave, AReadOnlyTargetIsReportedAndNotWritten) {
  const std::string startFolder = cCustomize().GetPatternsPath();
  const std::string locked = folder.file("locked");
  std::filesystem::create_directory(locked);
  testkit::WriteAll(folder.file("intake.wft"), "old");
  // `modeOf` is the path that loses its write permission during the save: the existing target
  // itself in the first case, the folder of a target that does not exist yet in the second.
  struct Case {
    std::string target;
    std::string modeOf;
  };
  for (const Case& c :
       {Case{folder.file("intake.wft"), folder.file("intake.wft")}, Case{locked + "/intake.wft", locked}}) {
    SCOPED_TRACE(c.target);
    ui.messages.clear();
    ::chmod(c.modeOf.c_str(), 0555);
    Select({"K|2"});
    SaveAsPattern("Review", c.target);
    ::chmod(c.modeOf.c_str(), 0755);
    // Both cases give the same message, and the folder for the next pattern stays where it was,
    // because nothing was saved.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, document->MsgDocSaveFileReadOnly);
    EXPECT_EQ(ui.messages[0].caption, "Flowquill");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(cCustomize().GetPatternsPath(), startFolder);
  }
  // The old content must survive, so the target may not be truncated before the refusal.
  EXPECT_EQ(testkit::ReadAll(folder.file("intake.wft")), "old");
  EXPECT_FALSE(std::filesystem::exists(locked + "/intake.wft"));
}

TEST_F(PatternInsertion, ASavedSelectionAddsIntoAnotherDocumentWithNewIds) {
  const std::string file = SavedPattern();
  std::vector<diagram::Rect> places;
  std::vector<std::string> texts;
  // Positions and texts are taken from the source diagram in the pattern's order, so that index i
  // below means the same shape on both sides.
  for (const char* key : {"K|1", "K|3", "K|4"}) {
    places.push_back(flow().nodes().Item(key).bounds());
    texts.push_back(flow().nodes().Item(key).Text());
  }

  std::unique_ptr<cDocument> other = Open(Example("Other.wfz"));
  // `window` now belongs to the second document, while flow() still shows the first.
  diagram::FlowDiagram& into = window->diagram;
  const int32_t shapesBefore = into.nodes().Count();
  other->AddPattern(file);

  // The pattern's shapes without its title, in its drawing order, with the next ids of the net.
  const std::vector<diagram::FlowNode*> added = into.SelNodes();
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(into.nodes().Count(), shapesBefore + 3);
  for (size_t i = 0; i < added.size(); ++i) {
    // The counter stands at 40 and shapes are numbered before links: 1, 3 and 4 become 41, 42 and
    // 43, then links 20 and 23 become 44 and 45. The pattern's title uses up no id.
    EXPECT_EQ(added[i]->Key(), "K|" + std::to_string(41 + i));
    EXPECT_EQ(added[i]->bounds(), places[i]);
    EXPECT_EQ(added[i]->Text(), texts[i]);
  }
  const std::vector<diagram::FlowLink*> links = into.SelLinks();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->Key(), "K|44");
  // Addresses are compared, so the link must join the very shapes just added and not others with
  // equal content. Link 20 from 1 to 3 is now 44 from 41 to 42.
  EXPECT_EQ(&links[0]->Org(), added[0]);
  EXPECT_EQ(&links[0]->Dst(), added[1]);
  EXPECT_EQ(links[1]->Key(), "K|45");
  EXPECT_EQ(&links[1]->Dst(), added[2]);
  EXPECT_TRUE(other->DocumentChanged());

  const xml::Node net = other->CurrentNet();
  // The stored counter must end at the last id given out, 45, or a later shape would repeat one.
  EXPECT_EQ(cNet().GetLastEntityId(net), 45);
  // The net has a title of its own, so a count of one shows that the pattern's was dropped.
  EXPECT_EQ(net.selectNodes("Entities/Entity[Type='TitleEntity']").size(), 1u);
  // The same result is checked in the XML, because the ends of a link are stored there as ids and
  // have to be renumbered along with the shapes.
  const xml::Node state = net.selectSingleNode("Entities/Entity[EntityId=41]");
  ASSERT_TRUE(state);
  EXPECT_EQ(state.selectSingleNode("Type").text(), "State");
  EXPECT_EQ(Texts(state, "OutLinks/Link/LinkId"), std::vector<std::string>{"44"});
  EXPECT_EQ(Texts(state, "OutLinks/Link/EntityDstId"), std::vector<std::string>{"42"});
  EXPECT_EQ(Texts(net, "Entities/Entity[EntityId=42]/OutLinks/Link/EntityDstId"),
            std::vector<std::string>{"43"});

  // Saved and opened again, the document holds the added shapes.
  ASSERT_TRUE(other->DocSave());
  const std::unique_ptr<cDocument> reopened = Open(folder.file("Other.wfz"));
  for (const char* key : {"K|41", "K|42", "K|43"}) EXPECT_TRUE(window->diagram.nodes().find(key)) << key;
}

TEST_F(PatternInsertion, AFileThatIsNoPatternChangesNothing) {
  testkit::WriteAll(folder.file("broken.wft"), "<Net><Entities>");
  testkit::WriteAll(folder.file("document.wft"), "<BPDefinition/>");
  const std::string before = document->GetDocumentAsXML();
  // The three fail differently: XML that is not well formed, well-formed XML with another root
  // element, and a file that does not exist.
  for (const char* name : {"broken.wft", "document.wft", "missing.wft"}) {
    SCOPED_TRACE(name);
    // These failures are thrown, not shown in a message. The error has to carry the method's name
    // in its source and the file's path in its description.
    const com::ComError error = testkit::Catch([&] { document->AddPattern(folder.file(name)); });
    EXPECT_TRUE(testkit::EndsWith(error.source(), " cDocument.AddPattern() ")) << error.source();
    EXPECT_NE(error.description().find(folder.file(name)), std::string::npos) << error.description();
    EXPECT_EQ(document->GetDocumentAsXML(), before);
    EXPECT_FALSE(document->DocumentChanged());
    EXPECT_EQ(flow().nodes().Count(), 13);
  }
}

// A pattern file another program wrote with a shape a paste never takes (an input connector) is
// refused as such a paste is: named, and the document as it was.
TEST_F(PatternInsertion, APatternWithAShapeAPasteNeverTakesChangesNothing) {
  xml::Document pattern;
  ASSERT_TRUE(pattern.load(SavedPattern()));
  // Only the type is changed, so the file still loads as a pattern and the refusal must come from
  // checking its shapes.
  pattern.selectSingleNode("/Net/Entities/Entity[Type='State']/Type").setText("InputEntity");
  pattern.save(folder.file("foreign.wft"));
  std::unique_ptr<cDocument> other = Open(Example("Other.wfz"));
  const std::string before = other->GetDocumentAsXML();
  ui.messages.clear();
  // Unlike an unreadable file, this ends in a message and no exception; an exception here would
  // fail the test.
  other->AddPattern(folder.file("foreign.wft"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, other->MsgDocPasteRefused + " InputEntity");
  EXPECT_EQ(other->GetDocumentAsXML(), before);
  EXPECT_FALSE(other->DocumentChanged());
}

TEST_F(PatternInsertion, GivesModelObjects) {
  // A refined activity linked to an activity: the pasted activity becomes a model activity, the
  // pasted refined activity gets a sub-net of its own with the connector of its link.
  Select({"K|3", "K|4"}, {"K|23"});
  SaveAsPattern("Review", folder.file("review.wft"));
  std::unique_ptr<cDocument> other = Open(Example("Other.wfz"));
  // Read before the pattern is added, so that the sub-net's id can be predicted.
  const int32_t lastNet = std::stoi(other->Nets().parentNode().selectSingleNode("LastNetId").text());
  other->AddPattern(folder.file("review.wft"));

  const xml::Node net = other->CurrentNet();
  // Ids above 40, the counter before the insertion, pick out the pasted shapes from those the net
  // already had.
  const std::vector<xml::Node> activities =
      net.selectNodes("Entities/Entity[Type='Activity' and EntityId>40]");
  ASSERT_EQ(activities.size(), 1u);
  const std::string actId = activities[0].selectSingleNode("ActId").text();
  EXPECT_NE(actId, "0");
  // A non-zero id is not enough: the process must know the activity under it as well.
  EXPECT_TRUE(other->GetBusinessProcess()->GetActivities()->ExistActivity(actId));

  const std::vector<xml::Node> refined =
      net.selectNodes("Entities/Entity[Type='Refined_Activity' and EntityId>40]");
  ASSERT_EQ(refined.size(), 1u);
  const std::string subNet = refined[0].selectSingleNode("SubNetId").text();
  // One refined activity was pasted, so exactly the next net id is expected.
  EXPECT_EQ(subNet, std::to_string(lastNet + 1));
  const xml::Node sub = other->Nets().selectSingleNode("Net[NetId='" + subNet + "']");
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub.selectSingleNode("NetParentId").text(), std::to_string(other->CurrentNetId()));
  // Link 23 leaves the refined activity, so its sub-net gets one output connector.
  EXPECT_EQ(sub.selectNodes("Entities/Entity[Type='OutputEntity']").size(), 1u);
}

}  // namespace
