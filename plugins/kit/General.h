#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "com/com_error.h"
#include "dialog_settings.h"
#include "xml/xml.h"

class cSkin;
class ErrorLogger;
namespace ui {
class UiServices;
}

// The common module of the dispatcher plug-ins: the skin's colours, the plug-in error box, free
// XML nodes, language files and templates, paths, and the date-time pair of a published
// version. It keeps no state: what a plug-in holds (its skin, its log path, its editor's
// caption) comes in with each call.
namespace kit::General {

// The date-time value of a date text (the whole part) and a time text (the fraction digits):
// whole + digits / 10^(characters of the digits), an empty text counting as "0". A "," in the
// digits is read as the decimal point, whatever the locale. Raises 13 for a part that is no
// number.
double MergeDateTime(const std::string& pDate, const std::string& pTime);

// The colours of the plug-in's current skin, each under both names the windows use. Without a
// skin (null) they raise 91; the skin's own errors reach the caller unchanged.
int32_t SkinButtonBackColor(const cSkin* pSkin);
int32_t SkinColorFont(const cSkin* pSkin);
int32_t SkinFormBackColor(const cSkin* pSkin);
int32_t SkinTabBackColor(const cSkin* pSkin);
int32_t SkinToolbarBackColor(const cSkin* pSkin);
int32_t SkinToolbarColorFont(const cSkin* pSkin);
inline int32_t GetButtonBackColor(const cSkin* pSkin) { return SkinButtonBackColor(pSkin); }
inline int32_t GetColorFont(const cSkin* pSkin) { return SkinColorFont(pSkin); }
inline int32_t GetFormBackColor(const cSkin* pSkin) { return SkinFormBackColor(pSkin); }
inline int32_t GetTabBackColor(const cSkin* pSkin) { return SkinTabBackColor(pSkin); }
inline int32_t GetToolbarBackColor(const cSkin* pSkin) { return SkinToolbarBackColor(pSkin); }
inline int32_t GetToolbarColorFont(const cSkin* pSkin) { return SkinToolbarColorFont(pSkin); }

// What the plug-in's error box reports through.
struct ErrorBoxServices {
  // The error log; null: a logger of its own for the call, writing to `logErrorPath`.
  ErrorLogger* logger = nullptr;
  // The seam the box is shown through; null: no box can be shown.
  ui::UiServices* ui = nullptr;
  // The caption of the plug-in's editor window: the title when the caller gives none.
  std::string editorCaption;
  // The path the plug-in's error log is named after.
  std::string logErrorPath;
  // The log always gets `editorCaption` as the title, whatever the caller gives; a box whose
  // caller gives no title is then titled `applicationTitle` instead.
  bool logsEditorCaption = false;
  std::string applicationTitle;
};

// Logs the error twice (mode 0, then mode 1) and, with `pShow`, shows a critical box with one OK
// button, titled `pTitle`, whose lines "Error: ", "Description: " and "Source: " are joined by
// carriage returns alone. An empty `pTitle` becomes the editor's caption first (or the
// application's title, for the services that always log the editor's caption). Failures of the
// logger or the box reach the caller.
void ShowErrorBox(const ErrorBoxServices& pServices, const std::string& pDescription,
                  const std::string& pSource, const com::ComError& pError, std::string& pExtra,
                  std::string& pTitle, bool pShow);

// A new node of kind `pType` (the DOM code) named after `pName` trimmed, in a document of its
// own and attached to no tree; `pName` is trimmed too.
xml::Node GetNewNode(int32_t pType, std::string& pName);

// Whether the language file `<pFolder>/<pLanguage>.lng` exists (its extension in any case).
bool CheckLangInDisk(const std::string& pLanguage, const std::string& pFolder);

// The texts of the section `pSection` of a plug-in's window in the language `pLanguage`, from
// the plug-in's language files in `<pPathData>/languages`; none when that language's file is
// missing or does not load, so the window keeps the texts it has.
std::optional<prefs::WindowTexts> ReadWindowTexts(const std::string& pLanguage, const std::string& pPathData,
                                                  const std::string& pSection);

// The root element of a fresh copy of the template `<pFolder>/<pName>.xml` (a blank folder: the
// settings' templates folder). A file that does not load raises the parser's number with "DOM : "
// and its reason. With `pLocatedTwice` that error is raised from within the procedure and passes
// its handler too, so its source names the procedure twice, as those plug-ins report it.
xml::Node GetPattern(const std::string& pName, const std::string& pFolder, bool pLocatedTwice = false);

// A server address as the plug-ins' connection pages use it: trimmed, in lower case, with every
// "\\" turned into "/" and every trailing "/" removed. None when what is left is no complete web
// address: shorter than 8 characters, or a scheme other than "http://" or "https://", or a
// scheme with nothing after it.
std::optional<std::string> NormalizeServerUrl(const std::string& pText);

// The path with its separators made uniform by the settings' rule (cCustomize::GetValidPath).
std::string GetValidPath(const std::string& pPath);

}  // namespace kit::General
