#include "Generator.h"

#include <utility>

#include "Encode.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/location.h"
#include "kit/ScriptText.h"
#include "kit/XmlFncs.h"
#include "xml/xml.h"

namespace VireoRoster {
namespace {

// The profile list sealed with the deployment key the run-time engine opens it with.
std::string Sealed(const std::string& keyFile, const std::string& profiles) {
  if (keyFile.empty())
    throw com::ComError(com::kFileNotFound,
                        "No deployment key file is set (Paths/DeploymentKey in the settings). The "
                        "profiles of an organisation-chart script are sealed with the key the "
                        "run-time engine shares, so no script was made.");
  return Encode(keyFile).Encrypt(profiles);
}

}  // namespace

Generator::Generator(std::string pPathData, std::string pDeploymentKeyFile)
    : Generator(std::move(pPathData), [keyFile = std::move(pDeploymentKeyFile)](const std::string& profiles) {
        return Sealed(keyFile, profiles);
      }) {}

Generator::Generator(std::string pPathData, Sealer pSeal)
    : pathData_(std::move(pPathData)), seal_(std::move(pSeal)) {}

std::string Generator::GetOrgChartScript(const std::string& pProfiles, bool pSendMail) const {
  return com::WithLocation(" Generator.GetOrgChartScript() ", [&] {
    xml::Document dom;
    if (!dom.load(cCustomize().GetValidPath(pathData_ + "\\VireoRosterTemplate.xml")))
      throw com::ComError(com::kFileNotFound, "The script template VireoRosterTemplate.xml cannot be read.");
    const std::string profiles = seal_(pProfiles);
    const std::string code = kit::XmlFncs::xmlNodeValueGet(dom.documentElement(), "Code");
    return kit::ScriptText::Fill(
        code, {{"||ReplacePerfiles||", profiles}, {"||ReplaceSendMail||", pSendMail ? "1" : "0"}});
  });
}

}  // namespace VireoRoster
