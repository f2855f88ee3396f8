/*
 * Each lookup turns its number into text and leaves the search to the keyed functions. EntityOfKey
 * first decodes a diagram key into an id, and raises an error where EntityById would give null.
 */
#include "net/net_lookup.h"

#include "com/convert.h"
#include "net/General.h"
#include "net/net_values.h"
#include "xml/keyed.h"

namespace VireoCanvas {

xml::Node EntityById(const xml::Node& net, int32_t id) {
  return xml::FindKeyed(Field(net, "Entities"), "Entity", "EntityId", com::ToText(id));
}

void IndexEntities(const xml::Node& net) { xml::IndexKeyed(Field(net, "Entities"), "Entity", "EntityId"); }

xml::Node EntityOfKey(const xml::Node& net, const std::string& key) {
  return NeedNode(EntityById(net, General::gIdFromKey(key)));
}

xml::Node NetById(const xml::Node& nets, int32_t id) {
  return xml::FindKeyed(NeedNode(nets), "Net", "NetId", com::ToText(id));
}

}  // namespace VireoCanvas
