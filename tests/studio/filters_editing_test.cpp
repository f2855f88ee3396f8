#include "filters_editing.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cAttributes.h"
#include "case_name.h"
#include "com/com_error.h"
#include "studio_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::FilterRow;
using VireoStudio::FiltersEditing;

struct NameCase {
  const char* value;
  bool builtIn;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class KorvanAttribute : public testing::TestWithParam<NameCase> {};

TEST_P(KorvanAttribute, IsABuiltInNameOnlyWholeAndWithoutInnerBlanks) {
  EXPECT_EQ(VireoStudio::IsKorvanAttribute(GetParam().value), GetParam().builtIn);
}

INSTANTIATE_TEST_SUITE_P(Values, KorvanAttribute,
                         testing::Values(NameCase{"now", true}, NameCase{" NOW ", true},
                                         NameCase{"Now", true}, NameCase{"usrid", true},
                                         NameCase{"VersionId", true}, NameCase{"  subproid", true},
                                         NameCase{"NOW1", false}, NameCase{"NO W", false},
                                         NameCase{"", false}, NameCase{"   ", false},
                                         // Only spaces are taken off, not tabs or line breaks.
                                         NameCase{"\tNOW", false}, NameCase{"NOW\n", false},
                                         NameCase{"PRF", false}, NameCase{"100", false}),
                         [](const auto& info) { return testkit::TextName(info.param.value); });

TEST(KorvanAttributeChoices, AreTheElevenNamesAlphabetically) {
  EXPECT_EQ(VireoStudio::KorvanAttributeChoices(),
            (std::vector<std::string>{"ACTID", "DATE", "NOW", "ORGID", "PNGID", "PRFID", "SUBPROID", "TIME",
                                      "UOID", "USRID", "VERSIONID"}));
  for (const std::string& name : VireoStudio::KorvanAttributeChoices())
    EXPECT_TRUE(VireoStudio::IsKorvanAttribute(name)) << name;
}

struct ValidationCase {
  const char* name;
  std::vector<FilterRow> rows;
  std::optional<std::string> refusal;
};

void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class FilterValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(FilterValidation, RefusesIncompleteRowsFirstThenEqualRows) {
  EXPECT_EQ(VireoStudio::ValidateFilterRows(GetParam().rows), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FilterValidation,
    testing::Values(
        ValidationCase{"NoRows", {}, std::nullopt},
        ValidationCase{"OneRow", {{"1", "A", "=", "1"}}, std::nullopt},
        ValidationCase{"EqualInOtherLettersAndBlanks",
                       {{"1", "A", "=", "1"}, {"2", "a ", "=", " 1"}},
                       "msgDuplicateValues"},
        ValidationCase{
            "EqualFarApart",
            {{"1", "A", "=", "1"}, {"2", "B", "=", "1"}, {"3", "C", "LIKE", "x"}, {"4", "b", "=", "1 "}},
            "msgDuplicateValues"},
        ValidationCase{"OtherOperator", {{"1", "A", "=", "1"}, {"2", "A", "<>", "1"}}, std::nullopt},
        ValidationCase{"OtherValue", {{"1", "A", "=", "1"}, {"2", "A", "=", "2"}}, std::nullopt},
        ValidationCase{"OtherAttribute", {{"1", "A", "=", "1"}, {"2", "B", "=", "1"}}, std::nullopt},
        // An inner blank is part of the text.
        ValidationCase{"InnerBlankDiffers", {{"1", "A", "=", "1 2"}, {"2", "A", "=", "12"}}, std::nullopt},
        ValidationCase{"EmptyValue", {{"1", "A", "=", ""}}, "msgIncompleteData"},
        ValidationCase{"BlankAttribute", {{"1", "  ", "=", "1"}}, "msgIncompleteData"},
        ValidationCase{"EmptyOperator", {{"1", "A", "", "1"}}, "msgIncompleteData"},
        // Every row is checked for gaps before any two rows are compared.
        ValidationCase{"GapAfterEqualRows",
                       {{"1", "A", "=", "1"}, {"2", "A", "=", "1"}, {"3", "B", "=", " "}},
                       "msgIncompleteData"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterText, RunsTheCellsTogetherBetweenApostrophes) {
  EXPECT_EQ(VireoStudio::FilterText({"1", "Amount", ">=", "100"}), "'Amount>=100'");
  EXPECT_EQ(VireoStudio::FilterText({"2", "", "", ""}), "''");
}

class FiltersEditingTest : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/filters/process.xml")));
    filters = doc.selectSingleNode("//MenuItem[Key='1-2']/BusinessProcessProperties/Filters");
    empty = doc.selectSingleNode("//MenuItem[Key='1-3']/BusinessProcessProperties/Filters");
  }
  xml::Node value(const xml::Node& container, int32_t id) const {
    return container.selectSingleNode("Filter[FilterId='" + std::to_string(id) + "']/AtrValue");
  }

  xml::Document doc;
  xml::Node filters;
  xml::Node empty;
};

TEST_F(FiltersEditingTest, AttributeChoicesLeaveOutOnlyTheReservedIdsAsWritten) {
  cAttributes attributes;
  attributes.SetAttributesXML(doc.selectSingleNode("/BusinessProcess/Attributes"));
  EXPECT_EQ(VireoStudio::FilterAttributeChoices(attributes),
            (std::vector<std::string>{"Amount", "returndata", "Owner", "Region"}));
}

TEST_F(FiltersEditingTest, RowsAreTheFiltersInOrderWithEitherFormOfValue) {
  EXPECT_EQ(FiltersEditing(filters).Rows(),
            (std::vector<FilterRow>{{"1", "Amount", ">=", "100"}, {"4", "Owner", "=", "USRID"}}));
  EXPECT_TRUE(FiltersEditing(empty).Rows().empty());
}

TEST_F(FiltersEditingTest, NewFilterTakesTheNextIdAndKeepsTheTemplatesFields) {
  FiltersEditing editing(filters);
  EXPECT_EQ(editing.NewFilter(), 5);
  EXPECT_EQ(editing.NewFilter(), 6);
  EXPECT_EQ(filters.selectSingleNode("Filter[FilterId='5']").xml(),
            "<Filter><FilterId>5</FilterId><AtrId/><AtrValue/><EvalType/></Filter>");

  FiltersEditing first(empty);
  EXPECT_EQ(first.NewFilter(), 1);
  EXPECT_EQ(empty.selectNodes("Filter").size(), 1u);
}

TEST_F(FiltersEditingTest, ABuiltInNameIsStoredAsTypedAndTheFormsReplaceEachOther) {
  FiltersEditing editing(filters);
  struct Step {
    const char* value;
    const char* stored;
  };
  for (const Step& step :
       {Step{" now", "<AtrValue><KORVANATTRIBUTES><![CDATA[ now]]></KORVANATTRIBUTES></AtrValue>"},
        Step{"Now1", "<AtrValue><![CDATA[Now1]]></AtrValue>"},
        Step{"DATE", "<AtrValue><KORVANATTRIBUTES><![CDATA[DATE]]></KORVANATTRIBUTES></AtrValue>"},
        Step{"2024", "<AtrValue><![CDATA[2024]]></AtrValue>"},
        Step{"", "<AtrValue><![CDATA[]]></AtrValue>"}}) {
    SCOPED_TRACE(step.value);
    editing.ChangeFilter({"4", "Region", "LIKE", step.value});
    EXPECT_EQ(value(filters, 4).xml(), step.stored);
    EXPECT_EQ(editing.Rows()[1], (FilterRow{"4", "Region", "LIKE", step.value}));
  }
  EXPECT_EQ(value(filters, 1).xml(), "<AtrValue><![CDATA[100]]></AtrValue>");
}

TEST_F(FiltersEditingTest, ARowWithoutTheIdOfAFilterChangesNothing) {
  FiltersEditing editing(filters);
  const std::string before = filters.xml();
  struct Case {
    const char* id;
    int32_t number;
  };
  for (const Case& c : {Case{"x", 13}, Case{"", 13}, Case{"7", 91}}) {
    SCOPED_TRACE(c.id);
    try {
      editing.ChangeFilter({c.id, "Region", "=", "1"});
      ADD_FAILURE() << "no error";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.number(), c.number);
    }
    EXPECT_EQ(filters.xml(), before);
  }
}

TEST_F(FiltersEditingTest, DeleteRemovesOnlyThatFilter) {
  FiltersEditing editing(filters);
  editing.DeleteFilter("1");
  EXPECT_EQ(editing.Rows(), (std::vector<FilterRow>{{"4", "Owner", "=", "USRID"}}));
  EXPECT_EQ(editing.NewFilter(), 5);
}

}  // namespace
