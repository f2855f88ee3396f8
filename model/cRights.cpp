/*
 * Manages a list of rights by handing the work to one `KeyedItems` member, whose container
 * `SetRightsXML` has to supply before the other calls.
 */
#include "cRights.h"

#include "com/location.h"

using com::WithLocation;

bool cRights::AddRight(const std::shared_ptr<cRight>& pRight) {
  return WithLocation(" cRights.AddRight() ", [&] {
    items_.add(model::Need(pRight).GetXMLNode());
    return true;
  });
}

void cRights::DeleteAllRights() {
  WithLocation(" cRights.DeleteAllRights() ", [&] { items_.removeAll(); });
}

bool cRights::DeleteRight(const std::string& pType) {
  return WithLocation(" cRights.DeleteRight() ", [&] {
    // Nothing about a match is passed back: true means only that the call didn't throw. With two
    // rights of the same type, one call leaves the second in place.
    items_.removeFirst(pType);
    return true;
  });
}

model::Collection<cRight> cRights::GetRightsAsCollection() {
  return WithLocation(" cRights.GetRightsAsCollection() ", [&] { return items_.all(); });
}

std::shared_ptr<cRight> cRights::GetRight(const std::string& pType) {
  return WithLocation(" cRights.GetRight() ", [&] { return items_.get(pType); });
}

void cRights::SetRightsXML(const xml::Node& pXmlRights) {
  WithLocation(" cRights.SetRightsXML() ", [&] { items_.setContainer(pXmlRights); });
}

bool cRights::ExistRight(const std::string& pType) {
  return WithLocation(" cRights.ExistRight() ", [&] { return items_.exists(pType); });
}
