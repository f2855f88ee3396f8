#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../prefs/settings_home.h"
#include "cCustomize.h"
#include "cPageSettings.h"
#include "com/com_error.h"
#include "testkit.h"

namespace {

using prefs_test::ChildNames;
using Strings = std::vector<std::string>;

// The settings record over a copy of the stored page settings, as its callers attach it.
class PageSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    home.installFixture("studio/page_settings/BPSettings.xml");
    record.SetPageSettingsXML(cCustomize().GetPageSettings());
  }

  xml::Node At(const std::string& path) const { return record.GetPageSettingsXML().selectSingleNode(path); }

  prefs_test::SettingsHome home;
  cPageSettings record;
};

struct NumberMember {
  const char* path;
  int32_t (cPageSettings::*get)() const;
  void (cPageSettings::*set)(int32_t) const;
  int32_t stored;
};

const std::vector<NumberMember> kNumbers = {
    {"Color", &cPageSettings::GetBorderColor, &cPageSettings::SetBorderColor, 16711680},
    {"Border", &cPageSettings::GetPageBorder, &cPageSettings::SetPageBorder, 3},
    {"Margins/Top", &cPageSettings::GetMarginTop, &cPageSettings::SetMarginTop, 400},
    {"Margins/Bottom", &cPageSettings::GetMarginBottom, &cPageSettings::SetMarginBottom, 410},
    {"Margins/Left", &cPageSettings::GetMarginLeft, &cPageSettings::SetMarginLeft, 420},
    {"Margins/Right", &cPageSettings::GetMarginRight, &cPageSettings::SetMarginRight, 430},
    {"Margins/Header", &cPageSettings::GetMarginHeader, &cPageSettings::SetMarginHeader, 90},
    {"Margins/Footer", &cPageSettings::GetMarginFooter, &cPageSettings::SetMarginFooter, 100},
    {"Header/FontSize", &cPageSettings::GetHeaderFontSize, &cPageSettings::SetHeaderFontSize, 10},
    {"Header/FontBold", &cPageSettings::GetHeaderFontBold, &cPageSettings::SetHeaderFontBold, 0},
    {"Header/FontItalic", &cPageSettings::GetHeaderFontItalic, &cPageSettings::SetHeaderFontItalic, 1},
    {"Header/FontUnderline", &cPageSettings::GetHeaderFontUnderLine, &cPageSettings::SetHeaderFontUnderLine,
     0},
    {"Header/Color", &cPageSettings::GetHeaderFontColor, &cPageSettings::SetHeaderFontColor, 255},
    {"Footer/FontSize", &cPageSettings::GetFooterFontSize, &cPageSettings::SetFooterFontSize, 8},
    {"Footer/FontBold", &cPageSettings::GetFooterFontBold, &cPageSettings::SetFooterFontBold, 1},
    {"Footer/FontItalic", &cPageSettings::GetFooterFontItalic, &cPageSettings::SetFooterFontItalic, 0},
    {"Footer/FontUnderline", &cPageSettings::GetFooterFontUnderLine, &cPageSettings::SetFooterFontUnderLine,
     -1},
    {"Footer/Color", &cPageSettings::GetFooterFontColor, &cPageSettings::SetFooterFontColor, 65280},
};

struct TextMember {
  const char* path;
  std::string (cPageSettings::*get)() const;
  void (cPageSettings::*set)(const std::string&) const;
  const char* stored;
};

const std::vector<TextMember> kTexts = {
    {"Header/Left", &cPageSettings::GetHeaderLeft, &cPageSettings::SetHeaderLeft, "{BUSINESS PROCESS NAME}"},
    {"Header/Middle", &cPageSettings::GetHeaderMiddle, &cPageSettings::SetHeaderMiddle, ""},
    {"Header/Right", &cPageSettings::GetHeaderRight, &cPageSettings::SetHeaderRight, "{NET NAME}"},
    {"Header/FontName", &cPageSettings::GetHeaderFontName, &cPageSettings::SetHeaderFontName, "Arial"},
    {"Footer/Left", &cPageSettings::GetFooterLeft, &cPageSettings::SetFooterLeft, "{FILENAME}"},
    {"Footer/Middle", &cPageSettings::GetFooterMiddle, &cPageSettings::SetFooterMiddle, ""},
    {"Footer/Right", &cPageSettings::GetFooterRight, &cPageSettings::SetFooterRight, "{PAGE}"},
    {"Footer/FontName", &cPageSettings::GetFooterFontName, &cPageSettings::SetFooterFontName, "Courier New"},
};

// Each number member reads its own element of the file and writes the decimal text there; the
// values set are all different, so a member wired to a neighbour's element shows.
TEST_F(PageSettingsTest, EachNumberMemberReadsAndWritesItsOwnElement) {
  for (const NumberMember& m : kNumbers) EXPECT_EQ((record.*m.get)(), m.stored) << m.path;
  int32_t value = -7;
  for (const NumberMember& m : kNumbers) (record.*m.set)(value -= 1000);
  value = -7;
  for (const NumberMember& m : kNumbers) {
    value -= 1000;
    EXPECT_EQ((record.*m.get)(), value) << m.path;
    EXPECT_EQ(At(m.path).text(), std::to_string(value)) << m.path;
  }
}

TEST_F(PageSettingsTest, TheWholeRangeOfNumbersIsWrittenAndRead) {
  for (int32_t value : {std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max()}) {
    record.SetMarginTop(value);
    EXPECT_EQ(record.GetMarginTop(), value);
  }
}

TEST_F(PageSettingsTest, EachTextMemberReadsAndWritesItsOwnElement) {
  for (const TextMember& m : kTexts) EXPECT_EQ((record.*m.get)(), m.stored) << m.path;
  for (const TextMember& m : kTexts) (record.*m.set)(std::string("new ") + m.path);
  for (const TextMember& m : kTexts) {
    EXPECT_EQ((record.*m.get)(), std::string("new ") + m.path) << m.path;
    EXPECT_EQ(At(m.path).text(), std::string("new ") + m.path) << m.path;
  }
}

// An empty element takes one CDATA section; writing again replaces its content and adds nothing.
// A text child already there keeps its kind.
TEST_F(PageSettingsTest, AFirstTextBecomesOneCdataChildAndASecondReplacesIt) {
  record.SetHeaderMiddle("first");
  EXPECT_EQ(ChildNames(At("Header/Middle")), Strings{"#cdata-section"});
  record.SetHeaderMiddle("second");
  EXPECT_EQ(ChildNames(At("Header/Middle")), Strings{"#cdata-section"});
  EXPECT_EQ(record.GetHeaderMiddle(), "second");

  record.SetHeaderLeft("typed");
  EXPECT_EQ(ChildNames(At("Header/Left")), Strings{"#text"});
  EXPECT_EQ(record.GetHeaderLeft(), "typed");

  record.SetFooterMiddle("");
  EXPECT_EQ(ChildNames(At("Footer/Middle")), Strings{"#cdata-section"});
  EXPECT_EQ(record.GetFooterMiddle(), "");
}

// Markup characters and a CDATA terminator survive being stored and loaded again.
TEST_F(PageSettingsTest, MarkupCharactersReadBackUnchangedAfterStoring) {
  const std::string texts[] = {"<&>", "a ]]> b", "Page {PAGE} | \"x\""};
  record.SetHeaderLeft(texts[0]);
  record.SetHeaderMiddle(texts[1]);
  record.SetFooterRight(texts[2]);
  EXPECT_EQ(record.GetHeaderLeft(), texts[0]);
  EXPECT_EQ(record.GetHeaderMiddle(), texts[1]);

  cCustomize().SetPageSettings(record.GetPageSettingsXML().cloneNode(true));
  cPageSettings reloaded;
  reloaded.SetPageSettingsXML(cCustomize().GetPageSettings());
  EXPECT_EQ(reloaded.GetHeaderLeft(), texts[0]);
  EXPECT_EQ(reloaded.GetHeaderMiddle(), texts[1]);
  EXPECT_EQ(reloaded.GetFooterRight(), texts[2]);
}

TEST_F(PageSettingsTest, SettersChangeOnlyTheCopyUntilItIsStored) {
  const std::string before = home.settingsText();
  record.SetMarginTop(999);
  record.SetFooterLeft("changed");
  EXPECT_EQ(record.GetMarginTop(), 999);
  cPageSettings stored;
  stored.SetPageSettingsXML(cCustomize().GetPageSettings());
  EXPECT_EQ(stored.GetMarginTop(), 400);
  EXPECT_EQ(stored.GetFooterLeft(), "{FILENAME}");
  EXPECT_EQ(home.settingsText(), before);
}

TEST_F(PageSettingsTest, TheAttachedElementIsHandedOutItself) {
  xml::Node element = cCustomize().GetPageSettings();
  cPageSettings other;
  EXPECT_TRUE(other.GetPageSettingsXML().isNull());
  other.SetPageSettingsXML(element);
  EXPECT_TRUE(other.GetPageSettingsXML() == element);
}

// A missing child raises 91 with the member's location, and a setter then writes nothing.
TEST_F(PageSettingsTest, AMissingElementRaises91WithTheMembersLocation) {
  xml::Node margins = At("Margins");
  margins.removeChild(At("Margins/Top"));
  const std::string before = record.GetPageSettingsXML().xml();

  com::ComError read = testkit::Catch([&] { record.GetMarginTop(); });
  EXPECT_EQ(read.number(), com::kObjectNotSet);
  EXPECT_EQ(read.source(), " cPageSettings.GetMarginTop() ");
  com::ComError write = testkit::Catch([&] { record.SetMarginTop(5); });
  EXPECT_EQ(write.number(), com::kObjectNotSet);
  EXPECT_EQ(write.source(), " cPageSettings.SetMarginTop() ");
  EXPECT_EQ(record.GetPageSettingsXML().xml(), before);

  cPageSettings unattached;
  EXPECT_EQ(testkit::Catch([&] { unattached.GetHeaderLeft(); }).source(), " cPageSettings.GetHeaderLeft() ");
  EXPECT_EQ(testkit::Catch([&] { unattached.SetHeaderLeft("x"); }).number(), com::kObjectNotSet);
}

TEST_F(PageSettingsTest, ANumberElementWithoutAWholeNumberRaisesTypeMismatchOrOverflow) {
  struct Case {
    const char* text;
    int32_t error;
  };
  for (const Case& c : {Case{"abc", com::kTypeMismatch}, Case{"", com::kTypeMismatch},
                        Case{"2147483648", com::kOverflow}, Case{"-2147483649", com::kOverflow}}) {
    At("Footer/FontSize").setText(c.text);
    com::ComError e = testkit::Catch([&] { record.GetFooterFontSize(); });
    EXPECT_EQ(e.number(), c.error) << c.text;
    EXPECT_EQ(e.source(), " cPageSettings.GetFooterFontSize() ") << c.text;
  }
}

}  // namespace
