/*
 * Tests cFunction, which wraps one function element, cFunctions, which works on the root holding
 * them, and the naming of the cache file. The wrappers act on live XML, so most tests build a
 * small document, call a method and then look at the document itself. The rules pinned here are
 * that lookups compare id text while new ids are computed from numbers, that adding stores a copy
 * while wrappers taken from the set write through, and that failures carry an error number and the
 * name of the failing method.
 */
#include <gtest/gtest.h>

#include <string>

#include "General.h"
#include "cFunction.h"
#include "cFunctions.h"
#include "testkit.h"
#include "xml/xml.h"

using VireoFormulas::cFunction;
using VireoFormulas::cFunctions;

namespace {

// A set over the root of `text`, kept alive with its document.
struct FunctionSet {
  // A constructor can't use ASSERT_TRUE, so a text that doesn't parse is only recorded as a
  // failure. The document is declared before the set, so it is also destroyed after it.
  explicit FunctionSet(const std::string& text) {
    EXPECT_TRUE(document.loadXML(text));
    set.SetFunctionsXML(document.documentElement());
  }
  xml::Document document;
  cFunctions set;
};

// TypeId, Remarks, Version and Category are present but empty, and there is no TipoVertical
// element. Tests further down depend on both facts.
std::string FunctionXml(const std::string& id, const std::string& description = "d",
                        const std::string& defaultValue = "0") {
  return "<Function><Properties><Id>" + id + "</Id><Description>" + description +
         "</Description><TypeId/><Remarks/><Version/><Category/><Default>" + defaultValue +
         "</Default></Properties></Function>";
}

// Each description is "f" plus the id, so a test can tell an original entry from its replacement.
std::string SetXml(std::initializer_list<std::string> ids) {
  std::string text = "<Functions>";
  for (const std::string& id : ids) text += FunctionXml(id, "f" + id);
  return text + "</Functions>";
}

// Joins the ids in document order and as written, so "07" keeps its zero and duplicates show. An
// empty set gives an empty text.
std::string Ids(const cFunctions& set) {
  std::string ids;
  for (const cFunction& function : set.GetFunctionsAsCollection())
    ids += (ids.empty() ? "" : ",") + function.GetXMLNode().selectSingleNode("Properties/Id").text();
  return ids;
}

std::string TemplateFolder() { return testkit::DataPath("plugins/VireoFormulas"); }

}  // namespace

TEST(MakeFunctionFileName, TurnsTheServerAddressIntoOneCacheFileName) {
  const struct {
    const char* url;
    const char* name;
  } cases[] = {
      {"http://host:81/a.b/c", "host_81_ab_c.fnc"},
      {"https://h/x", "https___h_x.fnc"},
      {"HTTP://h/x", "HTTP___h_x.fnc"},
      {"", ".fnc"},
      {"http://a/http://b", "a_b.fnc"},
      {"http://h/s?x=1-2\\y", "h_s?x=1-2\\y.fnc"},
  };
  for (const auto& c : cases) EXPECT_EQ(VireoFormulas::General::MakeFunctionFileName(c.url), c.name) << c.url;
  EXPECT_EQ(VireoFormulas::General::MakeFunctionFilePath("/cfg/functions", "http://h/x"),
            "/cfg/functions/h_x.fnc");
}

TEST(cFunctions, GetNewFunctionIdCountsOnlyIdsAboveZero) {
  // The result is the largest id above zero plus one: 3, 10 and -5 give 11. Without such an id the
  // count starts at zero and gives 1. "07" is read as the number 7 here, unlike in the lookups.
  EXPECT_EQ(FunctionSet(SetXml({"3", "10", "-5"})).set.GetNewFunctionId(), 11);
  EXPECT_EQ(FunctionSet("<Functions/>").set.GetNewFunctionId(), 1);
  EXPECT_EQ(FunctionSet(SetXml({"-1", "0"})).set.GetNewFunctionId(), 1);
  EXPECT_EQ(FunctionSet(SetXml({"07"})).set.GetNewFunctionId(), 8);
}

TEST(cFunctions, GetNewFunctionIdOverflowsAfterTheLargestId) {
  // 2147483647 is the largest 32-bit signed value, so adding one must raise an overflow and not
  // wrap round to a negative id.
  FunctionSet full(SetXml({"5", "2147483647"}));
  const com::ComError error = testkit::Catch([&] { full.set.GetNewFunctionId(); });
  EXPECT_EQ(error.number(), com::kOverflow);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " cFunctions.GetNewFunctionId() "));

  FunctionSet notNumber(SetXml({"abc"}));
  EXPECT_EQ(testkit::Catch([&] { notNumber.set.GetNewFunctionId(); }).number(), com::kTypeMismatch);
}

TEST(cFunctions, LookupsCompareTheIdTextLiterally) {
  // The number 7 is compared as the text "7", which doesn't equal "07". The two entries with id 4
  // show that a lookup takes the first match.
  FunctionSet s(SetXml({"07", "4", "4"}));
  EXPECT_FALSE(s.set.ExistFunction(7));
  // The lambda covers both calls, so this pins that the node of an unknown function can't be had,
  // not which of the two calls raises the error.
  EXPECT_EQ(testkit::Catch([&] { s.set.GetFunction(7).GetXMLNode(); }).number(), com::kObjectNotSet);
  EXPECT_TRUE(s.set.ExistFunction(4));
  EXPECT_EQ(s.set.GetFunction(4).GetXMLNode(), s.document.documentElement().childNodes()[1]);

  // Deleting an id that isn't there still returns true, so the return value doesn't tell whether
  // anything was removed. With duplicates, one call removes only the first.
  EXPECT_TRUE(s.set.DeleteFunction(7));
  EXPECT_EQ(Ids(s.set), "07,4,4");
  EXPECT_TRUE(s.set.DeleteFunction(4));
  EXPECT_EQ(Ids(s.set), "07,4");
}

TEST(cFunctions, AnEmptySetFindsNothingAndDeletesNothing) {
  FunctionSet s("<Functions/>");
  EXPECT_TRUE(s.set.GetFunctionsAsCollection().empty());
  EXPECT_FALSE(s.set.ExistFunction(1));
  EXPECT_TRUE(s.set.DeleteFunction(1));
  EXPECT_EQ(s.document.documentElement().xml(), "<Functions/>");
  // A set that was never given a root raises an error, whereas one over an empty root simply finds
  // nothing.
  EXPECT_EQ(testkit::Catch([] { cFunctions().ExistFunction(1); }).number(), com::kObjectNotSet);
}

TEST(cFunctions, ModifyFunctionMovesTheFirstMatchToTheEnd) {
  FunctionSet s(SetXml({"4", "9", "4"}));
  cFunction changed = s.set.GetFunction(4);
  xml::Document own;
  ASSERT_TRUE(own.loadXML(FunctionXml("4", "new")));
  // This points the wrapper at an element of another document, so the set stays unchanged until
  // ModifyFunction. That call removes the first entry with id 4 and appends the new one: 4,9,4
  // becomes 9,4,4, with the old second 4 now in the middle.
  changed.SetFunctionXML(own.documentElement());
  EXPECT_TRUE(s.set.ModifyFunction(changed));
  EXPECT_EQ(Ids(s.set), "9,4,4");
  EXPECT_EQ(s.set.GetFunctionsAsCollection().back().GetDescription(), "new");
  EXPECT_EQ(s.set.GetFunctionsAsCollection()[1].GetDescription(), "f4");

  xml::Document other;
  ASSERT_TRUE(other.loadXML(FunctionXml("12")));
  cFunction absent;
  absent.SetFunctionXML(other.documentElement());
  // With no entry to replace, modifying amounts to adding, and 12 lands at the end.
  EXPECT_TRUE(s.set.ModifyFunction(absent));
  EXPECT_EQ(Ids(s.set), "9,4,4,12");
}

TEST(cFunctions, AddFunctionStoresACopyAndWrappersFromTheSetChangeIt) {
  FunctionSet s(SetXml({"1"}));
  cFunction added;
  added.Create(TemplateFolder());
  added.SetFunctionId(1);
  // Id 1 is already taken, and AddFunction accepts the duplicate. The later change to the added
  // wrapper doesn't reach the set, because what was stored is a copy.
  EXPECT_TRUE(s.set.AddFunction(added));
  added.SetDescription("changed later");
  EXPECT_EQ(Ids(s.set), "1,1");
  EXPECT_EQ(s.set.GetFunctionsAsCollection()[1].GetDescription(), "");

  s.set.GetFunction(1).SetDescription("through the set");
  EXPECT_EQ(s.document.documentElement().selectSingleNode("Function/Properties/Description").text(),
            "through the set");
}

TEST(cFunctions, DeleteAllFunctionsRemovesEveryChildNode) {
  // The root holds a comment, a text, a function and a foreign element, so removing only the
  // functions would leave children behind.
  FunctionSet s("<Functions><!-- note -->text" + FunctionXml("1") + "<Other/></Functions>");
  s.set.DeleteAllFunctions();
  EXPECT_FALSE(s.document.documentElement().hasChildNodes());
}

TEST(cFunctions, ClearDefaultFunctionSetsEveryDefaultUntilOneIsMissing) {
  FunctionSet s("<F>" + FunctionXml("1", "a", "3") +
                "<Function><Properties><Id>2</Id></Properties></Function>" + FunctionXml("3", "c", "5") +
                "</F>");
  // The entries are handled in order and nothing is rolled back. The first default goes from 3 to
  // 0, the second entry has no Default element and raises the error, and the third keeps its 5.
  const com::ComError error = testkit::Catch([&] { s.set.ClearDefaultFunction(); });
  EXPECT_EQ(error.number(), com::kObjectNotSet);
  const auto functions = s.set.GetFunctionsAsCollection();
  EXPECT_EQ(functions[0].GetDefaultValue(), 0);
  EXPECT_EQ(functions[2].GetDefaultValue(), 5);
}

TEST(cFunctions, LoadFunctionsFromFileKeepsTheOldRootWhenTheFileDoesNotLoad) {
  testkit::TempDir dir;
  testkit::WriteAll(dir.file("lib.fnc"), SetXml({"1", "2"}));
  testkit::WriteAll(dir.file("bad.fnc"), "<Functions><Function>");
  cFunctions library;
  library.LoadFunctionsFromFile(dir.file("lib.fnc"));
  EXPECT_EQ(Ids(library), "1,2");
  // A file that doesn't parse and a file that doesn't exist both raise an error, and the library
  // read before must still be usable after each.
  const com::ComError error = testkit::Catch([&] { library.LoadFunctionsFromFile(dir.file("bad.fnc")); });
  EXPECT_TRUE(testkit::EndsWith(error.source(), " cFunctions.LoadFunctionsFromFile() "));
  EXPECT_THROW(library.LoadFunctionsFromFile(dir.file("none.fnc")), com::ComError);
  EXPECT_EQ(Ids(library), "1,2");
}

TEST(cFunction, GetDefaultValueWritesZeroIntoABlankDefault) {
  for (const char* blank : {"", "   "}) {
    FunctionSet s("<F>" + FunctionXml("1", "d", blank) + "</F>");
    // The getter changes the document even through a const wrapper: reading a blank default stores
    // "0" in it. A word, tested below, raises a type mismatch and isn't treated as blank.
    const cFunction function = s.set.GetFunction(1);
    EXPECT_EQ(function.GetDefaultValue(), 0) << '"' << blank << '"';
    EXPECT_EQ(s.document.documentElement().selectSingleNode("Function/Properties/Default").text(), "0");
  }
  FunctionSet word("<F>" + FunctionXml("1", "d", "many") + "</F>");
  EXPECT_EQ(testkit::Catch([&] { word.set.GetFunction(1).GetDefaultValue(); }).number(), com::kTypeMismatch);
}

TEST(cFunction, TextSettersKeepAPlainTextNodeAndGiveAnEmptyFieldACdata) {
  FunctionSet s("<F>" + FunctionXml("1", "plain") + "</F>");
  const cFunction function = s.set.GetFunction(1);
  // Description already has a text child, which is rewritten and stays text. Version is empty, so
  // the setter has to create a child and picks CDATA. The getters return the same text either way.
  function.SetDescription("a < b & 'c'");
  function.SetVersion("2.0");
  const xml::Node properties = s.document.documentElement().selectSingleNode("Function/Properties");
  EXPECT_EQ(properties.selectSingleNode("Description").firstChild().nodeType(), xml::NodeType::Text);
  EXPECT_EQ(properties.selectSingleNode("Version").firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(function.GetDescription(), "a < b & 'c'");
  EXPECT_EQ(function.GetVersion(), "2.0");
}

TEST(cFunction, CreateLoadsTheTemplateAndTheProcessTypeIsOptional) {
  cFunction function;
  // The template brings a TipoVertical element, since the value set below reads back.
  const xml::Node element = function.Create(TemplateFolder());
  EXPECT_EQ(element.nodeName(), "Function");
  function.SetFunctionId(42);
  function.SetType("T");
  function.SetCategory("C");
  function.SetFunctionIdVertical("x");
  EXPECT_EQ(function.GetFunctionId(), 42);
  EXPECT_EQ(function.GetType(), "T");
  EXPECT_EQ(function.GetCategory(), "C");
  EXPECT_EQ(function.GetFunctionIdVertical(), "x");
  EXPECT_EQ(function.GetDefaultValue(), 0);

  FunctionSet s("<F>" + FunctionXml("1") + "</F>");
  const cFunction without = s.set.GetFunction(1);
  // This element has no TipoVertical. The setter then does nothing and the getter returns an empty
  // text, while other fields raise an error when their element is missing.
  without.SetFunctionIdVertical("x");
  EXPECT_EQ(without.GetFunctionIdVertical(), "");
  EXPECT_TRUE(s.document.documentElement().selectSingleNode("Function/Properties/TipoVertical").isNull());
}

TEST(cFunction, FailuresCarryTheirLocationAndCreateKeepsTheOldElement) {
  FunctionSet s("<F><Function><Properties><Id>1</Id></Properties></Function></F>");
  cFunction function = s.set.GetFunction(1);
  const com::ComError missing = testkit::Catch([&] { function.SetRemarks("r"); });
  EXPECT_EQ(missing.number(), com::kObjectNotSet);
  EXPECT_TRUE(testkit::EndsWith(missing.source(), " cFunction.SetRemarks() "));

  testkit::TempDir empty;
  // The folder has no template, so Create fails. The wrapper must keep the element it had, which
  // is why the id still reads 1.
  const com::ComError noTemplate = testkit::Catch([&] { function.Create(empty.path()); });
  EXPECT_TRUE(testkit::EndsWith(noTemplate.source(), " cFunction.Create() "));
  EXPECT_EQ(function.GetFunctionId(), 1);
}
