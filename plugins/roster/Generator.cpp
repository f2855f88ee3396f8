#include "Generator.h"

#include <utility>

#include "cCustomize.h"
#include "com/com_error.h"
#include "com/location.h"
#include "kit/ScriptText.h"
#include "kit/XmlFncs.h"
#include "xml/xml.h"

namespace VireoRoster {

Generator::Generator(std::string pPathData, std::string pDeploymentKeyFile)
    : Generator(std::move(pPathData), [keyFile = std::move(pDeploymentKeyFile)](const std::string& profiles) {
        return kit::ScriptText::Sealed(keyFile, profiles, "The list of profiles");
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
