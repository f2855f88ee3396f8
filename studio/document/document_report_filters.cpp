// The document's report filters as the filters window reads and hands them back.
#include "cDocument.h"
#include "report_filters.h"

xml::Node cDocument::GetReportFilters() const { return VireoStudio::GetReportFilters(dom_); }

xml::Node cDocument::GetNets() const { return VireoStudio::GetNets(dom_); }

void cDocument::UpdateReportsFilter(const xml::Node& pReportsFilter) {
  if (const xml::Node own = GetReportFilters(); own && pReportsFilter && own.xml() == pReportsFilter.xml())
    return;
  VireoStudio::UpdateReportsFilter(dom_, pReportsFilter);
  changed_ = true;
}
