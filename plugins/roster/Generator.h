#pragma once

#include <functional>
#include <string>

namespace VireoRoster {

// Makes the lookup script of an organisation-chart dispatcher: the `Code` of the template
// `VireoRosterTemplate.xml` in the plug-in's data folder, its "||ReplacePerfiles||" filled
// with the ticked chain of profiles sealed by the encoder with the deployment key (which the
// run-time engine shares) and its "||ReplaceSendMail||" with "1" or "0". Both placeholders are
// filled in one pass, so the sealed list is never searched for a placeholder. Nothing is kept
// between calls: each call reads the template anew.
class Generator {
 public:
  // `pPathData` is the plug-in's data folder as the host gave it; `pDeploymentKeyFile` the key
  // file the settings name ("" when none is set, and then no script is made).
  Generator(std::string pPathData, std::string pDeploymentKeyFile);
  // The same with the sealing routine given, as a test gives one it watches.
  using Sealer = std::function<std::string(const std::string&)>;
  Generator(std::string pPathData, Sealer pSeal);

  // The script; "" for a template without `Code`. `pProfiles` is the XML text of the ticked
  // profiles and is sealed whatever the template holds. Any failure raises with
  // " Generator.GetOrgChartScript() " added to its source, and no script is returned.
  std::string GetOrgChartScript(const std::string& pProfiles, bool pSendMail) const;

 private:
  std::string pathData_;
  Sealer seal_;
};

}  // namespace VireoRoster
