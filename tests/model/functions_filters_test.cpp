#include <gtest/gtest.h>

#include "access_fixture.h"
#include "cFilters.h"
#include "cFunctions.h"
#include "case_name.h"

namespace {

using access_test::AccessTest;

// A functions container whose functions carry the given ids and default marks.
std::string FunctionsXml(const std::vector<std::pair<int, std::string>>& functions) {
  std::string text = "<Functions>";
  for (const auto& [id, mark] : functions)
    text += "<Function><Properties><Id>" + std::to_string(id) +
            "</Id><Description/><TypeId/><Remarks/>"
            "<Version/><Category/><Default>" +
            mark + "</Default></Properties></Function>";
  return text + "</Functions>";
}

std::vector<std::string> Marks(const xml::Node& container) {
  std::vector<std::string> out;
  for (const xml::Node& n : container.selectNodes("Function/Properties/Default")) out.push_back(n.text());
  return out;
}

class FunctionsTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    container = at("//MenuItem[Key='1-2']/BusinessProcessProperties/Functions");
    functions.SetFunctionsXML(container);
  }

  cFunctions functions;
  xml::Node container;
};

struct DefaultValueCase {
  const char* stored;
  int32_t value;
  const char* after;  // the text left in the document
};

void PrintTo(const DefaultValueCase& pCase, std::ostream* pOut) {
  *pOut << "stored \"" << pCase.stored << "\"";
}

class FunctionDefaultValue : public AccessTest, public ::testing::WithParamInterface<DefaultValueCase> {};

TEST_P(FunctionDefaultValue, BlankMarkIsWrittenAsZero) {
  const DefaultValueCase& c = GetParam();
  xml::Document d;
  cFunction function;
  function.SetFunctionXML(Parse(d, FunctionsXml({{1, c.stored}})).firstChild());
  EXPECT_EQ(function.GetDefaultValue(), c.value);
  EXPECT_EQ(d.selectSingleNode("//Default").xml(), std::string("<Default>") + c.after + "</Default>");
}

INSTANTIATE_TEST_SUITE_P(Cases, FunctionDefaultValue,
                         ::testing::Values(DefaultValueCase{"", 0, "0"},
                                           DefaultValueCase{"<![CDATA[   ]]>", 0, "0"},
                                           DefaultValueCase{"1", 1, "1"}, DefaultValueCase{"0", 0, "0"},
                                           DefaultValueCase{" 2 ", 2, " 2 "}),
                         [](const auto& info) { return testkit::TextName(info.param.stored); });

TEST_F(FunctionsTest, OneDefaultOnlyWhenTheCallerClearsFirst) {
  auto mail = functions.GetFunction(7);
  functions.GetFunction(3)->SetDefaultValue(1);
  mail->SetDefaultValue(1);
  EXPECT_EQ(Marks(container), (std::vector<std::string>{"1", "1"}));

  functions.ClearDefaultFunction();
  functions.GetFunction(7)->SetDefaultValue(1);
  EXPECT_EQ(Marks(container), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(mail->GetDefaultValue(), 1);
}

TEST_F(FunctionsTest, SetDefaultFunctionMarksTheFirstWithoutClearing) {
  functions.GetFunction(7)->SetDefaultValue(1);
  functions.SetDefaultFunction();
  EXPECT_EQ(Marks(container), (std::vector<std::string>{"1", "1"}));

  xml::Document d;
  cFunctions empty;
  empty.SetFunctionsXML(Parse(d, "<Functions/>"));
  empty.SetDefaultFunction();
  empty.ClearDefaultFunction();
  EXPECT_EQ(d.documentElement().xml(), "<Functions/>");
  EXPECT_FALSE(empty.ExistDefaultFunction());
  EXPECT_EQ(empty.GetNewFunctionId(), 1);
}

struct ExistDefaultCase {
  std::vector<std::string> marks;
  bool exists;
};

void PrintTo(const ExistDefaultCase& pCase, std::ostream* pOut) {
  *pOut << testing::PrintToString(pCase.marks);
}

class ExistDefault : public AccessTest, public ::testing::WithParamInterface<ExistDefaultCase> {};

TEST_P(ExistDefault, OnlyTheExactTextOneCounts) {
  std::vector<std::pair<int, std::string>> items;
  for (const std::string& mark : GetParam().marks) items.emplace_back(int(items.size()) + 1, mark);
  xml::Document d;
  cFunctions functions;
  functions.SetFunctionsXML(Parse(d, FunctionsXml(items)));
  EXPECT_EQ(functions.ExistDefaultFunction(), GetParam().exists);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExistDefault,
                         ::testing::Values(ExistDefaultCase{{"0", "0"}, false},
                                           ExistDefaultCase{{"", ""}, false}, ExistDefaultCase{{" 1"}, false},
                                           ExistDefaultCase{{"01"}, false}, ExistDefaultCase{{"1 "}, false},
                                           ExistDefaultCase{{"0", "1"}, true}),
                         [](const auto& info) { return testkit::TextsName(info.param.marks); });

TEST_F(FunctionsTest, KeyedOperationsAndNewId) {
  EXPECT_EQ(functions.GetNewFunctionId(), 8);
  EXPECT_TRUE(functions.ExistFunction(3));
  EXPECT_FALSE(functions.ExistFunction(8));
  EXPECT_EQ(functions.GetFunction(8), nullptr);

  auto made = std::make_shared<cFunction>();
  made->Create();
  made->SetFunctionId(functions.GetNewFunctionId());
  made->SetDescription("Export");
  made->SetType("Batch");
  made->SetRemarks("nightly");
  made->SetVersion("2");
  made->SetCategory("Files");
  EXPECT_TRUE(functions.AddFunction(made));
  auto stored = functions.GetFunction(8);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetXMLNode().selectSingleNode("Properties/TypeId").xml(),
            "<TypeId><![CDATA[Batch]]></TypeId>");
  EXPECT_EQ((std::vector<std::string>{stored->GetDescription(), stored->GetType(), stored->GetRemarks(),
                                      stored->GetVersion(), stored->GetCategory()}),
            (std::vector<std::string>{"Export", "Batch", "nightly", "2", "Files"}));

  auto edited = std::make_shared<cFunction>();
  edited->SetFunctionXML(functions.GetFunction(3)->GetXMLNode().cloneNode(true));
  edited->SetDescription("Print all");
  EXPECT_TRUE(functions.ModifyFunction(edited));
  auto all = functions.GetFunctionsAsCollection();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.back()->GetDescription(), "Print all");

  EXPECT_TRUE(functions.DeleteFunction(7));
  EXPECT_TRUE(functions.DeleteFunction(7));
  functions.DeleteAllFunctions();
  EXPECT_FALSE(container.hasChildNodes());
}

class FiltersTest : public AccessTest {};

// The forms `AtrValue` takes after each setter, whatever it held before.
struct ValueCase {
  const char* name;
  const char* before;  // the content of AtrValue
  bool builtIn;
  const char* value;
  const char* after;
};

void PrintTo(const ValueCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class FilterValue : public AccessTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(FilterValue, EachSetterLeavesExactlyTheNewValue) {
  const ValueCase& c = GetParam();
  xml::Document d;
  cFilter filter;
  filter.SetFilterXML(Parse(d, std::string("<Filter><FilterId>1</FilterId><AtrId/><AtrValue>") + c.before +
                                   "</AtrValue><EvalType/></Filter>"));
  if (c.builtIn)
    filter.SetAtrValueAsKorvanAttribute(c.value);
  else
    filter.SetAtrValue(c.value);
  EXPECT_EQ(d.selectSingleNode("/Filter/AtrValue").xml(), c.after);
  EXPECT_EQ(filter.GetAtrValue(), c.value);
}

constexpr const char* kBuiltInPrfId =
    "<AtrValue><KORVANATTRIBUTES><![CDATA[PRFID]]></KORVANATTRIBUTES></AtrValue>";

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterValue,
    ::testing::Values(
        ValueCase{"LiteralIntoEmpty", "", false, "PRFID", "<AtrValue><![CDATA[PRFID]]></AtrValue>"},
        ValueCase{"BuiltInIntoEmpty", "", true, "PRFID", kBuiltInPrfId},
        ValueCase{"LiteralOverBuiltIn", "<KORVANATTRIBUTES><![CDATA[NOW]]></KORVANATTRIBUTES>", false, "100",
                  "<AtrValue><![CDATA[100]]></AtrValue>"},
        ValueCase{"BuiltInOverLiteral", "<![CDATA[100]]>", true, "PRFID", kBuiltInPrfId},
        ValueCase{"LiteralOverTwoSections", "<![CDATA[old]]><![CDATA[tail]]>", false, "new",
                  "<AtrValue><![CDATA[new]]></AtrValue>"},
        ValueCase{"BuiltInOverTwoSections", "<![CDATA[old]]><![CDATA[tail]]>", true, "PRFID", kBuiltInPrfId},
        ValueCase{"LiteralOverTextAndComment", "plain<!--note--><KORVANATTRIBUTES/>", false, "x",
                  "<AtrValue><![CDATA[x]]></AtrValue>"},
        ValueCase{"EmptyLiteral", "<![CDATA[100]]>", false, "", "<AtrValue><![CDATA[]]></AtrValue>"},
        ValueCase{"ValueWithMarkup", "", false, "a<b & 'c'", "<AtrValue><![CDATA[a<b & 'c']]></AtrValue>"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(FiltersTest, EveryBuiltInNameReadsBackAsItsLiteral) {
  xml::Document d;
  cFilter filter;
  filter.SetFilterXML(Parse(d, "<Filter><FilterId>1</FilterId><AtrId/><AtrValue/><EvalType/></Filter>"));
  for (const char* name : {"PRFID", "NOW", "TIME", "DATE", "VERSIONID", "ACTID", "SUBPROID", "PNGID", "UOID",
                           "ORGID", "USRID"}) {
    filter.SetAtrValueAsKorvanAttribute(name);
    std::string builtIn = filter.GetAtrValue();
    EXPECT_EQ(d.selectNodes("/Filter/AtrValue/node()").size(), 1u);
    filter.SetAtrValue(name);
    EXPECT_EQ(filter.GetAtrValue(), builtIn);
    EXPECT_EQ(filter.GetAtrValue(), name);
  }
}

TEST_F(FiltersTest, NewFilterKeepsTheTemplateValuesUntilEditedThroughTheStoredOne) {
  cFilters filters;
  filters.SetFiltersXML(at("//MenuItem[Key='1-2|2-9|3-1']/BusinessProcessProperties/Filters"));
  EXPECT_EQ(filters.GetNewFilterId(), 3);
  auto made = std::make_shared<cFilter>();
  xml::Node element = made->Create();
  EXPECT_EQ(element.nodeName(), "Filter");
  made->SetFilterId(filters.GetNewFilterId());
  EXPECT_TRUE(filters.AddFilter(made));
  made->SetAtrId("lost");
  made->SetAtrValue("lost");

  auto stored = filters.GetFilter(3);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetAtrId(), "");
  EXPECT_EQ(stored->GetAtrValue(), "");
  stored->SetAtrId("Priority");
  stored->SetEvalType(">=");
  stored->SetAtrValueAsKorvanAttribute("ACTID");

  std::vector<std::string> rows;
  for (auto& f : filters.GetFiltersAsCollection())
    rows.push_back(std::to_string(f->GetFilterId()) + " " + f->GetAtrId() + " " + f->GetEvalType() + " " +
                   f->GetAtrValue());
  EXPECT_EQ(rows,
            (std::vector<std::string>{"1 Owner = USRID", "2 Region LIKE oldtail", "3 Priority >= ACTID"}));

  auto edited = std::make_shared<cFilter>();
  edited->SetFilterXML(filters.GetFilter(1)->GetXMLNode().cloneNode(true));
  edited->SetAtrValue("42");
  EXPECT_TRUE(filters.ModifyFilter(edited));
  EXPECT_EQ(filters.GetFiltersAsCollection().back()->GetAtrValue(), "42");
  EXPECT_TRUE(filters.DeleteFilter(2));
  EXPECT_TRUE(filters.DeleteFilter(2));
  EXPECT_EQ(filters.GetFiltersAsCollection().size(), 2u);
  filters.DeleteAllFilters();
  EXPECT_TRUE(filters.GetFiltersAsCollection().empty());
}

}  // namespace
