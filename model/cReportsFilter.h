#pragma once

#include <cstdint>
#include <memory>

#include "cReportFilter.h"
#include "keyed_items.h"

// All report filters of a process document: the `ReportFilter` rows below its `ReportsFilter`
// element, found by `ReportId` compared as a number, the first row in document order winning.
// Bound to the document's live element or to a deep copy that an editor hands back later.
class cReportsFilter {
 public:
  // Appends a deep copy of the report's element, after every other report.
  void AddReport(const std::shared_ptr<cReportFilter>& pReport);
  bool ExistReport(int32_t pReportId);
  // One more than the highest report id (at least 1); 6 when that id is the largest 32-bit
  // integer.
  int32_t GetNextReportId();
  // A wrapper over the stored report itself; raises 91 when no report has the id.
  std::shared_ptr<cReportFilter> GetReport(int32_t pReportId);
  model::Collection<cReportFilter> GetReportsAsCollection();
  xml::Node GetReportsFiltersXML();
  // Removes every child node of the container, whatever its kind.
  void RemoveAllReports();
  // Removes the first report with the id; nothing happens when there is none.
  void RemoveReport(int32_t pReportId);
  void SetReportFiltersXML(const xml::Node& pXmlReports);

 private:
  using Items = model::KeyedItems<cReportFilter, &cReportFilter::SetReportFilterXML>;
  Items items_{"ReportFilter", "ReportId"};
};
