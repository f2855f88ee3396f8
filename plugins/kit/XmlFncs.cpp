#include "XmlFncs.h"

#include <algorithm>
#include <utility>

#include "Encode.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace kit::XmlFncs {

namespace {

constexpr const char* kPasswordElement = "SmtpPassword";

bool IsBlank(const std::string& data) { return com::Trim(data).empty(); }

void RequireNode(const xml::Node& node) {
  if (!node) com::Raise(com::kObjectNotSet);
}

void Fill(const xml::Node& element, const std::string& data, Data kind) {
  if (kind == Data::Markup)
    xmlAddDataToNode(element, data);
  else
    xmlAddCDATA(element, data);
}

}  // namespace

xml::Node xmlAddCDATA(const xml::Node& pNode, const std::string& pData) {
  return com::WithLocation(" XmlFncs.xmlAddCDATA() ", [&] {
    if (!pNode) return pNode;
    pNode.setText("");
    while (xml::Node child = pNode.firstChild()) pNode.removeChild(child);
    if (!IsBlank(pData)) pNode.appendChild(pNode.ownerDocument().createCDATASection(pData));
    return pNode;
  });
}

xml::Node xmlAddDataToNode(const xml::Node& pNode, const std::string& pData) {
  return com::WithLocation(" XmlFncs.xmlAddDataToNode() ", [&] {
    if (IsBlank(pData)) return pNode;
    RequireNode(pNode);
    xml::Document owner = pNode.ownerDocument();
    xml::Document parsed;
    if (parsed.loadXML(pData))
      pNode.appendChild(owner.importNode(parsed.documentElement(), true));
    else
      pNode.appendChild(owner.createCDATASection(pData));
    return pNode;
  });
}

xml::Node xmlMakeAndAddElement(const xml::Node& pParent, const std::string& pName, const std::string& pData,
                               Data pKind) {
  return com::WithLocation(" XmlFncs.xmlMakeAndAddElement() ", [&] {
    RequireNode(pParent);
    xml::Node element = pParent.appendChild(pParent.ownerDocument().createElement(pName));
    Fill(element, pData, pKind);
    return element;
  });
}

xml::Node xmlMakeElement(const std::string& pName, const std::string& pData, Data pKind) {
  return com::WithLocation(" XmlFncs.xmlMakeElement() ", [&] {
    xml::Document owner;
    xml::Node element = owner.setDocumentElement(owner.createElement(pName));
    Fill(element, pData, pKind);
    return element.cloneNode(true);
  });
}

xml::Node xmlMakeNode(const std::string& pXml) {
  return com::WithLocation(" XmlFncs.xmlMakeNode() ", [&] {
    xml::Document parsed;
    return parsed.loadXML(pXml) ? parsed.documentElement() : xml::Node();
  });
}

xml::Node xmlNodeGet(const xml::Node& pNode, const std::string& pXPath) {
  return com::WithLocation(" XmlFncs.xmlNodeGet() ",
                           [&] { return pNode ? pNode.selectSingleNode(pXPath) : xml::Node(); });
}

std::string xmlNodeValueGet(const xml::Node& pNode, const std::string& pXPath, Password pPassword) {
  return com::WithLocation(" XmlFncs.xmlNodeValueGet() ", [&] {
    if (!pNode) return std::string();
    if (pXPath.empty()) return pNode.text();
    xml::Node selected = pNode.selectSingleNode(pXPath);
    if (!selected) return std::string();
    if (pPassword == Password::Decrypt && selected.nodeName() == kPasswordElement)
      return Encode().Decrypt(selected.text());
    return selected.text();
  });
}

std::string xmlDomErrGet(const xml::Document* pDocument) {
  return com::WithLocation(" PubFuncts.xmlDomErrGet() ", [&] {
    if (!pDocument) return std::string();
    const xml::ParseError& error = pDocument->parseError();
    const std::pair<const char*, std::string> lines[] = {
        {"Reason: ", error.reason},
        {"srcText: ", error.srcText},
        {"line: ", std::to_string(error.line)},
        {"linepos: ", std::to_string(error.linepos)},
        {"filepos: ", std::to_string(error.filepos)},
        {"errorCode: ", std::to_string(error.errorCode)},
        {"url: ", error.url},
    };
    std::string report;
    for (const auto& [label, value] : lines) {
      if (!report.empty()) report += "\r\n";
      report += std::string(label) + "\t" + value;
    }
    return report;
  });
}

xml::Node xmlDomLoad(const std::string& pPath, const std::string& pDefaultPath) {
  return com::WithLocation(" XmlFncs.xmlDomLoad() ", [&] {
    xml::Document dom;
    return dom.load(pPath.empty() ? pDefaultPath : pPath) ? dom.documentElement() : xml::Node();
  });
}

xml::Node xmlNodeXPathSubNodesCreate(const xml::Node& pRoot, const std::string& pPath) {
  return com::WithLocation(" XmlFncs.xmlNodeXPathSubNodesCreate() ", [&] {
    RequireNode(pRoot);
    if (pRoot.selectSingleNode(pPath)) return pRoot;
    std::string partial;
    xml::Node level = pRoot;
    size_t start = 0;
    while (start <= pPath.size()) {
      size_t end = std::min(pPath.find('/', start), pPath.size());
      const std::string part = pPath.substr(start, end - start);
      partial += (start == 0 ? "" : "/") + part;
      if (!pRoot.selectSingleNode(partial)) xmlMakeAndAddElement(level, part, "", Data::Text);
      level = pRoot.selectSingleNode(partial);
      start = end + 1;
    }
    return pRoot;
  });
}

void writeFieldText(const xml::Node& pElement, const std::string& pValue) {
  if (const xml::Node first = pElement.firstChild()) {
    first.setText(pValue);
    return;
  }
  pElement.appendChild(pElement.ownerDocument().createCDATASection(pValue));
}

}  // namespace kit::XmlFncs
