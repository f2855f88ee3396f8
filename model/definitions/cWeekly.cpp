#include "cWeekly.h"

#include "com/location.h"

using com::WithLocation;

double cWeekly::GetEvery() {
  return WithLocation(" cWeekly.GetEvery() ", [&] { return getDouble("Every"); });
}

xml::Node cWeekly::GetWeeklyXML() {
  return WithLocation(" cWeekly.GetWeeklyXML() ", [&] { return bound(); });
}

void cWeekly::SetEvery(double pData) {
  WithLocation(" cWeekly.SetEvery() ", [&] { setDouble("Every", pData); });
}

void cWeekly::SetWeeklyXML(const xml::Node& pNodo) {
  WithLocation(" cWeekly.SetWeeklyXML() ", [&] {
    bind(pNodo);
    MakeCollections();
  });
}

void cWeekly::MakeCollections() {
  WithLocation(" cWeekly.MakeCollections() ", [&] {
    auto days = std::make_shared<cWeekDays>();
    days->SetDaysXML(optionalField("Days"));
    oDays = days;
  });
}
