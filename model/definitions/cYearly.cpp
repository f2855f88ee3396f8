#include "cYearly.h"

#include "com/location.h"

using com::WithLocation;

double cYearly::GetEvery() {
  return WithLocation(" cYearly.GetEvery() ", [&] { return getDouble("Every"); });
}

xml::Node cYearly::GetYearlyXML() {
  return WithLocation(" cYearly.GetYearlyXML() ", [&] { return bound(); });
}

void cYearly::SetEvery(double pData) {
  WithLocation(" cYearly.SetEvery() ", [&] { setDouble("Every", pData); });
}

void cYearly::SetYearlyXML(const xml::Node& pNodo) {
  WithLocation(" cYearly.SetYearlyXML() ", [&] {
    bind(pNodo);
    MakeCollections();
  });
}

void cYearly::MakeCollections() {
  WithLocation(" cYearly.MakeCollections() ", [&] {
    auto days = std::make_shared<cYearDays>();
    days->SetDaysXML(optionalField("Days"));
    oDays = days;
  });
}
