// The shipped function modules: they compile as JScript, every function runs, and over the
// shipped example they give the texts and sub-document requests the templates expect.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "module_host.h"
#include "script_fakes.h"
#include "shipped_documentation.h"
#include "testkit.h"

namespace {

using docs_data::FakeField;
using docs_data::FakeProcess;
using docs_data::FunctionDef;
using docs_data::Request;
using Filter = std::set<std::pair<std::string, std::string>>;

// A failed load is recorded as a test failure, but the document is still returned because a
// function with a result cannot use a fatal assertion.
xml::Document Example() {
  xml::Document example;
  EXPECT_TRUE(example.load(testkit::DataPath("examples/Claims.wfz"))) << example.parseError().reason;
  return example;
}

// A host holding every shipped module, with the fakes as its two objects.
class ShippedModules : public testing::Test {
 protected:
  // Makes a new process and a new host, so no requests carry over from an earlier load. The
  // fixture keeps its own pointer to the process so that a test can read the recorded requests
  // after running a function.
  void Load(const std::string& language, Filter filter = {}) {
    process = std::make_shared<FakeProcess>(example, language, std::move(filter));
    host = std::make_unique<script::ModuleHost>();
    host->AddObject("objProcess", process);
    host->AddObject("objXmlFnc", std::make_shared<docs_data::XmlReader>());
    std::set<std::string> added;
    for (const FunctionDef& function : functions) {
      // The insertion reports true only for a module name not seen before, so each module is added
      // once, ahead of its first piece of code. Adding it again for its second function would
      // repeat the registration.
      if (added.insert(function.module).second) host->AddModule(function.module, "JScript");
      host->AddCode(function.module, function.code);
    }
  }
  // Runs a function that takes a single text argument. A result of another type is reported with
  // the function's name, and the empty string returned then lets the caller's comparison finish
  // instead of throwing.
  std::string Value(const std::string& module, const std::string& function, const std::string& argument) {
    const script::HostValue result = host->Run(module, function, {argument});
    const auto* text = std::get_if<std::string>(&result);
    EXPECT_TRUE(text) << module << "." << function << " gave no text";
    return text ? *text : "";
  }

  // Both documents are loaded anew for each test, from the source tree's data and not from the
  // folder the build made. Load reads these members, so they have to be filled before a test body
  // runs.
  xml::Document example = Example();
  std::vector<FunctionDef> functions =
      docs_data::Functions(docs_data::LoadDefinitions(testkit::DataPath("documentation")));
  std::shared_ptr<FakeProcess> process;
  std::unique_ptr<script::ModuleHost> host;
};

TEST_F(ShippedModules, AreJScriptAndEachFunctionIsDescribedForThePalette) {
  xml::Document definitions = docs_data::LoadDefinitions(testkit::DataPath("documentation"));
  const std::vector<xml::Node> modules =
      definitions.asNode().selectNodes("/WordFunctionDefinitions/Modules/Module");
  // Without this an empty selection would pass, since the loop below would have nothing to check.
  // The same holds for the functions further down.
  ASSERT_FALSE(modules.empty());
  for (const xml::Node& module : modules) EXPECT_EQ(module.selectSingleNode("Language").text(), "JScript");
  ASSERT_FALSE(functions.empty());
  for (const FunctionDef& function : functions) {
    EXPECT_FALSE(function.description.empty()) << function.name;
    // For module Net and function NetName the tail is ".Net.NetName". The strict length comparison
    // demands something in front of it, as in "Value.Net.NetName".
    const std::string tail = "." + function.module + "." + function.name;
    ASSERT_GT(function.wordFieldName.size(), tail.size()) << function.wordFieldName;
    EXPECT_TRUE(testkit::EndsWith(function.wordFieldName, tail)) << function.wordFieldName;
  }
}

// Loading compiles every function's code; running each one over the example, with every
// element in the filter, catches a declared name that differs from the function's Name and
// any reading the example trips over.
TEST_F(ShippedModules, EveryFunctionCompilesAndRunsOverTheExample) {
  // The fake filter matches exact pairs, so four kinds and eight ids give 32 entries. A pair that
  // names no element of the example does no harm.
  Filter everything;
  for (const char* kind : {"NET", "ACTIVITY", "STATE", "SUBPROCESS"}) {
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8"}) everything.insert({kind, id});
  }
  ASSERT_NO_THROW(Load("English", everything));
  for (const FunctionDef& function : functions) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. Functions with this prefix receive the field object before the id; the others receive
    // the id alone.
    const bool subDocument = function.wordFieldName.rfind("SubDocument.", 0) == 0;
    std::vector<script::HostValue> arguments;
    if (subDocument) arguments.push_back(std::make_shared<FakeField>());
    // The same id goes to functions of all kinds. It need not name an element of the right kind,
    // because only the type of the result is checked, not its text.
    arguments.push_back(std::string("1"));
    try {
      const script::HostValue result = host->Run(function.module, function.name, arguments);
      if (!subDocument) {
        EXPECT_TRUE(std::holds_alternative<std::string>(result)) << function.name;
      }
    } catch (const com::ComError& e) {
      // Caught inside the loop so that one failing function does not hide the ones after it.
      ADD_FAILURE() << function.module << "." << function.name << ": " << e.description();
    }
  }
}

struct ValueCase {
  const char* name;
  const char* language;
  const char* module;
  const char* function;
  const char* argument;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure; by
// default it would print the struct's raw bytes.
void PrintTo(const ValueCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Gets the loading helpers from one base and the case from the other. The language is part of the
// case, so the test body calls Load, not SetUp.
class ShippedValues : public ShippedModules, public testing::WithParamInterface<ValueCase> {};

TEST_P(ShippedValues, ReadTheExampleInTheProcessLanguage) {
  const ValueCase& c = GetParam();
  Load(c.language);
  EXPECT_EQ(Value(c.module, c.function, c.argument), c.expected);
}

// The cases tell two fallbacks apart: an id that does not exist, such as 99, gives "empty", while
// an existing element without a text in the chosen language gives "no description". The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Example, ShippedValues,
    testing::Values(
        ValueCase{"ProcessName", "English", "Process", "ProcessName", "", "Order handling"},
        ValueCase{"ProcessNameSpanish", "Spanish", "Process", "ProcessName", "", "Gestión de pedidos"},
        ValueCase{"ProcessNameOtherLanguage", "French", "Process", "ProcessName", "", "no description"},
        ValueCase{"ProcessDescription", "English", "Process", "ProcessDescription", "", "How orders travel"},
        ValueCase{"NetName", "English", "Net", "NetName", "1", "Claims"},
        ValueCase{"NetNameUnknown", "English", "Net", "NetName", "99", "empty"},
        ValueCase{"NetNameOfASubNet", "Spanish", "Net", "NetName", "2", "Handle"},
        ValueCase{"NetNameWithAnEmptyTitleShape", "Spanish", "Net", "NetName", "3", "Review"},
        ValueCase{"ActivityName", "Spanish", "Activity", "ActivityName", "2", "Check"},
        ValueCase{"ActivityNameBlank", "English", "Activity", "ActivityName", "2", "no description"},
        ValueCase{"ActivityUnknown", "Spanish", "Activity", "ActivityName", "99", "empty"},
        ValueCase{"StateName", "Spanish", "State", "StateName", "1", "Received"},
        ValueCase{"SubProcessName", "Spanish", "SubProcess", "SubProcessName", "5", "Billing"},
        ValueCase{"StateWithoutShapeText", "English", "State", "StateDescription", "1", "no description"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The list functions ask for one sub-document per element of the filter, in the order of the
// (already reordered) document, with the element's id as the argument.
TEST_F(ShippedModules, ListsAskForOneSubDocumentPerFilteredElement) {
  // The pairs are out of order on purpose, and the set sorts them anyway, so the order of the
  // requests has to come from the document. STATE 2 must yield no request: being in the filter is
  // not enough, and 2 is the id of an activity in the cases above.
  Load("English",
       {{"NET", "4"}, {"NET", "1"}, {"ACTIVITY", "4"}, {"STATE", "6"}, {"SUBPROCESS", "5"}, {"STATE", "2"}});
  auto field = std::make_shared<FakeField>();
  host->Run("Process", "Nets", {field, std::string()});
  host->Run("Process", "Activities", {field, std::string()});
  host->Run("Process", "States", {field, std::string()});
  host->Run("Process", "SubProcesses", {field, std::string()});
  // All four runs append to one list, so the groups follow the order of the calls above, and
  // within a group the elements follow the document. The comparison covers the placeholder, the
  // id, the order and the number of requests.
  const std::vector<Request> expected{{"||NetTemplate||", "1"},
                                      {"||NetTemplate||", "4"},
                                      {"||ActivityTemplate||", "4"},
                                      {"||StateTemplate||", "6"},
                                      {"||SubProcessTemplate||", "5"}};
  EXPECT_EQ(process->requests, expected);
}

TEST_F(ShippedModules, ThePictureOfANetIsItsIdInTheGraphicsFolder) {
  Load("English");
  auto field = std::make_shared<FakeField>();
  // Id 3 must lead to exactly one picture request, "3.png". The fake field only records the name,
  // so no image file is needed.
  host->Run("Net", "NetPicture", {field, std::string("3")});
  EXPECT_EQ(field->pictures, std::vector<std::string>{"3.png"});
}

}  // namespace
