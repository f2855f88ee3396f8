#include "cMonthly.h"

#include "com/location.h"

using com::WithLocation;

double cMonthly::GetEvery() {
  return WithLocation(" cMonthly.GetEvery() ", [&] { return getDouble("Every"); });
}

xml::Node cMonthly::GetMonthlyXML() {
  return WithLocation(" cMonthly.GetMonthlyXML() ", [&] { return bound(); });
}

double cMonthly::GetType() {
  return WithLocation(" cMonthly.GetType() ", [&] { return getDouble("Type"); });
}

void cMonthly::SetEvery(double pData) {
  WithLocation(" cMonthly.SetEvery() ", [&] { setDouble("Every", pData); });
}

void cMonthly::SetMonthlyXML(const xml::Node& pNodo) {
  WithLocation(" cMonthly.SetMonthlyXML() ", [&] {
    bind(pNodo);
    MakeCollections();
  });
}

void cMonthly::SetType(double pData) {
  WithLocation(" cMonthly.SetType() ", [&] { setDouble("Type", pData); });
}

void cMonthly::MakeCollections() {
  WithLocation(" cMonthly.MakeCollections() ", [&] {
    auto fixDay = std::make_shared<cMonthFixDay>();
    fixDay->SetFixDayXML(optionalField("Fixed"));
    auto varDays = std::make_shared<cMonthVarDays>();
    varDays->SetDaysXML(optionalField("Variable/Days"));
    oFixDay = fixDay;
    oVarDays = varDays;
  });
}
