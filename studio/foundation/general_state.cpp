#include "General.h"
#include "cApplication.h"
#include "program_shell.h"

namespace VireoStudio::General {

std::unique_ptr<cApplication> oApplication;
std::unique_ptr<SplashWindow> ofrmSplash;
std::string ApplicationTitle;
NameTable DayNames(1, 7);
NameTable TimeUnitNames(0, 3);
NameTable DistributionNames(0, 3);
NameTable ScheduleNames(0, 4);
NameTable UnitTimeNames(0, 6);

namespace {

Services& Current() {
  static Services services;
  return services;
}

}  // namespace

Services SetServices(const Services& pServices) { return std::exchange(Current(), pServices); }

const Services& CurrentServices() { return Current(); }

}  // namespace VireoStudio::General
