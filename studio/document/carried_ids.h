#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "xml/xml.h"

class cBusinessProcess;

namespace VireoStudio {

// The ids that the model objects and nets a paste gives back take in the document pasted into:
// each keeps the id it had where it was copied from when the document uses that id for nothing,
// and takes the next id of its counter (ModelIds) where the id would collide. The model's ids
// are one scope (activities, states and sub-processes, and the ids the nets' shapes and links
// stand for), the nets' another. Asked again for an id, the same answer; Finish writes the
// counters up to the highest id given.
class CarriedIds {
 public:
  CarriedIds(const xml::Document& pDom, cBusinessProcess& pProcess);

  int32_t Model(int32_t pId);
  int32_t Net(int32_t pId);
  // The id given for `pId`, none when none was asked for.
  std::optional<int32_t> ModelOf(int32_t pId) const;
  std::optional<int32_t> NetOf(int32_t pId) const;
  void Finish() const;

 private:
  // The ids of a scope: those given, and the counter.
  struct Scope {
    std::map<int32_t, int32_t> given;
    std::set<int32_t> taken;
    int32_t last = 0;
  };
  int32_t Give(Scope& pScope, int32_t pId, bool pInUse);
  bool ModelIdInUse(int32_t pId) const;
  bool NetIdInUse(int32_t pId) const;

  xml::Document dom_;
  cBusinessProcess& process_;
  xml::Node nets_;
  Scope model_;
  Scope netScope_;
  int32_t modelCounter_;
  int32_t netCounter_;
};

}  // namespace VireoStudio
