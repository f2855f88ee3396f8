#pragma once

#include <cstdint>
#include <memory>

#include "answer_view.h"

class cVersion;

// A read-only view of the versions of one process: its `Versions` element, held live. A
// version is looked up by the literal text of its `VersionId`, so only the plain decimal form
// of the number matches ("07" is not version 7).
class cVersions : public repo::AnswerView {
 public:
  // A new view over the first `Version` whose `VersionId` is the decimal text of the number;
  // none when no version has it.
  std::shared_ptr<cVersion> GetVersion(int32_t pVersionId) const;
  // That `Version` element itself (the live node), or a null node.
  xml::Node GetVersionAsXML(int32_t pVersionId) const;
  // One new view for each `Version` child, in document order.
  model::Collection<cVersion> GetVersionsAsCollection() const;
  // Holds the `Versions` element, or none.
  void SetVersionsXML(const xml::Node& pVersionsXML) { bind(pVersionsXML); }

 private:
  // The numbers of every version.
  void checkNumbers() const override;
  xml::Node versionNode(int32_t pVersionId) const;
};
