/*
 * Brings the program up in numbered steps and reports a failure under the step it reached. Main
 * registers the shell, shows the splash, loads the language texts, then creates and initialises
 * the application object. Title and message travel as one joined string, which ChangeLanguageMain
 * writes and SplitTitleAndMessage takes apart. The splash and the application object live outside
 * Main, so FailStart can release them.
 */
#include <exception>
#include <optional>

#include "General.h"
#include "cApplication.h"
#include "com/convert.h"
#include "config_folder.h"
#include "lang/LanguageCatalog.h"
#include "program_shell.h"
#include "ui/ui_services.h"

namespace VireoStudio::General {

namespace {

constexpr const char* kTitleSeparator = "|||";

// Empty parts are kept: "a||||||b" split at "|||" gives "a", "" and "b". The separator must not be
// empty, or the search would never advance.
std::vector<std::string> SplitAll(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Reports a failed start at its step and takes everything down again; the splash goes first,
// so that the box is never hidden under it.
void FailStart(const com::ComError& error, const std::string& step) {
  ofrmSplash.reset();
  std::string extra;
  std::string title;
  ReportError(error.description(), error.source() + " General.Main(" + step + ") ", error, extra, title,
              true);
  oApplication.reset();
}

}  // namespace

std::string ActualizarTitulos() {
  return com::WithLocation(" General.ActualizarTitulos() ", [] { return std::string("Flowquill"); });
}

void ChangeLanguageMain(std::string& pText) {
  com::WithLocation(" General.ChangeLanguageMain() ", [&] {
    LanguageCatalog catalog;
    // Without a loaded language the caller's text stays as it was; in Main it is then empty and
    // the split leaves the defaults.
    if (!LoadCurrentLanguage(catalog)) return;
    pText = catalog.GetText("Application", "Title") + kTitleSeparator +
            catalog.GetText("Main", "MsgPrevInstances");
  });
}

void SplitTitleAndMessage(const std::string& pText, std::string& pTitle, std::string& pMessage) {
  if (com::Trim(pText).empty()) return;
  const std::vector<std::string> parts = SplitAll(pText, kTitleSeparator);
  // Any count but two leaves both outputs untouched, so a title that itself held the separator
  // would be ignored along with its message.
  if (parts.size() != 2) return;
  pTitle = parts[0];
  pMessage = parts[1];
}

void PrepareSettings() {
  prefs::PrepareConfigFolder();
  const std::optional<prefs::SettingsRefusal> refusal = prefs::TakeShippedSettingsIfRefused();
  ui::UiServices* ui = CurrentServices().ui;
  if (!refusal || !ui) return;
  const xml::ParseError& error = refusal->error;
  const std::string reason = refusal->notSettings
                                 ? GetTextLanguage("Main", "MsgSettingsNotSettings")
                                 : com::Trim(error.reason) + " (" + std::to_string(error.line) + ":" +
                                       std::to_string(error.linepos) + ")";
  ui->Inform(ActualizarTitulos(),
             "'" + refusal->path + "' " + GetTextLanguage("Main", "MsgSettingsRefused") + "\r" + reason,
             ui::Icon::Warning);
}

bool Main(ProgramShell& pShell) {
  std::string step;
  try {
    step = "10";
    // Changing a copy keeps the other services already set.
    Services services = CurrentServices();
    services.shell = &pShell;
    SetServices(services);
    step = "30";
    ofrmSplash = pShell.ShowSplash();
    step = "40";
    std::string languageText;
    ChangeLanguageMain(languageText);
    ChangeLanguageMainUnitTimes(DayNames, TimeUnitNames);
    step = "50";
    ApplicationTitle = ActualizarTitulos();
    // The program does not refuse a second instance, so the title and message are not shown.
    std::string title = ApplicationTitle;
    std::string message = kPrevInstanceMessage;
    step = "60";
    SplitTitleAndMessage(languageText, title, message);
    step = "70";
    // Stored before AppInit runs, so that FailStart can release it if AppInit throws.
    oApplication = std::make_unique<cApplication>(pShell);
    oApplication->AppInit();
    step = "80";
    return true;
  } catch (const com::ComError& e) {
    FailStart(e, step);
  } catch (const std::exception& e) {
    FailStart(com::ToComError(e), step);
  }
  return false;
}

void EndApplication() {
  // Without a registered shell this does nothing.
  if (ProgramShell* shell = CurrentServices().shell) shell->EndProcess();
}

}  // namespace VireoStudio::General
