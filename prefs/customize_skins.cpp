/*
 * Serves the skin settings of cCustomize and converts colours between number and text. The stored
 * skin name becomes a `.sk` file only in GetCurrentSkin, which finds and parses it; GetSkin builds
 * on that and passes an empty result through. A skin file that is absent or does not parse means
 * no skin, while a settings element that is missing raises.
 */
#include "General.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "customize_members.h"
#include "fs/extension_names.h"
#include "fs/files.h"
#include "settings_access.h"

// The settings members of skins and colour texts.

namespace {

constexpr const char* kDefaultSkin = "Korvan";
constexpr std::string_view kSkinExtension = ".sk";

// The separator goes before each item but the first: "a" and "b" with "|" give "a|b", and an empty
// list gives an empty string.
std::string Join(const std::vector<std::string>& items, const std::string& separator) {
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) joined += (i ? separator : "") + items[i];
  return joined;
}

}  // namespace

std::string cCustomize::GetHexColor(int32_t pValue) const {
  return com::WithLocation(" cCustomize.GetHexColor() ", [&] { return com::ToHexText(pValue); });
}

int32_t cCustomize::GetLongColor(const std::string& pValue) const {
  return com::WithLocation(" cCustomize.GetLongColor() ", [&] { return prefs::General::GetColor(pValue); });
}

std::optional<cSkin> cCustomize::GetSkin() const {
  return com::WithLocation(" cCustomize.GetSkin() ", [&]() -> std::optional<cSkin> {
    std::optional<xml::Document> current = GetCurrentSkin();
    if (!current) return std::nullopt;
    cSkin skin;
    skin.SetSkinXML(current->documentElement().cloneNode(true));
    return skin;
  });
}

std::string cCustomize::GetSkinsAvailables(std::string& pCurrent, const std::string& Separator) const {
  return com::WithLocation(" cCustomize.GetSkinsAvailables() ", [&] {
    const std::string folder = GetPathSkins();
    // Set before the folder check, so the caller gets the current name even when the list comes
    // back empty.
    pCurrent = GetCurrentSkinName();
    if (!fs::FolderExists(folder)) return std::string();
    return Join(fs::NamesWithExtension(folder, kSkinExtension), Separator);
  });
}

void cCustomize::SetCurrentSkin(const std::string& pSkin) const {
  prefs::member::Write(" cCustomize.SetCurrentSkin() ", "Default/Skin", pSkin);
}

std::string cCustomize::GetCurrentSkinName() const {
  return prefs::member::Read(" cCustomize.GetCurrentSkinName() ", "Default/Skin");
}

std::optional<xml::Document> cCustomize::GetCurrentSkin() const {
  return com::WithLocation(" cCustomize.GetCurrentSkin() ", [&]() -> std::optional<xml::Document> {
    // Loaded ahead of the reads so that its parseError is at hand if one of them raises.
    const xml::Document settings = prefs::General::GetDomSettings();
    std::string name, folder;
    try {
      name = GetCurrentSkinName();
      folder = prefs::SettingElement(settings, "Paths/Skins").text();
    } catch (const com::ComError& e) {
      // A settings file that did not load explains the failure better than the missing element.
      const xml::ParseError& parse = settings.parseError();
      // Zero means the settings did parse, so the error really concerns the element and goes on
      // unchanged.
      if (parse.errorCode == 0) throw;
      throw com::ComError(parse.errorCode, "DOM : " + parse.reason, e.source(), e.helpFile(),
                          e.helpContext());
    }
    if (folder.empty()) return std::nullopt;
    // Only the name has a default: folder "/s" with no name looks for "/s/Korvan".
    if (name.empty()) name = kDefaultSkin;
    const std::optional<std::string> file =
        fs::FindWithExtension(GetValidPath(folder + "/" + name), kSkinExtension);
    xml::Document skin;
    if (!file || !skin.load(*file)) return std::nullopt;
    return skin;
  });
}
