#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "word/part_xml.h"
#include "word/zip_package.h"
#include "xml/parse_budget.h"

// The parts of an opened .docx: the zip package, the main document part found through the
// package relationships, and the XML parts parsed on first use. Only parts marked as changed
// are serialised again; every other entry is copied as stored. The parts are parsed under a
// budget of memory, shared with other packages or their own, which gets back what they took once
// the package goes.
namespace word {

class PackageParts {
 public:
  // Reads the package in `bytes` (from `path`) and finds its main document part; raises 75 naming
  // `path` when it is not a zip, goes over `limits`, has no main document part, or when a
  // relationship of the package or of its main part leads to a part it does not hold. Its parts
  // are parsed under `budget`, or under one of their own of `limits.memoryBytes` without one.
  PackageParts(std::string bytes, const std::string& path, const PackageLimits& limits = {},
               std::shared_ptr<xml::ParseBudget> budget = {});
  PackageParts(const PackageParts&) = delete;
  PackageParts& operator=(const PackageParts&) = delete;

  const std::string& mainPart() const { return main_; }
  ZipPackage& zip() { return zip_; }
  const ZipPackage& zip() const { return zip_; }

  bool Has(const std::string& name) const { return zip_.Has(name); }
  // The parsed part, parsed on first use; raises 75 when absent or malformed, or when the
  // budget has too little left for it.
  xmlDocPtr Xml(const std::string& name) const;
  // What the part took of the budget when it was parsed; 0 for a part not parsed.
  uint64_t ParsedCost(const std::string& name) const;
  // Takes `bytes` of the budget for nodes that `source` (a package added into this one) brings,
  // until this package goes; raises 75 naming `source` when the budget has too little left.
  void TakeForCopy(uint64_t bytes, const std::string& source);
  const std::string& path() const { return path_; }
  // The parsed part, marked as changed so that it is written on save.
  xmlDocPtr Edit(const std::string& name);
  // Adds a new XML part, marked as changed.
  xmlDocPtr Create(const std::string& name, XmlDoc doc);

  // The relationships part of `part`, created empty when absent, marked as changed.
  xmlDocPtr EditRels(const std::string& part);
  // The relationships part of `part` for reading (null when absent).
  xmlDocPtr RelsOrNull(const std::string& part) const;

  // The part that the main part's relationship of type `typeTail` leads to ("" when none).
  std::string RelatedPart(const std::string& typeTail) const;
  // The part that the main part's relationship of type `typeTail` leads to, created with the
  // root `rootXml`, its relationship and its content type when the package lacks it.
  std::string EnsureRelatedPart(const std::string& typeTail, const std::string& partName,
                                const std::string& contentType, const std::string& rootXml);

  // A drawing id (wp:docPr) above every one the main part held when first asked and every one
  // given out since: drawings added to the part take ids from here, found without walking the
  // part again.
  long NextDrawingId();

  // Serialises the changed parts into the zip and returns the package's bytes.
  std::string Write();

 private:
  std::string FindMainPart() const;
  // Raises 75 when an internal relationship of `part` leads to no part of the package.
  void RequireTargets(const std::string& part) const;

  // What a package took of its budget (its parts parsed, the copies added into it), given back
  // when the package goes, also when reading it failed.
  struct Taken {
    std::shared_ptr<xml::ParseBudget> budget;
    uint64_t bytes = 0;
    ~Taken() { budget->GiveBack(bytes); }
  };

  std::string path_;
  mutable Taken taken_;
  mutable std::map<std::string, uint64_t> costs_;
  ZipPackage zip_;
  std::string main_;
  mutable std::map<std::string, XmlDoc> parsed_;
  std::set<std::string> changed_;
  long highestDrawingId_ = -1;  // -1 until the main part was read for it
};

}  // namespace word
