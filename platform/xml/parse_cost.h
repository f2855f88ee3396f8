#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <string>

// What the nodes a parse builds take in memory, as the parser's callbacks see them: the figures a
// parse under a ParseBudget counts. Each structure and each string is counted as the allocator
// hands it out (its size with the allocator's header, rounded up to its granule, never less
// than its least block). Names kept once in a document's dictionary cost nothing per node; a
// parse without a dictionary pays for each copy. Only the layer's own sources include this.
namespace xml::detail {

// An element with its attributes and namespace declarations, as the parser's start-element
// callback hands them over (`namespaces` as prefix and URI pairs, `attributes` as five pointers
// each: name, prefix, URI, value start, value end).
uint64_t ElementCost(const xmlChar* localName, int namespaceCount, const xmlChar** namespaces,
                     int attributeCount, const xmlChar** attributes, bool ownNames);
// `length` more bytes of text, in a new node unless they join the text node before them.
uint64_t TextCost(uint64_t length, bool newNode);
// A comment, a CDATA section or an entity reference holding `length` bytes.
uint64_t LeafCost(uint64_t length);
// A processing instruction, whose target is copied into it whatever the dictionary holds.
uint64_t InstructionCost(uint64_t targetLength, uint64_t dataLength);

// The refusal of a parse that would pass its budget's limit of `limit` bytes.
std::string OverBudgetReason(uint64_t limit);

}  // namespace xml::detail
