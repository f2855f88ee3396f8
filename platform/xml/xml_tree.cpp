#include "xml_tree.h"

#include "xml_core.h"

namespace xml::tree {

namespace {

// Puts `node` last among the children of `parent` without merging it into a text before it,
// as a copy keeps its texts apart.
void LinkLast(xmlNodePtr node, xmlNodePtr parent) {
  if (!parent) {
    return;
  }
  node->parent = parent;
  node->prev = parent->last;
  if (parent->last) {
    parent->last->next = node;
  } else {
    parent->children = node;
  }
  parent->last = node;
}

// The namespace of the copy `copy` of `source`: the declaration of its prefix in scope in the
// copy, else one declared on the copy's top for the source's declaration; a namespace that the
// source's tree does not declare is found by its name in the copy or declared on the copy.
xmlNsPtr CopiedNamespace(const xmlNode* source, xmlNodePtr copy, xmlDocPtr doc) {
  const xmlChar* prefix = source->ns->prefix;
  if (xmlNsPtr found = xmlSearchNs(doc, copy, prefix)) {
    return found;
  }
  if (xmlNsPtr original = xmlSearchNs(source->doc, const_cast<xmlNodePtr>(source), prefix)) {
    xmlNodePtr top = copy;
    while (top->parent) {
      top = top->parent;
    }
    return xmlNewNs(top, original->href, original->prefix);
  }
  if (xmlNsPtr same = xmlSearchNsByHref(doc, copy, source->ns->href)) {
    return same;
  }
  return xmlNewNs(copy, source->ns->href, prefix);
}

// One node of a copy without its children, put last below `parent` (when given).
xmlNodePtr CopyOne(const xmlNode* source, xmlDocPtr doc, xmlNodePtr parent) {
  if (source->type != XML_ELEMENT_NODE) {
    // Texts, sections, comments and instructions have no children to walk.
    xmlNodePtr copy = xmlDocCopyNode(const_cast<xmlNodePtr>(source), doc, 1);
    if (!copy) {
      throw std::bad_alloc();
    }
    LinkLast(copy, parent);
    return copy;
  }
  xmlNodePtr copy = xmlNewDocNode(doc, nullptr, source->name, nullptr);
  if (!copy) {
    throw std::bad_alloc();
  }
  copy->line = source->line;
  LinkLast(copy, parent);
  if (source->nsDef) {
    copy->nsDef = xmlCopyNamespaceList(source->nsDef);
  }
  if (source->ns) {
    copy->ns = CopiedNamespace(source, copy, doc);
  }
  if (source->properties) {
    copy->properties = xmlCopyPropList(copy, source->properties);
  }
  return copy;
}

}  // namespace

int TextLength(std::string_view text) { return detail::TextLength(text); }

xmlNodePtr NextAfter(xmlNodePtr n, const xmlNode* top) {
  while (n && n != top && !n->next) {
    n = n->parent;
  }
  return !n || n == top ? nullptr : n->next;
}

xmlNodePtr NextBelow(xmlNodePtr n, const xmlNode* top) {
  if (n->type == XML_ELEMENT_NODE && n->children) {
    return n->children;
  }
  return NextAfter(n, top);
}

void ForEachElement(xmlNodePtr root, const std::function<void(xmlNodePtr)>& visit) {
  for (xmlNodePtr n = root; n; n = NextBelow(n, root)) {
    if (n->type == XML_ELEMENT_NODE) {
      visit(n);
    }
  }
}

xmlNodePtr CopyTree(const xmlNode* node, xmlDocPtr doc) {
  xmlNodePtr top = CopyOne(node, doc, nullptr);
  if (node->type != XML_ELEMENT_NODE) {
    return top;
  }
  try {
    xmlNodePtr into = top;
    for (const xmlNode* s = node->children; s;) {
      xmlNodePtr copy = CopyOne(s, doc, into);
      if (s->type == XML_ELEMENT_NODE && s->children) {
        into = copy;
        s = s->children;
        continue;
      }
      while (!s->next) {
        s = s->parent;
        if (s == node) {
          return top;
        }
        into = into->parent;
      }
      s = s->next;
    }
  } catch (...) {
    xmlFreeNode(top);
    throw;
  }
  return top;
}

}  // namespace xml::tree
