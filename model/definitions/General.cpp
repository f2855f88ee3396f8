/*
 * Fills the shared text lists from the current language and passes node creation and date-time
 * conversion on to cCustomize and the com functions. The lists are global, so a reload changes
 * what every user of them reads next.
 */
#include "General.h"

#include <cstddef>
#include <string>

#include "cCustomize.h"
#include "com/convert.h"
#include "com/location.h"
#include "lang/LanguageCatalog.h"

namespace VireoWidgets::General {

using com::WithLocation;

std::array<std::string, 7> WeekDayTexts;
std::array<std::string, 4> DistributionTexts;
std::array<std::string, 5> ScheduleTexts;

namespace {

constexpr const char* kSection = "CommonControls";

// Entry i of `texts` takes the text of key `prefix` followed by i + `first`. Reading a loaded
// catalogue cannot fail: a missing key reads as its placeholder, "".
template <size_t N>
void FillTexts(const LanguageCatalog& catalog, std::array<std::string, N>& texts, const std::string& prefix,
               int first) {
  // The array index starts at 0 but the key number at `first`. For the week days, with `first` 1,
  // entry 0 reads "WeekDays1" and entry 6 reads "WeekDays7".
  for (size_t i = 0; i < N; ++i)
    texts[i] = catalog.GetText(kSection, prefix + std::to_string(int(i) + first));
}

}  // namespace

void ChangeLanguageUnitsAndDescriptions() {
  WithLocation(" General.ChangeLanguageUnitsAndDescriptions() ", [&] {
    cCustomize settings;
    LanguageCatalog catalog;
    const std::string language = settings.GetCurrentLanguage();
    const std::string folder = settings.GetPathLanguages();
    // The file is looked for before it is loaded, and both steps come before the first FillTexts.
    // A failure therefore leaves all three lists in the old language and never a mixture of two.
    if (!settings.ExistLanguageInDisk(language, folder) || !catalog.LoadLanguage(language, folder)) return;
    FillTexts(catalog, WeekDayTexts, "WeekDays", 1);
    FillTexts(catalog, DistributionTexts, "Distribution", 0);
    FillTexts(catalog, ScheduleTexts, "Schedule", 0);
  });
}

xml::Node GetNewNode(int32_t pTypeNode, const std::string& pNodeName) {
  return WithLocation(" General.GetNewNode() ", [&] {
    // The number is cast to the enumeration without a range test here.
    return cCustomize().GetNewNode(static_cast<VireoNodeXMLTypes>(pTypeNode), pNodeName);
  });
}

double MergeDateTime(const std::string& pDatePart, const std::string& pTimePart) {
  return WithLocation(" General.MergeDateTime() ", [&] { return com::MergeDateTime(pDatePart, pTimePart); });
}

void SplitDateTime(const std::string& pDateTime, std::string& pDatePart, std::string& pTimePart) {
  WithLocation(" General.SplitDateTime() ", [&] { com::SplitDateTime(pDateTime, pDatePart, pTimePart); });
}

}  // namespace VireoWidgets::General
