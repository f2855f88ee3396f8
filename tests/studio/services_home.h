#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "log/ErrorLogger.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace studio_test {

// One call of the error-log component.
struct LogCall {
  int32_t mode;
  int32_t number;
  std::string description;
  std::string appTitle;
  std::string source;
  std::string logBasePath;
  double maxSize;
};

// Records every call; with `fail` set each call raises after recording.
class RecordingLogger : public ErrorLogger {
 public:
  void LogError(int32_t, const std::string& pDescription, const std::string& pAppTitle,
                const std::string& pSource, com::ComError& pError, int32_t pMode,
                const std::string& pLogBasePath, double pMaxSize, int64_t, const std::string&,
                int32_t) override {
    calls.push_back({pMode, pError.number(), pDescription, pAppTitle, pSource, pLogBasePath, pMaxSize});
    if (fail) throw com::ComError(429, "The log component cannot be created");
  }
  std::vector<LogCall> calls;
  bool fail = false;
};

// A config folder holding the shipped settings, and the program's user-interface services and
// log replaced by recording ones, while the test runs. It keeps clear of the application
// object, so that a test of the repository client's windows may take that client's classes.
class ServicesHome : public testing::Test {
 protected:
  void SetUp() override {
    prefs::PrepareConfigFolder();
    previous_ = VireoStudio::General::SetServices({nullptr, &ui, &logger});
  }
  void TearDown() override { VireoStudio::General::SetServices(previous_); }

  // Makes `language` of `folder` the current interface language.
  static void UseLanguage(const std::string& language, const std::string& folder) {
    const cCustomize settings;
    settings.SetLanguagesPath(folder);
    settings.SetCurrentLanguage(language);
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  RecordingLogger logger;

 private:
  VireoStudio::General::Services previous_;
};

}  // namespace studio_test
