/*
 * Gathers a dialog's texts and skin colours from the settings and bundles both reads with the
 * closing fade for the dialog frame. The variants without a folder argument pass the languages
 * path of the settings to those with one. Nothing is kept here between calls.
 */
#include "dialog_settings.h"

#include <exception>
#include <functional>
#include <utility>

#include "cCustomize.h"
#include "com/location.h"

namespace prefs {

bool LoadCurrentLanguage(LanguageCatalog& pCatalog, std::string* pLanguage) {
  return LoadCurrentLanguageFrom(cCustomize().GetPathLanguages(), pCatalog, pLanguage);
}

bool LoadCurrentLanguageFrom(const std::string& pFolder, LanguageCatalog& pCatalog, std::string* pLanguage) {
  const cCustomize settings;
  const std::string language = settings.GetCurrentLanguage();
  // Handed out before the file is looked for, so the caller has the name even when the result is
  // false.
  if (pLanguage) *pLanguage = language;
  // The catalogue is not touched when the language has no file, because the load is then skipped.
  return settings.ExistLanguageInDisk(language, pFolder) && pCatalog.LoadLanguage(language, pFolder);
}

std::optional<WindowTexts> ReadWindowTexts(const std::string& pSection) {
  return ReadWindowTextsFrom(pSection, cCustomize().GetPathLanguages());
}

std::optional<WindowTexts> ReadWindowTextsFrom(const std::string& pSection, const std::string& pFolder) {
  LanguageCatalog catalog;
  std::string language;
  if (!LoadCurrentLanguageFrom(pFolder, catalog, &language)) return std::nullopt;
  return WindowTexts(std::move(catalog), std::move(language), pSection);
}

std::optional<SkinColours> ReadSkinColours() {
  const std::optional<cSkin> skin = cCustomize().GetSkin();
  if (!skin) return std::nullopt;
  SkinColours colours;
  // The order of the pairs is the order of reading, and so that of `errors`: if form and tab fail,
  // form comes first.
  const std::pair<int32_t*, int32_t (cSkin::*)() const> getters[] = {
      {&colours.font, &cSkin::GetColorFont},           {&colours.form, &cSkin::GetFormBackColor},
      {&colours.toolbar, &cSkin::GetToolbarBackColor}, {&colours.tab, &cSkin::GetTabBackColor},
      {&colours.button, &cSkin::GetButtonBackColor},
  };
  for (const auto& [target, getter] : getters) {
    try {
      *target = ((*skin).*getter)();
    } catch (const com::ComError& e) {
      colours.errors.push_back(e);
    } catch (const std::exception& e) {
      colours.errors.push_back(com::ToComError(e));
    }
  }
  return colours;
}

ui::FrameLook DialogLook() {
  // The functions themselves are stored, not their results, so the settings are read when the
  // frame calls them.
  return {ReadWindowTexts, ReadSkinColours, [](ui::FadeableWindow& pWindow, int32_t pMilliseconds) {
            cCustomize().EffectClose(pWindow, pMilliseconds);
          }};
}

}  // namespace prefs
