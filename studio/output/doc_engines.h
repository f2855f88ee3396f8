#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The two Word documentation components the designer creates by name at the moment of use and
// releases right after the call: the generator ("VireoDocBuilder.Engine") and the style wizard
// ("VireoDocStyler.Engine"). A name resolves only to the factory the program registered for it;
// until one is registered, creation fails with 429 (can't create object) naming the component.
namespace VireoStudio {

inline constexpr const char* kDocBuilderName = "VireoDocBuilder.Engine";
inline constexpr const char* kDocStylerName = "VireoDocStyler.Engine";

// The generator of a process document's Word documentation.
class DocBuilderEngine {
 public:
  virtual ~DocBuilderEngine() = default;
  // Writes the Word document of the process document (its whole XML text) into
  // `pPathDocToSave`, in the language `pBusinessProcessLanguageId`, from the templates of the
  // documentation folder `pPathDocumentation` named by `pPathTemplates` ("<template language>/
  // <style>"), restricted by the report filter `pReportId`. Returns when the file is written;
  // a failure is raised.
  virtual void GenerateDocumentations(const std::string& pXmlBusinessProcess,
                                      const std::string& pPathDocToSave,
                                      const std::string& pPathDocumentation,
                                      const std::string& pBusinessProcessLanguageId,
                                      const std::string& pPathTemplates, int32_t pReportId) = 0;
};

// The wizard in which the user adds and changes template languages and styles on disk.
class DocStylerEngine {
 public:
  virtual ~DocStylerEngine() = default;
  // Shows the wizard and returns once it has been closed.
  virtual void InitWizard() = 0;
};

using DocBuilderFactory = std::function<std::unique_ptr<DocBuilderEngine>()>;
using DocStylerFactory = std::function<std::unique_ptr<DocStylerEngine>()>;

// Makes `pFactory` what the component's name creates; an empty factory leaves the name
// unresolved. Returns the factory registered before, so that a test can put it back.
DocBuilderFactory RegisterDocBuilder(DocBuilderFactory pFactory);
DocStylerFactory RegisterDocStyler(DocStylerFactory pFactory);

// A new component of that name; raises 429 naming it when no factory is registered or the
// factory makes none.
std::unique_ptr<DocBuilderEngine> CreateDocBuilder();
std::unique_ptr<DocStylerEngine> CreateDocStyler();

}  // namespace VireoStudio
