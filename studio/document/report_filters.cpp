#include "report_filters.h"

#include <optional>
#include <string>

#include "cBusinessProcess.h"
#include "com/location.h"
#include "graph_lookup.h"
#include "net/net_lookup.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

// Removes from `container` every `item` child that `keep` refuses.
template <class Keep>
void RemoveRows(const xml::Node& container, const char* item, Keep keep) {
  if (!container) return;
  for (const xml::Node& row : xml::ChildElements(container, item))
    if (!keep(row)) container.removeChild(row);
}

std::string Text(const xml::Node& row, const char* path) {
  return model::Need(row.selectSingleNode(path)).text();
}

bool NetExists(const xml::Node& nets, const xml::Node& row) {
  std::optional<int32_t> netId = Graph::OptionalId(row, "NetId");
  return netId && VireoCanvas::NetById(nets, *netId);
}

// Whether the model object a shape row names exists; rows of other shape types always stay.
bool ShapeExists(cBusinessProcess& process, const xml::Node& row) {
  std::string type = Text(row, "Type");
  if (type == "Activity" || type == "Initial_Activity" || type == "External_Process")
    return model::Need(process.GetActivities()).ExistActivity(Text(row, "BPEntityId"));
  if (type == "Subprocess")
    return model::Need(process.GetSubProcesses()).ExistSubProcess(Text(row, "BPEntityId"));
  if (type == "State") return model::Need(process.GetStates()).ExistState(Text(row, "BPEntityId"));
  return true;
}

void VerifyFilter(const xml::Node& filter, const xml::Node& nets, cBusinessProcess& process) {
  cProfiles& profiles = model::Need(process.GetProfiles());
  RemoveRows(filter.selectSingleNode("Profiles"), "Profile",
             [&](const xml::Node& row) { return profiles.ExistProfile(Text(row, "PfrId")); });
  xml::Node netRows = filter.selectSingleNode("Nets");
  RemoveRows(netRows, "Net", [&](const xml::Node& row) { return NetExists(nets, row); });
  if (!netRows) return;
  for (const xml::Node& netRow : xml::ChildElements(netRows, "Net"))
    RemoveRows(netRow.selectSingleNode("Entities"), "Entity",
               [&](const xml::Node& row) { return ShapeExists(process, row); });
}

xml::Node Definition(const xml::Document& document) {
  return model::Need(document.selectSingleNode("/BPDefinition"));
}

}  // namespace

xml::Node GetNets(const xml::Document& document) {
  return com::WithLocation(" cDocument.GetNets() ", [&] { return Graph::NetsOf(document).cloneNode(true); });
}

xml::Node GetReportFilters(const xml::Document& document) {
  return com::WithLocation(" cDocument.GetReportFilters() ",
                           [&] { return document.selectSingleNode("/BPDefinition/ReportsFilter"); });
}

void UpdateReportsFilter(const xml::Document& document, const xml::Node& filters) {
  com::WithLocation(" cDocument.UpdateReportsFilter() ", [&] {
    xml::Node definition = Definition(document);
    xml::Node copy = model::Need(filters).cloneNode(true);
    if (xml::Node old = definition.selectSingleNode("ReportsFilter")) definition.removeChild(old);
    definition.appendChild(copy);
  });
}

void VerifyReportsData(const xml::Document& document, cBusinessProcess& process) {
  com::WithLocation(" cDocument.VerifyReportsData() ", [&] {
    xml::Node filters = document.selectSingleNode("/BPDefinition/ReportsFilter");
    if (!filters) return;
    xml::Node nets = Graph::NetsOf(document);
    for (const xml::Node& filter : xml::ChildElements(filters, "ReportFilter"))
      VerifyFilter(filter, nets, process);
  });
}

}  // namespace VireoStudio
