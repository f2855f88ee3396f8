#pragma once

#include "xml/xml.h"

class cBusinessProcess;

// The document's side of its report filters (`/BPDefinition/ReportsFilter`): named selections
// of nets, shapes and profiles for the documentation output, edited on a copy and handed back.
namespace VireoStudio {

// A deep copy of the document's `Nets`, which the caller may change freely.
// Errors carry " cDocument.GetNets() ".
xml::Node GetNets(const xml::Document& document);

// The document's own `ReportsFilter` element (null when the document has none).
// Errors carry " cDocument.GetReportFilters() ".
xml::Node GetReportFilters(const xml::Document& document);

// Replaces the document's filters: its `ReportsFilter` goes and a deep copy of `filters` is
// appended last to `BPDefinition`. The caller marks the document as changed.
// Errors carry " cDocument.UpdateReportsFilter() ".
void UpdateReportsFilter(const xml::Document& document, const xml::Node& filters);

// Drops the rows that refer to what no longer exists: profile rows whose `PfrId` is no profile
// of the process (matched as literal text), net rows whose `NetId` names no net of the document
// (compared as numbers; a row without a number names none), and below the net rows that stay,
// shape rows of type "Activity", "Initial_Activity" or "External_Process", "Subprocess" or
// "State" whose `BPEntityId` is no activity, sub-process or state of the process (again a
// number, or none). Each stale row goes itself, even when another row shares its id. Rows of
// every other shape type stay, and so do the filters themselves. A document without `ReportsFilter`
// has nothing to drop. The changed flag is not touched.
// Errors carry " cDocument.VerifyReportsData() ".
void VerifyReportsData(const xml::Document& document, cBusinessProcess& process);

}  // namespace VireoStudio
