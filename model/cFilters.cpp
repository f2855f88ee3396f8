#include "cFilters.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cFilters::AddFilter(const std::shared_ptr<cFilter>& pFilter) {
  return WithLocation(" cFilters.AddFilter() ", [&] {
    items_.add(model::Need(pFilter).GetXMLNode());
    return true;
  });
}

void cFilters::DeleteAllFilters() {
  WithLocation(" cFilters.DeleteAllFilters() ", [&] { items_.removeAll(); });
}

bool cFilters::DeleteFilter(int32_t pFilterId) {
  return WithLocation(" cFilters.DeleteFilter() ", [&] {
    items_.removeFirst(com::ToText(pFilterId));
    return true;
  });
}

std::shared_ptr<cFilter> cFilters::GetFilter(int32_t pFilterId) {
  return WithLocation(" cFilters.GetFilter() ", [&] { return items_.get(com::ToText(pFilterId)); });
}

model::Collection<cFilter> cFilters::GetFiltersAsCollection() {
  return WithLocation(" cFilters.GetFiltersAsCollection() ", [&] { return items_.all(); });
}

int32_t cFilters::GetNewFilterId() {
  return WithLocation(" cFilters.GetNewFilterId() ", [&] { return items_.newId(); });
}

bool cFilters::ModifyFilter(const std::shared_ptr<cFilter>& pFilter) {
  return WithLocation(" cFilters.ModifyFilter() ", [&] {
    cFilter& filter = model::Need(pFilter);
    xml::Node element = filter.GetXMLNode();
    items_.modify(element, com::ToText(filter.GetFilterId()));
    return true;
  });
}

void cFilters::SetFiltersXML(const xml::Node& pXmlFilters) {
  WithLocation(" cFilters.SetFiltersXML() ", [&] { items_.setContainer(pXmlFilters); });
}
