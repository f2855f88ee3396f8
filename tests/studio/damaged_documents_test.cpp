#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "com/convert.h"
#include "document_home.h"
#include "fake_shell.h"

namespace {

using studio_test::DocumentHome;

// The ids of the nets in their order, "4 1 2 3".
std::string NetOrder(const xml::Document& document) {
  std::string ids;
  for (const xml::Node& id : document.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net/NetId"))
    ids += (ids.empty() ? "" : " ") + id.text();
  return ids;
}

// The `Net` at `position` (1 for the first) of the document's nets.
xml::Node NetAt(const xml::Document& document, int position) {
  return document.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets/Net[" + std::to_string(position) + "]");
}

// Whether two saved files are the same; where they differ, what each holds from there on.
testing::AssertionResult SameFile(const std::string& a, const std::string& b) {
  if (a == b) return testing::AssertionSuccess();
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const size_t from = at < 80 ? 0 : at - 80;
  return testing::AssertionFailure() << "they differ at " << at << ":\n"
                                     << a.substr(from, 240) << "\n----\n"
                                     << b.substr(from, 240);
}

std::string ProcessDocumentation(const xml::Document& document) {
  const xml::Node text =
      document.selectSingleNode("//BusinessProcess/Documentation/Languages/Language/Description");
  return text ? text.text() : "<missing>";
}

// The nets of the fixture, in their order: 4 "Other" (a top net), 1 "Orders" (the root net),
// 2 "Review" below 1 and 3 "Deepest" below 2.
enum Position { kOther = 1, kOrders, kReview, kDeepest };

// A change that writes `value` into the element `child` of the net at `position`, for each pair.
struct NetValue {
  Position position;
  const char* child;
  const char* value;
};
std::function<void(xml::Document&)> Write(std::vector<NetValue> values) {
  return [values](xml::Document& d) {
    for (const NetValue& v : values) xml::WriteValue(NetAt(d, v.position).selectSingleNode(v.child), v.value);
  };
}

struct DamagedCase {
  const char* name;
  std::function<void(xml::Document&)> change;
  bool opens;
  std::vector<std::string> shown;  // parts of the refusal
};
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

const DamagedCase kDamagedCases[] = {
    // the root is the top net of the lower id, not the first one
    {"TwoTopNets", {}, true, {}},
    {"ATopNetWhoseIdIsNoNumber", Write({{kOther, "NetId", "other"}}), true, {}},
    {"TwoNetsOfOneId",
     Write({{kDeepest, "NetId", "2"}}),
     false,
     {"more than one net has the id 2: 2 \"Review\", 2 \"Deepest\""}},
    {"OneIdWrittenTwoWays",
     Write({{kDeepest, "NetId", "02"}}),
     false,
     {"more than one net has the id 2: 2 \"Review\", 02 \"Deepest\""}},
    {"TwoTopNetsOfOneId",
     Write({{kOrders, "NetId", "4"}}),
     false,
     {"more than one net has the id 4: 4 \"Other\", 4 \"Orders\""}},
    {"ParentsInALoop",
     Write({{kReview, "NetParentId", "3"}}),
     false,
     {"the parent nets of these nets form a loop: 2 \"Review\", 3 \"Deepest\""}},
    {"ANetItsOwnParent",
     Write({{kDeepest, "NetParentId", "3"}}),
     false,
     {"the parent nets of these nets form a loop: 3 \"Deepest\""}},
    {"TopNetsInALoop",
     Write({{kOther, "NetParentId", "1"}, {kOrders, "NetParentId", "4"}}),
     false,
     {"form a loop: 4 \"Other\", 1 \"Orders\""}},
    {"NoTopNet",
     Write({{kOther, "NetParentId", "9"}, {kOrders, "NetParentId", "9"}}),
     false,
     {"its root net cannot be found"}},
    {"TopNetsWhoseIdsAreNoNumbers",
     Write({{kOther, "NetId", "other"}, {kOrders, "NetId", "orders"}}),
     false,
     {"its root net cannot be found"}},
    {"NoNetAtAll",
     [](xml::Document& d) {
       const xml::Node nets = d.selectSingleNode("//Nets");
       for (const xml::Node& net : nets.selectNodes("Net")) nets.removeChild(net);
     },
     false,
     {"its root net cannot be found"}},
};

class DamagedDocumentFiles : public DocumentHome {
 protected:
  // A copy of the fixture in the test's folder, after `change`.
  std::string FourNets(const std::function<void(xml::Document&)>& change) {
    xml::Document document;
    EXPECT_TRUE(document.load(testkit::Fixture("studio/four_nets.wfz")));
    if (change) change(document);
    const std::string path = folder.file("four_nets.wfz");
    document.save(path);
    return path;
  }
};

class DamagedDocuments : public DamagedDocumentFiles, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedDocuments, AreRefusedNamingTheNetsOrOpenAndSaveWhole) {
  const DamagedCase& c = GetParam();
  const std::string path = FourNets(c.change);
  const std::string before = testkit::ReadAll(path);
  std::unique_ptr<cDocument> document = NewDocument();
  bool loaded = false;
  com::ComError error(0, "");
  try {
    loaded = document->DocLoad(1, path);
  } catch (const com::ComError& e) {
    error = e;
  }
  EXPECT_EQ(loaded, c.opens) << error.description();
  EXPECT_TRUE(ui.messages.empty());
  if (!c.opens) {
    EXPECT_NE(error.number(), 0);
    EXPECT_EQ(error.description().rfind("'" + path + "' cannot be opened: ", 0), 0u) << error.description();
    for (const std::string& part : c.shown)
      EXPECT_NE(error.description().find(part), std::string::npos) << error.description();
    EXPECT_TRUE(testkit::EndsWith(error.source(), " cDocument.DocLoad() ")) << error.source();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(document->GetDocumentAsXML().find("BPDefinition"), std::string::npos);
    EXPECT_EQ(testkit::ReadAll(path), before);
    return;
  }
  EXPECT_EQ(document->RootNetId(), 1);
  EXPECT_EQ(document->CurrentNetId(), 1);
  document->DocShow();
  EXPECT_EQ(window->netTitle, "Orders  ");
  ASSERT_TRUE(document->DocSave());

  // The nets are saved in their places; those never shown as they were, and the root net shown
  // with its shapes and documentation. The process keeps the root net's documentation.
  xml::Document shipped;
  ASSERT_TRUE(shipped.loadXML(before));
  xml::Document saved;
  ASSERT_TRUE(saved.load(path));
  EXPECT_EQ(NetOrder(saved), NetOrder(shipped));
  for (int position : {kOther, kReview, kDeepest})
    EXPECT_EQ(NetAt(saved, position).xml(), NetAt(shipped, position).xml()) << "net at " << position;
  for (const char* part : {"Entities", "Documentation"})
    EXPECT_EQ(NetAt(saved, kOrders).selectSingleNode(part).xml(),
              NetAt(shipped, kOrders).selectSingleNode(part).xml())
        << part;
  EXPECT_EQ(ProcessDocumentation(saved), "How it runs");
  std::unique_ptr<cDocument> reopened = NewDocument();
  ASSERT_TRUE(reopened->DocLoad(1, path));
  EXPECT_EQ(reopened->RootNetId(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedDocuments, testing::ValuesIn(kDamagedCases),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                           return std::string(info.param.name);
                         });

// A second object of an id already held in one numbered collection of the model, made by
// copying the first item the path finds next to it.
struct SharedModelIdCase {
  const char* name;
  const char* item;
  const char* where;
};
void PrintTo(const SharedModelIdCase& c, std::ostream* out) { *out << c.name; }

const SharedModelIdCase kSharedModelIds[] = {
    {"Activities", "Activities/Activity", "Activities/Activity/ActId"},
    {"States", "States/State", "States/State/SttId"},
    {"SubProcesses", "SubProcesses/SubProcess", "SubProcesses/SubProcess/SubProId"},
    {"Tasks", "Tasks/Task", "Tasks/Task/TaskId"},
    {"NestedResourceStructures", "ResourceStructures/ResourceStructure/ResourceStructures/ResourceStructure",
     "ResourceStructures/ResourceStructure/ResourceStructures/ResourceStructure/StructureId"},
    {"Conditions", "States/State/Conditions/Condition", "States/State/Conditions/Condition/ConditionId"},
    {"Dispatchers",
     "Activities/Activity/Events/Event/DispatchersConditions/DispatcherCondition/Dispatchers/Dispatcher",
     "Activities/Activity/Events/Event/DispatchersConditions/DispatcherCondition/Dispatchers/Dispatcher/"
     "DispatcherId"},
    {"DispatchersConditions", "Activities/Activity/Events/Event/DispatchersConditions/DispatcherCondition",
     "Activities/Activity/Events/Event/DispatchersConditions/DispatcherCondition/ConditionId"},
    {"MenuItems", "Profiles/Profile/MenuItems/MenuItem", "Profiles/Profile/MenuItems/MenuItem/MenuItemId"},
    {"Filters", "Profiles/Profile/MenuItems/MenuItem/BusinessProcessProperties/Filters/Filter",
     "Profiles/Profile/MenuItems/MenuItem/BusinessProcessProperties/Filters/Filter/FilterId"},
};

class SharedModelIds : public DocumentHome, public testing::WithParamInterface<SharedModelIdCase> {
 protected:
  // The example with `change` made to the first item of the case's collection, given with its id
  // element, written to `path`; the text of that element is kept in `id`. The refusal the open
  // raises, after "'<path>' ".
  std::string RefusalOfExampleWith(
      const std::function<void(const xml::Node& item, const xml::Node& own)>& change) {
    const SharedModelIdCase& c = GetParam();
    path = Example("changed.wfz", [&](xml::Document& d) {
      const xml::Node item =
          d.selectSingleNode(std::string("(//KorvanBPEngine/BusinessProcess/") + c.item + ")[1]");
      ASSERT_TRUE(item) << c.item;
      const std::string where = c.where;
      const xml::Node own = item.selectSingleNode(where.substr(where.rfind('/') + 1));
      id = com::Trim(own.text());
      change(item, own);
    });
    std::unique_ptr<cDocument> document = NewDocument();
    const com::ComError error = testkit::Catch([&] { document->DocLoad(1, path); });
    EXPECT_EQ(window, nullptr);
    const std::string quoted = "'" + path + "'";
    EXPECT_EQ(error.description().rfind(quoted, 0), 0u) << error.description();
    return error.description().substr(std::min(error.description().size(), quoted.size()));
  }
  std::string path, id;
};

TEST_P(SharedModelIds, AreRefusedNamingTheIdAndTheCollection) {
  const std::string refusal = RefusalOfExampleWith(
      [](const xml::Node& item, const xml::Node&) { item.parentNode().appendChild(item.cloneNode(true)); });
  EXPECT_EQ(refusal, " cannot be opened: more than one object of one collection of the model has the id " +
                         id + ": " + GetParam().where);
}

// The first item of the collection holds a second id element after its own, of an id no other
// item has: a look-up of either id would find that item.
TEST_P(SharedModelIds, AnItemHoldingItsIdTwiceIsRefusedNamingItsFirstId) {
  const std::string refusal = RefusalOfExampleWith([](const xml::Node& item, const xml::Node& own) {
    const xml::Node second = own.cloneNode(true);
    second.setText("9999");
    item.appendChild(second);
  });
  EXPECT_EQ(
      refusal,
      " cannot be opened: one object of one collection of the model holds its id more than once; its first "
      "id is " +
          id + ": " + GetParam().where);
}

INSTANTIATE_TEST_SUITE_P(Collections, SharedModelIds, testing::ValuesIn(kSharedModelIds),
                         [](const testing::TestParamInfo<SharedModelIdCase>& info) {
                           return std::string(info.param.name);
                         });

// The program's open command shows the refusal to the user and opens nothing.
TEST_F(DamagedDocumentFiles, TheOpenCommandShowsTheRefusal) {
  studio_test::FakeShell shell;
  studio_test::JournalUi boxes{shell.journal};
  VireoStudio::General::SetServices({nullptr, &boxes, &logger});
  ASSERT_TRUE(VireoStudio::General::Main(shell));
  const std::string path = FourNets(Write({{kReview, "NetParentId", "3"}}));
  boxes.files.push_back(path);
  shell.window->tools.Click("ID_Open");
  ASSERT_EQ(boxes.messages.size(), 1u);
  const std::string& text = boxes.messages.front().text;
  EXPECT_EQ(text.rfind("'" + path + "' cannot be opened: the parent nets of these nets form a loop", 0), 0u)
      << text;
  EXPECT_EQ(boxes.messages.front().icon, ui::Icon::Warning);
  EXPECT_TRUE(VireoStudio::General::oApplication->Documents().empty());
}

// A file that is no well-formed XML, and how the open command says why in each language.
struct MalformedCase {
  const char* name;
  const char* text;
  const char* english;
  const char* spanish;
};
void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

const MalformedCase kMalformed[] = {
    {"TagMismatch", "<BPDefinition>\n<Properties>\n</BPDefinition>\n",
     "cannot be opened: an end tag does not match the element it closes (line 3)",
     "no se puede abrir: una etiqueta de cierre no corresponde al elemento que cierra (línea 3)"},
    {"LessThanInANamespace", "<BPDefinition\n xmlns:q=\"urn:x<y\"/>\n",
     "cannot be opened: an attribute value holds a \"<\", which must be written \"&lt;\" (line 2)",
     "no se puede abrir: el valor de un atributo contiene un \"<\", que debe escribirse \"&lt;\" (línea 2)"},
    {"PlainAmpersand", "<BPDefinition>\n<Properties>R&D</Properties></BPDefinition>\n",
     "cannot be opened: an \"&\" starts no known entity (a plain \"&\" is written \"&amp;\") (line 2)",
     "no se puede abrir: un \"&\" no inicia ninguna entidad conocida (un \"&\" simple se escribe \"&amp;\") "
     "(línea 2)"},
    {"DocumentType", "<?xml version=\"1.0\"?>\n<!DOCTYPE BPDefinition []>\n<BPDefinition/>\n",
     "cannot be opened: it has a document type declaration (<!DOCTYPE>), which is not accepted (line 2)",
     "no se puede abrir: tiene una declaración de tipo de documento (<!DOCTYPE>), que no se acepta (línea "
     "2)"},
    {"Cut", "<BPDefinition>\n<Properties>", "cannot be opened: the file ends before an element is closed",
     "no se puede abrir: el archivo termina antes de que se cierre un elemento"},
};

class MalformedFiles : public DamagedDocumentFiles, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFiles, AreRefusedInTheInterfaceLanguage) {
  const MalformedCase& c = GetParam();
  const std::string path = folder.file(std::string(c.name) + ".wfz");
  testkit::WriteAll(path, c.text);
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    UseLanguage(language, testkit::DataPath("languages"));
    studio_test::FakeShell shell;
    studio_test::JournalUi boxes{shell.journal};
    VireoStudio::General::SetServices({nullptr, &boxes, &logger});
    ASSERT_TRUE(VireoStudio::General::Main(shell));
    boxes.files.push_back(path);
    shell.window->tools.Click("ID_Open");
    ASSERT_EQ(boxes.messages.size(), 1u);
    const std::string expected =
        "'" + path + "' " + (std::string(language) == "English" ? c.english : c.spanish);
    EXPECT_EQ(boxes.messages.front().text.substr(0, expected.size()), expected)
        << boxes.messages.front().text;
    EXPECT_EQ(boxes.messages.front().text.find("Error"), std::string::npos);
    EXPECT_TRUE(VireoStudio::General::oApplication->Documents().empty());
    VireoStudio::General::oApplication.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedFiles, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<MalformedCase>& info) {
                           return std::string(info.param.name);
                         });

// Visiting the example's nets changes nothing that a save keeps: once each net has been shown
// and saved (which writes its diagram back as the net library writes it), visits in any order
// and none at all save the same bytes. A save without visits leaves every net it did not show
// as it was. The nets keep their order, net 1 "Claims" stays the root and the process keeps its
// documentation.
class ExampleVisited : public DocumentHome {
 protected:
  // Opens the example's copy at `path`, shows the nets of `order` in turn as chosen in the nets
  // tree, saves it and returns the file.
  std::string VisitAndSave(const std::string& path, const std::vector<int32_t>& order) {
    std::unique_ptr<cDocument> document = Open(path);
    for (int32_t id : order) {
      window->ChangeNetEvent.Raise(id);
      EXPECT_EQ(document->CurrentNetId(), id);
    }
    EXPECT_TRUE(document->DocSave());
    EXPECT_TRUE(ui.messages.empty());
    return testkit::ReadAll(path);
  }
};

TEST_F(ExampleVisited, SavesTheSameWhateverWasVisited) {
  xml::Document shipped;
  ASSERT_TRUE(shipped.load(testkit::DataPath("examples/Claims.wfz")));
  const std::string unvisitedFile = VisitAndSave(Example(), {});
  xml::Document unvisited;
  ASSERT_TRUE(unvisited.loadXML(unvisitedFile));
  const std::vector<xml::Node> shippedNets = shipped.selectNodes("//Nets/Net");
  const std::vector<xml::Node> savedNets = unvisited.selectNodes("//Nets/Net");
  ASSERT_EQ(savedNets.size(), shippedNets.size());
  for (size_t i = 0; i < savedNets.size(); ++i) {
    if (savedNets[i].selectSingleNode("NetId").text() == "1") continue;  // shown at the opening
    EXPECT_EQ(savedNets[i].xml(), shippedNets[i].xml()) << "a net never shown, at " << i;
  }

  // down into "Handle" and its sub-nets, then the other top net, ending away from the root
  const std::string path = Example();
  const std::string first = VisitAndSave(path, {2, 3, 5, 4, 6});
  const std::string second = VisitAndSave(path, {6, 4, 5, 3, 2, 1, 3});
  const std::string third = VisitAndSave(path, {});
  EXPECT_TRUE(SameFile(second, first));
  EXPECT_TRUE(SameFile(third, first));
  // the example is shipped as the program writes it, so showing a net adds nothing to it
  EXPECT_TRUE(SameFile(unvisitedFile, first));

  xml::Document saved;
  ASSERT_TRUE(saved.loadXML(second));
  EXPECT_EQ(NetOrder(saved), NetOrder(shipped));
  EXPECT_EQ(ProcessDocumentation(saved), "How orders travel");
  EXPECT_EQ(ProcessDocumentation(saved), ProcessDocumentation(shipped));
  std::unique_ptr<cDocument> reopened = Open(path);
  EXPECT_EQ(reopened->RootNetId(), 1);
  EXPECT_EQ(reopened->GetActualNetName(), "Claims");
  const xml::Node rootDocumentation = reopened->CurrentNet().selectSingleNode("Documentation");
  ASSERT_TRUE(rootDocumentation);
  EXPECT_EQ(rootDocumentation.xml(), xml::FindKeyed(shipped.selectSingleNode("//Nets"), "Net", "NetId", "1")
                                         .selectSingleNode("Documentation")
                                         .xml());
}

}  // namespace
