#pragma once

#include "xml/xml.h"

class cBusinessProcess;

// Sub-process membership, derived from the diagram. A sub-process is drawn as a "Subprocess"
// entity carrying its model id; its members are the activities, external processes, initial
// activities and states reached from that entity through links in either direction, passing
// into the sub-net of a refined activity and back out of it through the sub-net's connectors,
// and stopping at every other "Subprocess" entity.
namespace VireoStudio {

// Rebuilds the activity and state lists of every sub-process that has a "Subprocess" entity
// under `nets` (the document's nets container), by a breadth-first walk from each such entity in
// document order, and gives every initial activity reached the id of its sub-process. Every
// entity's `Mark` is left at "0"; the walks keep what they visited to themselves. What the model
// or the nets do not hold is no error: a "Subprocess" entity whose sub-process the model lacks
// starts no walk, a shape that stands for no model object makes no member, and a refined
// activity without its sub-net (or a sub-net without the connector) leads nowhere. Errors carry
// " cDocument.UpdateSubproIdByQueues() ".
void UpdateSubproIdByQueues(const xml::Node& nets, cBusinessProcess& process);

// Sets the `Mark` of every entity of every net under `nets` to "0".
// Errors carry " cDocument.ClearMarksInEntities() ".
void ClearMarksInEntities(const xml::Node& nets);

}  // namespace VireoStudio
