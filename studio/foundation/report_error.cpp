#include <exception>

#include "General.h"
#include "com/convert.h"
#include "config_folder.h"
#include "log/ErrorLogger.h"
#include "ui/ui_services.h"

namespace VireoStudio::General {

namespace {

constexpr const char* kProgramName = "VireoStudio";
// What the log component is told of the log's size, as every caller passes it.
constexpr double kLogSize = 1000000;

ErrorLogger& Logger() {
  static ErrorLogger console;
  ErrorLogger* logger = CurrentServices().logger;
  return logger ? *logger : console;
}

void Log(const std::string& pDescription, const std::string& pSource, com::ComError& pError,
         const std::string& pExtra, int32_t pMode) noexcept {
  try {
    Logger().LogError(0, pDescription, ActualizarTitulos(), pSource, pError, pMode, LogBasePath(), kLogSize,
                      0, pExtra, 0);
  } catch (...) {
    // The box below is the report that must not be lost.
  }
}

// The box of error 9: the language's own text. Raises when the text cannot be read.
ui::Message SubscriptBox() {
  ui::Message box;
  box.text = GetTextLanguage("frmMain", "Err60009");
  box.caption = ApplicationTitle + " - [60009]";
  return box;
}

ui::Message ErrorBox(const std::string& pDescription, const std::string& pSource, int32_t pNumber) {
  const std::string number = com::ToText(pNumber);
  ui::Message box;
  box.text = "Error: " + number + "\r" + "Description: " + pDescription + "\r" + "Source: " + pSource;
  box.caption = ApplicationTitle + " - [" + number + "]";
  return box;
}

// The box of an error told in words: its sentence alone, under the program's title.
ui::Message WordedBox(const std::string& pDescription) {
  ui::Message box;
  box.text = pDescription;
  box.caption = ApplicationTitle;
  return box;
}

ui::Message ChooseBox(const std::string& pDescription, const std::string& pSource, int32_t pFirstNumber,
                      const com::ComError& pError) {
  if (pError.worded()) return WordedBox(pDescription);
  if (pFirstNumber == com::kSubscriptOutOfRange) {
    try {
      return SubscriptBox();
    } catch (...) {
      // Without its text the error is still shown, with its own lines.
    }
  }
  return ErrorBox(pDescription, pSource, pError.number());
}

}  // namespace

void LogDebug(const std::string& pSource, const std::string& pText) noexcept {
  try {
    Logger().LogDebug(pSource, pText);
  } catch (...) {
    // A figure that cannot be shown is lost quietly.
  }
}

std::string LogBasePath() { return prefs::ConfigFolder() + "/" + kProgramName; }

void ReportError(const std::string& pDescription, const std::string& pSource, const com::ComError& pError,
                 std::string& pExtra, std::string& pTitle, bool pShow) noexcept {
  try {
    const int32_t number = pError.number();
    com::ComError error = pError;
    Log(pDescription, pSource, error, pExtra, 0);
    Log(pDescription, pSource, error, pExtra, 1);
    if (!pShow) return;
    if (pTitle.empty()) pTitle = ActualizarTitulos();
    ui::Message box = ChooseBox(pDescription, pSource, number, error);
    box.icon = ui::Icon::Critical;
    box.buttons = ui::Buttons::Ok;
    if (ui::UiServices* services = CurrentServices().ui) services->ShowMessage(box);
  } catch (...) {
    // The reporter is the last stop of an error: nothing may leave it.
  }
}

void ReportError(const std::string& pDescription, const std::string& pSource, const com::ComError& pError,
                 bool pShow) noexcept {
  std::string extra;
  std::string title;
  ReportError(pDescription, pSource, pError, extra, title, pShow);
}

}  // namespace VireoStudio::General
