#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "case_name.h"
#include "definitions/cDistributions.h"
#include "testkit.h"
#include "widgets_home.h"

namespace {

constexpr const char* kDefinition = R"(<Distributions>
  <Type>2</Type>
  <Fixed><MeanValue>4</MeanValue></Fixed>
  <Normal><MeanValue>10</MeanValue><StandardDeviationValue>1.5</StandardDeviationValue></Normal>
  <Uniform><MinValue>3</MinValue><MaxValue>7</MaxValue></Uniform>
  <Exponential><MeanValue>0.25</MeanValue></Exponential>
</Distributions>)";

// One parameter: its path, its getter and its setter.
struct Parameter {
  const char* path;
  double (cDistributions::*get)();
  void (cDistributions::*set)(double);
};

const Parameter kParameters[] = {
    {"Fixed/MeanValue", &cDistributions::GetFixedMeanValue, &cDistributions::SetFixedMeanValue},
    {"Normal/MeanValue", &cDistributions::GetNormalMeanValue, &cDistributions::SetNormalMeanValue},
    {"Normal/StandardDeviationValue", &cDistributions::GetNormalStandardDeviationValue,
     &cDistributions::SetNormalStandardDeviationValue},
    {"Uniform/MinValue", &cDistributions::GetUniformMinValue, &cDistributions::SetUniformMinValue},
    {"Uniform/MaxValue", &cDistributions::GetUniformMaxValue, &cDistributions::SetUniformMaxValue},
    {"Exponential/MeanValue", &cDistributions::GetExponentialMeanValue,
     &cDistributions::SetExponentialMeanValue},
};

// The operation name of a member, as its location names it.
std::string OperationOf(const std::string& path, bool setter) {
  static const std::pair<const char*, const char*> names[] = {
      {"Fixed/MeanValue", "FixedMeanValue"},
      {"Normal/MeanValue", "NormalMeanValue"},
      {"Normal/StandardDeviationValue", "NormalStandardDeviationValue"},
      {"Uniform/MinValue", "UniformMinValue"},
      {"Uniform/MaxValue", "UniformMaxValue"},
      {"Exponential/MeanValue", "ExponentialMeanValue"},
  };
  for (const auto& [p, name] : names)
    if (path == p) return std::string(setter ? "Set" : "Get") + name;
  return {};
}

class DistributionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.loadXML(kDefinition));
    element = doc.documentElement();
    distributions.SetDistributionsXML(element);
  }

  xml::Document doc;
  xml::Node element;
  cDistributions distributions;
};

TEST_F(DistributionsTest, ReadsEveryParameterAndWritesTheBoundElementItself) {
  const double stored[] = {4, 10, 1.5, 3, 7, 0.25};
  for (size_t i = 0; i < std::size(kParameters); ++i) {
    SCOPED_TRACE(kParameters[i].path);
    EXPECT_EQ((distributions.*kParameters[i].get)(), stored[i]);
  }
  EXPECT_EQ(distributions.GetType(), 2);
  distributions.SetUniformMaxValue(10);
  EXPECT_EQ(element.selectSingleNode("Uniform/MaxValue").xml(), "<MaxValue>10</MaxValue>");
  EXPECT_EQ(distributions.GetDistributionsXML(), element);
}

TEST_F(DistributionsTest, TypeIsAnyWholeNumberAndLeavesTheParameters) {
  distributions.SetType(3);
  EXPECT_EQ(element.selectSingleNode("Type").xml(), "<Type>3</Type>");
  distributions.SetType(-1);
  EXPECT_EQ(element.selectSingleNode("Type").text(), "-1");
  EXPECT_EQ(distributions.GetType(), -1);
  distributions.SetType(1);
  EXPECT_EQ(distributions.GetUniformMinValue(), 3);
  distributions.SetNormalStandardDeviationValue(-2.5);
  EXPECT_EQ(distributions.GetNormalStandardDeviationValue(), -2.5);
  EXPECT_EQ(element.selectSingleNode("Normal/StandardDeviationValue").text(), "-2.5");
}

struct StoredText {
  const char* text;
  double value;
};

void PrintTo(const StoredText& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.text << "\""; }

class DistributionText : public DistributionsTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(DistributionText, ReadsStoredTexts) {
  element.selectSingleNode("Exponential/MeanValue").setText(GetParam().text);
  EXPECT_EQ(distributions.GetExponentialMeanValue(), GetParam().value);
}

// An empty value counts as none and reads as 0; a decimal comma is read as older documents
// written under a Spanish locale carry it.
INSTANTIATE_TEST_SUITE_P(Cases, DistributionText,
                         ::testing::Values(StoredText{"", 0}, StoredText{"   ", 0}, StoredText{"2,5", 2.5},
                                           StoredText{"1e3", 1000}, StoredText{" 7 ", 7},
                                           StoredText{"-0.125", -0.125}),
                         [](const auto& info) { return testkit::TextName(info.param.text); });

struct RoundTripValue {
  const char* name;
  double value;
};

class DistributionRoundTrip : public ::testing::TestWithParam<RoundTripValue> {};

TEST_P(DistributionRoundTrip, EveryParameterKeepsItsDoubleThroughSaveAndReload) {
  const double value = GetParam().value;
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(kDefinition));
  cDistributions written;
  written.SetDistributionsXML(doc.documentElement());
  for (size_t i = 0; i < std::size(kParameters); ++i)
    (written.*kParameters[i].set)(value + double(i) * (value == 0 ? 0 : value));  // a distinct value each

  testkit::TempDir dir;
  doc.save(dir.file("distributions.xml"));
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.load(dir.file("distributions.xml")));
  cDistributions read;
  read.SetDistributionsXML(reloaded.documentElement());
  for (size_t i = 0; i < std::size(kParameters); ++i) {
    SCOPED_TRACE(kParameters[i].path);
    const double expected = value + double(i) * (value == 0 ? 0 : value);
    const double got = (read.*kParameters[i].get)();
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected))
        << got << " from [" << reloaded.documentElement().selectSingleNode(kParameters[i].path).text() << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DistributionRoundTrip,
    ::testing::Values(RoundTripValue{"OneTenth", 0.1}, RoundTripValue{"OneThird", 1.0 / 3},
                      RoundTripValue{"Negative", -2.5}, RoundTripValue{"LongFraction", 123456789.123456789},
                      RoundTripValue{"Zero", 0.0}, RoundTripValue{"NegativeZero", -0.0},
                      RoundTripValue{"Tiny", 1e-300},
                      RoundTripValue{"Subnormal", std::numeric_limits<double>::denorm_min()},
                      RoundTripValue{"Huge", std::numeric_limits<double>::max() / 8},
                      RoundTripValue{"OddAbove2To52", 4503599627370497.0},
                      RoundTripValue{"SumOfTenthAndFifth", 0.30000000000000004}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DistributionsUnbound, EveryMemberButTheBindersFails91) {
  cDistributions unbound;
  for (const Parameter& p : kParameters) {
    SCOPED_TRACE(p.path);
    EXPECT_COM_ERROR((unbound.*p.get)(), com::kObjectNotSet,
                     " cDistributions." + OperationOf(p.path, false) + "() ");
    EXPECT_COM_ERROR((unbound.*p.set)(1), com::kObjectNotSet,
                     " cDistributions." + OperationOf(p.path, true) + "() ");
  }
  EXPECT_COM_ERROR(unbound.GetType(), com::kObjectNotSet, " cDistributions.GetType() ");
  EXPECT_COM_ERROR(unbound.SetType(1), com::kObjectNotSet, " cDistributions.SetType() ");
  EXPECT_COM_ERROR(unbound.GetDistributionsXML(), com::kObjectNotSet,
                   " cDistributions.GetDistributionsXML() ");
}

// A broken definition and what each call on it raises.
struct DistributionFailure {
  const char* name;
  std::function<void(cDistributions&)> call;
  int32_t number;
  const char* tail;
};

TEST_F(DistributionsTest, FailuresOnABrokenDefinition) {
  xml::Node normal = element.selectSingleNode("Normal");
  normal.removeChild(normal.selectSingleNode("StandardDeviationValue"));
  element.selectSingleNode("Fixed/MeanValue").setText("four");
  const std::string before = element.xml();
  const DistributionFailure cases[] = {
      {"missing parameter read", [](cDistributions& d) { d.GetNormalStandardDeviationValue(); },
       com::kObjectNotSet, " cDistributions.GetNormalStandardDeviationValue() "},
      {"missing parameter write", [](cDistributions& d) { d.SetNormalStandardDeviationValue(1); },
       com::kObjectNotSet, " cDistributions.SetNormalStandardDeviationValue() "},
      {"parameter that is no number", [](cDistributions& d) { d.GetFixedMeanValue(); }, com::kTypeMismatch,
       " cDistributions.GetFixedMeanValue() "},
      {"infinite parameter",
       [](cDistributions& d) { d.SetUniformMinValue(std::numeric_limits<double>::infinity()); },
       com::kOverflow, " cDistributions.SetUniformMinValue() "},
  };
  for (const DistributionFailure& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_COM_ERROR(c.call(distributions), c.number, c.tail);
  }
  EXPECT_EQ(element.xml(), before);  // nothing written, nothing repaired
}

struct TypeFailure {
  const char* text;
  int32_t number;
};

void PrintTo(const TypeFailure& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.text << "\""; }

class DistributionTypeFailure : public DistributionsTest,
                                public ::testing::WithParamInterface<TypeFailure> {};

TEST_P(DistributionTypeFailure, TypeThatIsNoWholeNumber) {
  element.selectSingleNode("Type").setText(GetParam().text);
  EXPECT_COM_ERROR(distributions.GetType(), GetParam().number, " cDistributions.GetType() ");
}

INSTANTIATE_TEST_SUITE_P(Cases, DistributionTypeFailure,
                         ::testing::Values(TypeFailure{"", com::kTypeMismatch},
                                           TypeFailure{"x", com::kTypeMismatch},
                                           TypeFailure{"99999999999", com::kOverflow},
                                           TypeFailure{"-2147483649", com::kOverflow}),
                         [](const auto& info) { return testkit::TextName(info.param.text); });

class DistributionsFromTemplate : public widgets_test::ShippedSettings {};

TEST_F(DistributionsFromTemplate, CreateGivesIndependentCopies) {
  cDistributions first, second;
  first.Create("");
  second.Create("  ");
  EXPECT_FALSE(first.GetDistributionsXML() == second.GetDistributionsXML());
  EXPECT_TRUE(first.GetDistributionsXML().parentNode().isNull());
  const std::string shipped = testkit::ReadAll(testkit::DataPath("templates/Distributions.xml"));
  first.SetFixedMeanValue(99);
  EXPECT_EQ(second.GetFixedMeanValue(), 1);
  EXPECT_EQ(first.GetFixedMeanValue(), 99);
  EXPECT_EQ(testkit::ReadAll(testkit::DataPath("templates/Distributions.xml")), shipped);
  EXPECT_EQ(second.GetType(), 0);
}

TEST_F(DistributionsFromTemplate, FailedCreateKeepsThePreviousBinding) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(kDefinition));
  cDistributions distributions;
  distributions.SetDistributionsXML(doc.documentElement());
  testkit::TempDir empty;
  com::ComError e = testkit::Catch([&] { distributions.Create(empty.path()); });
  EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cDistributions.Create() ")) << e.source();
  EXPECT_EQ(distributions.GetDistributionsXML(), doc.documentElement());
}

}  // namespace
