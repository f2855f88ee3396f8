#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace VireoDeadline {

// Makes the script of a due-date dispatcher: the `Code` of the template
// `VireoDeadlineTemplate.xml` in the plug-in's data folder with its placeholders filled: the
// run-time reads of the two attributes (each id written as a VBScript string), the fixed-unit
// switch, the unit's code, and the command document `DspCommand.xml` sealed by the encoder with
// the deployment key the run-time engine shares. All placeholders are filled in one pass, so no
// inserted text is searched for a placeholder. Nothing is kept between calls.
class Generator {
 public:
  // `pPathData` is the plug-in's data folder as the host gave it; `pDeploymentKeyFile` the key
  // file the settings name ("" when none is set, and then no script is made).
  Generator(std::string pPathData, std::string pDeploymentKeyFile);
  // The same with the sealing routine given, as a test gives one it watches.
  using Sealer = std::function<std::string(const std::string&)>;
  Generator(std::string pPathData, Sealer pSeal);

  // The script; "" for a template without `Code`. A blank `pUnitTimeAttribute` reads as none
  // ("0"). An id holding a line break is refused, since a script string cannot carry one. Any
  // failure raises with " Generator.GetDueDynamicScript() " added to its source, and no script
  // is returned; when the template does not load, the command document is not read.
  std::string GetDueDynamicScript(const std::string& pAttributeValue, bool pUnitTimeIsFixed,
                                  int32_t pUnitTimeFixed, const std::string& pUnitTimeAttribute) const;

 private:
  std::string CommandDocument() const;

  std::string pathData_;
  Sealer seal_;
};

}  // namespace VireoDeadline
