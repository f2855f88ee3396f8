#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "log/ErrorLogger.h"
#include "program_shell.h"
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

// The folder of the test languages.
inline std::string TestLanguages() { return testkit::Fixture("studio/languages"); }

// A config folder holding the shipped settings, and the program's services replaced by
// recording ones, while the test runs. The program-wide state is cleared afterwards.
class StudioHome : public testing::Test {
 protected:
  void SetUp() override {
    prefs::PrepareConfigFolder();
    previous_ = VireoStudio::General::SetServices({nullptr, &ui, &logger});
  }
  void TearDown() override {
    VireoStudio::General::oApplication.reset();
    VireoStudio::General::ofrmSplash.reset();
    VireoStudio::General::ApplicationTitle.clear();
    for (VireoStudio::NameTable* table :
         {&VireoStudio::General::DayNames, &VireoStudio::General::TimeUnitNames,
          &VireoStudio::General::DistributionNames, &VireoStudio::General::ScheduleNames,
          &VireoStudio::General::UnitTimeNames})
      *table = VireoStudio::NameTable(table->lowerBound(), table->upperBound());
    VireoStudio::General::SetServices(previous_);
  }

  // Makes `language` of `folder` the current interface language.
  static void UseLanguage(const std::string& language, const std::string& folder = TestLanguages()) {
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
