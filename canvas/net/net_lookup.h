#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

// How the net object finds the elements it works on: the entities of a net by their id or by
// the diagram key of their node, and the nets of a document by their id. Ids are compared as
// the decimal texts a net stores.
namespace VireoCanvas {

// The net's entity of the id, or null; raises 91 when the net has no `Entities`.
xml::Node EntityById(const xml::Node& net, int32_t id);
// Indexes the net's entities by their id now, so that the first EntityById after the net was
// drawn costs what the later ones do; raises 91 when the net has no `Entities`.
void IndexEntities(const xml::Node& net);
// The entity of a node's or a link end's key; raises 91 when the net has none.
xml::Node EntityOfKey(const xml::Node& net, const std::string& key);
// The `Net` child of `nets` with the id, or null.
xml::Node NetById(const xml::Node& nets, int32_t id);

}  // namespace VireoCanvas
