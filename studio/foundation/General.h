#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "com/location.h"
#include "name_table.h"
#include "xml/xml.h"

class cApplication;
class ErrorLogger;
class LanguageCatalog;
namespace ui {
class UiServices;
}

namespace VireoStudio {
class ProgramShell;
class SplashWindow;
}  // namespace VireoStudio

// The designer's program module: its start and end, the central error reporter, the language
// texts and localized names, and the small helpers every window and class of the program shares.
namespace VireoStudio::General {

// ---- Program-wide state

// The one application object, from step "70" of the start until the program ends.
extern std::unique_ptr<cApplication> oApplication;
// The splash window while it is shown.
extern std::unique_ptr<SplashWindow> ofrmSplash;
// The program's title, the caption of the error reporter's boxes; empty until step "50".
extern std::string ApplicationTitle;
// Localized names, filled once at start in the language current then.
extern NameTable DayNames;           // 1 (Sunday) to 7 (Saturday)
extern NameTable TimeUnitNames;      // 0 (minute) to 3 (month)
extern NameTable DistributionNames;  // 0 to 3
extern NameTable ScheduleNames;      // 0 to 4
extern NameTable UnitTimeNames;      // 0 to 6

// What the program reaches the window system, the user and the log through. The program puts
// its own in place before Main; tests put recording ones in place. A missing logger logs to the
// standard error stream; without user-interface services no box can be shown.
struct Services {
  ProgramShell* shell = nullptr;
  ui::UiServices* ui = nullptr;
  ErrorLogger* logger = nullptr;
};
// Puts `pServices` in place and returns those that were in place before.
Services SetServices(const Services& pServices);
const Services& CurrentServices();

// ---- Start and end

// The built-in previous-instance message, used when the language gives none.
inline constexpr const char* kPrevInstanceMessage =
    "Previnstance of this application already exist. Operation Cancelled!";

// Makes the config folder ready (prefs::PrepareConfigFolder, whose errors it raises) and checks
// the settings file there. A file that does not load is reported through the UI services with
// its path and the XML layer's reason, in the language of the shipped settings, on which the
// program then runs in memory; the user's file is never written over.
void PrepareSettings();
// Runs the start: the splash, the language texts and names, the title, the application object
// and its AppInit. True when the program now runs; false when the start failed, which has then
// been reported (after the splash window was taken down) and the application object released.
bool Main(ProgramShell& pShell);
// Ends the program: the message loop stops and the program exits with status 0, releasing the
// application object once the loop has returned.
void EndApplication();
// The program's title, "Flowquill".
std::string ActualizarTitulos();
// Sets `pText` to the current language's title, "|||" and its previous-instance message; leaves
// it as it was when the language has no file or the file does not load.
void ChangeLanguageMain(std::string& pText);
// When `pText` trimmed is not empty and splits at "|||" into exactly two parts, those become the
// title and the message; otherwise both keep their values.
void SplitTitleAndMessage(const std::string& pText, std::string& pTitle, std::string& pMessage);

// ---- The central error reporter

// Logs the error twice (mode 0, then 1) through the error-log component into the config
// folder's "VireoStudio.Log" and, with `pShow`, shows the error box: the language's "Err60009"
// text for error 9, otherwise the lines "Error: ", "Description: " and "Source: " joined by
// carriage returns, captioned with ApplicationTitle and the number in brackets. An empty
// `pTitle` receives the program's title when a box is shown. Never raises: a failing log or a
// text that cannot be read still ends in a box.
void ReportError(const std::string& pDescription, const std::string& pSource, const com::ComError& pError,
                 std::string& pExtra, std::string& pTitle, bool pShow) noexcept;
// The same with an empty extra text and title, as most callers pass them.
void ReportError(const std::string& pDescription, const std::string& pSource, const com::ComError& pError,
                 bool pShow) noexcept;
// The path the error log is named after: the config folder and "VireoStudio".
std::string LogBasePath();

// Runs `body` and hands an error leaving it to ReportError with `location` appended to its
// source, with or without the box; the error goes no further.
template <class Body>
void HandlingErrors(const char* location, bool show, Body&& body) noexcept {
  try {
    body();
  } catch (const com::ComError& e) {
    ReportError(e.description(), e.source() + location, e, show);
  } catch (const std::exception& e) {
    const com::ComError error = com::ToComError(e);
    ReportError(error.description(), error.source() + location, error, show);
  }
}

// Runs `body`, the work of a procedure that reports its own errors: an error leaving it is
// reported with `location` appended to its source and a box shown, and goes no further.
template <class Body>
void ReportingErrors(const char* location, Body&& body) noexcept {
  HandlingErrors(location, true, std::forward<Body>(body));
}

// The same for a step whose failure is worth knowing about but not worth a box: the error is
// only logged.
template <class Body>
void LoggingErrors(const char* location, Body&& body) noexcept {
  HandlingErrors(location, false, std::forward<Body>(body));
}

// Hands a figure worth watching to the logger's debug level, which shows it only when asked to
// (ErrorLogger). Never raises.
void LogDebug(const std::string& pSource, const std::string& pText) noexcept;

// ---- Language texts and localized names

// Loads the current language's texts into `pCatalog` when its file exists and loads; the
// language's name goes to `pLanguage` when given. False when there are no texts.
bool LoadCurrentLanguage(LanguageCatalog& pCatalog, std::string* pLanguage = nullptr);
// The text of the current language under the trimmed section and key; a missing text, and any
// text without a language file, is "No Definido" when the language is exactly "Spanish" and
// "No Tag Define" otherwise.
std::string GetTextLanguage(const std::string& pSection, const std::string& pKey);
// The current language's text under (`pSection`, `pKey`), or `pFallback` when the language has
// no file or no such text: the texts the program composes itself, each with its English form.
std::string LanguageText(const std::string& pSection, const std::string& pKey, const std::string& pFallback);
// The name of the language `pLanguageId` ("Spanish") in the current language ("Español"): the
// text "Language<id>" of the common controls, else the id itself.
std::string LanguageName(const std::string& pLanguageId);
// Fills the day and time-unit tables and the three common name tables from the current
// language, as its file gives them (no placeholders); without a language file nothing changes.
void ChangeLanguageMainUnitTimes(NameTable& pDays, NameTable& pTimeUnits);
// DayNames of the day 1 to 7 and TimeUnitNames of the unit 0 to 3; raise 9 outside.
std::string GetDayDescription(int32_t pDay);
std::string GetUnitTimeDescription(int32_t pUnit);
// Replaces every `pToken` of `pText` ("%1") by `pValue`, left to right; a value is not searched
// again.
void ReplaceEvery(std::string& pText, const std::string& pToken, const std::string& pValue);
// A new detached `Language` entry: `LanguageId` holding one CDATA section with the id, then
// `Default` "1" or "0".
xml::Node GetNewLanguage(const std::string& pLanguageId, bool pDefault);

// ---- Questions

// Asks for one line of text through the user-interface services' InputText, opened on `pValue`,
// titled `pTitle` (the program's title when it is blank, handed back in `pTitle`), accepting
// only the characters of `pAllowedChars` when that is not empty. True when the user confirmed:
// the text, blanks kept, is then in `pValue`; false leaves `pValue` as it was, as does a
// program without user-interface services.
bool InputDialog(const std::string& pPrompt, std::string& pValue, std::string& pTitle,
                 const std::string& pAllowedChars);

// ---- Keys, paths and dates

// "K|" and the number in decimal.
std::string MakeKey(int32_t n);
// The number from the key's third character on: 13 when it is no number, 6 beyond 32 bits.
int32_t GetNumberFromKey(const std::string& pKey);

// Paths split at their last separator, "/" or "\" (paths from documents and settings made on
// other systems carry "\"). A folder part that is empty (a file in the root) or a bare drive
// ("C:") keeps the separator. A path without a separator raises 5.
std::string GetFolderFromPath(const std::string& pPath);
// The part after the last separator; the whole path when it has none.
std::string GetFileNameFromPath(const std::string& pPath);
// The path ending with `pExtension` (".wfz"): unchanged when it ends so in any letter case, else
// with the extension appended ("x.txt" becomes "x.txt.wfz").
std::string WithExtension(const std::string& pPath, const std::string& pExtension);
// The file name a save dialog proposes for a document named `pName`: the name with "/", NUL and
// the control characters (line breaks and tabs among them) turned into blanks, its runs of
// blanks made one and its ends trimmed, cut to what one file name may hold, then followed by
// `pExtension`. Empty when nothing is left of the name.
std::string OfferedFileName(const std::string& pName, const std::string& pExtension);
// The display text of a path: when its folder part is longer than 25 characters, the folder's
// first three characters, ".../" and the file name; otherwise, and for a path without a
// separator, the path unchanged.
std::string ShortenPath(const std::string& pPath);
// True when a document with this path is open in the designer; the disk is not looked at.
bool ExistFile(const std::string& pPath);
// Refuses a path that names a folder, a pipe, a device or a socket where a file is to be read or
// written: the user is told, through the UI services and captioned `pTitle` (the program's
// title when empty), that it is no file that can be opened, with the path, in the current
// language (section "Application", "MsgFileNotRegular"); true then. A regular file, or a path
// where nothing is (which the caller's own reading or writing judges), is false. Nothing is
// opened, so the check never blocks.
bool RefusedAsNoFile(const std::string& pPath, const std::string& pTitle = "");

// The two texts of a date-time value, and the value again, through the one conversion module.
double MergeDateTime(const std::string& pDatePart, const std::string& pTimePart);
void SplitDateTime(const std::string& pDateTime, std::string& pDatePart, std::string& pTimePart);

// ---- Web-service settings

// The check for a newer program version reads and writes three elements of the settings file
// through the settings library. The first five routines record a failure that belongs to the
// settings (a file that does not load, a missing element) instead of raising it: they return
// their empty result, and RecordedError tells what went wrong until the next of them starts.
// Other failures (the save fails) are raised with the routine's location.

// The version of this program, which ExistNewVersion compares with.
inline constexpr const char* kProgramVersion = "2001.104";

// The failure the last of the five routines recorded on this thread; none when it succeeded.
const std::optional<com::ComError>& RecordedError();
// The text of `WebService`: the address of the update service's description; "" when missing.
std::string GetURLWebService();
// `LastCheck`: the day serial of the last check, 0 when it is blank or missing. The number is
// read with "." or "," as its decimal separator, whatever the locale.
double GetLastCheck();
// Stores the day serial with "." as its decimal separator, whatever the locale; nothing is
// written when `LastCheck` is missing.
void SetLastCheck(double pValue);
// A deep copy of `WebServiceConnection`; null when missing.
xml::Node GetWebServiceConnection();
// Replaces `WebServiceConnection` by a deep copy of `pConnection`, appended as the last child of
// the root (added when there was none). A null element raises 91 and changes nothing.
void SetWebServiceConnection(const xml::Node& pConnection);
// True when `pVersion` is newer than kProgramVersion. Versions are compared part by part
// between the dots, each part as the whole number its digits start with (blanks before them
// skipped, 0 without digits), a missing part counting as 0: "2002.1" is newer than "2001.104",
// "2001.1" is not. A part beyond 32 bits raises 6.
bool ExistNewVersion(const std::string& pVersion);

namespace detail {

template <class T>
void QuickSort(std::vector<T>& values, int32_t first, int32_t last) {
  if (first >= last) return;
  const T pivot = values[size_t(std::nearbyint((double(first) + double(last)) / 2.0))];
  int32_t i = first;
  int32_t j = last;
  do {
    while (values[size_t(i)] < pivot) ++i;
    while (pivot < values[size_t(j)]) --j;
    if (i > j) break;
    std::swap(values[size_t(i)], values[size_t(j)]);
    ++i;
    --j;
  } while (i <= j);
  if (first < j) QuickSort(values, first, j);
  if (i < last) QuickSort(values, i, last);
}

}  // namespace detail

// Sorts values[first..last] in ascending order (operator<; texts by character code, so capital
// letters come before small ones); -1 stands for the lower or upper bound and the variable
// receives that bound. The sort is not stable.
template <class T>
void QuickSortArray(std::vector<T>& values, int32_t& first, int32_t& last) {
  com::WithLocation(" General.QuickSortArray() ", [&] {
    if (first == -1) first = 0;
    if (last == -1) last = int32_t(values.size()) - 1;
    if (first < last && (first < 0 || last >= int32_t(values.size()))) com::Raise(com::kSubscriptOutOfRange);
    detail::QuickSort(values, first, last);
  });
}

}  // namespace VireoStudio::General
