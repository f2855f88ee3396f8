#include "cSchedule.h"

#include "cPatternEngine.h"
#include "com/location.h"

using com::WithLocation;

void cSchedule::Create(const std::string& pPatternPath) {
  WithLocation(" cSchedule.Create() ", [&] {
    xml::Node pattern = cPatternEngine().GetPattern("Schedule", pPatternPath);
    bind(pattern.cloneNode(true));
    MakeCollections();
  });
}

xml::Node cSchedule::GetScheduleXML() {
  return WithLocation(" cSchedule.GetScheduleXML() ", [&] { return bound(); });
}

int32_t cSchedule::GetType() {
  return WithLocation(" cSchedule.GetType() ", [&] { return getLong("Type"); });
}

void cSchedule::SetScheduleXML(const xml::Node& pNodo) {
  WithLocation(" cSchedule.SetScheduleXML() ", [&] {
    bind(pNodo);
    MakeCollections();
  });
}

void cSchedule::SetType(double pData) {
  WithLocation(" cSchedule.SetType() ", [&] { setDouble("Type", pData); });
}

void cSchedule::MakeCollections() {
  WithLocation(" cSchedule.MakeCollections() ", [&] {
    auto daily = std::make_shared<cDaily>();
    daily->SetDailyXML(optionalField("Daily"));
    auto weekly = std::make_shared<cWeekly>();
    weekly->SetWeeklyXML(optionalField("Weekly"));
    auto monthly = std::make_shared<cMonthly>();
    monthly->SetMonthlyXML(optionalField("Monthly"));
    auto yearly = std::make_shared<cYearly>();
    yearly->SetYearlyXML(optionalField("Yearly"));
    auto fixedDates = std::make_shared<cFixedDates>();
    fixedDates->SetDatesXML(optionalField("FixedDates"));
    oDaily = daily;
    oWeekly = weekly;
    oMonthly = monthly;
    oYearly = yearly;
    oFixedDates = fixedDates;
  });
}
