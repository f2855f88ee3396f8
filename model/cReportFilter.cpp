/*
 * Binds one report row and keeps two list objects, oNets and oProfiles, over its child containers.
 * Create and SetReportFilterXML share one sequence: bind the element, then rebuild both lists from
 * it. The scalar fields are read and written directly in the bound element.
 */
#include "cReportFilter.h"

#include "com/location.h"
#include "report_rows.h"

using com::WithLocation;

void cReportFilter::Create() {
  WithLocation(" cReportFilter.Create() ", [&] {
    // Nets and Profiles are created empty at once because MakeCollections looks for them as
    // containers right after the binding.
    bind(model::NewReportRow("ReportFilter",
                             {{"ReportId", ""}, {"Description", ""}, {"Nets", ""}, {"Profiles", ""}}));
    MakeCollections();
  });
}

std::string cReportFilter::GetReportDescription() {
  return WithLocation(" cReportFilter.GetReportDescription() ", [&] { return getText("Description"); });
}

xml::Node cReportFilter::GetReportFilterXML() {
  return WithLocation(" cReportFilter.GetReportFilterXML() ", [&] { return node(); });
}

int32_t cReportFilter::GetReportId() {
  return WithLocation(" cReportFilter.GetReportId() ", [&] { return getLong("ReportId"); });
}

void cReportFilter::SetReportDescription(const std::string& pDescription) {
  WithLocation(" cReportFilter.SetReportDescription() ", [&] { setPlain("Description", pDescription); });
}

void cReportFilter::SetReportFilterXML(const xml::Node& pXmlReport) {
  WithLocation(" cReportFilter.SetReportFilterXML() ", [&] {
    bind(pXmlReport);
    // Must follow bind, since the containers are taken from the bound element; in the reverse
    // order the lists would belong to the report bound before.
    MakeCollections();
  });
}

void cReportFilter::SetReportId(int32_t pReportId) {
  WithLocation(" cReportFilter.SetReportId() ", [&] { setLong("ReportId", pReportId); });
}

void cReportFilter::MakeCollections() {
  WithLocation(" cReportFilter.MakeCollections() ", [&] {
    // The lists are new objects, so a caller that kept oNets from an earlier binding still holds
    // the list of that earlier report.
    remakeList<cReportNets, &cReportNets::SetReportNetsXML>(oNets, "Nets");
    remakeList<cReportProfiles, &cReportProfiles::SetReportProfilesXML>(oProfiles, "Profiles");
  });
}
