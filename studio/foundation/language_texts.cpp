#include <exception>
#include <functional>

#include "General.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "dialog_settings.h"
#include "lang/LanguageCatalog.h"

namespace VireoStudio::General {

namespace {

// The section and the key of each entry of a name table.
void FillTable(NameTable& table, const LanguageCatalog& catalog, const char* section,
               const std::function<std::string(int32_t)>& key) {
  for (int32_t i = table.lowerBound(); i <= table.upperBound(); ++i)
    table.set(i, catalog.GetText(section, key(i)));
}

std::string Numbered(const char* prefix, int32_t index) { return prefix + com::ToText(index); }

}  // namespace

bool LoadCurrentLanguage(LanguageCatalog& pCatalog, std::string* pLanguage) {
  return prefs::LoadCurrentLanguage(pCatalog, pLanguage);
}

std::string GetTextLanguage(const std::string& pSection, const std::string& pKey) {
  return com::WithLocation(" General.GetTextLanguage() ", [&] {
    LanguageCatalog catalog;
    std::string language;
    std::string text;
    if (LoadCurrentLanguage(catalog, &language)) text = catalog.GetText(com::Trim(pSection), com::Trim(pKey));
    if (text.empty()) text = prefs::MissingText(language);
    return text;
  });
}

std::string LanguageText(const std::string& pSection, const std::string& pKey, const std::string& pFallback) {
  std::string text = pFallback;
  LanguageCatalog catalog;
  try {
    if (LoadCurrentLanguage(catalog)) ApplyText(catalog, pSection, pKey, text);
  } catch (const std::exception&) {
    // Unreadable settings leave the English form.
  }
  return text;
}

std::string LanguageName(const std::string& pLanguageId) {
  return LanguageText("CommonControls", "Language" + pLanguageId, pLanguageId);
}

void ChangeLanguageMainUnitTimes(NameTable& pDays, NameTable& pTimeUnits) {
  com::WithLocation(" General.ChangeLanguageMainUnitTimes() ", [&] {
    LanguageCatalog catalog;
    if (!LoadCurrentLanguage(catalog)) return;
    static const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    static const char* const kUnits[] = {"Minute", "Hour", "Day", "Month"};
    FillTable(pDays, catalog, "Main", [](int32_t day) { return std::string(kDays[day - 1]); });
    FillTable(pTimeUnits, catalog, "Main", [](int32_t unit) { return std::string(kUnits[unit]); });
    FillTable(DistributionNames, catalog, "CommonControls",
              [](int32_t i) { return Numbered("Distribution", i); });
    FillTable(ScheduleNames, catalog, "CommonControls", [](int32_t i) { return Numbered("Schedule", i); });
    FillTable(UnitTimeNames, catalog, "CommonControls", [](int32_t i) { return Numbered("UnitTime", i); });
  });
}

std::string GetDayDescription(int32_t pDay) {
  return com::WithLocation(" General.GetDayDescription() ", [&] { return DayNames.at(pDay); });
}

std::string GetUnitTimeDescription(int32_t pUnit) {
  return com::WithLocation(" General.GetUnitTimeDescription() ", [&] { return TimeUnitNames.at(pUnit); });
}

xml::Node GetNewLanguage(const std::string& pLanguageId, bool pDefault) {
  return com::WithLocation(" General.GetNewLanguage() ", [&] {
    const cCustomize settings;
    xml::Node language = settings.GetNewNode(VireoNodeElement, "Language");
    xml::Node languageId = settings.GetNewNode(VireoNodeElement, "LanguageId");
    xml::Node data = settings.GetNewNode(VireoNodeCDATA);
    xml::Node isDefault = settings.GetNewNode(VireoNodeElement, "Default");
    data.setText(pLanguageId);
    languageId.appendChild(data.cloneNode(true));
    isDefault.setText(pDefault ? "1" : "0");
    language.appendChild(languageId.cloneNode(true));
    language.appendChild(isDefault.cloneNode(true));
    return language.cloneNode(true);
  });
}

}  // namespace VireoStudio::General
