// The WSDL description reader and the envelopes on their own: imports followed once with a loop
// refused, ports found through their binding reference and chosen by SOAP version, the styles
// read, what cannot be called named with its reason, and answers of either SOAP version read
// with the server's own reason.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "soap/envelope.h"
#include "soap/soap_error.h"
#include "soap/wsdl.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using namespace std::string_literals;

constexpr const char* kHeader =
    "<w:definitions xmlns:w=\"http://schemas.xmlsoap.org/wsdl/\" "
    "xmlns:s11=\"http://schemas.xmlsoap.org/wsdl/soap/\""
    " xmlns:s12=\"http://schemas.xmlsoap.org/wsdl/soap12/\" xmlns:x=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:t=\"urn:t\" targetNamespace=\"urn:t\">";

// Documents served by address to the reader's imports; each fetch is counted.
struct Documents {
  std::map<std::string, std::string> texts;
  std::map<std::string, int> fetched;
  soap::DocumentFetcher Fetcher() {
    return [this](const std::string& url) {
      ++fetched[url];
      xml::Document document;
      const auto found = texts.find(url);
      if (found == texts.end() || !document.loadXML(found->second))
        soap::RaiseSoapError("cannot fetch " + url);
      return document;
    };
  }
};

xml::Document Parsed(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << text;
  return document;
}

// A service whose schema, messages and binding come from three imported documents, one of them
// imported twice.
TEST(WsdlRead, ImportsAreFollowedOnceEachRelativeToTheirDocument) {
  Documents documents;
  documents.texts["http://h/a/types.xsd"] =
      "<x:schema xmlns:x=\"http://www.w3.org/2001/XMLSchema\" xmlns:t=\"urn:t\" targetNamespace=\"urn:t\" "
      "elementFormDefault=\"qualified\"><x:include schemaLocation=\"more/parts.xsd\"/>"
      "<x:element name=\"Get\"><x:complexType><x:sequence><x:element name=\"code\" type=\"x:string\"/>"
      "<x:group ref=\"t:Extra\"/></x:sequence></x:complexType></x:element></x:schema>";
  documents.texts["http://h/a/more/parts.xsd"] =
      "<x:schema xmlns:x=\"http://www.w3.org/2001/XMLSchema\"><x:group name=\"Extra\"><x:sequence>"
      "<x:element name=\"count\" type=\"x:int\" minOccurs=\"0\"/></x:sequence></x:group></x:schema>";
  documents.texts["http://h/a/messages.wsdl"] =
      std::string(kHeader) +
      "<w:import namespace=\"urn:t\" location=\"types.wsdl\"/>"
      "<w:message name=\"In\"><w:part name=\"p\" element=\"t:Get\"/></w:message>"
      "<w:portType name=\"P\"><w:operation name=\"Get\"><w:input message=\"t:In\"/>"
      "</w:operation></w:portType></w:definitions>";
  documents.texts["http://h/a/types.wsdl"] =
      std::string(kHeader) +
      "<w:types><x:schema targetNamespace=\"urn:t\"><x:import namespace=\"urn:t\" "
      "schemaLocation=\"types.xsd\"/></x:schema></w:types></w:definitions>";
  const xml::Document main =
      Parsed(std::string(kHeader) +
             "<w:import namespace=\"urn:t\" location=\"messages.wsdl\"/><w:import namespace=\"urn:t\" "
             "location=\"types.wsdl\"/>"
             "<w:binding name=\"B\" type=\"t:P\"><s11:binding style=\"document\"/><w:operation name=\"Get\">"
             "<s11:operation soapAction=\"urn:get\"/><w:input><s11:body "
             "use=\"literal\"/></w:input></w:operation></w:binding>"
             "<w:service name=\"S\"><w:port name=\"Port\" binding=\"t:B\"><s11:address "
             "location=\"http://h/s\"/></w:port>"
             "</w:service></w:definitions>");
  const soap::WsdlDescription description =
      soap::ReadDescription(main, "http://h/a/main.wsdl", documents.Fetcher());
  const soap::WsdlPort& port = soap::PickPort(description, "", "");
  const soap::WsdlOperation& get = port.operations.at("Get");
  EXPECT_EQ(get.unusable, "");
  EXPECT_EQ(get.parameters, (std::vector<std::string>{"code", "count"}));
  EXPECT_TRUE(get.inputs[1].optional);
  EXPECT_EQ(get.inputs[1].typeName, "int");
  EXPECT_TRUE(get.qualifiedParameters);
  for (const auto& [url, times] : documents.fetched) EXPECT_EQ(times, 1) << url;
  EXPECT_EQ(documents.fetched.size(), 4u);

  // Without a fetcher nothing is followed, and what the document lacks is named.
  const soap::WsdlDescription alone = soap::ReadDescription(main);
  EXPECT_NE(alone.services.at(0).ports.at(0).operations.at("Get").unusable, "");
}

TEST(WsdlRead, AnImportLoopAndTooManyImportsAreRefused) {
  Documents documents;
  documents.texts["http://h/b.wsdl"] =
      std::string(kHeader) + "<w:import location=\"a.wsdl\"/></w:definitions>";
  const xml::Document a = Parsed(std::string(kHeader) + "<w:import location=\"b.wsdl\"/></w:definitions>");
  com::ComError loop =
      testkit::Catch([&] { soap::ReadDescription(a, "http://h/a.wsdl", documents.Fetcher()); });
  EXPECT_EQ(loop.number(), soap::kSoapClientError);
  EXPECT_NE(loop.description().find("loop back to http://h/a.wsdl"), std::string::npos) << loop.description();

  std::string many = kHeader;
  for (int i = 0; i <= soap::kMaxImportedDocuments; ++i) {
    const std::string name = "d" + std::to_string(i) + ".wsdl";
    documents.texts["http://h/" + name] = std::string(kHeader) + "</w:definitions>";
    many += "<w:import location=\"" + name + "\"/>";
  }
  com::ComError tooMany = testkit::Catch([&] {
    soap::ReadDescription(Parsed(many + "</w:definitions>"), "http://h/m.wsdl", documents.Fetcher());
  });
  EXPECT_NE(tooMany.description().find("more than 64 documents"), std::string::npos) << tooMany.description();
}

// One service with a SOAP 1.1, a SOAP 1.2 and an HTTP port, whose bindings have names of their
// own; the 1.1 binding is named with a prefix the document never declared.
std::string ThreePorts() {
  return std::string(kHeader) +
         "<w:message name=\"In\"><w:part name=\"a\" type=\"x:string\"/><w:part name=\"b\" "
         "type=\"x:int\"/></w:message>"
         "<w:message name=\"Out\"><w:part name=\"r\" type=\"x:boolean\"/></w:message>"
         "<w:portType name=\"P\"><w:operation name=\"Go\"><w:input message=\"t:In\"/><w:output "
         "message=\"t:Out\"/>"
         "</w:operation><w:operation name=\"Lost\"><w:input "
         "message=\"t:Missing\"/></w:operation></w:portType>"
         "<w:binding name=\"Old\" type=\"t:P\"><s11:binding style=\"rpc\"/><w:operation name=\"Go\">"
         "<w:input><s11:body use=\"encoded\" namespace=\"urn:go\"/></w:input></w:operation>"
         "<w:operation name=\"Lost\"/></w:binding>"
         "<w:binding name=\"New\" type=\"t:P\"><s12:binding style=\"rpc\"/><w:operation name=\"Go\">"
         "<s12:operation soapAction=\"urn:go12\"/><w:input><s12:body "
         "use=\"literal\"/></w:input></w:operation>"
         "</w:binding><w:binding name=\"Web\" type=\"t:P\"/>"
         "<w:service name=\"S\"><w:port name=\"Web\" binding=\"t:Web\"/>"
         "<w:port name=\"V12\" binding=\"t:New\"><s12:address location=\"http://h/12\"/></w:port>"
         "<w:port name=\"V11\" binding=\"undeclared:Old\"><s11:address location=\"http://h/11\"/></w:port>"
         "</w:service></w:definitions>";
}

TEST(WsdlRead, PortsAreFoundByTheirBindingAndAServiceWithBothVersionsKeepsSoap11) {
  const xml::Document wsdl = Parsed(ThreePorts());
  const soap::WsdlPort chosen = soap::ReadWsdl(wsdl, "", "");
  EXPECT_EQ(chosen.name, "V11");
  EXPECT_EQ(chosen.version, soap::SoapVersion::Soap11);
  const soap::WsdlOperation& go = chosen.operations.at("Go");
  EXPECT_TRUE(go.encoded);
  EXPECT_EQ(go.style, soap::BindingStyle::Rpc);
  EXPECT_EQ(go.ns, "urn:go");
  EXPECT_EQ(go.parameters, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(go.result);
  EXPECT_EQ(go.result->typeName, "boolean");
  EXPECT_TRUE(go.result->simple);
  EXPECT_NE(chosen.operations.at("Lost").unusable.find("message \"Missing\""), std::string::npos);
  EXPECT_EQ(chosen.order, (std::vector<std::string>{"Go", "Lost"}));

  const soap::WsdlPort v12 = soap::ReadWsdl(wsdl, "S", "V12");
  EXPECT_EQ(v12.version, soap::SoapVersion::Soap12);
  EXPECT_EQ(v12.address, "http://h/12");
  EXPECT_EQ(
      soap::RequestHeaders(v12.operations.at("Go"), v12.version),
      (std::vector<std::string>{"Content-Type: application/soap+xml; charset=utf-8; action=\"urn:go12\""}));
  com::ComError web = testkit::Catch([&] { soap::ReadWsdl(wsdl, "S", "Web"); });
  EXPECT_NE(web.description().find("has no SOAP binding"), std::string::npos) << web.description();
}

// A port type with an overloaded name (its first operation of the name holds) read through
// bindings that list the operations in its order, in another order and with a name twice: every
// operation takes its own request, each name once, in the binding's order.
struct OrderCase {
  const char* name;
  std::vector<std::string> bindingOrder;
  std::vector<std::string> listed;
};

void PrintTo(const OrderCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

std::string OrderName(const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; }

class BindingOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(BindingOrders, GiveEachOperationItsOwnAbstractOperation) {
  const OrderCase& c = GetParam();
  std::string binding;
  for (const std::string& name : c.bindingOrder)
    binding +=
        "<w:operation name=\"" + name + "\"><w:input><s11:body use=\"literal\"/></w:input></w:operation>";
  const xml::Document wsdl =
      Parsed(std::string(kHeader) +
             "<w:message name=\"InA\"><w:part name=\"a\" type=\"x:string\"/></w:message>"
             "<w:message name=\"InA2\"><w:part name=\"overload\" type=\"x:string\"/></w:message>"
             "<w:message name=\"InB\"><w:part name=\"b\" type=\"x:int\"/></w:message>"
             "<w:message name=\"InC\"><w:part name=\"c\" type=\"x:date\"/></w:message>"
             "<w:portType name=\"P\"><w:operation name=\"A\"><w:input message=\"t:InA\"/></w:operation>"
             "<w:operation name=\"B\"><w:input message=\"t:InB\"/></w:operation>"
             "<w:operation name=\"A\"><w:input message=\"t:InA2\"/></w:operation>"
             "<w:operation name=\"C\"><w:input message=\"t:InC\"/></w:operation></w:portType>"
             "<w:binding name=\"Bd\" type=\"t:P\"><s11:binding style=\"rpc\"/>" +
             binding +
             "</w:binding><w:service name=\"S\"><w:port name=\"Port\" binding=\"t:Bd\"><s11:address "
             "location=\"http://h/s\"/></w:port></w:service></w:definitions>");
  const soap::WsdlPort port = soap::ReadWsdl(wsdl, "", "");
  EXPECT_EQ(port.order, c.listed);
  const std::map<std::string, std::vector<std::string>> requests{
      {"A", {"a"}}, {"B", {"b"}}, {"C", {"c"}}, {"D", {}}};
  for (const std::string& name : c.listed) {
    const soap::WsdlOperation& operation = port.operations.at(name);
    EXPECT_EQ(operation.parameters, requests.at(name)) << name;
    EXPECT_EQ(operation.unusable.empty(), name != "D") << name << ": " << operation.unusable;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wsdl, BindingOrders,
    ::testing::Values(OrderCase{"InThePortTypesOrder", {"A", "B", "C"}, {"A", "B", "C"}},
                      OrderCase{"Reversed", {"C", "B", "A"}, {"C", "B", "A"}},
                      OrderCase{
                          "OverloadRightAfterAnOperationFoundOutOfOrder", {"B", "A", "C"}, {"B", "A", "C"}},
                      OrderCase{"OverloadListedTwice", {"A", "B", "A", "C"}, {"A", "B", "C"}},
                      OrderCase{"FirstNameTwiceAtOnce", {"A", "A", "B", "C"}, {"A", "B", "C"}},
                      OrderCase{"OneTheTypeLacks", {"A", "D", "B", "C"}, {"A", "D", "B", "C"}}),
    OrderName);

// Document style without a wrapper: each part's element of its own in the Body, in its namespace;
// a number left empty is left out where the schema allows it and sent as nil where it is nillable.
TEST(WsdlRead, BareOperationsPutEachArgumentInItsOwnElement) {
  const xml::Document wsdl = Parsed(
      std::string(kHeader) +
      "<w:types><x:schema targetNamespace=\"urn:t\"><x:element name=\"Code\" type=\"x:string\"/>"
      "<x:element name=\"Count\" type=\"x:int\" nillable=\"true\"/><x:element name=\"When\" type=\"x:date\"/>"
      "</x:schema></w:types><w:message name=\"In\"><w:part name=\"a\" element=\"t:Code\"/>"
      "<w:part name=\"b\" element=\"t:Count\"/><w:part name=\"c\" element=\"t:When\"/></w:message>"
      "<w:message name=\"Out\"><w:part name=\"r\" element=\"t:Code\"/></w:message>"
      "<w:portType name=\"P\"><w:operation name=\"Put\"><w:input message=\"t:In\"/><w:output "
      "message=\"t:Out\"/>"
      "</w:operation></w:portType><w:binding name=\"B\" type=\"t:P\"><s11:binding/><w:operation name=\"Put\">"
      "<w:input><s11:body use=\"literal\"/></w:input></w:operation></w:binding><w:service name=\"S\">"
      "<w:port name=\"P\" binding=\"t:B\"><s11:address location=\"http://h/s\"/></w:port></w:service>"
      "</w:definitions>");
  const soap::WsdlOperation put = soap::ReadWsdl(wsdl, "", "").operations.at("Put");
  EXPECT_EQ(put.style, soap::BindingStyle::DocumentBare);
  EXPECT_EQ(put.parameters, (std::vector<std::string>{"Code", "Count", "When"}));
  EXPECT_TRUE(put.bareResult);
  const xml::Document sent = Parsed(soap::BuildEnvelope(put, {"A1"s, ""s, "2024-05-01"s}));
  const std::vector<xml::Node> body = sent.selectNodes("/*/*[local-name()='Body']/*");
  ASSERT_EQ(body.size(), 3u);
  EXPECT_EQ(body[0].selectSingleNode("self::*[namespace-uri()='urn:t']").text(), "A1");
  EXPECT_EQ(body[1].getAttribute("xsi:nil"), "true");
  EXPECT_EQ(body[2].text(), "2024-05-01");
  const soap::Answer answer = soap::ReadAnswer(
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><t:Code xmlns:t=\"urn:t\">B2"
      "</t:Code></e:Body></e:Envelope>",
      false, put.bareResult);
  EXPECT_EQ(answer.result, "B2");
}

struct AnswerCase {
  const char* name;
  std::string body;
  bool envelope;
  bool fault;
  std::string text;  // the Fault's text, or the result
};

void PrintTo(const AnswerCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

std::string AnswerName(const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; }

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, AreReadWithTheServersOwnReason) {
  const AnswerCase& c = GetParam();
  const soap::Answer answer = soap::ReadAnswer(c.body);
  EXPECT_EQ(answer.isEnvelope, c.envelope);
  EXPECT_EQ(answer.isFault, c.fault);
  EXPECT_EQ(c.fault ? soap::FaultText(answer) : answer.result, c.text);
}

const std::string k11 = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>";
const std::string k12 = "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body>";
const std::string kEnd = "</e:Body></e:Envelope>";

INSTANTIATE_TEST_SUITE_P(
    Soap, Answers,
    ::testing::Values(
        AnswerCase{"Soap11Fault",
                   k11 +
                       "<e:Fault><faultcode>e:Server</faultcode><faultstring>closed</faultstring>"
                       "<detail><d>at noon</d></detail></e:Fault>" +
                       kEnd,
                   true, true, "e:Server: closed - at noon"},
        AnswerCase{"Soap12FaultWithSubcodeAndDetail",
                   k12 +
                       "<e:Fault><e:Code><e:Value>e:Sender</e:Value><e:Subcode><e:Value>x:Refused</e:Value>"
                       "</e:Subcode></e:Code><e:Reason><e:Text xml:lang=\"en\">no stock</e:Text></e:Reason>"
                       "<e:Detail><d>A1</d></e:Detail></e:Fault>" +
                       kEnd,
                   true, true, "e:Sender (x:Refused): no stock - A1"},
        AnswerCase{"FaultWithoutCodeOrReason", k11 + "<e:Fault/>" + kEnd, true, true,
                   "(no fault code): (no reason given)"},
        AnswerCase{"Soap12Result",
                   k12 + "<r:GoResponse xmlns:r=\"urn:r\"><r:out>yes</r:out></r:GoResponse>" + kEnd, true,
                   false, "yes"},
        AnswerCase{"HtmlPage", "<html><body>Service Unavailable</body></html>", false, false, ""},
        AnswerCase{"EnvelopeOfAnotherNamespace",
                   "<e:Envelope xmlns:e=\"urn:other\"><e:Body><e:Fault/></e:Body></e:Envelope>", false, false,
                   ""}),
    AnswerName);

}  // namespace
