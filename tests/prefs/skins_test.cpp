#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cCustomize.h"
#include "cSkin.h"
#include "config_folder.h"
#include "settings_home.h"
#include "testkit.h"

using prefs_test::Location;
using prefs_test::SettingsHome;

namespace {

// Colour texts both ways.
struct ColorCase {
  const char* name;
  int32_t value;
  std::string text;
};

void PrintTo(const ColorCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Colors : public testing::TestWithParam<ColorCase> {};

TEST_P(Colors, WriteAndReadBack) {
  EXPECT_EQ(cCustomize().GetHexColor(GetParam().value), GetParam().text);
  EXPECT_EQ(cCustomize().GetLongColor(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, Colors,
                         testing::Values(ColorCase{"Zero", 0, "0"}, ColorCase{"Red", 255, "FF"},
                                         ColorCase{"Silver", 12632256, "C0C0C0"},
                                         ColorCase{"MinusOne", -1, "FFFFFFFF"},
                                         ColorCase{"SystemColor", -2147483633, "8000000F"},
                                         ColorCase{"Smallest", INT32_MIN, "80000000"},
                                         ColorCase{"Largest", INT32_MAX, "7FFFFFFF"}),
                         [](const testing::TestParamInfo<ColorCase>& info) {
                           return std::string(info.param.name);
                         });

struct ColorTextCase {
  const char* name;
  std::string text;
  int32_t value;  // used when error is 0
  int32_t error;
};

void PrintTo(const ColorTextCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ColorTexts : public testing::TestWithParam<ColorTextCase> {};

TEST_P(ColorTexts, ReadOneToEightHexDigits) {
  const ColorTextCase& c = GetParam();
  if (c.error == 0) {
    EXPECT_EQ(cCustomize().GetLongColor(c.text), c.value);
  } else {
    EXPECT_COM_ERROR(cCustomize().GetLongColor(c.text), c.error,
                     " General.GetColor()  cCustomize.GetLongColor() ");
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ColorTexts,
                         testing::Values(ColorTextCase{"LowerCase", "ff", 255, 0},
                                         ColorTextCase{"MixedCase", "c0C0c0", 12632256, 0},
                                         ColorTextCase{"LeadingZeros", "000000FF", 255, 0},
                                         ColorTextCase{"Empty", "", 0, com::kTypeMismatch},
                                         ColorTextCase{"NotHex", "FFG", 0, com::kTypeMismatch},
                                         ColorTextCase{"Word", "red", 0, com::kTypeMismatch},
                                         ColorTextCase{"Blanks", " FF", 0, com::kTypeMismatch},
                                         ColorTextCase{"Prefix", "&HFF", 0, com::kTypeMismatch},
                                         ColorTextCase{"Sign", "-1", 0, com::kTypeMismatch},
                                         ColorTextCase{"NineDigits", "123456789", 0, com::kOverflow},
                                         ColorTextCase{"NineFs", "FFFFFFFFF", 0, com::kOverflow}),
                         [](const testing::TestParamInfo<ColorTextCase>& info) {
                           return std::string(info.param.name);
                         });

// The skins of the skins folder.
class SkinsAvailable : public prefs_test::CompleteSettings {
 protected:
  void SetUp() override {
    prefs_test::CompleteSettings::SetUp();
    for (const char* name : {"Dark.SK", "Blue.sk", "notes.txt", "mask", "Blue.sk.bak"})
      testkit::WriteAll(skins.file(name), "");
    std::filesystem::create_directory(skins.file("Folder.sk"));
    cCustomize().SetSkinsPath(skins.path());
  }
  testkit::TempDir skins;
};

TEST_F(SkinsAvailable, AreTheSkinFilesSortedByName) {
  std::string current;
  EXPECT_EQ(cCustomize().GetSkinsAvailables(current), "Blue|Dark");
  EXPECT_EQ(current, "Blue");
  EXPECT_EQ(cCustomize().GetSkinsAvailables(current, ", "), "Blue, Dark");
}

// An empty skin name stands for the default skin, so a file named only by the extension has no
// name that would load it.
TEST_F(SkinsAvailable, AFileNamedOnlyByTheExtensionIsNotListed) {
  testkit::WriteAll(skins.file(".sk"), "");
  std::string current;
  EXPECT_EQ(cCustomize().GetSkinsAvailables(current), "Blue|Dark");
}

// Every skin the list offers is one that GetSkin loads, whatever the letter case of its file's
// extension; of two files that differ only there, the list names one and the lower-case one loads.
TEST_F(SkinsAvailable, EveryListedSkinLoads) {
  for (const auto& [file, colour] :
       {std::pair{"Dark.SK", "111"}, {"Blue.sk", "222"}, {"Twin.SK", "333"}, {"Twin.sk", "444"}})
    testkit::WriteAll(skins.file(file),
                      std::string("<Skin><FormBackColor>") + colour + "</FormBackColor></Skin>");
  std::string current;
  ASSERT_EQ(cCustomize().GetSkinsAvailables(current), "Blue|Dark|Twin");

  for (const auto& [name, colour] : {std::pair{"Blue", 0x222}, {"Dark", 0x111}, {"Twin", 0x444}}) {
    cCustomize().SetCurrentSkin(name);
    const std::optional<cSkin> skin = cCustomize().GetSkin();
    ASSERT_TRUE(skin) << name;
    EXPECT_EQ(skin->GetFormBackColor(), colour) << name;
  }
}

TEST_F(SkinsAvailable, TheCurrentNameIsTheStoredOneWithoutDefault) {
  cCustomize().SetCurrentSkin("");
  std::string current = "before";
  EXPECT_EQ(cCustomize().GetSkinsAvailables(current), "Blue|Dark");
  EXPECT_EQ(current, "");
}

TEST_F(SkinsAvailable, AMissingFolderGivesNothingButTheCurrentName) {
  cCustomize().SetSkinsPath(skins.file("none"));
  std::string current;
  EXPECT_EQ(cCustomize().GetSkinsAvailables(current), "");
  EXPECT_EQ(current, "Blue");

  home.removeElement("Default/Skin");
  EXPECT_COM_ERROR(cCustomize().GetSkinsAvailables(current), com::kObjectNotSet,
                   " cCustomize.GetCurrentSkinName()  cCustomize.GetSkinsAvailables() ");
}

// Which skin file GetSkin loads.
struct SkinCase {
  const char* name;
  std::string folder;  // "@" stands for the fixture folder
  std::string skin;
  std::optional<int32_t> formBackColor;  // nullopt: no skin
};

void PrintTo(const SkinCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class CurrentSkin : public prefs_test::CompleteSettingsOf<testing::TestWithParam<SkinCase>> {};

TEST_P(CurrentSkin, IsLoadedFromTheSkinsFolder) {
  const SkinCase& c = GetParam();
  cCustomize().SetSkinsPath(c.folder == "@" ? testkit::Fixture("prefs/skins") : c.folder);
  cCustomize().SetCurrentSkin(c.skin);

  std::optional<cSkin> skin = cCustomize().GetSkin();

  EXPECT_EQ(skin.has_value(), c.formBackColor.has_value());
  if (skin && c.formBackColor) {
    EXPECT_EQ(skin->GetFormBackColor(), *c.formBackColor);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrentSkin,
                         testing::Values(SkinCase{"Stored", "@", "Blue", 0xFF0000},
                                         SkinCase{"DefaultWhenEmpty", "@", "", 0xC0C0C0},
                                         SkinCase{"NoFolder", "", "Blue", std::nullopt},
                                         SkinCase{"NoFile", "@", "Missing", std::nullopt},
                                         SkinCase{"Malformed", "@", "Broken", std::nullopt},
                                         SkinCase{"NoSuchFolder", "/nonexistent/skins", "Blue", std::nullopt},
                                         SkinCase{"NameCaseCounts", "@", "blue", std::nullopt}),
                         [](const testing::TestParamInfo<SkinCase>& info) {
                           return std::string(info.param.name);
                         });

// Settings that cannot tell the skin: a file that did not load reports the parser's reason.
struct SkinSettingsCase {
  const char* name;
  std::optional<std::string> settings;  // nullopt: no file
  bool parseError;
  std::string sourceTail;
};

void PrintTo(const SkinSettingsCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class SkinSettings : public testing::TestWithParam<SkinSettingsCase> {};

TEST_P(SkinSettings, MakeGetSkinFail) {
  SettingsHome home;
  if (GetParam().settings) home.writeSettings(*GetParam().settings);
  com::ComError e = testkit::Catch([] { cCustomize().GetSkin(); });
  if (GetParam().parseError) {
    EXPECT_NE(e.number(), com::kObjectNotSet);
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
  } else {
    EXPECT_EQ(e.number(), com::kObjectNotSet);
  }
  EXPECT_TRUE(testkit::EndsWith(
      e.source(), GetParam().sourceTail + " cCustomize.GetCurrentSkin()  cCustomize.GetSkin() "))
      << e.source();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SkinSettings,
    testing::Values(
        SkinSettingsCase{"NoFile", std::nullopt, true, " cCustomize.GetCurrentSkinName() "},
        SkinSettingsCase{"Malformed", "<Settings><Default>", true, " cCustomize.GetCurrentSkinName() "},
        SkinSettingsCase{"NoSkinName", "<Settings><Default/><Paths><Skins>/x</Skins></Paths></Settings>",
                         false, " cCustomize.GetCurrentSkinName() "},
        SkinSettingsCase{"NoSkinsFolder", "<Settings><Default><Skin/></Default><Paths/></Settings>", false,
                         ""}),
    [](const testing::TestParamInfo<SkinSettingsCase>& info) { return std::string(info.param.name); });

// The nine colour getters of cSkin, each over its own element.
struct SkinGetter {
  const char* name;
  const char* element;
  std::function<int32_t(const cSkin&)> get;
  int32_t inBlue;  // its value in the fixture skin Blue.sk
};

void PrintTo(const SkinGetter& pCase, std::ostream* pOut) { *pOut << pCase.name; }

#define SKIN_GETTER(member, element, blue)                            \
  SkinGetter {                                                        \
#member, element, [](const cSkin& s) { return s.member(); }, blue \
  }

const SkinGetter kSkinGetters[] = {
    SKIN_GETTER(GetButtonBackColor, "ButtonBackColor", 1),
    SKIN_GETTER(GetColorFont, "FormForeColor", 2),
    SKIN_GETTER(GetTitleNetColorFont, "TitleNetForeColor", 3),
    SKIN_GETTER(GetSplitterBackColor, "SplitterBackColor", 4),
    SKIN_GETTER(GetFormBackColor, "FormBackColor", 0xFF0000),
    SKIN_GETTER(GetApplicationBackColor, "ApplicationBackColor", 6),
    SKIN_GETTER(GetTabBackColor, "TabBackColor", 7),
    SKIN_GETTER(GetToolbarBackColor, "ToolbarBackColor", 8),
    SKIN_GETTER(GetToolbarColorFont, "ToolbarForeColor", 9),
};

#undef SKIN_GETTER

struct ElementCase {
  const char* name;
  std::optional<std::string> text;  // nullopt: the element is absent
  int32_t value;
  int32_t error;
};

void PrintTo(const ElementCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class SkinColors : public testing::TestWithParam<std::tuple<SkinGetter, ElementCase>> {};

TEST_P(SkinColors, ReadTheirElement) {
  const auto& [getter, c] = GetParam();
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML("<Skin><Other>1</Other></Skin>"));
  if (c.text) {
    xml::Node element = dom.documentElement().appendChild(dom.createElement(getter.element));
    element.setText(*c.text);
  }
  cSkin skin;
  skin.SetSkinXML(dom.documentElement());
  if (c.error == 0) {
    EXPECT_EQ(getter.get(skin), c.value);
  } else {
    EXPECT_COM_ERROR(getter.get(skin), c.error, std::string(" cSkin.") + getter.name + "() ");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Elements, SkinColors,
    testing::Combine(testing::ValuesIn(kSkinGetters),
                     testing::Values(ElementCase{"Colour", "C0C0C0", 12632256, 0},
                                     ElementCase{"Padded", "  ff ", 255, 0},
                                     ElementCase{"Negative", "8000000F", -2147483633, 0},
                                     ElementCase{"Empty", "", -1, 0}, ElementCase{"OnlyBlanks", "   ", -1, 0},
                                     ElementCase{"NotHex", "blue", 0, com::kTypeMismatch},
                                     ElementCase{"TooLong", "123456789", 0, com::kOverflow},
                                     ElementCase{"Absent", std::nullopt, 0, com::kObjectNotSet})),
    [](const testing::TestParamInfo<std::tuple<SkinGetter, ElementCase>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

using FixtureSkin = prefs_test::CompleteSettings;

TEST_F(FixtureSkin, EachGetterReadsItsOwnElement) {
  cCustomize().SetSkinsPath(testkit::Fixture("prefs/skins"));
  std::optional<cSkin> skin = cCustomize().GetSkin();
  ASSERT_TRUE(skin);
  for (const SkinGetter& getter : kSkinGetters) EXPECT_EQ(getter.get(*skin), getter.inBlue) << getter.name;
}

TEST(SkinWithoutNode, FailsWith91) {
  EXPECT_COM_ERROR(cSkin().GetFormBackColor(), com::kObjectNotSet, " cSkin.GetFormBackColor() ");
}

TEST(ShippedSkin, IsTheDefaultAndSetsEveryColour) {
  SettingsHome home;
  prefs::PrepareConfigFolder();
  cCustomize().SetCurrentSkin("");
  std::optional<cSkin> skin = cCustomize().GetSkin();
  ASSERT_TRUE(skin);
  for (const SkinGetter& getter : kSkinGetters) EXPECT_GE(getter.get(*skin), 0) << getter.name;
  std::string current;
  EXPECT_EQ(cCustomize().GetSkinsAvailables(current), "Korvan");
}

}  // namespace
