/*
 * Reads, replaces and cleans the report filters stored in a document. VerifyReportsData is the
 * cleaning pass: it binds the filter objects to the document's own element, and for each filter
 * checks profile rows first, then net rows, then the shape rows under the nets that remain. Stale
 * rows are removed directly from the XML, so nothing has to be written back afterwards.
 */
#include "report_filters.h"

#include <optional>
#include <string>

#include "cBusinessProcess.h"
#include "cReportsFilter.h"
#include "com/convert.h"
#include "com/location.h"
#include "graph_lookup.h"
#include "net/net_lookup.h"

namespace VireoStudio {

namespace {

// A row's id, or none when the row lacks it or it holds no 32-bit number: such a row names
// nothing, and a save must not fail over it.
template <class Read>
std::optional<int32_t> IdOf(Read read) {
  try {
    return read();
  } catch (const com::ComError& e) {
    // Only a missing value, text that is no number and a number out of range count as "no id"; any
    // other error goes on to the caller and ends the pass.
    const int32_t number = e.number();
    if (number != com::kTypeMismatch && number != com::kOverflow && number != com::kObjectNotSet) throw;
    return std::nullopt;
  }
}

// Removes the row itself, not the first row that shares its id.
void Drop(const xml::Node& row) { row.parentNode().removeChild(row); }

bool NetExists(const xml::Node& nets, cReportNet& row) {
  std::optional<int32_t> netId = IdOf([&] { return row.GetNetId(); });
  // Tests whether an id was read, not its value, so a `NetId` of 0 is still looked up.
  return netId && VireoCanvas::NetById(nets, *netId);
}

// Whether the model object a shape row names exists; rows of other shape types always stay.
bool ShapeExists(cBusinessProcess& process, cReportEntity& row) {
  std::string type = row.GetType();
  bool activity = type == "Activity" || type == "Initial_Activity" || type == "External_Process";
  // Decided before the id is read, so a row of another type stays even when its id is unreadable.
  if (!activity && type != "Subprocess" && type != "State") return true;
  std::optional<int32_t> id = IdOf([&] { return row.GetBPEntityId(); });
  if (!id) return false;
  // The lookups take text, so the number is written out again: a row holding "07" is looked up as
  // "7".
  std::string text = com::ToText(*id);
  if (activity) return model::Need(process.GetActivities()).ExistActivity(text);
  if (type == "Subprocess") return model::Need(process.GetSubProcesses()).ExistSubProcess(text);
  return model::Need(process.GetStates()).ExistState(text);
}

void VerifyShapes(cReportEntities& shapes, cBusinessProcess& process) {
  if (!shapes.GetEntitiesXML()) return;
  for (const std::shared_ptr<cReportEntity>& shape : shapes.GetEntitiesAsCollection())
    if (!ShapeExists(process, *shape)) Drop(shape->GetEntityXML());
}

void VerifyFilter(cReportFilter& filter, const xml::Node& nets, cBusinessProcess& process) {
  cProfiles& profiles = model::Need(process.GetProfiles());
  cReportProfiles& profileRows = model::Need(filter.oProfiles);
  if (profileRows.GetReportProfilesXML())
    for (const std::shared_ptr<cReportProfile>& row : profileRows.GetProfilesAsCollection())
      if (!profiles.ExistProfile(row->GetProfileId())) Drop(row->GetProfileXML());
  cReportNets& netRows = model::Need(filter.oNets);
  // A filter without net rows ends here, after its profile rows have been checked.
  if (!netRows.GetReportNetsXML()) return;
  for (const std::shared_ptr<cReportNet>& row : netRows.GetNetsAsCollection())
    if (!NetExists(nets, *row)) Drop(row->GetNetXML());
  // Asks for the rows again after the drops, so shapes are checked only under nets that still
  // exist.
  for (const std::shared_ptr<cReportNet>& row : netRows.GetNetsAsCollection())
    VerifyShapes(model::Need(row->oEntities), process);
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
    // Copied before the old element is removed, so null `filters` raises with the document
    // unchanged, and passing the document's own `ReportsFilter` works too.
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
    cReportsFilter reports;
    reports.SetReportFiltersXML(filters);
    for (const std::shared_ptr<cReportFilter>& report : reports.GetReportsAsCollection())
      VerifyFilter(*report, nets, process);
  });
}

}  // namespace VireoStudio
