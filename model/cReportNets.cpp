/*
 * Keeps the net rows of one report filter, with NetId turned into a numeric key for each search by
 * id. SetReportNetsXML supplies the container first, and cReportFilter calls it at every binding.
 */
#include "cReportNets.h"

#include "com/location.h"

using com::WithLocation;

namespace {

model::NumericKey NetKey(int32_t id) { return {"NetId", double(id)}; }

}  // namespace

void cReportNets::AddNet(const std::shared_ptr<cReportNet>& pNet) {
  // The shapes travel along as part of the copied element, so fill oEntities before this call. To
  // change them later, fetch the stored net with GetNet and work on that.
  WithLocation(" cReportNets.AddNet() ", [&] { items_.add(model::Need(pNet).GetNetXML()); });
}

bool cReportNets::ExistNet(int32_t pNetId) {
  return WithLocation(" cReportNets.ExistNet() ",
                      [&] { return !items_.findNumeric({NetKey(pNetId)}).isNull(); });
}

std::shared_ptr<cReportNet> cReportNets::GetNet(int32_t pNetId) {
  return WithLocation(" cReportNets.GetNet() ", [&] { return items_.getNumeric({NetKey(pNetId)}); });
}

model::Collection<cReportNet> cReportNets::GetNetsAsCollection() {
  return WithLocation(" cReportNets.GetNetsAsCollection() ", [&] { return items_.all(); });
}

xml::Node cReportNets::GetReportNetsXML() {
  return WithLocation(" cReportNets.GetReportNetsXML() ", [&] { return items_.node(); });
}

void cReportNets::RemoveAllNets() {
  WithLocation(" cReportNets.RemoveAllNets() ", [&] { items_.removeAll(); });
}

void cReportNets::RemoveNet(int32_t pNetId) {
  // Takes away one row per call: with NetId 4 stored twice, ExistNet(4) is still true afterwards.
  WithLocation(" cReportNets.RemoveNet() ", [&] { items_.removeFirstNumeric({NetKey(pNetId)}); });
}

void cReportNets::SetReportNetsXML(const xml::Node& pXmlNets) {
  WithLocation(" cReportNets.SetReportNetsXML() ", [&] { items_.setContainer(pXmlNets); });
}
