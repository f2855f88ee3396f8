/*
 * Stateless helpers shared by the plug-in windows and their engine. Several wrap their work in
 * com::WithLocation, under a location text that names the procedure. Error reports go to the log
 * first and to the user second. Lookups that may fail in normal use, such as window texts or a
 * server address, answer with an empty optional instead of raising.
 */
#include "General.h"

#include <algorithm>
#include <string_view>

#include "cCustomize.h"
#include "cPatternEngine.h"
#include "cSkin.h"
#include "com/convert.h"
#include "com/location.h"
#include "fs/extension_names.h"
#include "lang/LanguageCatalog.h"
#include "log/ErrorLogger.h"
#include "ui/ui_services.h"

namespace kit::General {

namespace {

// The logger's size limit and reserved values, as every caller passes them.
constexpr double kLogMaxSize = 1000000;
constexpr int32_t kLogFile = 0;
constexpr int32_t kLogConsole = 1;

// The one null check behind all the colour readers: calling the getter through a null pointer
// would be undefined behaviour, so a missing skin raises first.
int32_t SkinColor(const cSkin* skin, int32_t (cSkin::*getter)() const) {
  if (skin == nullptr) com::Raise(com::kObjectNotSet);
  return (skin->*getter)();
}

// An error told in words shows its sentence alone; any other its number, description and source.
std::string ErrorBoxText(const std::string& description, const std::string& source,
                         const com::ComError& error) {
  if (error.worded()) return description;
  return "Error: " + std::to_string(error.number()) + "\r" + "Description: " + description + "\r" +
         "Source: " + source;
}

}  // namespace

double MergeDateTime(const std::string& pDate, const std::string& pTime) {
  return com::WithLocation(" General.MergeDateTime() ", [&] {
    std::string digits = pTime;
    std::replace(digits.begin(), digits.end(), ',', '.');
    return com::MergeDateTime(pDate, digits);
  });
}

int32_t SkinButtonBackColor(const cSkin* pSkin) { return SkinColor(pSkin, &cSkin::GetButtonBackColor); }
int32_t SkinColorFont(const cSkin* pSkin) { return SkinColor(pSkin, &cSkin::GetColorFont); }
int32_t SkinFormBackColor(const cSkin* pSkin) { return SkinColor(pSkin, &cSkin::GetFormBackColor); }
int32_t SkinTabBackColor(const cSkin* pSkin) { return SkinColor(pSkin, &cSkin::GetTabBackColor); }
int32_t SkinToolbarBackColor(const cSkin* pSkin) { return SkinColor(pSkin, &cSkin::GetToolbarBackColor); }
int32_t SkinToolbarColorFont(const cSkin* pSkin) { return SkinColor(pSkin, &cSkin::GetToolbarColorFont); }

void ShowErrorBox(const ErrorBoxServices& pServices, const std::string& pDescription,
                  const std::string& pSource, const com::ComError& pError, std::string& pExtra,
                  std::string& pTitle, bool pShow) {
  ErrorLogger ownLogger;
  ErrorLogger& logger = pServices.logger != nullptr ? *pServices.logger : ownLogger;
  // `pTitle` is the caller's own string, so the fallback chosen here is also visible to the caller
  // afterwards.
  if (pTitle.empty())
    pTitle = pServices.logsEditorCaption ? pServices.applicationTitle : pServices.editorCaption;
  // With logsEditorCaption set, editor caption "Mail" and title "Correo", the log names "Mail" and
  // the box "Correo"; without it both use "Correo".
  const std::string& logged = pServices.logsEditorCaption ? pServices.editorCaption : pTitle;
  // The logger is handed a copy, so the box text below is built from the error exactly as the
  // caller gave it.
  com::ComError error = pError;
  for (int32_t mode : {kLogFile, kLogConsole}) {
    logger.LogError(0, pDescription, logged, pSource, error, mode, pServices.logErrorPath, kLogMaxSize, 0,
                    pExtra, 0);
  }
  // Stands after the logging, so an error is recorded even when no box is wanted or none can be
  // shown.
  if (!pShow || pServices.ui == nullptr) return;
  ui::Message box;
  box.icon = ui::Icon::Critical;
  box.buttons = ui::Buttons::Ok;
  box.caption = pTitle;
  box.text = ErrorBoxText(pDescription, pSource, pError);
  pServices.ui->ShowMessage(box);
}

xml::Node GetNewNode(int32_t pType, std::string& pName) {
  return com::WithLocation(" General.GetNewNode() ", [&] {
    pName = com::Trim(pName);
    return cCustomize().GetNewNode(static_cast<VireoNodeXMLTypes>(pType), pName);
  });
}

bool CheckLangInDisk(const std::string& pLanguage, const std::string& pFolder) {
  return com::WithLocation(" General.CheckLangInDisk() ", [&] {
    return fs::FindWithExtension(pFolder + "/" + pLanguage, LanguageCatalog::kExtension).has_value();
  });
}

std::optional<prefs::WindowTexts> ReadWindowTexts(const std::string& pLanguage, const std::string& pPathData,
                                                  const std::string& pSection) {
  const std::string folder = pPathData + "/languages";
  LanguageCatalog catalog;
  // The order matters: an empty language is turned away before any disk lookup, and LoadLanguage
  // is tried only for a file that was found.
  if (pLanguage.empty() || !CheckLangInDisk(pLanguage, folder) || !catalog.LoadLanguage(pLanguage, folder))
    return std::nullopt;
  return prefs::WindowTexts(std::move(catalog), pLanguage, pSection);
}

xml::Node GetPattern(const std::string& pName, const std::string& pFolder, bool pLocatedTwice) {
  constexpr const char* kLocation = " General.GetPattern() ";
  return com::WithLocation(kLocation, [&] {
    // With `pLocatedTwice` the location goes to loadTemplate as well as to the surrounding
    // WithLocation; otherwise loadTemplate gets an empty one.
    return cPatternEngine().loadTemplate(pName, pFolder, pLocatedTwice ? kLocation : "").documentElement();
  });
}

std::optional<std::string> NormalizeServerUrl(const std::string& pText) {
  std::string url = com::LCase(com::Trim(pText));
  std::replace(url.begin(), url.end(), '\\', '/');
  const size_t last = url.find_last_not_of('/');
  // A text that is empty or made of slashes alone has no last character to keep; it is erased
  // whole and fails the length test next.
  url.erase(last == std::string::npos ? 0 : last + 1);
  if (url.size() < 8) return std::nullopt;
  for (const std::string_view scheme : {"http://", "https://"})
    if (url.size() > scheme.size() && url.starts_with(scheme)) return url;
  return std::nullopt;
}

std::string GetValidPath(const std::string& pPath) {
  return com::WithLocation(" General.GetValidPath() ", [&] { return cCustomize().GetValidPath(pPath); });
}

}  // namespace kit::General
