#pragma once

#include <cstdint>
#include <memory>

#include "cFilter.h"
#include "keyed_items.h"

// The filters of a menu item: the `Filter` items of its `BusinessProcessProperties/Filters`
// element, keyed by `FilterId`.
class cFilters {
 public:
  bool AddFilter(const std::shared_ptr<cFilter>& pFilter);
  void DeleteAllFilters();
  bool DeleteFilter(int32_t pFilterId);
  std::shared_ptr<cFilter> GetFilter(int32_t pFilterId);
  model::Collection<cFilter> GetFiltersAsCollection();
  int32_t GetNewFilterId();
  bool ModifyFilter(const std::shared_ptr<cFilter>& pFilter);
  void SetFiltersXML(const xml::Node& pXmlFilters);

 private:
  model::KeyedItems<cFilter, &cFilter::SetFilterXML> items_{"Filter", "FilterId"};
};
