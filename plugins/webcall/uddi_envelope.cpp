#include "uddi_envelope.h"

#include <functional>

#include "com/convert.h"
#include "xml/namespaces.h"

namespace VireoWebCall::uddi {

namespace {

// A request under construction: the envelope, its Body and the inquiry element in it.
struct Request {
  xml::Document document;
  xml::Node message;

  explicit Request(const char* pName) {
    const xml::Node envelope = document.createNode(xml::NodeType::Element, "soap:Envelope", kSoapNamespace);
    document.setDocumentElement(envelope);
    const xml::Node body =
        envelope.appendChild(document.createNode(xml::NodeType::Element, "soap:Body", kSoapNamespace));
    message = body.appendChild(document.createNode(xml::NodeType::Element, pName, kUddiNamespace));
    message.setAttribute("generic", "2.0");
  }
  xml::Node Add(const xml::Node& pParent, const char* pName, const std::string& pText = {}) {
    const xml::Node element =
        pParent.appendChild(document.createNode(xml::NodeType::Element, pName, kUddiNamespace));
    if (!pText.empty()) element.setText(pText);
    return element;
  }
};

// The UDDI elements named `pName` below `pNode`, in document order, whatever their prefix.
std::vector<xml::Node> Children(const xml::Node& pNode, const std::string& pName) {
  return xml::ChildrenNs(pNode, kUddiNamespace, pName);
}

xml::Node Child(const xml::Node& pNode, const std::string& pName) {
  return xml::FirstChildNs(pNode, kUddiNamespace, pName);
}

// The children of a SOAP 1.1 Fault, written with or without a namespace.
xml::Node FaultChild(const xml::Node& pFault, const std::string& pName) {
  for (const xml::Node& child : xml::ElementChildren(pFault))
    if (xml::LocalNameOf(child) == pName) return child;
  return {};
}

std::string ChildText(const xml::Node& pNode, const std::string& pName) {
  const xml::Node child = Child(pNode, pName);
  return child ? com::Trim(child.text()) : std::string();
}

// The items of the list element `pList` below `pNode`, each read by `pRead`.
template <class Item>
std::vector<Item> ReadList(const xml::Node& pNode, const char* pList, const char* pItem,
                           const std::function<Item(const xml::Node&)>& pRead) {
  std::vector<Item> items;
  const xml::Node list = pList ? Child(pNode, pList) : pNode;
  for (const xml::Node& item : Children(list, pItem)) items.push_back(pRead(item));
  return items;
}

std::vector<Description> Descriptions(const xml::Node& pNode) {
  return ReadList<Description>(pNode, nullptr, "description", [](const xml::Node& d) {
    return Description{d.getAttribute("xml:lang"), com::Trim(d.text())};
  });
}

std::vector<KeyedReference> CategoryBag(const xml::Node& pNode) {
  return ReadList<KeyedReference>(pNode, "categoryBag", "keyedReference", [](const xml::Node& r) {
    return KeyedReference{r.getAttribute("tModelKey"), r.getAttribute("keyName"), r.getAttribute("keyValue")};
  });
}

BusinessInfo ReadBusinessInfo(const xml::Node& pInfo) {
  BusinessInfo info{pInfo.getAttribute("businessKey"), ChildText(pInfo, "name"), Descriptions(pInfo), {}};
  info.serviceInfos = ReadList<ServiceInfo>(pInfo, "serviceInfos", "serviceInfo", [](const xml::Node& s) {
    return ServiceInfo{s.getAttribute("serviceKey"), ChildText(s, "name")};
  });
  return info;
}

BindingTemplate ReadBinding(const xml::Node& pBinding) {
  BindingTemplate binding;
  binding.bindingKey = pBinding.getAttribute("bindingKey");
  binding.serviceKey = pBinding.getAttribute("serviceKey");
  binding.descriptions = Descriptions(pBinding);
  if (const xml::Node access = Child(pBinding, "accessPoint")) {
    binding.choiceIsAccessPoint = true;
    binding.urlType = access.getAttribute("URLType");
    binding.accessPoint = com::Trim(access.text());
  } else if (const xml::Node redirector = Child(pBinding, "hostingRedirector")) {
    binding.hostingRedirector = redirector.getAttribute("bindingKey");
  }
  binding.tModelInstanceInfos = ReadList<TModelInstanceInfo>(
      pBinding, "tModelInstanceDetails", "tModelInstanceInfo", [](const xml::Node& t) {
        return TModelInstanceInfo{t.getAttribute("tModelKey"), Descriptions(t)};
      });
  return binding;
}

BusinessService ReadService(const xml::Node& pService) {
  BusinessService service{pService.getAttribute("serviceKey"),
                          ChildText(pService, "name"),
                          Descriptions(pService),
                          CategoryBag(pService),
                          {}};
  service.bindingTemplates =
      ReadList<BindingTemplate>(pService, "bindingTemplates", "bindingTemplate", ReadBinding);
  return service;
}

TModel ReadTModel(const xml::Node& pModel) {
  return TModel{pModel.getAttribute("tModelKey"), ChildText(pModel, "name"), Descriptions(pModel),
                ChildText(Child(pModel, "overviewDoc"), "overviewURL"), CategoryBag(pModel)};
}

}  // namespace

void FindBusiness::AddKeyedReference(Taxonomy, std::string pKeyName, std::string pKeyValue) {
  identifierBag.push_back(KeyedReference{kDunsTModelKey, std::move(pKeyName), std::move(pKeyValue)});
}

std::string QualifierText(FindQualifier pQualifier) {
  return pQualifier == FindQualifier::exactNameMatch ? "exactNameMatch" : "caseSensitiveMatch";
}

std::string RequestXml(const FindBusiness& pRequest) {
  Request request("find_business");
  request.message.setAttribute("maxRows", com::ToText(pRequest.maxRows));
  if (!pRequest.findQualifiers.empty()) {
    const xml::Node qualifiers = request.Add(request.message, "findQualifiers");
    for (FindQualifier qualifier : pRequest.findQualifiers)
      request.Add(qualifiers, "findQualifier", QualifierText(qualifier));
  }
  if (pRequest.name) request.Add(request.message, "name", *pRequest.name);
  if (!pRequest.identifierBag.empty()) {
    const xml::Node bag = request.Add(request.message, "identifierBag");
    for (const KeyedReference& reference : pRequest.identifierBag) {
      const xml::Node keyed = request.Add(bag, "keyedReference");
      keyed.setAttribute("tModelKey", reference.tModelKey);
      keyed.setAttribute("keyName", reference.keyName);
      keyed.setAttribute("keyValue", reference.keyValue);
    }
  }
  return request.document.xml();
}

std::string RequestXml(const GetServiceDetail& pRequest) {
  Request request("get_serviceDetail");
  for (const std::string& key : pRequest.serviceKeys) request.Add(request.message, "serviceKey", key);
  return request.document.xml();
}

std::string RequestXml(const GetTModelDetail& pRequest) {
  Request request("get_tModelDetail");
  for (const std::string& key : pRequest.tModelKeys) request.Add(request.message, "tModelKey", key);
  return request.document.xml();
}

std::string LocalName(const xml::Node& pNode) { return std::string(xml::LocalNameOf(pNode)); }

xml::Node BodyMessage(const xml::Document& pAnswer) {
  const xml::Node root = pAnswer.documentElement();
  if (!xml::IsElement(root, kSoapNamespace, "Envelope")) return {};
  return xml::FirstElementChild(xml::FirstChildNs(root, kSoapNamespace, "Body"));
}

std::optional<Fault> ReadFault(const xml::Node& pMessage) {
  if (!xml::IsElement(pMessage, kSoapNamespace, "Fault")) return std::nullopt;
  const xml::Node faultString = FaultChild(pMessage, "faultstring");
  Fault fault{faultString ? com::Trim(faultString.text()) : std::string(), 0, {}};
  const xml::Node report = Child(FaultChild(pMessage, "detail"), "dispositionReport");
  const xml::Node errInfo = Child(Child(report, "result"), "errInfo");
  const std::string errNo = Child(report, "result").getAttribute("errno");
  if (!errNo.empty()) fault.errNo = com::ToLong(errNo);
  if (errInfo) fault.errText = errInfo.getAttribute("errCode") + ": " + com::Trim(errInfo.text());
  return fault;
}

Answer ReadAnswer(const xml::Node& pMessage) {
  Answer answer;
  if (!pMessage) return answer;
  answer.name = xml::NamespaceOf(pMessage) == kUddiNamespace ? LocalName(pMessage) : std::string();
  if (answer.name == "businessList")
    answer.businessList.businessInfos =
        ReadList<BusinessInfo>(pMessage, "businessInfos", "businessInfo", ReadBusinessInfo);
  else if (answer.name == "serviceDetail")
    answer.serviceDetail.businessServices =
        ReadList<BusinessService>(pMessage, nullptr, "businessService", ReadService);
  else if (answer.name == "tModelDetail")
    answer.tModelDetail.tModels = ReadList<TModel>(pMessage, nullptr, "tModel", ReadTModel);
  return answer;
}

}  // namespace VireoWebCall::uddi
