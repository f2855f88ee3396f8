#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "word/zip_package.h"
#include "xml/xml.h"

namespace docs {

// The documentation generator ("VireoDocBuilder.Engine"): fills the templates of one
// documentation language and style with the function modules of the documentation folder and
// writes the process's Word document. Each call works on a private copy of the process
// document, a fresh script host and a fresh filler; only the written document survives it.
class Engine {
 public:
  // Writes the documentation of the process document `pXmlBusinessProcess` to
  // `pPathDocToSave`. `pPathDocumentation` is the documentation folder (a full path),
  // `pPathTemplates` "language/style" ("\" accepted), `pReportId` the report filter whose order
  // and selection apply. A failure is raised and leaves no output (an earlier file stays); a
  // template that cannot be read is such a failure, its message naming the file.
  void GenerateDocumentations(const std::string& pXmlBusinessProcess, const std::string& pPathDocToSave,
                              const std::string& pPathDocumentation,
                              const std::string& pBusinessProcessLanguageId,
                              const std::string& pPathTemplates, int32_t pReportId);

  // The most a template may hold (each part, all parts) before it is refused; the defaults of
  // PackageLimits unless set.
  void SetTemplateLimits(const word::PackageLimits& limits) { limits_ = limits; }

  // What the last call has to tell the user (modules that were not run), in order.
  const std::vector<std::string>& Notices() const { return notices_; }

  // Puts the nets and entities of the process document, and the model elements behind the
  // entities, into the order of the report filter `pReportId` (ascending Order, ties kept).
  static xml::Document OrderEntities(xml::Document pDocument, int32_t pReportId);

 private:
  std::vector<std::string> notices_;
  word::PackageLimits limits_;
};

}  // namespace docs
