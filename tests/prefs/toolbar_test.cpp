#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "config_folder.h"
#include "settings_home.h"
#include "testkit.h"

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kInitPrefix = "Class: cCustomize - Sub ToolbarInit - ";
constexpr const char* kChangePrefix = "Class: cCustomize - Sub ToolbarChangeSettings - ";

// A list of tools in memory. The toolbar's own list takes a removed tool out of every menu.
class FakeTools : public prefs::ToolbarTools {
 public:
  Strings ids;
  std::function<void(const std::string&)> removed;

  int32_t Count() const override { return int32_t(ids.size()); }
  std::string IdAt(int32_t index) const override {
    if (index < 1 || index > Count()) com::Raise(com::kSubscriptOutOfRange);
    return ids[size_t(index - 1)];
  }
  void Remove(const std::string& id) override {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (removed) removed(id);
  }
};

// A toolbar in memory. Its layout file holds one line per menu: the key, then its entries,
// separated by blanks; loading it makes the listed tools the toolbar's tools.
class FakeToolbar : public prefs::ToolbarControl {
 public:
  FakeToolbar() {
    tools.removed = [this](const std::string& id) {
      for (auto& [key, menu] : menus) menu.Remove(id);
    };
  }

  void addMenu(const std::string& key, const Strings& entries) {
    menus[key].ids = entries;
    tools.ids.push_back(key);
    tools.ids.insert(tools.ids.end(), entries.begin(), entries.end());
  }
  Strings windowMenu() const { return menus.count("ID_Window") ? menus.at("ID_Window").ids : Strings{}; }
  bool hasTool(const std::string& id) const {
    return std::find(tools.ids.begin(), tools.ids.end(), id) != tools.ids.end();
  }

  void LoadLayout(const std::string& fileName) override {
    calls.push_back("LoadLayout " + fileName);
    menus.clear();
    tools.ids.clear();
    std::istringstream layout(testkit::ReadAll(fileName));
    for (std::string line; std::getline(layout, line);) {
      std::istringstream words(line);
      std::string key;
      words >> key;
      Strings entries;
      for (std::string id; words >> id;) entries.push_back(id);
      addMenu(key, entries);
    }
  }
  void SaveLayout(const std::string& fileName) override {
    calls.push_back("SaveLayout " + fileName);
    if (saveFailure) throw *saveFailure;
    std::string text;
    for (const auto& [key, menu] : menus) {
      text += key;
      for (const std::string& id : menu.ids) text += " " + id;
      text += "\n";
    }
    testkit::WriteAll(fileName, text);
  }
  prefs::ToolbarTools& Tools() override { return tools; }
  prefs::ToolbarTools* MenuTools(const std::string& key) override {
    auto found = menus.find(key);
    return found == menus.end() ? nullptr : &found->second;
  }
  void SetRedraw(bool redraw) override { redraws.push_back(redraw); }
  void SetBackColor(int32_t color) override {
    if (colorFailure) throw *colorFailure;
    backColor = color;
  }
  void SetForeColor(int32_t color) override { foreColor = color; }

  FakeTools tools;
  std::map<std::string, FakeTools> menus;
  Strings calls;
  std::vector<bool> redraws;
  std::optional<int32_t> backColor;
  std::optional<int32_t> foreColor;
  std::optional<com::ComError> saveFailure;
  std::optional<com::ComError> colorFailure;
};

Strings Entries(const std::string& prefix, int count) {
  Strings ids;
  for (int i = 1; i <= count; ++i) ids.push_back(prefix + std::to_string(i));
  return ids;
}

bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// Settings whose current skin is `Current.sk` in a skins folder of the test's own.
class ToolbarSettings : public prefs_test::CompleteSettings {
 protected:
  void SetUp() override {
    prefs_test::CompleteSettings::SetUp();
    cCustomize().SetSkinsPath(skins.path());
    cCustomize().SetCurrentSkin("Current");
    writeSkin(
        "<Skin><ToolbarBackColor>FF</ToolbarBackColor><ToolbarForeColor>C0C0C0</ToolbarForeColor></Skin>");
  }
  void writeSkin(const std::string& text) const { testkit::WriteAll(skins.file("Current.sk"), text); }
  // Saves a layout whose Window menu holds `entries` through the settings object.
  void saveLayout(const Strings& entries) const {
    FakeToolbar saved;
    saved.addMenu("ID_File", {"ID_Open", "ID_Save"});
    saved.addMenu("ID_Window", entries);
    cCustomize().ToolBarSaveSettings(saved);
  }

  testkit::TempDir skins;
};

struct WindowMenuCase {
  const char* name;
  int saved;
  int restored;
};

void PrintTo(const WindowMenuCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ToolbarInitLayouts : public prefs_test::CompleteSettingsOf<testing::TestWithParam<WindowMenuCase>> {};

TEST_P(ToolbarInitLayouts, KeepTheFiveFixedEntriesOfTheWindowMenu) {
  cCustomize().SetSkinsPath(testkit::Fixture("prefs/skins"));
  FakeToolbar saved;
  saved.addMenu("ID_File", {"ID_Open", "ID_Save"});
  saved.addMenu("ID_Window", Entries("W", GetParam().saved));
  cCustomize().ToolBarSaveSettings(saved);

  FakeToolbar toolbar;
  toolbar.addMenu("ID_Window", Entries("Built", 5));
  cCustomize().ToolbarInit(toolbar);

  EXPECT_EQ(toolbar.calls, Strings{"LoadLayout " + prefs::ConfigFolder() + "/BPDef.Atb"});
  EXPECT_EQ(toolbar.windowMenu(), Entries("W", GetParam().restored));
  const Strings kept = Entries("W", GetParam().restored);
  for (const std::string& id : Entries("W", GetParam().saved))
    EXPECT_EQ(toolbar.hasTool(id), std::find(kept.begin(), kept.end(), id) != kept.end()) << id;
  EXPECT_EQ(toolbar.menus.at("ID_File").ids, (Strings{"ID_Open", "ID_Save"}));
  EXPECT_EQ(toolbar.backColor, 8);  // the fixture skin Blue
  EXPECT_EQ(toolbar.foreColor, 9);
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ToolbarInitLayouts,
    testing::Values(WindowMenuCase{"EightEntries", 8, 5}, WindowMenuCase{"SixEntries", 6, 5},
                    WindowMenuCase{"FiveEntries", 5, 5}, WindowMenuCase{"ThreeEntries", 3, 3}),
    [](const testing::TestParamInfo<WindowMenuCase>& info) { return std::string(info.param.name); });

TEST_F(ToolbarSettings, WithoutALayoutFileNothingIsLoadedButColoursApply) {
  FakeToolbar toolbar;
  toolbar.addMenu("ID_Window", Entries("Built", 8));
  cCustomize().ToolbarInit(toolbar);

  EXPECT_EQ(toolbar.calls, Strings{});
  EXPECT_EQ(toolbar.windowMenu(), Entries("Built", 8));
  EXPECT_EQ(toolbar.backColor, 255);
  EXPECT_EQ(toolbar.foreColor, 12632256);
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

TEST_F(ToolbarSettings, AControlThatCannotRemoveToolsDoesNotHangTheStart) {
  saveLayout(Entries("W", 8));
  FakeToolbar toolbar;
  toolbar.tools.removed = [](const std::string&) {};  // the menu keeps its entries
  cCustomize().ToolbarInit(toolbar);
  EXPECT_EQ(toolbar.windowMenu().size(), 8u);
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

TEST_F(ToolbarSettings, TheLayoutIsSavedInTheConfigFolder) {
  saveLayout(Entries("W", 2));
  EXPECT_EQ(testkit::ReadAll(home.path() + "/BPDef.Atb"), "ID_File ID_Open ID_Save\nID_Window W1 W2\n");
}

TEST_F(ToolbarSettings, ALayoutWithoutWindowMenuFailsAfterLoading) {
  FakeToolbar saved;
  saved.addMenu("ID_File", Entries("F", 7));
  cCustomize().ToolBarSaveSettings(saved);

  FakeToolbar toolbar;
  com::ComError e = testkit::Catch([&] { cCustomize().ToolbarInit(toolbar); });

  EXPECT_EQ(e.number(), com::kObjectNotSet);
  EXPECT_EQ(e.source(), kInitPrefix);
  EXPECT_EQ(toolbar.calls.size(), 1u);
  EXPECT_EQ(toolbar.menus.at("ID_File").ids, Entries("F", 7));
  EXPECT_FALSE(toolbar.backColor);
  EXPECT_TRUE(toolbar.redraws.empty());
}

TEST_F(ToolbarSettings, AFailureWhileColouringCarriesBothPrefixes) {
  writeSkin("<Skin><ToolbarForeColor>FF</ToolbarForeColor></Skin>");
  FakeToolbar toolbar;
  com::ComError e = testkit::Catch([&] { cCustomize().ToolbarInit(toolbar); });
  EXPECT_EQ(e.number(), com::kObjectNotSet);
  EXPECT_EQ(e.source(), std::string(kInitPrefix) + kChangePrefix);
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

// The toolbar colours of the current skin.
struct SkinColorCase {
  const char* name;
  std::optional<std::string> skin;  // nullopt: no skin file
  std::optional<int32_t> back;
  std::optional<int32_t> fore;
  int32_t error;
};

void PrintTo(const SkinColorCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ToolbarColors : public ToolbarSettings, public testing::WithParamInterface<SkinColorCase> {};

TEST_P(ToolbarColors, ComeFromTheCurrentSkinAndRedrawEndsOn) {
  const SkinColorCase& c = GetParam();
  if (c.skin)
    writeSkin(*c.skin);
  else
    std::filesystem::remove(skins.file("Current.sk"));
  FakeToolbar toolbar;

  if (c.error == 0) {
    cCustomize().ToolbarChangeSettings(toolbar);
  } else {
    com::ComError e = testkit::Catch([&] { cCustomize().ToolbarChangeSettings(toolbar); });
    EXPECT_EQ(e.number(), c.error);
    EXPECT_TRUE(StartsWith(e.source(), kChangePrefix)) << e.source();
  }
  EXPECT_EQ(toolbar.backColor, c.back);
  EXPECT_EQ(toolbar.foreColor, c.fore);
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

INSTANTIATE_TEST_SUITE_P(
    Skins, ToolbarColors,
    testing::Values(
        SkinColorCase{"Both",
                      "<Skin><ToolbarBackColor>ff</ToolbarBackColor><ToolbarForeColor>8000000F</"
                      "ToolbarForeColor></Skin>",
                      255, -2147483633, 0},
        SkinColorCase{
            "BlankBack",
            "<Skin><ToolbarBackColor>  </ToolbarBackColor><ToolbarForeColor> FF </ToolbarForeColor></Skin>",
            std::nullopt, 255, 0},
        SkinColorCase{"BothBlank", "<Skin><ToolbarBackColor/><ToolbarForeColor/></Skin>", std::nullopt,
                      std::nullopt, 0},
        SkinColorCase{"NoSkinFile", std::nullopt, std::nullopt, std::nullopt, 0},
        SkinColorCase{"MalformedSkin", "<Skin><ToolbarBackColor>", std::nullopt, std::nullopt, 0},
        SkinColorCase{"BackAbsent", "<Skin><ToolbarForeColor>FF</ToolbarForeColor></Skin>", std::nullopt,
                      std::nullopt, com::kObjectNotSet},
        SkinColorCase{
            "ForeNotHex",
            "<Skin><ToolbarBackColor>FF</ToolbarBackColor><ToolbarForeColor>blue</ToolbarForeColor></Skin>",
            255, std::nullopt, com::kTypeMismatch},
        SkinColorCase{
            "OtherRoot",
            "<Look><ToolbarBackColor>FF</ToolbarBackColor><ToolbarForeColor>FF</ToolbarForeColor></Look>",
            std::nullopt, std::nullopt, com::kObjectNotSet}),
    [](const testing::TestParamInfo<SkinColorCase>& info) { return std::string(info.param.name); });

TEST_F(ToolbarSettings, NoSkinsFolderChangesNoColour) {
  cCustomize().SetSkinsPath("");
  FakeToolbar toolbar;
  cCustomize().ToolbarChangeSettings(toolbar);
  EXPECT_FALSE(toolbar.backColor);
  EXPECT_FALSE(toolbar.foreColor);
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

TEST_F(ToolbarSettings, AFailureKeepsNumberAndDescriptionButNoHelp) {
  FakeToolbar toolbar;
  toolbar.colorFailure = com::ComError(70, "Permission denied", "FakeToolbar.BackColor", "toolbar.hlp", 12);
  com::ComError e = testkit::Catch([&] { cCustomize().ToolbarChangeSettings(toolbar); });
  EXPECT_EQ(e.number(), 70);
  EXPECT_EQ(e.description(), "Permission denied");
  EXPECT_EQ(e.source(), std::string(kChangePrefix) + "FakeToolbar.BackColor");
  EXPECT_EQ(e.helpFile(), "");
  EXPECT_EQ(e.helpContext(), 0);
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

TEST_F(ToolbarSettings, SettingsWithoutSkinNameFailWithRedrawBackOn) {
  home.removeElement("Default/Skin");
  FakeToolbar toolbar;
  com::ComError e = testkit::Catch([&] { cCustomize().ToolbarChangeSettings(toolbar); });
  EXPECT_EQ(e.number(), com::kObjectNotSet);
  EXPECT_EQ(e.source(),
            std::string(kChangePrefix) + " cCustomize.GetCurrentSkinName()  cCustomize.GetCurrentSkin() ");
  EXPECT_EQ(toolbar.redraws, (std::vector<bool>{false, true}));
}

TEST_F(ToolbarSettings, ASaveFailureCarriesTheLocation) {
  FakeToolbar toolbar;
  toolbar.saveFailure = com::ComError(70, "Permission denied", "FakeToolbar.SaveLayout", "toolbar.hlp", 12);
  com::ComError e = testkit::Catch([&] { cCustomize().ToolBarSaveSettings(toolbar); });
  EXPECT_EQ(e.number(), 70);
  EXPECT_EQ(e.source(), "FakeToolbar.SaveLayout cCustomize.ToolBarSaveSettings() ");
  EXPECT_EQ(e.helpFile(), "toolbar.hlp");
  EXPECT_EQ(e.helpContext(), 12);
}

// A window that records the fades it is asked for.
class FakeWindow : public prefs::FadeableWindow {
 public:
  explicit FakeWindow(bool canFade) : canFade_(canFade) {}
  bool CanFade() const override { return canFade_; }
  void FadeOut(int32_t milliseconds) override {
    fades.push_back(milliseconds);
    visible = false;
  }
  void Hide() { visible = false; }

  std::vector<int32_t> fades;
  bool visible = true;

 private:
  bool canFade_;
};

TEST(EffectClose, AsksForA250MillisecondFadeByDefault) {
  FakeWindow window(true);
  cCustomize().EffectClose(window);
  EXPECT_EQ(window.fades, std::vector<int32_t>{250});
  EXPECT_FALSE(window.visible);

  FakeWindow slow(true);
  cCustomize().EffectClose(slow, 600);
  EXPECT_EQ(slow.fades, std::vector<int32_t>{600});
}

TEST(EffectClose, LeavesAWindowThatCannotFadeToItsCaller) {
  FakeWindow window(false);
  cCustomize().EffectClose(window);
  EXPECT_TRUE(window.fades.empty());
  EXPECT_TRUE(window.visible);
  window.Hide();
  EXPECT_FALSE(window.visible);
}

}  // namespace
