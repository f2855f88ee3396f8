#pragma once

#include <vector>

#include "word/field_index.h"

// Changes to one field of a body: its result emptied and refilled, or the field taken out
// keeping its result. Every node freed on the way is first dropped from the index.
namespace word {

// Empties the field's result and returns the run after which new result content goes (the
// "separate" run). A simple field is first turned into fldChar runs, and a field without a
// result gets a separator, so every field takes runs, paragraphs and tables alike.
xmlNodePtr ClearResult(FieldIndex& index, FieldRec& rec);

// Readies the field for content added after its current result and returns the empty run to
// add it after (through InsertContent); DropAnchor removes that run afterwards.
xmlNodePtr AppendAnchor(FieldIndex& index, FieldRec& rec);
void DropAnchor(xmlNodePtr anchor);

// The run properties the field's result shows (those of its first result run, else of the
// field's first run); null when it has none.
xmlNodePtr ResultRunProperties(const FieldRec& rec);

// Puts `blocks` (w:p and w:tbl elements of the body's document, unlinked) after `separate`:
// one paragraph gives its runs to the field's paragraph; more blocks, or a table, split that
// paragraph after `separate` and stand between its halves.
void InsertContent(xmlNodePtr separate, const std::vector<xmlNodePtr>& blocks);

// Takes the field out, its code and field characters removed, its result left in place.
void RemoveField(FieldIndex& index, FieldRec& rec);

}  // namespace word
