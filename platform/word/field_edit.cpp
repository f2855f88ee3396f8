/*
 * Edits one field inside the libxml2 tree of a body, keeping the FieldIndex in step with the nodes
 * it frees. Simple fields are rewritten as fldChar runs before their result is changed, so the
 * code that clears and fills a result handles a single shape. A refill takes two steps:
 * ClearResult or AppendAnchor returns a run, then InsertContent puts blocks behind it. Nodes that
 * survive are moved, not copied, so the pointers held in a FieldRec stay valid.
 */
#include "word/field_edit.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace word {

namespace {

// Matches element names by their ending, such as "pPr" or "tcPr"; a bare "Pr" is too short to
// count.
bool IsProperties(xmlNodePtr n) {
  size_t len = std::strlen(reinterpret_cast<const char*>(n->name));
  return n->type == XML_ELEMENT_NODE && len > 2 &&
         std::strcmp(reinterpret_cast<const char*>(n->name) + len - 2, "Pr") == 0;
}

// The index is keyed by node address, so an entry left behind could match a new node that the
// allocator puts at the same address. Forget walks the subtree and must run before it is freed.
void Free(FieldIndex& index, xmlNodePtr n) {
  if (n->type == XML_ELEMENT_NODE) {
    index.Forget(n);
  }
  RemoveNode(n);
}

void MergeParagraphs(FieldIndex& index, xmlNodePtr into, xmlNodePtr from) {
  for (xmlNodePtr c = from->children; c;) {
    xmlNodePtr next = c->next;
    // The second paragraph's pPr stays behind and is freed with it, so the joined paragraph keeps
    // the look of the first.
    if (!IsW(c, "pPr")) {
      xmlUnlinkNode(c);
      KeepNamespaces(xmlAddChild(into, c));
    }
    c = next;
  }
  Free(index, from);
}

// Removes every node that stands strictly between `a` and `b` in document order; when that
// joins two paragraphs, the second one's runs move into the first.
void RemoveBetween(FieldIndex& index, xmlNodePtr a, xmlNodePtr b) {
  // `a` must come before `b`, and neither may contain the other. The climb ends at `sa` and `sb`,
  // the siblings that hold them. With `a` in paragraph 1 and `b` in paragraph 3, these are the two
  // paragraphs: the tail of 1, paragraph 2 and the head of 3 are freed, then the rest of 3 joins
  // 1.
  std::unordered_set<xmlNodePtr> upA;
  for (xmlNodePtr n = a; n; n = n->parent) {
    upA.insert(n);
  }
  xmlNodePtr sb = b;
  while (sb->parent && !upA.count(sb->parent)) {
    sb = sb->parent;
  }
  xmlNodePtr sa = a;
  while (sa->parent != sb->parent) {
    sa = sa->parent;
  }
  for (xmlNodePtr n = a; n != sa; n = n->parent) {
    while (n->next) {
      Free(index, n->next);
    }
  }
  for (xmlNodePtr n = b; n != sb; n = n->parent) {
    for (xmlNodePtr p = n->prev; p;) {
      xmlNodePtr prev = p->prev;
      // Properties in front of `b` belong to a container that stays, such as a cell's tcPr, so
      // they are kept.
      if (!IsProperties(p)) {
        Free(index, p);
      }
      p = prev;
    }
  }
  while (sa->next && sa->next != sb) {
    Free(index, sa->next);
  }
  if (IsW(sa, "p") && IsW(sb, "p")) {
    MergeParagraphs(index, sa, sb);
  }
}

// Copies `rPr`, so one original can serve several runs. The new run is unlinked until the caller
// places it.
xmlNodePtr FldCharRun(xmlDocPtr doc, xmlNodePtr rPr, const char* kind) {
  xmlNodePtr run = NewW(doc, "r");
  if (rPr) {
    xmlAddChild(run, xml::tree::CopyTree(rPr, doc));
  }
  xmlNodePtr mark = NewW(doc, "fldChar");
  SetWAttr(mark, "fldCharType", kind);
  xmlAddChild(run, mark);
  return run;
}

// Replaces a w:fldSimple by begin, instruction, separate and end runs around its result.
void ToComplex(FieldIndex& index, FieldRec& rec) {
  xmlNodePtr simple = rec.begin;
  xmlDocPtr doc = simple->doc;
  // `rPr` points into the field's own content, which is moved and not freed, so it is still valid
  // when the end run is built.
  xmlNodePtr rPr = ResultRunProperties(rec);
  xmlNodePtr begin = xmlAddPrevSibling(simple, FldCharRun(doc, rPr, "begin"));
  xmlNodePtr instrRun = xmlAddPrevSibling(simple, FldCharRun(doc, rPr, "begin"));
  xmlNodePtr instr = NewW(doc, "instrText");
  SetText(instr, rec.code);
  // Without this, the spaces around an instruction such as " MERGEFIELD Name " could be dropped on
  // reading.
  xmlNodeSetSpacePreserve(instr, 1);
  xmlNodePtr mark = FirstW(instrRun, "fldChar");
  xmlReplaceNode(mark, instr);
  xmlFreeNode(mark);
  rec.separate = xmlAddPrevSibling(simple, FldCharRun(doc, rPr, "separate"));
  for (xmlNodePtr c = simple->children; c;) {
    xmlNodePtr next = c->next;
    xmlUnlinkNode(c);
    KeepNamespaces(xmlAddPrevSibling(simple, c));
    c = next;
  }
  rec.end = xmlAddPrevSibling(simple, FldCharRun(doc, rPr, "end"));
  // Rebind must come before the element is removed: it erases the old address from the index while
  // the record keeps its id and stays alive.
  index.Rebind(rec, begin);
  RemoveNode(simple);
}

xmlNodePtr ParagraphOf(xmlNodePtr n) {
  while (n && !IsW(n, "p")) {
    n = n->parent;
  }
  return n;
}

}  // namespace

xmlNodePtr ResultRunProperties(const FieldRec& rec) {
  // For a complex field just the node directly after the separator is looked at. If that is no
  // run, is the end run or has no rPr, the begin run's properties are used.
  xmlNodePtr first = rec.simple ? FirstW(rec.begin, "r") : rec.separate ? rec.separate->next : nullptr;
  if (first && IsW(first, "r") && (rec.simple || first != rec.end)) {
    if (xmlNodePtr rPr = FirstW(first, "rPr")) {
      return rPr;
    }
  }
  return rec.simple ? nullptr : FirstW(rec.begin, "rPr");
}

xmlNodePtr ClearResult(FieldIndex& index, FieldRec& rec) {
  if (rec.simple) {
    ToComplex(index, rec);
  }
  if (!rec.separate) {
    // Placed right before the end run, the new separator leaves everything earlier as code and
    // gives an empty result.
    rec.separate = xmlAddPrevSibling(rec.end, FldCharRun(rec.end->doc, FirstW(rec.begin, "rPr"), "separate"));
  }
  RemoveBetween(index, rec.separate, rec.end);
  return rec.separate;
}

xmlNodePtr AppendAnchor(FieldIndex& index, FieldRec& rec) {
  if (rec.simple) {
    ToComplex(index, rec);
  }
  if (!rec.separate) {
    rec.separate = xmlAddPrevSibling(rec.end, FldCharRun(rec.end->doc, FirstW(rec.begin, "rPr"), "separate"));
  }
  // The anchor sits just before the end run, so content put after it follows the whole current
  // result and still lies inside the field.
  return xmlAddPrevSibling(rec.end, NewW(rec.end->doc, "r"));
}

void DropAnchor(xmlNodePtr anchor) { RemoveNode(anchor); }

void InsertContent(xmlNodePtr separate, const std::vector<xmlNodePtr>& blocks) {
  xmlNodePtr paragraph = ParagraphOf(separate);
  if ((blocks.size() == 1 && IsW(blocks.front(), "p")) || !paragraph) {
    xmlNodePtr at = separate;
    for (xmlNodePtr block : blocks) {
      for (xmlNodePtr c = block->children; c;) {
        xmlNodePtr next = c->next;
        if (!IsW(c, "pPr")) {
          xmlUnlinkNode(c);
          // libxml2 may join adjacent text nodes and free the one passed in, so the loop goes on
          // from the returned node.
          at = xmlAddNextSibling(at, c);
          KeepNamespaces(at);
        }
        c = next;
      }
      xmlFreeNode(block);
    }
    return;
  }
  xmlNodePtr top = separate;
  while (top->parent != paragraph) {
    top = top->parent;
  }
  // Mode 2 copies the element with its attributes but no children. With blocks A and B, a
  // paragraph [separate, end, x] becomes [separate], A, B, [end, x].
  xmlNodePtr rest = xmlAddNextSibling(paragraph, xmlDocCopyNode(paragraph, paragraph->doc, 2));
  if (xmlNodePtr pPr = FirstW(paragraph, "pPr")) {
    xmlAddChild(rest, xml::tree::CopyTree(pPr, paragraph->doc));
  }
  while (top->next) {
    xmlNodePtr moved = top->next;
    xmlUnlinkNode(moved);
    xmlAddChild(rest, moved);
  }
  xmlNodePtr at = paragraph;
  for (xmlNodePtr block : blocks) {
    at = xmlAddNextSibling(at, block);
    KeepNamespaces(at);
  }
}

void RemoveField(FieldIndex& index, FieldRec& rec) {
  if (rec.simple) {
    for (xmlNodePtr c = rec.begin->children; c;) {
      xmlNodePtr next = c->next;
      xmlUnlinkNode(c);
      KeepNamespaces(xmlAddPrevSibling(rec.begin, c));
      c = next;
    }
    Free(index, rec.begin);
    return;
  }
  xmlNodePtr codeEnd = rec.separate ? rec.separate : rec.end;
  // Both markers must still be in the tree here, as they bound the code to remove. Without a
  // separator all of the field up to its end is code, so nothing remains.
  RemoveBetween(index, rec.begin, codeEnd);
  if (rec.separate) {
    Free(index, rec.separate);
  }
  Free(index, rec.end);
  Free(index, rec.begin);
}

}  // namespace word
