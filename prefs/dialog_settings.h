#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lang/LanguageCatalog.h"
#include "lang/window_texts.h"
#include "ui/frame_look.h"

// What a dialog takes from the settings each time it (re)loads its texts and colours, read
// without any window: the texts of its section in the current language and the five colours of
// the current skin it uses.
namespace prefs {

// Loads the current interface language (`Default/Language`) from the languages folder into
// `pCatalog` when its file exists (cCustomize::ExistLanguageInDisk) and loads; the language's
// name goes to `pLanguage` when given. False when there are no texts.
bool LoadCurrentLanguage(LanguageCatalog& pCatalog, std::string* pLanguage = nullptr);
// The same from the languages folder `pFolder` (a library's own language files).
bool LoadCurrentLanguageFrom(const std::string& pFolder, LanguageCatalog& pCatalog,
                             std::string* pLanguage = nullptr);

using lang::MissingText;
using lang::WindowTexts;

// The texts of the section `pSection` in the current language; none when its file is missing
// or does not load.
std::optional<WindowTexts> ReadWindowTexts(const std::string& pSection);
// The same from the languages folder `pFolder`.
std::optional<WindowTexts> ReadWindowTextsFrom(const std::string& pSection, const std::string& pFolder);

using ui::SkinColours;

// The current skin's font, form, toolbar, tab and button colours, read in that order; none
// when there is no skin. A colour that fails to read does not stop the others.
std::optional<SkinColours> ReadSkinColours();

// The look the dialog frame applies from these settings: the texts of ReadWindowTexts, the
// colours of ReadSkinColours and cCustomize's closing fade. The program hands it to the frame
// once, as it starts.
ui::FrameLook DialogLook();

}  // namespace prefs
