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
#include "program_shell.h"
#include "services_home.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace studio_test {

// The folder of the test languages.
inline std::string TestLanguages() { return testkit::Fixture("studio/languages"); }

// The program's services replaced by recording ones, as ServicesHome replaces them, and the
// program-wide state cleared afterwards.
class StudioHome : public ServicesHome {
 protected:
  void TearDown() override {
    VireoStudio::General::oApplication.reset();
    VireoStudio::General::ofrmSplash.reset();
    VireoStudio::General::ApplicationTitle.clear();
    for (VireoStudio::NameTable* table :
         {&VireoStudio::General::DayNames, &VireoStudio::General::TimeUnitNames,
          &VireoStudio::General::DistributionNames, &VireoStudio::General::ScheduleNames,
          &VireoStudio::General::UnitTimeNames})
      *table = VireoStudio::NameTable(table->lowerBound(), table->upperBound());
    ServicesHome::TearDown();
  }

  // Makes `language` of `folder` the current interface language.
  static void UseLanguage(const std::string& language, const std::string& folder = TestLanguages()) {
    ServicesHome::UseLanguage(language, folder);
  }
};

}  // namespace studio_test
