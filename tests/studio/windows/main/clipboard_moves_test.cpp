// Cut and paste as users move activities of the shipped example on the real main window, driven
// by mouse and keys in either interface language: within the net, into another net and into
// other documents. The moved activity keeps every model property it held, its shape its texts in
// every language and a refined activity its sub-net; ids change only where they would collide,
// undo takes the paste and the cut back exactly, and the saved file opens again. A copy carries
// the shape's texts in every language of the document it is pasted into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../../damaged_examples.h"
#include "../../document_faults.h"
#include "cDocument.h"
#include "com/convert.h"
#include "diagram/flow_diagram.h"
#include "document_diagram.h"
#include "document_window.h"
#include "net/net_lookup.h"
#include "program_window.h"
#include "qt/diagram/flow_diagram_view.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

namespace General = VireoStudio::General;

constexpr const char* kProcess = "/BPDefinition/KorvanBPEngine/BusinessProcess";

std::string Text(const xml::Node& node, const std::string& path) {
  const xml::Node found = node ? node.selectSingleNode(path) : xml::Node();
  return found ? found.text() : "";
}

xml::Node Process(cDocument& document) { return document.Nets().ownerDocument().selectSingleNode(kProcess); }

xml::Node ActivityOf(cDocument& document, const std::string& actId) {
  return xml::FindKeyed(Process(document).selectSingleNode("Activities"), "Activity", "ActId", actId);
}

// Whether an entity or a link of the net has the id.
bool NetHolds(const xml::Node& net, const std::string& id) {
  return VireoCanvas::EntityById(net, int32_t(com::ToLong(id))) ||
         !xml::SelectKeyedAtPath(net, "Entities/Entity/OutLinks/Link", {{"LinkId", id}}).empty();
}

// Whether the model or a shape of the document uses the model id.
bool ModelHolds(cDocument& document, const std::string& id) {
  const xml::Node process = Process(document);
  for (const char* path :
       {"Activities/Activity[ActId='", "States/State[SttId='", "SubProcesses/SubProcess[SubProId='",
        "SubProcesses/SubProcess[SubProcessStateId='"})
    if (process.selectSingleNode(std::string(path) + id + "']")) return true;
  for (const char* field : {"ActId", "SttId", "SubProId"})
    if (document.Nets().selectSingleNode("Net/Entities/Entity[" + std::string(field) + "='" + id + "']"))
      return true;
  return false;
}

// The profiles' menu trees, and their rights on shapes (in no order).
std::string MenuTrees(cDocument& document) {
  std::string trees;
  for (const xml::Node& menus : Process(document).selectNodes("Profiles/Profile/MenuItems"))
    trees += menus.xml();
  return trees;
}
std::multiset<std::string> Rights(cDocument& document) {
  std::multiset<std::string> rights;
  for (const xml::Node& profile : Process(document).selectNodes("Profiles/Profile"))
    for (const xml::Node& right : profile.selectNodes("Entities/Entity"))
      rights.insert(Text(profile, "PrfId") + " " + right.xml());
  return rights;
}

// The document without the nets' picture stores, which keep the diagram's selection marks as
// they were when the store was last written whole.
std::string WithoutPictureStores(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text));
  for (const xml::Node& store : document.selectNodes("//Net/Properties/Graphic")) store.setText("");
  return document.xml();
}

// The activity as a paste must give it back: what the links that did not come justified (its
// pre-states and post-states) is gone, and so are the resource assignments a process without
// those resources cannot keep; its id is the one it was given.
std::string MovedActivity(const xml::Node& source, const std::string& actId, bool keepsResources) {
  const xml::Node copy = source.cloneNode(true);
  for (const char* path : {"PreStates/State", "PosStates/State"})
    for (const xml::Node& state : copy.selectNodes(path)) state.parentNode().removeChild(state);
  if (!keepsResources)
    for (const xml::Node& assigned : copy.selectNodes("Simulation/ResourcesAssigned/ResourceAssigned"))
      assigned.parentNode().removeChild(assigned);
  copy.selectSingleNode("ActId").setText(actId);
  return copy.xml();
}

// The program on the real main window with copies of the example and of an empty process.
class ProgramWithExample : public studio_test::ProgramWindow {
 protected:
  void Start(const char* language) {
    UseLanguage(language, testkit::DataPath("languages"));
    testkit::WriteAll(home.file("Claims.wfz"), testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    testkit::WriteAll(home.file("Other.wfz"), testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    testkit::WriteAll(home.file("Blank.wfz"), testkit::ReadAll(testkit::Fixture("studio/model_blank.wfz")));
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(ProgramWindow::Start());
    window().resize(1600, 1000);
  }
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    ProgramWindow::TearDown();
  }

  // Opens the file of the home, edited first by `change`, as the active document.
  cDocument& Open(const std::string& name, const std::function<void(xml::Document&)>& change = {}) {
    if (change) {
      xml::Document edited;
      EXPECT_TRUE(edited.load(home.file(name)));
      change(edited);
      edited.save(home.file(name));
    }
    app().AppDocOpen(home.file(name));
    QApplication::processEvents();
    return *app().ActiveDocument();
  }
  static diagram::FlowDiagram& Flow(cDocument& document) { return document.ofrmDocument()->Diagram(); }
  static diagram_view::FlowDiagramView& View(cDocument& document) {
    return *dynamic_cast<QWidget*>(document.ofrmDocument())->findChild<diagram_view::FlowDiagramView*>();
  }
  // A click of the user in the middle of the shape, or on the empty diagram below the title.
  void Click(cDocument& document, const std::string& key, Qt::KeyboardModifiers keys = {}) {
    diagram::FlowDiagram& flow = Flow(document);
    const QPoint at = View(document).toWindow(studio_test::InsideOf(flow, flow.nodes().Item(key))).toPoint();
    QTest::mouseClick(View(document).viewport(), Qt::LeftButton, keys, at);
  }
  void ClickEmpty(cDocument& document) {
    QTest::mouseClick(View(document).viewport(), Qt::LeftButton, {},
                      studio_test::EmptyPoint(View(document), 300));
  }
  // A key with Ctrl on the diagram, as the user types it there.
  void Control(cDocument& document, Qt::Key key) {
    QApplication::setActiveWindow(&window());
    View(document).setFocus();
    QTest::keyClick(&View(document), key, Qt::ControlModifier);
  }
  // The document saved, and the saved file opened again as another document: no message, no
  // error, and no fault the document did not come with.
  void SavedFileOpensAgain(cDocument& document, const std::set<std::string>& faults) {
    Control(document, Qt::Key_S);
    ASSERT_FALSE(document.DocumentChanged());
    testkit::WriteAll(home.file("Reopened.wfz"), testkit::ReadAll(document.Caption()));
    ui.messages.clear();
    cDocument& reopened = Open("Reopened.wfz");
    EXPECT_EQ(reopened.Caption(), home.file("Reopened.wfz"));
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    for (const std::string& fault : studio_test::DocumentFaults(reopened.Nets().ownerDocument()))
      EXPECT_TRUE(faults.contains(fault)) << fault;
  }

  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

// Where the cut activity goes.
enum class Into { SameNet, OtherNet, OtherDocument, EmptyProcess };

struct Move {
  const char* name;
  const char* key;  // of the shape in the example's root net
  Into into;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

using MoveInLanguage = std::tuple<Move, const char*>;

class ClipboardMoves : public ProgramWithExample, public testing::WithParamInterface<MoveInLanguage> {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    Start(std::get<1>(GetParam()));
  }

  // "Check" leads into a state of the sub-net of "Escalate" through that net's connector, which
  // keeps it from being deleted: the user deletes that link first, in the sub-net.
  void Unhook(cDocument& document) {
    studio_test::DoubleClickShape(View(document), "K|5");
    diagram::FlowDiagram& flow = Flow(document);
    const diagram::FlowLink& link = *flow.findLink("K|5");
    QTest::mouseClick(View(document).viewport(), Qt::LeftButton, {},
                      View(document).toWindow(studio_test::OnLink(flow, link)).toPoint());
    QTest::keyClick(&View(document), Qt::Key_Delete);
    ASSERT_FALSE(flow.findLink("K|5"));
    action("ID_ParentNet")->trigger();
  }
  // The document the cut shape goes into, showing the net it goes into.
  cDocument& Target(cDocument& source) {
    switch (std::get<0>(GetParam()).into) {
      case Into::SameNet:
        return source;
      case Into::OtherNet:
        studio_test::DoubleClickShape(View(source), "K|5");
        return source;
      case Into::OtherDocument:
        return Open("Other.wfz");
      case Into::EmptyProcess:
        return Open("Blank.wfz");
    }
    return source;
  }
};

// What the example held of the shape before it was cut.
struct Before {
  explicit Before(cDocument& source, const std::string& key)
      : entity(VireoCanvas::EntityOfKey(source.CurrentNet(), key).cloneNode(true)),
        kind(Text(entity, "Type")),
        subNetId(Text(entity, "SubNetId")),
        below(Text(source.Nets().selectSingleNode("Net[NetParentId='" + subNetId + "']"), "Description")),
        work(ActivityOf(source, "10").cloneNode(true)),
        attributes(Process(source).selectSingleNode("Attributes").cloneNode(true)),
        document(source.GetDocumentAsXML()),
        menus(MenuTrees(source)),
        rights(Rights(source)) {
    if (const xml::Node found = ActivityOf(source, Text(entity, "ActId"))) activity = found.cloneNode(true);
  }

  xml::Node entity;
  std::string kind;
  xml::Node activity;  // null for the refined activity
  std::string subNetId;
  std::string below;  // the title of the net below the refined activity's sub-net
  xml::Node work;     // the activity inside that sub-net
  xml::Node attributes;
  std::string document;
  std::string menus;
  std::multiset<std::string> rights;
};

// The moved activity as it was, its id new only when `idFree` is false, what it names by name
// defined in the target's process as the example defines it.
void ExpectActivityBack(cDocument& target, const Before& before, const xml::Node& pasted, bool idFree,
                        bool keepsResources) {
  const std::string actId = Text(pasted, "ActId");
  EXPECT_EQ(actId == Text(before.entity, "ActId"), idFree) << actId;
  EXPECT_EQ(ActivityOf(target, actId).xml(), MovedActivity(before.activity, actId, keepsResources));
  const xml::Node defined = Process(target).selectSingleNode("Attributes");
  for (const xml::Node& named : before.activity.selectNodes(".//AtrId")) {
    const xml::Node definition = xml::FindKeyed(before.attributes, "Attribute", "AtrId", named.text());
    if (!definition) continue;
    const xml::Node there = xml::FindKeyed(defined, "Attribute", "AtrId", named.text());
    ASSERT_TRUE(there) << named.text();
    EXPECT_EQ(there.xml(), definition.xml());
  }
}

// The moved refined activity's sub-net and the nets below it, with their shapes but the
// connectors, whose links did not come; the activity inside keeps what it held.
void ExpectSubNetBack(cDocument& target, const Before& before, const xml::Node& pasted, bool idFree,
                      bool keepsResources) {
  const xml::Node subNet = target.Nets().selectSingleNode("Net[NetId='" + Text(pasted, "SubNetId") + "']");
  ASSERT_TRUE(subNet);
  EXPECT_EQ(Text(subNet, "NetParentId"), Text(target.CurrentNet(), "NetId"));
  EXPECT_EQ(Text(subNet, "NetId") == before.subNetId, idFree);
  std::vector<std::string> shapes;
  for (const xml::Node& inner : subNet.selectNodes("Entities/Entity")) shapes.push_back(Text(inner, "Type"));
  EXPECT_EQ(shapes, (std::vector<std::string>{"TitleEntity", "Activity"}));
  const std::string workId = Text(subNet, "Entities/Entity[Type='Activity']/ActId");
  EXPECT_EQ(ActivityOf(target, workId).xml(), MovedActivity(before.work, workId, keepsResources));
  const xml::Node next = target.Nets().selectSingleNode("Net[NetParentId='" + Text(subNet, "NetId") + "']");
  ASSERT_TRUE(next);
  EXPECT_EQ(Text(next, "Description"), before.below);
  EXPECT_TRUE(target.Nets().selectSingleNode("Net[NetParentId='" + Text(next, "NetId") + "']"));
}

TEST_P(ClipboardMoves, AMovedActivityKeepsEverythingAndItsIdsWhereTheyAreFree) {
  const Move& move = std::get<0>(GetParam());
  cDocument& source = Open("Claims.wfz");
  if (std::string(move.key) == "K|2") Unhook(source);
  const Before before(source, move.key);
  Click(source, move.key);
  if (before.kind == "Refined_Activity") ui.answers.push_back(ui::Answer::Yes);
  Control(source, Qt::Key_X);
  ASSERT_FALSE(Flow(source).nodes().find(move.key));
  const std::string afterCut = source.GetDocumentAsXML();

  cDocument& target = Target(source);
  const xml::Node net = target.CurrentNet();
  const bool entityIdFree = !NetHolds(net, Text(before.entity, "EntityId"));
  const bool actIdFree = !ModelHolds(target, Text(before.entity, "ActId"));
  const std::string& subNetId = before.subNetId;
  const bool netIdFree =
      !target.Nets().selectSingleNode("Net[NetId='" + subNetId + "' or NetParentId='" + subNetId +
                                      "' or Entities/Entity/SubNetId='" + subNetId + "']");
  const std::set<std::string> faults = studio_test::DocumentFaults(target.Nets().ownerDocument());
  const std::string beforePaste = target.GetDocumentAsXML();
  ClickEmpty(target);
  Control(target, Qt::Key_V);

  ASSERT_EQ(Flow(target).SelNodes().size(), 1u);
  const diagram::FlowNode& pasted = *Flow(target).SelectedNode();
  EXPECT_EQ(pasted.Tag(), before.kind);
  EXPECT_EQ(pasted.Key() == move.key, entityIdFree) << pasted.Key();
  const xml::Node pastedEntity = VireoCanvas::EntityOfKey(net, pasted.Key());
  for (const char* part : {"Properties/Description", "Documentation"})
    EXPECT_EQ(pastedEntity.selectSingleNode(part).xml(), before.entity.selectSingleNode(part).xml());
  const bool keepsResources = move.into != Into::EmptyProcess;
  if (before.activity)
    ExpectActivityBack(target, before, pastedEntity, actIdFree, keepsResources);
  else
    ExpectSubNetBack(target, before, pastedEntity, netIdFree, keepsResources);
  // Within its document, the profiles' menu items of the activity that the cut had reset come
  // back as they were, and so do their rights on what came back in its net.
  if (&target == &source) {
    EXPECT_EQ(MenuTrees(target), before.menus);
  }
  if (move.into == Into::SameNet) {
    EXPECT_EQ(Rights(target), before.rights);
  }
  for (const std::string& fault : studio_test::DocumentFaults(target.Nets().ownerDocument()))
    EXPECT_TRUE(faults.contains(fault)) << fault;
  EXPECT_TRUE(logger.calls.empty());
  EXPECT_TRUE(ui.answers.empty()) << "the deletion of a refined activity asks first";

  // Undo takes the paste back, and then the cut, but where entering another net or deleting a
  // refined activity with its sub-net started the history afresh; redo brings both again.
  const std::string afterPaste = target.GetDocumentAsXML();
  Control(target, Qt::Key_Z);
  EXPECT_EQ(target.GetDocumentAsXML(), beforePaste);
  if (move.into == Into::SameNet && before.kind != "Refined_Activity") {
    Control(source, Qt::Key_Z);
    EXPECT_EQ(source.GetDocumentAsXML(), before.document);
    Control(source, Qt::Key_Y);
    EXPECT_EQ(source.GetDocumentAsXML(), afterCut);
  }
  Control(target, Qt::Key_Y);
  EXPECT_EQ(WithoutPictureStores(target.GetDocumentAsXML()), WithoutPictureStores(afterPaste));
  SavedFileOpensAgain(target, faults);
}

std::string MoveName(const testing::TestParamInfo<MoveInLanguage>& info) {
  return std::string(std::get<0>(info.param).name) + "In" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(
    Example, ClipboardMoves,
    testing::Combine(
        testing::Values(Move{"AutomaticWithAttributeInItsNet", "K|12", Into::SameNet},
                        Move{"AutomaticWithAttributeIntoAnotherNet", "K|12", Into::OtherNet},
                        Move{"AutomaticWithAttributeIntoAnotherDocument", "K|12", Into::OtherDocument},
                        Move{"AutomaticWithAttributeIntoAnEmptyProcess", "K|12", Into::EmptyProcess},
                        Move{"WithDispatchersInItsNet", "K|2", Into::SameNet},
                        Move{"WithDispatchersIntoAnotherNet", "K|2", Into::OtherNet},
                        Move{"WithDispatchersIntoAnotherDocument", "K|2", Into::OtherDocument},
                        Move{"WithDispatchersIntoAnEmptyProcess", "K|2", Into::EmptyProcess},
                        Move{"RefinedInItsNet", "K|3", Into::SameNet},
                        Move{"RefinedIntoAnotherNet", "K|3", Into::OtherNet},
                        Move{"RefinedIntoAnotherDocument", "K|3", Into::OtherDocument},
                        Move{"RefinedIntoAnEmptyProcess", "K|3", Into::EmptyProcess}),
        testing::Values("English", "Spanish")),
    MoveName);

// The entries of a shape's description block: each language's text, the shown one marked.
std::vector<std::string> Entries(const xml::Node& entity) {
  std::vector<std::string> entries;
  for (const xml::Node& entry : entity.selectNodes("Properties/Description/Languages/Language"))
    entries.push_back(Text(entry, "LanguageId") + (Text(entry, "Default") == "1" ? "* " : " ") +
                      Text(entry, "Description"));
  return entries;
}

class ClipboardCopies : public ProgramWithExample, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    Start(GetParam());
  }
};

// "Bill later" named in both languages of the example, and documented: copied and pasted into its
// net and into an empty process of the same languages, it keeps both texts and the documentation;
// into a process documented in English alone it keeps the English text and shows it.
TEST_P(ClipboardCopies, APastedShapeKeepsItsTextsInEveryLanguageOfItsDocument) {
  cDocument& source = Open("Claims.wfz", [](xml::Document& example) {
    const xml::Node entity = example.selectSingleNode("//Net[NetId='1']/Entities/Entity[EntityId='12']");
    entity.selectSingleNode("Properties/Description/Languages/Language[LanguageId='Spanish']/Description")
        .setText("Facturar más tarde");
    entity.selectSingleNode("Properties/Description/Languages/Language[LanguageId='English']/Description")
        .setText("Bill later");
    xml::Document documented;
    ASSERT_TRUE(documented.loadXML(
        "<Languages><Language><LanguageId>English</LanguageId><Description>Bills once the claim is "
        "settled</Description><Default>1</Default></Language></Languages>"));
    const xml::Node documentation = entity.selectSingleNode("Documentation");
    documentation.replaceChild(example.importNode(documented.documentElement(), true),
                               documentation.selectSingleNode("Languages"));
  });
  testkit::WriteAll(home.file("English.wfz"), testkit::ReadAll(home.file("Blank.wfz")));
  const xml::Node entity = VireoCanvas::EntityOfKey(source.CurrentNet(), "K|12").cloneNode(true);
  Click(source, "K|12");
  Control(source, Qt::Key_C);

  struct Case {
    const char* into;
    const char* file;  // null: the example itself
    std::vector<std::string> entries;
    const char* shown;
  };
  const std::vector<std::string> both{"Spanish* Facturar más tarde", "English Bill later"};
  const Case cases[] = {
      {"its own net", nullptr, both, "Facturar más tarde"},
      {"an empty process", "Blank.wfz", both, "Facturar más tarde"},
      {"a process in English alone", "English.wfz", {"English* Bill later"}, "Bill later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.into);
    cDocument& target = c.file ? Open(c.file,
                                      [&](xml::Document& process) {
                                        if (std::string(c.file) != "English.wfz") return;
                                        const xml::Node spanish = process.selectSingleNode(
                                            "/BPDefinition/Languages/Language[LanguageId='Spanish']");
                                        spanish.parentNode().removeChild(spanish);
                                      })
                               : source;
    ClickEmpty(target);
    Control(target, Qt::Key_V);
    ASSERT_EQ(Flow(target).SelNodes().size(), 1u);
    const diagram::FlowNode& pasted = *Flow(target).SelectedNode();
    EXPECT_EQ(pasted.Text(), c.shown);
    const xml::Node copy = VireoCanvas::EntityOfKey(target.CurrentNet(), pasted.Key());
    EXPECT_EQ(Entries(copy), c.entries);
    EXPECT_EQ(copy.selectSingleNode("Documentation").xml(), entity.selectSingleNode("Documentation").xml());
  }
  EXPECT_TRUE(logger.calls.empty());
}

// Shapes copied into another document made from the same example, whose ids they all collide
// with, each stand for a model object that document holds: the sub-process "Billing" keeps what
// it held under new ids; from a copy of the example whose shapes stand for no model object (as a
// file another program wrote), the pasted state, the refined activity and the activity of its
// sub-net each get a new one, as drawn shapes do, and the sub-net's connector of the pasted link
// stands for the pasted state's new state.
TEST_P(ClipboardCopies, EveryPastedShapeStandsForAModelObjectOfTheDocumentPastedInto) {
  testkit::WriteAll(home.file("Another.wfz"), testkit::ReadAll(home.file("Other.wfz")));
  struct Case {
    const char* what;
    const char* from;
    const char* into;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"a sub-process whose ids are in use", "Claims.wfz", "Other.wfz", {"K|9"}},
      {"shapes that stand for nothing where they were copied from",
       "Bare.wfz",
       "Another.wfz",
       {"K|1", "K|3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::WriteAll(home.file("Bare.wfz"), testkit::ReadAll(home.file("Claims.wfz")));
    cDocument& source = Open(c.from, [&](xml::Document& document) {
      if (std::string(c.from) != "Bare.wfz") return;
      for (const studio_test::DamagedExample& damaged : studio_test::DamagedExamples())
        if (std::string(damaged.name) == "ShapesWithoutModelObjects") damaged.damage(document);
    });
    const xml::Node sourceProcess = Process(source).cloneNode(true);
    Click(source, c.keys.front());
    for (size_t i = 1; i < c.keys.size(); ++i) Click(source, c.keys[i], Qt::ShiftModifier);
    Control(source, Qt::Key_C);
    cDocument& target = Open(c.into);
    const std::set<std::string> faults = studio_test::DocumentFaults(target.Nets().ownerDocument());
    ClickEmpty(target);
    Control(target, Qt::Key_V);
    ASSERT_EQ(Flow(target).SelNodes().size(), c.keys.size());
    for (const std::string& fault : studio_test::DocumentFaults(target.Nets().ownerDocument()))
      EXPECT_TRUE(faults.contains(fault)) << fault;

    const xml::Node first =
        VireoCanvas::EntityOfKey(target.CurrentNet(), Flow(target).SelNodes().front()->Key());
    if (Text(first, "Type") == "Subprocess") {
      const std::string id = Text(first, "SubProId");
      EXPECT_NE(id, "5");
      const xml::Node pasted =
          xml::FindKeyed(Process(target).selectSingleNode("SubProcesses"), "SubProcess", "SubProId", id);
      ASSERT_TRUE(pasted);
      const xml::Node billing = sourceProcess.selectSingleNode("SubProcesses/SubProcess[SubProId='5']");
      for (const char* part : {"Description", "ExtendedPropertiesGroups", "States/State/Conditions"})
        EXPECT_EQ(pasted.selectSingleNode(part).xml(), billing.selectSingleNode(part).xml()) << part;
      const std::string state = Text(pasted, "SubProcessStateId");
      EXPECT_NE(state, "6");
      EXPECT_EQ(Text(pasted, "States/State/SttId"), state);
      EXPECT_TRUE(Process(target).selectSingleNode("States/State[SttId='" + state + "']"));
    } else {
      const xml::Node refined =
          VireoCanvas::EntityOfKey(target.CurrentNet(), Flow(target).SelNodes()[1]->Key());
      const xml::Node subNet =
          target.Nets().selectSingleNode("Net[NetId='" + Text(refined, "SubNetId") + "']");
      ASSERT_TRUE(subNet);
      EXPECT_NE(Text(subNet, "Entities/Entity[Type='Activity']/ActId"), "0");
      const xml::Node connector = subNet.selectSingleNode(
          "Entities/Entity[Type='InputEntity'][EntityParentId='" + Text(first, "EntityId") + "']");
      ASSERT_TRUE(connector);
      EXPECT_NE(Text(first, "SttId"), "0");
      EXPECT_EQ(Text(connector, "SttId"), Text(first, "SttId"));
    }
  }
  EXPECT_TRUE(logger.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ClipboardCopies, testing::Values("English", "Spanish"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
