#include "DspIntProcess.h"

#include "com/location.h"
#include "kit/XmlFncs.h"
#include "xml/keyed.h"

namespace {

constexpr std::string_view kBpSelectFields[] = {
    "PngId", "VersionId",    "PngDescription", "OrgId",    "UoId",  "OrgDescription",
    "UsrId", "UsrConnected", "PrfId",          "SubProId", "ActId", "ActDescription"};

}  // namespace

DspIntProcess::DspIntProcess(std::string_view pGuid) {
  com::WithLocation(" DspIntProcess.NodeValidate() ", [&] {
    root_ = dom_.createElement("DspIntProcess");
    const xml::Node connect = Add(root_, "Connect");
    for (std::string_view name : {"UsrId", "UsrPwd", "Url"}) Add(connect, name);
    Add(connect, "Connected", "0");
    const xml::Node bpSelect = Add(root_, "BpSelect");
    Add(bpSelect, "Guid", pGuid);
    for (std::string_view name : kBpSelectFields) Add(bpSelect, name, name == "UsrConnected" ? "0" : "");
    const xml::Node mapper = Add(root_, "Mapper");
    Add(mapper, "SetAttrsLaunch");
    Add(mapper, "SetAttrsReturn");
    Add(Add(root_, "DestProcessAttributes"), "Attribute");
  });
}

void DspIntProcess::ConnectSetData(const std::string& pUsrId, const std::string& pUrl) {
  const std::pair<std::string_view, std::string_view> values[] = {
      {"Connect/UsrId", pUsrId}, {"Connect/Url", pUrl}, {"Connect/Connected", "1"}};
  for (const auto& [path, value] : values)
    if (const xml::Node node = root_.selectSingleNode(path))
      kit::XmlFncs::xmlAddCDATA(node, std::string(value));
}

void DspIntProcess::SetDestProcessAttributes(const xml::Node& pAttributes) {
  if (const xml::Node old = root_.selectSingleNode("DestProcessAttributes")) root_.removeChild(old);
  const xml::Node attributes = Add(root_, "DestProcessAttributes");
  if (!pAttributes) return;
  for (const xml::Node& child : pAttributes.childNodes()) {
    if (child.nodeType() != xml::NodeType::Element) continue;
    const xml::Node atrId = child.selectSingleNode("AtrId");
    Add(attributes, "Attribute", atrId ? atrId.text() : std::string());
  }
}

void DspIntProcess::AddLaunchMapping(const std::string& pAttrIdSource, const std::string& pAttrIdDest) {
  AddMapping("Mapper/SetAttrsLaunch", pAttrIdSource, pAttrIdDest);
}

void DspIntProcess::AddReturnMapping(const std::string& pAttrIdSource, const std::string& pAttrIdDest) {
  AddMapping("Mapper/SetAttrsReturn", pAttrIdSource, pAttrIdDest);
}

xml::Node DspIntProcess::Add(const xml::Node& parent, std::string_view name, std::string_view value) {
  const xml::Node element = parent.appendChild(dom_.createElement(name));
  kit::XmlFncs::xmlAddCDATA(element, std::string(value));
  return element;
}

void DspIntProcess::AddMapping(std::string_view container, const std::string& source,
                               const std::string& dest) {
  const xml::Node setAttr = Add(root_.selectSingleNode(container), "SetAttr");
  Add(setAttr, "AttrIdSource", source);
  Add(setAttr, "AttrIdDest", dest);
}
