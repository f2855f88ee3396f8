/*
 * Runs JScript functions in a ModuleHost against host objects written in C++ and checks what
 * passes between the two sides: values, calls, errors, object lifetimes and time limits. A test
 * adds modules, code and objects to a host, then runs functions by name. RecordingObject plays the
 * application's side, and its `answer` can return a value, throw, or run another module function
 * while the first script is still waiting. Failing runs go through Catch, and the number,
 * description or source of the error is compared.
 */
#include "module_host.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "com/com_error.h"
#include "testkit.h"

namespace {

using script::HostObject;
using script::HostObjectPtr;
using script::HostValue;
using script::kGlobalModule;
using script::ModuleHost;
using testkit::Catch;

// A host object that keeps the properties scripts write, records every call of its methods
// and answers them with `answer` (nothing when unset).
class RecordingObject : public HostObject {
 public:
  // The names given here are the only ones that count as methods; with none, the object just holds
  // properties.
  explicit RecordingObject(std::set<std::string> methods = {}) : methods_(std::move(methods)) {}

  bool HasMethod(const std::string& pName) const override { return methods_.count(pName) != 0; }
  HostValue Get(const std::string& pName) override {
    const auto found = properties.find(pName);
    // A property nobody has set is left to the base class, so a misspelt name in a script does not
    // pass as an empty value.
    return found == properties.end() ? HostObject::Get(pName) : found->second;
  }
  void Set(const std::string& pName, const HostValue& pValue) override { properties[pName] = pValue; }
  HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments) override {
    if (!HasMethod(pName)) return HostObject::Call(pName, pArguments);
    // The call is recorded before `answer` runs, so a call that throws or starts another run is
    // counted too.
    calls.emplace_back(pName, pArguments);
    return answer ? answer(pName, pArguments) : HostValue{};
  }

  std::map<std::string, HostValue> properties;
  std::vector<std::pair<std::string, std::vector<HostValue>>> calls;
  // Runs inside the script's call, so whatever it captures by reference must outlive the last run
  // that can reach this object.
  std::function<HostValue(const std::string&, const std::vector<HostValue>&)> answer;

 private:
  std::set<std::string> methods_;
};

// A node list as the XML helpers give one: `length` and `item(i)`.
class NodeList : public HostObject {
 public:
  explicit NodeList(std::vector<HostObjectPtr> items) : items_(std::move(items)) {}

  bool HasMethod(const std::string& pName) const override { return pName == "item"; }
  HostValue Get(const std::string& pName) override {
    // The length is given as a double because that is the form in which numbers pass between
    // scripts and the host here.
    return pName == "length" ? HostValue(static_cast<double>(items_.size())) : HostObject::Get(pName);
  }
  HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments) override {
    if (pName != "item") return HostObject::Call(pName, pArguments);
    const auto index = static_cast<size_t>(std::get<double>(pArguments.at(0)));
    // An index past the end gives an empty value, which the script sees as null; Names() below
    // relies on this with item(3) of a list of three.
    return index < items_.size() ? HostValue(items_[index]) : HostValue{};
  }

 private:
  // The list shares ownership of its items, so they live at least as long as the list does.
  std::vector<HostObjectPtr> items_;
};

std::shared_ptr<RecordingObject> Node(const std::string& name) {
  auto node = std::make_shared<RecordingObject>();
  node->properties["Name"] = name;
  return node;
}

// A host with the module "Docs" holding `code`.
std::unique_ptr<ModuleHost> HostWith(const std::string& code) {
  // Objects may be added after this code, because a function body looks up a name such as
  // objProcess only when it runs. Code that uses an object at its top level needs the object added
  // first.
  auto host = std::make_unique<ModuleHost>();
  host->AddModule("Docs", "JScript");
  host->AddCode("Docs", code);
  return host;
}

// Both modules declare Fn, so each result tells which module's function ran.
TEST(ModuleHost, ModulesKeepTheirOwnScopes) {
  ModuleHost host;
  host.AddModule("First", "JScript");
  // The language name is accepted in lower case as well.
  host.AddModule("Second", "jscript");
  // A declaration seen in a comment, even of a word that cannot name one, harms nothing.
  host.AddCode("First",
               "// Not a function if (x) nor a function Other(y).\nfunction Fn(x) { return 'first ' + x; }");
  host.AddCode("Second", "function Fn(x) { return 'second ' + x; }");
  // Code added in pieces shares the module's scope: its variables and its other functions.
  host.AddCode("Second", "var count = 0;\nfunction Next() { count = count + 1; return Fn(count); }");

  EXPECT_EQ(host.Run("First", "Fn", {std::string("a")}), HostValue(std::string("first a")));
  EXPECT_EQ(host.Run("Second", "Fn", {std::string("a")}), HostValue(std::string("second a")));
  // Next raises count from 0 to 1 and passes it to the Fn of the earlier piece, giving "second 1";
  // the second run gives "second 2" because module variables keep their values between runs.
  EXPECT_EQ(host.Run("Second", "Next"), HostValue(std::string("second 1")));
  EXPECT_EQ(host.Run("Second", "Next"), HostValue(std::string("second 2")));
  // Next exists only in Second, so a run through First must fail rather than find it there.
  EXPECT_EQ(Catch([&] { host.Run("First", "Next"); }).number(), com::kMethodNotSupported);
}

// Echo sends each value there and back, while Kind reports what the script itself sees. Kind tests
// for null first because typeof null is "object" in JScript.
TEST(ModuleHost, ArgumentsAndResultsKeepTheirKind) {
  auto host = HostWith(
      "function Echo(v) { return v; }\n"
      "function Kind(v) { return v === null ? 'null' : typeof v; }\n"
      "function Join(a, b, c) { return [a, b, c].join('|'); }");
  const HostObjectPtr object = std::make_shared<RecordingObject>();
  const struct {
    HostValue value;
    std::string kind;
  } cases[] = {
      {std::string("text ñ"), "string"},
      {2.5, "number"},
      {true, "boolean"},
      {HostValue{}, "null"},
      {object, "object"},
  };
  for (const auto& c : cases) {
    // For the object case equality compares pointers, so the script must hand back the very same
    // object and not a copy or a wrapper.
    EXPECT_EQ(host->Run("Docs", "Echo", {c.value}), c.value) << c.kind;
    EXPECT_EQ(host->Run("Docs", "Kind", {c.value}), HostValue(c.kind));
  }
  // The number 3.0 is joined as "3", since the script's numbers print without a decimal part when
  // they are whole.
  EXPECT_EQ(host->Run("Docs", "Join", {std::string("x"), 3.0, false}), HostValue(std::string("x|3|false")));
  // With no argument v is undefined, and that comes back as an empty value just as null does.
  EXPECT_EQ(host->Run("Docs", "Echo"), HostValue{});
}

TEST(ModuleHost, ScriptsReadWriteAndCallHostObjects) {
  auto process = std::make_shared<RecordingObject>(std::set<std::string>{"Process"});
  process->properties["LanguageId"] = std::string("es");
  process->answer = [](const std::string&, const std::vector<HostValue>&) {
    return HostValue(std::string("ok"));
  };
  auto xml = std::make_shared<RecordingObject>(std::set<std::string>{"xmlListGet"});
  xml->answer = [](const std::string&, const std::vector<HostValue>&) {
    // The returned value is the only owner of the new list, so the list has to stay alive through
    // the script's variable while the loop reads it.
    return HostValue(std::make_shared<NodeList>(std::vector<HostObjectPtr>{Node("A"), Node("B"), Node("C")}));
  };
  auto host = HostWith(
      "function Go(field) {\n"
      "  objProcess.LanguageId = objProcess.LanguageId + '-x';\n"
      "  return objProcess.Process(field, 'Sub.docx', 2);\n"
      "}\n"
      "function Names() {\n"
      "  var list = objXmlFnc.xmlListGet(objProcess, 'Nets/Net'), names = [];\n"
      "  for (var i = 0; i < list.length; i++) names.push(list.item(i).Name);\n"
      "  return names.join(',') + (list.item(3) === null ? '' : '!');\n"
      "}");
  host->AddObject("objProcess", process);
  host->AddObject("objXmlFnc", xml);
  const HostObjectPtr field = std::make_shared<RecordingObject>();

  // Go reads LanguageId as "es", writes "es-x" back and then calls Process, so one run covers
  // reading, writing and calling.
  EXPECT_EQ(host->Run("Docs", "Go", {field}), HostValue(std::string("ok")));
  EXPECT_EQ(process->properties["LanguageId"], HostValue(std::string("es-x")));
  ASSERT_EQ(process->calls.size(), 1u);
  EXPECT_EQ(process->calls[0].first, "Process");
  // The field arrives as the same object, and the script's whole number 2 arrives as the double
  // 2.0.
  EXPECT_EQ(process->calls[0].second, (std::vector<HostValue>{field, std::string("Sub.docx"), 2.0}));

  // The loop reads items 0 to 2. Item 3 must then be null, or the result would end in "!".
  EXPECT_EQ(host->Run("Docs", "Names"), HostValue(std::string("A,B,C")));
  // The script keeps the list in a variable, so reading its length and items makes no second call
  // to xmlListGet.
  ASSERT_EQ(xml->calls.size(), 1u);
  EXPECT_EQ(xml->calls[0].second, (std::vector<HostValue>{process, std::string("Nets/Net")}));
}

// A host object that hands out new numbered objects and remembers each one without keeping it.
class Maker : public HostObject {
 public:
  bool HasMethod(const std::string& pName) const override { return pName == "make"; }
  HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments) override {
    if (pName != "make") return HostObject::Call(pName, pArguments);
    auto made = std::make_shared<RecordingObject>();
    made->properties["value"] = pArguments.at(0);
    // Only a weak reference is kept, since a shared one would keep the object alive and Alive
    // could never fall.
    made_.push_back(made);
    return HostObjectPtr(made);
  }
  // How many of the objects made are still alive.
  size_t Alive() const {
    size_t alive = 0;
    for (const auto& made : made_) alive += made.expired() ? 0 : 1;
    return alive;
  }

 private:
  std::vector<std::weak_ptr<RecordingObject>> made_;
};

// The engine's collector decides how long a host object lives: while a script value refers to
// it, it stays and answers; once none does, a collection lets it go, and the host going lets
// go of everything.
TEST(ModuleHost, HostObjectsLiveWhileAScriptHoldsThemAndGoWhenNoneDoes) {
  // The maker is created outside the block so that it can still be asked after the host is gone.
  auto maker = std::make_shared<Maker>();
  {
    auto host = HostWith(
        "var kept = [];\n"
        "function Keep(n) { for (var i = 0; i < n; i++) kept.push(objMaker.make(i)); objMaker.make(-1); }\n"
        "function Churn() { var last; for (var i = 0; i < 30000; i++) last = { i: i, text: 'piece ' + i }; "
        "}\n"
        "function Sum() { var sum = 0; for (var i = 0; i < kept.length; i++) sum += kept[i].value; return "
        "sum; }\n"
        "function Drop() { kept = []; }");
    host->AddObject("objMaker", maker);
    // Collecting at every allocation, as the collector tests run it, takes far longer.
    host->SetTimeLimit(std::chrono::minutes(5));
    // Keep makes 51 objects: 50 with the values 0 to 49 go into `kept`, and the one with the value
    // -1 is held by nothing once the call ends.
    host->Run("Docs", "Keep", {50.0});
    // The test does not ask for a collection; Churn allocates 30000 short-lived objects so that
    // the collector runs by itself.
    host->Run("Docs", "Churn");
    EXPECT_EQ(maker->Alive(), 50u);  // the one no script value holds went
    // Each kept object must still answer with its own value: 0 + 1 + ... + 49 = 1225.
    EXPECT_EQ(host->Run("Docs", "Sum"), HostValue(1225.0));
    // Emptying `kept` removes the last script references, but the objects go only when a
    // collection runs, hence the second Churn.
    host->Run("Docs", "Drop");
    host->Run("Docs", "Churn");
    EXPECT_EQ(maker->Alive(), 0u);
    // Three objects are still held when the block ends, so the count of 0 after it can come only
    // from the destruction of the host.
    host->Run("Docs", "Keep", {3.0});
  }
  EXPECT_EQ(maker->Alive(), 0u);
}

// Only the host's own objects pass to the host; what a script made itself is refused, and a
// proxy of the script's own is asked in script time, where a loop in it is stopped.
TEST(ModuleHost, WhatAScriptMadeItselfIsRefusedInScriptTime) {
  auto process = std::make_shared<RecordingObject>(std::set<std::string>{"Take"});
  auto host = HostWith(
      "function Plain() { return objProcess.Take({ a: 1 }); }\n"
      "function List() { return objProcess.Take([objProcess]); }\n"
      "function Wrapped() { return objProcess.Take(new Proxy(objProcess, {})); }\n"
      "function Looping() { return objProcess.Take(new Proxy({}, { get: function () { for (;;) {} } })); }\n"
      "function Kept() { objProcess.self = objProcess; return objProcess.Take(objProcess.self); }\n"
      "function Returned() { return new Proxy({}, {}); }");
  host->AddObject("objProcess", process);
  host->SetTimeLimit(std::chrono::milliseconds(300));
  // Plain and List fail on an argument, even though the array in List holds a host object;
  // Returned fails on the value it gives back to the host.
  for (const char* function : {"Plain", "List", "Returned"}) {
    EXPECT_EQ(Catch([&] { host->Run("Docs", function); }).number(), com::kTypeMismatch) << function;
  }
  // A proxy of the script's own around a host object reaches the object's own answer.
  host->Run("Docs", "Wrapped");
  // One recorded call also shows that the refused arguments of Plain and List never reached the
  // object.
  ASSERT_EQ(process->calls.size(), 1u);
  EXPECT_EQ(process->calls[0].second, (std::vector<HostValue>{HostObjectPtr(process)}));
  // The `get` trap of this proxy never returns. Looking at the argument must therefore fall under
  // the 300 ms limit, or the run would hang here.
  EXPECT_NE(Catch([&] { host->Run("Docs", "Looping"); }).description().find("stopped"), std::string::npos);
  // The object is stored as a property of itself, read back and passed on, and it must still be
  // recognised as the same host object.
  host->Run("Docs", "Kept");
  EXPECT_EQ(process->properties["self"], HostValue(HostObjectPtr(process)));
  EXPECT_EQ(process->calls.back().second, (std::vector<HostValue>{HostObjectPtr(process)}));
}

// Three levels are nested here: Start runs in the global module, calls InitProcess on the host
// object, and that runs Title in Docs before Start has returned.
TEST(ModuleHost, TheStartFunctionRunsTheFillerWhichRunsModuleFunctions) {
  ModuleHost host;
  host.AddModule("Docs", "JScript");
  host.AddCode("Docs", "function Title(args) { return 'Title of ' + args; }");
  auto process = std::make_shared<RecordingObject>(std::set<std::string>{"InitProcess"});
  std::vector<HostValue> filled;
  process->answer = [&](const std::string&, const std::vector<HostValue>&) {
    filled.push_back(host.Run("Docs", "Title", {std::string("Net1")}));
    return HostValue{};
  };
  host.AddObject("objProcess", process);
  // The global module takes code without an AddModule call for it.
  host.AddCode(kGlobalModule, "function Start() { objProcess.InitProcess(); }");

  // Start returns nothing, and its undefined result reaches the caller as an empty value.
  EXPECT_EQ(host.Run(kGlobalModule, "Start"), HostValue{});
  ASSERT_EQ(process->calls.size(), 1u);
  EXPECT_EQ(process->calls[0].first, "InitProcess");
  EXPECT_TRUE(process->calls[0].second.empty());
  EXPECT_EQ(filled, std::vector<HostValue>{std::string("Title of Net1")});
}

// The top-level code of Docs calls Loaded, whose answer tries to run Fn of the same module while
// that code is still running.
TEST(ModuleHost, TopLevelCodeRunsOnceAndCannotRunItsOwnModule) {
  ModuleHost host;
  auto process = std::make_shared<RecordingObject>(std::set<std::string>{"Loaded"});
  std::vector<int32_t> reentered;
  process->answer = [&](const std::string&, const std::vector<HostValue>&) {
    // The error is caught inside the answer, so it does not reach the script and the top-level
    // code can finish.
    reentered.push_back(Catch([&] { host.Run("Docs", "Fn"); }).number());
    return HostValue{};
  };
  // The object has to be there before the code, because the top-level code uses it as soon as it
  // runs.
  host.AddObject("objProcess", process);
  host.AddModule("Docs", "JScript");
  host.AddCode("Docs", "objProcess.Loaded();\nfunction Fn() { return 'fn'; }");

  EXPECT_EQ(host.Run("Docs", "Fn"), HostValue(std::string("fn")));
  EXPECT_EQ(host.Run("Docs", "Fn"), HostValue(std::string("fn")));
  // Two runs of Fn and still one call of Loaded: the top-level code is not repeated for each run.
  EXPECT_EQ(process->calls.size(), 1u);
  EXPECT_EQ(reentered, std::vector<int32_t>{com::kInvalidProcedureCall});
}

TEST(ModuleHost, FailuresOfModulesAreRaised) {
  // The throw stands on the second line of the added text, which is the line the error source
  // names below.
  auto host = HostWith(
      "function Fails() {\n"
      "  throw new Error('no net');\n"
      "}\n"
      "function Undeclared() { return missingName + 1; }\n"
      "function Numbered() { throw {number: 77, description: 'own failure'}; }");
  // An empty description or source means that this part is not compared for the case. The thrown
  // plain object in Numbered gives its own number and description, and its source names no line.
  const struct {
    std::function<void()> action;
    int32_t number;
    std::string description;
    std::string source;
  } cases[] = {
      {[&] { host->Run("Docs", "Fails"); }, 5022, "no net",
       "JScript runtime error in module Docs, line 2 Docs.Fails() "},
      {[&] { host->Run("Docs", "Numbered"); }, 77, "own failure",
       "JScript runtime error in module Docs Docs.Numbered() "},
      {[&] { host->Run("Docs", "Nothing"); }, com::kMethodNotSupported, "", ""},
      {[&] { host->Run("Other", "Fails"); }, com::kSubscriptOutOfRange, "", ""},
      {[&] { host->AddCode("Docs", "var a = 1;\nvar b = ;"); }, 1002, "",
       "JScript compilation error in module Docs, line 2"},
      {[&] { host->AddCode("Docs", "function Load() { return import('/tmp/m.mjs'); }"); }, 1002, "", ""},
      {[&] {
         // The first declaration is accepted and the second is refused, because both pieces share
         // one module scope and `let` cannot declare a name twice in it.
         host->AddCode("Docs", "let shared = 1;");
         host->AddCode("Docs", "let shared = 2;");
       },
       1002, "", ""},
      {[&] { host->AddModule("Docs", "JScript"); }, com::kInvalidProcedureCall,
       "The module Docs already exists", ""},
  };
  // The cases run in order on one host, so each failure also has to leave the host fit for the
  // next case.
  for (const auto& c : cases) {
    const com::ComError error = Catch(c.action);
    EXPECT_EQ(error.number(), c.number) << error.description();
    if (!c.description.empty()) {
      EXPECT_EQ(error.description(), c.description);
    }
    if (!c.source.empty()) {
      EXPECT_EQ(error.source(), c.source);
    }
  }
  // The wording of this message is not fixed here; it only has to name the missing variable.
  EXPECT_NE(Catch([&] { host->Run("Docs", "Undeclared"); }).description().find("missingName"),
            std::string::npos);
  // The refused code left the module as it was.
  EXPECT_EQ(Catch([&] { host->Run("Docs", "Fails"); }).description(), "no net");
}

TEST(ModuleHost, OnlyJScriptModulesAreTaken) {
  ModuleHost host;
  // An empty language is refused too and does not fall back to JScript. The message must name the
  // module, so the user can tell which one was refused.
  for (const std::string language : {"VBScript", "", "vbscript"}) {
    const com::ComError error = Catch([&] { host.AddModule("Old", language); });
    EXPECT_NE(error.description().find("Old"), std::string::npos) << language;
  }
  // Upper case is accepted, so the language name is compared without regard to case.
  host.AddModule("New", "JSCRIPT");
  host.AddCode("New", "function Fn() { return 1; }");
  EXPECT_EQ(host.Run("New", "Fn"), HostValue(1.0));
  // A refused module is not kept, so running it fails with the same number as a module that was
  // never added.
  EXPECT_EQ(Catch([&] { host.Run("Old", "Fn"); }).number(), com::kSubscriptOutOfRange);
}

TEST(ModuleHost, HostErrorsAreCatchableAndOtherwiseReachTheCaller) {
  auto process = std::make_shared<RecordingObject>(std::set<std::string>{"Fail"});
  // The return type is spelled out because a lambda that only throws would be deduced to return
  // void, which does not fit `answer`.
  process->answer = [](const std::string&, const std::vector<HostValue>&) -> HostValue {
    throw com::ComError(1234, "broken", " Process.Fail() ");
  };
  auto host = HostWith(
      "function Caught() {\n"
      "  try { objProcess.Fail(); } catch (e) { return e.number + ':' + e.description + ':' + e.message; }\n"
      "}\n"
      "function Uncaught() { objProcess.Fail(); }\n"
      "function Unknown() { return objProcess.NoSuchMember; }");
  host->AddObject("objProcess", process);

  // The script finds the host error's number and description on the caught value, and the
  // description again as its message.
  EXPECT_EQ(host->Run("Docs", "Caught"), HostValue(std::string("1234:broken:broken")));
  const com::ComError uncaught = Catch([&] { host->Run("Docs", "Uncaught"); });
  EXPECT_EQ(uncaught.number(), 1234);
  EXPECT_EQ(uncaught.description(), "broken");
  // The source grows as the error passes outwards: " Process.Fail() " comes from the host object
  // and " Docs.Uncaught() " is added behind it, hence the two spaces in the middle.
  EXPECT_EQ(uncaught.source(), " Process.Fail()  Docs.Uncaught() ");
  EXPECT_EQ(Catch([&] { host->Run("Docs", "Unknown"); }).number(), com::kMethodNotSupported);
}

// Kind and Globals are plain functions, so `this` inside them is the global object and they see
// what a script could reach as a global.
TEST(ModuleHost, ScriptsSeeOnlyTheBuiltInsTheConsoleAndTheObjectsAdded) {
  auto host = HostWith(
      "function Kind(name) { return typeof this[name]; }\n"
      "function Globals() { return Object.getOwnPropertyNames(this).join(','); }");
  host->AddObject("objProcess", std::make_shared<RecordingObject>());
  // Names that other script hosts or Qt's own engine extensions offer must be undefined here, so a
  // script cannot use them to load files, create objects or reach the network.
  for (const char* name : {"Qt", "XMLHttpRequest", "include", "import", "print", "gc", "require",
                           "CreateObject", "ActiveXObject", "GetObject", "WScript", "qsTr"})
    EXPECT_EQ(host->Run("Docs", "Kind", {std::string(name)}), HostValue(std::string("undefined"))) << name;
  EXPECT_EQ(host->Run("Docs", "Kind", {std::string("console")}), HostValue(std::string("object")));

  // Beyond the language's own globals, only the console and the added object remain.
  QJSEngine bare;
  // The list comes from a plain engine of the same Qt, so the test does not depend on which
  // built-ins that engine has. getOwnPropertyNames also gives the names that a for-in loop would
  // skip.
  const QStringList builtIns =
      bare.evaluate(QStringLiteral("Object.getOwnPropertyNames(this)")).toVariant().toStringList();
  QStringList extra = QString::fromStdString(std::get<std::string>(host->Run("Docs", "Globals"))).split(',');
  extra.removeIf([&](const QString& name) { return builtIns.contains(name); });
  extra.sort();
  // Kind and Globals are absent as well: functions of a module stay in its scope and do not become
  // globals.
  EXPECT_EQ(extra, (QStringList{"console", "objProcess"}));
}

TEST(ModuleHost, ARunawayScriptIsStoppedAndTheHostRunsOn) {
  auto process = std::make_shared<RecordingObject>(std::set<std::string>{"Slow"});
  // The host call takes 400 ms, twice the limit of 200 ms set below, so Slow can succeed only if
  // the clock leaves out time spent in the host.
  process->answer = [](const std::string&, const std::vector<HostValue>&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return HostValue(std::string("done"));
  };
  auto host = HostWith(
      "function Loop() { while (true) {} }\n"
      "function Stubborn() { for (;;) { try { while (true) {} } catch (e) {} } }\n"
      "function Slow() { return objProcess.Slow(); }\n"
      "function Quick() { return 'quick'; }");
  host->AddObject("objProcess", process);
  host->SetTimeLimit(std::chrono::milliseconds(200));
  // Stubborn swallows each error and loops again, so a stop that arrived as an ordinary catchable
  // error would never end it.
  for (const char* function : {"Loop", "Stubborn"}) {
    const auto start = std::chrono::steady_clock::now();
    const com::ComError error = Catch([&] { host->Run("Docs", function); });
    // The bound is far above the 200 ms limit; it tells a stopped script from a hanging one
    // without failing on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << function;
    EXPECT_NE(error.description().find("stopped"), std::string::npos) << function;
    // A normal run straight after each stop shows that the stop does not carry over to the next
    // run.
    EXPECT_EQ(host->Run("Docs", "Quick"), HostValue(std::string("quick")));
  }
  // Time spent in the host does not count against the script.
  EXPECT_EQ(host->Run("Docs", "Slow"), HostValue(std::string("done")));
}

// The inner run of Loop exceeds the limit while Start is waiting in InitProcess, and Start has a
// catch that would swallow an ordinary error.
TEST(ModuleHost, ARunawayFunctionRunByTheFillerEndsTheWholeRun) {
  ModuleHost host;
  host.SetTimeLimit(std::chrono::milliseconds(200));
  host.AddModule("Docs", "JScript");
  host.AddCode("Docs", "function Loop() { while (true) {} }");
  auto process = std::make_shared<RecordingObject>(std::set<std::string>{"InitProcess"});
  process->answer = [&](const std::string&, const std::vector<HostValue>&) {
    // The error of the stopped inner run leaves through this answer into the outer script.
    return host.Run("Docs", "Loop");
  };
  host.AddObject("objProcess", process);
  host.AddCode(kGlobalModule,
               "function Start() { try { objProcess.InitProcess(); } catch (e) {} return 'ended'; }");

  // If the catch in Start took effect, the run would return 'ended' and raise nothing; the stop
  // has to pass through it to the caller.
  EXPECT_NE(Catch([&] { host.Run(kGlobalModule, "Start"); }).description().find("stopped"),
            std::string::npos);
  // After the stop the host still accepts new code for the global module and runs it.
  host.AddCode(kGlobalModule, "function Again() { return 'again'; }");
  EXPECT_EQ(host.Run(kGlobalModule, "Again"), HostValue(std::string("again")));
}

}  // namespace
