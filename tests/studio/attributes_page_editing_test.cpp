/*
 * Pins down the rules behind the attributes page: hidden ids, room in the grid, attributes the
 * template holds and languages in a list. The tests share no state and pass literal ids or a small
 * XML text straight to the functions in Page. Ids match as whole, case-sensitive values.
 */
#include "attributes_page_editing.h"

#include <gtest/gtest.h>

#include <string>

#include "com/com_error.h"
#include "xml/xml.h"

namespace {

namespace Page = VireoStudio::AttributesPage;

TEST(AttributesPage, OnlyTheProgramsOwnIdsSpelledExactlyAreHidden) {
  for (const char* id : {"DataFilesUpload", "PathFilesUpload", "ReturnData"})
    EXPECT_TRUE(Page::IsHidden(id)) << id;
  for (const char* id : {"RETURNDATA", "returndata", "ReturnData ", "", "Amount"})
    EXPECT_FALSE(Page::IsHidden(id)) << id;
}

TEST(AttributesPage, TheGridTakesRowsUpToOneHundred) {
  EXPECT_TRUE(Page::MayAdd(0));
  // The argument counts the rows already there: with 99 the hundredth still fits.
  EXPECT_TRUE(Page::MayAdd(99));
  EXPECT_FALSE(Page::MayAdd(100));
  EXPECT_FALSE(Page::MayAdd(101));
}

TEST(AttributesPage, TheTemplateProtectsItsAttributesByTheirExactIds) {
  const std::string definition =
      "<?xml version=\"1.0\"?><BPDefinition><KorvanBPEngine><BusinessProcess><Attributes>"
      "<Attribute><AtrId><![CDATA[Total]]></AtrId></Attribute>"
      "<Attribute><AtrId><![CDATA[It's]]></AtrId></Attribute>"
      "</Attributes></BusinessProcess></KorvanBPEngine></BPDefinition>";
  EXPECT_TRUE(Page::TemplateHolds(definition, "Total"));
  EXPECT_TRUE(Page::TemplateHolds(definition, "It's"));
  EXPECT_FALSE(Page::TemplateHolds(definition, "total"));
  // Pasted between single quotes in an XPath filter, this id would match every attribute, so it
  // has to be compared as a plain value.
  EXPECT_FALSE(Page::TemplateHolds(definition, "' or '1'='1"));
  // An unclosed root is not well-formed XML, which throws instead of answering false.
  EXPECT_THROW(Page::TemplateHolds("<BPDefinition>", "Total"), com::ComError);
}

TEST(AttributesPage, LanguagesMatchByTheirExactIds) {
  xml::Document doc;
  ASSERT_TRUE(
      doc.loadXML("<Languages><Language><LanguageId>English</LanguageId></Language>"
                  "<Language><LanguageId>Spa'nish</LanguageId></Language></Languages>"));
  const xml::Node languages = doc.documentElement();
  EXPECT_TRUE(Page::HasLanguage(languages, "English"));
  EXPECT_TRUE(Page::HasLanguage(languages, "Spa'nish"));
  EXPECT_FALSE(Page::HasLanguage(languages, "english"));
  EXPECT_FALSE(Page::HasLanguage(xml::Node(), "English"));
}

}  // namespace
