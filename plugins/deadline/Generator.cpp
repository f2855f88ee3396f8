#include "Generator.h"

#include <utility>

#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "kit/ScriptText.h"
#include "kit/XmlFncs.h"
#include "xml/xml.h"

namespace VireoDeadline {
namespace {

// The run-time read of the attribute `id` of the current transaction.
std::string AttributeCall(const char* field, const std::string& id) {
  return "objKorvanOvireo.AttributeGetValue(TrxId,\"" + kit::ScriptText::Literal(field, id) + "\")";
}

// The document `name` of the data folder, or an error naming it.
void LoadData(xml::Document& dom, const std::string& pathData, const std::string& name) {
  if (!dom.load(cCustomize().GetValidPath(pathData + "\\" + name)))
    throw com::ComError(
        com::kFileNotFound,
        "The file " + name + " of the due-date dispatcher cannot be read: " + dom.parseError().reason);
}

}  // namespace

Generator::Generator(std::string pPathData, std::string pDeploymentKeyFile)
    : Generator(std::move(pPathData), [keyFile = std::move(pDeploymentKeyFile)](const std::string& command) {
        return kit::ScriptText::Sealed(keyFile, command, "The command document");
      }) {}

Generator::Generator(std::string pPathData, Sealer pSeal)
    : pathData_(std::move(pPathData)), seal_(std::move(pSeal)) {}

std::string Generator::GetDueDynamicScript(const std::string& pAttributeValue, bool pUnitTimeIsFixed,
                                           int32_t pUnitTimeFixed,
                                           const std::string& pUnitTimeAttribute) const {
  return com::WithLocation(" Generator.GetDueDynamicScript() ", [&] {
    xml::Document dom;
    LoadData(dom, pathData_, "VireoDeadlineTemplate.xml");
    const std::string code = kit::XmlFncs::xmlNodeValueGet(dom.documentElement(), "Code");
    std::string attributeValue = AttributeCall("the attribute with the due value", pAttributeValue);
    std::string unitTimeAttribute =
        com::Trim(pUnitTimeAttribute).empty()
            ? std::string("0")
            : AttributeCall("the attribute with the unit of time", pUnitTimeAttribute);
    std::string command = seal_(CommandDocument());
    return kit::ScriptText::Fill(code, {{"||ReplaceAttributeValue||", std::move(attributeValue)},
                                        {"||ReplaceUnitTimeIsFixed||", pUnitTimeIsFixed ? "1" : "0"},
                                        {"||ReplaceUnitTimeFixedValue||", com::ToText(pUnitTimeFixed)},
                                        {"||ReplaceUnitTimeAttribute||", std::move(unitTimeAttribute)},
                                        {"||ReplaceXMLCommand||", std::move(command)}});
  });
}

// The XML text of the command document's root element, without a declaration.
std::string Generator::CommandDocument() const {
  xml::Document dom;
  LoadData(dom, pathData_, "DspCommand.xml");
  return dom.documentElement().xml();
}

}  // namespace VireoDeadline
