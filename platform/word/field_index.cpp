#include "word/field_index.h"

namespace word {

namespace {

std::string TextOf(xmlNodePtr n) {
  xmlChar* content = xmlNodeGetContent(n);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

// A copy of `run` holding only its properties.
xmlNodePtr EmptyRunLike(xmlNodePtr run) {
  xmlNodePtr copy = xmlDocCopyNode(run, run->doc, 2);
  if (xmlNodePtr rPr = FirstW(run, "rPr")) {
    xmlAddChild(copy, xml::tree::CopyTree(rPr, run->doc));
  }
  return copy;
}

bool IsContent(xmlNodePtr n) { return n->type == XML_ELEMENT_NODE && !IsW(n, "rPr"); }

// Moves the content of `run` from `first` up to (not including) `stop` into a new run with the
// same properties, put in front of `run` or behind it.
void MoveContent(xmlNodePtr run, xmlNodePtr first, xmlNodePtr stop, bool inFront) {
  xmlNodePtr target = nullptr;
  for (xmlNodePtr c = first; c && c != stop;) {
    xmlNodePtr next = c->next;
    if (IsContent(c)) {
      target = target ? target
                      : (inFront ? xmlAddPrevSibling(run, EmptyRunLike(run))
                                 : xmlAddNextSibling(run, EmptyRunLike(run)));
      xmlUnlinkNode(c);
      xmlAddChild(target, c);
    }
    c = next;
  }
}

// Gives the fldChar `mark` a run of its own: what stands before it moves into a new run in
// front, what stands after it into a new run behind.
void Isolate(xmlNodePtr run, xmlNodePtr mark) {
  MoveContent(run, run->children, mark, true);
  MoveContent(run, mark->next, nullptr, false);
}

}  // namespace

void FieldIndex::Scan(xmlNodePtr body) {
  body_ = body;
  stale_ = false;
  recs_.clear();
  byId_.clear();
  std::unordered_map<xmlNodePtr, uint64_t> known;
  known.swap(idOfStart_);
  std::vector<Open> open;
  Walk(body, open);
  for (FieldRec& rec : recs_) {
    if (auto it = known.find(rec.begin); it != known.end()) {
      rec.id = it->second;
    } else {
      rec.id = nextId_++;
    }
    idOfStart_[rec.begin] = rec.id;
  }
  for (size_t i = 0; i < recs_.size(); ++i) {
    byId_[recs_[i].id] = i;
  }
}

void FieldIndex::Walk(xmlNodePtr top, std::vector<Open>& open) {
  // The simple fields the walk stands in; leaving one closes the field opened last, as the
  // field it holds ends there.
  std::vector<xmlNodePtr> simples;
  for (xmlNodePtr n = top->children; n;) {
    bool descend = false;
    if (n->type == XML_ELEMENT_NODE) {
      if (IsW(n, "r")) {
        VisitRun(n, open);
      } else if (IsW(n, "fldSimple")) {
        size_t index = Start(n, true, WAttr(n, "instr"));
        open.push_back({index, true});
        simples.push_back(n);
        descend = true;
      } else {
        descend = true;
      }
    }
    if (descend && n->children) {
      n = n->children;
      continue;
    }
    // The walk leaves `n` and every element above it that has nothing after it.
    for (;;) {
      if (!simples.empty() && simples.back() == n) {
        simples.pop_back();
        open.pop_back();
      }
      if (n->next || n->parent == top) {
        break;
      }
      n = n->parent;
    }
    n = n->next;
  }
}

void FieldIndex::VisitRun(xmlNodePtr run, std::vector<Open>& open) {
  for (xmlNodePtr c = run->children; c;) {
    xmlNodePtr next = c->next;
    if (IsW(c, "fldChar")) {
      Isolate(run, c);
      OnFldChar(run, WAttr(c, "fldCharType"), open);
      return;
    }
    if (IsW(c, "instrText")) {
      if (!open.empty() && !open.back().inResult) {
        recs_[open.back().index].code += TextOf(c);
      }
    } else if (IsW(c, "t")) {
      AddResultText(TextOf(c), open);
    }
    c = next;
  }
}

void FieldIndex::OnFldChar(xmlNodePtr run, const std::string& kind, std::vector<Open>& open) {
  if (kind == "begin") {
    open.push_back({Start(run, false, {}), false});
  } else if (open.empty() || recs_[open.back().index].simple) {
    return;  // a stray separator or end outside any field
  } else if (kind == "separate") {
    recs_[open.back().index].separate = run;
    open.back().inResult = true;
  } else if (kind == "end") {
    recs_[open.back().index].end = run;
    open.pop_back();
  }
}

// The result of a nested field stands in the code of the field around it, in its place.
void FieldIndex::AddResultText(const std::string& text, const std::vector<Open>& open) {
  for (size_t i = open.size(); i-- > 0;) {
    if (!open[i].inResult) {
      if (i + 1 < open.size()) {
        recs_[open[i].index].code += text;
      }
      return;
    }
  }
}

size_t FieldIndex::Start(xmlNodePtr begin, bool simple, std::string code) {
  FieldRec rec;
  rec.simple = simple;
  rec.begin = begin;
  rec.code = std::move(code);
  recs_.push_back(std::move(rec));
  return recs_.size() - 1;
}

void FieldIndex::Refresh() {
  if (stale_) {
    Scan(body_);
  }
}

std::vector<const FieldRec*> FieldIndex::Live() {
  Refresh();
  std::vector<const FieldRec*> out;
  for (const FieldRec& rec : recs_) {
    if (rec.alive && (rec.simple || rec.end)) {
      out.push_back(&rec);
    }
  }
  return out;
}

FieldRec* FieldIndex::Find(uint64_t id) {
  Refresh();
  auto it = byId_.find(id);
  if (it == byId_.end()) {
    return nullptr;
  }
  FieldRec& rec = recs_[it->second];
  return rec.alive && (rec.simple || rec.end) ? &rec : nullptr;
}

void FieldIndex::Forget(xmlNodePtr subtree) {
  xml::tree::ForEachElement(subtree, [this](xmlNodePtr n) {
    if (auto it = idOfStart_.find(n); it != idOfStart_.end()) {
      if (auto rec = byId_.find(it->second); rec != byId_.end()) {
        recs_[rec->second].alive = false;
      }
      idOfStart_.erase(it);
    }
  });
}

void FieldIndex::Rebind(FieldRec& rec, xmlNodePtr newBegin) {
  idOfStart_.erase(rec.begin);
  rec.begin = newBegin;
  rec.simple = false;
  idOfStart_[newBegin] = rec.id;
}

}  // namespace word
