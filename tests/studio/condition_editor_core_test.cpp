/*
 * Drives ConditionEditorCore over a fixture document, once with the store for state conditions and
 * once with the one for dispatcher conditions. The fixture's open() picks the owning element,
 * keeps its XML in `before`, and loads one condition into a new core wired to fake controls. Edits
 * go to the core's copy, and Ok() either returns a refusal or writes the copy into the document.
 * The tests then read the owner element again, comparing it with `before` when nothing may have
 * been written.
 */
#include "condition_editor_core.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cAttributes.h"
#include "cConditions.h"
#include "cDispatchersConditions.h"
#include "cState.h"
#include "config_folder.h"
#include "description_entries.h"
#include "fake_description_controls.h"
#include "script/script_engine.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::AttributeRow;
using VireoStudio::ConditionEditorCore;
using VireoStudio::ConditionEditRefusal;
using VireoStudio::ConditionStore;

// The check the windows give the editors: the VBScript syntax check with its failure text.
std::optional<std::string> CheckVbScript(const std::string& pScript) {
  script::VBScriptEngine engine;
  const script::ScriptError error = script::CheckScript(engine, pScript);
  // Number 0 means the script compiles; nullopt is how the editor is told there is nothing to
  // refuse.
  if (error.Number == 0) return std::nullopt;
  return script::ScriptErrorMessage(error);
}

// The string opened before abc is never closed, so this does not compile.
const char* const kBrokenScript = "Function EvalCondition\r\nx = \"abc\r\nEnd Function";
// The text holds "]]>", the mark that ends a CDATA section. Tests that store this script compare
// the text read back, so it has to survive being written as CDATA.
const char* const kNewScript =
    "Function EvalCondition\r\n\tEvalCondition = (RevuVeziz(\"Client\") = \"a]]>b\")\r\nEnd Function";

// Which editor a case opens: the condition editor over a state, or the dispatcher-condition
// editor over an activity event.
enum class Kind { State, Event };

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Kind.
void PrintTo(Kind pKind, std::ostream* pOut) { *pOut << (pKind == Kind::State ? "State" : "Event"); }

// These are element names in the fixture document: they go into the XPath queries below, so they
// must match its spelling. KindName also uses OwnerName as the suffix of the test names.
const char* OwnerName(Kind kind) { return kind == Kind::State ? "State" : "Event"; }
const char* ItemName(Kind kind) { return kind == Kind::State ? "Condition" : "DispatcherCondition"; }

// Each test gets its own instance, and with it a fresh document, controls and configuration
// folder, so no edit carries over from one test to the next.
class ConditionEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    // Members are built before SetUp runs, so FLOWQUILL_HOME already names the temporary folder
    // here.
    prefs::PrepareConfigFolder();  // the shipped "DocLanguage" template
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/conditions/process.xml")));
    attributes.SetAttributesXML(doc.selectSingleNode("/Process/Attributes"));
  }

  // An editor over the condition `id` of the state or event `ownerCase`, loaded and wired to
  // `controls`.
  ConditionEditorCore& open(Kind kind, const std::string& ownerCase, int32_t id,
                            const std::string& languagesCase = "es-en") {
    owner = doc.selectSingleNode("/Process/" + std::string(OwnerName(kind)) + "[@case='" + ownerCase + "']");
    // Taken before the store and the core exist, so a write made while loading would show up as a
    // difference too.
    before = owner.xml();
    std::unique_ptr<ConditionStore> store;
    if (kind == Kind::State) {
      cState state;
      state.SetStateXML(owner);
      // The tests look for the result of Ok() under `owner`, so the list given to the store has to
      // work on the document's own nodes, not on a copy. The cState is gone after this block; the
      // store keeps the list through the shared pointer.
      auto conditions = std::make_shared<cConditions>();
      conditions->SetConditionsXML(state.GetConditionsAsXML());
      store = VireoStudio::StateConditionStore(conditions);
    } else {
      auto conditions = std::make_shared<cDispatchersConditions>();
      conditions->SetDispatchersConditionsXML(owner.selectSingleNode("DispatchersConditions"));
      store = VireoStudio::DispatcherConditionStore(conditions);
    }
    const xml::Node languages = doc.selectSingleNode("/Process/Languages[@case='" + languagesCase + "']");
    core = std::make_unique<ConditionEditorCore>(std::move(store), controls, languages, &attributes,
                                                 CheckVbScript);
    core->Load(id);
    // The pointer comes from this core, so the controls must not be used after core.reset(). The
    // wiring follows Load(), so a Load() that throws leaves controls.editor unchanged.
    controls.editor = &core->Description();
    return *core;
  }

  // The items of the opened list, in document order.
  std::vector<xml::Node> items(Kind kind) const {
    // The query runs anew on each call, so the result shows the list as it stands after an Ok(),
    // not as it was opened.
    return owner.selectNodes((kind == Kind::State ? "Conditions/" : "DispatchersConditions/") +
                             std::string(ItemName(kind)));
  }
  // Finds the condition by its id and not by its position; without a match the result is an empty
  // node, which tests as false.
  xml::Node stored(Kind kind, int32_t id) const {
    for (const xml::Node& item : items(kind))
      if (item.selectSingleNode("ConditionId").text() == std::to_string(id)) return item;
    return {};
  }

  // Declared before `env`, whose initializer reads its path; members are built in the order of
  // declaration.
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  xml::Document doc;
  cAttributes attributes;
  testkit::FakeDescriptionControls controls;
  // Declared after `attributes` and `controls`, which it is given, so that it is destroyed before
  // them.
  std::unique_ptr<ConditionEditorCore> core;
  xml::Node owner;
  std::string before;  // the opened state or event as it was
};

TEST_F(ConditionEditorTest, LoadsACopyOfTheStateCondition) {
  ConditionEditorCore& edit = open(Kind::State, "seventy", 2);
  EXPECT_EQ(edit.EditorName(), "frmEditCondition");
  EXPECT_EQ(edit.ConditionId(), 2);
  // XML parsing turns the line breaks of a file into a bare \n, so a loaded script has no \r,
  // while one set with \r\n keeps it in memory.
  EXPECT_EQ(edit.Script(),
            "Function EvalCondition\n\tEvalCondition = (RevuVeziz(\"Amount\") > 10)\nEnd Function");
  EXPECT_TRUE(edit.HasSimulation());
  EXPECT_EQ(edit.Probability(), 10);
  EXPECT_EQ(edit.MonoInstanceAtrs(), std::vector<std::string>{"Client"});
  EXPECT_EQ(edit.Languages(), (std::vector<std::string>{"es", "en"}));
  // The copy gains the document's missing language; the stored condition does not.
  EXPECT_EQ(testkit::Entries(edit.Description().Element().selectSingleNode("Description")),
            (std::vector<std::string>{"es|Aprobada|1", "en||"}));
  EXPECT_EQ(controls.text, "Aprobada");
  EXPECT_EQ(edit.Description().CurrentLanguage(), "es");
  EXPECT_EQ(owner.xml(), before);
}

TEST_F(ConditionEditorTest, ListsTheAttributesInEitherLanguage) {
  ConditionEditorCore& edit = open(Kind::Event, "approve", 2);
  // An attribute without an English description still gets a row, with the second column empty.
  EXPECT_EQ(edit.FillAttributes("en"),
            (std::vector<AttributeRow>{{"Amount", "Amount"}, {"Client", ""}, {"Region", ""}}));
  // The descriptions come back in the order of the ids passed in, not in the order of the
  // document.
  EXPECT_EQ(edit.ChangeAttributeDescriptionLanguage({"Client", "Amount"}, "es"),
            (std::vector<std::string>{"Cliente", "Importe"}));
  // An unknown id throws instead of yielding an empty text, and the error source names the editor
  // in use.
  EXPECT_COM_ERROR(edit.ChangeAttributeDescriptionLanguage({"Gone"}, "es"), com::kObjectNotSet,
                   " frmEditDispCondition.ChangeAttributeDescriptionLanguage() ");
}

// One press of OK: `value` is set as the probability of condition `id` in the state whose case
// attribute is `state`. An empty `refusal` means the value must be stored.
struct ProbabilityCase {
  const char* name;
  const char* state;
  int32_t id;
  int32_t value;
  std::optional<std::string> refusal;  // what follows the "msgCondition" text
};

void PrintTo(const ProbabilityCase& c, std::ostream* os) { *os << c.name; }

class Probability : public ConditionEditorTest, public testing::WithParamInterface<ProbabilityCase> {};

TEST_P(Probability, TheOtherConditionsLeaveTheRemainder) {
  const ProbabilityCase& c = GetParam();
  ConditionEditorCore& edit = open(Kind::State, c.state, c.id);
  edit.SetProbability(c.value);
  const std::optional<ConditionEditRefusal> refusal = edit.Ok();
  if (c.refusal) {
    EXPECT_EQ(refusal, (ConditionEditRefusal{"msgCondition", *c.refusal, "pvExecute"}));
    // Text() appends the detail to the message as it is, so the detail brings its own leading
    // blank: "Too much:" and " 30" give "Too much: 30".
    EXPECT_EQ(refusal->Text("Too much:"), "Too much:" + *c.refusal);
    EXPECT_EQ(owner.xml(), before);
  } else {
    EXPECT_EQ(refusal, std::nullopt);
    EXPECT_EQ(stored(Kind::State, c.id).selectSingleNode("Simulation/ExecutionProbability").text(),
              std::to_string(c.value));
  }
}

// The limit is 100 less the sum of the other conditions. In "seventy" they take 70, so 30 passes
// and 31 is refused with " 30". In "over" they take 120, which leaves -20, so even 0 is refused.
INSTANTIATE_TEST_SUITE_P(Cases, Probability,
                         testing::Values(ProbabilityCase{"ExactlyTheRemainder", "seventy", 2, 30,
                                                         std::nullopt},
                                         ProbabilityCase{"OneTooMany", "seventy", 2, 31, " 30"},
                                         ProbabilityCase{"Nothing", "seventy", 2, 0, std::nullopt},
                                         ProbabilityCase{"OthersAlreadyOver", "over", 7, 0, " -20"},
                                         ProbabilityCase{"OthersOverAndMore", "over", 7, 100, " -20"}),
                         [](const testing::TestParamInfo<ProbabilityCase>& info) { return info.param.name; });

// Runs each test once per kind, for behaviour that both editors must share.
class EitherKind : public ConditionEditorTest, public testing::WithParamInterface<Kind> {};

std::string KindName(const testing::TestParamInfo<Kind>& info) { return OwnerName(info.param); }

TEST_P(EitherKind, AScriptThatDoesNotCompileIsRefusedFirstAndNothingIsWritten) {
  const Kind kind = GetParam();
  ConditionEditorCore& edit = open(kind, kind == Kind::State ? "seventy" : "approve", 2);
  controls.SetText("Typed before OK");
  edit.SetScript(kBrokenScript);
  edit.SetProbability(31);  // also too high: the script is refused first
  const std::optional<ConditionEditRefusal> refusal = edit.Ok();
  // Stops the test here if there is no refusal, since the next lines dereference it.
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->messageKey, "msgCodeEvalError");
  EXPECT_EQ(refusal->detail, "\r" + *CheckVbScript(kBrokenScript));
  EXPECT_EQ(refusal->control, "rtfScript");
  EXPECT_EQ(owner.xml(), before);
  // The dialog stays open with the description stored in its copy; a script that compiles then
  // goes through.
  EXPECT_EQ(edit.Description().GetDescriptionInLanguage("es"), "Typed before OK");
  edit.SetScript(kNewScript);
  edit.SetProbability(30);
  EXPECT_EQ(edit.Ok(), std::nullopt);
  EXPECT_EQ(stored(kind, 2).selectSingleNode("EvalCode").text(), kNewScript);
}

TEST_P(EitherKind, EditsWithoutOkLeaveTheDocumentAsItWas) {
  const Kind kind = GetParam();
  {
    // The inner block ends the life of this reference before the core it refers to is destroyed
    // below.
    ConditionEditorCore& edit = open(kind, kind == Kind::State ? "seventy" : "approve", 2);
    controls.SetText("Cambiado");
    controls.SelectLanguage(1);
    controls.SetText("Changed");
    edit.Description().SetDefaultForDisplay();
    edit.SetScript(kNewScript);
    edit.SetProbability(5);
    edit.AddAtributes({"Amount", "Region"});
    edit.RemoveAttributes({0});
    // Validating accepts these edits but must not store them; that is left to Ok().
    EXPECT_EQ(edit.ValidateData(), std::nullopt);
  }
  // Stands for closing the dialog without OK: destroying the core must not write the copy back
  // either.
  core.reset();
  EXPECT_EQ(owner.xml(), before);
}

// The language ids are compared as whole values: quotes and brackets in them neither break the
// merge nor make it add an entry the description already has.
TEST_P(EitherKind, MergesLanguagesWhoseIdsHoldQuotes) {
  const Kind kind = GetParam();
  ConditionEditorCore& edit = open(kind, "quoted", 1, "quoted");
  // The id o'k]" holds both kinds of quote, and an XPath 1.0 string literal cannot contain both,
  // so a query with the id pasted in would fail whichever quote enclosed it.
  EXPECT_EQ(testkit::Entries(edit.Description().Element().selectSingleNode("Description")),
            (std::vector<std::string>{"x'y|Viejo|0", "o'k]\"|Bien|0", "es||1"}));
  // Only es has no text, so the editor has opened on the entry marked 1 and not on the first in
  // the list.
  EXPECT_EQ(controls.text, "");
  controls.SelectLanguage(1);
  EXPECT_EQ(controls.text, "Bien");
  controls.SetText("Muy bien");
  ASSERT_EQ(edit.Ok(), std::nullopt);
  EXPECT_EQ(testkit::Entries(stored(kind, 1).selectSingleNode("Description")),
            (std::vector<std::string>{"x'y|Viejo|0", "o'k]\"|Muy bien|0", "es||1"}));
}

TEST_P(EitherKind, OkKeepsTheConditionsPlace) {
  const Kind kind = GetParam();
  ConditionEditorCore& edit = open(kind, kind == Kind::State ? "seventy" : "approve", 2);
  edit.SetScript(kNewScript);
  edit.SetProbability(0);
  ASSERT_EQ(edit.Ok(), std::nullopt);
  std::vector<std::string> ids;
  for (const xml::Node& item : items(kind)) ids.push_back(item.selectSingleNode("ConditionId").text());
  // Removing the condition and appending the edited one would give 1, 3, 2.
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EitherKind, testing::Values(Kind::State, Kind::Event), KindName);

TEST_F(ConditionEditorTest, OkWritesTheStateConditionsValues) {
  ConditionEditorCore& edit = open(Kind::State, "seventy", 2);
  // The neighbours are kept as text to show below that Ok() rewrites condition 2 alone.
  const std::string first = stored(Kind::State, 1).xml();
  const std::string third = stored(Kind::State, 3).xml();
  controls.SetText("Aprobada hoy");
  controls.SelectLanguage(1);
  controls.SetText("Approved");
  edit.SetScript(kNewScript);
  edit.SetProbability(25);
  edit.AddAtributes({"Amount", "Client"});  // Client is in the list already
  edit.AddAtributes({"Amount"});
  EXPECT_EQ(edit.MonoInstanceAtrs(), (std::vector<std::string>{"Client", "Amount"}));
  ASSERT_EQ(edit.Ok(), std::nullopt);

  EXPECT_EQ(edit.ConditionId(), 2);
  ASSERT_EQ(items(Kind::State).size(), 3U);
  const xml::Node written = stored(Kind::State, 2);
  const xml::Node evalCode = written.selectSingleNode("EvalCode");
  // An empty element has no child whose type could be asked for, so the test stops here in that
  // case.
  ASSERT_TRUE(evalCode.firstChild());
  EXPECT_EQ(evalCode.firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(evalCode.text(), kNewScript);
  EXPECT_EQ(written.selectSingleNode("Simulation/ExecutionProbability").text(), "25");
  std::vector<std::string> atrIds;
  for (const xml::Node& atrId : written.selectNodes("MonoInstance/Attributes/Attribute/AtrId"))
    atrIds.push_back(atrId.text());
  EXPECT_EQ(atrIds, (std::vector<std::string>{"Client", "Amount"}));
  // Editing the en text leaves its mark empty; es stays the default.
  EXPECT_EQ(testkit::Entries(written.selectSingleNode("Description")),
            (std::vector<std::string>{"es|Aprobada hoy|1", "en|Approved|"}));
  EXPECT_EQ(stored(Kind::State, 1).xml(), first);
  EXPECT_EQ(stored(Kind::State, 3).xml(), third);
}

TEST_F(ConditionEditorTest, RemovesTheChosenMonoInstanceRows) {
  ConditionEditorCore& edit = open(Kind::State, "seventy", 2);
  edit.AddAtributes({"Amount", "Region"});
  EXPECT_TRUE(edit.ExistAtrInSelected("Region"));
  EXPECT_FALSE(edit.ExistAtrInSelected("region"));
  // The rows are Client, Amount, Region, and the indexes refer to the list as it was before the
  // call: 2 and 0 drop Region and Client. Were the second 0 applied to the shortened list, Amount
  // would go as well. 7 and -1 match no row and are ignored.
  edit.RemoveAttributes({2, 0, 0, 7, -1});
  EXPECT_EQ(edit.MonoInstanceAtrs(), std::vector<std::string>{"Amount"});
  edit.RemoveAttributes({0});
  ASSERT_EQ(edit.Ok(), std::nullopt);
  // Removing the last row must also reach the document: no attribute element may remain there.
  EXPECT_EQ(stored(Kind::State, 2).selectNodes("MonoInstance/Attributes/*").size(), 0U);
}

TEST_F(ConditionEditorTest, OkKeepsTheDispatchersAndMakesNoProbabilityCheck) {
  ConditionEditorCore& edit = open(Kind::Event, "approve", 2);
  // The test never edits the dispatchers, so Ok() has to carry them over unchanged.
  const std::string dispatchers = stored(Kind::Event, 2).selectSingleNode("Dispatchers").xml();
  EXPECT_EQ(edit.EditorName(), "frmEditDispCondition");
  EXPECT_FALSE(edit.HasSimulation());
  controls.SetText("Avisar al cliente");
  edit.SetScript(kNewScript);
  // A state condition would be refused with this value. A dispatcher condition has no simulation,
  // so the value is neither checked nor, as the last line shows, written.
  edit.SetProbability(500);
  ASSERT_EQ(edit.Ok(), std::nullopt);

  EXPECT_EQ(edit.ConditionId(), 2);
  ASSERT_EQ(items(Kind::Event).size(), 3U);
  const xml::Node written = stored(Kind::Event, 2);
  EXPECT_EQ(written.selectSingleNode("Dispatchers").xml(), dispatchers);
  EXPECT_EQ(written.selectSingleNode("EvalCode").firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(written.selectSingleNode("EvalCode").text(), kNewScript);
  EXPECT_EQ(testkit::Entries(written.selectSingleNode("Description")),
            (std::vector<std::string>{"es|Avisar al cliente|1", "en||"}));
  EXPECT_FALSE(written.selectSingleNode("Simulation"));
}

TEST_F(ConditionEditorTest, AMissingConditionLoadsNothing) {
  // Load() throws inside open(), after `owner` and `before` are set, so the comparison below still
  // works.
  EXPECT_COM_ERROR(open(Kind::State, "seventy", 9), com::kObjectNotSet, "");
  EXPECT_EQ(owner.xml(), before);
}

}  // namespace
