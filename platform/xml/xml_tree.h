#pragma once

#include <libxml/tree.h>

#include <functional>
#include <string>
#include <string_view>

#include "xml.h"

// The XML layer's rules for libraries that work on bare libxml2 trees of their own (the .docx
// layer): the same parser limits as Document::loadXML (no document type declaration, so no
// entity; nothing loaded from outside, no network; no nesting deeper than kMaxNestingDepth; no
// text longer than kMaxTextLength), the same writer that holds no length in an int, and walks
// and copies that take no stack in proportion to a tree's depth.
namespace xml::tree {

// Parses `text`, keeping every text node (blanks too). On failure returns null and fills
// `error` as Document::parseError tells a failed load; `url` names the text in it. With a
// budget, the tree is built only as far as the budget goes (parse_budget.h): a text that would
// take more is refused with kRefusedCost, and what a failed parse took is given back.
xmlDocPtr Parse(std::string_view text, const std::string& url, ParseError& error,
                ParseBudget* budget = nullptr);

// The document's markup with its declaration, as UTF-8.
std::string Serialise(xmlDocPtr doc);

// The length of `text` for a libxml2 call that takes an int; raises the overflow error (6) for
// a text longer than kMaxTextLength.
int TextLength(std::string_view text);

// The node after `n` in document order when `n`'s subtree is passed over, staying below `top`
// (null when the walk of `top` is done).
xmlNodePtr NextAfter(xmlNodePtr n, const xmlNode* top);
// The node after `n` in document order, children first, staying below `top`.
xmlNodePtr NextBelow(xmlNodePtr n, const xmlNode* top);

// Calls `visit` for `root` and every element below it, in document order. `visit` may change
// attributes but not the tree's shape.
void ForEachElement(xmlNodePtr root, const std::function<void(xmlNodePtr)>& visit);

// A deep copy of `node` for the document `doc`, attached to no tree, made as xmlDocCopyNode
// makes it (namespaces found in the copy or declared on its top) without recursion.
xmlNodePtr CopyTree(const xmlNode* node, xmlDocPtr doc);

}  // namespace xml::tree
