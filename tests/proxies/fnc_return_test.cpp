#include <gtest/gtest.h>

#include <string>

#include "com/com_error.h"
#include "xmlFncReturn.h"

namespace {

using xmlFncReturn::fncReturnGetReturnValue;
using xmlFncReturn::fncReturnGetReturnValueFromString;

const std::string kReaderSource =
    " xmlFncReturn.fncReturnGetReturnValue()  xmlFncReturn.fncReturnGetReturnValueFromString() ";

// An error entry with every field; `name` is the entry's element name, which does not matter.
std::string Entry(const std::string& name, const std::string& number, const std::string& description,
                  const std::string& source) {
  return "<" + name + "><Source>" + source + "</Source><Number>" + number + "</Number><Description>" +
         description + "</Description><HelpFile>help.chm</HelpFile><HelpContext>12</HelpContext>" +
         "<LastDllError>L</LastDllError></" + name + ">";
}

struct ValueCase {
  const char* name;
  std::string answer;
  std::string expected;
};

void PrintTo(const ValueCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class AnswerValues : public testing::TestWithParam<ValueCase> {};

TEST_P(AnswerValues, GiveTheReturnValueAsText) {
  EXPECT_EQ(fncReturnGetReturnValueFromString(GetParam().answer), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, AnswerValues,
    testing::Values(
        ValueCase{"CDataComesBackRaw", "<FncReturn><ReturnValue><![CDATA[<a>&x]]></ReturnValue></FncReturn>",
                  "<a>&x"},
        ValueCase{"PlainNumber", "<FncReturn><ReturnValue>42</ReturnValue></FncReturn>", "42"},
        ValueCase{"AmpersandComesBackEscaped", "<FncReturn><ReturnValue>a&amp;b</ReturnValue></FncReturn>",
                  "a&amp;b"},
        ValueCase{"FirstOfTwoChildren",
                  "<FncReturn><ReturnValue><P id=\"1\"><Q/></P><P id=\"2\"/></ReturnValue></FncReturn>",
                  "<P id=\"1\"><Q/></P>"},
        ValueCase{"WhiteSpaceAroundOneElement",
                  "<FncReturn><ReturnValue>\n   <User>u</User>\r\n\t</ReturnValue></FncReturn>",
                  "<User>u</User>"},
        ValueCase{"EmptyErrorsAndOneElement",
                  "<FncReturn><Errors/><ReturnValue><Orgs><Org/></Orgs></ReturnValue></FncReturn>",
                  "<Orgs><Org/></Orgs>"},
        ValueCase{"EmptyReturnValue", "<FncReturn><ReturnValue/></FncReturn>", ""},
        ValueCase{"NoReturnValue", "<FncReturn/>", ""},
        ValueCase{"OtherRoot", "<Answer><ReturnValue>1</ReturnValue></Answer>", ""},
        ValueCase{"EmptyText", "", ""}, ValueCase{"NotXml", "not xml", ""},
        ValueCase{"HtmlErrorPage", "<html><body><p>Internal error<br></body></html>", ""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(AnswerErrors, TwoEntriesRaiseTheFirstOnlyAndTheValueIsNotRead) {
  std::string answer = "<FncReturn><Errors>" + Entry("Error", "-2147220991", "D", "S") +
                       Entry("Other", "7", "second", "T") +
                       "</Errors><ReturnValue>never</ReturnValue></FncReturn>";
  try {
    fncReturnGetReturnValueFromString(answer);
    FAIL() << "the answer's error was not raised";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), -2147220991);
    EXPECT_EQ(e.description(), "D\r\n Last Dll Error : L");
    EXPECT_EQ(e.source(), "S --- " + kReaderSource);
    EXPECT_EQ(e.helpFile(), "help.chm");
    EXPECT_EQ(e.helpContext(), 12);
  }
}

TEST(AnswerErrors, FieldsAreReadInAnyOrderAndTheSuffixEndsTheSource) {
  xml::Document answer;
  ASSERT_TRUE(answer.loadXML(
      "<FncReturn><Errors><E><LastDllError>0</LastDllError><HelpContext> -3 </HelpContext><Number>5</Number>"
      "<HelpFile/><Description>x</Description><Source>srv</Source></E></Errors></FncReturn>"));
  try {
    xmlFncReturn::fncReturnRaiseErrors(answer.documentElement().firstChild(), "tail");
    FAIL() << "the answer's error was not raised";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 5);
    EXPECT_EQ(e.helpContext(), -3);
    EXPECT_EQ(e.helpFile(), "");
    EXPECT_EQ(e.source(), "srv --- tail");
  }
}

TEST(AnswerErrors, NoEntryRaisesNothing) {
  xml::Document answer;
  ASSERT_TRUE(answer.loadXML("<FncReturn><Errors>  </Errors><ReturnValue>1</ReturnValue></FncReturn>"));
  EXPECT_NO_THROW(xmlFncReturn::fncReturnRaiseErrors(answer.asNode(), ""));
  EXPECT_NO_THROW(xmlFncReturn::fncReturnRaiseErrors(xml::Node(), ""));
  EXPECT_EQ(fncReturnGetReturnValue(answer.documentElement()), "1");
  EXPECT_EQ(fncReturnGetReturnValue(xml::Node()), "");
}

struct BrokenEntryCase {
  const char* name;
  std::string entry;
  int32_t number;
  const char* field;
};

void PrintTo(const BrokenEntryCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class BrokenEntries : public testing::TestWithParam<BrokenEntryCase> {};

// A damaged entry fails with an error of its own, which travels the reader's chain like any other.
TEST_P(BrokenEntries, FailWithTheirOwnError) {
  try {
    fncReturnGetReturnValueFromString("<FncReturn><Errors>" + GetParam().entry + "</Errors></FncReturn>");
    FAIL() << "a damaged entry was read as no error";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), GetParam().number);
    EXPECT_NE(e.description().find(GetParam().field), std::string::npos) << e.description();
    EXPECT_EQ(e.source(), kReaderSource);
  }
}

const std::string kNoSource =
    "<E><Number>1</Number><Description>D</Description><HelpFile/><HelpContext>0</HelpContext>"
    "<LastDllError>L</LastDllError></E>";

INSTANTIATE_TEST_SUITE_P(
    Reader, BrokenEntries,
    testing::Values(BrokenEntryCase{"MissingSource", kNoSource, com::kObjectNotSet, "Source"},
                    BrokenEntryCase{"WordNumber", Entry("E", "five", "D", "S"), com::kTypeMismatch, "Number"},
                    BrokenEntryCase{"FractionNumber", Entry("E", "1.5", "D", "S"), com::kTypeMismatch,
                                    "Number"},
                    BrokenEntryCase{"EmptyNumber", Entry("E", "", "D", "S"), com::kTypeMismatch, "Number"},
                    BrokenEntryCase{"NumberBeyond32Bits", Entry("E", "2147483648", "D", "S"),
                                    com::kTypeMismatch, "Number"}),
    [](const testing::TestParamInfo<BrokenEntryCase>& info) { return info.param.name; });

}  // namespace
