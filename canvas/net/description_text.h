#pragma once

#include <string>

#include "xml/xml.h"

// The multi-language description block of an entity or a link (`Properties/Description`): one
// `Languages/Language` entry per language, each with `LanguageId`, `Default` and `Description`.
// Entries are found by their `LanguageId` as a whole literal value; the shown entry is the first
// whose `Default` is "1".
namespace VireoCanvas {

// The text of the owner's shown entry, unchanged; raises 91 when no entry is the default.
std::string DefaultDescriptionText(const xml::Node& owner);

// The text of a description block's default entry (`Languages/Language` whose `Default` is
// "1"), unchanged; raises 91 when the block has none.
std::string BlockDefaultText(const xml::Node& textBlock);

// Whether a description block holds no `Languages/Language` entry at all, as a condition made
// from the shipped template does: it has no text in any language.
bool BlockIsEmpty(const xml::Node& textBlock);

// Merges the block `textBlock` (an element with `Languages/Language` entries) into the owner's:
// every entry of the owner stops being the default; each incoming language updates the owner's
// entry of that id (its text, and its `Default` when the incoming one is 1) or is appended as a
// copy. Returns the block's default text trimmed. A block without a default entry is refused
// with 91 before anything is changed.
std::string MergeDescription(const xml::Node& owner, const xml::Node& textBlock);

// Fits the owner's block to the languages of a document (`docLangs`, its `Languages` list), for
// an entity or a link copied from another document: the entries of languages the list lacks go,
// each language of the list the block lacks gets an empty entry, and the entries kept stay as
// they are, in their order. The shown entry stays shown when its language is kept; otherwise the
// entry of the document's default language is shown, with the text shown before when it holds
// none. A list without languages leaves the block as it is.
void FitDescription(const xml::Node& owner, const xml::Node& docLangs);

}  // namespace VireoCanvas
