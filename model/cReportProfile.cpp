/*
 * Gives access to a profile row whose single field is a text id. Create or SetProfileXML binds the
 * element first.
 */
#include "cReportProfile.h"

#include "com/location.h"
#include "report_rows.h"

using com::WithLocation;

void cReportProfile::Create() {
  WithLocation(" cReportProfile.Create() ", [&] { bind(model::NewReportRow("Profile", {{"PfrId", ""}})); });
}

std::string cReportProfile::GetProfileId() {
  return WithLocation(" cReportProfile.GetProfileId() ", [&] { return getText("PfrId"); });
}

xml::Node cReportProfile::GetProfileXML() {
  return WithLocation(" cReportProfile.GetProfileXML() ", [&] { return node(); });
}

void cReportProfile::SetProfileId(const std::string& pProfileId) {
  WithLocation(" cReportProfile.SetProfileId() ", [&] { setPlain("PfrId", pProfileId); });
}

void cReportProfile::SetProfileXML(const xml::Node& pXmlProfile) {
  // cReportProfiles hands this method to KeyedItems as its binder, so the parameter and return
  // types must stay as that template expects.
  WithLocation(" cReportProfile.SetProfileXML() ", [&] { bind(pXmlProfile); });
}
