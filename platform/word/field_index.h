#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "word/part_xml.h"

// The fields of a document body in document order (a field before the fields nested in it),
// each with a stable id that survives changes elsewhere in the body.
namespace word {

struct FieldRec {
  uint64_t id = 0;
  bool simple = false;            // a w:fldSimple element rather than fldChar runs
  xmlNodePtr begin = nullptr;     // the w:fldSimple, or the run holding the "begin" fldChar
  xmlNodePtr separate = nullptr;  // the run holding the "separate" fldChar (null when none)
  xmlNodePtr end = nullptr;       // the run holding the "end" fldChar (complex fields)
  std::string code;               // the joined instruction text
  bool alive = true;
};

class FieldIndex {
 public:
  // Reads the fields below `body`. Each fldChar is first given a run of its own (the run it
  // shared is split, keeping its properties), so that a field's parts are whole runs.
  void Scan(xmlNodePtr body);
  // Marks the index for a new scan of the same body before its next use.
  void Invalidate() { stale_ = true; }

  // The live fields in document order.
  std::vector<const FieldRec*> Live();
  // The live field with `id`, or null.
  FieldRec* Find(uint64_t id);
  // Drops every field that starts inside `subtree`, which is about to be freed.
  void Forget(xmlNodePtr subtree);
  // Points the field `id` at another start node (a simple field turned into fldChar runs).
  void Rebind(FieldRec& rec, xmlNodePtr newBegin);

 private:
  struct Open {
    size_t index;
    bool inResult;
  };
  // Reads the fields below `top` in document order.
  void Walk(xmlNodePtr top, std::vector<Open>& open);
  void VisitRun(xmlNodePtr run, std::vector<Open>& open);
  void OnFldChar(xmlNodePtr run, const std::string& kind, std::vector<Open>& open);
  void AddResultText(const std::string& text, const std::vector<Open>& open);
  size_t Start(xmlNodePtr begin, bool simple, std::string code);
  void Refresh();

  xmlNodePtr body_ = nullptr;
  bool stale_ = false;
  uint64_t nextId_ = 1;
  std::vector<FieldRec> recs_;
  std::unordered_map<uint64_t, size_t> byId_;
  std::unordered_map<xmlNodePtr, uint64_t> idOfStart_;
};

}  // namespace word
