/*
 * Checks how a document's process type is read, set and converted to the generic one, with the
 * types taken from a template file. The fixture writes a settings file naming the templates folder
 * into a temporary home, and the environment variable points the program there. Each case then
 * works on a small document in memory, and those about a refusal compare its whole XML before and
 * after.
 */
#include "process_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.h"
#include "xml/xml.h"

namespace {

using Strings = std::vector<std::string>;

// Carries both icons, the one combination in which setting the type strips them.
const char* kInsurance =
    "<Vertical><Id>Insurance</Id><Icon16>/i/16.ico</Icon16><Icon32>/i/32.ico</Icon32></Vertical>";

class ProcessTypeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.loadXML("<BPDefinition><Properties/><ReportsFilter/></BPDefinition>"));
    UseTemplates("with_generic");
  }

  // The settings' templates folder becomes one of tests/fixtures/studio/verticals.
  void UseTemplates(const std::string& folder) const {
    // The settings file is written whole each time, so a case may switch folders after SetUp and
    // the next call has to use the new one.
    testkit::WriteAll(home.file("BPSettings.xml"), "<Settings><Paths><Templates>" +
                                                       testkit::Fixture("studio/verticals/" + folder) +
                                                       "</Templates></Paths></Settings>");
  }
  Strings Children(const std::string& xpath) const {
    Strings out;
    for (const xml::Node& n : doc.selectSingleNode(xpath).childNodes()) out.push_back(n.nodeName());
    return out;
  }

  testkit::TempDir home;
  // Declared after home, whose path it needs.
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  xml::Document doc;
};

TEST_F(ProcessTypeTest, TypesComeFromTheTemplate) {
  xml::Node types = VireoStudio::DocGetTypes();
  EXPECT_EQ(types.nodeName(), "Verticals");
  EXPECT_EQ(types.selectNodes("Vertical").size(), 2u);
  // A folder without the template: the pattern engine's error, with the location.
  UseTemplates("missing");
  com::ComError e = testkit::Catch([] { VireoStudio::DocGetTypes(); });
  // A search from the end limited to position 0 matches only at the start, so this asks whether
  // the description begins with "DOM : ".
  EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cDocument.DocGetTypes() ")) << e.source();
}

TEST_F(ProcessTypeTest, AFreshInstallOffersTheGenericType) {
  testkit::WriteAll(home.file("BPSettings.xml"), "<Settings><Paths><Templates>" + testkit::DataPath("templates") +
                                                     "</Templates></Paths></Settings>");
  // The type is put in by loading a new document, which replaces the one from SetUp.
  ASSERT_TRUE(doc.loadXML("<BPDefinition><Vertical><Id>Insurance</Id></Vertical></BPDefinition>"));
  EXPECT_TRUE(VireoStudio::ConvertToKorvanBPMProcess(doc));
  EXPECT_EQ(VireoStudio::ObtenerTipoVertical(doc), VireoStudio::kGenericProcessType);
}

TEST_F(ProcessTypeTest, SetTypeDropsTheIconsOnlyWhenBothAreThere) {
  VireoStudio::DocSetType(doc, kInsurance);
  EXPECT_EQ(doc.documentElement().lastChild().xml(), "<Vertical><Id>Insurance</Id></Vertical>");
  // An existing type stays; the new one goes after it.
  VireoStudio::DocSetType(doc, "<Vertical><Id>Retail</Id><Icon16>/r/16.ico</Icon16></Vertical>");
  // Setting a type appends and does not replace, so a document that had one ends up with two.
  EXPECT_EQ(Children("/BPDefinition"), (Strings{"Properties", "ReportsFilter", "Vertical", "Vertical"}));
  // With only one of the two icons present nothing is dropped, and Icon16 stays.
  EXPECT_EQ(Children("/BPDefinition/Vertical[Id='Retail']"), (Strings{"Id", "Icon16"}));
}

TEST_F(ProcessTypeTest, SetTypeRefusesWhatIsNoType) {
  std::string before = doc.xml();
  // The first text is not well formed; the second is, but its root is not a Vertical. Both must
  // fail before the document is touched.
  for (const char* text : {"<Vertical><Id>", "<Other><Id>X</Id></Other>"}) {
    SCOPED_TRACE(text);
    com::ComError e = testkit::Catch([&] { VireoStudio::DocSetType(doc, text); });
    EXPECT_TRUE(testkit::EndsWith(e.source(), " cDocument.DocSetType() ")) << e.source();
    EXPECT_EQ(doc.xml(), before);
  }
}

TEST_F(ProcessTypeTest, TypeAndWhetherItCanBeConverted) {
  struct Case {
    const char* vertical;  // none: the document has no type
    const char* type;
    bool convertible;
  };
  // The type comes back spelled as stored, while the test for the generic one ignores letter case:
  // both spellings of the suite's name count as generic already and cannot be converted. A
  // document without a type gives an empty text and cannot be converted either.
  const std::vector<Case> cases = {
      {nullptr, "", false},
      {"<Vertical><Id>korvan bpm suite</Id></Vertical>", "korvan bpm suite", false},
      {"<Vertical><Id>KORVAN BPM Suite</Id></Vertical>", "KORVAN BPM Suite", false},
      {kInsurance, "Insurance", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Reloads the document, since a type set for the previous row would otherwise stay in front of
    // the new one.
    SetUp();
    if (c.vertical) VireoStudio::DocSetType(doc, c.vertical);
    EXPECT_EQ(VireoStudio::ObtenerTipoVertical(doc), c.type);
    EXPECT_EQ(VireoStudio::ValidConvertToKorvanBPMProcess(doc), c.convertible);
  }
}

TEST_F(ProcessTypeTest, ConversionGivesTheTemplatesGenericEntryWithoutIcons) {
  VireoStudio::DocSetType(doc, kInsurance);
  EXPECT_TRUE(VireoStudio::ConvertToKorvanBPMProcess(doc));
  // Unlike DocSetType, the conversion must not leave the old type beside the new one.
  EXPECT_EQ(doc.selectNodes("/BPDefinition/Vertical").size(), 1u);
  EXPECT_EQ(doc.documentElement().lastChild().xml(),
            "<Vertical><Id>KORVAN BPM Suite</Id><Label>Generic</Label></Vertical>");
}

TEST_F(ProcessTypeTest, ConversionThatCannotHappenChangesNothing) {
  struct Case {
    const char* name;
    const char* vertical;
    const char* templates;
  };
  // The first row fails because of the document although the template has the generic entry, the
  // second because of the template although the document could be converted.
  const std::vector<Case> cases = {
      {"already generic, in lower case", "<Vertical><Id>korvan bpm suite</Id></Vertical>", "with_generic"},
      {"no generic type in the template", kInsurance, "without_generic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    UseTemplates(c.templates);
    VireoStudio::DocSetType(doc, c.vertical);
    std::string before = doc.xml();
    EXPECT_FALSE(VireoStudio::ConvertToKorvanBPMProcess(doc));
    EXPECT_EQ(doc.xml(), before);
  }
}

TEST_F(ProcessTypeTest, ConvertingADocumentWithoutTypeRaises) {
  std::string before = doc.xml();
  // A missing type is an error here, not the false given when the type is generic already.
  EXPECT_COM_ERROR(VireoStudio::ConvertToKorvanBPMProcess(doc), com::kObjectNotSet,
                   " cDocument.ConvertToKorvanBPMProcess() ");
  EXPECT_EQ(doc.xml(), before);
}

}  // namespace
