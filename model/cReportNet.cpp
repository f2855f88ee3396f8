/*
 * Binds one net row and keeps oEntities over the shapes below it, forming the middle level of the
 * filter tree. A lookup runs from the filter through oNets to GetNet(4), whose binding here builds
 * the oEntities that then answers ExistEntity(12).
 */
#include "cReportNet.h"

#include "com/location.h"
#include "report_rows.h"

using com::WithLocation;

void cReportNet::Create() {
  WithLocation(" cReportNet.Create() ", [&] {
    // Entities has to be among the fields: it is the container that oEntities is bound to in the
    // next step.
    bind(model::NewReportRow("Net", {{"Entities", ""}, {"Order", "0"}, {"NetId", ""}}));
    MakeCollections();
  });
}

int32_t cReportNet::GetNetId() {
  return WithLocation(" cReportNet.GetNetId() ", [&] { return getLong("NetId"); });
}

xml::Node cReportNet::GetNetXML() {
  return WithLocation(" cReportNet.GetNetXML() ", [&] { return node(); });
}

int32_t cReportNet::GetOrder() {
  return WithLocation(" cReportNet.GetOrder() ", [&] { return getLong("Order"); });
}

void cReportNet::SetNetId(int32_t pNetId) {
  WithLocation(" cReportNet.SetNetId() ", [&] { setLong("NetId", pNetId); });
}

void cReportNet::SetNetXML(const xml::Node& pXmlNet) {
  WithLocation(" cReportNet.SetNetXML() ", [&] {
    bind(pXmlNet);
    // Runs after bind so that oEntities takes its container from the new net and not from the
    // previous one.
    MakeCollections();
  });
}

void cReportNet::SetOrder(int32_t pOrder) {
  WithLocation(" cReportNet.SetOrder() ", [&] { setLong("Order", pOrder); });
}

void cReportNet::MakeCollections() {
  WithLocation(" cReportNet.MakeCollections() ",
               [&] { remakeList<cReportEntities, &cReportEntities::SetEntitiesXML>(oEntities, "Entities"); });
}
