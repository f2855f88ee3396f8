/*
 * Keeps the list of report filters and hands out the number for a new one. To add a report, take
 * GetNextReportId, create a cReportFilter, set its id and fields, then call AddReport.
 * SetReportFiltersXML must supply the container before that.
 */
#include "cReportsFilter.h"

#include "com/location.h"

using com::WithLocation;

namespace {

model::NumericKey ReportKey(int32_t id) { return {"ReportId", double(id)}; }

}  // namespace

void cReportsFilter::AddReport(const std::shared_ptr<cReportFilter>& pReport) {
  WithLocation(" cReportsFilter.AddReport() ",
               [&] { items_.add(model::Need(pReport).GetReportFilterXML()); });
}

bool cReportsFilter::ExistReport(int32_t pReportId) {
  return WithLocation(" cReportsFilter.ExistReport() ",
                      [&] { return !items_.findNumeric({ReportKey(pReportId)}).isNull(); });
}

int32_t cReportsFilter::GetNextReportId() {
  // Reserves nothing: two calls without an AddReport between them return the same number. Ids 1, 2
  // and 7 give 8, so gaps are not filled, and once report 7 is removed the next call gives 3.
  return WithLocation(" cReportsFilter.GetNextReportId() ", [&] { return items_.newId(); });
}

std::shared_ptr<cReportFilter> cReportsFilter::GetReport(int32_t pReportId) {
  // Wrapping the search result directly makes a missing id an error, where cReportNets::GetNet
  // returns no object. Ask ExistReport first when the id may be absent.
  return WithLocation(" cReportsFilter.GetReport() ",
                      [&] { return Items::wrap(items_.findNumeric({ReportKey(pReportId)})); });
}

model::Collection<cReportFilter> cReportsFilter::GetReportsAsCollection() {
  return WithLocation(" cReportsFilter.GetReportsAsCollection() ", [&] { return items_.all(); });
}

xml::Node cReportsFilter::GetReportsFiltersXML() {
  return WithLocation(" cReportsFilter.GetReportsFiltersXML() ", [&] { return items_.node(); });
}

void cReportsFilter::RemoveAllReports() {
  WithLocation(" cReportsFilter.RemoveAllReports() ", [&] { items_.removeAll(); });
}

void cReportsFilter::RemoveReport(int32_t pReportId) {
  WithLocation(" cReportsFilter.RemoveReport() ", [&] { items_.removeFirstNumeric({ReportKey(pReportId)}); });
}

void cReportsFilter::SetReportFiltersXML(const xml::Node& pXmlReports) {
  WithLocation(" cReportsFilter.SetReportFiltersXML() ", [&] { items_.setContainer(pXmlReports); });
}
