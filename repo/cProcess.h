#pragma once

#include <cstdint>
#include <memory>

#include "answer_view.h"

class cVersions;

// A read-only view of one process of a process answer: its `Process` element, held live, and
// one version list over its `Versions` child.
class cProcess : public repo::AnswerView {
 public:
  // The number of `PngId`.
  int32_t GetPngId() const;
  // The version list made by the last SetProcessXML: the same object on every call.
  std::shared_ptr<cVersions> GetVersions() const { return mVersions; }
  // Holds the element and makes a new version list over its `Versions` child (none when the
  // process has no versions, so that list fails every read with 91).
  void SetProcessXML(const xml::Node& pProcessXML);

 private:
  // The process number and the numbers of its versions.
  void checkNumbers() const override;
  std::shared_ptr<cVersions> mVersions;
};
