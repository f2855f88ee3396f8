#pragma once

#include "xml/xml.h"

class cBusinessProcess;

// The passes a process document runs over its model before it is written. The document calls
// them in this order at every save: ActualizarEntidades, then UpdateBPForSave, then it lets the
// net object write the current net and writes the file. Both change the document in place
// (through `process`, which must be bound to the document's `BusinessProcess`) and keep nothing
// between calls; neither touches the document's changed flag. A pass that fails raises, and the
// steps it had done stay done.
namespace VireoStudio {

// The rights pass: drops every right of a profile (`Entities/Entity` of a `Profile` of the
// process) whose `NetId` names a net of the document that no longer holds the shape `EntityId`.
// A right whose `NetId` names no net at all is kept. Ids are 32-bit numbers; the profile a right
// belongs to is the one that holds it, whatever its `PrfId` text.
// Errors carry " cDocument.ActualizarEntidades() ".
void ActualizarEntidades(const xml::Document& document);

// The consistency pass: takes from the diagram what the model keeps of it. In order: the
// sub-process ids of activities (initial ones excepted) and of states become 0; sub-process
// membership is rebuilt (UpdateSubproIdByQueues); every profile menu item of an activity takes
// that activity's sub-process id as it now stands; sub-processes, activities and states take
// the description of the first entity that shows them (for sub-processes and states, the first
// shape of that type, never a sub-net connector); every activity with a shape (initial
// ones excepted) gets as post sub-processes those its links lead to, directly or out through
// the output connectors of nested sub-nets; each sub-process's state entries list the current
// conditions of their states; the process takes the documentation of the root net (Graph::RootNet:
// the lowest `NetId` among the nets whose `NetParentId` is 0), a missing block counting as
// empty; and the report filters lose their stale rows (VerifyReportsData). A loop in the parent
// nets met while climbing out of a sub-net raises 5. Errors carry " cDocument.UpdateBPForSave() ".
void UpdateBPForSave(const xml::Document& document, cBusinessProcess& process);

// The descriptions alone of the consistency pass: sub-processes, activities and states take the
// description of the first entity that shows them, as UpdateBPForSave gives it them.
void CopyShapeDescriptions(const xml::Document& document, cBusinessProcess& process);

}  // namespace VireoStudio
