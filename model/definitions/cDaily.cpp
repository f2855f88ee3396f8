/*
 * Reads and writes the repeat interval and the window of one bound schedule block. SetDailyXML has
 * to bind the block first, as there is no Create here.
 */
#include "cDaily.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cDaily::GetDailyXML() {
  return WithLocation(" cDaily.GetDailyXML() ", [&] { return bound(); });
}

double cDaily::GetEvery() {
  return WithLocation(" cDaily.GetEvery() ", [&] { return getDouble("Every"); });
}

std::string cDaily::GetFrom() {
  return WithLocation(" cDaily.GetFrom() ", [&] { return getText("From"); });
}

std::string cDaily::GetTo() {
  return WithLocation(" cDaily.GetTo() ", [&] { return getText("To"); });
}

void cDaily::SetDailyXML(const xml::Node& pNodo) {
  WithLocation(" cDaily.SetDailyXML() ", [&] { bind(pNodo); });
}

// The interval is a double, so this signature does not limit it to whole days.
void cDaily::SetEvery(double pData) {
  WithLocation(" cDaily.SetEvery() ", [&] { setDouble("Every", pData); });
}

// Stored as given; it is not compared with the end of the window.
void cDaily::SetFrom(const std::string& pData) {
  WithLocation(" cDaily.SetFrom() ", [&] { setText("From", pData); });
}

void cDaily::SetTo(const std::string& pData) {
  WithLocation(" cDaily.SetTo() ", [&] { setText("To", pData); });
}
