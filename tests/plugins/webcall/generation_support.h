#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/XmlFncs.h"
#include "script_code_maker.h"
#include "xml/xml.h"

// What the script-generation tests share: a fresh definition and the recording of a parameter.
namespace webcalltest {

// A fresh definition's `Script` element with its skeleton at the defaults.
inline constexpr const char* kSkeleton =
    "<Script><Language/><EvalCode/><Definition>"
    "<WebService><Path/><Wsdl/><LoadFromPath>0</LoadFromPath><ClassName/><ServiceName/><ACE>0</ACE></"
    "WebService>"
    "<Method><Name/><Parameters/><Return><Type/><AtrId/><DefValue/></Return></Method>"
    "<Proxy><UseProxy>0</UseProxy><UseSSL>0</UseSSL><Server/><Port/><User/><Password/><Timeout>0</Timeout></"
    "Proxy>"
    "</Definition></Script>";

// Records a parameter under `parameters` with the piece `with` makes for it, as the builder does.
inline void AddParameter(const xml::Node& parameters, const VireoWebCall::ScriptCodeMaker& with,
                         const std::string& name, const std::string& type, const std::string& atrId,
                         const std::string& defValue) {
  using kit::XmlFncs::Data;
  using kit::XmlFncs::xmlMakeAndAddElement;
  const std::string code = with.ParamEvalCodeMake(name, type, atrId, defValue);
  const xml::Node parameter = xmlMakeAndAddElement(parameters, "Parameter", "", Data::Text);
  for (const auto& [child, value] : std::vector<std::pair<std::string, std::string>>{
           {"Name", name}, {"Type", type}, {"AtrId", atrId}, {"DefValue", defValue}, {"EvalCode", code}})
    xmlMakeAndAddElement(parameter, child, value, Data::Text);
}

}  // namespace webcalltest
